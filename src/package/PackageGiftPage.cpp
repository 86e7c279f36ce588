#include "package/PackageGiftPage.h"

#include <QIntValidator>
#include <QMetaMethod>
#include <QVBoxLayout>

#include "common/BeanTotal.h"
#include "common/ChildSignals.h"
#include "common/TextTemplate.h"
#include "gift/CUserCombox.h"
#include "gift/GiftItemDelegate.h"
#include "gift/GiftListViewModel.h"
#include "host/CTextTable.h"
#include "package/PackageListView.h"
#include "package/PackagePageSupport.h"
#include "package/PackagePreview.h"
#include "ui_PackageGiftPanel.h"

PackageGiftPage::PackageGiftPage(QWidget* parent) : QWidget(parent), ui(new Ui::PackageGiftPanel)
{
    m_pListView = new PackageListView(this);
    m_pModel = new GiftListViewModel(this);
    m_pDelegate = new GiftItemDelegate(this);
    m_pListView->setItemDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    m_pModel->SetListView(m_pListView);

    m_pForm = new QWidget(this);
    ui->setupUi(m_pForm);
    m_pForm->setFixedHeight(58);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pListView);
    layout->addWidget(m_pForm);

    m_pUserCombox = new CUserCombox(USER_BOX_USERS, m_pForm);
    m_pUserCombox->setGeometry(36, 6, 97, 22);
    ui->m_pBtSend->setObjectName(QStringLiteral("GiftPanel_GiftButton"));
    // Without a completer "1" would complete to "10".
    ui->m_pComboCount->setCompleter(nullptr);

    connect(m_pListView, &QAbstractItemView::clicked, this, &PackageGiftPage::OnItemClicked);
    connect(ui->m_pBtSend, &QAbstractButton::clicked, this, &PackageGiftPage::OnSend);
    connect(ui->m_pComboCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnGiftCountChanged(ui->m_pComboCount->itemText(index)); });
    connect(ui->m_pComboCount, &QComboBox::editTextChanged, this, &PackageGiftPage::OnGiftCountChanged);
    m_pPreview = new PackagePreview(this);
}

PackageGiftPage::~PackageGiftPage()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void PackageGiftPage::SetPreviewRows(std::vector<PackageItemInfo>&& rows)
{
    m_vecPreviewRows = std::move(rows);
    rows.clear();
}

void PackageGiftPage::ReapplySelection()
{
    packagepage::ForgetHover(m_pPreview, m_nHoveredRow);
    const int chosen = m_nGiftId;
    const QModelIndex index =
        packagepage::StillSelected(m_pListView, m_nSelectedRow, [chosen](const QModelIndex& row) {
            return row.data(GiftListViewModel::IdRole).toInt() == chosen;
        });
    OnItemClicked(index);
    packagepage::SelectOnly(m_pListView, index);
}

void PackageGiftPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        m_nSelectedRow = -1;
        m_nGiftId = 0;
        ui->m_pLabelPrice->setText(beantotal::Format(0));
        ui->m_pLabelGiftNum->setText(QStringLiteral("0个"));
        return;
    }
    m_nSelectedRow = index.row();
    m_nGiftId = index.data(GiftListViewModel::IdRole).toInt();
    m_uPrice = index.data(GiftListViewModel::PriceRole).toUInt();
    m_nOwnedCount = index.data(GiftListViewModel::CountRole).toInt();
    _FillCountBox();
    ui->m_pLabelPrice->setText(beantotal::Format(m_uPrice));
    ui->m_pLabelGiftNum->setText(
        commonui::FillTemplate(QStringLiteral("%1个"), {QString::number(m_nOwnedCount)}));
}

// Counts from 1 up to what is owned: "1", then "2" for two pieces, else a third of
// it doubled and the whole of it.
void PackageGiftPage::_FillCountBox()
{
    QComboBox* box = ui->m_pComboCount;
    const QValidator* old = box->validator();
    box->setValidator(new QIntValidator(0, m_nOwnedCount, box));
    delete old;
    box->clear();
    box->addItem(QStringLiteral("1"));
    if (m_nOwnedCount == 2) {
        box->addItem(QStringLiteral("2"));
    } else {
        box->addItem(QString::number(2 * (m_nOwnedCount / 3)));
        box->addItem(QString::number(m_nOwnedCount));
    }
}

void PackageGiftPage::OnGiftCountChanged(QString text)
{
    bool ok = false;
    const unsigned count = text.toUInt(&ok, 10);
    if (ok)
        ui->m_pLabelPrice->setText(beantotal::Format(beantotal::Total(m_uPrice, count)));
}

void PackageGiftPage::OnSend()
{
    // Outside a gift dialog nobody takes the send: the page does nothing.
    if (!isSignalConnected(QMetaMethod::fromSignal(&PackageGiftPage::SigUseGift)))
        return;
    const unsigned uin = m_pUserCombox->GetCurrentUin();
    if (uin == 0) {
        packagepage::Tell(this, QStringLiteral("请选择要赠送的好友"));
        return;
    }
    if (m_nGiftId == 0) {
        packagepage::Tell(this, CTextTable::Instance().Text(TextId::ChooseGift));
        return;
    }
    const int count = ui->m_pComboCount->currentText().toInt();
    emit SigUseGift(uin, m_nGiftId, count, true);
}

bool PackageGiftPage::event(QEvent* event)
{
    if (packagepage::IsSendKey(event))
        OnSend();
    return QWidget::event(event);
}

bool PackageGiftPage::eventFilter(QObject* watched, QEvent* event)
{
    // The grid reports to its parent from its own construction on.
    if (!m_pPreview)
        return QWidget::eventFilter(watched, event);
    packagepage::FollowHover(m_pListView, m_pPreview, m_nHoveredRow, watched, event, [this](int row) {
        packagepage::CardText card;
        if (row >= 0 && row < static_cast<int>(m_vecPreviewRows.size())) {
            const PackageItemInfo& item = m_vecPreviewRows[static_cast<size_t>(row)];
            card = {item.m_strPreviewPath, item.m_strName, item.m_strValue, item.m_strExpiry};
        }
        return card;
    });
    return QWidget::eventFilter(watched, event);
}
