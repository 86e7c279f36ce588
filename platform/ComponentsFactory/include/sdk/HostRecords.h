#pragma once
/**
 * @file
 * Records the host hands to the library. Strings in std::string are byte strings in
 * the host's local 8-bit code page unless said otherwise; the library decodes them
 * with the local 8-bit codec.
 *
 * Reference-counted records are created by the host with `new` and handed over in a
 * scoped_refptr; the library reads them on the GUI thread, never changes them, and
 * releases them before the call that fetched them returns. Plain structures are
 * passed by value or filled in place.
 */

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include <CommonUI/base/RefCounted.h>

/**
 * A user of the current room, as the room's user list serves it
 * (IUserListManager::GetUserInfo, IPTPUserListManager::GetUserInfo). The library
 * reads the nickname wherever it names the user, and the badge fields when it builds
 * a chat line's nickname.
 */
class COMPONENTSFACTORY_EXPORT USER_INFO : public base::CRefCountedThreadSafe<USER_INFO>
{
public:
    /// An empty record with a count of 0.
    USER_INFO();
    /// Runs when the last reference is released.
    ~USER_INFO() override;

    unsigned uin = 0; ///< the user's Uin
    /// Nickname, local 8-bit: chat lines, the recipient box, the send confirmation. A
    /// user wearing the cloak is shown as "神秘人" whatever this holds.
    std::string nick;
    /// VIP or nobility badge in chat: 1 premium number, 2 blue, 3 purple, 8 to 13
    /// nobility ranks 1 to 6 (the values of namespace vip); any other value shows no
    /// badge.
    int vipLevel = 0;
    /// NiuNiu level; niuniu::kMarkLevel (7) and above show the level mark in chat, lower
    /// levels nothing.
    unsigned char niuniuLevel = 0;
    /// Colourful vest kind, vest::kNone (0) = none; otherwise the vest pictures are taken from the
    /// install directory's `\res\common\vest\colorful\<kind>\` folder.
    unsigned char vestKind = 0;
};

/// Values of USER_INFO::vipLevel that carry a badge before the nickname in chat; any
/// other value (0, 4 to 7, negative, above 13) shows none. The titles of the levels are
/// entries of the shared text table (TextId).
namespace vip {
/// 1, a premium number ("靓号", TextId::PrettyNumber).
constexpr int kPrettyNumber = 1;
/// 2, blue-diamond VIP ("蓝钻VIP", TextId::BlueDiamondVip).
constexpr int kBlueDiamond = 2;
/// 3, purple-diamond VIP ("紫钻VIP", TextId::PurpleDiamondVip).
constexpr int kPurpleDiamond = 3;
/// 8, the first nobility rank ("国王", TextId::NobleKing).
constexpr int kNobleKing = 8;
/// 9, the second nobility rank ("公爵", TextId::NobleDuke).
constexpr int kNobleDuke = 9;
/// 10, the third nobility rank ("侯爵", TextId::NobleMarquis).
constexpr int kNobleMarquis = 10;
/// 11, the fourth nobility rank ("伯爵", TextId::NobleEarl).
constexpr int kNobleEarl = 11;
/// 12, the fifth nobility rank ("子爵", TextId::NobleViscount).
constexpr int kNobleViscount = 12;
/// 13, the sixth nobility rank ("男爵", TextId::NobleBaron).
constexpr int kNobleBaron = 13;
} // namespace vip

/// Values of USER_INFO::niuniuLevel that matter to the library.
namespace niuniu {
/// 7, the lowest level that shows the level mark before the nickname in chat (one
/// picture for every level from here up).
constexpr unsigned char kMarkLevel = 7;
} // namespace niuniu

/// Values of USER_INFO::vestKind that matter to the library.
namespace vest {
/// 0, no colourful vest: the vest pictures of a chat line are hidden.
constexpr unsigned char kNone = 0;
/// 1, the vest folder whose pictures a chat line names (hidden) for a user without a
/// vest, or without a user record.
constexpr unsigned char kDefaultFolder = 1;
} // namespace vest

/**
 * The current room, as the room-info components serve it (IRoomInfoManager,
 * IPTPRoomInfoManager). The library reads the two holders for the room-manager
 * badges and otherwise passes the record on (UtilFunction::GetCurrentRoomInfo).
 */
class COMPONENTSFACTORY_EXPORT ROOM_INFO : public base::CRefCountedThreadSafe<ROOM_INFO>
{
public:
    /// An empty record with a count of 0.
    ROOM_INFO();
    /// Runs when the last reference is released.
    ~ROOM_INFO() override;

    unsigned roomId = 0;          ///< the room's number; not read by the library
    std::string name;             ///< the room's name, local 8-bit; not read by the library
    unsigned firstHolderUin = 0;  ///< Uin of the first holder: manager badge kind 0 in chat
    unsigned secondHolderUin = 0; ///< Uin of the second holder: manager badge kind 1 in chat
};

/// A user's management record in the current room (IUserListManager::GetManageInfo).
class COMPONENTSFACTORY_EXPORT USER_MANAGE_INFO : public base::CRefCountedThreadSafe<USER_MANAGE_INFO>
{
public:
    /// An empty record with a count of 0.
    USER_MANAGE_INFO();
    /// Runs when the last reference is released.
    ~USER_MANAGE_INFO() override;

    unsigned uin = 0; ///< the user's Uin
    /// Management level; manage::kBadgeLevelLow (2) and manage::kBadgeLevelHigh (3)
    /// carry the manager badge of that kind in chat, other levels none.
    int level = 0;
};

/// Values of USER_MANAGE_INFO::level that carry a room-manager badge in chat; the
/// badge's picture is IPixmapManager::GetManagerPixmapPath() of the level itself.
namespace manage {
/// 2, the lower management level with a badge (badge kind 2).
constexpr int kBadgeLevelLow = 2;
/// 3, the higher management level with a badge (badge kind 3).
constexpr int kBadgeLevelHigh = 3;
/// True for the levels that carry a badge (kBadgeLevelLow and kBadgeLevelHigh).
constexpr bool HasBadge(int level)
{
    return level == kBadgeLevelLow || level == kBadgeLevelHigh;
}
} // namespace manage

/// Owning handle to a user record; empty means "no such user".
using UserInfoPtr = base::scoped_refptr<USER_INFO>;
/// Owning handle to a room record; empty means "no room".
using RoomInfoPtr = base::scoped_refptr<ROOM_INFO>;
/// Owning handle to a management record; empty means "no management role".
using UserManageInfoPtr = base::scoped_refptr<USER_MANAGE_INFO>;

/// The logged-in account as the community service knows it (IMyContantInfo).
struct MY_CONTANT_INFO
{
    unsigned uin = 0; ///< the account's Uin: the lucky ranking finds the user's own entry by it
    std::string nick; ///< nickname, local 8-bit: the user's own entry in the lucky ranking
};

/// A catalogue category: one tab of the gift panel (IPropData).
struct CategoryInfo
{
    int id = 0;   ///< category id, matched against GiftInfo::categoryId and CFlashGift::categoryId
    QString name; ///< the tab's title
};

/// One stamp of the stamp catalogue (IPropData::GetStampInfo), shown on the backpack's stamp page.
class COMPONENTSFACTORY_EXPORT StampInfo : public base::CRefCountedThreadSafe<StampInfo>
{
public:
    /// An empty record with a count of 0.
    StampInfo();
    /// Runs when the last reference is released.
    ~StampInfo() override;

    int stampId = 0;     ///< the stamp's id; not read by the library (it asked by id)
    QString name;        ///< the stamp's name
    int price = 0;       ///< value in beans
    int duration = 0;    ///< how long the stamp lasts once used, in minutes
    QString picturePath; ///< file of the stamp's icon
};

/// A function prop (IPropData::GetFunctionProp); only its presence matters to the
/// library: a function-prop coupon whose prop is unknown is not listed.
class COMPONENTSFACTORY_EXPORT FunctionPropInfo : public base::CRefCountedThreadSafe<FunctionPropInfo>
{
public:
    /// An empty record with a count of 0.
    FunctionPropInfo();
    /// Runs when the last reference is released.
    ~FunctionPropInfo() override;

    int propId = 0; ///< the prop's id; not read by the library
    QString name;   ///< the prop's name; not read by the library
};

/// Coupon kinds: CouponInfo::kind, the kind IPropData::GetCouponInfo() is asked for and
/// the int beside each item of CPackageContainer::UpdateCouponInPackage(). The backpack
/// shows these three; coupons of any other kind are left out.
namespace coupon {
/// 1, a function-prop coupon: listed only while IPropData::GetFunctionProp() knows its
/// prop.
constexpr int kKindFunctionProp = 1;
/// 2, a car coupon.
constexpr int kKindCar = 2;
/// 3, a gift coupon.
constexpr int kKindGift = 3;
} // namespace coupon

/// A coupon of one kind (1 function prop, 2 car, 3 gift), shown on the backpack's
/// coupon page (IPropData::GetCouponInfo).
class COMPONENTSFACTORY_EXPORT CouponInfo : public base::CRefCountedThreadSafe<CouponInfo>
{
public:
    /// An empty record with a count of 0.
    CouponInfo();
    /// Runs when the last reference is released.
    ~CouponInfo() override;

    int couponId = 0;    ///< the coupon's id; not read by the library
    int kind = 0;        ///< the coupon's kind (namespace coupon); not read (the library asked by kind)
    QString name;        ///< the coupon's name
    QString description; ///< shown as the coupon's value text
    QString note;        ///< note shown with the coupon
};

/// Owning handle to a stamp record.
using StampInfoPtr = base::scoped_refptr<StampInfo>;
/// Owning handle to a function-prop record.
using FunctionPropInfoPtr = base::scoped_refptr<FunctionPropInfo>;
/// Owning handle to a coupon record.
using CouponInfoPtr = base::scoped_refptr<CouponInfo>;

/// One emoticon of a category (IEmotionManager::GetEmotionList).
class COMPONENTSFACTORY_EXPORT EmotionEntry : public base::CRefCountedThreadSafe<EmotionEntry>
{
public:
    /// An empty record with a count of 0.
    EmotionEntry();
    /// Runs when the last reference is released.
    ~EmotionEntry() override;

    QString staticImagePath; ///< file of the still picture shown at rest
    int id = 0;              ///< emoticon id, reported on a pick; 0: shown but cannot be chosen
    QString tip;             ///< tooltip text
    QString gifPath;         ///< file of the animation played on hover and reported on a pick
};

/// Owning handle to an emoticon entry.
using EmotionEntryPtr = base::scoped_refptr<EmotionEntry>;

/// Fortune-card kinds (FucardItem::nType), one per card: cards 1 to 5 are the kinds
/// kKindFirst to kKindLast in order. Any other kind is not a card.
namespace fortunecard {
/// 20, the kind of card 1.
constexpr int kKindFirst = 20;
/// 24, the kind of card 5.
constexpr int kKindLast = 24;
} // namespace fortunecard

/// One kind of fortune card held by the user (IFortuneTaskService::GetFucardList).
struct FucardItem
{
    int nType = 0;            ///< card kind (namespace fortunecard): 20 to 24 are cards 1 to 5
    std::uint32_t nCount = 0; ///< number of cards of this kind held; 0 shows the not-held picture
    int nReserved = 0;        ///< the host's; not read by the library
    std::string strName;      ///< the host's; not read by the library
    std::string strDesc;      ///< the host's; not read by the library
};

/// One owned item of the backpack, passed by value to the backpack container
/// (CPackageContainer::UpdateGiftInPackage and its stamp and coupon siblings).
struct PropInPackage
{
    int hostField1 = 0;       ///< the host's; not read by the library
    std::uint32_t propId = 0; ///< the item's catalogue id: gift, stamp or coupon id
    int count = 0;            ///< pieces owned; the gift page shows at most 65535
    std::string startTime;    ///< start of validity as shown text, UTF-8; empty: never expires
    std::string endTime;      ///< end of validity as shown text, UTF-8
    int hostField2 = 0;       ///< the host's; not read by the library
};

/// One entry of the lucky-treasure ranking, passed in a vector to the lucky-treasure
/// panel (CLuckyGiftPanel::SetLuckyGiftInfo), best first.
struct _lucky_prop_ex_bonus_user
{
    std::uint32_t uin = 0;   ///< the user's Uin
    std::uint32_t score = 0; ///< the user's contribution, in beans
    /// The user's share of all scores, in percent (0 to 100); recomputed from the
    /// scores when the ranking merges in the user's own score.
    std::uint8_t percent = 0;
    std::uint8_t extraByte = 0; ///< the host's; not read by the library
    std::string nick;           ///< nickname, local 8-bit
    std::string extraText;      ///< the host's; not read by the library
};

/// One plug-in of the client configuration (IClientConfig::GetPluginList).
struct PluginInfo
{
    /// The plug-in's id: its icon is the install directory's `\plugins\<id>.png`,
    /// and a click on it opens IRoomMainWndView::OpenPlugin(id, 0, 0).
    std::uint8_t pluginId = 0;
    std::string name;  ///< the host's; not read by the library
    std::string entry; ///< the host's; not read by the library
};

/// A request to play a flash animation at a screen position (IFlashPlayer::PlayFlash).
/// The library fills the path and the position only.
struct FlashRequest
{
    QString flashPath;        ///< the flash file (CFlashGift::flashPath)
    int x = 0;                ///< horizontal screen position: the centre of the primary screen
    int y = 0;                ///< vertical screen position: the centre of the primary screen
    unsigned senderUin = 0;   ///< left 0 by the library
    unsigned receiverUin = 0; ///< left 0 by the library
    QString text;             ///< left empty by the library
};
