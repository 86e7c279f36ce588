#pragma once
// The coupons tab of the backpack: the owned coupons and the "使用" button that
// makes the gift dialog emit SigUseCouponInPackage. No recipient: a coupon is
// exchanged for the user himself.

#include "package/PackagePage.h"

class PackageModel;
class PackagePainter;

namespace Ui {
class PackagePanel;
}

class PackageCouponPage : public PackagePage
{
    Q_OBJECT
public:
    explicit PackageCouponPage(QWidget* parent = nullptr);
    ~PackageCouponPage() override;

    PackageModel* Model() const { return m_pModel; }

signals:
    // Send pressed with a coupon chosen; the gift dialog passes it on as its
    // SigUseCouponInPackage.
    void SigUseCoupon(quint16 couponId, int kind);

public slots:
    void OnItemClicked(QModelIndex index) override;

protected:
    // The card shows the kind's animation.
    CardText _CardOf(int row) const override;
    // The same coupon: same id and kind.
    bool _HoldsChoice(const QModelIndex& row) const override;
    std::optional<QString> _MissingChoice() const override;
    void _EmitSend() override;

private:
    Ui::PackagePanel* ui;
    PackageModel* m_pModel = nullptr;
    PackagePainter* m_pPainter = nullptr;
    quint16 m_usCouponId = 0; // what the signal carries
    int m_nCouponKind = 0;
    int m_nCouponPropId = 0; // the whole id, to recognise the row after an update
};
