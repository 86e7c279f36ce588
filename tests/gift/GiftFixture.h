#pragma once
// Shared pieces of the gift grid tests: items, pictures written on the fly, the
// sample catalogue's special gifts and a working directory that is put back.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "gift/ItemInfo.h"
#include "hostsim/HostSim.h"

namespace giftfixture {

inline ItemInfo MakeItem(int id, quint32 price, const QString& imagePath = QString(), bool mark = false,
                         bool label = false, quint16 count = 0)
{
    ItemInfo item;
    item.m_nGiftId = id;
    item.m_uPrice = price;
    item.m_strImagePath = imagePath;
    item.m_bLuckyMark = mark;
    item.m_bLuckyLabel = label;
    item.m_usCount = count;
    return item;
}

// A one-colour PNG in `dir`, so that a painted pixel tells which picture it came from.
inline QString WritePicture(const QTemporaryDir& dir, const QString& name, const QColor& colour,
                            QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// A catalogue record whose picture is `imagePath` (the grid looks for the ".gif"
// beside it).
inline GiftInfoPtr MakeGift(int id, const QString& imagePath)
{
    GiftInfoPtr gift(new GiftInfo);
    gift->giftId = id;
    gift->imagePath = imagePath;
    return gift;
}

// The sample catalogue's special gifts: 20002 (animated mark, 16 x 16, 4 frames) and
// 20003 (label, 24 x 12).
inline QString SampleSpecialPicture(int id)
{
    return hostsim::HostSim::DefaultSampleDir() + QStringLiteral("/gifts/special/%1.png").arg(id);
}

inline void SetSpecials(hostsim::HostSim& host, bool mark, bool label)
{
    std::vector<GiftInfoPtr> specials;
    if (mark)
        specials.push_back(MakeGift(20002, SampleSpecialPicture(20002)));
    if (label)
        specials.push_back(MakeGift(20003, SampleSpecialPicture(20003)));
    host.SetUnlistedGifts(specials);
}

// The sample install directory, where the skin's pictures are found by relative path.
inline QString SampleInstallDir()
{
    return hostsim::HostSim::DefaultSampleDir() + QStringLiteral("/install");
}

// Changes the working directory for one scope.
class WorkingDir
{
public:
    explicit WorkingDir(const QString& dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WorkingDir() { QDir::setCurrent(m_previous); }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    QString m_previous;
};

} // namespace giftfixture
