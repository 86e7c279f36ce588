#pragma once
// The words of the gift subsystem that the user reads, also those the gift dialog and
// the luxury dialog share. Texts of the shared table (host/CTextTable.h) are read from
// there; the markup around a text is its user's own.

#include <QString>

namespace gifttext {

// The font family of the grid cells' count badges and lucky labels, as the system's
// font list names it.
inline QString CellFontFamily()
{
    return QStringLiteral("微软雅黑");
}

// Warning box of a send without a recipient (gift dialog, luxury dialog).
inline QString ChooseRecipient()
{
    return QStringLiteral("请选择要赠送的好友");
}

// Warning box of a typed count that is not a number or 0 (the count boxes of both
// dialogs; the send's own count refusal reads TextId::EnterValidCount, the same words).
inline QString EnterValidCount()
{
    return QStringLiteral("请输入正确的数量");
}

// Warning box of a typed count above the most one send may carry (both dialogs).
inline QString CountOverLimit()
{
    return QStringLiteral("礼物数量不能超过1314");
}

// Caption and window title of the send confirmation and of the words dialog.
inline QString SendGiftCaption()
{
    return QStringLiteral("赠送礼物");
}

// The words dialog's total; %1 the beans.
inline QString WordsTotal()
{
    return QStringLiteral("%1 趣豆");
}

// The words dialog's counter under the words box; %1 the characters still free.
inline QString WordsLeft()
{
    return QStringLiteral("你还可以输入%1个字!");
}

// Warning box of an account number below 10000.
inline QString InvalidAccount()
{
    return QStringLiteral("您输入的账号有误，请重新输入");
}

// The not-enough-beans box (rich text); %1 the address of the recharge page.
inline QString NotEnoughBeans()
{
    return QStringLiteral("<p>&nbsp;<img src=':/ico/warning.png'/>\t\t<span style=' font-size:12pt; "
                          "color: #555555; font-weight:500;'>您的趣豆余额不足</span></p>\t\t<p style='color: "
                          "#555555; line-height: 150%;'>抱歉, 您的趣豆余额不足以支付本次购买, 请您<a href=%1 "
                          "target=_blank>充值</a>后再试\t\t</span></p>");
}

// The not-enough-beans box's button that opens the recharge page.
inline QString Recharge()
{
    return QStringLiteral("充值");
}

// The not-enough-beans box's button that closes it.
inline QString Close()
{
    return QStringLiteral("关闭");
}

// First entry of a recipient box that can address everyone.
inline QString Everyone()
{
    return QStringLiteral("所有人");
}

// Screen-reader name of a gift grid cell; %1 the gift's name, %2 its price in beans.
inline QString AccessibleGift()
{
    return QStringLiteral("%1，%2豆");
}

// Screen-reader name of a grid cell whose gift the catalogue does not know; %1 the id.
inline QString AccessibleUnknownGift()
{
    return QStringLiteral("礼物%1");
}

// Price line of a cell's screen-reader description (the hover card's words); %1 the
// price as the card writes it.
inline QString AccessiblePrice()
{
    return QStringLiteral("价格: %1趣豆");
}

// A price of 10000 beans or more as the hover card writes it; %1 whole ten-thousands.
inline QString AccessibleTenThousands()
{
    return QStringLiteral("%1万");
}

// Separator of the parts of a cell's screen-reader description.
inline QString AccessibleSeparator()
{
    return QStringLiteral("，");
}

} // namespace gifttext
