#pragma once
// The texts the backpack shows, each in one place. Templates carry "%1".."%2" for
// commonui::FillTemplate. The gift page's warnings are the gift dialog's own
// (gifttext::ChooseRecipient, TextId::ChooseGift).

#include <QString>

namespace packagetext {

// Header buttons of the backpack container's three tabs.
inline QString GiftTab()
{
    return QStringLiteral("礼物");
}
inline QString StampTab()
{
    return QStringLiteral("印章");
}
inline QString CouponTab()
{
    return QStringLiteral("奖券");
}

// Value line of a gift's or a stamp's hover card; %1 the formatted beans.
inline QString Value()
{
    return QStringLiteral("价值:%1");
}
// Expiry line of the hover card for an item without a start time.
inline QString NoExpiry()
{
    return QStringLiteral("无限期");
}

// Gift page, "m_pLabelGiftNum": pieces owned of the chosen gift; %1 the count.
inline QString PiecesOwned()
{
    return QStringLiteral("%1个");
}

// Stamp page, "labelName": %1 the chosen stamp's name (nothing when none is chosen).
inline QString StampName()
{
    return QStringLiteral("印章:%1");
}
// Stamp page, "labelWorth": %1 the chosen stamp's formatted price.
inline QString StampWorth()
{
    return QStringLiteral("价值%1");
}
// Stamp page, "labelWorth" while no stamp is chosen.
inline QString NoStampWorth()
{
    return QStringLiteral("价值 0趣豆");
}
// Stamp page, "labelDuration": %1 the stamp's duration in minutes (0 when none).
inline QString StampDuration()
{
    return QStringLiteral("时效:%1分钟");
}
// Stamp page, warning boxes: using without a stamp, then without a recipient.
inline QString ChooseStamp()
{
    return QStringLiteral("请选择印章");
}
inline QString ChooseUser()
{
    return QStringLiteral("请选择用户!");
}

// Coupon page, warning box: using without a coupon.
inline QString ChooseCoupon()
{
    return QStringLiteral("请选择奖券");
}

// Screen readers: a cell of a backpack grid; %1 the item's name, %2 the pieces owned.
inline QString ItemNameAndCount()
{
    return QStringLiteral("%1, %2个");
}
// Screen readers: what a cell's hover card says besides the name; %1 the value line,
// %2 the validity line.
inline QString CardDescription()
{
    return QStringLiteral("%1, %2");
}
// Screen readers: the gift page's picture-only send button.
inline QString Send()
{
    return QStringLiteral("发送");
}
// Screen readers: the recipient box, after its "赠予" label.
inline QString Recipient()
{
    return QStringLiteral("赠予");
}
// Screen readers: the count box, after its "数量" label.
inline QString Count()
{
    return QStringLiteral("数量");
}

} // namespace packagetext
