#pragma once
// The gift catalogue and the records of props.

#include <QString>
#include <vector>

#include "com/IComponent.h"
#include "sdk/GiftInfo.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IPropData : public com::IComponent
{
    COMMONUI_INTERFACE(IPropData, 1)
public:
    ~IPropData() override;
    virtual void GetCommonCategories(std::vector<CategoryInfo>& categories) = 0;
    virtual void GetFlashCategories(std::vector<CategoryInfo>& categories) = 0;
    // Every common gift, in catalogue order.
    virtual void GetAllCommonGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    virtual void GetRecommendGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    virtual void GetLuckyGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    virtual void GetLuxuryGifts(std::vector<GiftInfoPtr>& gifts) = 0;
    virtual void GetAllFlashGifts(std::vector<FlashGiftPtr>& gifts) = 0;
    // One record by id; empty when the catalogue does not know it.
    virtual GiftInfoPtr GetGiftInfo(int giftId) = 0;
    virtual FlashGiftPtr GetFlashGift(int flashId) = 0;
    // The animated-gift record of an owned gift (kind 1 flash, 2 SVGA); empty when none.
    virtual FlashGiftPtr GetAnimatedGift(int giftId) = 0;
    virtual StampInfoPtr GetStampInfo(int stampId) = 0;
    virtual FunctionPropInfoPtr GetFunctionProp(int propId) = 0;
    virtual CouponInfoPtr GetCouponInfo(int couponId, int kind) = 0;
};
