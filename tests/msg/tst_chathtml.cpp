// The chat HTML builders, byte for byte, against the simulated room.

#include <QRegularExpression>
#include <QTime>
#include <QtTest>

#include "ChatFixture.h"
#include "msg/CHtmlMsgTranslater.h"

using namespace chatfixture;
using T = CHtmlMsgTranslater;

// Rows that need the simulated room build their output in the test body, after init().
using Builder = std::function<QString()>;
// Registers std::function<QString()> with the meta-type system so it can be a QTest data column;
// rows hold a lambda that nickLinks calls after init() has populated the host.
Q_DECLARE_METATYPE(Builder)

class TestChatHtml : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

private slots:
    // Each test function and data row gets a fresh host, installed and then populated, so changes
    // such as RemoveComponent or SetStampId never reach the next test.
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        Populate(*m_host);
    }

    // Deletes the per-test host; the next init() builds a new one.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    // ---- fragments ----------------------------------------------------------

    void colorToString_data()
    {
        QTest::addColumn<qulonglong>("colorref");
        QTest::addColumn<QString>("text");
        // The value is read as 0x00BBGGRR and printed as rrggbb: 0x00123456 has red 0x56, green
        // 0x34, blue 0x12, giving 563412. The top byte is dropped and the black row checks zero
        // padding to six digits.
        QTest::newRow("red is the low byte") << qulonglong(0x000000FF) << "ff0000";
        QTest::newRow("bytes swapped") << qulonglong(0x00123456) << "563412";
        QTest::newRow("black keeps six digits") << qulonglong(0) << "000000";
        QTest::newRow("high byte ignored") << qulonglong(0xFF00FF00) << "00ff00";
    }

    void colorToString()
    {
        QFETCH(qulonglong, colorref);
        QFETCH(QString, text);
        QCOMPARE(T::ColorToString(static_cast<unsigned long>(colorref)), text);
    }

    void fragments_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Contains markup that FormatRoomNotice must keep as markup.
        QString notice = QStringLiteral("公告<b>!</b>");
        QTest::newRow("paragraph")
            << T::AddParaGraph(QStringLiteral("你好<img src='e.gif'>"))
            << "<div style=\"font:13.0px '微软雅黑';color:#333333\">你好<img src='e.gif'></div>";
        QTest::newRow("vest paragraph")
            << T::AddParaGraphColorVest(QStringLiteral("x"))
            << "<div class='un msgDiv' style=\"font:13.0px '微软雅黑';color:#333333\">x</div>";
        QTest::newRow("font colour text") << T::AddFontColor(QStringLiteral("t"), QStringLiteral("abcdef"))
                                          << "<font style=\"color:#abcdef;font:13px '微软雅黑'\">t</font>";
        QTest::newRow("font colour ref") << T::AddFontColor(QStringLiteral("t"), 0x000000FFul)
                                         << "<font style=\"color:#ff0000;font:13px '微软雅黑'\">t</font>";
        QTest::newRow("image resource")
            << T::FormatImage(QStringLiteral(":/ico/a.png"), true) << "<img src=\"qrc:/ico/a.png\"></img>";
        QTest::newRow("image file url")
            << T::FormatImage(QStringLiteral("C:\\p\\a.png"), true) << "<IMG src=\"file:///C:\\p\\a.png\"/>";
        QTest::newRow("image plain") << T::FormatImage(QStringLiteral("a.png"), false)
                                     << "<img src=\"a.png\"></img>";
        QTest::newRow("image empty as url") << T::FormatImage(QString(), true) << "<IMG src=\"file:///\"/>";
        QTest::newRow("image empty plain") << T::FormatImage(QString(), false) << "<img src=\"\"></img>";
        QTest::newRow("flash link")
            << T::FormatFlashLink(7, QStringLiteral("烟花"))
            << "<a href=\"#\"style=\"cursor:hand;text-decoration:underline;color:#038c7a\" "
               "onclick=\"javascript:OnFlashLinkClicked('7');\"> 播放 烟花</a>";
        // Only the name is HTML-escaped; the id, even -1, goes into the handler argument as its
        // decimal text.
        QTest::newRow("flash link name escaped")
            << T::FormatFlashLink(-1, QStringLiteral("<i>x</i>"))
            << "<a href=\"#\"style=\"cursor:hand;text-decoration:underline;color:#038c7a\" "
               "onclick=\"javascript:OnFlashLinkClicked('-1');\"> 播放 &lt;i&gt;x&lt;/i&gt;</a>";
        QTest::newRow("knock")
            << T::FormatKnockRoom(10002, QStringLiteral("小明"))
            << "小明正在敲门，<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#0b66c2\" "
               "onclick=\"javascript:OnAllowEnterRoomClicked('10002');\">允许进入</a>";
        // The handler argument does not follow the parameter: 99 here and 0 in the web view test
        // both give '12'.
        QTest::newRow("fans notice ignores its argument")
            << T::FormatVMikeNotice(99)
            << "<a href=\"#\"style=\"cursor:hand;text-decoration:underline;color:#038c7a\" "
               "onclick=\"javascript:OnVMikeClickNotice('12');\">通知我的粉丝</a>";
        // Unlike nicknames, the notice text is inserted without escaping, so its <b> element
        // survives.
        QTest::newRow("room notice keeps host html")
            << T::FormatRoomNotice(notice)
            << "<span style=\"font:13.0px '微软雅黑';color:#2669bb\">公告<b>!</b></span>";
        // ICON_CHAT_WARNING selects system_notice3.png; the tab and space runs are part of the
        // expected bytes.
        QTest::newRow("system message") << T::FormatSystemMsg(QStringLiteral("欢迎"), ICON_CHAT_WARNING)
                                        << "<div style=\"font:13.0px '微软雅黑';color:#333333\"> \t\t<img "
                                           "src=\"qrc:/ico/system_notice3.png\"></img> "
                                           "欢迎</div>";
        // Casting 12 to ICON_CHAT_TYPE shows the icon file name is built from the numeric value;
        // the text follows the closing div instead of sitting inside it.
        QTest::newRow("system message for vests")
            << T::FormatSystemMsgColorfulVest(QStringLiteral("欢迎"), static_cast<ICON_CHAT_TYPE>(12))
            << "<div class=\"div1\" style=\"font:13.0px "
               "'微软雅黑';color:#333333;vertical-align:text-bottom;margin-top: "
               "13.5px;\"> \t\t\t\t\t\t\t\t<img src=\"qrc:/ico/system_notice12.png\"></img></div> 欢迎";
    }

    void fragments()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void currentTime()
    {
        // The clock cannot be frozen, so the shown time is parsed back and compared with the
        // current time.
        const QString html = T::FormatCurrentTime();
        const QRegularExpression re(
            QStringLiteral("^<a style=\"text-decoration:none;font:13.0px '微软雅黑';color:#808080\"> "
                           "\\((\\d\\d):(\\d\\d):(\\d\\d)\\)</a> $"));
        const QRegularExpressionMatch m = re.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        // Two digits can still form hour 24 or minute 60, which isValid rejects.
        const QTime shown(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        QVERIFY(shown.isValid());
        // Two seconds of drift are allowed; 86398 or more means the call and the check straddle
        // midnight, e.g. shown 23:59:59 against now 00:00:00 gives secsTo of -86399.
        QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) <= 2 ||
                qAbs(shown.secsTo(QTime::currentTime())) >= 86398);
    }

    // ---- badges -------------------------------------------------------------

    void vipBadges_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("tail");
        QTest::newRow("premium number") << 1 << "face_vip\\pretty_number.png";
        QTest::newRow("blue") << 2 << "face_vip\\face_blue_diamond_vip.png";
        QTest::newRow("purple") << 3 << "face_vip\\face_purple_diamond_vip.png";
        QTest::newRow("king") << 8 << "face_noble\\face_noble_1.gif";
        QTest::newRow("baron") << 13 << "face_noble\\face_noble_6.gif";
        // Levels outside the mapped rows, including negatives and very large values, give no path;
        // HandleVipLevel then returns an empty string rather than an empty badge.
        for (int level : {0, 4, 5, 6, 7, 14, -1, 1000})
            QTest::newRow(qPrintable(QStringLiteral("none %1").arg(level))) << level << QString();
    }

    void vipBadges()
    {
        QFETCH(int, level);
        QFETCH(QString, tail);
        // An empty tail means no badge for either call; otherwise HandleVipLevel wraps the very
        // path GetVipLevelImgPath returns in Badge.
        const QString path = tail.isEmpty() ? QString() : Res(tail);
        QCOMPARE(T::GetVipLevelImgPath(level), path);
        QCOMPARE(T::HandleVipLevel(level), path.isEmpty() ? QString() : Badge(path));
    }

    void niuniuBadge()
    {
        // The NiuNiu badge starts at level 7: 0 and 6 give nothing, while 7 and 255 give the same
        // single image whatever the level.
        QCOMPARE(T::FormatNiuNiuLevel(0), QString());
        QCOMPARE(T::FormatNiuNiuLevel(6), QString());
        const QString badge = Badge(Res(QStringLiteral("nnlevel.png")));
        QCOMPARE(T::FormatNiuNiuLevel(7), badge);
        QCOMPARE(T::FormatNiuNiuLevel(255), badge);
    }

    void managerBadge_data()
    {
        QTest::addColumn<unsigned>("uin");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("kind");
        // kHolder also has manage level 3 yet gets kind 0, so holder status is checked before the
        // manage level.
        QTest::newRow("first holder beats level 3") << unsigned(kHolder) << QString() << 0;
        QTest::newRow("second holder") << unsigned(kSecond) << QString() << 1;
        QTest::newRow("level 2") << unsigned(kManager2) << QString() << 2;
        QTest::newRow("level 3") << unsigned(kRich) << QString() << 3;
        // kMe is a room user without a manage level and kStranger has no record; both give no
        // badge.
        QTest::newRow("no record") << unsigned(kMe) << QString() << -1;
        QTest::newRow("not in room") << unsigned(kStranger) << QString() << -1;
        // missing names a host component to remove before the call, or room to clear the room
        // record; these rows expect an empty string when a needed source is gone.
        QTest::newRow("no pixmap manager") << unsigned(kHolder) << "IPixmapManager" << -1;
        QTest::newRow("no room info") << unsigned(kHolder) << "IRoomInfoManager" << -1;
        QTest::newRow("no user list") << unsigned(kRich) << "IUserListManager" << -1;
        // The first holder comes from the room record, so removing the user list still yields kind
        // 0, whereas kRich's level 3 is lost without it.
        QTest::newRow("holder without user list") << unsigned(kHolder) << "IUserListManager" << 0;
        QTest::newRow("no room record") << unsigned(kHolder) << "room" << -1;
    }

    void managerBadge()
    {
        QFETCH(unsigned, uin);
        QFETCH(QString, missing);
        QFETCH(int, kind);
        // room is a keyword rather than a component name, so it must be checked before the generic
        // removal.
        if (missing == "room")
            m_host->ClearRoom();
        else if (!missing.isEmpty())
            m_host->RemoveComponent(missing.toLatin1().constData());
        // kind -1 stands for no badge at all, not for a manager_-1 image.
        QCOMPARE(T::FormatManager(uin), kind < 0 ? QString() : ManagerBadge(kind));
    }

    void managerBadgeNeedsBothScopes()
    {
        // Removing scope 0 alone is enough to drop even the first holder's badge.
        m_host->RemoveScope(0);
        QCOMPARE(T::FormatManager(kHolder), QString());
    }

    void stamp()
    {
        // GetStampImageHtml writes its out parameter only when a stamp is found; the sentinel text
        // shows whether it was left alone.
        QString html = QStringLiteral("untouched");
        T::GetStampImageHtml(kRich, html);
        QCOMPARE(html, Stamp(5));

        html = QStringLiteral("untouched");
        T::GetStampImageHtml(kMe, html); // -1: none
        QCOMPARE(html, QStringLiteral("untouched"));

        // html still holds the sentinel from the previous step, which Stamp(0) must replace.
        m_host->SetStampId(kMe, 0); // 0 is a real stamp id
        T::GetStampImageHtml(kMe, html);
        QCOMPARE(html, Stamp(0));

        html = QStringLiteral("untouched");
        // Without the stamp table service kRich's stamp 5 is no longer found, so html stays
        // unchanged.
        m_host->RemoveService(QStringLiteral("IStampTable"));
        T::GetStampImageHtml(kRich, html);
        QCOMPARE(html, QStringLiteral("untouched"));
    }

    // ---- nickname links -------------------------------------------------------

    void nickLinks_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("expected");
        // Other users are 0579D7 and the logged-in user 03796A; the red and blue classes use fixed
        // colours.
        const QString other = QStringLiteral("0579D7"), self = QStringLiteral("03796A");
        // Each builder is wrapped in a lambda and run in nickLinks, because it reads the host,
        // which init() fills only after this data function has run.
        QTest::newRow("class 2") << Builder([] {
            return T::FormatNick(kRich, QStringLiteral("小明"), NICK_COLOR_OTHER);
        }) << Link1(other, kRich, QStringLiteral("小明"), QStringLiteral("小明"));
        QTest::newRow("class 1") << Builder([] {
            return T::FormatNick(kRich, QStringLiteral("小明"), NICK_COLOR_SELF);
        }) << Link1(self, kRich, QStringLiteral("小明"), QStringLiteral("小明"));
        QTest::newRow("class 3") << Builder([] {
            return T::FormatNick(kRich, QStringLiteral("a"), NICK_COLOR_RED);
        }) << Link1("ff0000", kRich, "a", "a");
        QTest::newRow("class 4") << Builder([] {
            return T::FormatNick(kRich, QStringLiteral("a"), NICK_COLOR_BLUE);
        }) << Link1("267be4", kRich, "a", "a");
        // NICK_COLOR_UNKNOWN is resolved by uin: another user gets the other colour and the
        // logged-in kMe the self colour, as the next row shows.
        QTest::newRow("class 5, another user")
            << Builder([] { return T::FormatNick(kRich, QStringLiteral("a"), NICK_COLOR_UNKNOWN); })
            << Link1(other, kRich, "a", "a");
        QTest::newRow("class 5, me") << Builder([] {
            return T::FormatNick(kMe, QStringLiteral("我"), NICK_COLOR_UNKNOWN);
        }) << Link1(self, kMe, QStringLiteral("我"), QStringLiteral("我"));
        // For a cloaked user the given nick is replaced by the fixed cloak name in both the
        // argument and the text.
        QTest::newRow("cloaked") << Builder([] {
            return T::FormatNick(kCloaked, QStringLiteral("隐身人"), NICK_COLOR_OTHER);
        }) << Link1(other, kCloaked, QStringLiteral("神秘人"), QStringLiteral("神秘人"));
        QTest::newRow("with uin") << Builder([] {
            return T::FormatNickUin(kRich, QStringLiteral("小明"), NICK_COLOR_OTHER);
        }) << Link2(other, kRich, QStringLiteral("小明(10002)"));
        // Through FormatNickUin the cloak name also drops the (uin) suffix.
        QTest::newRow("with uin, cloaked")
            << Builder([] { return T::FormatNickUin(kCloaked, QStringLiteral("隐身人"), NICK_COLOR_OTHER); })
            << Link2(other, kCloaked, QStringLiteral("神秘人"));
        // Under the blue class the cloak is not applied, so the real nick and uin are shown.
        QTest::newRow("with uin, cloaked, class 4")
            << Builder([] { return T::FormatNickUin(kCloaked, QStringLiteral("隐身人"), NICK_COLOR_BLUE); })
            << Link2("267be4", kCloaked, QStringLiteral("隐身人(10004)"));
        QTest::newRow("with uin, class 5")
            << Builder([] { return T::FormatNickUin(kMe, QStringLiteral("我"), NICK_COLOR_UNKNOWN); })
            << Link2(self, kMe, QStringLiteral("我(10001)"));
        QTest::newRow("add uin") << Builder([] {
            return T::FormatNickAddUin(kRich, QStringLiteral("小明"), NICK_COLOR_OTHER);
        }) << Link3(other, kRich, QStringLiteral("小明"));
        QTest::newRow("add uin, cloaked")
            << Builder([] { return T::FormatNickAddUin(kCloaked, QStringLiteral("x"), NICK_COLOR_OTHER); })
            << Link3(other, kCloaked, QStringLiteral("神秘人"));
        // Nicks are inserted literally: %1-style sequences are not taken as QString::arg
        // placeholders, and a %3 in the nick is not filled with the uin.
        QTest::newRow("nick with placeholders stays verbatim")
            << Builder([] { return T::FormatNick(kRich, QStringLiteral("%1%2%3"), NICK_COLOR_OTHER); })
            << Link1(other, kRich, QStringLiteral("%1%2%3"), QStringLiteral("%1%2%3"));
        QTest::newRow("uin placeholder in nick")
            << Builder([] { return T::FormatNickUin(kRich, QStringLiteral("%3"), NICK_COLOR_OTHER); })
            << Link2(other, kRich, QStringLiteral("%3(10002)"));
    }

    void nickLinks()
    {
        QFETCH(Builder, build);
        QFETCH(QString, expected);
        QCOMPARE(build(), expected);
    }

    void hostileNicksAreEscapedForTheirPlace_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("attr");
        QTest::addColumn<QString>("text");
        // Each row gives the nick, its form inside the quoted onclick argument (attr) and its form
        // between the brackets (text). The argument gets script string escaping and then HTML
        // escaping, so a single quote becomes \' and a double quote \&quot;.
        QTest::newRow("script breakout") << "x');evil();//"
                                         << "x\\');evil();//"
                                         << "x');evil();//";
        QTest::newRow("element") << "<img src=x onerror=alert(1)>"
                                 << "&lt;img src=x onerror=alert(1)&gt;"
                                 << "&lt;img src=x onerror=alert(1)&gt;";
        QTest::newRow("attribute breakout") << "\" onmouseover=\"x"
                                            << "\\&quot; onmouseover=\\&quot;x"
                                            << "&quot; onmouseover=&quot;x";
        // In the argument a backslash is doubled and a line break becomes the two characters \n,
        // while the shown text keeps both unchanged.
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\\\b"
                                   << "a\\b";
        QTest::newRow("line break") << "a\nb"
                                    << "a\\nb"
                                    << "a\nb";
        // & becomes &amp; in both places.
        QTest::newRow("ampersand") << "R&D"
                                   << "R&amp;D"
                                   << "R&amp;D";
    }

    void hostileNicksAreEscapedForTheirPlace()
    {
        QFETCH(QString, nick);
        QFETCH(QString, attr);
        QFETCH(QString, text);
        // Every row uses kRich and the other colour, so only the escaping differs from a plain
        // Link1.
        QCOMPARE(T::FormatNick(kRich, nick, NICK_COLOR_OTHER), Link1("0579D7", kRich, attr, text));
    }

    void nickWithBadges()
    {
        // Badges precede the link in the order stamp, VIP, manager, NiuNiu; kRich has all four
        // (stamp 5, VIP 2, manage level 3, NiuNiu 7).
        const QString badges = Stamp(5) + Badge(Res(QStringLiteral("face_vip\\face_blue_diamond_vip.png"))) +
                               ManagerBadge(3) + Badge(Res(QStringLiteral("nnlevel.png")));
        QCOMPARE(T::FormatNickAndPrefix(kRich, QStringLiteral("小明"), NICK_COLOR_OTHER),
                 badges + Link1("0579D7", kRich, QStringLiteral("小明"), QStringLiteral("小明")));
        QCOMPARE(T::FormatNickAndPrefixAddUin(kRich, QString(), NICK_COLOR_OTHER),
                 badges + Link3("0579D7", kRich, QStringLiteral("小明"))); // empty nick taken from the record
        // kNoble has only VIP level 8, so only the noble badge comes before the link; UNKNOWN
        // gives the other colour because kNoble is not logged in.
        QCOMPARE(T::FormatNickAndPrefix(kNoble, QString(), NICK_COLOR_UNKNOWN),
                 Badge(Res(QStringLiteral("face_noble\\face_noble_1.gif"))) +
                     Link1("0579D7", kNoble, QStringLiteral("花花"), QStringLiteral("花花")));
    }

    void unknownUserGetsOnlyTheStamp()
    {
        // kStranger has no record, so the nick stays empty and there are no badges; the stamp is
        // looked up separately, so setting one makes it appear.
        QCOMPARE(T::FormatNickAndPrefix(kStranger, QString(), NICK_COLOR_OTHER),
                 Link1("0579D7", kStranger, "", ""));
        m_host->SetStampId(kStranger, 9);
        QCOMPARE(T::FormatNickAndPrefix(kStranger, QString(), NICK_COLOR_OTHER),
                 Stamp(9) + Link1("0579D7", kStranger, "", ""));
    }

    void typeFourRoomStillFindsUsers()
    {
        // Room type 4 must hide neither the user nor the holder badge, so kHolder still gets kind
        // 0 ahead of the link.
        m_host->SetRoomType(4);
        // Users are still found; the manager badge asks the room-info component itself.
        QCOMPARE(T::FormatNickAndPrefix(kHolder, QString(), NICK_COLOR_OTHER),
                 ManagerBadge(0) + Link1("0579D7", kHolder, QStringLiteral("房主"), QStringLiteral("房主")));
    }

    void missingComponentsLeaveThePieceOut()
    {
        // With these two components gone none of kRich's four badges appear, yet the link is built
        // as usual.
        m_host->RemoveComponent("IPropsController");
        m_host->RemoveComponent("IRoomIOManager");
        QCOMPARE(T::FormatNickAndPrefix(kRich, QStringLiteral("小明"), NICK_COLOR_OTHER),
                 Link1("0579D7", kRich, QStringLiteral("小明"), QStringLiteral("小明")));
    }

    // ---- vests ------------------------------------------------------------------

    void vestDetection()
    {
        // Only a non-zero vest kind counts: kNoble has kind 2, kRich kind 0, and kStranger has no
        // record.
        QVERIFY(T::IsHaveColorVest(kNoble));
        QVERIFY(!T::IsHaveColorVest(kRich));
        QVERIFY(!T::IsHaveColorVest(kStranger));
    }

    void vestSenderWithVest()
    {
        // Sender layout: a div0 spacer, div1 with the badges, div2 with pictures from folder 2
        // (kNoble's vest kind) and the name, then div3 with the caller's text passed through as
        // markup.
        const QString expected =
            QStringLiteral("<div class=\"div0\" style=\"float:left; \"></div><div class=\"div1\" >") +
            Badge(Res(QStringLiteral("face_noble\\face_noble_1.gif"))) + QStringLiteral("</div>") +
            QStringLiteral("<div class=\"div2\">") + VestPictures(true, QString(), 2) +
            VestName(true, "0579D7", kNoble, QStringLiteral("花花")) + QStringLiteral("</div>") +
            QStringLiteral("<div class=\"div3\" >送出<img src='x.gif'></div>");
        QCOMPARE(T::FormatNickAndPrefixColorVestFrom(kNoble, QString(), NICK_COLOR_OTHER,
                                                     QStringLiteral("送出<img src='x.gif'>")),
                 expected);
    }

    void vestReceiverWithoutVest()
    {
        // Receiver layout without a vest: the stamp moves to its own div33, the other badges go in
        // div4, the pictures come from folder 1 with hideimg, and NICK_COLOR_RED gives ff0000. An
        // empty trailing text still produces an empty div6.
        const QString expected = QStringLiteral("<div class=\"div33\" style=\"float:left;\">") + Stamp(5) +
                                 QStringLiteral("</div><div class=\"div4\" >") +
                                 Badge(Res(QStringLiteral("face_vip\\face_blue_diamond_vip.png"))) +
                                 ManagerBadge(3) + Badge(Res(QStringLiteral("nnlevel.png"))) +
                                 QStringLiteral("</div>") + QStringLiteral("<div class=\"div5\">") +
                                 VestPictures(false, QStringLiteral("hideimg"), 1) +
                                 VestName(false, "ff0000", kRich, QStringLiteral("小明")) +
                                 QStringLiteral("</div>") + QStringLiteral("<div class=\"div6\" ></div>");
        QCOMPARE(T::FormatNickAndPrefixColorVestTo(kRich, QStringLiteral("小明"), NICK_COLOR_RED, QString()),
                 expected);
    }

    void vestSideDoesNotResolveColourNorCloak()
    {
        // The vest builders leave UNKNOWN unresolved, so kCloaked and kMe both get the other
        // colour, and the cloaked user's real nick is kept.
        const QString html = T::FormatNickAndPrefixColorVestFrom(kCloaked, QStringLiteral("隐身人"),
                                                                 NICK_COLOR_UNKNOWN, QString());
        QVERIFY(html.contains(VestName(true, "0579D7", kCloaked, QStringLiteral("隐身人"))));
        const QString me =
            T::FormatNickAndPrefixColorVestFrom(kMe, QStringLiteral("我"), NICK_COLOR_UNKNOWN, QString());
        QVERIFY(me.contains(VestName(true, "0579D7", kMe, QStringLiteral("我"))));
    }

    void vestForUinZeroAndUnknownUsers()
    {
        // uin 0 and a user without a record both get an empty badge div and the hidden folder-1
        // pictures, with the given nick n used as is.
        for (unsigned uin : {0u, unsigned(kStranger)}) {
            const QString html = T::FormatNickAndPrefixColorVestFrom(uin, QStringLiteral("n"),
                                                                     NICK_COLOR_OTHER, QStringLiteral("t"));
            QCOMPARE(
                html,
                QStringLiteral("<div class=\"div0\" style=\"float:left; \"></div><div class=\"div1\" ></div>"
                               "<div class=\"div2\">") +
                    VestPictures(true, QStringLiteral("hideimg"), 1) + VestName(true, "0579D7", uin, "n") +
                    QStringLiteral("</div><div class=\"div3\" >t</div>"));
        }
    }

    void vestBothSides()
    {
        const QString both =
            T::FormatNickAndPrefixColorVest(kNoble, QString(), NICK_COLOR_UNKNOWN, kMe, QString(),
                                            NICK_COLOR_UNKNOWN, QStringLiteral("a"), QStringLiteral("b"));
        // The two-sided builder is exactly the sender block followed by the receiver block, each
        // with its own text.
        QCOMPARE(
            both,
            T::FormatNickAndPrefixColorVestFrom(kNoble, QString(), NICK_COLOR_UNKNOWN, QStringLiteral("a")) +
                T::FormatNickAndPrefixColorVestTo(kMe, QString(), NICK_COLOR_UNKNOWN, QStringLiteral("b")));
        // Both empty nicks are filled from the user records, one on each side.
        QVERIFY(both.contains(VestName(true, "0579D7", kNoble, QStringLiteral("花花"))));
        QVERIFY(both.contains(VestName(false, "0579D7", kMe, QStringLiteral("我"))));
    }

    void vestWithLead()
    {
        // The lead markup goes unescaped into div1 and the uin is appended to the name; there is
        // no div0 or div3 around it.
        QCOMPARE(T::FormatNickUinColorfulVest(QStringLiteral("<b>系统</b>"), kNoble, QString(),
                                              NICK_COLOR_UNKNOWN),
                 QStringLiteral("<div class=\"div1\" ><b>系统</b></div><div class=\"div2\">") +
                     VestPictures(true, QString(), 2) +
                     VestName(true, "0579D7", kNoble, QStringLiteral("花花(10003)")) +
                     QStringLiteral("</div>"));
        // Unlike the From and To builders, this one resolves UNKNOWN to the self colour for kMe
        // and applies the cloak name, which then has no (uin) suffix.
        QVERIFY(T::FormatNickUinColorfulVest(QString(), kMe, QStringLiteral("我"), NICK_COLOR_UNKNOWN)
                    .contains(VestName(true, "03796A", kMe, QStringLiteral("我(10001)"))));
        QVERIFY(T::FormatNickUinColorfulVest(QString(), kCloaked, QStringLiteral("x"), NICK_COLOR_OTHER)
                    .contains(VestName(true, "0579D7", kCloaked, QStringLiteral("神秘人"))));
    }
};

// Generates main(), which creates the application object and runs each private slot in declaration
// order.
QTEST_MAIN(TestChatHtml)
#include "tst_chathtml.moc"
