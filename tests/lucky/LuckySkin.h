#pragma once
// A skin of solid-colour test pictures for the lucky-treasure tests, written into a
// temporary install directory that the simulated host reports.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "hostsim/HostSim.h"

namespace luckytest {

const QColor kBoxRest(255, 0, 0);
const QColor kBoxHover(0, 0, 255);
const QColor kBarBg(128, 128, 128);
const QColor kFill1(0, 200, 0);
const QColor kFill2(200, 200, 0);
const QColor kFill3(0, 200, 200);
const QColor kFrame(250, 240, 200);
const QColor kBadge(200, 50, 50);
constexpr int kPictureBarWidth = 130; // wider than any bar the tests paint
constexpr int kBadgeHeight = 18;

inline bool WritePicture(const QString& path, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

// Writes the treasure pictures under `installDir`'s default skin.
inline bool WriteTreasureSkin(const QString& installDir)
{
    const QString dir = installDir + QStringLiteral("/res/skins/default/image/luckytreasure/");
    return WritePicture(dir + QStringLiteral("lucky_box_1.png"), QSize(20, 20), kBoxRest) &&
           WritePicture(dir + QStringLiteral("lucky_box_2.png"), QSize(20, 20), kBoxHover) &&
           WritePicture(dir + QStringLiteral("lucky_progress_bg.png"), QSize(kPictureBarWidth, 9), kBarBg) &&
           WritePicture(dir + QStringLiteral("lucky_progress1.png"), QSize(kPictureBarWidth, 9), kFill1) &&
           WritePicture(dir + QStringLiteral("lucky_progress2.png"), QSize(kPictureBarWidth, 9), kFill2) &&
           WritePicture(dir + QStringLiteral("lucky_progress3.png"), QSize(kPictureBarWidth, 9), kFill3) &&
           WritePicture(dir + QStringLiteral("lucky_box_frame.png"), QSize(262, 365), kFrame) &&
           WritePicture(dir + QStringLiteral("rank_prg_bg.png"), QSize(40, kBadgeHeight), kBadge);
}

// A simulated host whose install directory holds the test skin.
struct SkinnedHost
{
    QTemporaryDir installDir;
    hostsim::HostSim host;

    bool Setup()
    {
        if (!installDir.isValid() || !WriteTreasureSkin(installDir.path()))
            return false;
        host.Install();
        host.SetInstallDir(installDir.path());
        return true;
    }
};

} // namespace luckytest
