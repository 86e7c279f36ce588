/*
 * Shows the owned gifts in a GiftListViewModel grid painted by GiftItemDelegate. The hover card
 * data is not in the model: SetPreviewRows stores it beside the grid, matched to the grid by row
 * number. A click stores the gift's id, unit price and owned count, then rebuilds the count box
 * and the price line. Edits to the count reprice the label. Send goes through the base page, which
 * checks _MissingChoice and then calls _EmitSend to raise SigUseGift with the recipient's uin, the
 * gift id, the count and true.
 */
#include "package/PackageGiftPage.h"

#include <QIntValidator>
#include <QLineEdit>

#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/TextTemplate.h"
#include "gift/CUserCombox.h"
#include "gift/GiftItemDelegate.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftTexts.h"
#include "host/CTextTable.h"
#include "package/PackageListView.h"
#include "package/PackageTexts.h"
#include "sdk/IPropData.h"
#include "ui_PackageGiftPanel.h"

PackageGiftPage::PackageGiftPage(QWidget* parent) : PackagePage(parent), ui(new Ui::PackageGiftPanel)
{
    m_pModel = new GiftListViewModel(this);
    m_pDelegate = new GiftItemDelegate(this);
    _SetUpGrid(m_pModel, m_pDelegate);
    m_pModel->SetListView(Grid());

    QWidget* form = _AddForm(ui);
    // The recipient box lives in the form, and ui->label becomes the buddy of its inner combo box.
    m_pUserCombox = _AddRecipientBox(form, ui->label);
    ui->m_pBtSend->setObjectName(QStringLiteral("GiftPanel_GiftButton"));
    ui->m_pBtSend->setAccessibleName(packagetext::Send());
    ui->m_pComboCount->setAccessibleName(packagetext::Count());
    ui->m_pComboCount->lineEdit()->setAccessibleName(packagetext::Count());
    ui->label_3->setBuddy(ui->m_pComboCount);
    // Without a completer "1" would complete to "10".
    ui->m_pComboCount->setCompleter(nullptr);
    // Choosing a listed count arrives as an index, so its item text is looked up. Typing arrives
    // through editTextChanged. Both paths reprice through OnGiftCountChanged.
    connect(ui->m_pComboCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnGiftCountChanged(ui->m_pComboCount->itemText(index)); });
    connect(ui->m_pComboCount, &QComboBox::editTextChanged, this, &PackageGiftPage::OnGiftCountChanged);
    // Keyboard order: grid, then the recipient combo, then the count box, then send.
    _Finish(ui->m_pBtSend, QMetaMethod::fromSignal(&PackageGiftPage::SigUseGift),
            {_RecipientStop(m_pUserCombox), ui->m_pComboCount});
}

PackageGiftPage::~PackageGiftPage()
{
    delete ui;
}

void PackageGiftPage::SetPreviewRows(std::vector<PackageItemInfo>&& rows)
{
    m_vecPreviewRows = std::move(rows);
    // Clearing makes the caller's vector end empty, whatever state the move left it in.
    rows.clear();
}

void PackageGiftPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        m_nSelectedRow = -1;
        m_nGiftId = 0;
        // With no row chosen, the labels show price 0 and 0 owned. The count box keeps its last
        // contents.
        _ShowGift(0, 0);
        return;
    }
    m_nSelectedRow = index.row();
    m_nGiftId = index.data(GiftListViewModel::IdRole).toInt();
    m_uPrice = index.data(GiftListViewModel::PriceRole).toUInt();
    m_nOwnedCount = index.data(GiftListViewModel::CountRole).toInt();
    _FillCountBox();
    _ShowGift(m_uPrice, m_nOwnedCount);
}

void PackageGiftPage::_ShowGift(unsigned price, int owned)
{
    ui->m_pLabelPrice->setText(beantotal::Format(price));
    ui->m_pLabelGiftNum->setText(
        commonui::FillTemplate(packagetext::PiecesOwned(), {QString::number(owned)}));
}

// Counts from 1 up to what is owned: "1", then "2" for two pieces, else a third of
// it doubled and the whole of it.
void PackageGiftPage::_FillCountBox()
{
    QComboBox* box = ui->m_pComboCount;
    const QValidator* old = box->validator();
    // Typed counts are limited to 0..owned. The previous validator is deleted only after the new
    // one is installed.
    box->setValidator(new QIntValidator(0, m_nOwnedCount, box));
    delete old;
    box->clear();
    box->addItem(QStringLiteral("1"));
    if (m_nOwnedCount == 2) {
        box->addItem(QStringLiteral("2"));
    } else {
        // For example, 10 owned gives "1", "6", "10", and 1 owned gives "1", "0", "1".
        box->addItem(QString::number(2 * (m_nOwnedCount / 3)));
        box->addItem(QString::number(m_nOwnedCount));
    }
}

void PackageGiftPage::OnGiftCountChanged(QString text)
{
    bool ok = false;
    // Text that is not a base-10 unsigned number, such as an empty box, leaves the price label as
    // it was.
    const unsigned count = text.toUInt(&ok, 10);
    if (ok)
        ui->m_pLabelPrice->setText(beantotal::Format(beantotal::Total(m_uPrice, count)));
}

bool PackageGiftPage::_HoldsChoice(const QModelIndex& row) const
{
    return row.data(GiftListViewModel::IdRole).toInt() == m_nGiftId;
}

std::optional<QString> PackageGiftPage::_MissingChoice() const
{
    // The recipient is checked first, so with neither a recipient nor a gift chosen, only the
    // recipient warning shows.
    if (m_pUserCombox->GetCurrentUin() == 0)
        return gifttext::ChooseRecipient();
    if (m_nGiftId == 0)
        return CTextTable::Instance().Text(TextId::ChooseGift);
    return std::nullopt;
}

void PackageGiftPage::_EmitSend()
{
    // Text that is not a number gives a count of 0.
    const int count = ui->m_pComboCount->currentText().toInt();
    emit SigUseGift(m_pUserCombox->GetCurrentUin(), m_nGiftId, count, true);
}

PackagePage::CardText PackageGiftPage::_CardOf(int row) const
{
    // The gift grid's rows carry no card data: the page keeps it beside them.
    if (row < 0 || row >= static_cast<int>(m_vecPreviewRows.size()))
        return CardText();
    const PackageItemInfo& item = m_vecPreviewRows[static_cast<size_t>(row)];
    return CardText{item.m_strPreviewPath, item.m_strName, item.m_strValue, item.m_strExpiry};
}

// The gift's name as the host's catalogue has it now, the card's name when the
// catalogue no longer knows the gift.
QString PackageGiftPage::AccessibleItemName(int row) const
{
    const QModelIndex index = m_pModel->index(row, 0);
    QString name;
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    // When IPropData is absent or does not know the id, the name falls back to the stored card
    // row. A row outside those rows yields an empty name.
    if (GiftInfoPtr gift =
            props ? props->GetGiftInfo(index.data(GiftListViewModel::IdRole).toInt()) : nullptr)
        name = gift->name;
    else if (row >= 0 && row < static_cast<int>(m_vecPreviewRows.size()))
        name = m_vecPreviewRows[static_cast<size_t>(row)].m_strName;
    return commonui::FillTemplate(packagetext::ItemNameAndCount(),
                                  {name, QString::number(index.data(GiftListViewModel::CountRole).toInt())});
}
