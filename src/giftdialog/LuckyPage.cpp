#include "giftdialog/LuckyPage.h"

#include <QPainter>
#include <QStyleOption>

#include "common/ChildSignals.h"
#include "gift/CUserCombox.h"
#include "giftdialog/SendBarSupport.h"
#include "ui_LuckyPanel.h"

LuckyPage::LuckyPage(QWidget* parent) : QWidget(parent), ui(new Ui::LuckyPanel)
{
    ui->setupUi(this);
    setFocus();
    // Without a completer "1" would complete to "10".
    ui->m_pComboCount->setCompleter(nullptr);
    connect(ui->m_pBtSend, &QToolButton::clicked, this, &LuckyPage::OnSend);
    connect(ui->m_pComboCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LuckyPage::OnChangedPrice);
    // A typed count is what send uses: the price follows it too.
    connect(ui->m_pComboCount, &QComboBox::editTextChanged, this, &LuckyPage::OnChangedPrice);
    m_pUserCombox = new CUserCombox(USER_BOX_USERS, this);
    m_pUserCombox->setGeometry(31, 6, 75, 20);
}

LuckyPage::~LuckyPage()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void LuckyPage::SetGift(int giftId, int price)
{
    m_nGiftId = giftId;
    m_nPrice = price;
}

void LuckyPage::OnSend()
{
    emit SigSend(m_pUserCombox->GetCurrentUin(), m_nGiftId, sendbar::Count(ui->m_pComboCount));
}

void LuckyPage::OnChangedPrice()
{
    sendbar::ShowTotal(ui->m_pLabelPrice, m_nPrice, sendbar::Count(ui->m_pComboCount));
}

bool LuckyPage::event(QEvent* event)
{
    if (sendbar::IsSendKey(event)) {
        OnSend();
        return true;
    }
    return QWidget::event(event);
}

void LuckyPage::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
