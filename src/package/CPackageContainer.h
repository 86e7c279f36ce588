#pragma once
/**
 * @file
 * @brief CPackageContainer, the backpack tab of the gift dialog.
 */

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/HostRecords.h>

class CTabWidget;
class CategoryTabBar;
class PackageCouponPage;
class PackageGiftPage;
class PackageStampPage;

/**
 * The backpack tab of the gift dialog: owned gifts, stamps and coupons, one page
 * each behind the header buttons "礼物", "印章" and "奖券". The host pushes the owned
 * items with the three updates; each rebuilds one page. Using an item ends in one
 * of the gift dialog's signals SigUseGiftInPackage, SigUseStampInPackage or
 * SigUseCouponInPackage; outside a gift dialog the pages do nothing.
 *
 * Created and owned by CGiftUIDlg (CGiftUIDlg::GetPackageContainer() hands it to the
 * host); owns its three pages. Host components used: "IPropData" (records),
 * "IPropsController" (flash player), "ISvgaController", "IPropMallView". GUI thread
 * only.
 */
class COMMONUI_EXPORT CPackageContainer : public QWidget
{
    Q_OBJECT
public:
    /// The header and the three pages, "礼物" current; `parent` owns it.
    explicit CPackageContainer(QWidget* parent = nullptr);
    /// Children go with the widget.
    ~CPackageContainer() override;

    /// A header button with `title` for `page` (the tab widget takes `page` as its
    /// child); returns the tab index (-1 when the page cannot be added: null or
    /// already added).
    int addTab(const QString& title, QWidget* page);
    /// Adds a widget at the right end of the header (the header's layout takes it);
    /// null is ignored. Returns 0.
    int addWidgetOnRight(QWidget* widget);
    /// Selects a page; the current index or one out of range does nothing.
    void setCurrentIndex(int index);

    /// Owned gifts, in display order; replaces the gift page's cells (count badge
    /// from the owned count, capped at 65535) and hover cards. Gifts the catalogue
    /// does not know are left out; every owned flash or SVGA gift has its animation
    /// played once at the primary screen's centre (skipped when the player component
    /// is missing). The page keeps its selection when the same gift is still in the
    /// selected row, else loses it. Nothing happens without "IPropData".
    void UpdateGiftInPackage(std::vector<PropInPackage>&& items);
    /// Owned stamps, replacing the stamp page's rows; stamps without a record are
    /// left out. Selection as for gifts. Nothing without "IPropData".
    void UpdateStampInPackage(std::vector<PropInPackage>&& items);
    /// Owned coupons with their kinds (1 function prop, 2 car, 3 gift), replacing the
    /// coupon page's rows; coupons without a record (or, for kind 1, without the
    /// function prop) and other kinds are left out. Selection as for gifts. Nothing
    /// without "IPropData".
    void UpdateCouponInPackage(std::vector<std::pair<PropInPackage, int>>&& items);

signals:
    /// The current page changed (also for the first page added at construction):
    /// its index.
    void SigCurrentChanged(int index);

public slots:
    /// Asks the host's mall ("IPropMallView") to open on its backpack page (2);
    /// nothing without it. For the host to connect; the library does not.
    void OnClickedBuyPackage();

private:
    PackageGiftPage* m_pGiftPage = nullptr;
    PackageStampPage* m_pStampPage = nullptr;
    PackageCouponPage* m_pCouponPage = nullptr;
    QWidget* m_pHeader = nullptr;
    std::unique_ptr<CategoryTabBar> m_pBar; // the button row and the right-hand layout
    CTabWidget* m_pTabWidget = nullptr;
};
