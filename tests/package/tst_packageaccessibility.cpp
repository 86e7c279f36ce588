// The backpack for screen readers and the keyboard, inside a real gift dialog fed from
// the simulated host: every interactive element of the container is named, every
// painted cell is named from the catalogue and described as its hover card, a press
// does what a click does, and a keyboard-only journey ends in the dialog's signal.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include "AccessibleAudit.h"
#include "ExtendWidgets/CTabWidget.h"
#include "PackageFixture.h"
#include "TestSupport.h"
#include "gift/GiftTypes.h"
#include "giftdialog/CGiftUIDlg.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageListView.h"
#include "package/PackagePreview.h"
#include "package/PackageStampPage.h"

using packagefixture::Owned;

namespace {

enum Page
{
    Gifts = 0,
    Stamps = 1,
    Coupons = 2,
};

const char* const kPageNames[] = {"gifts", "stamps", "coupons"};

// Gifts: 1006 掌声 x1, 1002 城堡 x2, 1001 玫瑰 x3 (dated); stamps 1 可爱 x1, 2 霸气 x3
// (dated); coupons (7001, 1) x1, (8001, 2) x2.
class Fixture
{
public:
    Fixture()
    {
        dialog.Initialize(GIFT_VIEW_ROOM);
        dialog.resize(434, 255);
        dialog.move(100, 300);
        dialog.show();
        dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"))->setCurrentIndex(3);
        container = dialog.GetPackageContainer();
        pages[Gifts] = container->findChild<PackageGiftPage*>();
        pages[Stamps] = container->findChild<PackageStampPage*>();
        pages[Coupons] = container->findChild<PackageCouponPage*>();
        container->UpdateGiftInPackage(
            {Owned(1006, 1), Owned(1002, 2), Owned(1001, 3, "2024-06-01", "2024-06-30")});
        container->UpdateStampInPackage({Owned(1, 1), Owned(2, 3, "2024-06-01", "2024-06-30")});
        container->UpdateCouponInPackage({{Owned(7001, 1), 1}, {Owned(8001, 2), 2}});
    }

    bool Active()
    {
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    PackageListView* Grid(int page) const { return pages[page]->findChild<PackageListView*>(); }

    QAccessibleInterface* GridInterface(int page) const
    {
        return QAccessible::queryAccessibleInterface(Grid(page));
    }

    // What a choice shows on a page: the chosen row, the grid's selected rows, the
    // texts of the form's labels and the count box's entries.
    QStringList ChoiceState(int page) const
    {
        QStringList state{QStringLiteral("chosen %1").arg(SelectedRow(page))};
        for (const QModelIndex& index : Grid(page)->selectionModel()->selectedIndexes())
            state << QStringLiteral("selected %1").arg(index.row());
        for (QLabel* label : pages[page]->findChildren<QLabel*>())
            if (!qobject_cast<PackagePreview*>(label->parentWidget()))
                state << label->objectName() + QLatin1Char('=') + label->text();
        if (auto* count = pages[page]->findChild<QComboBox*>(QStringLiteral("m_pComboCount")))
            for (int i = 0; i < count->count(); ++i)
                state << QStringLiteral("count entry ") + count->itemText(i);
        return state;
    }

    int SelectedRow(int page) const
    {
        return page == Gifts    ? static_cast<PackageGiftPage*>(pages[page])->SelectedRow()
               : page == Stamps ? static_cast<PackageStampPage*>(pages[page])->SelectedRow()
                                : static_cast<PackageCouponPage*>(pages[page])->SelectedRow();
    }

    CGiftUIDlg dialog;
    CPackageContainer* container = nullptr;
    QWidget* pages[3] = {};
};

// The dialog's three signals, each call as one line.
class SignalLog : public QObject
{
public:
    explicit SignalLog(CGiftUIDlg* dialog)
    {
        connect(dialog, &CGiftUIDlg::SigUseGiftInPackage, this,
                [this](uint32 to, int id, int count, bool flag) {
                    lines << QStringLiteral("gift %1 %2 %3 %4").arg(to).arg(id).arg(count).arg(flag);
                });
        connect(dialog, &CGiftUIDlg::SigUseStampInPackage, this,
                [this](uint32 to, int id) { lines << QStringLiteral("stamp %1 %2").arg(to).arg(id); });
        connect(dialog, &CGiftUIDlg::SigUseCouponInPackage, this,
                [this](uint16 id, int kind) { lines << QStringLiteral("coupon %1 %2").arg(id).arg(kind); });
    }
    QStringList lines;
};

// The lines the hover card shows (name, value, expiry) after the pointer moved onto a
// row's cell.
QStringList HoverCard(PackageListView* grid, int row)
{
    const QPoint centre = grid->visualRect(grid->model()->index(row, 0)).center();
    QMouseEvent move(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QStringList lines;
    auto* card = grid->parentWidget()->findChild<PackagePreview*>();
    if (!card || !card->isVisible())
        return lines;
    for (QLabel* label : card->findChildren<QLabel*>())
        if (label->width() == 110)
            lines << label->text();
    return lines;
}

void MoveAway()
{
    QCursor::setPos(QPoint(1, 1));
    QApplication::processEvents();
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return iface ? testsupport::SpokenName(iface) : QStringLiteral("<none>");
}

} // namespace

class TestPackageAccessibility : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        commonui::RegisterGiftTypes();
    }

    void init()
    {
        MoveAway();
        m_host = new hostsim::HostSim;
        m_host->Install();
        packagefixture::Populate(*m_host);
    }

    void cleanup()
    {
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // Each page in turn: nothing a user can act on is anonymous, painted cells included.
    void everyInteractiveElementIsNamed_data()
    {
        QTest::addColumn<int>("page");
        for (int page : {Gifts, Stamps, Coupons})
            QTest::newRow(kPageNames[page]) << page;
    }

    void everyInteractiveElementIsNamed()
    {
        QFETCH(int, page);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        f.container->setCurrentIndex(page);
        QAccessibleInterface* grid = f.GridInterface(page);
        QVERIFY(grid);
        // The cells themselves, not the stock view's empty ones.
        QCOMPARE(grid->childCount(), 2 + (page == Gifts));
        const QStringList unnamed = testsupport::UnnamedAccessibles(f.container);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    // A cell is named by its item and the pieces owned; its description is what the
    // hover card says beside the name.
    void cellsAreNamedAndDescribedAsTheirCards_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("gift, one piece") << int(Gifts) << 0 << "掌声, 1个"
                                         << "价值:1豆, 无限期";
        QTest::newRow("gift, dated") << int(Gifts) << 2 << "玫瑰, 3个"
                                     << "价值:10豆, 2024-06-01-2024-06-30";
        QTest::newRow("stamp") << int(Stamps) << 1 << "霸气, 3个"
                               << "价值:200豆, 2024-06-01-2024-06-30";
        QTest::newRow("coupon") << int(Coupons) << 1 << "座驾券, 2个"
                                << "价值:3000豆, 无限期";
    }

    void cellsAreNamedAndDescribedAsTheirCards()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        f.container->setCurrentIndex(page);
        QAccessibleInterface* cell = f.GridInterface(page)->child(row);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->text(QAccessible::Description), description);
        const QStringList card = HoverCard(f.Grid(page), row);
        QCOMPARE(card.size(), 3);
        QVERIFY2(name.startsWith(card[0]), qPrintable(card.join(QLatin1Char('|'))));
        QCOMPARE(description, card[1] + QStringLiteral(", ") + card[2]);
        // Where a screen reader points is where the cell is painted.
        const QRect cellRect = f.Grid(page)->visualRect(f.Grid(page)->model()->index(row, 0));
        QCOMPARE(cell->rect().center(), f.Grid(page)->viewport()->mapToGlobal(cellRect.center()));
    }

    // The gift cells read the catalogue by id: a renamed gift is announced by its new name.
    void giftCellsFollowTheCatalogue()
    {
        Fixture f;
        m_host->SetCommonGifts({packagefixture::Gift(1006, 1, QStringLiteral("热烈掌声"))});
        QCOMPARE(f.GridInterface(Gifts)->child(0)->text(QAccessible::Name), QStringLiteral("热烈掌声, 1个"));
    }

    // Pressing a cell for a screen reader leaves the page exactly as a click on it does.
    void pressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        for (int page : {Gifts, Stamps, Coupons})
            for (int row : {0, 1})
                QTest::addRow("%s, row %d", kPageNames[page], row) << page << row;
    }

    void pressDoesWhatAClickDoes()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QStringList clicked;
        {
            Fixture f;
            QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
            f.container->setCurrentIndex(page);
            PackageListView* grid = f.Grid(page);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, 0)).center());
            clicked = f.ChoiceState(page);
        }
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        f.container->setCurrentIndex(page);
        const QStringList before = f.ChoiceState(page);
        QAccessibleInterface* cell = f.GridInterface(page)->child(row);
        QVERIFY(!cell->state().selected);
        QAccessibleActionInterface* action = cell->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.SelectedRow(page), row);
        QCOMPARE(f.ChoiceState(page), clicked);
        QVERIFY(f.ChoiceState(page) != before);
        QVERIFY(cell->state().selected);
    }

    // Keyboard only: Tab onto the grid, an arrow, Space to choose, Tab through the
    // page's boxes (each named) to its button, Space: the dialog's signal.
    void keyboardJourneyEndsInTheDialogSignal_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("chooseKey");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QString>("emitted");
        const QStringList giftStops{"赠予", "数量", "发送"};
        QTest::newRow("gifts") << int(Gifts) << int(Qt::Key_Space) << giftStops << "gift 10002 1002 1 1";
        QTest::newRow("stamps") << int(Stamps) << int(Qt::Key_Space) << QStringList{"赠予", "使用"}
                                << "stamp 10002 2";
        QTest::newRow("coupons") << int(Coupons) << int(Qt::Key_Space) << QStringList{"使用"}
                                 << "coupon 8001 2";
        // Enter chooses the current cell and, as on the whole page, sends at once.
        QTest::newRow("gifts, Enter")
            << int(Gifts) << int(Qt::Key_Enter) << QStringList() << "gift 10002 1002 1 1";
        QTest::newRow("stamps, Return")
            << int(Stamps) << int(Qt::Key_Return) << QStringList() << "stamp 10002 2";
    }

    void keyboardJourneyEndsInTheDialogSignal()
    {
        QFETCH(int, page);
        QFETCH(int, chooseKey);
        QFETCH(QStringList, stops);
        QFETCH(QString, emitted);
        Fixture f;
        QVERIFY(f.Active());
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        f.container->setCurrentIndex(page);
        PackageListView* grid = f.Grid(page);
        grid->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        grid->setCurrentIndex(grid->model()->index(0, 0));
        SignalLog log(&f.dialog);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(f.SelectedRow(page), -1); // an arrow only moves the frame
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(chooseKey));
        QCOMPARE(f.SelectedRow(page), 1);
        QCOMPARE(f.GridInterface(page)->focusChild(), f.GridInterface(page)->child(1));
        for (const QString& stop : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(AccessibleName(QApplication::focusWidget()), stop);
            QVERIFY(f.pages[page]->isAncestorOf(QApplication::focusWidget()));
        }
        if (!stops.isEmpty()) {
            QVERIFY(log.lines.isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QCOMPARE(log.lines, QStringList{emitted});
    }

    // Enter on the grid where the current cell is already the choice sends that choice
    // as it stands: the count the user typed is not reset by a second choice.
    void enterKeepsTheTypedCount()
    {
        Fixture f;
        QVERIFY(f.Active());
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        PackageListView* grid = f.Grid(Gifts);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(2, 0)).center());
        auto* count = f.pages[Gifts]->findChild<QComboBox*>(QStringLiteral("m_pComboCount"));
        count->setEditText(QStringLiteral("3"));
        grid->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        SignalLog log(&f.dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(log.lines, QStringList{QStringLiteral("gift 10002 1001 3 1")});
    }
};

QTEST_MAIN(TestPackageAccessibility)
#include "tst_packageaccessibility.moc"
