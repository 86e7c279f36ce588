// The backpack pages inside a real gift dialog fed from the simulated host: clicks
// on cells, the labels and the count box, the refusals, the three signals, Return
// and Enter, the selection across updates, the header's tabs and the hover card.

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "ExtendWidgets/CTabWidget.h"
#include "PackageFixture.h"
#include "TestSupport.h"
#include "giftdialog/CGiftUIDlg.h"
#include "gift/CUserCombox.h"
#include "gift/GiftListViewModel.h"
#include "gift/GiftPainting.h"
#include "package/CPackageContainer.h"
#include "package/PackageCouponPage.h"
#include "package/PackageGiftPage.h"
#include "package/PackageListView.h"
#include "package/PackageModel.h"
#include "package/PackagePreview.h"
#include "package/PackageStampPage.h"

using packagefixture::Owned;

namespace {

// Each value is both the container's page index passed to setCurrentIndex and the index into
// kPageNames, so the order here must match the container's page order.
enum Page
{
    Gifts = 0,
    Stamps = 1,
    Coupons = 2,
};

// Indexed by a Page value to build data-row titles, so it must stay in the same order as the enum.
const char* const kPageNames[] = {"gifts", "stamps", "coupons"};

// The owned items every test starts with. Gifts: 1006 (1 bean) x1, 1002 (500) x2,
// 1001 (10) x3, 1003 (3268621) x6, 1004 (100) x30.
std::vector<PropInPackage> OwnedGifts()
{
    // The grids list items in this order: row 2 is 1001, row 4 is 1004, row 0 is 1006, as the
    // emitted lines in the tests below confirm. Only row 2 has a validity period.
    return {Owned(1006, 1), Owned(1002, 2), Owned(1001, 3, "2024-06-01", "2024-06-30"), Owned(1003, 6),
            Owned(1004, 30)};
}

std::vector<PropInPackage> OwnedStamps()
{
    // Row 1 has a validity period, which the hover card shows instead of the unlimited-duration
    // text that rows 0 and 2 get.
    return {Owned(1, 1), Owned(2, 3, "2024-06-01", "2024-06-30"), Owned(3, 2)};
}

std::vector<std::pair<PropInPackage, int>> OwnedCoupons()
{
    // The second member of each pair is the coupon's kind, read back through
    // PackageModel::KindRole. Id 70001 does not fit in 16 bits, which one row of the signal test
    // relies on.
    return {{Owned(7001, 1), 1}, {Owned(8001, 2), 2}, {Owned(9001, 5), 3}, {Owned(70001, 1), 3}};
}

// Removes the rows in `drop` (by position) from a list.
template <class T> std::vector<T> Without(std::vector<T> items, std::initializer_list<int> drop)
{
    // Positions in `drop` refer to the original list. Positions outside it are ignored, and a
    // repeated position removes only one row. For example, Without(OwnedStamps(), {2}) keeps rows
    // 0 and 1.
    std::vector<T> kept;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (std::find(drop.begin(), drop.end(), i) == drop.end())
            kept.push_back(items[static_cast<size_t>(i)]);
    return kept;
}

// The gift dialog on its backpack tab, with the items above.
class Fixture
{
public:
    Fixture()
    {
        // Everything after this, including showing the dialog and switching tabs, needs the dialog
        // to be initialized first.
        dialog.Initialize(GIFT_VIEW_ROOM);
        dialog.resize(434, 255);
        dialog.move(100, 300);
        // The dialog must be shown before Exposed can succeed and before simulated clicks or
        // hovers can reach the cells.
        dialog.show();
        // Tab index 3 holds the package container. With it current, the pages are visible and sit
        // inside the dialog's tab widget, which is where a page looks for its dialog.
        dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"))->setCurrentIndex(3);
        container = dialog.GetPackageContainer();
        // findChild returns the first match. Each page type is looked up once, so the fixture
        // relies on the container holding one page of each kind.
        gifts = container->findChild<PackageGiftPage*>();
        stamps = container->findChild<PackageStampPage*>();
        coupons = container->findChild<PackageCouponPage*>();
        // The lists are sent after the pages are found, and every test starts from exactly these
        // three lists.
        container->UpdateGiftInPackage(OwnedGifts());
        container->UpdateStampInPackage(OwnedStamps());
        container->UpdateCouponInPackage(OwnedCoupons());
    }

    // Tests QVERIFY this before any input, because mouse events on a window that is not yet
    // exposed may not reach the grid.
    bool Exposed() { return QTest::qWaitForWindowExposed(&dialog); }

    QWidget* PageWidget(int page) const
    {
        // Any value other than Gifts or Stamps falls through to the coupon page.
        return page == Gifts    ? static_cast<QWidget*>(gifts)
               : page == Stamps ? static_cast<QWidget*>(stamps)
                                : static_cast<QWidget*>(coupons);
    }
    PackageListView* Grid(int page) const
    {
        return page == Gifts ? gifts->Grid() : page == Stamps ? stamps->Grid() : coupons->Grid();
    }
    int SelectedRow(int page) const
    {
        return page == Gifts    ? gifts->SelectedRow()
               : page == Stamps ? stamps->SelectedRow()
                                : coupons->SelectedRow();
    }
    QAbstractButton* Button(int page) const
    {
        // The gift page's button has a different object name from the stamp and coupon pages'
        // buttons.
        return PageWidget(page)->findChild<QAbstractButton*>(
            page == Gifts ? QStringLiteral("GiftPanel_GiftButton") : QStringLiteral("m_pBtSend"));
    }
    QLabel* Label(int page, const char* name) const
    {
        return PageWidget(page)->findChild<QLabel*>(QLatin1String(name));
    }
    // Only the gift page has a count box, so this is meaningful only for gift rows.
    QComboBox* CountBox() const { return gifts->findChild<QComboBox*>(QStringLiteral("m_pComboCount")); }

    // Shows the page and clicks the middle of a row's cell.
    void Click(int page, int row)
    {
        // Switching to the page first makes its grid visible. visualRect then returns real
        // geometry, and the click lands on the intended cell.
        container->setCurrentIndex(page);
        PackageListView* grid = Grid(page);
        // The point is the centre of the row's cell in viewport coordinates, which is what
        // mouseClick on the viewport expects.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }

    // Every recipient box in the dialog follows the host's current chat target.
    void ChooseRecipient(hostsim::HostSim& host)
    {
        // Id 10002 is the recipient that appears as the first number in every expected gift and
        // stamp line.
        host.SendCurrentUserChanged(10002, QStringLiteral("小明"));
    }

    // The same kind of update as at the start, with a changed list.
    void Update(int page, std::initializer_list<int> drop)
    {
        // The full starting list is re-sent minus the dropped positions. An empty `drop` re-sends
        // the identical list.
        if (page == Gifts)
            container->UpdateGiftInPackage(Without(OwnedGifts(), drop));
        else if (page == Stamps)
            container->UpdateStampInPackage(Without(OwnedStamps(), drop));
        else
            container->UpdateCouponInPackage(Without(OwnedCoupons(), drop));
    }

    // The dialog is held by value, so it is destroyed with the fixture. cleanup then checks that
    // no top-level window is left behind.
    CGiftUIDlg dialog;
    // These pointers are children of the dialog and are valid only while `dialog` lives.
    CPackageContainer* container = nullptr;
    PackageGiftPage* gifts = nullptr;
    PackageStampPage* stamps = nullptr;
    PackageCouponPage* coupons = nullptr;
};

// The dialog's three signals, each call as one line.
class SignalLog : public QObject
{
public:
    // The log is the context of each connection, so the connections end when the log is destroyed.
    // Only signals emitted after construction are recorded, which lets tests build the log after
    // their setup clicks.
    explicit SignalLog(CGiftUIDlg* dialog)
    {
        connect(dialog, &CGiftUIDlg::SigUseGiftInPackage, this,
                [this](uint32 to, int id, int count, bool flag) {
                    // The bool is formatted as a number, so a true flag appears as the trailing 1
                    // in the expected gift lines.
                    lines << QStringLiteral("gift %1 %2 %3 %4").arg(to).arg(id).arg(count).arg(flag);
                });
        connect(dialog, &CGiftUIDlg::SigUseStampInPackage, this,
                [this](uint32 to, int id) { lines << QStringLiteral("stamp %1 %2").arg(to).arg(id); });
        // The id arrives already narrowed to 16 bits, so a coupon id above 65535 is logged in its
        // wrapped form.
        connect(dialog, &CGiftUIDlg::SigUseCouponInPackage, this,
                [this](uint16 id, int kind) { lines << QStringLiteral("coupon %1 %2").arg(id).arg(kind); });
    }
    // One entry per emission, in emission order. Tests compare the whole list, so any extra or
    // early signal fails them.
    QStringList lines;
};

// Counts the Return and Enter key presses that reach a widget.
class KeyWatch : public QObject
{
public:
    int presses = 0;

protected:
    // The filter only observes: it returns the base-class result instead of consuming the event,
    // so the key press continues to the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                ++presses;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Only labels exactly 110 pixels wide are collected, in the order findChildren returns them. The
// tests expect these to be the name, value and expiry lines, with the picture checked separately
// through the movie.
QStringList CardLines(PackagePreview* card)
{
    QStringList lines;
    for (QLabel* label : card->findChildren<QLabel*>())
        if (label->width() == 110)
            lines << label->text();
    return lines;
}

// The card's animation: the one made last (the ones it replaced are on their way out).
QMovie* CurrentMovie(PackagePreview* card)
{
    // Flushing deferred deletions first removes movies that were replaced and scheduled for
    // deletion. Exactly one must remain; otherwise the function returns null, and the caller's
    // QVERIFY fails.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QMovie*> movies = card->findChildren<QMovie*>();
    return movies.size() == 1 ? movies.first() : nullptr;
}

void MoveAway()
{
    // This parks the cursor at screen point (1, 1), outside the dialog placed at (100, 300). No
    // cell is hovered at the start of a test, and leaving the grid can be produced on demand.
    // processEvents delivers the resulting leave and move events.
    QCursor::setPos(QPoint(1, 1));
    QApplication::processEvents();
}

} // namespace

// Each test builds its own Fixture against the host created in init. The host is deleted in
// cleanup, after the fixture has gone out of scope.
class TestPackagePages : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    void initTestCase()
    {
        // Runs once before all tests. A fixed style keeps the widget geometry and painted colours
        // independent of the platform style, and the hover-outline test reads exact pixels.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        commonui::RegisterGiftTypes();
    }

    void init()
    {
        // Runs before every test. The cursor is moved away first, so a test never starts with a
        // leftover hover.
        MoveAway();
        // A fresh host is installed and populated before the test body constructs its Fixture, so
        // the dialog built there sees this host's data.
        m_host = new hostsim::HostSim;
        m_host->Install();
        packagefixture::Populate(*m_host);
    }

    void cleanup()
    {
        // Deleting the host runs after the test's fixture is gone. The check then fails, listing
        // the returned names, if any top-level window outlived the test.
        delete m_host;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // ---- gift page --------------------------------------------------------------

    void giftPageShowsWhatIsOwned_data()
    {
        // Each row gives a gift row to click, the expected count-box entries in order, the price
        // label and the owned-count label.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("owned");
        // The expected entry lists differ per owned count. In every row, the box starts at "1" and
        // the price is that of a single piece.
        QTest::newRow("1 piece") << 0 << QStringList{"1", "0", "1"} << "1豆"
                                 << "1个";
        QTest::newRow("2 pieces") << 1 << QStringList{"1", "2"} << "500豆"
                                  << "2个";
        QTest::newRow("3 pieces") << 2 << QStringList{"1", "2", "3"} << "10豆"
                                  << "3个";
        QTest::newRow("6 pieces") << 3 << QStringList{"1", "4", "6"} << "3268621豆"
                                  << "6个";
    }

    void giftPageShowsWhatIsOwned()
    {
        QFETCH(int, row);
        QFETCH(QStringList, counts);
        QFETCH(QString, price);
        QFETCH(QString, owned);
        Fixture f;
        QVERIFY(f.Exposed());
        // The click alone must fill the count box, both labels and the page's selection. No button
        // press is involved.
        f.Click(Gifts, row);
        QStringList entries;
        for (int i = 0; i < f.CountBox()->count(); ++i)
            entries << f.CountBox()->itemText(i);
        QCOMPARE(entries, counts);
        QCOMPARE(f.CountBox()->currentText(), QStringLiteral("1"));
        QCOMPARE(f.Label(Gifts, "m_pLabelPrice")->text(), price);
        QCOMPARE(f.Label(Gifts, "m_pLabelGiftNum")->text(), owned);
        QCOMPARE(f.gifts->SelectedRow(), row);
    }

    void typedCountsPriceTheGift_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("price");
        // Non-numeric text leaves the single-piece price. "3" on the 10-bean gift prices 3 × 10 =
        // 30.
        QTest::newRow("abc leaves the price") << 2 << "abc"
                                              << "10豆";
        QTest::newRow("3 at 10 beans") << 2 << "3"
                                       << "30豆";
        // 1314 × 3268621 = 4294967994, which is 698 above 2^32 = 4294967296. The label shows it in
        // ten-thousands, 429496, so the product must be computed without wrapping at 32 bits.
        QTest::newRow("6 x 3268621 beyond 32 bits, in ten-thousands") << 3 << "1314"
                                                                      << "429496万 豆";
    }

    void typedCountsPriceTheGift()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, price);
        Fixture f;
        QVERIFY(f.Exposed());
        f.Click(Gifts, row);
        // setEditText sets the text directly rather than typing it, so this checks only how the
        // price follows the text.
        f.CountBox()->setEditText(text);
        QCOMPARE(f.Label(Gifts, "m_pLabelPrice")->text(), price);
    }

    void countBoxNeitherCompletesNorKeepsOldValidators()
    {
        Fixture f;
        QVERIFY(f.Exposed());
        QComboBox* box = f.CountBox();
        // Switching between the 30-piece row and the 6-piece row rebuilds the count box's
        // validator. Afterwards exactly one QIntValidator child may remain: the box's current one,
        // with top 30 from row 4. Validators from earlier clicks must be deleted, not just
        // replaced.
        f.Click(Gifts, 4); // 30 pieces: "1", "20", "30"
        f.Click(Gifts, 3); // 6 pieces
        f.Click(Gifts, 4);
        const QList<QIntValidator*> validators = box->findChildren<QIntValidator*>();
        QCOMPARE(validators.size(), 1);
        QCOMPARE(validators.first()->top(), 30);
        QCOMPARE(box->validator(), validators.first());

        // Completion acts on a line edit that has the focus, as when the user types.
        f.dialog.activateWindow();
        // The window must be active before the line edit can actually take focus. QTRY_VERIFY
        // waits because focus changes arrive through events.
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        box->lineEdit()->setFocus();
        QTRY_VERIFY(box->lineEdit()->hasFocus());
        box->lineEdit()->clear();
        // Typing "2" must stay "2" even though "20" is an entry. The following "x" is rejected by
        // the integer validator, so the price is 2 × 100 = 200 on the 100-bean gift.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("2"));
        QCOMPARE(box->currentText(), QStringLiteral("2")); // not completed to "20"
        QTest::keyClicks(box->lineEdit(), QStringLiteral("x"));
        QCOMPARE(box->currentText(), QStringLiteral("2"));
        QCOMPARE(f.Label(Gifts, "m_pLabelPrice")->text(), QStringLiteral("200豆"));
    }

    // ---- refusals and signals ---------------------------------------------------

    // Each page refuses in its own order until everything it needs is chosen.
    void refusalsComeInOrder_data()
    {
        QTest::addColumn<int>("page");
        // Steps run in order. "row N" clicks row N of the tested page, and "told" lists the
        // message-box texts in the order they appear.
        QTest::addColumn<QStringList>("steps"); // "press", "recipient", "row N"
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("emitted");
        // The gift page asks for the recipient before the gift, so a chosen gift alone still gets
        // the recipient message. Once both are chosen, one press emits gift 1001 with count 1.
        QTest::newRow("gifts: recipient first")
            << int(Gifts) << QStringList{"press", "row 2", "press", "recipient", "press"}
            << QStringList{"请选择要赠送的好友", "请选择要赠送的好友"} << QStringList{"gift 10002 1001 1 1"};
        QTest::newRow("gifts: then the gift")
            << int(Gifts) << QStringList{"recipient", "press", "row 2", "press"}
            << QStringList{"请选择赠送的礼物"} << QStringList{"gift 10002 1001 1 1"};
        // The stamp page checks the opposite way round: the stamp first, then the user.
        QTest::newRow("stamps: stamp first")
            << int(Stamps) << QStringList{"press", "recipient", "press", "row 1", "press"}
            << QStringList{"请选择印章", "请选择印章"} << QStringList{"stamp 10002 2"};
        QTest::newRow("stamps: then the user")
            << int(Stamps) << QStringList{"row 1", "press", "recipient", "press"}
            << QStringList{"请选择用户!"} << QStringList{"stamp 10002 2"};
        // The coupon page never needs a recipient. Row 1 is coupon 8001 of kind 2.
        QTest::newRow("coupons: no recipient needed")
            << int(Coupons) << QStringList{"press", "row 1", "press"} << QStringList{"请选择奖券"}
            << QStringList{"coupon 8001 2"};
    }

    void refusalsComeInOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        QFETCH(QStringList, emitted);
        Fixture f;
        QVERIFY(f.Exposed());
        f.container->setCurrentIndex(page);
        SignalLog log(&f.dialog);
        ModalHelper modal;
        // One PressMsgBoxButton call is made per expected message, so each refusal's message box
        // is answered and the loop can continue.
        for (int i = 0; i < told.size(); ++i)
            modal.PressMsgBoxButton(1);
        for (const QString& step : steps) {
            if (step == QLatin1String("press"))
                QTest::mouseClick(f.Button(page), Qt::LeftButton);
            else if (step == QLatin1String("recipient"))
                f.ChooseRecipient(*m_host);
            else
                f.Click(page, step.mid(4).toInt());
        }
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join("; ")));
        QStringList seen;
        for (const ModalHelper::SeenDialog& d : modal.Dialogs())
            seen << d.text;
        QCOMPARE(seen, told);
        // Comparing the full log proves nothing was emitted on any of the refused presses.
        QCOMPARE(log.lines, emitted);
    }

    void usingAnItemEmitsOnTheDialog_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("count"); // typed into the gift page's count box
        QTest::addColumn<QString>("emitted");
        // The count is written into the editable count box. Rows with an empty count skip that
        // step.
        QTest::newRow("gift, 3 typed") << int(Gifts) << 2 << "3"
                                       << "gift 10002 1001 3 1";
        QTest::newRow("gift, an entry") << int(Gifts) << 4 << "10"
                                        << "gift 10002 1004 10 1";
        QTest::newRow("stamp") << int(Stamps) << 2 << ""
                               << "stamp 10002 3";
        QTest::newRow("function-prop coupon") << int(Coupons) << 0 << ""
                                              << "coupon 7001 1";
        // The coupon signal carries a 16-bit id, so 70001 arrives as 70001 − 65536 = 4465, while
        // its kind, 3, passes through unchanged.
        QTest::newRow("coupon 70001 travels as 16 bits") << int(Coupons) << 3 << ""
                                                         << "coupon 4465 3";
    }

    void usingAnItemEmitsOnTheDialog()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, count);
        QFETCH(QString, emitted);
        Fixture f;
        QVERIFY(f.Exposed());
        f.ChooseRecipient(*m_host);
        f.Click(page, row);
        if (!count.isEmpty())
            f.CountBox()->setCurrentText(count);
        // The log and the modal watcher are created after the selection clicks, so they see only
        // what the button press produces: one signal and no message box.
        SignalLog log(&f.dialog);
        ModalHelper modal;
        QTest::mouseClick(f.Button(page), Qt::LeftButton);
        QCOMPARE(modal.Dialogs().size(), 0);
        QCOMPARE(log.lines, QStringList{emitted});
    }

    void returnAndEnterPressTheButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("emitted");
        // Every page gets a Return row and an Enter row. Row 0 of each list is gift 1006 with
        // count 1, stamp 1, or coupon 7001 of kind 1.
        for (int page : {Gifts, Stamps, Coupons}) {
            const QString line = page == Gifts    ? QStringLiteral("gift 10002 1006 1 1")
                                 : page == Stamps ? QStringLiteral("stamp 10002 1")
                                                  : QStringLiteral("coupon 7001 1");
            QTest::addRow("%s, Return", kPageNames[page]) << page << int(Qt::Key_Return) << line;
            QTest::addRow("%s, Enter", kPageNames[page]) << page << int(Qt::Key_Enter) << line;
        }
    }

    void returnAndEnterPressTheButton()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(QString, emitted);
        Fixture f;
        QVERIFY(f.Exposed());
        f.ChooseRecipient(*m_host);
        f.Click(page, 0);
        SignalLog log(&f.dialog);
        KeyWatch watch;
        // The filter sits on the page's parent, so it counts only key presses that the page passes
        // up unhandled after acting on them.
        f.PageWidget(page)->parentWidget()->installEventFilter(&watch);
        QTest::keyClick(f.PageWidget(page), static_cast<Qt::Key>(key));
        QCOMPARE(log.lines, QStringList{emitted});
        // The key still went through the base class: unhandled, it travels up.
        QCOMPARE(watch.presses, 1);
    }

    // A page finds the dialog as its fourth ancestor only: anywhere else it sends
    // nothing and tells nothing.
    void outsideAGiftDialogNothingHappens_data()
    {
        // True places the container directly on a gift dialog, outside its tab widget, so the
        // dialog is a parent but not at the ancestor depth the pages look for.
        QTest::addColumn<bool>("inDialog"); // a direct child of a gift dialog, not on its tabs
        QTest::newRow("free container") << false;
        QTest::newRow("container straight on a gift dialog") << true;
    }

    void outsideAGiftDialogNothingHappens()
    {
        QFETCH(bool, inDialog);
        CGiftUIDlg dialog;
        // Without a dialog, the container has no parent, and the unique_ptr deletes it. With a
        // dialog, the dialog owns it, and the unique_ptr holds null.
        auto* container = new CPackageContainer(inDialog ? &dialog : nullptr);
        std::unique_ptr<CPackageContainer> owner(inDialog ? nullptr : container);
        container->UpdateGiftInPackage(OwnedGifts());
        container->UpdateStampInPackage(OwnedStamps());
        container->UpdateCouponInPackage(OwnedCoupons());
        SignalLog log(&dialog);
        ModalHelper modal;
        auto* gifts = container->findChild<PackageGiftPage*>();
        auto* stamps = container->findChild<PackageStampPage*>();
        auto* coupons = container->findChild<PackageCouponPage*>();
        // Return and a button click with nothing chosen would each show a refusal inside a real
        // dialog.
        for (QWidget* page : std::initializer_list<QWidget*>{gifts, stamps, coupons}) {
            QTest::keyClick(page, Qt::Key_Return); // nothing chosen: would refuse in a dialog
            page->findChild<QAbstractButton*>(page == gifts ? QStringLiteral("GiftPanel_GiftButton")
                                                            : QStringLiteral("m_pBtSend"))
                ->click();
        }
        // Recipient, row 0 and send are then driven through the pages' slots directly, because
        // this dialog is never shown and mouse clicks would not reach the cells.
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        gifts->OnItemClicked(gifts->Model()->index(0, 0));
        stamps->OnItemClicked(stamps->Model()->index(0, 0));
        coupons->OnItemClicked(coupons->Model()->index(0, 0));
        gifts->OnSend();
        stamps->OnSend();
        coupons->OnSend();
        // Processing pending events lets any queued signal or posted message box appear before the
        // checks.
        QCoreApplication::processEvents();
        QCOMPARE(modal.Dialogs().size(), 0);
        QCOMPARE(log.lines, QStringList());
    }

    // ---- selection across updates -----------------------------------------------

    void selectionAcrossUpdates_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("drop");
        QTest::addColumn<bool>("kept");
        for (int page : {Gifts, Stamps, Coupons}) {
            // This is the last row index of each list: gifts have 5 items, stamps 3 and coupons 4.
            const int last = page == Gifts ? 4 : page == Stamps ? 2 : 3;
            // The selection survives only when the selected item still sits at the same row. For
            // example, with row 1 selected and row 0 dropped, the item that was at row 1 moves to
            // row 0, so the selection is cleared.
            QTest::addRow("%s: the same list keeps the row", kPageNames[page])
                << page << 1 << QList<int>{} << true;
            QTest::addRow("%s: a later row dropped", kPageNames[page])
                << page << 1 << QList<int>{last} << true;
            QTest::addRow("%s: the selected last row dropped", kPageNames[page])
                << page << last << QList<int>{last} << false;
            QTest::addRow("%s: the selected middle row dropped", kPageNames[page])
                << page << 1 << QList<int>{1} << false;
            QTest::addRow("%s: an earlier row dropped", kPageNames[page])
                << page << 1 << QList<int>{0} << false;
        }
    }

    void selectionAcrossUpdates()
    {
        QFETCH(int, page);
        QFETCH(int, selected);
        QFETCH(QList<int>, drop);
        QFETCH(bool, kept);
        Fixture f;
        QVERIFY(f.Exposed());
        f.ChooseRecipient(*m_host);
        f.Click(page, selected);
        QCOMPARE(f.SelectedRow(page), selected);
        // The detail label is captured so that a kept selection can be shown to keep the same
        // details, not just the same row number.
        const QString nameBefore = page == Gifts    ? f.Label(Gifts, "m_pLabelGiftNum")->text()
                                   : page == Stamps ? f.Label(Stamps, "labelName")->text()
                                                    : f.Label(Coupons, "label")->text();

        // Update takes an initializer_list, so only the first dropped position is forwarded. Every
        // data row drops at most one.
        if (drop.isEmpty())
            f.Update(page, {});
        else
            f.Update(page, {drop.first()});

        PackageListView* grid = f.Grid(page);
        const QModelIndexList chosen = grid->selectionModel()->selectedIndexes();
        // A kept selection must agree in three places: the page's own row, the selection model's
        // selected indexes, and its current index.
        if (kept) {
            QCOMPARE(f.SelectedRow(page), selected);
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.first().row(), selected);
            QCOMPARE(grid->selectionModel()->currentIndex().row(), selected);
            const QString nameAfter = page == Gifts    ? f.Label(Gifts, "m_pLabelGiftNum")->text()
                                      : page == Stamps ? f.Label(Stamps, "labelName")->text()
                                                       : f.Label(Coupons, "label")->text();
            QCOMPARE(nameAfter, nameBefore);
            return;
        }
        // A cleared selection resets the page's row to -1, empties the selection model and puts
        // the detail labels back to their empty-state texts.
        QCOMPARE(f.SelectedRow(page), -1);
        QVERIFY(chosen.isEmpty());
        if (page == Gifts) {
            QCOMPARE(f.Label(Gifts, "m_pLabelPrice")->text(), QStringLiteral("0豆"));
            QCOMPARE(f.Label(Gifts, "m_pLabelGiftNum")->text(), QStringLiteral("0个"));
        } else if (page == Stamps) {
            QCOMPARE(f.Label(Stamps, "labelName")->text(), QStringLiteral("印章:"));
            QCOMPARE(f.Label(Stamps, "labelWorth")->text(), QStringLiteral("价值 0趣豆"));
            QCOMPARE(f.Label(Stamps, "labelDuration")->text(), QStringLiteral("时效:0分钟"));
        } else {
            QCOMPARE(f.Label(Coupons, "label")->text(), QString());
            QCOMPARE(f.Label(Coupons, "label2")->text(), QString());
        }
        // The button now asks for a choice instead of using another item.
        SignalLog log(&f.dialog);
        ModalHelper modal;
        // One answer is queued for the single expected refusal.
        modal.PressMsgBoxButton(1);
        QTest::mouseClick(f.Button(page), Qt::LeftButton);
        QCOMPARE(modal.Dialogs().size(), 1);
        const QString ask = page == Gifts    ? QStringLiteral("请选择赠送的礼物")
                            : page == Stamps ? QStringLiteral("请选择印章")
                                             : QStringLiteral("请选择奖券");
        QCOMPARE(modal.Dialogs().first().text, ask);
        QCOMPARE(log.lines, QStringList());
    }

    // The same coupon id of another kind is another coupon.
    void couponOfAnotherKindInTheRowIsNotTheChoice()
    {
        Fixture f;
        QVERIFY(f.Exposed());
        // Row 1 holds coupon 8001 of kind 2. The update puts coupon 8001 of kind 3 at that same
        // row, so the matching has to include the kind, and the selection is cleared.
        f.Click(Coupons, 1); // (8001, 2)
        f.container->UpdateCouponInPackage({{Owned(7001, 1), 1}, {Owned(8001, 1), 3}});
        QCOMPARE(f.coupons->Model()->index(1, 0).data(PackageModel::KindRole).toInt(), 3);
        QCOMPARE(f.SelectedRow(Coupons), -1);
        // Selecting the kind-3 coupon and re-sending the identical list keeps it selected, because
        // id and kind both still match.
        f.Click(Coupons, 1);
        f.container->UpdateCouponInPackage({{Owned(7001, 1), 1}, {Owned(8001, 1), 3}});
        QCOMPARE(f.SelectedRow(Coupons), 1);
        QCOMPARE(f.Label(Coupons, "label2")->text(), QStringLiteral("同号礼券"));
    }

    // ---- container --------------------------------------------------------------

    void headerTabsSwitchPages()
    {
        Fixture f;
        QVERIFY(f.Exposed());
        auto* header = f.container->findChild<QWidget*>(QStringLiteral("GiftPanel_bg2"));
        QVERIFY(header);
        // The tab buttons share one object name, and their findChildren order is taken as tab
        // order, left to right.
        const QList<QPushButton*> buttons =
            header->findChildren<QPushButton*>(QStringLiteral("Gift_Category_Tab"));
        QStringList titles;
        for (QPushButton* b : buttons)
            titles << b->text();
        QCOMPARE(titles, (QStringList{"礼物", "印章", "奖券"}));
        // Clicking the already-current tab emits nothing, so four clicks give three emissions
        // carrying indexes 2, 1 and 0.
        QSignalSpy changed(f.container, &CPackageContainer::SigCurrentChanged);
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QTest::mouseClick(buttons.at(1), Qt::LeftButton); // already current
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 1);
        QCOMPARE(changed.at(2).at(0).toInt(), 0);
        QVERIFY(f.gifts->isVisible());
        QVERIFY(!f.stamps->isVisible());
    }

    void hostWidgetsGoToTheHeaderAndOpenTheMall()
    {
        Fixture f;
        QVERIFY(f.Exposed());
        // The button starts without a parent. addWidgetOnRight reparents it into the header, and
        // the header owns it from then on.
        auto* mall = new QPushButton(QStringLiteral("商城"));
        QCOMPARE(f.container->addWidgetOnRight(mall), 0);
        // A null widget is accepted and returns the same value, 0.
        QCOMPARE(f.container->addWidgetOnRight(nullptr), 0);
        auto* header = f.container->findChild<QWidget*>(QStringLiteral("GiftPanel_bg2"));
        QCOMPARE(mall->parentWidget(), header);
        QTRY_VERIFY(mall->isVisible());
        // The test connects the click itself, so it checks only that OnClickedBuyPackage makes
        // exactly one host call. The log is cleared first so setup calls don't count.
        connect(mall, &QPushButton::clicked, f.container, &CPackageContainer::OnClickedBuyPackage);
        m_host->ClearCalls();
        QTest::mouseClick(mall, Qt::LeftButton);
        QCOMPARE(m_host->Calls(), QStringList{QStringLiteral("IPropMallView.OpenMallView(2, null)")});
    }

    // ---- hover card -------------------------------------------------------------

    void hoverShowsTheCardAboveTheCell_data()
    {
        QTest::addColumn<int>("page");
        // The first entry is the movie file expected on the card; the rest are the card's text
        // lines in order.
        QTest::addColumn<QStringList>("row0"); // picture, name, value, expiry
        QTest::addColumn<QStringList>("row1");
        QTest::newRow("gifts") << int(Gifts) << QStringList{"/anim/1006.gif", "掌声", "价值:1豆", "无限期"}
                               << QStringList{"/anim/1002.gif", "城堡", "价值:500豆", "无限期"};
        QTest::newRow("stamps: their own picture")
            << int(Stamps) << QStringList{"/stamps/1.png", "可爱", "价值:100豆", "无限期"}
            << QStringList{"/stamps/2.png", "霸气", "价值:200豆", "2024-06-01-2024-06-30"};
        QTest::newRow("coupons: the kind's animation")
            << int(Coupons)
            << QStringList{":/common/common/coupon_funcprop_preview.gif", "隐身卡券", "价值:500豆", "无限期"}
            << QStringList{":/common/common/coupon_car_preview.gif", "座驾券", "价值:3000豆", "无限期"};
    }

    void hoverShowsTheCardAboveTheCell()
    {
        QFETCH(int, page);
        QFETCH(QStringList, row0);
        QFETCH(QStringList, row1);
        Fixture f;
        QVERIFY(f.Exposed());
        f.container->setCurrentIndex(page);
        PackageListView* grid = f.Grid(page);
        auto* card = f.PageWidget(page)->findChild<PackagePreview*>();
        QVERIFY(card);
        QVERIFY(!card->isVisible());
        // Returns an offset from the cell's top-left corner, in viewport coordinates.
        auto cellPoint = [grid](int row, QPoint offset) {
            return grid->visualRect(grid->model()->index(row, 0)).topLeft() + offset;
        };
        auto expectCardAt = [&](QPoint viewportPos, const QStringList& row) {
            QVERIFY(card->isVisible());
            const QPoint cell = GetListViewItemPos(grid, viewportPos);
            // The card sits at x + 22 − 55 and y − 148 relative to the hovered cell's position.
            // For example, a cell at (10, 200) puts the card at (−23, 52).
            QCOMPARE(card->pos(), QPoint(cell.x() + 22 - 55, cell.y() - 148));
            QVERIFY(CurrentMovie(card));
            QCOMPARE(CurrentMovie(card)->fileName(), row.first());
            QCOMPARE(CardLines(card), row.mid(1));
        };

        const QPoint first = cellPoint(0, QPoint(10, 10));
        QTest::mouseMove(grid->viewport(), first);
        expectCardAt(first, row0);
        QMovie* movie = CurrentMovie(card);
        // Moving within the same cell must not rebuild the card: the same QMovie object is still
        // the only one.
        QTest::mouseMove(grid->viewport(), cellPoint(0, QPoint(30, 30))); // same cell: nothing new
        QCOMPARE(CurrentMovie(card), movie);
        expectCardAt(first, row0);

        const QPoint second = cellPoint(1, QPoint(12, 8));
        QTest::mouseMove(grid->viewport(), second);
        expectCardAt(second, row1);

        // The bottom-right corner of the viewport holds no cell with these short lists, so the
        // card is hidden there.
        QTest::mouseMove(grid->viewport(),
                         QPoint(grid->viewport()->width() - 5, grid->viewport()->height() - 5));
        QVERIFY(!card->isVisible()); // empty space
        // Returning to the previously hovered cell after the card was hidden rebuilds it, just as
        // if it were a new cell.
        QTest::mouseMove(grid->viewport(), second);
        expectCardAt(second, row1); // the same cell again counts as new
        MoveAway();
        QVERIFY(!card->isVisible()); // left the grid
    }

    void hoveredCellGetsTheOutline()
    {
        Fixture f;
        QVERIFY(f.Exposed());
        f.container->setCurrentIndex(Stamps);
        PackageListView* grid = f.Grid(Stamps);
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseMove(grid->viewport(), cell.center());
        // The probe point is 5 pixels in from the cell's left edge and 22 down from its top.
        // QTRY_COMPARE is needed because the repaint after the hover arrives through events.
        QTRY_COMPARE(grid->viewport()->grab().toImage().pixelColor(cell.left() + 5, cell.top() + 2 + 20),
                     QColor(QStringLiteral("#62d6ff")));
        MoveAway();
        // After the cursor leaves, the same pixel must lose the outline colour.
        QTRY_VERIFY(grid->viewport()->grab().toImage().pixelColor(cell.left() + 5, cell.top() + 2 + 20) !=
                    QColor(QStringLiteral("#62d6ff")));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPackagePages)
#include "tst_packagepages.moc"
