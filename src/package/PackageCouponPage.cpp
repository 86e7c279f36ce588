/*
 * Lists the owned coupons in a grid built from a PackageModel and a PackagePainter. A click
 * records the row's whole id, its 16-bit form and its kind, and shows its name and note. The base
 * page asks _HoldsChoice after an update to keep the choice, and _MissingChoice before sending.
 * Only then does _EmitSend raise SigUseCoupon.
 */
#include "package/PackageCouponPage.h"

#include "package/PackageModel.h"
#include "package/PackagePainter.h"
#include "package/PackageTexts.h"
#include "ui_PackagePanel.h"

PackageCouponPage::PackageCouponPage(QWidget* parent) : PackagePage(parent), ui(new Ui::PackagePanel)
{
    m_pModel = new PackageModel(this);
    m_pPainter = new PackagePainter(this);
    _SetUpGrid(m_pModel, m_pPainter);
    _AddForm(ui);
    // No extra tab stops are given, so the keyboard goes straight from the grid to the send
    // button.
    _Finish(ui->m_pBtSend, QMetaMethod::fromSignal(&PackageCouponPage::SigUseCoupon));
}

PackageCouponPage::~PackageCouponPage()
{
    delete ui;
}

void PackageCouponPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        // An invalid index drops the choice entirely, so _MissingChoice then reports that no
        // coupon is chosen.
        m_usCouponId = 0;
        m_nCouponPropId = 0;
        ui->label->clear();
        ui->label2->clear();
        m_nSelectedRow = -1;
        return;
    }
    m_nSelectedRow = index.row();
    // For example, prop id 70001 (0x11171) is sent as 0x1171 = 4465, while _HoldsChoice compares
    // the whole 70001.
    m_nCouponPropId = index.data(PackageModel::PropIdRole).toInt();
    // The signal carries 16 bits.
    m_usCouponId = static_cast<quint16>(m_nCouponPropId & 0xFFFF);
    m_nCouponKind = index.data(PackageModel::KindRole).toInt();
    ui->label->setText(index.data(PackageModel::NameRole).toString());
    ui->label2->setText(index.data(PackageModel::NoteRole).toString());
}

bool PackageCouponPage::_HoldsChoice(const QModelIndex& row) const
{
    return row.data(PackageModel::PropIdRole).toInt() == m_nCouponPropId &&
           row.data(PackageModel::KindRole).toInt() == m_nCouponKind;
}

std::optional<QString> PackageCouponPage::_MissingChoice() const
{
    if (m_usCouponId == 0)
        return packagetext::ChooseCoupon();
    return std::nullopt;
}

void PackageCouponPage::_EmitSend()
{
    emit SigUseCoupon(m_usCouponId, m_nCouponKind);
}

PackagePage::CardText PackageCouponPage::_CardOf(int row) const
{
    return _CardOfModelRow(m_pModel->index(row, 0), PackageModel::PreviewPathRole);
}
