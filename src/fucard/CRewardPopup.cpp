/*
 * Shared behaviour of the reward popups: a subclass builds its form, then calls _SetUpPopup with
 * its OK button. That call makes the widget a frameless tool window that deletes itself on close;
 * Escape and OK both lead to close().
 */
#include "fucard/CRewardPopup.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "fucard/FucardTexts.h"
#include "fucard/StyledBackground.h"

CRewardPopup::CRewardPopup(QWidget* parent) : QWidget(parent) {}

CRewardPopup::~CRewardPopup() = default;

void CRewardPopup::_SetUpPopup(QAbstractButton* ok)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Changing window flags re-parents and hides the widget, so this belongs in construction,
    // before the popup is shown.
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::Tool | Qt::FramelessWindowHint);
    // The button shows a picture only.
    ok->setAccessibleName(fucardtext::Ok());
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
}

void CRewardPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys keep the default handling.
    QWidget::keyPressEvent(event);
}

void CRewardPopup::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    fucard::PaintStyledBackground(this);
}
