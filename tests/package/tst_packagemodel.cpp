// The backpack's parts: the row model (under QAbstractItemModelTester), the cell
// painter (pixels of rendered cells) and the hover card (its animation and picture).

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QtTest>

#include "PackageFixture.h"
#include "TestSupport.h"
#include "package/PackageModel.h"
#include "package/PackagePainter.h"
#include "package/PackagePreview.h"

// Registering the type lets PackageItemInfo travel in a QVariant, which is how QTest stores
// data-table columns.
Q_DECLARE_METATYPE(PackageItemInfo)

namespace {

// Every field is derived from the id. For example, id 3 gives count 3, price 300, duration 60,
// name "印章3", icon "/stamps/3.png" and value "价值:300豆". Id 4 gives count 0, because the count is
// id % 4.
PackageItemInfo StampRow(int id)
{
    PackageItemInfo row;
    row.m_nPropId = id;
    row.m_nCount = id % 4;
    row.m_nPrice = 100 * id;
    row.m_nDuration = 60;
    row.m_strName = QStringLiteral("印章%1").arg(id);
    row.m_strIconPath = QStringLiteral("/stamps/%1.png").arg(id);
    row.m_strValue = QStringLiteral("价值:%1豆").arg(100 * id);
    row.m_strExpiry = QStringLiteral("无限期");
    return row;
}

// Rows are numbered from 1, so row r carries prop id r + 1, which the model test checks. A count
// of 0 yields an empty vector.
std::vector<PackageItemInfo> StampRows(int count)
{
    std::vector<PackageItemInfo> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(StampRow(i));
    return rows;
}

// The picture box of a card, and what it shows.
QLabel* PictureOf(PackagePreview& card)
{
    // The picture box is found by its exact geometry rather than by name; the function returns
    // nullptr when no label sits at (25, 10, 60, 60).
    for (QLabel* label : card.findChildren<QLabel*>())
        if (label->geometry() == QRect(25, 10, 60, 60))
            return label;
    return nullptr;
}

// How many connections a movie's frameChanged has. receivers() is protected: a
// pointer to it, formed through a derived class, may be applied to any QObject.
class MovieProbe : public QObject
{
public:
    // Returns the number of connections to frameChanged(int), counted through QObject::receivers.
    static int FrameReceivers(const QMovie* movie)
    {
        // Naming the member through the derived class is allowed inside it, and the result has
        // type pointer to QObject member, so it can then be applied to a const QMovie.
        int (QObject::*receivers)(const char*) const = &MovieProbe::receivers;
        return (movie->*receivers)(SIGNAL(frameChanged(int)));
    }
};

// The text lines are the 110-pixel-wide labels, returned in findChildren order.
QStringList LinesOf(PackagePreview& card)
{
    QStringList lines;
    for (QLabel* label : card.findChildren<QLabel*>())
        if (label->width() == 110)
            lines << label->text();
    return lines;
}

// One case of painterPixels(); a field a row does not set keeps the value below.
struct PainterPixelsCase
{
    // These four fields drive one rendering: selection and hover become style state bits, count is
    // the row's count, and loadable chooses between the red picture and a missing file.
    bool selected = false;
    bool hovered = false;
    int count = 0;
    bool loadable = false;
};

} // namespace

Q_DECLARE_METATYPE(PainterPixelsCase)

class TestPackageModel : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    QString m_red;   // 40 x 40
    QString m_big;   // 100 x 100
    QString m_small; // 40 x 40
    QString m_wide;  // 100 x 30

private slots:
    // Fusion gives every platform the same style. The four pictures are written once for the whole
    // test case, and red uses the exact colour that painterPixels compares against.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_red = packagefixture::WritePicture(*m_dir, QStringLiteral("red.png"), QColor(220, 20, 20));
        m_big = packagefixture::WritePicture(*m_dir, QStringLiteral("big.png"), Qt::blue, QSize(100, 100));
        m_small = packagefixture::WritePicture(*m_dir, QStringLiteral("small.png"), Qt::green, QSize(40, 40));
        m_wide = packagefixture::WritePicture(*m_dir, QStringLiteral("wide.png"), Qt::yellow, QSize(100, 30));
    }

    // Deleting the temporary directory also removes the pictures written into it.
    void cleanupTestCase() { delete m_dir; }

    // After each test, any top-level widget still alive fails the test, with the leftovers listed
    // in the message.
    void cleanup() { QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", "))); }

    // ---- model ------------------------------------------------------------------

    void replacingRowsKeepsTheModelContract_data()
    {
        // The four cases cover empty to empty, growing from nothing, growing and shrinking to
        // nothing.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("empty to empty") << 0 << 0;
        QTest::newRow("empty to 3") << 0 << 3;
        QTest::newRow("3 to 5") << 3 << 5;
        QTest::newRow("5 to 0") << 5 << 0;
    }

    void replacingRowsKeepsTheModelContract()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        PackageModel model;
        // Fatal mode aborts on the first breach of the item-model contract during both SetData
        // calls.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.SetData(StampRows(before));
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setItemDelegate(new PackagePainter(&view));
        view.setModel(&model);
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // This is the last row before the replacement. When before is 0 it is index(-1, 0), which
        // is already invalid.
        const QPersistentModelIndex kept = model.index(before - 1, 0);
        // Qt's contract: an announced row range is never empty (first <= last). The
        // tester does not check it, views and proxies rely on it.
        QStringList badRanges;
        // Each call returns a slot that records a range whose first row is negative or whose last
        // row comes before its first, tagged with the given label.
        auto checkRange = [&badRanges](const char* what) {
            return [&badRanges, what](const QModelIndex&, int first, int last) {
                if (first < 0 || last < first)
                    badRanges << QStringLiteral("%1 %2..%3").arg(QLatin1String(what)).arg(first).arg(last);
            };
        };
        // The checks are connected after the first SetData, so only the replacement is examined.
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, checkRange("remove"));
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, checkRange("insert"));

        std::vector<PackageItemInfo> rows = StampRows(after);
        // The vector is moved in, and the test then expects it to be empty, so SetData has to take
        // over its storage.
        model.SetData(std::move(rows));

        QVERIFY2(badRanges.isEmpty(), qPrintable(badRanges.join(", ")));
        QVERIFY(rows.empty());
        QCOMPARE(model.rowCount(), after);
        QCOMPARE(view.model()->rowCount(), after);
        // A persistent index dies only if its row was removed or the model was reset, so this
        // requires that no old row is kept.
        QVERIFY(!kept.isValid()); // nothing survives a replacement
        for (int row = 0; row < after; ++row) {
            // The rows come from StampRows(after), so row 0 has prop id 1 and row 4 has prop id 5.
            QCOMPARE(model.index(row, 0).data(PackageModel::PropIdRole).toInt(), row + 1);
            QVERIFY(!view.visualRect(model.index(row, 0)).isEmpty());
        }
        // A view laid out for the new rows: the last one sits where five cells put it.
        if (after == 5)
            QCOMPARE(view.visualRect(model.index(4, 0)).size(), QSize(43, 39));
    }

    void roles_data()
    {
        QTest::addColumn<PackageItemInfo>("item");
        // Entry i is compared with role 257 + i, which is Qt::UserRole + 1 + i. The order is kind,
        // prop id, count, price, duration, name, icon, preview, value, expiry and note.
        QTest::addColumn<QVariantList>("expected"); // roles 257..267

        PackageItemInfo gift;
        gift.m_strName = QStringLiteral("玫瑰");
        gift.m_strPreviewPath = QStringLiteral("/anim/1001.gif");
        gift.m_strValue = QStringLiteral("价值:10豆");
        gift.m_strExpiry = QStringLiteral("无限期");
        // The gift sets only strings, so its five numeric roles are expected to be int 0 and its
        // icon and note to be empty QStrings.
        QTest::newRow("gift card") << gift << QVariantList{0,
                                                           0,
                                                           0,
                                                           0,
                                                           0,
                                                           gift.m_strName,
                                                           QString(),
                                                           gift.m_strPreviewPath,
                                                           gift.m_strValue,
                                                           gift.m_strExpiry,
                                                           QString()};
        // StampRow(3) gives kind 0 by default, prop id 3, count 3, price 300 and duration 60.
        const PackageItemInfo stamp = StampRow(3);
        QTest::newRow("stamp") << stamp << QVariantList{0,
                                                        3,
                                                        3,
                                                        300,
                                                        60,
                                                        stamp.m_strName,
                                                        stamp.m_strIconPath,
                                                        QString(),
                                                        stamp.m_strValue,
                                                        stamp.m_strExpiry,
                                                        QString()};
        // The coupon sets every field except price and duration, which are expected to be 0.
        PackageItemInfo coupon;
        coupon.m_nKind = 2;
        coupon.m_nPropId = 8001;
        coupon.m_nCount = 4;
        coupon.m_strName = QStringLiteral("座驾券");
        coupon.m_strIconPath = QStringLiteral(":/common/common/coupon_car.png");
        coupon.m_strPreviewPath = QStringLiteral(":/common/common/coupon_car_preview.gif");
        coupon.m_strValue = QStringLiteral("价值:3000豆");
        coupon.m_strExpiry = QStringLiteral("2024-06-01-2024-07-01");
        coupon.m_strNote = QStringLiteral("体验座驾七天");
        QTest::newRow("coupon") << coupon
                                << QVariantList{2,
                                                8001,
                                                4,
                                                0,
                                                0,
                                                coupon.m_strName,
                                                coupon.m_strIconPath,
                                                coupon.m_strPreviewPath,
                                                coupon.m_strValue,
                                                coupon.m_strExpiry,
                                                coupon.m_strNote};
    }

    void roles()
    {
        QFETCH(PackageItemInfo, item);
        QFETCH(QVariantList, expected);
        PackageModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The tested item sits at row 1, behind a stamp row, so a model that answered from row 0
        // would fail.
        model.SetData({StampRow(1), item});
        const QModelIndex index = model.index(1, 0);
        for (int i = 0; i < expected.size(); ++i) {
            const QVariant value = model.data(index, 257 + i);
            // The type is checked on its own so that a value of the wrong type fails here, with
            // the role number in the message.
            QVERIFY2(value.userType() == expected.at(i).userType(), qPrintable(QString::number(257 + i)));
            QCOMPARE(value, expected.at(i));
        }
    }

    void otherRolesAndIndexesAreEmpty()
    {
        PackageModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.SetData(StampRows(3));
        // This index is taken before any replacement and is reused after the rows change.
        const QModelIndex stale = model.index(2, 0);
        // Qt's display and decoration roles, and the roles just outside 257..267, all give an
        // invalid QVariant.
        for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), 256, 268})
            QVERIFY(!model.data(model.index(0, 0), role).isValid());
        QVERIFY(!model.data(QModelIndex(), PackageModel::NameRole).isValid());
        PackageModel other;
        other.SetData(StampRows(5));
        // An index from another model fails even though its row, 4, is in range for that model and
        // not for this one.
        QVERIFY(!model.data(other.index(4, 0), PackageModel::NameRole).isValid());

        model.SetData(StampRows(1));
        // After shrinking to one row, the stale index for row 2 yields nothing rather than reading
        // past the end.
        QVERIFY(!model.data(stale, PackageModel::NameRole).isValid());
        model.SetData({});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(stale, PackageModel::PropIdRole).isValid());
        QVERIFY(!model.data(model.index(0, 0), PackageModel::PropIdRole).isValid());
    }

    // ---- painter ----------------------------------------------------------------

    void painterPixels_data()
    {
        // The cases cover counts 0, 1, 2 and 5, selection and hover alone and together, and a
        // missing icon file. A badge is expected only for a count above 1.
        QTest::addColumn<PainterPixelsCase>("cellCase");
        {
            PainterPixelsCase cellCase;
            cellCase.count = 0;
            cellCase.loadable = true;
            QTest::newRow("plain, 0") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.count = 1;
            cellCase.loadable = true;
            QTest::newRow("plain, 1") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.count = 2;
            cellCase.loadable = true;
            QTest::newRow("plain, 2") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.selected = true;
            cellCase.count = 1;
            cellCase.loadable = true;
            QTest::newRow("selected") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.hovered = true;
            cellCase.count = 1;
            cellCase.loadable = true;
            QTest::newRow("hovered") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.selected = true;
            cellCase.hovered = true;
            cellCase.count = 5;
            cellCase.loadable = true;
            QTest::newRow("selected and hovered, 5") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.selected = true;
            cellCase.count = 2;
            cellCase.loadable = false;
            QTest::newRow("unloadable icon, selected, 2") << cellCase;
        }
        {
            PainterPixelsCase cellCase;
            cellCase.count = 0;
            cellCase.loadable = false;
            QTest::newRow("unloadable icon, plain") << cellCase;
        }
    }

    void painterPixels()
    {
        QFETCH(PainterPixelsCase, cellCase);
        // The previous directory comes back when cwd goes out of scope at the end of the test.
        packagefixture::WorkingDir cwd(packagefixture::SampleInstallDir()); // the badge's disc picture
        // missing.png is never written, so loading that icon fails.
        const QString icon = cellCase.loadable ? m_red : m_dir->filePath(QStringLiteral("missing.png"));
        // The cell is offset to (10, 20) inside the 80 × 80 image, so the pixels checked below are
        // in cell coordinates, and its size matches the painter's size hint.
        const QRect cell(10, 20, 43, 39);
        // Each render builds a fresh one-row model and paints a single cell onto white with no
        // view. Only the count differs between calls, so two renders can be compared pixel by
        // pixel.
        auto render = [&](int n) {
            PackageModel model;
            PackageItemInfo row = StampRow(1);
            row.m_strIconPath = icon;
            row.m_nCount = n;
            model.SetData({row});
            QImage image(80, 80, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = cell;
            option.state = QStyle::State_Enabled;
            if (cellCase.selected)
                option.state |= QStyle::State_Selected;
            if (cellCase.hovered)
                option.state |= QStyle::State_MouseOver;
            PackagePainter().paint(&painter, option, model.index(0, 0));
            painter.end();
            return image;
        };
        const QImage image = render(cellCase.count);
        // With no icon loaded, nothing covers the white background inside the square.
        const QColor iconColour = cellCase.loadable ? QColor(220, 20, 20) : QColor(Qt::white);
        // The icon fills the square at (5, 2) of the cell, 34 x 34.
        QCOMPARE(image.pixelColor(cell.left() + 5 + 10, cell.top() + 2 + 25), iconColour);
        QCOMPARE(image.pixelColor(cell.left() + 5 + 30, cell.top() + 2 + 25), iconColour);
        // Pixel (14, 40) is one column left of the square and must stay white.
        QCOMPARE(image.pixelColor(cell.left() + 4, cell.top() + 20), QColor(Qt::white));
        // The outline lies on the square's edge.
        const QColor edge =
            cellCase.selected || cellCase.hovered ? QColor(QStringLiteral("#62d6ff")) : iconColour;
        // Pixel (15, 42) is on the left edge and (35, 22) on the top edge. Without selection or
        // hover, no outline is drawn, so they show the icon colour.
        QCOMPARE(image.pixelColor(cell.left() + 5, cell.top() + 2 + 20), edge);
        QCOMPARE(image.pixelColor(cell.left() + 5 + 20, cell.top() + 2), edge);
        // The badge: the cell's top-right 14 x 14 differs from a count-less cell.
        const QImage plain = render(0);
        // cell.right() is 52, so the badge area covers x 38..51 and y 20..33.
        const QRect badge(cell.right() - 14, cell.top(), 14, 14);
        // Counts 0 and 1 paint no badge; 2 and 5 must change this area.
        QCOMPARE(image.copy(badge) != plain.copy(badge), cellCase.count > 1);
        // Nothing else depends on the count.
        auto withoutBadge = [badge](QImage picture) {
            QPainter(&picture).fillRect(badge, Qt::black);
            return picture;
        };
        QCOMPARE(withoutBadge(image), withoutBadge(plain));
    }

    void painterCellSize()
    {
        PackagePainter painter;
        // The size is 43 × 39 even for a default option and an invalid index.
        QCOMPARE(painter.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(43, 39));
    }

    // ---- card -------------------------------------------------------------------

    void cardIsAFramelessPassThroughWithASmallerFont()
    {
        PackagePreview card;
        QCOMPARE(card.size(), QSize(110, 148));
        QVERIFY(card.windowFlags() & Qt::Tool);
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(card.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(card.testAttribute(Qt::WA_TranslucentBackground));
        QWidget plain;
        // The card's font is exactly one pixel smaller than a plain widget's default font.
        QCOMPARE(QFontInfo(card.font()).pixelSize(), QFontInfo(plain.font()).pixelSize() - 1);
        QVERIFY(!card.isVisible());
    }

    // The first QMovie outlives the second call until deferred deletion runs. By then it must be
    // stopped and have no frame connection left, while the new movie plays the new file with
    // exactly one connection.
    void twoCallsLeaveOneMovieConnectedOnce()
    {
        PackagePreview card;
        card.SetShowParam(m_big, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        QPointer<QMovie> first = card.findChild<QMovie*>();
        QVERIFY(first);
        card.SetShowParam(m_small, QStringLiteral("名字"), QStringLiteral("价值:1豆"),
                          QStringLiteral("无限期"));
        QVERIFY(first);
        QCOMPARE(first->state(), QMovie::NotRunning);
        QCOMPARE(MovieProbe::FrameReceivers(first), 0);
        // Running the posted DeferredDelete events carries out the pending deleteLater, which
        // clears the QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        const QList<QMovie*> movies = card.findChildren<QMovie*>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies.first()->fileName(), m_small);
        QVERIFY(movies.first()->state() != QMovie::NotRunning);
        QCOMPARE(MovieProbe::FrameReceivers(movies.first()), 1);
        QCOMPARE(LinesOf(card),
                 (QStringList{QStringLiteral("名字"), QStringLiteral("价值:1豆"), QStringLiteral("无限期")}));
    }

    void frameFitsThePictureBox_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("shown");
        // A 100 × 100 picture shrinks to the 60 × 60 box and a 40 × 40 one is left alone. A 100 ×
        // 30 picture fills the whole 60 × 60 box, so its aspect ratio is not kept.
        QTest::newRow("100 x 100 shrinks to 60 x 60") << QStringLiteral("big") << QSize(60, 60);
        QTest::newRow("40 x 40 stays") << QStringLiteral("small") << QSize(40, 40);
        QTest::newRow("too wide only: the whole box") << QStringLiteral("wide") << QSize(60, 60);
        QTest::newRow("a coupon preview from the resources")
            << QStringLiteral(":/common/common/coupon_car_preview.gif") << QSize(60, 60);
    }

    void frameFitsThePictureBox()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, shown);
        // The three short names map to the pictures written in initTestCase; any other value is
        // used as a path.
        const QString path = picture == QLatin1String("big")     ? m_big
                             : picture == QLatin1String("small") ? m_small
                             : picture == QLatin1String("wide")  ? m_wide
                                                                 : picture;
        PackagePreview card;
        card.SetShowParam(path, QString(), QString(), QString());
        QLabel* box = PictureOf(card);
        QVERIFY(box);
        // The first frame arrives later, so the check is retried until the pixmap appears.
        QTRY_VERIFY(!box->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(box->pixmap(Qt::ReturnByValue).size(), shown);
    }

    void unreadableAnimationAfterAGoodOneShowsNoPicture()
    {
        PackagePreview card;
        card.SetShowParam(m_big, QStringLiteral("old"), QString(), QString());
        QLabel* box = PictureOf(card);
        QTRY_VERIFY(!box->pixmap(Qt::ReturnByValue).isNull());
        // missing.gif is never written, so the new animation cannot be read.
        card.SetShowParam(m_dir->filePath(QStringLiteral("missing.gif")), QStringLiteral("new"), QString(),
                          QString());
        QCoreApplication::processEvents();
        // The box must be cleared rather than keep the last frame of the earlier animation.
        QVERIFY(box->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(LinesOf(card).first(), QStringLiteral("new"));
    }

    // A hidden card's animation does not run; it goes on when the card shows.
    void animationRunsOnlyWhileShown()
    {
        PackagePreview card;
        card.SetShowParam(QStringLiteral(":/common/common/package_gift_preview.gif"), QString(), QString(),
                          QString());
        auto* movie = card.findChild<QMovie*>();
        QVERIFY(movie);
        // Before the card is shown, the movie is paused rather than running.
        QCOMPARE(movie->state(), QMovie::Paused);
        card.show();
        QCOMPARE(movie->state(), QMovie::Running);
        QSignalSpy frames(movie, &QMovie::frameChanged);
        QVERIFY(frames.wait(1000));
        card.hide();
        QCOMPARE(movie->state(), QMovie::Paused);
        const int frame = movie->currentFrameNumber();
        // nextFrameDelay is in milliseconds, so the wait covers three frames during which a
        // running movie would have advanced.
        QTest::qWait(3 * movie->nextFrameDelay());
        QCOMPARE(movie->currentFrameNumber(), frame);
    }
};

QTEST_MAIN(TestPackageModel)
#include "tst_packagemodel.moc"
