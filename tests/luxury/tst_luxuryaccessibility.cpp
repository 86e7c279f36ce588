// The luxury dialog for screen readers: its controls are named, the picture-only gift
// list exposes one named item per gift with the card's text as description, and a
// press on an item does what a click does (the choice and its value) and shows the
// card a resting pointer would, while the list keeps no keyboard focus.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "AccessibleAudit.h"
#include "LuxuryFixture.h"
#include "TestSupport.h"
#include "luxury/CGiftLuxuryListWid.h"
#include "luxury/CLuxuryGiftPreview.h"
#include "luxury/CLuxuryGiftUIDlg.h"

namespace {

} // namespace

class TestLuxuryAccessibility : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;
    std::unique_ptr<CLuxuryGiftUIDlg> m_dialog;

    CGiftLuxuryListWid* List() const
    {
        return m_dialog->findChild<CGiftLuxuryListWid*>(QStringLiteral("GiftLuxry_ListWidget"));
    }
    QLabel* Label(const char* name) const { return m_dialog->findChild<QLabel*>(QLatin1String(name)); }
    CLuxuryGiftPreview* Card() const { return m_dialog->findChild<CLuxuryGiftPreview*>(); }
    QAccessibleInterface* ItemInterface(int giftId) const
    {
        QListWidgetItem* item = luxuryfixture::ItemOf(List(), giftId);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
        return item && list ? list->child(List()->row(item)) : nullptr;
    }

    void ShowDialog()
    {
        m_dialog->InitCommonContainer();
        m_dialog->move(200, 150);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

private slots:
    void init()
    {
        QCursor::setPos(0, 0);
        m_host = new hostsim::HostSim;
        m_host->Install();
        luxuryfixture::Populate(*m_host);
        m_dialog.reset(new CLuxuryGiftUIDlg);
    }

    void cleanup()
    {
        m_dialog.reset();
        delete m_host;
        m_host = nullptr;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    void everyInteractiveElementIsNamed()
    {
        ShowDialog();
        const QStringList unnamed = testsupport::UnnamedAccessibles(m_dialog.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
        // The list's own items, one per gift of the catalogue.
        QCOMPARE(QAccessible::queryAccessibleInterface(List())->childCount(),
                 static_cast<int>(luxuryfixture::Catalogue().size()));
    }

    void controlsHaveTheirNames_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("send") << "GiftLuxry_GiftButton"
                              << "赠送";
        QTest::newRow("close") << "GiftLuxury_CloseBtn"
                               << "关闭";
        QTest::newRow("count") << "GiftLuxury_Count"
                               << "数量";
    }

    void controlsHaveTheirNames()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        auto* widget = m_dialog->findChild<QWidget*>(object);
        QVERIFY(widget);
        QCOMPARE(testsupport::SpokenName(QAccessible::queryAccessibleInterface(widget)), name);
    }

    // The recipient box is named and is the buddy of its "赠予:" label.
    void recipientBoxIsNamedAfterItsLabel()
    {
        auto* label = m_dialog->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label && label->buddy());
        QVERIFY(qobject_cast<QComboBox*>(label->buddy()));
        QCOMPARE(testsupport::SpokenName(QAccessible::queryAccessibleInterface(label->buddy())),
                 QStringLiteral("赠予"));
        QCOMPARE(m_dialog->findChild<QLabel*>(QStringLiteral("label_2"))->buddy(),
                 m_dialog->findChild<QWidget*>(QStringLiteral("GiftLuxury_Count")));
    }

    // Items are named "<name>, <price>" from the catalogue and described by the card.
    void giftsAreNamedFromTheCatalogue_data()
    {
        QTest::addColumn<int>("giftId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("carriage") << 3001 << "豪华马车, 100000豆"
                                  << "豪华马车";
        QTest::newRow("throne") << 3500 << "钻石王座, 3268621豆"
                                << "钻石王座";
    }

    void giftsAreNamedFromTheCatalogue()
    {
        QFETCH(int, giftId);
        QFETCH(QString, name);
        QFETCH(QString, description);
        ShowDialog();
        QAccessibleInterface* item = ItemInterface(giftId);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Description), description);
        // The card says the same when it shows the gift.
        Card()->ShowGift(giftId);
        QVERIFY(Card()->findChild<QLabel*>(QStringLiteral("lbName"))->text().contains(description));
        Card()->hide();
    }

    // A press chooses the gift exactly as a click does (current item, selection, the
    // value label) and shows the card above the item as a resting pointer would; the
    // list still takes no keyboard focus.
    void pressDoesWhatAClickDoes()
    {
        ShowDialog();
        QListWidgetItem* clickedItem = luxuryfixture::ItemOf(List(), 3998);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualItemRect(clickedItem).center());
        const QString clickedValue = Label("GiftLuxury_Price")->text();
        QCOMPARE(clickedValue, QStringLiteral("394200000豆")); // 1314 pieces
        List()->clearSelection();
        List()->setCurrentItem(nullptr);
        Label("GiftLuxury_Price")->setText(QStringLiteral("0"));

        QSignalSpy clicks(List(), &QListWidget::itemClicked);
        QAccessibleInterface* item = ItemInterface(3998);
        QVERIFY(!item->state().selected);
        QAccessibleActionInterface* action = item->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(List()->currentItem(), clickedItem);
        QCOMPARE(List()->selectedItems(), QList<QListWidgetItem*>{clickedItem});
        QVERIFY(item->state().selected);
        QCOMPARE(Label("GiftLuxury_Price")->text(), clickedValue);
        QVERIFY(Card()->isVisible());
        QVERIFY(Card()
                    ->findChild<QLabel*>(QStringLiteral("lbName"))
                    ->text()
                    .contains(QStringLiteral("私人飞机")));
        const QPoint centre = List()->viewport()->mapToGlobal(List()->visualItemRect(clickedItem).center());
        QCOMPARE(Card()->pos(), QPoint(centre.x() - Card()->width() / 2, centre.y() - Card()->height() - 25));
        QCOMPARE(List()->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestLuxuryAccessibility)
#include "tst_luxuryaccessibility.moc"
