#pragma once
// Test pictures of the fortune and task strip, written into a temporary directory
// that becomes the working directory while the skin lives (the library loads these
// pictures relative to it).
//
// Animated cards are 40 x 60 with their first kCardClearColumns columns fully
// transparent, the rest opaque in the card's colour; the light is an opaque white
// 80 x 80 square, so wherever it lands on the opaque part it shows.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace fortunetest {

const QSize kAnimatedCard(40, 60);
constexpr int kCardClearColumns = 10;
const QSize kLight(80, 80);
const QSize kChest(20, 16);
const QColor kChestClosed(200, 0, 0);
const QColor kChestOpen(0, 200, 0);

inline QColor CardColour(int card)
{
    return QColor(card * 40, 100, 200);
}

inline bool WriteImage(const QString& path, const QImage& image)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

inline QImage Filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class FortuneSkin
{
public:
    FortuneSkin()
    {
        if (!m_dir.isValid())
            return;
        const QString image = m_dir.path() + QStringLiteral("/res/skins/default/image/");
        bool ok =
            WriteImage(image + QStringLiteral("lucky/taskchest_close.png"), Filled(kChest, kChestClosed)) &&
            WriteImage(image + QStringLiteral("lucky/taskchest_open.png"), Filled(kChest, kChestOpen)) &&
            WriteImage(image + QStringLiteral("animation/shadow.png"), Filled(kLight, Qt::white));
        for (int card = 1; card <= 5 && ok; ++card) {
            QImage picture = Filled(kAnimatedCard, CardColour(card));
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < kCardClearColumns; ++x)
                    picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            ok = WriteImage(image + QStringLiteral("animation/flucard-%1.png").arg(card), picture) &&
                 WriteImage(image + QStringLiteral("lucky/fucard_%1_0.png").arg(card),
                            Filled(QSize(20, 30), Qt::gray)) &&
                 WriteImage(image + QStringLiteral("lucky/fucard_%1_1.png").arg(card),
                            Filled(QSize(20, 30), CardColour(card)));
        }
        m_oldDir = QDir::currentPath();
        m_ok = ok && QDir::setCurrent(m_dir.path());
    }

    ~FortuneSkin()
    {
        if (!m_oldDir.isEmpty())
            QDir::setCurrent(m_oldDir);
    }

    FortuneSkin(const FortuneSkin&) = delete;
    FortuneSkin& operator=(const FortuneSkin&) = delete;

    bool IsValid() const { return m_ok; }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    bool m_ok = false;
};

} // namespace fortunetest
