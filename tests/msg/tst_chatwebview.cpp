// The builders' links in a real web engine: clicking each one calls the chat page's
// script with exactly the original values, and other users' text never becomes markup
// or script.

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include "ChatFixture.h"
#include "msg/CHtmlMsgTranslater.h"

using namespace chatfixture;
using T = CHtmlMsgTranslater;

namespace {

// Each handler the builders call only records its arguments in calls, and window.pwned starts at 0
// so that any injected script setting it is detected.
const char* kPageHead = R"(<html><head><script>
var calls = [];
window.pwned = 0;
function OnUserNameClicked(a, b) { calls.push(['user', a, b]); }
function OnFlashLinkClicked(a) { calls.push(['flash', a]); }
function OnAllowEnterRoomClicked(a) { calls.push(['knock', a]); }
function OnVMikeClickNotice(a) { calls.push(['fans', a]); }
</script></head><body>)";

// Builds one expected entry in the shape JSON.stringify gives for an array pushed by a page
// handler, all parts as strings.
QJsonArray Call(std::initializer_list<QString> parts)
{
    QJsonArray a;
    for (const QString& p : parts)
        a.append(p);
    return a;
}

} // namespace

// Loads builder output into a QWebPage, clicks its links and compares the recorded handler calls;
// init and cleanup give each test and row a fresh populated host.
class TestChatWebView : public QObject
{
    Q_OBJECT

    hostsim::HostSim* m_host = nullptr;

    // Loads the fragments under a file URL (so href="#" stays on the page), clicks
    // every link in document order and returns what the script received.
    static QJsonArray ClickAll(QWebPage& page, const QString& body)
    {
        // The spy exists before setHtml, so a loadFinished emitted during the call is still
        // caught; only when none has arrived does it wait, for up to 5 seconds.
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setHtml(QString::fromUtf8(kPageHead) + body + QStringLiteral("</body></html>"),
                                  QUrl(QStringLiteral("file:///chat.html")));
        // On timeout an empty array comes back, which fails the caller's comparison instead of
        // hanging.
        if (loaded.isEmpty() && !loaded.wait(5000))
            return QJsonArray();
        // A bubbling, cancelable click event is dispatched to each anchor in turn, so calls fills
        // in document order.
        page.mainFrame()->evaluateJavaScript(
            QStringLiteral("var links = document.getElementsByTagName('a');"
                           "for (var i = 0; i < links.length; ++i) {"
                           "  var e = document.createEvent('MouseEvents');"
                           "  e.initMouseEvent('click', true, true, window, 1, 0, 0, 0, 0, false, false, "
                           "false, false, 0, null);"
                           "  links[i].dispatchEvent(e);"
                           "}"));
        // calls is serialized inside the page and parsed back, giving one JSON array per recorded
        // call.
        const QString json =
            page.mainFrame()->evaluateJavaScript(QStringLiteral("JSON.stringify(calls)")).toString();
        return QJsonDocument::fromJson(json.toUtf8()).array();
    }

private slots:
    void init()
    {
        m_host = new hostsim::HostSim;
        m_host->Install();
        Populate(*m_host);
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    void linksCallThePageScript()
    {
        QWebPage page;
        // Only the nickname among FormatNickAndPrefix's output is a link; the vest part adds the
        // sender kNoble and receiver kMe links after the other four.
        const QString body =
            T::FormatNickAndPrefix(kRich, QString(), NICK_COLOR_OTHER) +
            T::FormatFlashLink(7, QStringLiteral("烟花")) +
            T::FormatKnockRoom(kNoble, QStringLiteral("花花")) + T::FormatVMikeNotice(0) +
            T::FormatNickAndPrefixColorVest(kNoble, QString(), NICK_COLOR_OTHER, kMe, QString(),
                                            NICK_COLOR_SELF, QStringLiteral("送给"), QString());
        QJsonArray expected;
        expected.append(Call({"user", "10002/showmenu", QStringLiteral("小明")}));
        expected.append(Call({"flash", "7"}));
        expected.append(Call({"knock", "10003"}));
        // FormatVMikeNotice(0) still calls back with 12.
        expected.append(Call({"fans", "12"}));
        expected.append(Call({"user", "10003/showmenu", QStringLiteral("花花")}));
        expected.append(Call({"user", "10001/showmenu", QStringLiteral("我")}));
        QCOMPARE(ClickAll(page, body), expected);
    }

    void hostileNicknamesArriveVerbatimAndNeverRun_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::newRow("ordinary") << QStringLiteral("小明");
        QTest::newRow("script breakout") << QStringLiteral("x');window.pwned=1;//");
        QTest::newRow("quotes") << QStringLiteral("\"double\" and 'single'");
        QTest::newRow("backslash") << QStringLiteral("back\\slash\\");
        QTest::newRow("closing tag") << QStringLiteral("</a><b>bold</b>");
        QTest::newRow("script element") << QStringLiteral("<script>window.pwned=2</script>");
        QTest::newRow("img onerror") << QStringLiteral("<img src=x onerror=\"window.pwned=3\">");
        QTest::newRow("attribute breakout") << QStringLiteral("\" onclick=\"window.pwned=4");
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc\u2028d");
        QTest::newRow("placeholders") << QStringLiteral("%1%2%3%4%5");
        QTest::newRow("emoji") << QStringLiteral("😀🎁");
        QTest::newRow("gbk characters") << QStringLiteral("喆兀镕");
        QTest::newRow("entity look-alike") << QStringLiteral("&lt;&amp;");
    }

    void hostileNicknamesArriveVerbatimAndNeverRun()
    {
        QFETCH(QString, nick);
        QWebPage page;
        // Seven builders, seven links: the nick passes through each nickname builder, the BLUE
        // ones appending (10002), and through the knock and flash builders, whose handlers receive
        // only numbers.
        const QString body = T::FormatNick(kRich, nick, NICK_COLOR_OTHER) +
                             T::FormatNickUin(kRich, nick, NICK_COLOR_BLUE) +
                             T::FormatNickAddUin(kRich, nick, NICK_COLOR_OTHER) +
                             T::FormatNickAndPrefixColorVestFrom(kRich, nick, NICK_COLOR_OTHER, QString()) +
                             T::FormatNickUinColorfulVest(QString(), kRich, nick, NICK_COLOR_BLUE) +
                             T::FormatKnockRoom(kRich, nick) + T::FormatFlashLink(3, nick);
        QJsonArray expected;
        expected.append(Call({"user", "10002/showmenu", nick}));
        expected.append(Call({"user", "10002/showmenu", nick + QStringLiteral("(10002)")}));
        expected.append(Call({"user", "10002/showmenu", nick}));
        expected.append(Call({"user", "10002/showmenu", nick}));
        expected.append(Call({"user", "10002/showmenu", nick + QStringLiteral("(10002)")}));
        expected.append(Call({"knock", "10002"}));
        expected.append(Call({"flash", "3"}));
        QCOMPARE(ClickAll(page, body), expected);

        // After clicking, this checks that no injected code ran, that the nick created no script,
        // onerror or b element, and that every onclick sits on an anchor.
        QWebFrame* frame = page.mainFrame();
        // Lets queued work such as image load errors run before window.pwned is read.
        QCoreApplication::processEvents();
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("window.pwned")).toInt(), 0);
        // The one script element is the page head's own.
        QCOMPARE(frame->findAllElements(QStringLiteral("script")).count(), 1);
        QCOMPARE(frame->findAllElements(QStringLiteral("[onerror]")).count(), 0);
        QCOMPARE(frame->findAllElements(QStringLiteral("b")).count(), 0);
        // Every onclick handler on the page is one of ours.
        for (const QWebElement& e : frame->findAllElements(QStringLiteral("[onclick]")))
            QVERIFY(e.tagName().compare(QLatin1String("a"), Qt::CaseInsensitive) == 0);
        // The shown text is the nickname too (the HTML parser turns CR LF and CR into LF
        // in any page text; the script above still received the exact characters).
        QString shown = nick;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QWebElement first = frame->findFirstElement(QStringLiteral("a"));
        // The first link comes from FormatNick, so its text must be the bracketed nick after the
        // line-break normalization above.
        QCOMPARE(first.evaluateJavaScript(QStringLiteral("this.textContent")).toString(),
                 QStringLiteral("[") + shown + QStringLiteral("]"));
    }
};

QTEST_MAIN(TestChatWebView)
#include "tst_chatwebview.moc"
