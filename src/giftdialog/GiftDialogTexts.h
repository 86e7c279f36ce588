#pragma once
// The words of the gift dialog that the user reads. Those it shares with the luxury
// dialog live in gift/GiftTexts.h; texts of the shared table are read from there.

#include <QString>

namespace giftdialogtext {

// Title of the first common-gift tab, the recommended gifts.
inline QString RecommendedTab()
{
    return QStringLiteral("推荐");
}

// The one action of a flash gift's right-click menu.
inline QString PreviewAction()
{
    return QStringLiteral("预览");
}

// A count entry that a count editor accepts without a check.
inline QString GroupOfFive()
{
    return QStringLiteral("5(一组)");
}

// The preview card's price of 10000 beans or more; %1 the whole ten-thousands.
inline QString PriceInTenThousands()
{
    return QStringLiteral("%1万");
}

// The preview card's price line; %1 the price.
inline QString PreviewPrice()
{
    return QStringLiteral("价格: %1趣豆");
}

// Screen-reader name of the send bars' send button (the common bar's shows a picture
// only; the lucky bar's reads the same word).
inline QString SendButton()
{
    return QStringLiteral("赠送");
}

} // namespace giftdialogtext
