#include "fucard/CRewardPopup.h"

#include <QAbstractButton>

#include "fucard/StyledBackground.h"

CRewardPopup::CRewardPopup(QWidget* parent) : QWidget(parent) {}

CRewardPopup::~CRewardPopup() = default;

void CRewardPopup::_SetUpPopup(QAbstractButton* ok)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::Tool | Qt::FramelessWindowHint);
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
}

void CRewardPopup::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    fucard::PaintStyledBackground(this);
}
