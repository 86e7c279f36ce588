/*
 * Hosts the backpack's gift, stamp and coupon pages under a category tab bar, and fills them from
 * lists of owned items. Each Update function looks up IPropData and turns every owned item into
 * display rows through the anonymous helpers, dropping items the prop data does not know. It then
 * gives the rows to the page's model and asks the page to reapply its selection. The gift update
 * also tries to play each owned gift's animation. When a component, page or model is missing, an
 * update returns and leaves the page as it was.
 */
#include "package/CPackageContainer.h"

#include <algorithm>

#include "ExtendWidgets/CTabWidget.h"
#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/TextTemplate.h"
#include "gift/CategoryTabBar.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackageStampPage.h"
#include "package/PackageTexts.h"
#include "sdk/IPropData.h"
#include "sdk/IPropMallView.h"
#include "sdk/IPropsController.h"
#include "sdk/ISvgaController.h"
#include "sys/Sys.h"

namespace {

// The price in beans, formatted by beantotal and placed into the value text.
QString ValueText(unsigned beans)
{
    return commonui::FillTemplate(packagetext::Value(), {beantotal::Format(beans)});
}

// The expiry line of an item: whether it expires is told by its start time alone.
QString ValidityText(const PropInPackage& item)
{
    // An empty start time means no expiry even when an end time is set. Otherwise both stored
    // strings are joined with '-'.
    if (item.startTime.empty())
        return packagetext::NoExpiry();
    return commonui::FillTemplate(QStringLiteral("%1-%2"), {QString::fromStdString(item.startTime),
                                                            QString::fromStdString(item.endTime)});
}

unsigned NonNegative(int value)
{
    // Negative values become 0 before the unsigned conversion, so -5 gives 0 instead of a huge
    // number.
    return static_cast<unsigned>(std::max(0, value));
}

// The cell of an owned gift. Its badge and count box read a 16-bit count: more
// pieces than that show as the most it can hold rather than wrapping around.
ItemInfo GiftCell(const PropInPackage& item, const GiftInfo& gift)
{
    ItemInfo cell;
    cell.m_nGiftId = static_cast<int>(item.propId);
    cell.m_uPrice = NonNegative(gift.price);
    cell.m_bLuckyMark = gift.luckyMark;
    cell.m_bLuckyLabel = gift.luckyLabel;
    // Example: a count of 70000 shows as 65535, and a negative count as 0.
    cell.m_usCount = static_cast<quint16>(std::clamp(item.count, 0, 0xFFFF));
    cell.m_strImagePath = gift.imagePath;
    return cell;
}

PackageItemInfo GiftCard(const PropInPackage& item, const GiftInfo& gift)
{
    PackageItemInfo card;
    card.m_strName = gift.name;
    card.m_strPreviewPath = gift.animationPath;
    // The card shows the same clamped price as the cell.
    card.m_strValue = ValueText(NonNegative(gift.price));
    card.m_strExpiry = ValidityText(item);
    return card;
}

// An owned animated gift plays once at the centre of the primary screen, through the
// host's flash player or the SVGA controller. A missing component skips it.
void PlayOwnedAnimation(IPropData& propData, int giftId)
{
    // A gift without an animated record returns here and plays nothing.
    FlashGiftPtr animated = propData.GetAnimatedGift(giftId);
    if (!animated)
        return;
    // Centre of the primary screen; a 1920 by 1080 screen gives x 960 and y 540.
    const int x = sys::PrimaryScreenWidth() / 2, y = sys::PrimaryScreenHeight() / 2;
    // Kinds other than flash and SVGA play nothing.
    if (animated->kind == animatedgift::kKindFlash) {
        base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
        IFlashPlayer* player = props ? props->GetFlashPlayer() : nullptr;
        if (!player)
            return;
        FlashRequest request;
        request.flashPath = animated->flashPath;
        request.x = x;
        request.y = y;
        player->PlayFlash(request);
    } else if (animated->kind == animatedgift::kKindSvga) {
        if (base::scoped_refptr<ISvgaController> svga = com::Find<ISvgaController>())
            svga->Play(animated->svgaPath.toUtf8().toStdString(), x, y);
    }
}

bool StampRow(IPropData& propData, const PropInPackage& item, PackageItemInfo& row)
{
    // An item whose stamp the prop data does not know gives no row.
    StampInfoPtr stamp = propData.GetStampInfo(static_cast<int>(item.propId));
    if (!stamp)
        return false;
    row.m_nPropId = static_cast<int>(item.propId);
    // Count, price and duration are copied unchanged; only the value text clamps a negative price.
    row.m_nCount = item.count;
    row.m_nPrice = stamp->price;
    row.m_nDuration = stamp->duration;
    row.m_strName = stamp->name;
    row.m_strIconPath = stamp->picturePath;
    row.m_strValue = ValueText(NonNegative(stamp->price));
    row.m_strExpiry = ValidityText(item);
    return true;
}

// The pictures of each coupon kind; false for a kind the backpack does not show.
bool CouponPictures(int kind, QString& icon, QString& preview)
{
    // Icons and previews are Qt resource paths; coupons of any other kind are left out of the
    // list.
    switch (kind) {
    case coupon::kKindFunctionProp:
        icon = QStringLiteral(":/common/common/coupon_funcprop.png");
        preview = QStringLiteral(":/common/common/coupon_funcprop_preview.gif");
        return true;
    case coupon::kKindCar:
        icon = QStringLiteral(":/common/common/coupon_car.png");
        preview = QStringLiteral(":/common/common/coupon_car_preview.gif");
        return true;
    case coupon::kKindGift:
        icon = QStringLiteral(":/common/common/package_gift.png");
        preview = QStringLiteral(":/common/common/package_gift_preview.gif");
        return true;
    default:
        return false;
    }
}

bool CouponRow(IPropData& propData, const PropInPackage& item, int kind, PackageItemInfo& row)
{
    const int id = static_cast<int>(item.propId);
    // The kind is checked first, so an unknown kind causes no prop data lookup.
    if (!CouponPictures(kind, row.m_strIconPath, row.m_strPreviewPath))
        return false;
    // A function-prop coupon needs the prop it is exchanged for.
    if (kind == coupon::kKindFunctionProp && !propData.GetFunctionProp(id))
        return false;
    // Coupon info is looked up by id and kind together.
    CouponInfoPtr coupon = propData.GetCouponInfo(id, kind);
    if (!coupon)
        return false;
    row.m_nKind = kind;
    row.m_nPropId = id;
    row.m_nCount = item.count;
    row.m_strName = coupon->name;
    // The value line shows the coupon's description, not a bean price.
    row.m_strValue = coupon->description;
    row.m_strNote = coupon->note;
    row.m_strExpiry = ValidityText(item);
    return true;
}

} // namespace

CPackageContainer::CPackageContainer(QWidget* parent) : QWidget(parent)
{
    m_pHeader = new QWidget(this);
    // Fixed layout: a 27-pixel header for the tab bar above a 276 by 183 tab widget.
    m_pHeader->setGeometry(0, 0, 276, 27);
    m_pBar = std::make_unique<CategoryTabBar>(m_pHeader);
    m_pTabWidget = new CTabWidget(this);
    m_pTabWidget->setGeometry(0, 27, 276, 183);
    // Page changes of the tab widget are forwarded as SigCurrentChanged.
    connect(m_pTabWidget, &CTabWidget::currentChanged, this, &CPackageContainer::SigCurrentChanged);

    // Tabs are added as gifts, stamps, coupons; setCurrentIndex(0) below selects the first tab
    // added.
    m_pGiftPage = new PackageGiftPage(m_pTabWidget);
    addTab(packagetext::GiftTab(), m_pGiftPage);
    m_pStampPage = new PackageStampPage(m_pTabWidget);
    addTab(packagetext::StampTab(), m_pStampPage);
    m_pCouponPage = new PackageCouponPage(m_pTabWidget);
    addTab(packagetext::CouponTab(), m_pCouponPage);
    // A screen reader names each grid as its tab.
    m_pGiftPage->Grid()->setAccessibleName(packagetext::GiftTab());
    m_pStampPage->Grid()->setAccessibleName(packagetext::StampTab());
    m_pCouponPage->Grid()->setAccessibleName(packagetext::CouponTab());
    setCurrentIndex(0);
}

CPackageContainer::~CPackageContainer() = default;

int CPackageContainer::addTab(const QString& title, QWidget* page)
{
    // Tabs are added through the bar, which is given the tab widget, the title and the page.
    return m_pBar->AddTab(m_pTabWidget, title, page);
}

int CPackageContainer::addWidgetOnRight(QWidget* widget)
{
    return m_pBar->AddWidgetOnRight(widget);
}

void CPackageContainer::setCurrentIndex(int index)
{
    m_pTabWidget->setCurrentIndex(index);
}

void CPackageContainer::UpdateGiftInPackage(std::vector<PropInPackage>&& items)
{
    base::scoped_refptr<IPropData> propData = com::Find<IPropData>();
    // With no prop data, page or model, the page keeps its old contents.
    if (!propData || !m_pGiftPage || !m_pGiftPage->Model())
        return;
    std::vector<ItemInfo> cells;
    std::vector<PackageItemInfo> cards;
    for (const PropInPackage& item : items) {
        const int id = static_cast<int>(item.propId);
        // An unknown gift id gets no cell or card, but its animation is still tried below.
        if (GiftInfoPtr gift = propData->GetGiftInfo(id)) {
            cells.push_back(GiftCell(item, *gift));
            cards.push_back(GiftCard(item, *gift));
        }
        // The animation is tried for every item on every update, so a refresh replays the
        // animations of owned animated gifts.
        PlayOwnedAnimation(*propData, id);
    }
    // Cells and cards are pushed in the same order, so cell i and card i describe the same gift.
    m_pGiftPage->Model()->setData(cells);
    m_pGiftPage->SetPreviewRows(std::move(cards));
    // The selection is reapplied only after both the model and the preview rows have been
    // replaced.
    m_pGiftPage->ReapplySelection();
}

void CPackageContainer::UpdateStampInPackage(std::vector<PropInPackage>&& items)
{
    base::scoped_refptr<IPropData> propData = com::Find<IPropData>();
    if (!propData || !m_pStampPage || !m_pStampPage->Model())
        return;
    std::vector<PackageItemInfo> rows;
    for (const PropInPackage& item : items) {
        PackageItemInfo row;
        if (StampRow(*propData, item, row))
            rows.push_back(std::move(row));
    }
    m_pStampPage->Model()->SetData(std::move(rows));
    m_pStampPage->ReapplySelection();
}

void CPackageContainer::UpdateCouponInPackage(std::vector<std::pair<PropInPackage, int>>&& items)
{
    base::scoped_refptr<IPropData> propData = com::Find<IPropData>();
    if (!propData || !m_pCouponPage || !m_pCouponPage->Model())
        return;
    std::vector<PackageItemInfo> rows;
    // Each item carries its coupon kind, which chooses the pictures and the info lookup.
    for (const auto& [item, kind] : items) {
        PackageItemInfo row;
        if (CouponRow(*propData, item, kind, row))
            rows.push_back(std::move(row));
    }
    m_pCouponPage->Model()->SetData(std::move(rows));
    m_pCouponPage->ReapplySelection();
}

void CPackageContainer::OnClickedBuyPackage()
{
    // Opens the prop mall at its backpack page; without the mall view nothing happens.
    if (base::scoped_refptr<IPropMallView> mall = com::Find<IPropMallView>())
        mall->OpenMallView(mall::kPageBackpack, nullptr);
}
