#pragma once
// Gift catalogue records, produced by the host and shared by reference counting.

#include <QString>

#include "base/RefCounted.h"

// One gift of the catalogue. Fields the library does not read are the host's; their
// types, order and defaults are kept so records stay interchangeable with the host.
class COMPONENTSFACTORY_EXPORT GiftInfo : public base::CRefCountedThreadSafe<GiftInfo>
{
public:
    GiftInfo();
    ~GiftInfo() override;

    int giftId = 0;
    QString name = QStringLiteral("");
    QString unit = QStringLiteral(""); // measure word written after a count
    int price = 100;                   // beans per piece
    int categoryId = 2;                // the catalogue category (tab)
    int hostField1 = 0;
    bool hostFlag1 = true;
    bool recommended = false; // also listed in the recommended tab
    int hostField2 = 1;
    int hostField3 = 0;
    short hostField4 = 0;
    int hostField5 = 0;
    bool hostFlag2 = false;
    int hostField6 = 65535;
    bool hostFlag3 = false;
    int hostFields[4] = {0, 0, 0, 0};
    bool luckyMark = false;                 // the grid draws the animated lucky mark
    bool luckyLabel = false;                // the grid draws the lucky label
    QString extraText = QStringLiteral(""); // default words offered when sending with words
    QString imagePath;                      // grid picture
    QString animationPath;                  // preview animation
    QString tip;                            // "first part" or "first#second"
    QString hostText;
    QString description;
};

// One animated ("flash") gift. The leading fields are the ones shared with the
// catalogue views; the rest is the host's, used for owned animated gifts.
class COMPONENTSFACTORY_EXPORT CFlashGift : public base::CRefCountedThreadSafe<CFlashGift>
{
public:
    CFlashGift();
    ~CFlashGift() override;

    int categoryId = 0; // category 4 holds gifts sent without a recipient
    int flashId = 0;
    QString name;
    int price = 0;
    QString unit;
    QString tip;
    QString imagePath;
    QString animationPath;
    unsigned char kind = 0; // 1 flash animation, 2 SVGA animation
    QString flashPath;      // the flash file, for kind 1
    QString svgaPath;       // the SVGA file, for kind 2
};

using GiftInfoPtr = base::scoped_refptr<GiftInfo>;
using FlashGiftPtr = base::scoped_refptr<CFlashGift>;
