#pragma once

#include <QString>

/**
 * @file
 * @brief PackageItemInfo, one row of a backpack grid.
 */

/**
 * One row of a backpack grid (an owned stamp or coupon), or the hover card data of
 * an owned gift. Plain value; which fields a row fills depends on its tab: gift rows
 * carry only name, preview path, value and expiry; stamp rows everything but kind,
 * preview and note; coupon rows kind, id, count, the kind's pictures and the
 * coupon's three texts. Filled by CPackageContainer; PackageModel serves each field
 * under its own role. No thread affinity (plain data).
 */
struct PackageItemInfo
{
    int m_nKind = 0;          ///< Coupon kind (1 function prop, 2 car, 3 gift); 0 otherwise.
    int m_nPropId = 0;        ///< Stamp or coupon id; 0 for gift rows.
    int m_nCount = 0;         ///< Pieces owned; 0 for gift rows.
    int m_nPrice = 0;         ///< Stamp price, in beans; 0 otherwise.
    int m_nDuration = 0;      ///< Stamp duration, in minutes; 0 otherwise.
    QString m_strName;        ///< Shown on the card and the page.
    QString m_strIconPath;    ///< The cell picture; empty for gift rows.
    QString m_strPreviewPath; ///< The card's animation (or still picture); empty for stamp rows.
    QString m_strValue;       ///< Value line of the card ("价值:" + beans, or a coupon's description).
    QString m_strExpiry;      ///< Validity line of the card ("无限期" or "start-end").
    QString m_strNote;        ///< A coupon's second text; empty otherwise.
};
