#pragma once

#include <QString>

// One row of a backpack grid (an owned stamp or coupon), or the hover card data of
// an owned gift. Plain value; which fields a row fills depends on its tab: gift rows
// carry only name, preview path, value and expiry; stamp rows everything but kind,
// preview and note; coupon rows kind, id, count, the kind's pictures and the
// coupon's three texts.
struct PackageItemInfo
{
    int m_nKind = 0;          // coupon kind (1 function prop, 2 car, 3 gift); 0 otherwise
    int m_nPropId = 0;        // stamp or coupon id
    int m_nCount = 0;         // pieces owned
    int m_nPrice = 0;         // stamp price, in beans
    int m_nDuration = 0;      // stamp duration, in minutes
    QString m_strName;        // shown on the card and the page
    QString m_strIconPath;    // the cell picture
    QString m_strPreviewPath; // the card's animation
    QString m_strValue;       // value line of the card
    QString m_strExpiry;      // validity line of the card
    QString m_strNote;        // a coupon's second text
};
