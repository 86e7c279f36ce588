#include "giftdialog/CommonPage.h"

#include <QPainter>
#include <QStyleOption>

#include "common/ChildSignals.h"
#include "gift/CUserCombox.h"
#include "giftdialog/SendBarSupport.h"
#include "ui_CommonPanel.h"

CommonPage::CommonPage(QWidget* parent) : QWidget(parent), ui(new Ui::CommonPanel)
{
    ui->setupUi(this);
    setFocus();
    ui->m_pBtSend->setObjectName(QStringLiteral("GiftPanel_GiftButton"));
    // Without a completer "1" would complete to "10".
    ui->m_pComboCount->setCompleter(nullptr);
    connect(ui->m_pBtSend, &QToolButton::clicked, this, &CommonPage::OnSend);
    connect(ui->m_pComboCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommonPage::OnChangedPrice);
    // A typed count is what send uses: the price follows it too.
    connect(ui->m_pComboCount, &QComboBox::editTextChanged, this, &CommonPage::OnChangedPrice);
    m_pUserCombox = new CUserCombox(USER_BOX_USERS, this);
    m_pUserCombox->setGeometry(31, 6, 97, 22);
}

CommonPage::~CommonPage()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void CommonPage::SetGift(int giftId, int price)
{
    m_nGiftId = giftId;
    m_nPrice = price;
}

void CommonPage::OnSend()
{
    emit SigSend(m_pUserCombox->GetCurrentUin(), m_nGiftId, sendbar::Count(ui->m_pComboCount));
}

void CommonPage::OnChangedPrice()
{
    sendbar::ShowTotal(ui->m_pLabelPrice, m_nPrice, sendbar::Count(ui->m_pComboCount));
}

bool CommonPage::event(QEvent* event)
{
    if (sendbar::IsSendKey(event)) {
        OnSend();
        return true;
    }
    return QWidget::event(event);
}

void CommonPage::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
