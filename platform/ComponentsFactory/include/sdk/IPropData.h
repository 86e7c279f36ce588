#pragma once
/**
 * @file
 * The gift catalogue and the records of props.
 */

#include <QString>
#include <vector>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/GiftInfo.h>
#include <CommonUI/sdk/HostRecords.h>

/// Category ids (CategoryInfo::id, GiftInfo::categoryId, CFlashGift::categoryId) that
/// the gift dialog treats in a way of their own.
namespace giftcategory {
/// 1069, the recommended tab "推荐": the first common tab, filled from
/// IPropData::GetRecommendGifts() instead of by category.
constexpr int kRecommended = 1069;
/// 10, a common category that never gets a tab.
constexpr int kNeverShown = 10;
/// 5, a common category without a tab in rooms of kind 4 (room::kKindWithoutRecord).
constexpr int kHiddenWithoutRoomRecord = 5;
/// 1, the one lucky-gift tab, filled from IPropData::GetLuckyGifts() whatever the
/// gifts' categories.
constexpr int kLucky = 1;
/// 1, a flash category that never gets a tab.
constexpr int kFlashNeverShown = 1;
/// 4, the flash category whose gifts are sent without a recipient: to Uin 0, always
/// with the marquee.
constexpr int kFlashWithoutRecipient = 4;
} // namespace giftcategory

/**
 * The gift catalogue and the records of props: what the gift dialog, the luxury
 * dialog, the backpack, the previews and the week-star panel show. Implemented by the
 * host and registered in scope 1 (com::EM_COM_MAIN). Called on the GUI thread. Lists
 * arrive empty and are filled in display order; null entries are skipped. Without
 * this component the gift panels stay empty and sends are dropped.
 */
class COMPONENTSFACTORY_EXPORT IPropData : public com::IComponent
{
    COMMONUI_INTERFACE(IPropData, 1)
public:
    /// Destroyed by the last release of its reference count.
    ~IPropData() override;
    /// The common-gift categories, one tab each after the dialog's own recommended tab.
    /// Asked once when the gift dialog is initialised. Category 10 never gets a tab,
    /// nor category 5 in a room of kind 4; without IRoomIOManager none does.
    virtual void GetCommonCategories(std::vector<CategoryInfo>& categories) = 0;
    /// The flash-gift categories, one tab each (category 1 gets none). Asked the first
    /// time the flash tab of a gift dialog in room mode is shown.
    virtual void GetFlashCategories(std::vector<CategoryInfo>& categories) = 0;
    /// Every common gift, in catalogue order; each common tab lists those whose
    /// GiftInfo::categoryId is its category. Asked the first time each tab is shown.
    virtual void GetAllCommonGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    /// The gifts of the recommended tab. Asked the first time that tab is shown.
    virtual void GetRecommendGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    /// The gifts of the lucky-gift tab. Asked when the gift dialog is initialised.
    virtual void GetLuckyGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    /// The gifts of the luxury-gift dialog's list. Asked when that list is built.
    virtual void GetLuxuryGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    /// Every flash gift; each flash tab lists those whose CFlashGift::categoryId is its
    /// category. Asked the first time each flash tab is shown.
    virtual void GetAllFlashGifts(std::vector<FlashGiftPtr>& gifts) = 0;
    /// One record by id; empty when the catalogue does not know it. Asked for previews,
    /// prices, sends, owned gifts and the special gifts 20000 to 20003 (see
    /// GiftInfo::imagePath). An empty answer shows no preview, leaves an owned gift out
    /// of the backpack, and makes a send try the id as a flash gift.
    virtual GiftInfoPtr GetGiftInfo(int giftId) = 0;
    /// One flash-gift record by id; empty when unknown. Asked for the flash preview and
    /// for sends whose id is not a common gift.
    virtual FlashGiftPtr GetFlashGift(int flashId) = 0;
    /// The animated-gift record of an owned gift (kind 1 flash, 2 SVGA); empty when none.
    /// Asked for every owned gift each time the host hands the owned gifts to the
    /// backpack; the animation of each record found plays at once, at the centre of the
    /// primary screen (IFlashPlayer or ISvgaController).
    virtual FlashGiftPtr GetAnimatedGift(int giftId) = 0;
    /// The record of an owned stamp; empty leaves the stamp out of the backpack.
    virtual StampInfoPtr GetStampInfo(int stampId) = 0;
    /// The function prop a function-prop coupon (kind 1) is exchanged for; empty leaves
    /// that coupon out of the backpack.
    virtual FunctionPropInfoPtr GetFunctionProp(int propId) = 0;
    /// The record of an owned coupon of a kind (1 function prop, 2 car, 3 gift); empty
    /// leaves the coupon out of the backpack.
    virtual CouponInfoPtr GetCouponInfo(int couponId, int kind) = 0;
};
