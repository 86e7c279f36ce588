#pragma once
// The coupons tab of the backpack: the owned coupons and the "使用" button that
// makes the gift dialog emit SigUseCouponInPackage. No recipient: a coupon is
// exchanged for the user himself.

#include <QModelIndex>
#include <QWidget>

class PackageListView;
class PackageModel;
class PackagePainter;
class PackagePreview;

namespace Ui {
class PackagePanel;
}

class PackageCouponPage : public QWidget
{
    Q_OBJECT
public:
    explicit PackageCouponPage(QWidget* parent = nullptr);
    ~PackageCouponPage() override;

    PackageListView* Grid() const { return m_pListView; }
    PackageModel* Model() const { return m_pModel; }
    int SelectedRow() const { return m_nSelectedRow; }

    // After the grid got new rows: keeps the choice while its row still holds the
    // chosen coupon (same id and kind), else clears it; hides the card.
    void ReapplySelection();

signals:
    // Send pressed with a coupon chosen; the gift dialog passes it on as its
    // SigUseCouponInPackage.
    void SigUseCoupon(quint16 couponId, int kind);

public slots:
    void OnItemClicked(QModelIndex index);
    void OnSend();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::PackagePanel* ui;
    QWidget* m_pForm = nullptr;
    PackageListView* m_pListView = nullptr;
    PackageModel* m_pModel = nullptr;
    PackagePainter* m_pPainter = nullptr;
    PackagePreview* m_pPreview = nullptr;
    int m_nHoveredRow = -1;
    int m_nSelectedRow = -1;
    quint16 m_usCouponId = 0; // what the signal carries
    int m_nCouponKind = 0;
    int m_nCouponPropId = 0; // the whole id, to recognise the row after an update
};
