// docs/notifications.md against the code: every id, constant, category and payload key
// of the table is the SDK's, the named listener really handles that id in that scope
// (and in no other), every notice the library's panels handle is in the table, and the
// facts the page states about sending hold.

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "DocTable.h"
#include "TestSupport.h"
#include "emotion/CEmotionDlg.h"
#include "fucard/CFulcardTaskView.h"
#include "giftdialog/CGiftContainer.h"
#include "giftdialog/CGiftUIDlg.h"
#include "giftdialog/CLuckyGiftContainer.h"
#include "gift/CUserCombox.h"
#include "hostsim/HostSim.h"
#include "lucky/CLuckyGiftPanel.h"
#include "luxury/CLuxuryGiftUIDlg.h"
#include "package/CPackageContainer.h"
#include "weekstar/CWeekStarPanel.h"
#include "widgets/CFontSelectDlg.h"
#include "widgets/CGameFloatWidget.h"

using hostsim::HostSim;
using hostsim::SimUser;
using testsupport::DocCellValues;
using testsupport::DocRow;
using testsupport::DocTable;

namespace {

// The uin of the buddy that init registers with the host; the tests send it as the notice's target
// and expect the combo box to take it as its current uin.
constexpr unsigned kFriend = 10002;
// HandledNotices tries every id from 0 up to and including this value, so a notice handled with a
// larger id would never be found by the probe.
constexpr unsigned kHighestId = 65535;
// Categories 0 through 7 are probed; a listener on a category number of 8 or more goes unseen by
// everyNoticeThePanelsHandleIsListed.
constexpr unsigned kCategories = 8;

// Id and category are kept together so that one lookup by name checks both the Id and the Category
// columns of a page row.
struct IdConstant
{
    unsigned id;
    unsigned category;
};

// The SDK's notification ids by the name the page uses.
const QMap<QString, IdConstant>& IdConstants()
{
    // Built once on first use. The keys are the exact text the page's constant column must hold,
    // prefix included, and idsAndCategoriesAreTheSdkConstants compares the full key set with the
    // page, so an entry added here needs a row on the page and the reverse.
    static const QMap<QString, IdConstant> ids{
        {QStringLiteral("notify::kMsgUserLeftRoom"), {notify::kMsgUserLeftRoom, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgCurrentTargetChanged"),
         {notify::kMsgCurrentTargetChanged, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgPropOperate"), {notify::kMsgPropOperate, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgFortuneCard"), {notify::kMsgFortuneCard, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgTaskDays"), {notify::kMsgTaskDays, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgPeriodStates"), {notify::kMsgPeriodStates, notify::kCategoryRoom}},
        {QStringLiteral("notify::kMsgLuckyWinner"), {notify::kMsgLuckyWinner, notify::kCategoryRoom}},
    };
    return ids;
}

// The codes the payloads carry.
const QMap<QString, int>& CodeConstants()
{
    // The same two-way check as IdConstants, for the page's Code table: each name here must appear
    // there with this value, and nothing else may.
    static const QMap<QString, int> codes{
        {QStringLiteral("notify::kPropOperateCloakOn"), notify::kPropOperateCloakOn},
        {QStringLiteral("notify::kPropOperateCloakOff"), notify::kPropOperateCloakOff},
        {QStringLiteral("notify::kFortuneCardsChanged"), notify::kFortuneCardsChanged},
        {QStringLiteral("notify::kFortuneValue"), notify::kFortuneValue},
        {QStringLiteral("notify::kFortuneNewCard"), notify::kFortuneNewCard},
        {QStringLiteral("notify::kFortuneCardReward"), notify::kFortuneCardReward},
        {QStringLiteral("notify::kFortuneAnimatedCardFirst"), notify::kFortuneAnimatedCardFirst},
        {QStringLiteral("notify::kFortuneAnimatedCardLast"), notify::kFortuneAnimatedCardLast},
        {QStringLiteral("notify::kTaskRewardPaid"), notify::kTaskRewardPaid},
        {QStringLiteral("notify::kTaskDaysNeededDefault"), notify::kTaskDaysNeededDefault},
        {QStringLiteral("notify::kPeriodClaimable"), notify::kPeriodClaimable},
        {QStringLiteral("notify::kPeriodNotYetMet"), notify::kPeriodNotYetMet},
        {QStringLiteral("notify::kPeriodClaimed"), notify::kPeriodClaimed},
    };
    return codes;
}

// The payload keys: the constant's name and the string it holds.
const QMap<QString, QString>& KeyConstants()
{
    // The value is the string the constant holds. payloadKeysAreTheSdkKeys compares it with the
    // name written on the page, so a row such as "MSG_Key_Uin (unsigned)" passes only while
    // notify::MSG_Key_Uin holds the text MSG_Key_Uin.
    static const QMap<QString, QString> keys{
        {QStringLiteral("MSG_Key_Uin"), QLatin1String(notify::MSG_Key_Uin)},
        {QStringLiteral("MSG_Key_Nick"), QLatin1String(notify::MSG_Key_Nick)},
        {QStringLiteral("MSG_Key_Prop_Operate"), QLatin1String(notify::MSG_Key_Prop_Operate)},
        {QStringLiteral("MSG_Key_UInt32"), QLatin1String(notify::MSG_Key_UInt32)},
        {QStringLiteral("MSG_key_PTS_Parameter1"), QLatin1String(notify::MSG_key_PTS_Parameter1)},
        {QStringLiteral("MSG_key_PTS_Parameter2"), QLatin1String(notify::MSG_key_PTS_Parameter2)},
        {QStringLiteral("MSG_key_PTS_Parameter3"), QLatin1String(notify::MSG_key_PTS_Parameter3)},
        {QStringLiteral("MSG_key_PTS_Parameter4"), QLatin1String(notify::MSG_key_PTS_Parameter4)},
    };
    return keys;
}

using ListenerFactory = std::function<QWidget*(QWidget* parent)>;

// The listener classes the page may name, made the way the library makes them.
const QMap<QString, ListenerFactory>& Listeners()
{
    // Each factory parents the widget it makes, so the widget dies with that parent unless it is
    // deleted first. Lookup is by the exact text of the page's Listener column.
    static const QMap<QString, ListenerFactory> listeners{
        {QStringLiteral("CUserCombox"),
         [](QWidget* parent) { return new CUserCombox(USER_BOX_USERS, parent); }},
        {QStringLiteral("CFulcardTaskView"), [](QWidget* parent) { return new CFulcardTaskView(parent); }},
    };
    return listeners;
}

// One row of the page's Id table, holding columns 0 to 5 in order: id, constant, category, scope,
// payload keys and listener.
struct NoticeRow
{
    unsigned id = 0;
    QString constant;
    unsigned category = 0;
    int scope = -1;
    QStringList keys;
    QString listener;
};

// Parses decimal only. A bad cell records a test failure through qFail, and toUInt's result on
// failure, 0, is still returned to the caller.
unsigned Unsigned(const QString& cell)
{
    bool ok = false;
    const unsigned value = cell.toUInt(&ok, 10);
    if (!ok)
        QTest::qFail(qPrintable(QStringLiteral("not a number: %1").arg(cell)), __FILE__, __LINE__);
    return value;
}

QVector<NoticeRow> Notices()
{
    QVector<NoticeRow> rows;
    // Each DocRow holds the cells of one row of the table that DocTable finds for the "Id"
    // heading, indexed from 0.
    for (const DocRow& cells : DocTable(QStringLiteral("notifications.md"), QStringLiteral("Id"))) {
        NoticeRow row;
        row.id = Unsigned(cells.value(0));
        row.constant = cells.value(1);
        row.category = Unsigned(cells.value(2));
        // The scope goes through Unsigned, so a negative number on the page fails as "not a
        // number" before it ever reaches the range check in the listener test.
        row.scope = static_cast<int>(Unsigned(cells.value(3)));
        // DocCellValues gives one entry per key that the cell lists; each entry is later matched
        // as "name (type)".
        row.keys = DocCellValues(cells.value(4));
        row.listener = cells.value(5);
        rows.append(row);
    }
    return rows;
}

// Sends an empty message synchronously. The tests read S_OK as "some listener handled it" and
// E_FAIL as "nobody did". The MessagePtr keeps the message alive for the whole call.
HRESULT SendEmpty(int scope, unsigned category, unsigned id)
{
    notify::MessagePtr message(new notify::CNotificationMessage);
    return com::NotifyCenter(scope)->Send(category, id, message.get());
}

// (scope, category, id) of every notice some listener handles now.
QSet<QString> HandledNotices()
{
    // Keys use the form "scope/category/id", for example "2/1/7" for scope 2, category 1, id 7.
    // This is the same form everyNoticeThePanelsHandleIsListed builds from the page, so the two
    // sets compare directly.
    QSet<QString> handled;
    // A single empty message is reused for every probe. Listeners see no payload keys, and only
    // the return codes are collected.
    notify::MessagePtr message(new notify::CNotificationMessage);
    // Every scope from 0 to kScopeCount - 1 is probed: 8 categories and 65536 ids each.
    for (int scope = 0; scope < com::kScopeCount; ++scope) {
        notify::INotificationCenter* center = com::NotifyCenter(scope);
        for (unsigned category = 0; category < kCategories; ++category)
            for (unsigned id = 0; id <= kHighestId; ++id)
                if (center->Send(category, id, message.get()) == S_OK)
                    handled.insert(QStringLiteral("%1/%2/%3").arg(scope).arg(category).arg(id));
    }
    return handled;
}

// Builds a CEmotionDlg with no parent that the test owns on the stack, apart from the process-wide
// instance.
class Picker : public CEmotionDlg
{
public:
    Picker() : CEmotionDlg(nullptr) {}
};

} // namespace

// Each test gets a fresh HostSim from init, and cleanup fails the test if any top-level widget
// outlives it.
class TestDocNotifications : public QObject
{
    Q_OBJECT

    HostSim* m_host = nullptr;

private slots:
    // The simulated host logs in as 10001 and knows kFriend under a name, which gives the target
    // and user-left notices a known user to name.
    void init()
    {
        m_host = new HostSim;
        m_host->SetAutoAnswer(false);
        m_host->Install();
        m_host->SetLoginUin(10001);
        SimUser buddy(kFriend, QStringLiteral("小明"));
        m_host->SetUser(buddy);
    }

    // The host is deleted before the check, so a top-level widget left over by the test or by the
    // host shows up as a failure.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        QCOMPARE(LeftoverTopLevels(), QStringList());
    }

    // Checks both ways: every row names a known constant with the same id and category, and every
    // known constant is on the page. Because listed is a set, a constant listed twice still passes
    // here.
    void idsAndCategoriesAreTheSdkConstants()
    {
        QSet<QString> listed;
        for (const NoticeRow& row : Notices()) {
            QVERIFY2(IdConstants().contains(row.constant),
                     qPrintable(QStringLiteral("unknown ") + row.constant));
            QCOMPARE(row.id, IdConstants().value(row.constant).id);
            QCOMPARE(row.category, IdConstants().value(row.constant).category);
            listed.insert(row.constant);
        }
        // Every id the SDK names is on the page.
        QCOMPARE(listed, QSet<QString>(IdConstants().keyBegin(), IdConstants().keyEnd()));
    }

    // Each Code table row is read as value, constant name and the id of the notice that carries
    // it; that id must also appear in the Id table.
    void payloadCodesAreTheSdkConstants()
    {
        QSet<unsigned> ids;
        for (const NoticeRow& row : Notices())
            ids.insert(row.id);
        QSet<QString> listed;
        for (const DocRow& cells : DocTable(QStringLiteral("notifications.md"), QStringLiteral("Code"))) {
            const QString constant = cells.value(1);
            QVERIFY2(CodeConstants().contains(constant), qPrintable(QStringLiteral("unknown ") + constant));
            // The value is parsed as unsigned, so a negative code on the page fails to parse even
            // if the constant itself is negative.
            QCOMPARE(static_cast<int>(Unsigned(cells.value(0))), CodeConstants().value(constant));
            QVERIFY2(ids.contains(Unsigned(cells.value(2))), qPrintable(cells.value(2)));
            listed.insert(constant);
        }
        QCOMPARE(listed, QSet<QString>(CodeConstants().keyBegin(), CodeConstants().keyEnd()));
    }

    void payloadKeysAreTheSdkKeys()
    {
        // A cell such as "MSG_Key_Uin (unsigned)" captures MSG_Key_Uin and unsigned. The name and
        // type must be word characters separated by exactly one space, with nothing before or
        // after.
        static const QRegularExpression keyAndType(QStringLiteral("^(\\w+) \\((\\w+)\\)$"));
        const QStringList types{QStringLiteral("unsigned"), QStringLiteral("int"), QStringLiteral("text")};
        for (const NoticeRow& row : Notices()) {
            // A notice that lists no payload keys fails, so every row has to name at least one
            // key.
            QVERIFY2(!row.keys.isEmpty(), qPrintable(row.constant));
            for (const QString& cell : row.keys) {
                const auto match = keyAndType.match(cell);
                QVERIFY2(match.hasMatch(), qPrintable(cell));
                const QString key = match.captured(1);
                QVERIFY2(KeyConstants().contains(key), qPrintable(QStringLiteral("unknown key ") + key));
                // Holds only where the constant's string equals its own name, as KeyConstants
                // describes.
                QCOMPARE(KeyConstants().value(key), key);
                QVERIFY2(types.contains(match.captured(2)), qPrintable(cell));
            }
        }
    }

    // One data row per page row, named by the notice id.
    void listenerHandlesItsNoticeInItsScopeOnly_data()
    {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<unsigned>("category");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("listener");
        for (const NoticeRow& row : Notices())
            QTest::newRow(qPrintable(QString::number(row.id)))
                << row.id << row.category << row.scope << row.listener;
    }

    // Proves that the named listener registers on construction in exactly its scope and
    // unregisters on destruction, using Send's return code before creation, after creation and
    // after deletion.
    void listenerHandlesItsNoticeInItsScopeOnly()
    {
        QFETCH(unsigned, id);
        QFETCH(unsigned, category);
        QFETCH(int, scope);
        QFETCH(QString, listener);
        QVERIFY2(Listeners().contains(listener), qPrintable(QStringLiteral("unknown listener ") + listener));
        QVERIFY(scope >= 0 && scope < com::kScopeCount);
        // Needs nothing else listening for this notice at this point, which holds because init
        // builds only the host.
        QCOMPARE(SendEmpty(scope, category, id), E_FAIL); // nobody listens yet

        // The listener is deleted explicitly while the parent is still alive, so the last Send
        // shows that destroying the listener alone removes it.
        QWidget parent;
        QWidget* made = Listeners().value(listener)(&parent);
        QCOMPARE(SendEmpty(scope, category, id), S_OK);
        for (int other = 0; other < com::kScopeCount; ++other)
            if (other != scope)
                QCOMPARE(SendEmpty(other, category, id), E_FAIL);
        delete made;
        QCOMPARE(SendEmpty(scope, category, id), E_FAIL); // gone with the listener
    }

    // Any notice that a panel handles but the page leaves out fails the comparison, and so does
    // any notice documented but not handled.
    void everyNoticeThePanelsHandleIsListed()
    {
        QSet<QString> documented;
        for (const NoticeRow& row : Notices())
            documented.insert(QStringLiteral("%1/%2/%3").arg(row.scope).arg(row.category).arg(row.id));

        // Every panel the host can make, each with everything it makes itself.
        QWidget parent;
        // Initialize runs before the probe, so listeners created during initialization are
        // registered when HandledNotices sends.
        auto* gifts = new CGiftUIDlg(&parent);
        gifts->Initialize(GIFT_VIEW_ROOM);
        // Owned by parent and destroyed with it when the test returns; the same holds for each
        // panel below.
        new CLuxuryGiftUIDlg(&parent);
        new CPackageContainer(&parent);
        new CLuckyGiftContainer(&parent);
        new CGiftContainer(&parent);
        // All three box types are built, in case their registrations differ.
        for (UserBoxType type : {USER_BOX_WITH_ALL, USER_BOX_USERS, USER_BOX_LABEL})
            new CUserCombox(type, &parent);
        new CFontSelectDlg(QStringLiteral("RoomChat"), &parent);
        new CLuckyGiftPanel(&parent);
        new CWeekStarPanel(&parent);
        new CGameFloatWidget(&parent);
        // Declared after parent, so the picker is destroyed first.
        Picker picker;
        picker.Initialize(EMOTION_VIEW_ALL);

        // Handling the empty probe messages may change panel state; only the return codes count.
        const QSet<QString> handled = HandledNotices();
        QCOMPARE(handled, documented);
    }

    // With a nick the recent list shows it; with the uin alone the uin is still taken, but the
    // recent entry's name is empty.
    void currentTargetNeedsItsNick_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("shown");
        QTest::newRow("uin and nick")
            << QVariantMap{{QLatin1String(notify::MSG_Key_Uin), kFriend},
                           {QLatin1String(notify::MSG_Key_Nick), QStringLiteral("小明")}}
            << QStringLiteral("小明");
        QTest::newRow("uin alone: an empty name")
            << QVariantMap{{QLatin1String(notify::MSG_Key_Uin), kFriend}} << QString();
    }

    void currentTargetNeedsItsNick()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, shown);
        // Built after init, so it listens in the room scope while the host's Send runs.
        CUserCombox box(USER_BOX_USERS);
        QVERIFY(
            m_host->Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, values, com::EM_COM_ROOM));
        QCOMPARE(box.GetCurrentUin(), kFriend);
        QCOMPARE(box.RecentUsers(), (QList<QPair<unsigned, QString>>{{kFriend, shown}}));
    }

    // Send is synchronous and reports whether anyone handled the message; Post returns how many
    // listeners it reached and delivers later.
    void sendAndPostAnswerAsDescribed()
    {
        const QVariantMap target{{QLatin1String(notify::MSG_Key_Uin), kFriend},
                                 {QLatin1String(notify::MSG_Key_Nick), QStringLiteral("小明")}};
        notify::INotificationCenter* center = com::NotifyCenter(com::EM_COM_ROOM);
        notify::MessagePtr message(new notify::CNotificationMessage);
        // Copies each map entry into the message under its Latin-1 key.
        for (auto it = target.begin(); it != target.end(); ++it)
            message->SetValue(it.key().toLatin1().constData(), it.value());

        // Nobody listens: Send fails, Post reaches nobody.
        QCOMPARE(center->Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, message.get()),
                 E_FAIL);
        // Post with no listener reaches 0.
        QCOMPARE(center->Post(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, message), 0);

        // Two boxes of different types both take the uin, so Send reaches every listener, not just
        // the first.
        CUserCombox first(USER_BOX_USERS);
        CUserCombox second(USER_BOX_WITH_ALL);
        QCOMPARE(center->Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, message.get()), S_OK);
        QCOMPARE(first.GetCurrentUin(), kFriend);
        QCOMPARE(second.GetCurrentUin(), kFriend);
        // An id of the category that nobody handles.
        QCOMPARE(center->Send(notify::kCategoryRoom, 9999, message.get()), E_FAIL);

        // Post: the number of listeners reached; handled once the event loop runs.
        first.ClearComBox();
        // Clearing both boxes means the checks after Post can only pass through the posted
        // delivery, not through the earlier Send.
        second.ClearComBox();
        // The completion event is passed to Post, and the test polls it to learn when delivery has
        // finished.
        auto done = std::make_shared<notify::CCompletionEvent>();
        // 2 means both boxes.
        QCOMPARE(center->Post(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, message, done), 2);
        // Right after Post nothing has been handled yet, because delivery waits for the event
        // loop.
        QCOMPARE(first.GetCurrentUin(), 0u);
        // QTRY_VERIFY runs the event loop until the event is set, within QTest's default timeout.
        QTRY_VERIFY(done->IsSet());
        QCOMPARE(first.GetCurrentUin(), kFriend);
        QCOMPARE(second.GetCurrentUin(), kFriend);
    }

    // The worker's Send must return S_OK without the GUI thread running any events, and the
    // handling must happen later on the GUI thread.
    void sendFromAnotherThreadIsQueuedToTheGuiThread()
    {
        CUserCombox box(USER_BOX_USERS);
        // Making kFriend current gives the user-left notice something visible to undo: the current
        // uin drops to 0 once it is handled.
        box.SetCurrentUser(kFriend, QStringLiteral("小明"));
        QThread* handledOn = nullptr;
        // A direct connection runs the lambda in whichever thread emits userChanged, which records
        // the thread that handled the notice.
        connect(
            &box, &CUserCombox::userChanged, &box, [&handledOn] { handledOn = QThread::currentThread(); },
            Qt::DirectConnection);

        std::atomic<bool> finished{false};
        // Written by the worker and read only after join, which orders the accesses.
        HRESULT answer = E_FAIL;
        std::thread worker([&] {
            notify::MessagePtr message(new notify::CNotificationMessage);
            message->SetValue(notify::MSG_Key_Uin, kFriend);
            answer = com::NotifyCenter(com::EM_COM_ROOM)
                         ->Send(notify::kCategoryRoom, notify::kMsgUserLeftRoom, message.get());
            finished = true;
        });
        // This thread runs no events meanwhile: a Send that waited for it could not return.
        QDeadlineTimer deadline(10000);
        // Yields instead of processing events, so a Send that needed the GUI thread could not
        // finish before the 10 s deadline.
        while (!finished && !deadline.hasExpired())
            std::this_thread::yield();
        // Read before qWaitFor, because qWaitFor runs events and would release a Send that was
        // waiting on the GUI thread.
        const bool returnedAlone = finished;
        (void)QTest::qWaitFor([&finished] { return finished.load(); }, 10000); // lets a waiting Send go
        worker.join();
        QVERIFY2(returnedAlone, "Send from another thread waited for the GUI thread");
        QCOMPARE(answer, S_OK);
        // Still kFriend because no events have run yet, so the handling was not done on the
        // worker.
        QCOMPARE(box.GetCurrentUin(), kFriend); // queued, not handled on the worker
        // QTRY_COMPARE runs events, which delivers the queued notice and clears the current user.
        QTRY_COMPARE(box.GetCurrentUin(), 0u);
        QCOMPARE(handledOn, QThread::currentThread());
    }

    // The worker posts and then blocks in Wait for up to 10 s, while this thread runs events for
    // up to 15 s, long enough for the wait to end first.
    void postFromAnotherThreadCanBeWaitedFor()
    {
        CUserCombox box(USER_BOX_USERS);
        QThread* handledOn = nullptr;
        connect(
            &box, &CUserCombox::userChanged, &box, [&handledOn] { handledOn = QThread::currentThread(); },
            Qt::DirectConnection);
        box.SetCurrentUser(kFriend, QStringLiteral("小明"));

        std::atomic<bool> finished{false};
        // reached and waited are written by the worker and read only after join.
        int reached = 0;
        bool waited = false;
        std::thread worker([&] {
            notify::MessagePtr message(new notify::CNotificationMessage);
            message->SetValue(notify::MSG_Key_Uin, kFriend);
            auto done = std::make_shared<notify::CCompletionEvent>();
            reached = com::NotifyCenter(com::EM_COM_ROOM)
                          ->Post(notify::kCategoryRoom, notify::kMsgUserLeftRoom, message, done);
            waited = done->Wait(10000);
            finished = true;
        });
        const bool returned = QTest::qWaitFor([&finished] { return finished.load(); }, 15000);
        worker.join();
        QVERIFY(returned);
        // Only the one box listens in the room scope.
        QCOMPARE(reached, 1);
        QVERIFY(waited);
        QCOMPARE(handledOn, QThread::currentThread());
        QCOMPARE(box.GetCurrentUin(), 0u);
    }
};

QTEST_MAIN(TestDocNotifications)
#include "tst_doc_notifications.moc"
