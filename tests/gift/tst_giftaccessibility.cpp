// The gift dialog without mouse and eyes: every control a screen reader meets has a
// name, every gift cell is named from the catalogue and pressed as a click presses
// it, and a gift goes out with Tab, arrows, Enter and Space alone.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "AccessibleAudit.h"
#include "ExtendWidgets/CTabWidget.h"
#include "GiftDialogFixture.h"
#include "TestSupport.h"
#include "gift/CUserCombox.h"
#include "gift/GiftListView.h"
#include "gift/GiftListViewModel.h"
#include "gift/ItemInfo.h"
#include "giftdialog/CGiftUIDlg.h"
#include "giftdialog/SendBar.h"

namespace {

// Found by object name, so this relies on the dialog naming its main tab widget this way. Callers
// use the result without a null check.
CTabWidget* MainTabs(CGiftUIDlg& dialog)
{
    return dialog.findChild<CTabWidget*>(QStringLiteral("m_tabWidget"));
}

// Page `mainTab` of the main tabs. The tests use 0 for lucky, 1 for common and 2 for flash.
QWidget* Container(CGiftUIDlg& dialog, int mainTab)
{
    return MainTabs(dialog)->widget(mainTab);
}

// Takes the first CTabWidget under the container and returns its current page only if that page is
// a GiftListView. With no sub tab widget, or a page of another type, the result is null.
GiftListView* ShownGrid(QWidget* container)
{
    auto* tabs = container->findChild<CTabWidget*>();
    return tabs ? qobject_cast<GiftListView*>(tabs->currentWidget()) : nullptr;
}

// Unlike ShownGrid, this assumes the container has a sub tab widget and dereferences it directly.
void SetSubTab(QWidget* container, int index)
{
    container->findChild<CTabWidget*>()->setCurrentIndex(index);
}

// The recipient combo box sits inside the send bar's user box and is found as its first QComboBox
// descendant.
QComboBox* RecipientBox(SendBar* bar)
{
    return bar->UserBox()->findChild<QComboBox*>();
}

QComboBox* CountBox(SendBar* bar)
{
    return bar->findChild<QComboBox*>(QStringLiteral("m_pComboCount"));
}

// The widget that takes key presses now (an editable combo box's line edit counts as
// its combo box).
QWidget* Focused()
{
    // When the focus widget's focus proxy is its parent combo box, the combo box is returned
    // instead. This lets comparisons with RecipientBox and CountBox hold whichever of the two
    // widgets actually holds focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()) &&
        focus->focusProxy() == focus->parentWidget())
        return focus->parentWidget();
    return focus;
}

void Key(int key)
{
    // Each key goes to whatever holds focus at that moment, so a key sent after Tab reaches the
    // widget that Tab moved to.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key));
}

// Returns the first push button whose text matches exactly, or null. keyboardSendsAGift uses it to
// click the confirm button of a modal dialog.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Goes through the accessibility action interface, the path a screen reader uses, instead of mouse
// or keys.
void PressAction(QAccessibleInterface* iface)
{
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// Each test gets a fresh HostSim from init, but a dialog only if it calls OpenDialog. cleanup
// deletes both and then checks that no top-level window is left behind.
class TestGiftAccessibility : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    // Owned by the test object and deleted in cleanup. It stays null in tests that build a bare
    // GiftListView.
    CGiftUIDlg* m_dialog = nullptr;

    // The room panel on `mainTab` (0 lucky, 1 common, 2 flash), shown and active.
    void OpenDialog(int mainTab)
    {
        // The dialog is shown, made active and waited on before the tab switch, because the focus
        // and key tests need an active window to deliver keys to.
        m_dialog = new CGiftUIDlg;
        m_dialog->Initialize(GIFT_VIEW_ROOM);
        m_dialog->SetUserBeans(10000000);
        m_dialog->resize(434, 255);
        m_dialog->show();
        QApplication::setActiveWindow(m_dialog);
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
        MainTabs(*m_dialog)->setCurrentIndex(mainTab);
    }

private slots:
    // Turned on once for the whole run, so that queryAccessibleInterface returns interfaces in
    // every test.
    void initTestCase() { QAccessible::setActive(true); }

    void init()
    {
        // The host is installed before Populate fills it. A third user, 10003, is added on top of
        // the shared catalogue so that keyboardSendsAGift can have two recent recipients.
        m_host = new hostsim::HostSim;
        m_host->Install();
        giftdialogfixture::Populate(*m_host);
        m_host->SetUser(hostsim::SimUser(10003, QStringLiteral("小红")));
    }

    void cleanup()
    {
        // The dialog is deleted before the host it was initialized against.
        delete m_dialog;
        m_dialog = nullptr;
        delete m_host;
        // LeftoverTopLevels is called twice: once for the check and once to list the leftover
        // windows in the failure message.
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // ---- names ------------------------------------------------------------------

    void everyShownControlHasAName_data()
    {
        QTest::addColumn<int>("mainTab");
        QTest::newRow("lucky") << 0;
        QTest::newRow("common") << 1;
        QTest::newRow("flash") << 2;
    }

    // A recipient is set first. Then every node under the dialog's accessible root is walked,
    // every unnamed node is collected, and the whole list is printed on failure.
    void everyShownControlHasAName()
    {
        QFETCH(int, mainTab);
        OpenDialog(mainTab);
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(m_dialog);
        QVERIFY(root);
        QStringList unnamed;
        testsupport::CollectUnnamed(root, unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));

        // The grid of the tab is in the tree with one named child per cell.
        GiftListView* grid = ShownGrid(Container(*m_dialog, mainTab));
        QAccessibleInterface* gridIface = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(gridIface->role(), QAccessible::List);
        QVERIFY(gridIface->childCount() > 0);
        // The grid exposes one accessible child per model row, so its child count equals rowCount.
        QCOMPARE(gridIface->childCount(), grid->model()->rowCount());

        // The send bar's boxes are named by their labels, the send button by its word.
        auto* bar = Container(*m_dialog, mainTab)->findChild<SendBar*>();
        QCOMPARE(RecipientBox(bar)->accessibleName(), QStringLiteral("赠予"));
        QCOMPARE(CountBox(bar)->accessibleName(), QStringLiteral("数量"));
        // Each label is the buddy of its box, which is how Qt accessibility takes the label's text
        // as the box's name.
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("label_3"))->buddy(), CountBox(bar));
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("label_1"))->buddy(), RecipientBox(bar));
        QAccessibleInterface* send = QAccessible::queryAccessibleInterface(bar->findChild<QToolButton*>());
        QVERIFY(send);
        QCOMPARE(send->text(QAccessible::Name), QStringLiteral("赠送"));
    }

    // Each row gives a main tab, a sub tab, and the expected name and description of the first
    // cell. The name keeps the raw price, while the description writes 500000 in ten-thousands, as
    // the castle row shows.
    void cellsAreNamedFromTheirCatalogue_data()
    {
        QTest::addColumn<int>("mainTab");
        QTest::addColumn<int>("subTab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("lucky") << 0 << 0 << QStringLiteral("幸运星，10豆")
                               << QStringLiteral("幸运星，价格: 10趣豆");
        QTest::newRow("recommended") << 1 << 0 << QStringLiteral("玫瑰，100豆")
                                     << QStringLiteral("玫瑰，价格: 100趣豆");
        QTest::newRow("castle, ten-thousands as the card writes them")
            << 1 << 2 << QStringLiteral("城堡，500000豆") << QStringLiteral("城堡，价格: 50万趣豆");
        QTest::newRow("flash") << 2 << 1 << QStringLiteral("彩虹，200豆")
                               << QStringLiteral("彩虹，价格: 200趣豆");
    }

    void cellsAreNamedFromTheirCatalogue()
    {
        QFETCH(int, mainTab);
        QFETCH(int, subTab);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // A common gift with the flash gift's id: a flash grid must not take its name.
        GiftInfoPtr clash =
            giftdialogfixture::Gift(5002, 99, 7, QStringLiteral("冒名"), QStringLiteral("个"));
        m_host->SetCommonGifts(
            {giftdialogfixture::Gift(1001, 1, 100, QStringLiteral("玫瑰"), QStringLiteral("朵")),
             giftdialogfixture::Gift(1002, 2, 500000, QStringLiteral("城堡"), QStringLiteral("座")), clash});
        OpenDialog(mainTab);
        SetSubTab(Container(*m_dialog, mainTab), subTab);
        GiftListView* grid = ShownGrid(Container(*m_dialog, mainTab));
        // The first cell of the chosen sub tab must have a non-empty rect so that a screen reader
        // can locate it on screen.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid)->child(0);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->text(QAccessible::Description), description);
        QVERIFY(!cell->rect().isEmpty());
    }

    // The description says what the hover card says: the description instead of the
    // tip, a tip's upper part, and its highlighted part instead of the price.
    void cellDescriptionFollowsTheHoverCard_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("about");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("description");
        // 9999 stays below ten thousand and is written in full. 25000 in the next row comes out as
        // 2 ten-thousands, so the remainder is dropped, not shown as 2.5.
        QTest::newRow("plain") << QString() << QString() << 9999 << QStringLiteral("礼物A，价格: 9999趣豆");
        QTest::newRow("ten-thousands")
            << QString() << QString() << 25000 << QStringLiteral("礼物A，价格: 2万趣豆");
        QTest::newRow("tip") << QStringLiteral("限时") << QString() << 5
                             << QStringLiteral("礼物A，限时，价格: 5趣豆");
        // A '#' splits the tip: the part before it becomes one clause and the part after it takes
        // the place of the price clause. An empty part before the '#' is left out, as the next row
        // shows.
        QTest::newRow("tip with highlight")
            << QStringLiteral("上#下") << QString() << 5 << QStringLiteral("礼物A，上，下");
        QTest::newRow("highlight only")
            << QStringLiteral("#红") << QString() << 5 << QStringLiteral("礼物A，红");
        QTest::newRow("description wins") << QStringLiteral("上#下") << QStringLiteral("说明") << 5
                                          << QStringLiteral("礼物A，说明，价格: 5趣豆");
    }

    // Uses a bare grid and model outside the dialog, with the normal delegate installed. The
    // catalogue holds only gift 77, so the second item's name is built from its id and its
    // description is empty.
    void cellDescriptionFollowsTheHoverCard()
    {
        QFETCH(QString, tip);
        QFETCH(QString, about);
        QFETCH(int, price);
        QFETCH(QString, description);
        GiftInfoPtr gift =
            giftdialogfixture::Gift(77, 1, price, QStringLiteral("礼物A"), QStringLiteral("个"));
        gift->tip = tip;
        gift->description = about;
        m_host->SetCommonGifts({gift});
        GiftListView grid;
        GiftListViewModel model;
        grid.InstallNormalDelegate();
        grid.setModel(&model);
        // Only id and price are set on the items. The name, tip and description are looked up in
        // the host's catalogue by id.
        std::vector<ItemInfo> items(2);
        items[0].m_nGiftId = 77;
        items[0].m_uPrice = static_cast<quint32>(price);
        items[1].m_nGiftId = 9999; // not in the catalogue
        model.setData(items);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid);
        QCOMPARE(view->childCount(), 2);
        QCOMPARE(view->child(0)->text(QAccessible::Description), description);
        QCOMPARE(view->child(1)->text(QAccessible::Name), QStringLiteral("礼物9999"));
        QCOMPARE(view->child(1)->text(QAccessible::Description), QString());
    }

    // The four main tab buttons are page tabs: named, checked while shown, pressed as
    // clicked.
    void mainTabsArePageTabs()
    {
        OpenDialog(0);
        // All four buttons share one object name, so they are found together and their names are
        // compared in the order findChildren returns them.
        const QList<QPushButton*> tabs =
            m_dialog->findChildren<QPushButton*>(QStringLiteral("GiftPanel_Tab1"));
        QCOMPARE(tabs.size(), 4);
        QStringList names;
        for (QPushButton* tab : tabs) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tab);
            QCOMPARE(iface->role(), QAccessible::PageTab);
            names << iface->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{QStringLiteral("幸运礼物"), QStringLiteral("传情礼物"),
                                     QStringLiteral("动感礼物"), QStringLiteral("包裹")}));
        QAccessibleInterface* common = QAccessible::queryAccessibleInterface(tabs.at(1));
        // The lucky tab starts checked because OpenDialog(0) chose page 0.
        QVERIFY(QAccessible::queryAccessibleInterface(tabs.at(0))->state().checked);
        QVERIFY(!common->state().checked);
        // A press through accessibility must switch the main tab widget to page 1 and move the
        // checked state onto the common tab.
        PressAction(common);
        QCOMPARE(MainTabs(*m_dialog)->currentIndex(), 1);
        QVERIFY(common->state().checked);
        // Other push buttons keep their own interface.
        auto* other = m_dialog->findChild<QPushButton*>(QStringLiteral("Gift_Category_Tab"));
        QVERIFY(other);
        // A category button with a different object name keeps its default role, so only the main
        // tab buttons are page tabs.
        QVERIFY(QAccessible::queryAccessibleInterface(other)->role() != QAccessible::PageTab);
    }

    // The hover card opened for gift 88 must carry the gift name and the split tip, with the '#'
    // turned into a separator and no price. The card is hidden again before cleanup.
    void previewCardIsNamed()
    {
        GiftInfoPtr gift =
            giftdialogfixture::Gift(88, 1, 25000, QStringLiteral("跑车"), QStringLiteral("辆"));
        gift->tip = QStringLiteral("上#下");
        m_host->SetCommonGifts({gift});
        OpenDialog(1);
        m_dialog->OnShowPreview(88, QPoint(100, 200));
        auto* card = m_dialog->findChild<QWidget*>(QStringLiteral("GiftPanel_Preview_bg"));
        QVERIFY(card);
        QCOMPARE(card->accessibleName(), QStringLiteral("跑车"));
        QCOMPARE(card->accessibleDescription(), QStringLiteral("上，下"));
        m_dialog->OnHidePreview();
    }

    // ---- press and keys choose as a click does -----------------------------------

    void pressChoosesAsAClickDoes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse click") << QStringLiteral("click");
        QTest::newRow("accessible press") << QStringLiteral("press");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("Return") << QStringLiteral("return");
        QTest::newRow("Space") << QStringLiteral("space");
    }

    // Sub tab 1 of the common panel holds the two category-1 gifts, so row 1 is gift 1004. Every
    // way of choosing must emit itemClicked once, select and frame that cell, and update the send
    // bar's gift id and price label.
    void pressChoosesAsAClickDoes()
    {
        QFETCH(QString, how);
        OpenDialog(1);
        QWidget* common = Container(*m_dialog, 1);
        SetSubTab(common, 1); // 热门: 玫瑰 1001 (100), 钻戒 1004 (499999)
        GiftListView* grid = ShownGrid(common);
        QCOMPARE(grid->model()->rowCount(), 2);
        const QModelIndex second = grid->model()->index(1, 0);
        // Counting starts before any input, so the count of 0 after the key moves shows that
        // moving alone emitted nothing.
        QSignalSpy clicked(grid, &GiftListView::itemClicked);
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid)->child(1);
        QVERIFY(!cell->state().selected);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
        } else if (how == QLatin1String("press")) {
            PressAction(cell);
        } else {
            // The key routes give the grid focus with a tab reason, then Home goes to the first
            // cell and Right to the second. Only Enter, Return or Space then chooses it.
            grid->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(grid->hasFocus());
            Key(Qt::Key_Home);
            Key(Qt::Key_Right);
            QCOMPARE(grid->currentIndex(), second);
            QVERIFY(cell->state().focused);
            QCOMPARE(clicked.count(), 0); // moving chooses nothing
            Key(how == QLatin1String("enter")    ? Qt::Key_Enter
                : how == QLatin1String("return") ? Qt::Key_Return
                                                 : Qt::Key_Space);
        }
        QCOMPARE(clicked.count(), 1);
        // The price is given as unsigned, matching the quint32 price of ItemInfo. The id is given
        // as a plain int.
        QCOMPARE(clicked.at(0), (QVariantList{1004, 499999u}));
        QCOMPARE(grid->currentIndex(), second);
        QVERIFY(grid->selectionModel()->isSelected(second)); // the frame shows
        QVERIFY(cell->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(grid)->child(0)->state().selected);
        auto* bar = common->findChild<SendBar*>();
        QCOMPARE(bar->GiftId(), 1004);
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("m_pLabelPrice"))->text(), QStringLiteral("499999"));
    }

    // An empty model has no current index, so Enter and Space have nothing to choose and must not
    // emit itemClicked.
    void keysWithoutACurrentCellChooseNothing()
    {
        GiftListView grid;
        GiftListViewModel model;
        grid.setModel(&model);
        QSignalSpy clicked(&grid, &GiftListView::itemClicked);
        QTest::keyClick(&grid, Qt::Key_Enter);
        QTest::keyClick(&grid, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
    }

    // ---- keyboard journeys --------------------------------------------------------

    void keyboardSendsAGift_data()
    {
        // sent lists the recipient uin, gift id, count and a final false value in SigSendGift's
        // argument order. row is the number of Right presses after Home.
        QTest::addColumn<int>("mainTab");
        QTest::addColumn<int>("subTab");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("chooseKey");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("pressSend"); // else Enter in the count box
        QTest::addColumn<QVariantList>("sent");
        // Recipient 小明 (10002) picked with Down; count 5 (Down from 1).
        QTest::newRow("lucky, Space, Enter")
            << 0 << 0 << 0 << int(Qt::Key_Space) << false << false << QVariantList{10002u, 4001, 5, false};
        // Both common rows expect one confirmation dialog before the send. The lucky and flash
        // rows expect none.
        QTest::newRow("common, Enter, confirmed")
            << 1 << 2 << 0 << int(Qt::Key_Return) << true << false << QVariantList{10002u, 1002, 5, false};
        QTest::newRow("common, second cell, send pressed")
            << 1 << 1 << 1 << int(Qt::Key_Enter) << true << true << QVariantList{10002u, 1004, 5, false};
        QTest::newRow("flash, Enter")
            << 2 << 1 << 0 << int(Qt::Key_Enter) << false << false << QVariantList{10002u, 5002, 5, false};
    }

    void keyboardSendsAGift()
    {
        QFETCH(int, mainTab);
        QFETCH(int, subTab);
        QFETCH(int, row);
        QFETCH(int, chooseKey);
        QFETCH(bool, confirm);
        QFETCH(bool, pressSend);
        QFETCH(QVariantList, sent);
        OpenDialog(mainTab);
        // Two recent recipients: 小红 (the latest) on top, 小明 below.
        m_host->SendCurrentUserChanged(10002, QStringLiteral("小明"));
        m_host->SendCurrentUserChanged(10003, QStringLiteral("小红"));
        QWidget* container = Container(*m_dialog, mainTab);
        SetSubTab(container, subTab);
        GiftListView* grid = ShownGrid(container);
        auto* bar = container->findChild<SendBar*>();
        // Listens on the dialog, not the send bar, so the send must travel up to
        // CGiftUIDlg::SigSendGift.
        QSignalSpy sends(m_dialog, &CGiftUIDlg::SigSendGift);

        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        Key(Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            Key(Qt::Key_Right);
        Key(chooseKey);
        QCOMPARE(bar->GiftId(), sent.at(1).toInt());

        // Tab from the grid must reach the recipient box first and then the count box, the same
        // order that tabRoundHasNoInvisibleStops checks.
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), RecipientBox(bar));
        QCOMPARE(RecipientBox(bar)->currentText(), QStringLiteral("小红"));
        Key(Qt::Key_Down);
        QCOMPARE(bar->UserBox()->GetCurrentUin(), 10002u);

        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), CountBox(bar));
        Key(Qt::Key_Down);
        QCOMPARE(CountBox(bar)->currentText(), QStringLiteral("5"));

        // The helper is prepared before the send so that it can answer a modal dialog opened
        // during it. For confirmed rows, it clicks the dialog's confirm button.
        ModalHelper modal;
        if (confirm)
            modal.Run([](QWidget* d) { ButtonWithText(d, QStringLiteral("确定"))->click(); });
        // The send goes out either by pressing the send button through accessibility or by Enter
        // while focus is still on the count box.
        if (pressSend)
            PressAction(QAccessible::queryAccessibleInterface(bar->findChild<QToolButton*>()));
        else
            Key(Qt::Key_Enter);
        // QTRY_COMPARE waits, because the signal may only come after a modal dialog has been
        // answered.
        QTRY_COMPARE(sends.count(), 1);
        QCOMPARE(sends.at(0), sent);
        // Exactly one modal dialog appears when the row expects confirmation, and none otherwise.
        QCOMPARE(modal.Dialogs().size(), confirm ? 1 : 0);
        QVERIFY2(modal.Failures().isEmpty(), qPrintable(modal.Failures().join(", ")));
    }

    // Tab from the grid meets the recipient and the count next, and every stop of the
    // round can be seen: nothing hidden away in a zero-size corner.
    void tabRoundHasNoInvisibleStops_data()
    {
        QTest::addColumn<int>("mainTab");
        QTest::newRow("lucky") << 0;
        QTest::newRow("common") << 1;
        QTest::newRow("flash") << 2;
    }

    // Presses Tab up to 60 times from the grid and records each stop until focus comes back to the
    // grid. A stop whose visible region is empty, whether hidden, zero-sized or covered, fails
    // with its class and object name.
    void tabRoundHasNoInvisibleStops()
    {
        QFETCH(int, mainTab);
        OpenDialog(mainTab);
        QWidget* container = Container(*m_dialog, mainTab);
        GiftListView* grid = ShownGrid(container);
        auto* bar = container->findChild<SendBar*>();
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        QList<QWidget*> round;
        // 60 only bounds the loop. If focus never returns to the grid, the final comparison fails.
        for (int i = 0; i < 60; ++i) {
            Key(Qt::Key_Tab);
            QWidget* stop = Focused();
            QVERIFY(stop);
            if (stop == grid)
                break;
            round << stop;
            const QRect shown = stop->visibleRegion().boundingRect();
            QVERIFY2(!shown.isEmpty(), qPrintable(QString::fromLatin1(stop->metaObject()->className()) +
                                                  QLatin1Char('#') + stop->objectName()));
        }
        // At least the recipient box and the count box must be in the round, and in that order.
        QVERIFY(round.size() >= 2);
        QCOMPARE(round.at(0), RecipientBox(bar));
        QCOMPARE(round.at(1), CountBox(bar));
        QCOMPARE(Focused(), grid); // the round comes back
    }
};

// QTEST_MAIN creates the QApplication that the window, focus and key tests need.
QTEST_MAIN(TestGiftAccessibility)
#include "tst_giftaccessibility.moc"
