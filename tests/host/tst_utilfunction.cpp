// User and room queries against the simulated host.

#include <QTextCodec>
#include <QtTest>

#include "host/UtilFunction.h"
#include "hostsim/HostSim.h"
#include "msg/CHtmlMsgTranslater.h"

using hostsim::HostSim;
using hostsim::SimRoom;
using hostsim::SimUser;

namespace {

// Builds a simulated user with the given Uin and nickname. By default the user is on the room list
// and off the point-to-point list, and the lookup tests below branch on exactly that membership.
SimUser MakeUser(unsigned uin, const QString& nick, bool inRoom = true, bool inPtp = false)
{
    SimUser u;
    u.uin = uin;
    u.nick = nick;
    u.inRoomList = inRoom;
    u.inPtpList = inPtp;
    return u;
}

} // namespace

class TestUtilFunction : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;

private slots:
    // Runs before every test function and every data row. Each one gets a fresh installed host
    // with login Uin 10001, users 10001 and 10002 on the room list, and 10003 only on the
    // point-to-point list. A component removed by one test therefore never leaks into the next.
    void init()
    {
        m_host = new HostSim;
        m_host->Install();
        m_host->SetLoginUin(10001);
        m_host->SetUser(MakeUser(10001, QStringLiteral("我")));
        m_host->SetUser(MakeUser(10002, QStringLiteral("小明")));
        m_host->SetUser(MakeUser(10003, QStringLiteral("私聊对象"), false, true));
    }

    // Deleting the host after each test, and nulling the pointer, means the next init() starts
    // from nothing.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    // Checks the logged-in Uin and the equality helper while the login component is present, then
    // again without it.
    void loginUin()
    {
        QCOMPARE(UtilFunction::GetCurrentLoginUin(), 10001u);
        QVERIFY(UtilFunction::IsCurrentLoginUin(10001));
        QVERIFY(!UtilFunction::IsCurrentLoginUin(10002));
        // Once the login component is gone the Uin reads as 0, and IsCurrentLoginUin(0) then
        // answers true. A caller cannot use that check to tell "nobody logged in" apart from a
        // match.
        m_host->RemoveComponent("IRoomLoginManager");
        QCOMPARE(UtilFunction::GetCurrentLoginUin(), 0u);
        QVERIFY(UtilFunction::IsCurrentLoginUin(0));
    }

    // Room kinds 1, 3, 4 and 5 look users up on the room list, kind 2 only on the point-to-point
    // list, and kinds 0 and 6 find nobody. For example, kind 2 finds 10003, who is only on the
    // point-to-point list, but not 10002, who is only on the room list.
    void userLookupFollowsTheRoomKind_data()
    {
        QTest::addColumn<int>("roomType");
        QTest::addColumn<unsigned>("uin");
        QTest::addColumn<bool>("found");
        QTest::newRow("kind 1, room user") << 1 << 10002u << true;
        QTest::newRow("kind 3, room user") << 3 << 10002u << true;
        QTest::newRow("kind 4, room user") << 4 << 10002u << true;
        QTest::newRow("kind 5, room user") << 5 << 10002u << true;
        QTest::newRow("kind 1, private-chat user") << 1 << 10003u << false;
        QTest::newRow("kind 2, private-chat user") << 2 << 10003u << true;
        QTest::newRow("kind 2, room user") << 2 << 10002u << false;
        QTest::newRow("kind 0") << 0 << 10002u << false;
        QTest::newRow("kind 6") << 6 << 10002u << false;
        QTest::newRow("unknown user") << 1 << 99999u << false;
    }

    void userLookupFollowsTheRoomKind()
    {
        QFETCH(int, roomType);
        QFETCH(unsigned, uin);
        QFETCH(bool, found);
        // The room type has to be set before the lookup, because GetUserInfo picks which list to
        // search from it.
        m_host->SetRoomType(roomType);
        base::scoped_refptr<USER_INFO> user = UtilFunction::GetUserInfo(uin);
        // A null record converts to false, so a row expecting "not found" passes only when no
        // record comes back at all.
        QCOMPARE(bool(user), found);
        // The Uin is read only for rows where a record was expected, so a null record is never
        // dereferenced.
        if (found)
            QCOMPARE(user->uin, uin);
    }

    // Each row removes one component that the user lookup depends on.
    void userLookupWithoutComponents_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("room I/O") << "IRoomIOManager";
        QTest::newRow("user list") << "IUserListManager";
    }

    void userLookupWithoutComponents()
    {
        QFETCH(QString, missing);
        // RemoveComponent takes a C string, so the row's name is converted to Latin-1 bytes for
        // the call.
        m_host->RemoveComponent(missing.toLatin1().constData());
        QVERIFY(!UtilFunction::GetUserInfo(10002));
        QString nick = QStringLiteral("kept");
        // The nickname lookup fails too, and the caller's string keeps its old value. Presetting
        // it to "kept" is what checks that.
        QVERIFY(!UtilFunction::GetUserNick(10002, nick));
        QCOMPARE(nick, QStringLiteral("kept"));
    }

    // Both a room record (501) and a point-to-point record (777) are set in every row. Kinds 1, 3
    // and 5 get the room record, kind 2 gets the point-to-point record, and kinds 4 and 9 get
    // none.
    void roomRecordFollowsTheRoomKind_data()
    {
        QTest::addColumn<int>("roomType");
        QTest::addColumn<unsigned>("roomId");
        QTest::newRow("kind 1") << 1 << 501u;
        QTest::newRow("kind 3") << 3 << 501u;
        QTest::newRow("kind 5") << 5 << 501u;
        QTest::newRow("kind 4 has none") << 4 << 0u;
        QTest::newRow("kind 2 point-to-point") << 2 << 777u;
        QTest::newRow("kind 9") << 9 << 0u;
    }

    void roomRecordFollowsTheRoomKind()
    {
        QFETCH(int, roomType);
        QFETCH(unsigned, roomId);
        SimRoom room;
        room.roomId = 501;
        m_host->SetRoom(room);
        SimRoom ptp;
        ptp.roomId = 777;
        m_host->SetPtpRoom(ptp);
        m_host->SetRoomType(roomType);
        base::scoped_refptr<ROOM_INFO> record = UtilFunction::GetCurrentRoomInfo();
        // A missing record is mapped to 0, so the "none" rows compare the same way as the rows
        // that expect an id.
        QCOMPARE(record ? record->roomId : 0u, roomId);
    }

    void cloakName()
    {
        // Cloaking 10002 makes GetCloakName answer true and overwrite the string with the fixed
        // cloak name.
        m_host->SetCloaked(10002, true);
        QString name = QStringLiteral("before");
        QVERIFY(UtilFunction::GetCloakName(name, 10002));
        QCOMPARE(name, QStringLiteral("神秘人"));

        name = QStringLiteral("before");
        // A user who is not cloaked gives false, and the string passed in stays as it was.
        QVERIFY(!UtilFunction::GetCloakName(name, 10001));
        QCOMPARE(name, QStringLiteral("before"));

        // Without the IPropState service the call fails even for the cloaked user, and again
        // leaves the string alone.
        m_host->RemoveService(QStringLiteral("IPropState"));
        QVERIFY(!UtilFunction::GetCloakName(name, 10002));
        QCOMPARE(name, QStringLiteral("before"));
    }

    void userNick()
    {
        QString nick;
        QVERIFY(UtilFunction::GetUserNick(10002, nick));
        QCOMPARE(nick, QStringLiteral("小明"));

        // Once the user is cloaked, GetUserNick still succeeds but reports the cloak name instead
        // of the stored nickname.
        m_host->SetCloaked(10002, true);
        QVERIFY(UtilFunction::GetUserNick(10002, nick));
        QCOMPARE(nick, QStringLiteral("神秘人")); // the record's nickname is not shown

        // Presetting the string shows that a failed lookup of an unknown Uin writes nothing into
        // it.
        nick = QStringLiteral("kept");
        QVERIFY(!UtilFunction::GetUserNick(99999, nick));
        QCOMPARE(nick, QStringLiteral("kept"));
    }

    void gbkNicknamesDecodeWithTheLocaleCodec()
    {
        // The previous locale codec is restored before any check runs, so a failing QVERIFY cannot
        // leave GBK in place for later tests.
        QTextCodec* previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
        m_host->SetUserNickBytes(10002, QByteArray::fromHex("d0a1c3f7")); // "小明" in GBK
        QString nick;
        // The nickname is stored as raw bytes. The expected text comes out only if GetUserNick
        // decodes them with the locale codec rather than as UTF-8.
        const bool found = UtilFunction::GetUserNick(10002, nick);
        QTextCodec::setCodecForLocale(previous);
        QVERIFY(found);
        QCOMPARE(nick, QStringLiteral("小明"));
    }

    void selectedUser()
    {
        unsigned uin = 123;
        QString nick;
        // With nobody selected the call fails, and it still overwrites the Uin with 0.
        QVERIFY(!UtilFunction::GetCurrentSelectUser(uin, nick)); // nobody selected
        QCOMPARE(uin, 0u);

        m_host->SetSelectedUin(10002);
        QVERIFY(UtilFunction::GetCurrentSelectUser(uin, nick));
        QCOMPARE(uin, 10002u);
        QCOMPARE(nick, QStringLiteral("小明"));

        // Without the user-list view the call fails before touching the Uin, so 123 survives. That
        // differs from the "nobody selected" case above.
        m_host->RemoveComponent("IUserListView");
        uin = 123;
        QVERIFY(!UtilFunction::GetCurrentSelectUser(uin, nick));
        QCOMPARE(uin, 123u);
    }

    void clientWidget()
    {
        QWidget main;
        m_host->SetMainWidget(&main);
        // The client widget is the main widget registered with the host, and it comes back as null
        // once IMainGuideUIView is removed.
        QCOMPARE(UtilFunction::GetClientWidget(), &main);
        m_host->RemoveComponent("IMainGuideUIView");
        QCOMPARE(UtilFunction::GetClientWidget(), nullptr);
    }

    void nickColorClasses()
    {
        // A count of 0 or less gives the unknown class without reading any Uin.
        QCOMPARE(UtilFunction::DetermineNickColor(0), NICK_COLOR_UNKNOWN);
        QCOMPARE(UtilFunction::DetermineNickColor(-3), NICK_COLOR_UNKNOWN);
        // If any of the listed Uins equals the login Uin (10001), the result is the self class. If
        // none of them match, as in the three-Uin row, the result is the other-user class.
        QCOMPARE(UtilFunction::DetermineNickColor(2, 10002u, 10001u), NICK_COLOR_SELF);
        QCOMPARE(UtilFunction::DetermineNickColor(1, 10002u), NICK_COLOR_OTHER);
        QCOMPARE(UtilFunction::DetermineNickColor(3, 10002u, 10003u, 10004u), NICK_COLOR_OTHER);
        // Only `count` arguments are read: the logged-in user as a fourth one is not.
        QCOMPARE(UtilFunction::DetermineNickColor(1, 10002u, 10001u), NICK_COLOR_OTHER);

        m_host->SetLoginUin(0); // nobody logged in: an argument 0 matches
        // Here the argument 0 equals the login Uin of 0, so the result is the self class.
        QCOMPARE(UtilFunction::DetermineNickColor(2, 10002u, 0u), NICK_COLOR_SELF);
    }

    // Maps each class number to its colour text. Class 5 and the out-of-range 17 both fall back to
    // the same text as class 2.
    void nickColourTexts_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<QString>("color");
        QTest::newRow("self") << 1 << "03796A";
        QTest::newRow("other") << 2 << "0579D7";
        QTest::newRow("red") << 3 << "ff0000";
        QTest::newRow("blue") << 4 << "267be4";
        QTest::newRow("unknown") << 5 << "0579D7";
        QTest::newRow("out of range") << 17 << "0579D7";
    }

    void nickColourTexts()
    {
        QFETCH(int, cls);
        QFETCH(QString, color);
        // The cast lets a value outside the enumeration, such as 17, reach GetNickColor.
        QCOMPARE(CHtmlMsgTranslater::GetNickColor(static_cast<NICK_COLOR>(cls)), color);
    }

    // Amounts up to 900000000 are printed whole, with no digit grouping. Larger amounts are
    // divided by 10000 and the remainder is dropped. For example, 900012345 becomes 90001 (2345 is
    // discarded), and 4294967295 becomes 429496.
    void beans_data()
    {
        QTest::addColumn<unsigned>("beans");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0u << QStringLiteral("0豆");
        QTest::newRow("no grouping") << 1234567u << QStringLiteral("1234567豆");
        QTest::newRow("limit stays whole") << 900000000u << QStringLiteral("900000000豆");
        QTest::newRow("one above") << 900000001u << QStringLiteral("90000万 豆");
        QTest::newRow("truncated") << 900012345u << QStringLiteral("90001万 豆");
        QTest::newRow("largest") << 4294967295u << QStringLiteral("429496万 豆");
    }

    void beans()
    {
        QFETCH(unsigned, beans);
        QFETCH(QString, text);
        QCOMPARE(UtilFunction::FormatBeans(beans), text);
    }

    // The nickname is HTML-escaped and wrapped in brackets inside a coloured span. The Uin variant
    // adds the Uin in parentheses inside the brackets. A nickname containing %1 or %3 must come
    // out unchanged.
    void plainNickSpans_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withUin");
        QTest::newRow("ordinary") << QStringLiteral("小明")
                                  << QStringLiteral("<span style='color:#0579D7';>[小明]</span>")
                                  << QStringLiteral("<span style='color:#0579D7';>[小明(10002)]</span>");
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>x</b>&")
            << QStringLiteral("<span style='color:#0579D7';>[&lt;b&gt;x&lt;/b&gt;&amp;]</span>")
            << QStringLiteral("<span style='color:#0579D7';>[&lt;b&gt;x&lt;/b&gt;&amp;(10002)]</span>");
        QTest::newRow("placeholder stays verbatim")
            << QStringLiteral("%1%3") << QStringLiteral("<span style='color:#0579D7';>[%1%3]</span>")
            << QStringLiteral("<span style='color:#0579D7';>[%1%3(10002)]</span>");
    }

    void plainNickSpans()
    {
        QFETCH(QString, nick);
        QFETCH(QString, plain);
        QFETCH(QString, withUin);
        // The Uin does not change the colour: the logged-in user gets the other-user colour too.
        QCOMPARE(UtilFunction::FormatNickPlainText(10001, nick), plain);
        // Passing Uin 10002 here, and the login Uin 10001 in the line above, shows that both forms
        // use the same colour.
        QCOMPARE(UtilFunction::FormatNickUinPlainText(10002, nick), withUin);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestUtilFunction)
#include "tst_utilfunction.moc"
