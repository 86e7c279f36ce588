// The recipient box: its recent-users list and the host notifications it follows.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "TestSupport.h"
#include "gift/CUserCombox.h"
#include "hostsim/HostSim.h"

namespace {

// Lists each item of the child combo named "commonstyle" as "data:text", with the data read as an
// unsigned uin. The null check in the loop guard returns an empty list when no such child is
// found, so a missing combo and an empty one compare alike.
QStringList Entries(const CUserCombox& box)
{
    QStringList out;
    auto* combo = box.findChild<QComboBox*>(QStringLiteral("commonstyle"));
    for (int i = 0; combo && i < combo->count(); ++i)
        out << QStringLiteral("%1:%2").arg(combo->itemData(i).toUInt()).arg(combo->itemText(i));
    return out;
}

// Returns the text of the combo's selected item, or a null QString when no child combo by that
// name is found.
QString Current(const CUserCombox& box)
{
    auto* combo = box.findChild<QComboBox*>(QStringLiteral("commonstyle"));
    return combo ? combo->currentText() : QString();
}

// One case of currentTargetNotice(); a field a row does not set keeps the value below.
struct TargetNoticeCase
{
    // Cast straight to UserBoxType when the box is built, so row type 0 builds the box that lists
    // everyone first and type 1 builds one that does not.
    int type = 0;
    unsigned uin = 0;
    // Passed to SetCloaked for the row's uin on every row, so a false value states plainly that
    // the uin is not cloaked.
    bool cloaked = false;
    // When set, the IRoomLoginManager component is removed from the host before the notice is
    // sent.
    bool loginMissing = false;
    // The whole list that Entries must return afterwards, compared in order; it is empty when
    // nothing is to be listed.
    QStringList expected;
};

} // namespace

// Lets the struct travel in a QTest data column, so QFETCH can copy it back out in
// currentTargetNotice.
Q_DECLARE_METATYPE(TargetNoticeCase)

class TestRecipientBox : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    // Each test function gets a fresh host with login uin 10001 and three known users. The nicks
    // set here are the ones that currentTargetNotice and cloakOnAndOff expect to read back.
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        m_host->SetLoginUin(10001);
        m_host->SetUser(hostsim::SimUser(10001, QStringLiteral("我")));
        m_host->SetUser(hostsim::SimUser(10002, QStringLiteral("小明")));
        m_host->SetUser(hostsim::SimUser(10003, QStringLiteral("小红")));
    }

    // The host is deleted first, then any top-level widget still alive fails the test, and the
    // message joins their descriptions.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        QVERIFY2(LeftoverTopLevels().isEmpty(), qPrintable(LeftoverTopLevels().join(", ")));
    }

    // Both rows expect the same six newest users. Type 0 only adds the fixed everyone entry with
    // uin 0 at the head, which does not count toward the six.
    void keepsSixNewestWithoutDuplicates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        const QStringList six{"7:u7", "6:u6", "2:again", "5:u5", "4:u4", "3:u3"};
        QTest::newRow("type 1") << 1 << six;
        QTest::newRow("type 0 lists everyone first") << 0 << (QStringList{"0:所有人"} + six);
    }

    void keepsSixNewestWithoutDuplicates()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        // The box is a stack object, so the cleanup check for leftover top-levels finds nothing of
        // it after this function returns.
        CUserCombox box(static_cast<UserBoxType>(type));
        QSignalSpy changed(&box, &CUserCombox::userChanged);
        // Trace: after uins 1 to 5 the list is 5,4,3,2,1. Setting 2 again gives 2,5,4,3,1 with the
        // new text. Uin 6 makes six entries, and uin 7 pushes the oldest, 1, out, leaving
        // 7,6,2,5,4,3.
        for (unsigned uin = 1; uin <= 5; ++uin)
            box.SetCurrentUser(uin, QStringLiteral("u%1").arg(uin));
        box.SetCurrentUser(2, QStringLiteral("again")); // moves to the top, not twice
        box.SetCurrentUser(6, QStringLiteral("u6"));
        box.SetCurrentUser(7, QStringLiteral("u7")); // the oldest, 1, drops out
        QCOMPARE(Entries(box), expected);
        QCOMPARE(box.GetCurrentUin(), 7u);
        QCOMPARE(Current(box), QStringLiteral("u7"));
        QCOMPARE(changed.count(), 0); // setting is not a choice
    }

    // Uin 0 is still added as its own entry with the given text, but the selection lands on the
    // everyone entry, which also carries 0. ClearComBox removes the added users and keeps only
    // that fixed first entry.
    void uinZeroInTypeZeroSelectsEveryone()
    {
        CUserCombox box(USER_BOX_WITH_ALL);
        box.SetCurrentUser(0, QStringLiteral("nobody"));
        QCOMPARE(Entries(box), (QStringList{"0:所有人", "0:nobody"}));
        QCOMPARE(Current(box), QStringLiteral("所有人"));
        box.ClearComBox();
        QCOMPARE(Entries(box), QStringList{"0:所有人"});
    }

    void choosingAnEntryReportsIt()
    {
        // Uin 10003 is set last, so it heads the list and 10002 sits at index 1.
        CUserCombox box(USER_BOX_USERS);
        box.SetCurrentUser(10002, QStringLiteral("小明"));
        box.SetCurrentUser(10003, QStringLiteral("小红"));
        QSignalSpy changed(&box, &CUserCombox::userChanged);
        auto* combo = box.findChild<QComboBox*>(QStringLiteral("commonstyle"));
        // The dropdown view is expected to carry the same object name as the combo itself.
        QCOMPARE(combo->view()->objectName(), QStringLiteral("commonstyle"));
        // Emitting activated directly acts as a user choosing index 1. Unlike SetCurrentUser, this
        // emits userChanged with that item's uin and makes it current.
        emit combo->activated(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toUInt(), 10002u);
        QCOMPARE(box.GetCurrentUin(), 10002u);
    }

    // Rows start from the struct defaults (not cloaked, login component present, nothing
    // expected), so each row sets only what differs. In type 0 the login uin is skipped unless
    // cloaked. A cloaked uin shows under the anonymous nick instead of the nick sent, and uin 0 is
    // never listed.
    void currentTargetNotice_data()
    {
        QTest::addColumn<TargetNoticeCase>("row");
        {
            TargetNoticeCase row;
            row.type = 1;
            row.uin = 10002u;
            row.expected = QStringList{"10002:小明"};
            QTest::newRow("type 1 takes another user") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 1;
            row.uin = 10001u;
            row.expected = QStringList{"10001:我"};
            QTest::newRow("type 1 takes oneself") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 0;
            row.uin = 10001u;
            row.expected = QStringList{"0:所有人"};
            QTest::newRow("type 0 skips oneself") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 0;
            row.uin = 10001u;
            row.cloaked = true;
            row.expected = QStringList{"0:所有人", "10001:神秘人"};
            QTest::newRow("type 0 takes oneself cloaked") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 0;
            row.uin = 10002u;
            row.loginMissing = true;
            row.expected = QStringList{"0:所有人"};
            // Without the login component a type 0 box adds nothing beyond everyone, while the
            // type 1 row below still lists the user.
            QTest::newRow("type 0 needs the login component") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 1;
            row.uin = 10002u;
            row.loginMissing = true;
            row.expected = QStringList{"10002:小明"};
            QTest::newRow("type 1 without login component") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 1;
            row.uin = 10003u;
            row.cloaked = true;
            row.expected = QStringList{"10003:神秘人"};
            QTest::newRow("cloaked user shows as anonymous") << row;
        }
        {
            TargetNoticeCase row;
            row.type = 1;
            row.uin = 0u;
            row.expected = QStringList{};
            QTest::newRow("uin 0 is ignored") << row;
        }
    }

    void currentTargetNotice()
    {
        QFETCH(TargetNoticeCase, row);
        CUserCombox box(static_cast<UserBoxType>(row.type));
        m_host->SetCloaked(row.uin, row.cloaked);
        if (row.loginMissing)
            m_host->RemoveComponent("IRoomLoginManager");
        // Picks the nick the host holds for the row's uin. Uin 0 falls through to the last nick,
        // and its row expects nothing to be listed anyway.
        const QString nick = row.uin == 10001   ? QStringLiteral("我")
                             : row.uin == 10002 ? QStringLiteral("小明")
                                                : QStringLiteral("小红");
        // The send must be taken by a subscriber. The next line reads Entries at once, so the
        // box's handler must have run before the send returns.
        QVERIFY(m_host->SendCurrentUserChanged(row.uin, nick));
        QCOMPARE(Entries(box), row.expected);
    }

    // Removing an entry that is not current keeps the choice and emits nothing. Removing the
    // current one empties this two-entry list, resets the uin to 0 and emits userChanged(0).
    void userLeavingRemovesHimAndResetsTheChoice()
    {
        CUserCombox box(USER_BOX_USERS);
        box.SetCurrentUser(10002, QStringLiteral("小明"));
        box.SetCurrentUser(10003, QStringLiteral("小红"));
        QSignalSpy changed(&box, &CUserCombox::userChanged);

        m_host->SendUserLeft(10002); // listed, not chosen: no signal
        QCOMPARE(Entries(box), QStringList{"10003:小红"});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(box.GetCurrentUin(), 10003u);

        m_host->SendUserLeft(10003); // the chosen one
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toUInt(), 0u);
        QCOMPARE(box.GetCurrentUin(), 0u);
        QVERIFY(Entries(box).isEmpty());
    }

    // Operation 3 swaps a listed user's text for the anonymous nick. Operation 4 restores it by
    // asking IUserListManager for the nick, and without that component the anonymous text stays.
    void cloakOnAndOff()
    {
        CUserCombox box(USER_BOX_USERS);
        box.SetCurrentUser(10002, QStringLiteral("小明"));
        m_host->SendPropOperate(3, 10002);
        QCOMPARE(Entries(box), QStringList{"10002:神秘人"});
        m_host->SendPropOperate(4, 10002);
        QCOMPARE(Entries(box), QStringList{"10002:小明"}); // the nickname comes back from the user list
        QVERIFY(m_host->HasCall(QStringLiteral("IUserListManager.GetUserNick(10002)")));

        m_host->SendPropOperate(3, 10002);
        m_host->RemoveComponent("IUserListManager");
        m_host->SendPropOperate(4, 10002);
        QCOMPARE(Entries(box), QStringList{"10002:神秘人"}); // nothing changes without the list

        m_host->SendPropOperate(3, 10003); // not listed: nothing
        m_host->SendPropOperate(9, 10002); // other operations: nothing
        QCOMPARE(Entries(box), QStringList{"10002:神秘人"});
    }

    // Only category 2 with id 1053, the notice that adds a user to the list in the next test, is
    // answered S_OK. Another id or another category gets E_FAIL, here with a null payload.
    void notificationAnswers()
    {
        CUserCombox box(USER_BOX_USERS);
        QCOMPARE(box.OnMsgNotified(2, 1053, nullptr), S_OK);
        QCOMPARE(box.OnMsgNotified(2, 1149, nullptr), E_FAIL);
        QCOMPARE(box.OnMsgNotified(3, 1053, nullptr), E_FAIL);
    }

    // The uin arrives as a string. "10002" is converted and listed, while "abc" cannot be read as
    // a number and adds nothing.
    void numbersOfAnyTypeAreRead()
    {
        CUserCombox box(USER_BOX_USERS);
        m_host->Send(2, 1053,
                     {{QString::fromLatin1(notify::MSG_Key_Uin), QStringLiteral("10002")},
                      {QString::fromLatin1(notify::MSG_Key_Nick), QStringLiteral("小明")}});
        m_host->Send(2, 1053,
                     {{QString::fromLatin1(notify::MSG_Key_Uin), QStringLiteral("abc")},
                      {QString::fromLatin1(notify::MSG_Key_Nick), QStringLiteral("x")}});
        QCOMPARE(Entries(box), QStringList{"10002:小明"});
    }

    // A label box adds no observer to category 2, so a later current-user notice leaves its uin
    // alone. The label shows the nick as plain text, fills the box when it is resized, and is
    // emptied by ClearComBox.
    void labelBoxSubscribesToNothing()
    {
        const int before = com::NotifyCenter(2)->ObserverCount();
        CUserCombox box(USER_BOX_LABEL);
        QCOMPARE(com::NotifyCenter(2)->ObserverCount(), before);
        box.SetCurrentUser(10002, QStringLiteral("<b>bold</b>"));
        auto* label = box.findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("<b>bold</b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText); // another user's text, never markup
        QCOMPARE(box.GetCurrentUin(), 10002u);
        m_host->SendCurrentUserChanged(10003, QStringLiteral("小红"));
        QCOMPARE(box.GetCurrentUin(), 10002u);
        box.show();
        box.resize(97, 22);
        QCOMPARE(label->size(), QSize(97, 22));
        box.ClearComBox();
        QCOMPARE(label->text(), QString());
    }

    // A box that lists everyone adds exactly one observer while it is alive and removes it when it
    // is destroyed.
    void destroyingUnsubscribes()
    {
        const int before = com::NotifyCenter(2)->ObserverCount();
        {
            CUserCombox box(USER_BOX_WITH_ALL);
            QCOMPARE(com::NotifyCenter(2)->ObserverCount(), before + 1);
            // Post queues the notice instead of handling it now, so it is still pending when the
            // box is destroyed at the closing brace.
            m_host->Post(2, 1053, {{QString::fromLatin1(notify::MSG_Key_Uin), 10002u}});
        }
        QCOMPARE(com::NotifyCenter(2)->ObserverCount(), before);
        QCoreApplication::processEvents(); // the posted delivery finds nobody
    }
};

// QTEST_MAIN supplies main and the application object that the widgets here need.
QTEST_MAIN(TestRecipientBox)
#include "tst_recipientbox.moc"
