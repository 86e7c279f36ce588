#include "package/PackageCouponPage.h"

#include <QMetaMethod>
#include <QVBoxLayout>

#include "common/ChildSignals.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackagePageSupport.h"
#include "package/PackagePainter.h"
#include "package/PackagePreview.h"
#include "ui_PackagePanel.h"

PackageCouponPage::PackageCouponPage(QWidget* parent) : QWidget(parent), ui(new Ui::PackagePanel)
{
    m_pListView = new PackageListView(this);
    m_pModel = new PackageModel(this);
    m_pPainter = new PackagePainter(this);
    m_pListView->setItemDelegate(m_pPainter);
    m_pListView->setModel(m_pModel);

    m_pForm = new QWidget(this);
    ui->setupUi(m_pForm);
    m_pForm->setFixedHeight(58);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pListView);
    layout->addWidget(m_pForm);

    connect(m_pListView, &QAbstractItemView::clicked, this, &PackageCouponPage::OnItemClicked);
    connect(ui->m_pBtSend, &QAbstractButton::clicked, this, &PackageCouponPage::OnSend);
    m_pPreview = new PackagePreview(this);
}

PackageCouponPage::~PackageCouponPage()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void PackageCouponPage::ReapplySelection()
{
    packagepage::ForgetHover(m_pPreview, m_nHoveredRow);
    const int id = m_nCouponPropId, kind = m_nCouponKind;
    const QModelIndex index =
        packagepage::StillSelected(m_pListView, m_nSelectedRow, [id, kind](const QModelIndex& row) {
            return row.data(PackageModel::PropIdRole).toInt() == id &&
                   row.data(PackageModel::KindRole).toInt() == kind;
        });
    OnItemClicked(index);
    packagepage::SelectOnly(m_pListView, index);
}

void PackageCouponPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        m_usCouponId = 0;
        m_nCouponPropId = 0;
        ui->label->clear();
        ui->label2->clear();
        m_nSelectedRow = -1;
        return;
    }
    m_nSelectedRow = index.row();
    m_nCouponPropId = index.data(PackageModel::PropIdRole).toInt();
    // The signal carries 16 bits.
    m_usCouponId = static_cast<quint16>(m_nCouponPropId & 0xFFFF);
    m_nCouponKind = index.data(PackageModel::KindRole).toInt();
    ui->label->setText(index.data(PackageModel::NameRole).toString());
    ui->label2->setText(index.data(PackageModel::NoteRole).toString());
}

void PackageCouponPage::OnSend()
{
    // Outside a gift dialog nobody takes the send: the page does nothing.
    if (!isSignalConnected(QMetaMethod::fromSignal(&PackageCouponPage::SigUseCoupon)))
        return;
    if (m_usCouponId == 0) {
        packagepage::Tell(this, QStringLiteral("请选择奖券"));
        return;
    }
    emit SigUseCoupon(m_usCouponId, m_nCouponKind);
}

bool PackageCouponPage::event(QEvent* event)
{
    if (packagepage::IsSendKey(event))
        OnSend();
    return QWidget::event(event);
}

bool PackageCouponPage::eventFilter(QObject* watched, QEvent* event)
{
    // The grid reports to its parent from its own construction on.
    if (!m_pPreview)
        return QWidget::eventFilter(watched, event);
    packagepage::FollowHover(m_pListView, m_pPreview, m_nHoveredRow, watched, event, [this](int row) {
        const QModelIndex index = m_pModel->index(row, 0);
        return packagepage::CardText{index.data(PackageModel::PreviewPathRole).toString(),
                                     index.data(PackageModel::NameRole).toString(),
                                     index.data(PackageModel::ValueRole).toString(),
                                     index.data(PackageModel::ExpiryRole).toString()};
    });
    return QWidget::eventFilter(watched, event);
}
