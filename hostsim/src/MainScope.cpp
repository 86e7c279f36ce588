// Scope 1: emoticons, the main window, the gift catalogue and the room kind.

#include <algorithm>

#include "SimComponents.h"

namespace hostsim {

namespace {

using namespace calltext;

// Returns the stored list for a category, or an empty list when none is set. The output vector is
// always overwritten, never appended to.
class CSimEmotionManager final : public CSimComponent<IEmotionManager>
{
public:
    using CSimComponent::CSimComponent;

    void GetEmotionList(int category, std::vector<EmotionEntryPtr>& entries) override
    {
        Record("GetEmotionList", {Num(category)});
        entries = m_core->Read([&](const SimState& s) {
            auto it = s.emotions.find(category);
            return it == s.emotions.end() ? std::vector<EmotionEntryPtr>() : it->second;
        });
    }
};

class CSimMainGuideUIView final : public CSimComponent<IMainGuideUIView>
{
public:
    using CSimComponent::CSimComponent;

    QWidget* GetMainWidget() override
    {
        Record("GetMainWidget");
        // Returns the widget given to HostSim::SetMainWidget, or null when none was set.
        return m_core->Read([](const SimState& s) { return s.mainWidget.data(); });
    }

    // Only records the call and its kind; nothing is shown.
    void ShowGuideView(int kind) override { Record("ShowGuideView", {Num(kind)}); }
};

// Returns the first entry that is non-null and matches, or a null pointer. Null entries are
// skipped, so the predicate never sees one.
template <class T, class Match>
base::scoped_refptr<T> FindIn(const std::vector<base::scoped_refptr<T>>& list, Match match)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const base::scoped_refptr<T>& r) { return r && match(*r); });
    return it == list.end() ? base::scoped_refptr<T>() : *it;
}

// Serves the gift catalogue from the shared state. Each list getter records its call first and
// then replaces the caller's vector with a copy of the stored list, so lists set through HostSim
// appear on the next call.
class CSimPropData final : public CSimComponent<IPropData>
{
public:
    using CSimComponent::CSimComponent;

    void GetCommonCategories(std::vector<CategoryInfo>& categories) override
    {
        Record("GetCommonCategories");
        categories = m_core->Read([](const SimState& s) { return s.commonCategories; });
    }

    void GetFlashCategories(std::vector<CategoryInfo>& categories) override
    {
        Record("GetFlashCategories");
        categories = m_core->Read([](const SimState& s) { return s.flashCategories; });
    }

    void GetAllCommonGifts(std::vector<GiftInfoPtr>& gifts) override
    {
        Record("GetAllCommonGifts");
        gifts = m_core->Read([](const SimState& s) { return s.commonGifts; });
    }

    void GetRecommendGifts(std::vector<GiftInfoPtr>& gifts) override
    {
        Record("GetRecommendGifts");
        gifts = m_core->Read([](const SimState& s) { return s.recommendGifts; });
    }

    void GetLuckyGifts(std::vector<GiftInfoPtr>& gifts) override
    {
        Record("GetLuckyGifts");
        gifts = m_core->Read([](const SimState& s) { return s.luckyGifts; });
    }

    void GetLuxuryGifts(std::vector<GiftInfoPtr>& gifts) override
    {
        Record("GetLuxuryGifts");
        gifts = m_core->Read([](const SimState& s) { return s.luxuryGifts; });
    }

    void GetAllFlashGifts(std::vector<FlashGiftPtr>& gifts) override
    {
        Record("GetAllFlashGifts");
        gifts = m_core->Read([](const SimState& s) { return s.flashGifts; });
    }

    GiftInfoPtr GetGiftInfo(int giftId) override
    {
        Record("GetGiftInfo", {Num(giftId)});
        // Uses SimState::FindGift, so this and HostSim::FindGift always agree.
        return m_core->Read([&](const SimState& s) { return s.FindGift(giftId); });
    }

    FlashGiftPtr GetFlashGift(int flashId) override
    {
        Record("GetFlashGift", {Num(flashId)});
        return m_core->Read([&](const SimState& s) {
            // Searches the flash gift list by flashId; if ids repeat, the first match wins.
            return FindIn(s.flashGifts, [&](const CFlashGift& g) { return g.flashId == flashId; });
        });
    }

    FlashGiftPtr GetAnimatedGift(int giftId) override
    {
        Record("GetAnimatedGift", {Num(giftId)});
        return m_core->Read([&](const SimState& s) {
            auto it = s.animatedGifts.find(giftId);
            // Animated gifts live in their own map keyed by gift id, filled by
            // HostSim::SetAnimatedGift. They are not derived from the flash gift list.
            return it == s.animatedGifts.end() ? FlashGiftPtr() : it->second;
        });
    }

    StampInfoPtr GetStampInfo(int stampId) override
    {
        Record("GetStampInfo", {Num(stampId)});
        return m_core->Read([&](const SimState& s) {
            // Finds the first stamp with this id; returns null when none matches.
            return FindIn(s.stamps, [&](const StampInfo& r) { return r.stampId == stampId; });
        });
    }

    FunctionPropInfoPtr GetFunctionProp(int propId) override
    {
        Record("GetFunctionProp", {Num(propId)});
        return m_core->Read([&](const SimState& s) {
            // Finds the first function prop with this id; returns null when none matches.
            return FindIn(s.functionProps, [&](const FunctionPropInfo& r) { return r.propId == propId; });
        });
    }

    CouponInfoPtr GetCouponInfo(int couponId, int kind) override
    {
        Record("GetCouponInfo", {Num(couponId), Num(kind)});
        return m_core->Read([&](const SimState& s) {
            // Both id and kind must match, so the same coupon id with a different kind gives null.
            return FindIn(s.coupons,
                          [&](const CouponInfo& r) { return r.couponId == couponId && r.kind == kind; });
        });
    }
};

class CSimRoomIOManager final : public CSimComponent<IRoomIOManager>
{
public:
    using CSimComponent::CSimComponent;

    int GetRoomType() override
    {
        Record("GetRoomType");
        // Returns the value stored by HostSim::SetRoomType.
        return m_core->Read([](const SimState& s) { return s.roomType; });
    }
};

} // namespace

// Registers the scope-1 components. All four share one core, so state written through HostSim is
// visible to each of them.
void RegisterMainScope(const std::shared_ptr<SimCore>& core)
{
    com::RegisterComponent<IEmotionManager>(
        base::scoped_refptr<IEmotionManager>(new CSimEmotionManager(core)));
    com::RegisterComponent<IMainGuideUIView>(
        base::scoped_refptr<IMainGuideUIView>(new CSimMainGuideUIView(core)));
    com::RegisterComponent<IPropData>(base::scoped_refptr<IPropData>(new CSimPropData(core)));
    com::RegisterComponent<IRoomIOManager>(base::scoped_refptr<IRoomIOManager>(new CSimRoomIOManager(core)));
}

} // namespace hostsim
