#include "fucard/Widget.h"

#include <QVBoxLayout>

#include "fucard/FlipView.h"
#include "ui_Widget.h"

Widget::Widget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::Widget)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Set before the window flags: the window system learns of it when the flags
    // (re)create the window. The flag says the same to the window system directly.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTransparentForInput);
    resize(kWidth, kHeight);
}

Widget::~Widget() = default;

void Widget::SetCard(int kind)
{
    auto* view = new FlipView(this);
    view->SetCard(kind);
    view->setFrameShape(QFrame::NoFrame);
    delete m_pView;
    delete layout();
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);
    setLayout(box);
    m_pView = view;
}

void Widget::StartFlip()
{
    if (m_pView)
        m_pView->Start();
}

void Widget::StopAndClose()
{
    if (m_pView)
        m_pView->Stop();
    close();
}
