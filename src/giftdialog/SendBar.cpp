#include "giftdialog/SendBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

#include "common/ChildSignals.h"
#include "gift/CUserCombox.h"
#include "gift/SendKey.h"
#include "giftdialog/GiftDialogTexts.h"
#include "host/UtilFunction.h"

SendBar::SendBar(QWidget* parent) : QWidget(parent) {}

SendBar::~SendBar()
{
    commonui::DisconnectChildrenFrom(this);
}

void SendBar::_SetUp(const Parts& parts, const QRect& userBox)
{
    m_parts = parts;
    // Without a completer "1" would complete to "10".
    m_parts.count->setCompleter(nullptr);
    connect(m_parts.send, &QToolButton::clicked, this, &SendBar::OnSend);
    connect(m_parts.count, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SendBar::OnChangedPrice);
    // A typed count is what send uses: the price follows it too.
    connect(m_parts.count, &QComboBox::editTextChanged, this, &SendBar::OnChangedPrice);
    m_pUserCombox = new CUserCombox(USER_BOX_USERS, this);
    m_pUserCombox->setGeometry(userBox);
    _NameParts();
}

// Screen readers name the boxes by their labels and the icon-only send button by the
// word the lucky bar shows on its own.
void SendBar::_NameParts()
{
    m_parts.send->setAccessibleName(giftdialogtext::SendButton());
    m_parts.countLabel->setBuddy(m_parts.count);
    m_parts.count->setAccessibleName(m_parts.countLabel->text());
    if (QLineEdit* typed = m_parts.count->lineEdit())
        typed->setAccessibleName(m_parts.countLabel->text());
    if (QComboBox* recipient = m_pUserCombox->findChild<QComboBox*>()) {
        m_parts.recipientLabel->setBuddy(recipient);
        recipient->setAccessibleName(m_parts.recipientLabel->text());
    }
}

void SendBar::ChainAfter(QWidget* grid)
{
    QComboBox* recipient = m_pUserCombox->findChild<QComboBox*>();
    if (!grid || !recipient)
        return;
    QWidget::setTabOrder(grid, recipient);
    QWidget::setTabOrder(recipient, m_parts.count);
}

void SendBar::ShowGift(int giftId, int price)
{
    SetGift(giftId, price);
    OnChangedPrice();
}

void SendBar::ShowBalance(unsigned beans)
{
    m_parts.beans->setText(UtilFunction::FormatBeans(beans));
}

void SendBar::SetGift(int giftId, int price)
{
    m_nGiftId = giftId;
    m_nPrice = price;
}

// The count box's text as a decimal number; 0 when it is not one.
int SendBar::_Count() const
{
    bool ok = false;
    const int n = m_parts.count->currentText().toInt(&ok, 10);
    return ok ? n : 0;
}

void SendBar::OnSend()
{
    emit SigSend(m_pUserCombox->GetCurrentUin(), m_nGiftId, _Count());
}

void SendBar::OnChangedPrice()
{
    // Price times count as a bare number, in 64 bits (a large price times 1314 does not
    // fit in 32).
    m_parts.price->setText(QString::number(static_cast<qint64>(m_nPrice) * _Count()));
}

bool SendBar::event(QEvent* event)
{
    if (commonui::IsSendKey(event)) {
        OnSend();
        return true;
    }
    return QWidget::event(event);
}

void SendBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
