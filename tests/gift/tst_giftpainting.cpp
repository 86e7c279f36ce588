// Painting of gift cells (rendered into images with the Fusion style, checked pixel
// by pixel) and of the count badge (what the painter was asked to draw).

#include <QAbstractItemModelTester>
#include <QPaintEngine>
#include <QStyleFactory>
#include <QtTest>

#include "GiftFixture.h"
#include "TestSupport.h"
#include "gift/GiftItemDelegate.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftPainting.h"

namespace {

// Every rendered pixel is compared against these exact values; kFrameColour is the colour the
// normal style's outline is expected to have.
const QColor kFrameColour(0x62, 0xd6, 0xff);
// The test picture written in initTestCase is a single solid colour, so every pixel inside the
// image rectangle must come out exactly this colour.
const QColor kPictureColour(20, 160, 40);
const QColor kBoxColour(96, 120, 200); // the body of the built-in default gift picture

// Records the pictures and texts a painter is asked to draw, with the pen and font
// in force for each text.
class RecordingEngine : public QPaintEngine
{
public:
    // One drawTextItem call. The pen and font are the ones most recently reported by updateState.
    // bounds starts at the baseline point p and spans the item's width and ascent, so only its
    // horizontal centre matches the drawn glyphs.
    struct Text
    {
        QString text;
        QPen pen;
        QFont font;
        QRectF bounds;
    };
    // Target rectangle of each drawPixmap call, in call order; the source pixmap itself is not
    // kept.
    QList<QRectF> pixmapTargets;
    QList<Text> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // QPainter reports changed state to the engine before a draw call. Only pen and font are
    // tracked, so m_pen and m_font hold what is in force when the next text item arrives.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyFont)
            m_font = state.font();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { pixmapTargets << r; }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts << Text{item.text(), m_pen, m_font, QRectF(p, QSizeF(item.width(), item.ascent()))};
    }
    Type type() const override { return User; }

private:
    QPen m_pen;
    QFont m_font;
};

// A 200 x 200, 96 dpi paint device whose painter draws through the recording engine, so a test can
// check which calls were made rather than which pixels were set.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingEngine engine;
    // paintEngine() is const, but QPainter drives the engine's non-const methods through this
    // pointer, hence the const_cast.
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    // QPainter and the font metrics query size, resolution and pixel ratio here. Any other metric
    // falls back to the base class.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a device pixel ratio of 1, the scaled ratio is just the scale factor itself.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }
};

} // namespace

// Each test fills a fresh model (built in init and watched by QAbstractItemModelTester) and
// renders cells through a delegate. The solid picture and the working directory are shared by all
// tests from initTestCase.
class TestGiftPainting : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    QTemporaryDir* m_dir = nullptr;
    QString m_picture;
    GiftListViewModel* m_model = nullptr;
    std::unique_ptr<giftfixture::WorkingDir> m_cwd;

    // Replaces all rows of the model at once; sizeOfTheCells passes {} to get a model with no
    // rows.
    void SetRows(std::vector<ItemInfo> items) { m_model->setData(items); }

    // Paints one cell into an image exactly the delegate's own size hint, with option.rect
    // covering the whole image. The image is filled black first, so any pixel the delegate leaves
    // untouched stays black. The hint is asked with an empty option and index, which
    // sizeOfTheCells shows gives the same fixed size as any other.
    static QImage Render(const GiftItemDelegate& delegate, const QModelIndex& index, QStyle::State state)
    {
        const QSize size = delegate.sizeHint(QStyleOptionViewItem(), QModelIndex());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = state;
        delegate.paint(&painter, option, index);
        return image;
    }

    // Heap-allocated so that data rows can pick the normal or the lucky style; the caller deletes
    // it.
    static GiftItemDelegate* Delegate(bool lucky, QObject* parent)
    {
        auto* delegate = new GiftItemDelegate(parent);
        if (lucky)
            delegate->SetLuckyStyle();
        return delegate;
    }

private slots:
    void initTestCase()
    {
        // Fixing the Fusion style keeps whole-widget painting, such as the grab in
        // viewSetsTheBackground, independent of the platform's default style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        // Every test item that needs a real picture uses this one path.
        m_picture = giftfixture::WritePicture(*m_dir, QStringLiteral("gift.png"), kPictureColour);
        // The badge disc, the lucky frame and the label fallback are found by relative path.
        m_cwd = std::make_unique<giftfixture::WorkingDir>(giftfixture::SampleInstallDir());
    }

    void cleanupTestCase()
    {
        m_cwd.reset();
        delete m_dir;
    }

    void init()
    {
        // Each test gets a new simulated host with both special gifts present.
        // luckyPicturesOfAnUnknownCatalogue switches them off for itself only.
        m_host = new hostsim::HostSim;
        m_host->Install();
        giftfixture::SetSpecials(*m_host, true, true);
        m_model = new GiftListViewModel(this);
        // The tester is parented to the model, so it is deleted with the model in cleanup. Fatal
        // makes any model rule broken by setData abort the test.
        new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::Fatal, m_model);
    }

    void cleanup()
    {
        delete m_model;
        m_model = nullptr;
        delete m_host;
        m_host = nullptr;
        // Every test must close the top-level widgets it opens, such as the view in
        // viewSetsTheBackground.
        QVERIFY(LeftoverTopLevels().isEmpty());
    }

    void sizeOfTheCells_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << false << QSize(43, 39);
        QTest::newRow("lucky") << true << QSize(65, 50);
    }

    void sizeOfTheCells()
    {
        QFETCH(bool, lucky);
        QFETCH(QSize, size);
        GiftItemDelegate* delegate = Delegate(lucky, this);
        SetRows({});
        // The hint is the same with a default option and with a 500 x 500 rect: it is a fixed size
        // per style, not a share of the space offered. Row 0 of the empty model is an invalid
        // index.
        QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), size);
        QStyleOptionViewItem big;
        big.rect = QRect(0, 0, 500, 500);
        QCOMPARE(delegate->sizeHint(big, m_model->index(0)), size);
        delete delegate;
    }

    // The frame shows on hovered and selected cells only.
    void frameOnHoverAndSelectionOnly_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("framed");
        // States are kept as int in the data table and turned back into QStyle::State when
        // rendering.
        const int hover = QStyle::State_MouseOver;
        const int selected = QStyle::State_Selected;
        for (bool lucky : {false, true}) {
            const char* style = lucky ? "lucky" : "normal";
            QTest::addRow("%s, plain", style) << lucky << 0 << false;
            // Being enabled or focused alone must not draw the frame.
            QTest::addRow("%s, enabled and focused", style)
                << lucky << int(QStyle::State_Enabled | QStyle::State_HasFocus) << false;
            QTest::addRow("%s, hovered", style) << lucky << hover << true;
            QTest::addRow("%s, selected", style) << lucky << selected << true;
            QTest::addRow("%s, hovered and selected", style) << lucky << (hover | selected) << true;
        }
    }

    void frameOnHoverAndSelectionOnly()
    {
        QFETCH(bool, lucky);
        QFETCH(int, state);
        QFETCH(bool, framed);
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate* delegate = Delegate(lucky, this);
        const QImage cell = Render(*delegate, m_model->index(0), QStyle::State(state));
        delete delegate;

        QList<QPoint> framePixels;
        QColor frameColour = kFrameColour;
        // The outline of (5, 2, 33 x 33) has its left column at x 5 and its right column at 5 + 33
        // = 38, its top row at y 2 and its bottom row at 2 + 33 = 35. Each checked point sits
        // midway, at 20, along one edge.
        if (!lucky) {
            // The outline of (5, 2, 33 x 33): left, top, right and bottom edges.
            framePixels = {QPoint(5, 20), QPoint(20, 2), QPoint(38, 20), QPoint(20, 35)};
        } else {
            // The frame picture (46 x 46, drawn at 14, 0): its left edge, left of the gift picture.
            const QImage frame(QStringLiteral("./res/skins/default/image/lucky/select.png"));
            QCOMPARE(frame.size(), QSize(46, 46));
            // Scans columns 0 to 2 of the middle row (23 of 46) for the first fully opaque pixel.
            // A partly transparent pixel would blend with the background and could not be compared
            // exactly. The cell pixel checked is that column shifted by the frame's x offset of
            // 14.
            int x = 0;
            while (x < 3 && frame.pixelColor(x, 23).alpha() != 255)
                ++x;
            QVERIFY2(x < 3, "the frame picture has no opaque left edge");
            frameColour = frame.pixelColor(x, 23);
            framePixels = {QPoint(14 + x, 23)};
        }
        for (const QPoint& p : framePixels)
            QCOMPARE(cell.pixelColor(p), framed ? frameColour : QColor(Qt::white));
        // Inside the picture nothing changes.
        QCOMPARE(cell.pixelColor(lucky ? QPoint(37, 23) : QPoint(20, 20)), kPictureColour);
    }

    void pictureFillsTheImageRectangle_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<QRect>("imageRect");
        // The normal rectangle (6, 3, 32 x 32) lies one pixel inside the frame outline (5, 2, 33 x
        // 33). The lucky rectangle starts 3 pixels right of the lucky frame's x of 14.
        QTest::newRow("normal") << false << QRect(6, 3, 32, 32);
        QTest::newRow("lucky") << true << QRect(17, 3, 40, 40);
    }

    void pictureFillsTheImageRectangle()
    {
        QFETCH(bool, lucky);
        QFETCH(QRect, imageRect);
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate* delegate = Delegate(lucky, this);
        const QImage cell = Render(*delegate, m_model->index(0), QStyle::State());
        delete delegate;
        const QImage expectedArea = cell.copy(imageRect);
        // Every third pixel in each direction is sampled, which is enough for a solid colour.
        for (int y = 0; y < expectedArea.height(); y += 3)
            for (int x = 0; x < expectedArea.width(); x += 3)
                QCOMPARE(expectedArea.pixelColor(x, y), kPictureColour);
        // Outside it, the background.
        for (const QPoint& p : {imageRect.topLeft() - QPoint(1, 1), imageRect.bottomRight() + QPoint(1, 1)})
            QCOMPARE(cell.pixelColor(p), QColor(Qt::white));
    }

    void defaultPictureForAMissingImage()
    {
        std::vector<ItemInfo> items;
        // Row 0 points to a file that does not exist and row 1 has no picture at all; both must
        // fall back to the built-in picture.
        items.push_back(giftfixture::MakeItem(1, 1, m_dir->filePath(QStringLiteral("none.png"))));
        items.push_back(giftfixture::MakeItem(2, 1));
        SetRows(std::move(items));
        GiftItemDelegate delegate;
        const QPixmap builtIn(QStringLiteral(":/common/common/default-gift.gif"));
        QCOMPARE(builtIn.size(), QSize(32, 32));
        for (int row : {0, 1}) {
            const QImage cell = Render(delegate, m_model->index(row), QStyle::State());
            // Drawn unscaled into the normal image rectangle (6, 3, 32 x 32).
            QCOMPARE(cell.pixelColor(6 + 10, 3 + 22), kBoxColour);
            // The expected area is the built-in pixmap drawn over white. Its transparent parts
            // must show the cell background, and the whole 32 x 32 area must match exactly.
            QImage expected(32, 32, cell.format());
            expected.fill(Qt::white);
            QPainter(&expected).drawPixmap(0, 0, builtIn);
            QCOMPARE(cell.copy(6, 3, 32, 32), expected);
        }
    }

    void backgroundColour()
    {
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate delegate;
        // Pixel (1, 1) lies outside both the frame (from 5, 2) and the picture (from 6, 3), so it
        // shows only the background.
        QCOMPARE(Render(delegate, m_model->index(0), QStyle::State()).pixelColor(1, 1), QColor(Qt::white));
        // The new colour takes effect on the next paint with the same delegate.
        delegate.SetBackgroundColor(QColor(0xfb, 0xfb, 0xfb));
        QCOMPARE(Render(delegate, m_model->index(0), QStyle::State()).pixelColor(1, 1),
                 QColor(0xfb, 0xfb, 0xfb));
    }

    // The cell is drawn at the option's rectangle, not at the painter's origin.
    void cellLandsInTheOptionRectangle()
    {
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate delegate;
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            QStyleOptionViewItem option;
            // A normal-sized 43 x 39 cell placed at (86, 39) in a larger black image.
            option.rect = QRect(86, 39, 43, 39);
            delegate.paint(&painter, option, m_model->index(0));
        }
        QCOMPARE(image.pixelColor(85, 39), QColor(Qt::black));
        QCOMPARE(image.pixelColor(86, 39), QColor(Qt::white));
        QCOMPARE(image.pixelColor(86 + 20, 39 + 20), kPictureColour);
        // Column 86 + 43 = 129 is the first one past the cell, so it stays black.
        QCOMPARE(image.pixelColor(86 + 43, 39 + 20), QColor(Qt::black));
    }

    // The badge is DrawNumberPoint's, in the 14 x 14 square at the cell's top-right
    // corner, for counts above 1.
    void countBadge_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("badge");
        for (bool lucky : {false, true}) {
            const char* style = lucky ? "lucky" : "normal";
            QTest::addRow("%s, 0", style) << lucky << 0 << false;
            QTest::addRow("%s, 1", style) << lucky << 1 << false;
            QTest::addRow("%s, 2", style) << lucky << 2 << true;
            QTest::addRow("%s, 99", style) << lucky << 99 << true;
            QTest::addRow("%s, 100", style) << lucky << 100 << true;
            // 65535 is the largest count that fits the quint16 passed to MakeItem.
            QTest::addRow("%s, 65535", style) << lucky << 65535 << true;
        }
    }

    void countBadge()
    {
        QFETCH(bool, lucky);
        QFETCH(int, count);
        QFETCH(bool, badge);
        std::vector<ItemInfo> items;
        // Row 0 carries the count under test. Row 1 has count 1, which draws no badge, so it
        // serves as the reference cell.
        items.push_back(giftfixture::MakeItem(1, 1, m_picture, false, false, quint16(count)));
        items.push_back(giftfixture::MakeItem(2, 1, m_picture, false, false, 1));
        SetRows(std::move(items));
        GiftItemDelegate* delegate = Delegate(lucky, this);
        const QImage cell = Render(*delegate, m_model->index(0), QStyle::State());
        QImage expected = Render(*delegate, m_model->index(1), QStyle::State());
        delete delegate;
        if (badge) {
            QPainter painter(&expected);
            // DrawNumberPoint places the square at rect.right() - 14: the right edge
            // of a rectangle one pixel wider than the cell.
            DrawNumberPoint(&painter, QRect(0, 0, expected.width() + 1, expected.height()), count);
        }
        // With no badge drawn, for counts 0 and 1, this means the counted cell equals the plain
        // one.
        QCOMPARE(cell, expected);
        // The disc itself is there (its colour, left of the text) or not.
        const QColor disc(240, 60, 60);
        // x = width - 14 + 1 is the second column of the badge square and y 7 is its middle row.
        // For a normal cell of width 43 that is x 30.
        QCOMPARE(cell.pixelColor(expected.width() - 14 + 1, 7) == disc, badge);
    }

    void badgeTextsDiffer()
    {
        std::vector<ItemInfo> items;
        for (int count : {99, 100, 101})
            items.push_back(giftfixture::MakeItem(count, 1, m_picture, false, false, quint16(count)));
        SetRows(std::move(items));
        GiftItemDelegate delegate;
        const QImage ninetyNine = Render(delegate, m_model->index(0), QStyle::State());
        const QImage hundred = Render(delegate, m_model->index(1), QStyle::State());
        // 99 and 100 must draw different texts, while 101 draws the same as 100.
        QVERIFY(ninetyNine != hundred);
        QCOMPARE(Render(delegate, m_model->index(2), QStyle::State()), hundred);
    }

    void drawNumberPoint_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The offset rectangles, including one with a negative left edge, check that the square
        // follows rect.right() and rect.top(). Called directly, 0 is still drawn as "0", and every
        // number above 99 becomes "…".
        QTest::newRow("2") << QRect(0, 0, 43, 39) << 2 << QStringLiteral("2");
        QTest::newRow("99") << QRect(10, 20, 50, 30) << 99 << QStringLiteral("99");
        QTest::newRow("100") << QRect(10, 20, 50, 30) << 100 << QStringLiteral("…");
        QTest::newRow("1314") << QRect(-5, 7, 30, 30) << 1314 << QStringLiteral("…");
        QTest::newRow("0") << QRect(0, 0, 20, 20) << 0 << QStringLiteral("0");
    }

    void drawNumberPoint()
    {
        QFETCH(QRect, rect);
        QFETCH(int, number);
        QFETCH(QString, text);
        RecordingDevice device;
        QPainter painter(&device);
        // A pen and font unlike DrawNumberPoint's own are set, so the recorded ones can only be
        // what it chose. They are also compared afterwards to check that they were restored.
        const QPen pen(Qt::darkGreen, 3.0);
        const QFont font(QStringLiteral("DejaVu Serif"), 15);
        painter.setPen(pen);
        painter.setFont(font);
        const QPen penBefore = painter.pen();
        const QFont fontBefore = painter.font();
        DrawNumberPoint(&painter, rect, number);

        // For QRect(10, 20, 50, 30), right() is 59, giving the square (45, 20, 14 x 14). For
        // QRect(-5, 7, 30, 30), right() is 24, giving (10, 7, 14 x 14).
        const QRectF square(rect.right() - 14, rect.top(), 14, 14);
        // Exactly one pixmap, the disc, is drawn, and it lands on that square.
        QCOMPARE(device.engine.pixmapTargets, QList<QRectF>{square});
        QCOMPARE(device.engine.texts.size(), 1);
        const RecordingEngine::Text& drawn = device.engine.texts.first();
        QCOMPARE(drawn.text, text);
        QCOMPARE(drawn.pen.color(), QColor(Qt::white));
        QCOMPARE(drawn.pen.widthF(), 1.0);
        QCOMPARE(drawn.pen.style(), Qt::SolidLine);
        QCOMPARE(drawn.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(drawn.pen.joinStyle(), Qt::BevelJoin);
        QCOMPARE(drawn.font.family(), QStringLiteral("微软雅黑"));
        QCOMPARE(drawn.font.pointSize(), 7);
        // Centred in the square.
        const QPointF centre = drawn.bounds.center();
        // Only the horizontal centre is checked, within 1.5 pixels, because bounds starts at the
        // baseline.
        QVERIFY2(qAbs(centre.x() - square.center().x()) <= 1.5,
                 qPrintable(QString::number(centre.x()) + " vs " + QString::number(square.center().x())));
        // The caller's painter state is left as it was.
        QCOMPARE(painter.pen(), penBefore);
        QCOMPARE(painter.font(), fontBefore);
    }

    void drawNumberPointWithoutPainter()
    {
        // A null painter must be accepted without crashing.
        DrawNumberPoint(nullptr, QRect(0, 0, 10, 10), 5); // nothing to draw on, nothing happens
    }

    // Mark and label sit unscaled at the cell's top-right corner, the label over the mark.
    void luckyMarkAndLabel_data()
    {
        QTest::addColumn<bool>("lucky");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("label");
        for (bool lucky : {false, true}) {
            const char* style = lucky ? "lucky" : "normal";
            QTest::addRow("%s, neither", style) << lucky << false << false;
            QTest::addRow("%s, mark", style) << lucky << true << false;
            QTest::addRow("%s, label", style) << lucky << false << true;
            QTest::addRow("%s, both", style) << lucky << true << true;
        }
    }

    void luckyMarkAndLabel()
    {
        QFETCH(bool, lucky);
        QFETCH(bool, mark);
        QFETCH(bool, label);
        std::vector<ItemInfo> items;
        // Row 0 carries the row's mark and label flags. Row 1 has neither and is the reference
        // cell.
        items.push_back(giftfixture::MakeItem(1, 1, m_picture, mark, label));
        items.push_back(giftfixture::MakeItem(2, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate* delegate = Delegate(lucky, this);
        const QImage cell = Render(*delegate, m_model->index(0), QStyle::State());
        const QImage plain = Render(*delegate, m_model->index(1), QStyle::State());
        delete delegate;
        const int width = cell.width();

        // The mark's star (16 x 16) is yellow in its middle in every frame; the label
        // (24 x 12) is red at its left end, which the mark does not reach.
        const QPoint markMiddle(width - 16 + 8, 8);
        // In a normal cell (width 43) markMiddle is (35, 8) and labelLeft is (23, 6). In a lucky
        // cell (width 65) they are (57, 8) and (45, 6).
        const QPoint labelLeft(width - 24 + 4, 6);
        const QColor star(242, 202, 84);
        const QColor red(230, 40, 60);
        if (mark && !label)
            QCOMPARE(cell.pixelColor(markMiddle), star);
        if (label) {
            QCOMPARE(cell.pixelColor(labelLeft), red);
            // Over the mark: where both cover the cell, the label's pixel wins.
            const QImage labelPicture(giftfixture::SampleSpecialPicture(20003).replace(".png", ".gif"));
            const QColor labelAtMarkMiddle = labelPicture.pixelColor(24 - 8, 8);
            if (labelAtMarkMiddle.alpha() == 255)
                QCOMPARE(cell.pixelColor(markMiddle), labelAtMarkMiddle);
        }
        // With neither flag set, the cell is identical to the plain one.
        if (!mark && !label)
            QCOMPARE(cell, plain);
        if (!label)
            QCOMPARE(cell.pixelColor(labelLeft), plain.pixelColor(labelLeft));
        // Nothing else of the cell changes: left of the corner pictures it is the plain cell.
        QCOMPARE(cell.copy(0, 0, width - 24, cell.height()), plain.copy(0, 0, width - 24, cell.height()));
        // From row 16 down, below both the 16-pixel mark and the 12-pixel label, the cell is the
        // plain cell.
        QCOMPARE(cell.copy(0, 16, width, cell.height() - 16), plain.copy(0, 16, width, cell.height() - 16));
    }

    // Without the special gift, a flagged cell draws no mark; the label falls back to
    // the built-in picture (orange).
    void luckyPicturesOfAnUnknownCatalogue()
    {
        // Neither special gift is present in the host for this test.
        giftfixture::SetSpecials(*m_host, false, false);
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture, true, false));
        items.push_back(giftfixture::MakeItem(2, 1, m_picture, false, true));
        items.push_back(giftfixture::MakeItem(3, 1, m_picture));
        SetRows(std::move(items));
        GiftItemDelegate delegate;
        delegate.SetLuckyStyle();
        const QImage plain = Render(delegate, m_model->index(2), QStyle::State());
        QCOMPARE(Render(delegate, m_model->index(0), QStyle::State()), plain);
        // Lucky cells are 65 wide, so the label's left end is at x 65 - 24 + 4 = 45, row 6. Orange
        // there shows that the built-in fallback picture was used.
        QCOMPARE(Render(delegate, m_model->index(1), QStyle::State()).pixelColor(65 - 24 + 4, 6),
                 QColor(255, 140, 0));
    }

    // The view hands its colour to the cells it paints.
    void viewSetsTheBackground()
    {
        std::vector<ItemInfo> items;
        items.push_back(giftfixture::MakeItem(1, 1, m_picture));
        SetRows(std::move(items));
        GiftListView view;
        // Called before any delegate or model exists; it must not crash.
        view.SetBackgroundColor(Qt::red); // no painter yet: nothing to do
        view.InstallNormalDelegate();
        view.setModel(m_model);
        // Set after the delegate is installed and the model attached, so the colour must reach the
        // installed delegate.
        view.SetBackgroundColor(QColor(1, 2, 3));
        view.resize(200, 100);
        const QImage shot = view.grab().toImage();
        // The grab covers the whole view, frame included, so the cell's corner is mapped from
        // viewport to view coordinates. The pixel at (1, 1) inside it is background only.
        const QPoint cell = view.viewport()->mapTo(&view, view.visualRect(m_model->index(0)).topLeft());
        QCOMPARE(shot.pixelColor(cell + QPoint(1, 1)), QColor(1, 2, 3));
    }
};

QTEST_MAIN(TestGiftPainting)
#include "tst_giftpainting.moc"
