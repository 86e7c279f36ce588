#include "package/PackageStampPage.h"

#include <QMetaMethod>
#include <QVBoxLayout>

#include "common/BeanTotal.h"
#include "common/ChildSignals.h"
#include "common/TextTemplate.h"
#include "gift/CUserCombox.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackagePageSupport.h"
#include "package/PackagePainter.h"
#include "package/PackagePreview.h"
#include "ui_PackageStampPanel.h"

PackageStampPage::PackageStampPage(QWidget* parent) : QWidget(parent), ui(new Ui::PackageStampPanel)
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

    m_pUserCombox = new CUserCombox(USER_BOX_USERS, m_pForm);
    m_pUserCombox->setGeometry(36, 6, 97, 22);
    connect(m_pListView, &QAbstractItemView::clicked, this, &PackageStampPage::OnItemClicked);
    connect(ui->m_pBtSend, &QAbstractButton::clicked, this, &PackageStampPage::OnSend);
    m_pPreview = new PackagePreview(this);
}

PackageStampPage::~PackageStampPage()
{
    commonui::DisconnectChildrenFrom(this);
    delete ui;
}

void PackageStampPage::ReapplySelection()
{
    packagepage::ForgetHover(m_pPreview, m_nHoveredRow);
    const int chosen = m_nStampId;
    const QModelIndex index =
        packagepage::StillSelected(m_pListView, m_nSelectedRow, [chosen](const QModelIndex& row) {
            return row.data(PackageModel::PropIdRole).toInt() == chosen;
        });
    OnItemClicked(index);
    packagepage::SelectOnly(m_pListView, index);
}

void PackageStampPage::OnItemClicked(QModelIndex index)
{
    if (!index.isValid()) {
        m_nSelectedRow = -1;
        m_nStampId = 0;
        ui->labelName->setText(QStringLiteral("印章:"));
        ui->labelWorth->setText(QStringLiteral("价值 0趣豆"));
        ui->labelDuration->setText(QStringLiteral("时效:0分钟"));
        return;
    }
    m_nSelectedRow = index.row();
    m_nStampId = index.data(PackageModel::PropIdRole).toInt();
    const unsigned price = static_cast<unsigned>(qMax(0, index.data(PackageModel::PriceRole).toInt()));
    ui->labelName->setText(
        commonui::FillTemplate(QStringLiteral("印章:%1"), {index.data(PackageModel::NameRole).toString()}));
    ui->labelWorth->setText(commonui::FillTemplate(QStringLiteral("价值%1"), {beantotal::Format(price)}));
    ui->labelDuration->setText(commonui::FillTemplate(
        QStringLiteral("时效:%1分钟"), {QString::number(index.data(PackageModel::DurationRole).toInt())}));
}

void PackageStampPage::OnSend()
{
    // Outside a gift dialog nobody takes the send: the page does nothing.
    if (!isSignalConnected(QMetaMethod::fromSignal(&PackageStampPage::SigUseStamp)))
        return;
    if (m_nStampId == 0) {
        packagepage::Tell(this, QStringLiteral("请选择印章"));
        return;
    }
    const unsigned uin = m_pUserCombox->GetCurrentUin();
    if (uin == 0) {
        packagepage::Tell(this, QStringLiteral("请选择用户!"));
        return;
    }
    emit SigUseStamp(uin, m_nStampId);
}

bool PackageStampPage::event(QEvent* event)
{
    if (packagepage::IsSendKey(event))
        OnSend();
    return QWidget::event(event);
}

bool PackageStampPage::eventFilter(QObject* watched, QEvent* event)
{
    // The grid reports to its parent from its own construction on.
    if (!m_pPreview)
        return QWidget::eventFilter(watched, event);
    packagepage::FollowHover(m_pListView, m_pPreview, m_nHoveredRow, watched, event, [this](int row) {
        const QModelIndex index = m_pModel->index(row, 0);
        return packagepage::CardText{
            index.data(PackageModel::IconPathRole).toString(), index.data(PackageModel::NameRole).toString(),
            index.data(PackageModel::ValueRole).toString(), index.data(PackageModel::ExpiryRole).toString()};
    });
    return QWidget::eventFilter(watched, event);
}
