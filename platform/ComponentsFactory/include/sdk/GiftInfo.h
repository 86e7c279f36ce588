#pragma once
/**
 * @file
 * Gift catalogue records, produced by the host and shared by reference counting.
 */

#include <QString>

#include <CommonUI/base/RefCounted.h>

/// Catalogue ids of the special gifts: records the host keeps in its catalogue
/// (IPropData::GetGiftInfo) only for the pictures the library derives from their
/// GiftInfo::imagePath.
namespace specialgift {
/// 20000, the week-star animation: imagePath ending in ".gif".
constexpr int kWeekStarAnimation = 20000;
/// 20001, the week-star background: imagePath ending in ".png".
constexpr int kWeekStarBackground = 20001;
/// 20002, the animated lucky mark the gift grid draws over lucky gifts: imagePath
/// ending in ".gif".
constexpr int kLuckyMark = 20002;
/// 20003, the lucky label the gift grid draws over lucky gifts: imagePath ending in
/// ".gif".
constexpr int kLuckyLabel = 20003;
} // namespace specialgift

/**
 * One gift of the catalogue. Created by the host with `new`, filled, and handed to the
 * library in a GiftInfoPtr (IPropData, CGiftUIDlg::UpdateCommonGift); the library
 * only reads it, on the GUI thread, copies what it shows and keeps no reference
 * beyond the call.
 *
 * Fields the library does not read are the host's; their types, order and defaults
 * are kept so records stay interchangeable with the host. Paths are local file paths
 * (or Qt resource paths).
 */
class COMPONENTSFACTORY_EXPORT GiftInfo : public base::CRefCountedThreadSafe<GiftInfo>
{
public:
    /// A record with the defaults below and a count of 0.
    GiftInfo();
    /// Runs when the last reference is released.
    ~GiftInfo() override;

    int giftId = 0;                    ///< catalogue id; the library finds gifts by it
    QString name = QStringLiteral(""); ///< shown in the previews and the send confirmation
    QString unit = QStringLiteral(""); ///< measure word written after a count in the confirmation
    int price = 100;                   ///< beans per piece: prices, totals, balance checks
    int categoryId = 2;                ///< the common-gift tab (CategoryInfo::id) it is listed on
    int hostField1 = 0;                ///< the host's; not read by the library
    bool hostFlag1 = true;             ///< the host's; not read by the library
    /// Also shown in the recommended tab when the host updates the gift's category
    /// (CGiftUIDlg::UpdateCommonGift); the tab's first fill comes from
    /// IPropData::GetRecommendGifts instead.
    bool recommended = false;
    int hostField2 = 1;               ///< the host's; not read by the library
    int hostField3 = 0;               ///< the host's; not read by the library
    short hostField4 = 0;             ///< the host's; not read by the library
    int hostField5 = 0;               ///< the host's; not read by the library
    bool hostFlag2 = false;           ///< the host's; not read by the library
    int hostField6 = 65535;           ///< the host's; not read by the library
    bool hostFlag3 = false;           ///< the host's; not read by the library
    int hostFields[4] = {0, 0, 0, 0}; ///< the host's; not read by the library
    bool luckyMark = false;           ///< the grid draws the animated lucky mark over the cell
    bool luckyLabel = false;          ///< the grid draws the lucky label over the cell
    /// Default words the luxury dialog offers when sending with words (gifts 3001 to 3998).
    QString extraText = QStringLiteral("");
    /// File of the grid picture (also the luxury list's icon and the backpack cell). For
    /// the special gifts (namespace specialgift) the library derives files from it: the same path ending in
    /// ".gif" for the lucky mark (20002), the lucky label (20003) and the week-star
    /// animation (20000), in ".png" for the week-star background (20001).
    QString imagePath;
    /// File of the animation played in the previews; a file that cannot be played shows
    /// the default gift animation.
    QString animationPath;
    /// Preview tip: "first part", or "first part#second part" with the second part
    /// highlighted; empty shows no tip.
    QString tip;
    QString hostText;    ///< the host's; not read by the library
    QString description; ///< free text the gift preview shows instead of the tip when not empty
};

/// Values of CFlashGift::kind: how an owned animated gift is played when the backpack
/// receives it. Any other value is not played.
namespace animatedgift {
/// 1, a flash animation, handed to IFlashPlayer from CFlashGift::flashPath.
constexpr unsigned char kKindFlash = 1;
/// 2, an SVGA animation, handed to ISvgaController from CFlashGift::svgaPath.
constexpr unsigned char kKindSvga = 2;
} // namespace animatedgift

/**
 * One animated ("flash") gift. The leading fields are the ones shared with the
 * catalogue views (the flash-gift tabs); the rest is read for owned animated gifts
 * (IPropData::GetAnimatedGift), which the backpack plays when it receives them.
 * Created and handed over by the host like GiftInfo, and read only by the library.
 */
class COMPONENTSFACTORY_EXPORT CFlashGift : public base::CRefCountedThreadSafe<CFlashGift>
{
public:
    /// An empty record with a count of 0.
    CFlashGift();
    /// Runs when the last reference is released.
    ~CFlashGift() override;

    /// The flash tab (CategoryInfo::id) it is listed on; category 4 holds gifts sent
    /// without a recipient.
    int categoryId = 0;
    int flashId = 0;        ///< catalogue id; the library finds flash gifts by it
    QString name;           ///< as GiftInfo::name
    int price = 0;          ///< beans per piece
    QString unit;           ///< as GiftInfo::unit
    QString tip;            ///< as GiftInfo::tip
    QString imagePath;      ///< file of the grid picture
    QString animationPath;  ///< file of the preview animation
    unsigned char kind = 0; ///< animatedgift::kKindFlash (1) or kKindSvga (2); anything else is not played
    QString flashPath;      ///< the flash file, for kind 1, handed to IFlashPlayer
    QString svgaPath;       ///< the SVGA file, for kind 2, handed to ISvgaController as UTF-8
};

/// Owning handle to a catalogue gift.
using GiftInfoPtr = base::scoped_refptr<GiftInfo>;
/// Owning handle to an animated gift.
using FlashGiftPtr = base::scoped_refptr<CFlashGift>;

/// The gift ids whose GiftInfo::extraText the luxury dialog offers as the default
/// words of a send.
namespace wordsgift {
/// 3001, the first gift id with default words.
constexpr int kFirst = 3001;
/// 3998, the last gift id with default words.
constexpr int kLast = 3998;
/// True for the ids from kFirst to kLast.
constexpr bool HasWords(int giftId)
{
    return giftId >= kFirst && giftId <= kLast;
}
} // namespace wordsgift
