#pragma once
// Records the host hands to the library. Strings in std::string are byte strings in
// the host's local 8-bit code page unless said otherwise.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "base/RefCounted.h"

// A user of the current room.
class COMPONENTSFACTORY_EXPORT USER_INFO : public base::CRefCountedThreadSafe<USER_INFO>
{
public:
    USER_INFO();
    ~USER_INFO() override;

    unsigned uin = 0;
    std::string nick; // local 8-bit
    int vipLevel = 0; // 1 premium number, 2 blue, 3 purple, 8..13 nobility
    unsigned char niuniuLevel = 0;
    unsigned char vestKind = 0; // colourful vest, 0 = none
};

// The current room.
class COMPONENTSFACTORY_EXPORT ROOM_INFO : public base::CRefCountedThreadSafe<ROOM_INFO>
{
public:
    ROOM_INFO();
    ~ROOM_INFO() override;

    unsigned roomId = 0;
    std::string name; // local 8-bit
    unsigned firstHolderUin = 0;
    unsigned secondHolderUin = 0;
};

// A user's management record in the current room.
class COMPONENTSFACTORY_EXPORT USER_MANAGE_INFO : public base::CRefCountedThreadSafe<USER_MANAGE_INFO>
{
public:
    USER_MANAGE_INFO();
    ~USER_MANAGE_INFO() override;

    unsigned uin = 0;
    int level = 0; // 2 and 3 carry a manager badge
};

using UserInfoPtr = base::scoped_refptr<USER_INFO>;
using RoomInfoPtr = base::scoped_refptr<ROOM_INFO>;
using UserManageInfoPtr = base::scoped_refptr<USER_MANAGE_INFO>;

// The logged-in account as the community service knows it.
struct MY_CONTANT_INFO
{
    unsigned uin = 0;
    std::string nick; // local 8-bit
};

// A catalogue category (a tab of the gift panel).
struct CategoryInfo
{
    int id = 0;
    QString name;
};

// One stamp of the stamp catalogue.
class COMPONENTSFACTORY_EXPORT StampInfo : public base::CRefCountedThreadSafe<StampInfo>
{
public:
    StampInfo();
    ~StampInfo() override;

    int stampId = 0;
    QString name;
    int price = 0;    // beans
    int duration = 0; // minutes
    QString picturePath;
};

// A function prop (only its presence matters to the library).
class COMPONENTSFACTORY_EXPORT FunctionPropInfo : public base::CRefCountedThreadSafe<FunctionPropInfo>
{
public:
    FunctionPropInfo();
    ~FunctionPropInfo() override;

    int propId = 0;
    QString name;
};

// A coupon of one kind (1 function prop, 2 car, 3 gift).
class COMPONENTSFACTORY_EXPORT CouponInfo : public base::CRefCountedThreadSafe<CouponInfo>
{
public:
    CouponInfo();
    ~CouponInfo() override;

    int couponId = 0;
    int kind = 0;
    QString name;
    QString description;
    QString note;
};

using StampInfoPtr = base::scoped_refptr<StampInfo>;
using FunctionPropInfoPtr = base::scoped_refptr<FunctionPropInfo>;
using CouponInfoPtr = base::scoped_refptr<CouponInfo>;

// One emoticon of a category.
class COMPONENTSFACTORY_EXPORT EmotionEntry : public base::CRefCountedThreadSafe<EmotionEntry>
{
public:
    EmotionEntry();
    ~EmotionEntry() override;

    QString staticImagePath; // still picture shown at rest
    int id = 0;              // 0: cannot be chosen
    QString tip;
    QString gifPath; // animation played on hover and reported on a pick
};

using EmotionEntryPtr = base::scoped_refptr<EmotionEntry>;

// One kind of fortune card held by the user.
struct FucardItem
{
    int nType = 0; // 20..24: cards 1..5
    std::uint32_t nCount = 0;
    int nReserved = 0;
    std::string strName;
    std::string strDesc;
};

// One owned item of the backpack.
struct PropInPackage
{
    int hostField1 = 0;
    std::uint32_t propId = 0;
    int count = 0;
    std::string startTime; // UTF-8; empty: never expires
    std::string endTime;   // UTF-8
    int hostField2 = 0;
};

// One entry of the lucky-treasure ranking.
struct _lucky_prop_ex_bonus_user
{
    std::uint32_t uin = 0;
    std::uint32_t score = 0;
    std::uint8_t percent = 0;
    std::uint8_t extraByte = 0;
    std::string nick; // local 8-bit
    std::string extraText;
};

// One plug-in of the client configuration.
struct PluginInfo
{
    std::uint8_t pluginId = 0;
    std::string name;
    std::string entry;
};

// A request to play a flash animation at a screen position.
struct FlashRequest
{
    QString flashPath;
    int x = 0;
    int y = 0;
    unsigned senderUin = 0;
    unsigned receiverUin = 0;
    QString text;
};
