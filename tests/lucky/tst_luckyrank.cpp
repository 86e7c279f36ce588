// The lucky-treasure ranking (merging the user's score, shares, painting, window
// behaviour) and the explanation card.

#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "LuckySkin.h"
#include "RecordingPaintDevice.h"
#include "TestSupport.h"
#include "common/TextCodec.h"
#include "lucky/CLuckyExplainView.h"
#include "lucky/CLuckyGiftDlg.h"
#include "lucky/CLuckyGiftPanel.h"

using namespace luckytest;
using RankList = std::vector<_lucky_prop_ex_bonus_user>;

namespace {

// The uin that init() makes the simulated host report as the user's own account. Parse() gives
// this uin the nick "stale", so tests can see whether the dialog replaced it.
constexpr unsigned kMe = 10001;
const QString kMyNick = QStringLiteral("我自己");
// The host call the dialog makes to look up the user's own account. Tests count how often it is
// made.
const QString kAsk = QStringLiteral("IMyContantInfo.GetMyContantInfo");

// "uin:score[:percent] ..." -> entries named "u<uin>".
RankList Parse(const QString& text)
{
    // Missing fields read as 0, so "5:100" gives percent 0, and an empty text gives an empty list.
    RankList list;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(':'));
        _lucky_prop_ex_bonus_user entry;
        entry.uin = fields.value(0).toUInt();
        entry.score = fields.value(1).toUInt();
        // The percent field is one byte wide, so the cast keeps the low 8 bits of whatever number
        // is given.
        entry.percent = static_cast<std::uint8_t>(fields.value(2).toUInt());
        entry.nick = entry.uin == kMe ? std::string("stale") : "u" + std::to_string(entry.uin);
        list.push_back(entry);
    }
    return list;
}

// Prints each entry as uin:score:percent, so expected strings check order, scores and recomputed
// shares together.
QString Format(const RankList& list)
{
    QStringList parts;
    for (const auto& entry : list)
        parts << QStringLiteral("%1:%2:%3").arg(entry.uin).arg(entry.score).arg(entry.percent);
    return parts.join(QLatin1Char(' '));
}

QVector<RecordedText> Texts(QWidget& widget)
{
    RecordingPaintDevice device(widget.size());
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.Texts();
}

// Returns the first entry with exactly this text, or null. The pointer is only valid while `texts`
// lives.
const RecordedText* FindText(const QVector<RecordedText>& texts, const QString& text)
{
    for (const RecordedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// The status line is the one text drawn from x = 41 within rows 66..86.
QString StatusLine(QWidget& widget)
{
    // The tolerance of 1 allows for fractional baselines at x = 41.
    for (const RecordedText& t : Texts(widget))
        if (t.baseline.y() > 66 && t.baseline.y() < 86 && qAbs(t.baseline.x() - 41) < 1)
            return t.text;
    return QString();
}

// One case of myScoreMergesIntoTheList(); a field a row does not set keeps the value below.
struct MyScoreCase
{
    // A list in Parse() format, so entries for kMe start with the nick "stale".
    QString before; // uin:score:percent
    // False removes the account component before SetMyScore is called.
    bool componentPresent = false;
    unsigned score = 0;
    // Expected Format() output after SetMyScore.
    QString after;
    int asks = 0; // GetMyContantInfo calls made by SetMyScore
};

} // namespace

// Registers the struct so that QTest::addColumn can carry a whole case in one column.
Q_DECLARE_METATYPE(MyScoreCase)

class TestLuckyRank : public QObject
{
    Q_OBJECT

    std::unique_ptr<SkinnedHost> m_skin;
    std::unique_ptr<QWidget> m_window;

    // The simulated host inside the fixture's skin. It is valid only between init() and cleanup().
    hostsim::HostSim& Host() { return m_skin->host; }

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    // Every test starts with the host reporting kMe and kMyNick as the current account.
    void init()
    {
        m_skin.reset(new SkinnedHost);
        QVERIFY(m_skin->Setup());
        Host().SetAccountInfo(kMe, kMyNick);
    }

    void cleanup()
    {
        m_window.reset();
        m_skin.reset();
        const QStringList leftovers = LeftoverTopLevels();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // ---- construction and size ------------------------------------------------

    void constructionMakesAHiddenToolWindow()
    {
        QWidget owner;
        // Calls are cleared first, so the single lookup counted below is the constructor's own.
        Host().ClearCalls();
        CLuckyGiftDlg dlg(&owner);
        QCOMPARE(dlg.objectName(), QStringLiteral("CLuckyGiftDlg"));
        QVERIFY(dlg.isHidden());
        QVERIFY(dlg.isWindow());
        QCOMPARE(dlg.parentWidget(), &owner);
        const Qt::WindowFlags flags = dlg.windowFlags();
        // The window-type bits alone must equal Qt::Tool, a frameless tool window that stays on
        // top.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dlg.size(), QSize(262, 365));
        QCOMPARE(dlg.MyScore(), 0u);
        QCOMPARE(dlg.MyUin(), kMe);
        QCOMPARE(Host().CountCalls(kAsk), 1);
    }

    void myAccountIsZeroWithoutTheHost_data()
    {
        QTest::addColumn<int>("what"); // 0 component missing, 1 scope missing, 2 account unknown
        QTest::newRow("component missing") << 0;
        QTest::newRow("registry missing") << 1;
        QTest::newRow("account unknown") << 2;
    }

    void myAccountIsZeroWithoutTheHost()
    {
        QFETCH(int, what);
        // Each case removes one thing the account lookup needs. In every case MyUin() falls back
        // to 0.
        if (what == 0)
            QVERIFY(Host().RemoveComponent("IMyContantInfo"));
        else if (what == 1)
            Host().RemoveScope(3);
        else
            Host().ClearAccountInfo();
        CLuckyGiftDlg dlg;
        QCOMPARE(dlg.MyUin(), 0u);
    }

    void sizeFollowsTheListLength_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowHeight");
        // Up to 5 entries keep the 365-pixel height with 43-pixel rows. From 6 on, the height is
        // 550 with 20-pixel rows. After SetRanking the width is 248, not the constructor's 262.
        QTest::newRow("empty") << 0 << 365 << 43;
        QTest::newRow("5 entries") << 5 << 365 << 43;
        QTest::newRow("6 entries") << 6 << 550 << 20;
        QTest::newRow("10 entries") << 10 << 550 << 20;
    }

    void sizeFollowsTheListLength()
    {
        QFETCH(int, entries);
        QFETCH(int, height);
        QFETCH(int, rowHeight);
        CLuckyGiftDlg dlg;
        RankList list;
        for (int i = 0; i < entries; ++i)
            list.push_back(Parse(QStringLiteral("%1:%2").arg(20 + i).arg(100 - i)).front());
        dlg.SetRanking(list);
        QCOMPARE(dlg.size(), QSize(248, height));
        QCOMPARE(dlg.Ranking().size(), size_t(entries));

        // Rank numbers step down by one row height from y = 110.
        const QVector<RecordedText> texts = Texts(dlg);
        // Ranks are drawn as the texts "1", "2", and so on. Consecutive baselines differ by
        // rowHeight, and each lies inside its own row band starting at y = 110.
        for (int i = 0; i + 1 < entries; ++i) {
            const RecordedText* upper = FindText(texts, QString::number(i + 1));
            const RecordedText* lower = FindText(texts, QString::number(i + 2));
            QVERIFY(upper && lower);
            QCOMPARE(qRound(lower->baseline.y() - upper->baseline.y()), rowHeight);
            QVERIFY(upper->baseline.y() > 110 + rowHeight * i &&
                    upper->baseline.y() < 110 + rowHeight * (i + 1));
        }
    }

    // ---- merging my score -----------------------------------------------------

    void myScoreMergesIntoTheList_data()
    {
        QTest::addColumn<MyScoreCase>("row");

        // The ten scores add up to 5500.
        const QString ten = QStringLiteral("1:1000 2:900 3:800 4:700 5:600 6:500 7:400 8:300 9:200 10:100");
        // Total after inserting 550 and dropping 100: 5950.
        {
            MyScoreCase row;
            row.before = ten;
            row.componentPresent = true;
            row.score = 550u;
            // Shares are truncated, not rounded: 1000*100/5950 is 16.8, giving 16, and 550 gives
            // 9.
            row.after = QStringLiteral(
                "1:1000:16 2:900:15 3:800:13 4:700:11 5:600:10 10001:550:9 6:500:8 7:400:6 8:300:5 "
                "9:200:3");
            // Only inserting a new entry asks the host for the user's account. Updating an entry
            // already in the list makes no call.
            row.asks = 1;
            QTest::newRow("inserted into a full 10, the tenth drops out") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:900 2:800 10001:300 3:200");
            row.componentPresent = true;
            row.score = 850u;
            // The total is 900+850+800+200 = 2750. 850 moves up past 800 and gets 85000/2750 = 30
            // after truncation.
            row.after = QStringLiteral("1:900:32 10001:850:30 2:800:29 3:200:7");
            QTest::newRow("found after the insertion point: re-sorted") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("10001:500 1:400");
            row.componentPresent = true;
            row.score = 100u;
            // The entry stays first even though 100 is below 400. Shares: 100/500 = 20 %, 400/500
            // = 80 %.
            row.after = QStringLiteral("10001:100:20 1:400:80");
            QTest::newRow("found first: updated in place, not re-sorted") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:900 10001:300 2:100");
            row.componentPresent = true;
            row.score = 600u;
            // 600 is still below 900, so the order holds. With a total of 1600, 900 gives 56, 600
            // gives 37 and 100 gives 6.
            row.after = QStringLiteral("1:900:56 10001:600:37 2:100:6");
            QTest::newRow("found further down, nobody lower above: stays") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:900:1 2:800:1");
            row.componentPresent = true;
            row.score = 100u;
            // 100 is below the last entry, so it is not inserted. 900/1700 truncates to 52 and
            // 800/1700 to 47.
            row.after = QStringLiteral("1:900:52 2:800:47");
            QTest::newRow("lower than all: unchanged, shares recomputed") << row;
        }
        {
            MyScoreCase row;
            row.before = QString();
            row.componentPresent = true;
            row.score = 500u;
            row.after = QString();
            // With an empty list there is nothing to merge into, and no lookup is made.
            QTest::newRow("empty list") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:900:7 2:100:3");
            row.componentPresent = false;
            row.score = 500u;
            row.after = QStringLiteral("1:900:7 2:100:3");
            // Without the component, the score is not merged and the host's own percent fields are
            // left as they were.
            QTest::newRow("component missing: nothing inserted, shares kept") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:1 2:1 3:1");
            row.componentPresent = true;
            row.score = 0u;
            // Each 1/3 truncates to 33, so the shares add up to 99. A score of 0 is not inserted
            // above these entries.
            row.after = QStringLiteral("1:1:33 2:1:33 3:1:33");
            QTest::newRow("three times 1") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:0:50 2:0:50");
            row.componentPresent = true;
            row.score = 0u;
            // A zero total yields 0 % for every entry, overwriting the host's 50, rather than
            // dividing by zero.
            row.after = QStringLiteral("1:0:0 2:0:0");
            QTest::newRow("all zero") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:3000000000 2:3000000000");
            row.componentPresent = true;
            row.score = 0u;
            // The total of 6,000,000,000 does not fit in 32 bits, yet each share still comes out
            // as 50.
            row.after = QStringLiteral("1:3000000000:50 2:3000000000:50");
            QTest::newRow("two of 3,000,000,000") << row;
        }
        {
            MyScoreCase row;
            row.before = QStringLiteral("1:29 2:21");
            row.componentPresent = true;
            row.score = 0u;
            // 2900/50 is exactly 58, and 2100/50 is exactly 42.
            row.after = QStringLiteral("1:29:58 2:21:42");
            QTest::newRow("29 of 50 is 58 %") << row;
        }
    }

    void myScoreMergesIntoTheList()
    {
        // The ranking is set before the component is removed and calls are cleared, so `asks`
        // counts only what SetMyScore does.
        QFETCH(MyScoreCase, row);

        CLuckyGiftDlg dlg;
        RankList list = Parse(row.before);
        dlg.SetRanking(list);
        if (!row.componentPresent)
            QVERIFY(Host().RemoveComponent("IMyContantInfo"));
        Host().ClearCalls();

        dlg.SetMyScore(row.score);
        QCOMPARE(dlg.MyScore(), row.score);
        QCOMPARE(Format(dlg.Ranking()), row.after);
        QCOMPARE(Host().CountCalls(kAsk), row.asks);
        // The inserted entry carries the host's nick, stored in local 8-bit encoding. It is
        // compared after decoding.
        for (const auto& entry : dlg.Ranking())
            if (entry.uin == kMe && row.asks > 0)
                QCOMPARE(commonui::DecodeLocal8Bit(entry.nick), kMyNick);
    }

    // ---- painting -------------------------------------------------------------

    void entriesArePaintedAsPlainText()
    {
        CLuckyGiftDlg dlg;
        RankList list = Parse(QStringLiteral("1:300 2:100"));
        // Markup and entities in a nick must be drawn literally, not interpreted as rich text.
        list[0].nick = commonui::EncodeLocal8Bit(QStringLiteral("<b>小明</b>&amp;"));
        dlg.SetRanking(list);
        // SetMyScore(0) computes the shares: 300 of 400 is 75 %, 100 of 400 is 25 %.
        dlg.SetMyScore(0);
        const QVector<RecordedText> texts = Texts(dlg);

        const RecordedText* rank = FindText(texts, QStringLiteral("1"));
        QVERIFY(rank);
        QCOMPARE(rank->pen.color(), QColor(254, 99, 95));
        QCOMPARE(rank->font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(rank->font.pointSize(), 14);
        QCOMPARE(rank->font.weight(), 60);
        QVERIFY(qAbs(rank->baseline.x() - 35) < 1);

        const RecordedText* nick = FindText(texts, QStringLiteral("<b>小明</b>&amp;"));
        QVERIFY(nick);
        QCOMPARE(nick->pen.color(), QColor(51, 51, 51));
        QCOMPARE(nick->font.pointSize(), 10);
        QCOMPARE(nick->font.weight(), 60);
        QVERIFY(qAbs(nick->baseline.x() - 60) < 1);

        const RecordedText* share = FindText(texts, QStringLiteral("75%"));
        QVERIFY(share);
        QCOMPARE(share->pen.color(), QColor(Qt::white));
        QCOMPARE(share->font.pointSize(), 10);
        QVERIFY(qAbs(share->baseline.x() - 182) < 1);
        QVERIFY(FindText(texts, QStringLiteral("25%")));
    }

    void frameAndBadgesArePlaced()
    {
        CLuckyGiftDlg dlg;
        // Six entries select the 550-pixel-high layout with 20-pixel rows, so row n spans 110 +
        // 20n to 129 + 20n.
        RankList list = Parse(QStringLiteral("1:3 2:2 3:1 4:1 5:1 6:1"));
        dlg.SetRanking(list);
        QImage image(dlg.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        dlg.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The frame covers the window but its very last row.
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), kFrame);
        QCOMPARE(QColor::fromRgba(image.pixel(247, 400)), kFrame);
        QCOMPARE(QColor::fromRgba(image.pixel(100, 548)), kFrame);
        QCOMPARE(QColor::fromRgba(image.pixel(100, 549)).alpha(), 0);
        // Badges at x = 174, centred in their 20 px rows: row 0 spans 110..129, the
        // badge 18 rows from 111.
        QCOMPARE(QColor::fromRgba(image.pixel(174, 111)), kBadge);
        // The pixels just above and just left of the badge's top-left corner at (174, 111) still
        // show the frame.
        QCOMPARE(QColor::fromRgba(image.pixel(174, 110)), kFrame);
        QCOMPARE(QColor::fromRgba(image.pixel(173, 111)), kFrame);
        QCOMPARE(QColor::fromRgba(image.pixel(174, 128)), kBadge);
        // Row 1 spans 130..149, and its badge starts one row in, at 131.
        QCOMPARE(QColor::fromRgba(image.pixel(174, 131)), kBadge); // row 1 from 130
    }

    void emptyListPaintsOnlyTheFrame()
    {
        CLuckyGiftDlg dlg;
        RankList empty;
        // With an empty list, no rank, nick, share or status text is drawn, and SetMyScore does
        // not add the user's entry.
        dlg.SetRanking(empty);
        dlg.SetMyScore(100);
        QVERIFY(Texts(dlg).isEmpty());
        QVERIFY(dlg.Ranking().empty());
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("myScore"); // -1: SetMyScore not called
        QTest::addColumn<QString>("status");
        // The status line gives the gap to the entry just above the user, or the lead over the
        // second entry when the user is first. There is no text when the user is alone or not in
        // the list. For example, 1500 - 1000 = 500.
        QTest::newRow("third, 500 behind the second")
            << QStringLiteral("1:3000 2:1500 10001:1000") << -1 << QStringLiteral("您距离第2名还差500趣豆");
        QTest::newRow("second") << QStringLiteral("1:3000 10001:1000") << -1
                                << QStringLiteral("您距离第1名还差2000趣豆");
        QTest::newRow("leading by 500")
            << QStringLiteral("10001:900 1:400") << -1 << QStringLiteral("您领先第2名共500趣豆");
        QTest::newRow("alone") << QStringLiteral("10001:900") << -1 << QString();
        QTest::newRow("not ranked") << QStringLiteral("1:900 2:400") << -1 << QString();
        // Lowered to 100 below 400, the entry keeps first place. The lead shows as 0, not as a
        // wrapped-around unsigned difference.
        QTest::newRow("lowered leader stays first: no wrap")
            << QStringLiteral("10001:900 1:400") << 100 << QStringLiteral("您领先第2名共0趣豆");
        QTest::newRow("host's order wrong: no wrap")
            << QStringLiteral("1:100 10001:500") << -1 << QStringLiteral("您距离第1名还差0趣豆");
        // 4294967295 - 0 is the largest difference two unsigned scores can have, and it is shown
        // in full.
        QTest::newRow("gap beyond 32 bits is impossible, largest gap exact")
            << QStringLiteral("1:4294967295 10001:0") << -1
            << QStringLiteral("您距离第1名还差4294967295趣豆");
    }

    void statusLine()
    {
        QFETCH(QString, list);
        QFETCH(int, myScore);
        QFETCH(QString, status);
        CLuckyGiftDlg dlg;
        RankList ranking = Parse(list);
        dlg.SetRanking(ranking);
        if (myScore >= 0)
            dlg.SetMyScore(unsigned(myScore));
        // The text StatusText() returns and the text painted at the status position must agree.
        QCOMPARE(dlg.StatusText(), status);
        QCOMPARE(StatusLine(dlg), status);
        if (status.isEmpty())
            return;
        const QVector<RecordedText> texts = Texts(dlg);
        const RecordedText* drawn = FindText(texts, status);
        QVERIFY(drawn);
        QCOMPARE(drawn->pen.color(), QColor(Qt::white));
        QCOMPARE(drawn->font.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(drawn->font.pointSize(), 10);
        QCOMPARE(drawn->font.weight(), 60);
    }

    // ---- window behaviour -----------------------------------------------------

    void showPlacesItAboveThePanel_data()
    {
        QTest::addColumn<int>("windowY");
        QTest::addColumn<bool>("raised");
        // The dialog goes above the panel at y = panel y + 20 - 365. With the window at y = 100
        // this is negative, so the dialog moves up to y = 0.
        QTest::newRow("room above") << 500 << false;
        QTest::newRow("raised to the screen's top") << 100 << true;
    }

    void showPlacesItAboveThePanel()
    {
        QFETCH(int, windowY);
        QFETCH(bool, raised);
        m_window.reset(new QWidget);
        m_window->resize(400, 300);
        m_window->move(50, windowY);
        auto* panel = new CLuckyGiftPanel(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QPoint panelAt = panel->mapToGlobal(QPoint(0, 0));

        // Right edges aligned; the ranking (262 x 365) reaches 20 px down over the
        // panel, or starts at the screen's top when there is no room above.
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();
        dlg->show();
        // Right edges line up: the panel is 132 wide and the dialog 262 wide.
        QCOMPARE(dlg->pos().x(), panelAt.x() + 132 - 262);
        QCOMPARE(dlg->pos().y(), raised ? 0 : panelAt.y() + 20 - 365);
        // Confirms that each row really lands in the case it names on this screen.
        QVERIFY(raised == (panelAt.y() + 20 - 365 < 0));
        dlg->hide();
    }

    void leavingHidesUnlessBackOnThePanel()
    {
        m_window.reset(new QWidget);
        m_window->resize(400, 300);
        m_window->move(0, 400);
        auto* panel = new CLuckyGiftPanel(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* dlg = panel->findChild<CLuckyGiftDlg*>();
        // One enter event and one leave event are built once and reused for both checks below.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(panel->mapToGlobal(QPoint(1, 1))));
        QEvent leave(QEvent::Leave);

        // Back on the panel: stays open, but the box drops back to rest.
        dlg->show();
        QCoreApplication::sendEvent(panel, &enter);
        // Cursor inside the panel, at local (60, 100).
        QCursor::setPos(panel->mapToGlobal(QPoint(60, 100)));
        QCoreApplication::sendEvent(dlg, &leave);
        QVERIFY(dlg->isVisible());
        QImage image(panel->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        panel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(QColor::fromRgba(image.pixel(11, 24)), kBoxRest);

        // Anywhere else: hidden.
        QCursor::setPos(panel->mapToGlobal(QPoint(-100, 200)));
        QCoreApplication::sendEvent(dlg, &leave);
        QVERIFY(dlg->isHidden());
    }

    void leavingWithoutParentAlwaysHides()
    {
        // With no panel to return to, leaving hides the dialog even while the cursor is over it.
        CLuckyGiftDlg dlg;
        dlg.show();
        QCursor::setPos(dlg.geometry().center());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&dlg, &leave);
        QVERIFY(dlg.isHidden());
    }

    // ---- explanation card -----------------------------------------------------

    void explanationCardForm()
    {
        QWidget owner;
        CLuckyExplainView view(&owner);
        QCOMPARE(view.objectName(), QStringLiteral("CLuckyExplainView"));
        QCOMPARE(view.size(), QSize(360, 209));
        QCOMPARE(view.minimumSize(), QSize(360, 209));
        QCOMPARE(view.maximumSize(), QSize(360, 209));
        QVERIFY(view.windowTitle().isEmpty());
        QVERIFY(view.isWindow());
        QCOMPARE(view.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
        // The card is a frameless tool window with a fixed size: minimum and maximum both equal
        // 360 x 209.
        QVERIFY(view.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

        auto* label = view.findChild<QLabel*>(QStringLiteral("m_label"));
        QVERIFY(label);
        // The label fills the whole card. The close button sits on top of it near the top-right
        // corner.
        QCOMPARE(label->geometry(), QRect(0, 0, 360, 209));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(
            label->styleSheet(),
            QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
                           "rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 255));"));
        auto* close = view.findChild<QPushButton*>(QStringLiteral("m_closeButton"));
        QVERIFY(close);
        QCOMPARE(close->geometry(), QRect(339, 6, 16, 16));
        QVERIFY(close->text().isEmpty());
        QVERIFY(close->styleSheet().contains(QStringLiteral(":/common/common/closeBtnN.png")));
        QVERIFY(close->styleSheet().contains(QStringLiteral(":/common/common/closeBtnH.png")));
        // Both button images must actually load from resources, not only be named in the style
        // sheet.
        QVERIFY(!QPixmap(QStringLiteral(":/common/common/closeBtnN.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/common/common/closeBtnH.png")).isNull());
    }

    void explanationCardText()
    {
        CLuckyExplainView view;
        // The label's HTML is parsed into a QTextDocument so that block and character formats can
        // be inspected.
        QTextDocument doc;
        doc.setHtml(view.findChild<QLabel*>(QStringLiteral("m_label"))->text());

        const QStringList lines{
            QStringLiteral("   福卡："),
            QStringLiteral("   当您赠送到200W的高回报幸运礼物每天将会获得一张福字卡,"),
            QStringLiteral("   当集齐5张不同福字卡时，系统会自动兑换为70W趣豆;"),
            QStringLiteral("   当福卡数量达到10张时，系统会自动兑换为30W趣豆;"),
            QString(),
            QStringLiteral("    周期任务："),
            QStringLiteral("   每个月分为3周期“1-10日，11-20日，21-月末”"),
            QStringLiteral("   每个周期内有5天幸运礼物消费满50W即可领取30W趣豆"),
            QStringLiteral("   价值的宝箱！"),
        };
        // Lines with 25-pixel line height are headings in the blue colour, and every other line is
        // black. Red fragments, collected separately, may appear in any line.
        const QList<int> heights{25, 20, 20, 20, 20, 25, 20, 20, 20};
        QStringList seen;
        QStringList red;
        int i = 0;
        // Walks the blocks in order. `i` indexes the expected line heights, and a missing height
        // reads as 0.
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++i) {
            seen << block.text();
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
            QCOMPARE(qRound(block.blockFormat().lineHeight()), heights.value(i));
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QString colour = format.foreground().color().name();
                QCOMPARE(format.fontFamily(), QStringLiteral("SimSun"));
                QCOMPARE(qRound(format.fontPointSize()), 9);
                if (colour == QStringLiteral("#ff0000"))
                    red << it.fragment().text();
                else if (heights.value(i) == 25)
                    QCOMPARE(colour, QStringLiteral("#55aaff"));
                else
                    QCOMPARE(colour, QStringLiteral("#000000"));
            }
        }
        QCOMPARE(seen, lines);
        // The red fragments must come in document order, one or more per highlighted line.
        QCOMPARE(red, (QStringList{QStringLiteral("200W的高回报幸运礼物"), QStringLiteral("5张不同福字卡"),
                                   QStringLiteral("70W趣豆"), QStringLiteral("30W趣豆"),
                                   QStringLiteral("消费满50W即可领取30W趣豆")}));
    }

    void closeButtonHidesTheCard()
    {
        CLuckyExplainView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* close = view.findChild<QPushButton*>(QStringLiteral("m_closeButton"));
        // Clicking the close button only hides the card. The view is still alive afterwards for
        // the check.
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(view.isHidden());
    }
};

QTEST_MAIN(TestLuckyRank)
#include "tst_luckyrank.moc"
