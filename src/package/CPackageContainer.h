#pragma once
// The backpack tab of the gift dialog: owned gifts, stamps and coupons, one page
// each behind the header buttons "礼物", "印章" and "奖券". The host pushes the owned
// items with the three updates; each rebuilds one page. Using an item ends in one
// of the gift dialog's signals SigUseGiftInPackage, SigUseStampInPackage or
// SigUseCouponInPackage; outside a gift dialog the pages do nothing.

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "commonui_export.h"
#include "sdk/HostRecords.h"

class CTabWidget;
class CategoryTabBar;
class PackageCouponPage;
class PackageGiftPage;
class PackageStampPage;

class COMMONUI_EXPORT CPackageContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CPackageContainer(QWidget* parent = nullptr);
    ~CPackageContainer() override;

    // A header button with `title` for `page`; returns the tab index (-1 when the
    // page cannot be added).
    int addTab(const QString& title, QWidget* page);
    // Adds a widget at the right end of the header; null is ignored. Returns 0.
    int addWidgetOnRight(QWidget* widget);
    void setCurrentIndex(int index);

    // Owned gifts, in display order. Gifts the catalogue does not know are left out;
    // an owned flash or SVGA gift has its animation played at the screen centre.
    // Nothing happens without the host's prop data.
    void UpdateGiftInPackage(std::vector<PropInPackage>&& items);
    // Owned stamps; stamps without a record are left out.
    void UpdateStampInPackage(std::vector<PropInPackage>&& items);
    // Owned coupons with their kinds (1 function prop, 2 car, 3 gift); coupons without
    // a record (or, for kind 1, without the function prop) and other kinds are left out.
    void UpdateCouponInPackage(std::vector<std::pair<PropInPackage, int>>&& items);

signals:
    // The current page changed.
    void SigCurrentChanged(int index);

public slots:
    // Asks the host's mall to open on its backpack page. For the host to connect.
    void OnClickedBuyPackage();

private:
    PackageGiftPage* m_pGiftPage = nullptr;
    PackageStampPage* m_pStampPage = nullptr;
    PackageCouponPage* m_pCouponPage = nullptr;
    QWidget* m_pHeader = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar; // the button row and the right-hand layout
    CTabWidget* m_pTabWidget = nullptr;
};
