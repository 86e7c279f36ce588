/*
 * The stamp tab of the backpack. The constructor runs the base steps in their required order:
 * grid, form, recipient box, then _Finish. The choice is kept as a prop id, with 0 meaning none,
 * next to the base's row. ReapplySelection relies on _HoldsChoice comparing that id,
 * _MissingChoice checks the stamp before the recipient, and _EmitSend sends both through
 * SigUseStamp.
 */
#include "package/PackageStampPage.h"

#include "common/BeanTotal.h"
#include "common/TextTemplate.h"
#include "gift/CUserCombox.h"
#include "package/PackageModel.h"
#include "package/PackagePainter.h"
#include "package/PackageTexts.h"
#include "ui_PackageStampPanel.h"

PackageStampPage::PackageStampPage(QWidget* parent) : PackagePage(parent), ui(new Ui::PackageStampPanel)
{
    m_pModel = new PackageModel(this);
    m_pPainter = new PackagePainter(this);
    // The grid must exist before the form is placed below it.
    _SetUpGrid(m_pModel, m_pPainter);
    QWidget* form = _AddForm(ui);
    m_pUserCombox = _AddRecipientBox(form, ui->label);
    // Tab goes from the grid through the recipient box to the send button.
    _Finish(ui->m_pBtSend, QMetaMethod::fromSignal(&PackageStampPage::SigUseStamp),
            {_RecipientStop(m_pUserCombox)});
}

PackageStampPage::~PackageStampPage()
{
    delete ui;
}

void PackageStampPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        m_nSelectedRow = -1;
        // Resetting the id to 0 makes _MissingChoice ask for a stamp again.
        m_nStampId = 0;
        _ShowStamp(QString(), packagetext::NoStampWorth(), 0);
        return;
    }
    m_nSelectedRow = index.row();
    m_nStampId = index.data(PackageModel::PropIdRole).toInt();
    // Negative prices are clamped before the unsigned cast: -5 becomes 0 rather than a huge bean
    // count.
    const unsigned price = static_cast<unsigned>(qMax(0, index.data(PackageModel::PriceRole).toInt()));
    _ShowStamp(index.data(PackageModel::NameRole).toString(),
               commonui::FillTemplate(packagetext::StampWorth(), {beantotal::Format(price)}),
               index.data(PackageModel::DurationRole).toInt());
}

void PackageStampPage::_ShowStamp(const QString& name, const QString& worth, int minutes)
{
    ui->labelName->setText(commonui::FillTemplate(packagetext::StampName(), {name}));
    ui->labelWorth->setText(worth);
    ui->labelDuration->setText(
        commonui::FillTemplate(packagetext::StampDuration(), {QString::number(minutes)}));
}

bool PackageStampPage::_HoldsChoice(const QModelIndex& row) const
{
    // Comparing ids rather than rows keeps the choice only while the same stamp still sits at that
    // row.
    return row.data(PackageModel::PropIdRole).toInt() == m_nStampId;
}

std::optional<QString> PackageStampPage::_MissingChoice() const
{
    if (m_nStampId == 0)
        return packagetext::ChooseStamp();
    if (m_pUserCombox->GetCurrentUin() == 0)
        return packagetext::ChooseUser();
    return std::nullopt;
}

void PackageStampPage::_EmitSend()
{
    emit SigUseStamp(m_pUserCombox->GetCurrentUin(), m_nStampId);
}

PackagePage::CardText PackageStampPage::_CardOf(int row) const
{
    return _CardOfModelRow(m_pModel->index(row, 0), PackageModel::IconPathRole);
}
