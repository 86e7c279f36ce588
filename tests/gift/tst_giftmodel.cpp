// The gift list model: roles, replacing and merging content, removals, the lucky
// pictures from the host's special gifts, and item copies. Every model that changes
// runs under QAbstractItemModelTester in fatal mode.

#include <QAbstractItemModelTester>
#include <QListView>
#include <QMovie>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

#include "GiftFixture.h"
#include "TestSupport.h"
#include "gift/GiftListViewModel.h"
#include "hostsim/HostSim.h"

using giftfixture::MakeItem;
using Role = GiftListViewModel::Role;

namespace {

// Only the abstract model interface is used, so the same helper reads the model and the proxy in
// front of it.
QList<int> Ids(const QAbstractItemModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(GiftListViewModel::IdRole).toInt();
    return ids;
}

// What a model announced, one line per signal: "reset", "changed 1-2",
// "inserted 3-4", "removed 0-0".
class ChangeLog : public QObject
{
public:
    // The log listens to the signals sent after a change, so each line carries the row range as
    // announced once the change is done.
    explicit ChangeLog(QAbstractItemModel* model)
    {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { lines << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& a, const QModelIndex& b) {
                    lines << QStringLiteral("changed %1-%2").arg(a.row()).arg(b.row());
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    lines << QStringLiteral("inserted %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    lines << QStringLiteral("removed %1-%2").arg(first).arg(last);
                });
    }
    QStringList lines;
};

// Regions the viewport was asked to repaint.
class PaintLog : public QObject
{
public:
    // The rectangle of each paint event the viewport received, in viewport coordinates.
    QList<QRect> rects;

    // Runs the event loop until the layout and the paints it caused are over, then
    // forgets them.
    void Settle()
    {
        int quiet = 0;
        // The loop waits in 1 ms slices and stops after three slices in a row with no new paint,
        // or after 200 slices at most. It then forgets what it saw, so only later paints are
        // counted.
        for (int pass = 0; pass < 200 && quiet < 3; ++pass) {
            const int before = rects.size();
            QTest::qWait(1);
            quiet = rects.size() == before ? quiet + 1 : 0;
        }
        rects.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(event)->rect();
        // The event is recorded and then passed on, so the viewport still paints normally.
        return QObject::eventFilter(watched, event);
    }
};

// One case of luckyLabel().
struct LuckyLabelCase
{
    // known and component say whether the host knows the special gift and whether the catalogue
    // component stays installed. size and colour are what the label pixmap is expected to be.
    bool known = false;
    bool component = false;
    QSize size;
    QColor colour;
};

} // namespace

// Needed so the struct can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LuckyLabelCase)

class TestGiftModel : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    QTemporaryDir* m_dir = nullptr;
    // Each picture has its own size (40x40, 20x30 and 8x8), so a row's picture can be identified
    // by size alone.
    QString m_red, m_green, m_blue;
    GiftListViewModel* m_model = nullptr;
    // The proxy is a child of the model, so it goes away whenever the model is deleted.
    QSortFilterProxyModel* m_proxy = nullptr;

    // A model under test, watched by Qt's tester, with a proxy on top that must follow it.
    GiftListViewModel* NewModel()
    {
        // Although the test object is the parent, cleanup deletes the model explicitly so that
        // every test starts fresh.
        m_model = new GiftListViewModel(this);
        new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::Fatal, m_model);
        m_proxy = new QSortFilterProxyModel(m_model);
        m_proxy->setSourceModel(m_model);
        // A second tester watches the proxy, so any signal the model leaves out or gets wrong also
        // breaks a proxy that follows it.
        new QAbstractItemModelTester(m_proxy, QAbstractItemModelTester::FailureReportingMode::Fatal, m_proxy);
        return m_model;
    }

    void Fill(std::initializer_list<int> ids)
    {
        std::vector<ItemInfo> items;
        for (int id : ids)
            items.push_back(MakeItem(id, static_cast<quint32>(id * 10), m_red));
        m_model->setData(items);
    }

    // The item behind a row (the rows are the model's QObject children); the rows
    // of the tests that use it have distinct ids.
    const ItemInfo* Item(int row) const
    {
        const int id = m_model->index(row).data(GiftListViewModel::IdRole).toInt();
        // Only direct children are searched. If two items had one id, whichever findChildren lists
        // first would be returned; a missing id gives null.
        const auto items = m_model->findChildren<ItemInfo*>(QString(), Qt::FindDirectChildrenOnly);
        for (const ItemInfo* item : items) {
            if (item->m_nGiftId == id)
                return item;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_red = giftfixture::WritePicture(*m_dir, QStringLiteral("red.png"), Qt::red, QSize(40, 40));
        m_green = giftfixture::WritePicture(*m_dir, QStringLiteral("green.png"), Qt::green, QSize(20, 30));
        m_blue = giftfixture::WritePicture(*m_dir, QStringLiteral("blue.png"), Qt::blue, QSize(8, 8));
    }

    void cleanupTestCase() { delete m_dir; }

    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        // Every test starts with both special-gift switches on. Tests that need an unknown gift
        // call SetSpecials again with one switched off.
        giftfixture::SetSpecials(*m_host, true, true);
        NewModel();
    }

    void cleanup()
    {
        delete m_model;
        m_model = nullptr;
        delete m_host;
        m_host = nullptr;
        QVERIFY(LeftoverTopLevels().isEmpty());
    }

    void rolesOfARow_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("id") << int(GiftListViewModel::IdRole) << QVariant(1003);
        // 4000000000 does not fit in an int, so the price must come back as an unsigned value.
        QTest::newRow("price") << int(GiftListViewModel::PriceRole) << QVariant(uint(4000000000u));
        QTest::newRow("mark flag") << int(GiftListViewModel::MarkFlagRole) << QVariant(true);
        QTest::newRow("count") << int(GiftListViewModel::CountRole) << QVariant(65535);
        QTest::newRow("label flag") << int(GiftListViewModel::LabelFlagRole) << QVariant(false);
        QTest::newRow("display") << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("tool tip") << int(Qt::ToolTipRole) << QVariant();
        // Roles the model does not serve, on either side of its own range, must give an invalid
        // QVariant.
        QTest::newRow("255") << 255 << QVariant();
        QTest::newRow("264") << 264 << QVariant();
    }

    void rolesOfARow()
    {
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        std::vector<ItemInfo> items;
        // With these arguments the row has the mark flag on, the label flag off and a count of
        // 65535, as the expected values show.
        items.push_back(MakeItem(1003, 4000000000u, m_green, true, false, 65535));
        m_model->setData(items);
        const QVariant value = m_model->index(0).data(role);
        QCOMPARE(value, expected);
        // QVariant equality can convert between numeric types, so the stored type is compared
        // separately.
        if (expected.isValid())
            QCOMPARE(value.userType(), expected.userType());
    }

    void pictureRolesServeTheLoadedImage()
    {
        std::vector<ItemInfo> items;
        items.push_back(MakeItem(1, 1, m_green));
        // A picture file that does not exist leaves that row's pixmap null for both picture roles.
        items.push_back(MakeItem(2, 1, m_dir->filePath(QStringLiteral("missing.png"))));
        m_model->setData(items);
        for (int role : {int(Qt::DecorationRole), int(GiftListViewModel::ImageRole)}) {
            const QPixmap picture = m_model->index(0).data(role).value<QPixmap>();
            QCOMPARE(picture.size(), QSize(20, 30));
            QCOMPARE(picture.toImage().pixelColor(5, 5), QColor(Qt::green));
            QVERIFY(m_model->index(1).data(role).value<QPixmap>().isNull());
        }
    }

    void invalidIndexesYieldNothing_data()
    {
        QTest::addColumn<int>("role");
        for (int role : {int(Qt::DecorationRole), 256, 257, 258, 259, 260, 261, 262, 263})
            QTest::newRow(qPrintable(QString::number(role))) << role;
    }

    void invalidIndexesYieldNothing()
    {
        QFETCH(int, role);
        Fill({1, 2});
        QStandardItemModel other(5, 2);
        // The cases are: a default index, a row past the end, a negative row, column 1 of a
        // one-column list, and an index from another model.
        const QList<QModelIndex> invalid{QModelIndex(), m_model->index(2), m_model->index(-1),
                                         m_model->index(0, 1), other.index(1, 0)};
        for (const QModelIndex& index : invalid)
            QVERIFY2(!m_model->data(index, role).isValid(), qPrintable(QString::number(index.row())));
        // Asking for data through bad indexes must not create a movie or a label, not even for row
        // 0.
        QVERIFY(m_model->findChildren<QMovie*>().isEmpty());
        QVERIFY(!Item(0)->Movie() && !Item(0)->Label());
    }

    void setDataTakesTheItemsOverAndResets_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("incoming");
        QTest::newRow("empty into empty") << 0 << 0;
        QTest::newRow("three into empty") << 0 << 3;
        QTest::newRow("empty over two") << 2 << 0;
        QTest::newRow("three over two") << 2 << 3;
    }

    void setDataTakesTheItemsOverAndResets()
    {
        QFETCH(int, before);
        QFETCH(int, incoming);
        std::vector<ItemInfo> first;
        for (int i = 0; i < before; ++i)
            first.push_back(MakeItem(100 + i, 1, m_red));
        m_model->setData(first);
        QListView view;
        // The view sits on the proxy, so the reset must also reach the proxy and its layout.
        view.setModel(m_proxy);

        ChangeLog log(m_model);
        std::vector<ItemInfo> items;
        for (int i = 0; i < incoming; ++i)
            items.push_back(MakeItem(200 + i, 5, m_blue));
        m_model->setData(items);

        // Replacing the content sends one reset and no insert or remove signals.
        QCOMPARE(log.lines, QStringList{QStringLiteral("reset")});
        // setData takes the items over and leaves the caller's vector empty.
        QVERIFY(items.empty());
        QCOMPARE(m_model->rowCount(), incoming);
        QCOMPARE(m_proxy->rowCount(), incoming);
        for (int row = 0; row < incoming; ++row) {
            QCOMPARE(m_model->index(row).data(GiftListViewModel::IdRole).toInt(), 200 + row);
            QCOMPARE(m_model->index(row).data(GiftListViewModel::ImageRole).value<QPixmap>().size(),
                     QSize(8, 8));
            QVERIFY(view.visualRect(m_proxy->index(row, 0)).isValid());
        }
        // There is one ItemInfo child per row, so no item from the earlier content remains.
        QCOMPARE(m_model->findChildren<ItemInfo*>().size(), incoming);
    }

    void updateItemsMerges_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("incoming");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("nothing") << QList<int>{1, 2} << QList<int>{} << QList<int>{1, 2} << QStringList{};
        QTest::newRow("one known id")
            << QList<int>{1, 2, 3} << QList<int>{2} << QList<int>{1, 2, 3} << QStringList{"changed 1-1"};
        // Ids 1 and 2 are rows 0–1 and id 4 is row 3. The changes are announced as ranges of
        // adjacent rows in row order, not in the order the ids came in.
        QTest::newRow("known ids in two runs")
            << QList<int>{1, 2, 3, 4} << QList<int>{4, 1, 2} << QList<int>{1, 2, 3, 4}
            << QStringList{"changed 0-1", "changed 3-3"};
        QTest::newRow("new ids go to the end")
            << QList<int>{1, 2} << QList<int>{9, 8} << QList<int>{1, 2, 9, 8} << QStringList{"inserted 2-3"};
        QTest::newRow("known and new") << QList<int>{1, 2} << QList<int>{7, 2} << QList<int>{1, 2, 7}
                                       << QStringList{"changed 1-1", "inserted 2-2"};
        QTest::newRow("into an empty model")
            << QList<int>{} << QList<int>{5, 6} << QList<int>{5, 6} << QStringList{"inserted 0-1"};
        // A new id that arrives twice is appended only once.
        QTest::newRow("a new id twice is appended once")
            << QList<int>{1} << QList<int>{6, 6} << QList<int>{1, 6} << QStringList{"inserted 1-1"};
        QTest::newRow("two equal rows: the first is updated")
            << QList<int>{3, 3} << QList<int>{3} << QList<int>{3, 3} << QStringList{"changed 0-0"};
    }

    void updateItemsMerges()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, incoming);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, announced);
        std::vector<ItemInfo> items;
        for (int id : before)
            items.push_back(MakeItem(id, 1, m_red, true, true, 5));
        m_model->setData(items);

        std::vector<ItemInfo> update;
        for (int id : incoming)
            update.push_back(MakeItem(id, 77, m_green, false, false, 0));
        ChangeLog log(m_model);
        m_model->UpdateItems(update);

        QCOMPARE(log.lines, announced);
        QCOMPARE(Ids(*m_model), after);
        QCOMPARE(Ids(*m_proxy), after);
        // Unlike setData, UpdateItems leaves the caller's vector as it was.
        QCOMPARE(update.size(), size_t(incoming.size())); // the caller keeps its list
        QSet<int> updatedOnce;
        for (int row = 0; row < after.size(); ++row) {
            const QModelIndex index = m_model->index(row);
            const bool old = row < before.size();
            // A row is expected updated if its id arrived and it is new or the first old row with
            // that id. Example: before {3,3} and incoming {3}: row 0 is updated and recorded, so
            // row 1 is not.
            const bool touched = incoming.contains(after[row]) && (!old || !updatedOnce.contains(after[row]));
            if (old)
                updatedOnce.insert(after[row]);
            QCOMPARE(index.data(GiftListViewModel::PriceRole).toUInt(), touched ? 77u : 1u);
            QCOMPARE(index.data(GiftListViewModel::ImageRole).value<QPixmap>().size(),
                     touched ? QSize(20, 30) : QSize(40, 40));
            // Flags and count of an existing row stay; new rows bring their own.
            QCOMPARE(index.data(GiftListViewModel::MarkFlagRole).toBool(), old);
            QCOMPARE(index.data(GiftListViewModel::LabelFlagRole).toBool(), old);
            // An updated row keeps its own flags and count and takes only the price and the
            // picture.
            QCOMPARE(index.data(GiftListViewModel::CountRole).toInt(), old ? 5 : 0);
        }
        // The merge leaves exactly one item child per row.
        QCOMPARE(m_model->findChildren<ItemInfo*>().size(), after.size());
    }

    void addItemAppendsACopy()
    {
        Fill({1});
        ChangeLog log(m_model);
        ItemInfo item = MakeItem(2, 20, m_green, false, false, 3);
        m_model->addItem(item);
        QCOMPARE(log.lines, QStringList{QStringLiteral("inserted 1-1")});
        QCOMPARE(Ids(*m_model), (QList<int>{1, 2}));
        QCOMPARE(Ids(*m_proxy), (QList<int>{1, 2}));
        QCOMPARE(m_model->index(1).data(GiftListViewModel::CountRole).toInt(), 3);
        QCOMPARE(m_model->index(1).data(GiftListViewModel::ImageRole).value<QPixmap>().size(), QSize(20, 30));
        // The model stores a copy, so the caller's item stays without a parent while the row's
        // item is the model's child.
        QCOMPARE(item.parent(), nullptr);
        QCOMPARE(Item(1)->parent(), m_model);
    }

    void removeItemRemovesTheFirstMatch_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("first of two equal ids") << 2 << QList<int>{1, 3, 2} << QStringList{"removed 1-1"};
        QTest::newRow("first row") << 1 << QList<int>{2, 3, 2} << QStringList{"removed 0-0"};
        QTest::newRow("unknown id") << 9 << QList<int>{1, 2, 3, 2} << QStringList{};
    }

    void removeItemRemovesTheFirstMatch()
    {
        QFETCH(int, id);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, announced);
        std::vector<ItemInfo> items;
        for (int i : {1, 2, 3, 2})
            items.push_back(MakeItem(i, static_cast<quint32>(i), m_red));
        // The second row of id 2 gets price 99, so the check below can tell which of the two rows
        // survived.
        items[3].m_uPrice = 99; // tells the two rows of id 2 apart
        m_model->setData(items);
        ChangeLog log(m_model);
        m_model->removeItem(id);
        QCOMPARE(log.lines, announced);
        QCOMPARE(Ids(*m_model), after);
        // When id 2 is removed, the row left with id 2 (now row 2) must carry price 99. That shows
        // the first match, row 1, was the one removed.
        if (id == 2)
            QCOMPARE(m_model->index(2).data(GiftListViewModel::PriceRole).toUInt(), 99u);
    }

    void removeRowsRemovesExactlyTheRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("middle two") << 1 << 2 << true << QList<int>{1, 4} << QStringList{"removed 1-2"};
        QTest::newRow("all") << 0 << 4 << true << QList<int>{} << QStringList{"removed 0-3"};
        QTest::newRow("last") << 3 << 1 << true << QList<int>{1, 2, 3} << QStringList{"removed 3-3"};
        // A range running past the end is refused whole, with no partial removal and no signal.
        QTest::newRow("past the end") << 3 << 2 << false << QList<int>{1, 2, 3, 4} << QStringList{};
        QTest::newRow("negative row") << -1 << 1 << false << QList<int>{1, 2, 3, 4} << QStringList{};
        QTest::newRow("no rows") << 1 << 0 << false << QList<int>{1, 2, 3, 4} << QStringList{};
        // Row 2 plus INT_MAX would overflow an int, and this call must still be refused without
        // any change.
        QTest::newRow("huge count") << 2 << INT_MAX << false << QList<int>{1, 2, 3, 4} << QStringList{};
    }

    void removeRowsRemovesExactlyTheRange()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, result);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, announced);
        Fill({1, 2, 3, 4});
        ChangeLog log(m_model);
        QCOMPARE(m_model->removeRows(row, count), result);
        QCOMPARE(log.lines, announced);
        QCOMPARE(Ids(*m_model), after);
        QCOMPARE(Ids(*m_proxy), after);
        // No ItemInfo child remains for a removed row.
        QCOMPARE(m_model->findChildren<ItemInfo*>().size(), after.size());
    }

    void removeRowsUnderAParentIsRefused()
    {
        Fill({1, 2});
        // The list is flat, so a removal under a valid parent is refused and the rows stay.
        QVERIFY(!m_model->removeRows(0, 1, m_model->index(0)));
        QCOMPARE(m_model->rowCount(), 2);
    }

    void clearResets()
    {
        Fill({1, 2, 3});
        ChangeLog log(m_model);
        // clear announces exactly one reset and leaves no item children.
        m_model->clear();
        QCOMPARE(log.lines, QStringList{QStringLiteral("reset")});
        QCOMPARE(m_model->rowCount(), 0);
        QCOMPARE(m_proxy->rowCount(), 0);
        QVERIFY(m_model->findChildren<ItemInfo*>().isEmpty());
    }

    void luckyMarkPlaysTheSpecialGiftsAnimation()
    {
        Fill({1, 2});
        // The first request for row 1's frame builds its movie. The frame it returns is 16x16.
        const QPixmap frame = m_model->index(1).data(GiftListViewModel::MarkFrameRole).value<QPixmap>();
        QCOMPARE(frame.size(), QSize(16, 16));
        const ItemInfo* item = Item(1);
        QVERIFY(item->Movie());
        // The movie plays the GIF that sits beside the sample special picture for gift 20002, at
        // the same path but with the extension changed.
        QCOMPARE(item->Movie()->fileName(), giftfixture::SampleSpecialPicture(20002).replace(".png", ".gif"));
        QCOMPARE(item->Movie()->state(), QMovie::Running);
        QCOMPARE(item->Movie()->cacheMode(), QMovie::CacheAll);
        QVERIFY(item->Frame());
        QCOMPARE(item->Frame()->size(), QSize(16, 16));
        QVERIFY(!Item(0)->Movie()); // made only for the row that was asked
        // The special gift's details are fetched from the host's catalogue component.
        QVERIFY(m_host->HasCall(QStringLiteral("IPropData.GetGiftInfo(20002)")));
    }

    void luckyMarkOfAnUnknownSpecialGift_data()
    {
        QTest::addColumn<bool>("component");
        QTest::newRow("gift unknown") << true;
        QTest::newRow("no catalogue component") << false;
    }

    void luckyMarkOfAnUnknownSpecialGift()
    {
        QFETCH(bool, component);
        giftfixture::SetSpecials(*m_host, false, true);
        if (!component)
            QVERIFY(m_host->RemoveComponent("IPropData"));
        Fill({1});
        const QVariant frame = m_model->index(0).data(GiftListViewModel::MarkFrameRole);
        // Even with no picture, the role answers with a QPixmap-typed value, just a null one, and
        // no movie or frame is created.
        QCOMPARE(frame.userType(), int(QMetaType::QPixmap));
        QVERIFY(frame.value<QPixmap>().isNull());
        QVERIFY(!Item(0)->Movie());
        QVERIFY(!Item(0)->Frame());
        QVERIFY(m_model->findChildren<QMovie*>().isEmpty());
    }

    void luckyLabel_data()
    {
        QTest::addColumn<LuckyLabelCase>("row");
        // The special gift's picture is red, the built-in fallback orange.
        {
            LuckyLabelCase row;
            row.known = true;
            row.component = true;
            row.size = QSize(24, 12);
            row.colour = QColor(230, 40, 60);
            QTest::newRow("special gift known") << row;
        }
        {
            LuckyLabelCase row;
            row.known = false;
            row.component = true;
            row.size = QSize(24, 12);
            row.colour = QColor(255, 140, 0);
            QTest::newRow("special gift unknown") << row;
        }
        {
            LuckyLabelCase row;
            row.known = true;
            row.component = false;
            row.size = QSize(24, 12);
            row.colour = QColor(255, 140, 0);
            QTest::newRow("no catalogue component") << row;
        }
    }

    void luckyLabel()
    {
        QFETCH(LuckyLabelCase, row);
        giftfixture::WorkingDir cwd(giftfixture::SampleInstallDir());
        giftfixture::SetSpecials(*m_host, true, row.known);
        if (!row.component)
            QVERIFY(m_host->RemoveComponent("IPropData"));
        Fill({1});
        const QPixmap label = m_model->index(0).data(GiftListViewModel::LabelRole).value<QPixmap>();
        QCOMPARE(label.size(), row.size);
        // (6,6) lies inside the 24x12 label.
        QCOMPARE(label.toImage().pixelColor(6, 6), row.colour);
    }

    void luckyLabelStaysForTheItemsLifetime()
    {
        Fill({1});
        const QPixmap first = m_model->index(0).data(GiftListViewModel::LabelRole).value<QPixmap>();
        const QPixmap* kept = Item(0)->Label();
        QVERIFY(kept);
        // Host calls are cleared, so only calls made after the first label request are counted.
        m_host->ClearCalls();
        // The special gift is turned unknown after the first request. A label built afresh would
        // then look different, but the kept one must not change.
        giftfixture::SetSpecials(*m_host, true, false);
        const QPixmap again = m_model->index(0).data(GiftListViewModel::LabelRole).value<QPixmap>();
        QCOMPARE(Item(0)->Label(), kept);
        QCOMPARE(again.toImage(), first.toImage());
        // The second request makes no catalogue call at all.
        QCOMPARE(m_host->CountCalls(QStringLiteral("IPropData.")), 0);
    }

    void copiesNeverShareTheLuckyPictures()
    {
        Fill({1});
        // Asking for both roles makes the original build its movie, frame and label.
        m_model->index(0).data(GiftListViewModel::MarkFrameRole);
        m_model->index(0).data(GiftListViewModel::LabelRole);
        const ItemInfo& original = *Item(0);
        QVERIFY(original.Movie() && original.Frame() && original.Label());

        // Copies take the item's data but get no parent, movie, frame or label of their own.
        ItemInfo copy(original);
        QCOMPARE(copy.m_nGiftId, 1);
        QCOMPARE(copy.m_pixImage.size(), QSize(40, 40));
        QCOMPARE(copy.parent(), nullptr);
        QVERIFY(!copy.Movie() && !copy.Frame() && !copy.Label());

        // Assigning over an existing item behaves the same way: its data is taken and no lucky
        // picture comes along.
        ItemInfo assigned = MakeItem(5, 5);
        assigned = original;
        QCOMPARE(assigned.m_nGiftId, 1);
        QVERIFY(!assigned.Movie() && !assigned.Frame() && !assigned.Label());

        copy.m_nGiftId = 2;
        // The added copy builds its own movie on request, separate from the original's.
        m_model->addItem(copy);
        m_model->index(1).data(GiftListViewModel::MarkFrameRole);
        QVERIFY(Item(1)->Movie());
        QVERIFY(Item(1)->Movie() != Item(0)->Movie());
    }

    // A new frame repaints the item's own cell only, also after rows moved in the vector.
    void frameChangesRepaintOneCell_data()
    {
        QTest::addColumn<QString>("shuffle");
        QTest::newRow("as set") << QString();
        QTest::newRow("after rows were appended") << QStringLiteral("append");
        QTest::newRow("after a row before it was removed") << QStringLiteral("remove");
    }

    void frameChangesRepaintOneCell()
    {
        QFETCH(QString, shuffle);
        Fill({1, 2, 3, 4});
        QListView view; // the stock painter: it never asks for the lucky mark itself
        view.setViewMode(QListView::IconMode);
        view.setModel(m_model);
        m_model->SetListView(&view);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        m_model->index(2).data(GiftListViewModel::MarkFrameRole);
        QMovie* movie = Item(2)->Movie();
        QVERIFY(movie);
        // The paused movie changes frame only when jumpToNextFrame is called, so the repaint
        // happens at a known moment.
        movie->setPaused(true);
        if (shuffle == QLatin1String("append")) {
            std::vector<ItemInfo> more;
            // Thirty new rows go through UpdateItems before the frame change.
            for (int id = 10; id < 40; ++id)
                more.push_back(MakeItem(id, 1, m_blue));
            m_model->UpdateItems(more);
        } else if (shuffle == QLatin1String("remove")) {
            // Removing id 1 moves the lucky item from row 2 to row 1.
            m_model->removeItem(1);
        }
        const int row = shuffle == QLatin1String("remove") ? 1 : 2;
        // The movie stays with its item through the change in rows.
        QCOMPARE(Item(row)->Movie(), movie);
        PaintLog paints;
        view.viewport()->installEventFilter(&paints);
        // The filter goes in first, and then Settle swallows the paints left from layout, so only
        // the frame's repaint is recorded.
        paints.Settle();
        movie->jumpToNextFrame();
        QTRY_VERIFY(!paints.rects.isEmpty());
        const QRect cell = view.visualRect(m_model->index(row));
        // Every recorded paint must lie inside the cell of the row that now holds the item.
        for (const QRect& rect : paints.rects)
            QVERIFY2(cell.contains(rect), qPrintable(QStringLiteral("repainted %1,%2 %3x%4")
                                                         .arg(rect.x())
                                                         .arg(rect.y())
                                                         .arg(rect.width())
                                                         .arg(rect.height())));
        view.hide();
    }

    void updateRepaintsTheFirstRowOfAnId()
    {
        std::vector<ItemInfo> items;
        // Ids 5, 7 and 7: an update for id 7 must repaint row 1 only, not row 2.
        for (int id : {5, 7, 7})
            items.push_back(MakeItem(id, 1, m_red));
        m_model->setData(items);
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setModel(m_model);
        m_model->SetListView(&view);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintLog paints;
        view.viewport()->installEventFilter(&paints);
        paints.Settle();
        // The request names an id, not a row; the model finds that id's first row.
        m_model->OnUpdateModelIndex(7);
        QTRY_VERIFY(!paints.rects.isEmpty());
        for (const QRect& rect : paints.rects)
            QVERIFY(view.visualRect(m_model->index(1)).contains(rect));
        view.hide();
    }

    void updateOfAnIdWithoutViewOrRow()
    {
        Fill({1});
        // With no view set, an update request changes nothing.
        m_model->OnUpdateModelIndex(1); // no view yet
        auto* view = new QListView;
        view->setModel(m_model);
        m_model->SetListView(view);
        // An id with no row changes nothing.
        m_model->OnUpdateModelIndex(42);
        delete view;
        m_model->OnUpdateModelIndex(1); // the view is gone: forgotten, not touched
        // None of these requests changes the rows.
        QCOMPARE(m_model->rowCount(), 1);
    }

    void destroyingTheModelDestroysItsRowsAndMovies()
    {
        Fill({1, 2});
        // Row 0's movie now exists, so deleting the model must also take the movie.
        m_model->index(0).data(GiftListViewModel::MarkFrameRole);
        QPointer<QMovie> movie = Item(0)->Movie();
        // Item returns a const pointer, but QPointer<ItemInfo> needs a non-const one, hence the
        // const_cast.
        QPointer<ItemInfo> item = const_cast<ItemInfo*>(Item(1));
        QVERIFY(movie && item);
        delete m_model;
        m_model = nullptr;
        // The QPointers turn null, which shows that the model's deletion destroyed both the movie
        // and the row item.
        QVERIFY(!movie);
        QVERIFY(!item);
    }
};

QTEST_MAIN(TestGiftModel)
#include "tst_giftmodel.moc"
