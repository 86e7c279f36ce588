/*
 * Adds a custom title bar to the frameless, shadowed frame: a caption and minimise, maximise and
 * close buttons. The title bar is a child widget that is not in any layout; _PlaceTitleBar
 * positions it inside the shadow margin. A subclass builds its own layout and then calls
 * SetDialogFrameLayout so that its content starts below the bar. Event overrides keep the bar on
 * top of later children, fit it to resizes and margin changes, and keep the maximise icon, tooltip
 * and enabled state in line with the window state.
 */
#include "ExtendWidgets/CDialogFrame.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int kButtonSize = 24;
constexpr int kIconSize = 14;
} // namespace

CDialogFrame::CDialogFrame(QWidget* parent) : CCustomFrame(parent)
{
    m_pTitleBar = new QWidget(this);
    m_pTitleBar->setObjectName(QStringLiteral("DialogFrame_TitleBar"));

    m_pLabelCaption = new QLabel(m_pTitleBar);
    m_pLabelCaption->setObjectName(QStringLiteral("DialogFrame_Caption"));
    // Plain text, so a caption is never read as markup.
    m_pLabelCaption->setTextFormat(Qt::PlainText);

    m_pBtMin =
        _MakeTitleButton("DialogFrame_MinButton", QStyle::SP_TitleBarMinButton, QStringLiteral("最小化"));
    m_pBtMax =
        _MakeTitleButton("DialogFrame_MaxButton", QStyle::SP_TitleBarMaxButton, QStringLiteral("最大化"));
    m_pBtClose =
        _MakeTitleButton("DialogFrame_CloseButton", QStyle::SP_TitleBarCloseButton, QStringLiteral("关闭"));

    auto* row = new QHBoxLayout(m_pTitleBar);
    row->setContentsMargins(10, 0, 4, 0);
    row->setSpacing(2);
    row->addWidget(m_pLabelCaption, 1);
    row->addWidget(m_pBtMin);
    row->addWidget(m_pBtMax);
    row->addWidget(m_pBtClose);

    connect(m_pBtMin, &QToolButton::clicked, this, &CDialogFrame::_OnMinClicked);
    connect(m_pBtMax, &QToolButton::clicked, this, &CDialogFrame::_OnMaxClicked);
    // Closing rejects, so exec() returns QDialog::Rejected.
    connect(m_pBtClose, &QToolButton::clicked, this, &QDialog::reject);

    // Only the title-bar strip starts a window drag.
    SetDragHeight(kTitleHeight);
    _PlaceTitleBar();
    _UpdateMaxButton();
}

CDialogFrame::~CDialogFrame() = default;

void CDialogFrame::SetTitleCaption(const QString& caption)
{
    m_pLabelCaption->setText(caption);
    // The caption also becomes the window title, so the system shows the same name.
    setWindowTitle(caption);
}

QString CDialogFrame::TitleCaption() const
{
    return m_pLabelCaption->text();
}

void CDialogFrame::SetOnlyCloseButton()
{
    // This leaves only the close button visible.
    SetMinButtonVisible(false);
    SetMaxButtonVisible(false);
}

void CDialogFrame::SetMinButtonVisible(bool visible)
{
    m_pBtMin->setVisible(visible);
}

void CDialogFrame::SetMaxButtonVisible(bool visible)
{
    m_pBtMax->setVisible(visible);
}

void CDialogFrame::SetDialogFrameLayout()
{
    QLayout* current = layout();
    // Without a layout there is no margin to adjust.
    if (!current)
        return;
    QMargins margins = current->contentsMargins();
    // The margin is only ever raised. A layout with top margin 0 gets kTitleHeight + kTitleGap,
    // and a larger top margin is kept as it is.
    if (margins.top() >= kTitleHeight + kTitleGap)
        return;
    margins.setTop(kTitleHeight + kTitleGap);
    current->setContentsMargins(margins);
}

void CDialogFrame::EnableMax(bool enable)
{
    // The base records the flag; the button's enabled state then has to follow it.
    CCustomFrame::EnableMax(enable);
    _UpdateMaxButton();
}

bool CDialogFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    // The title bar's own ChildAdded arrives before the constructor has stored the pointer, which
    // is why _RaiseTitleBar checks for null.
    case QEvent::ChildPolished:
        // Children created after the title bar (a form built by setupUi) would
        // otherwise be stacked above it.
        if (static_cast<QChildEvent*>(event)->child() != m_pTitleBar)
            _RaiseTitleBar();
        break;
    case QEvent::Show:
        _RaiseTitleBar();
        _UpdateMaxButton();
        break;
    case QEvent::ContentsRectChange: // the shadow margin changed
        _PlaceTitleBar();
        break;
    default:
        break;
    }
    // Every event still reaches the base frame.
    return CCustomFrame::event(event);
}

void CDialogFrame::resizeEvent(QResizeEvent* event)
{
    CCustomFrame::resizeEvent(event);
    _PlaceTitleBar();
}

void CDialogFrame::changeEvent(QEvent* event)
{
    CCustomFrame::changeEvent(event);
    // A style change reloads the standard icon from the new style.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::StyleChange)
        _UpdateMaxButton();
}

QToolButton* CDialogFrame::_MakeTitleButton(const char* objectName, QStyle::StandardPixmap icon,
                                            const QString& toolTip)
{
    auto* button = new QToolButton(m_pTitleBar);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(style()->standardIcon(icon, nullptr, this));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    // Icon-only: a screen reader says what the tooltip says.
    button->setAccessibleName(toolTip);
    return button;
}

void CDialogFrame::_PlaceTitleBar()
{
    // This guards against the events that arrive before the constructor has created the bar.
    if (!m_pTitleBar)
        return;
    const int margin = ShadowMargin();
    // The bar spans the body inside the shadow on both sides. For example, a width of 300 with a
    // margin of 10 gives x=10, y=10 and width 280. The width is clamped at 0 when the dialog is
    // narrower than both margins.
    m_pTitleBar->setGeometry(margin, margin, qMax(0, width() - 2 * margin), kTitleHeight);
}

void CDialogFrame::_RaiseTitleBar()
{
    // Only the title bar is raised; the order of the other children stays as built.
    if (m_pTitleBar)
        m_pTitleBar->raise();
}

void CDialogFrame::_UpdateMaxButton()
{
    // When the window is maximized, the button offers restore instead.
    const bool maximized = isMaximized();
    m_pBtMax->setIcon(style()->standardIcon(
        maximized ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton, nullptr, this));
    const QString name = maximized ? QStringLiteral("还原") : QStringLiteral("最大化");
    m_pBtMax->setToolTip(name);
    m_pBtMax->setAccessibleName(name);
    // Maximising only applies to a top-level window, so a frame embedded as a child keeps the
    // button disabled.
    m_pBtMax->setEnabled(IsMaxEnabled() && isWindow());
}

void CDialogFrame::_OnMinClicked()
{
    // A frame embedded as a child is never minimised.
    if (isWindow())
        showMinimized();
}

void CDialogFrame::_OnMaxClicked()
{
    if (IsMaxEnabled())
        ToggleMaximized();
}
