// Cells at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): a picture with
// one-pixel detail keeps it, instead of being drawn at 1x and scaled up.

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"

class TestGiftHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void cellPicturesKeepDevicePixelDetail()
    {
        QTemporaryDir dir;
        // A 64 x 64 checkerboard of single pixels: exactly the 32 x 32 picture area at 2x.
        QImage checker(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        const QString path = dir.filePath(QStringLiteral("checker.png"));
        QVERIFY(checker.save(path));

        GiftListView view;
        view.InstallNormalDelegate();
        auto* model = new GiftListViewModel(&view);
        view.setModel(model);
        std::vector<ItemInfo> items(1);
        items[0].m_nGiftId = 1;
        items[0].m_strImagePath = path;
        model->setData(items);
        view.resize(200, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QImage shot = view.viewport()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        // The picture area starts at (6, 3) in the cell; the cell sits at the view's
        // padding. Find the first red or blue pixel of the picture and compare two
        // neighbours in device pixels.
        const QRect cell = view.visualRect(model->index(0, 0));
        const QPoint inside = (cell.topLeft() + QPoint(6 + 16, 3 + 16)) * 2;
        const QRgb a = shot.pixel(inside), b = shot.pixel(inside + QPoint(1, 0)), c = shot.pixel(inside + QPoint(0, 1));
        QVERIFY2(a != b && a != c, qPrintable(QStringLiteral("%1 %2 %3").arg(a, 0, 16).arg(b, 0, 16).arg(c, 0, 16)));
        view.hide();
    }
};

QTEST_MAIN(TestGiftHiDpi)
#include "tst_gifthidpi.moc"
