// The simulated host that the other suites and the demo stand on: registration,
// the call record, notifications, the auto-answers and the sample data set.

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>
#include <functional>
#include <thread>
#include <vector>

#include "hostsim/HostSim.h"

using hostsim::HostSim;
using hostsim::SimRoom;
using hostsim::SimUser;

using Action = std::function<void()>;
// Registers the std::function type so it can be used as a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(Action)

namespace {

// Records every delivery it gets, with all of the message's values.
class Recorder
{
public:
    // One delivery: the message id, plus every key and value copied out of the notification while
    // it is being delivered, because the message object itself is not kept.
    struct Delivery
    {
        unsigned msgId = 0;
        QVariantMap values;
    };

    // Registers the observer for each listed message id in the given scope. The default, room
    // scope, is where the host's Send helpers deliver, as sendAndPostHonourTheScope checks. The
    // first argument 2 is the same value the tests pass to Send and Post.
    explicit Recorder(std::initializer_list<unsigned> msgIds, int scope = com::EM_COM_ROOM)
        : observer(this, scope)
    {
        for (unsigned id : msgIds)
            observer.Register(2, id);
    }

    // Called on each delivery. It copies every key of the message into a new Delivery, appends it,
    // and only then runs onReceive. That order lets a callback inspect host state at the moment of
    // delivery while the delivery is already on record.
    HRESULT OnMsgNotified(unsigned, unsigned msgId, notify::CNotificationMessage* message)
    {
        Delivery delivery{msgId, {}};
        for (const QByteArray& key : message->Keys())
            delivery.values.insert(QString::fromLatin1(key), message->GetValue(key.constData()));
        deliveries.append(delivery);
        if (onReceive)
            onReceive();
        return S_OK;
    }

    // Returns the message ids in delivery order, so a test can check both which messages arrived
    // and that nothing extra did.
    QList<unsigned> Ids() const
    {
        QList<unsigned> ids;
        for (const Delivery& d : deliveries)
            ids << d.msgId;
        return ids;
    }

    QList<Delivery> deliveries;
    std::function<void()> onReceive;
    // Declared after deliveries and onReceive, so the observer is constructed after, and destroyed
    // before, the members that OnMsgNotified writes to.
    notify::CNotificationObserver<Recorder> observer;
};

// Converts a notification key to the QString form used as the key in the recorded maps.
QString K(const char* key)
{
    return QString::fromLatin1(key);
}

// One row per host interface: its name, the scope it must be served in and a lookup
// through the typed registry path the library uses.
struct InterfaceRow
{
    // The interface name as the interface itself reports it, which is also the text searched for
    // in HostSim::InterfaceNames().
    const char* name;
    // The only scope in which the interface is expected to be found.
    int scope;
    // Looks the interface up in a given scope through com::Find and reports whether anything came
    // back.
    std::function<bool(int)> found;
};

// Takes the name from I::InterfaceName() and the lookup from com::Find<I>, so each row's name and
// lookup always refer to the same interface.
template <class I> InterfaceRow Row(int scope)
{
    return {I::InterfaceName(), scope, [](int s) { return bool(com::Find<I>(s)); }};
}

// The table is built once, on first use. installRegistersNothingElseAndSetsTheApp compares its
// size with the total count registered across all scopes, so adding an interface to the host also
// needs a row here.
const std::vector<InterfaceRow>& Interfaces()
{
    static const std::vector<InterfaceRow> rows = {
        Row<IClientConfig>(0),          Row<IPixmapManager>(0),      Row<IEmotionManager>(1),
        Row<IMainGuideUIView>(1),       Row<IPropData>(1),           Row<IRoomIOManager>(1),
        Row<IPropsController>(2),       Row<IRoomMainWndView>(2),    Row<IPropMallView>(2),
        Row<ITextEditView>(2),          Row<IUserListManager>(2),    Row<IPTPUserListManager>(2),
        Row<IRoomInfoManager>(2),       Row<IPTPRoomInfoManager>(2), Row<IRoomLoginManager>(2),
        Row<IUserListView>(2),          Row<IUserWealth>(2),         Row<ISvgaController>(2),
        Row<ICommunityLoginManager>(3), Row<IMyContantInfo>(3),      Row<IP2PGiftPropController>(3),
    };
    return rows;
}

// Maps each service name to the matching IPropsController getter and reports whether it returns
// non-null. Any other name gives false. The controller is dereferenced without a check, so
// IPropsController must still be registered when this runs.
bool ServiceOffered(const QString& name)
{
    base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
    if (name == QLatin1String("IPropState"))
        return props->GetPropState() != nullptr;
    if (name == QLatin1String("IStampTable"))
        return props->GetStampTable() != nullptr;
    if (name == QLatin1String("IPropSender"))
        return props->GetPropSender() != nullptr;
    if (name == QLatin1String("IFlashPlayer"))
        return props->GetFlashPlayer() != nullptr;
    if (name == QLatin1String("IFortuneTaskService"))
        return props->GetFortuneTaskService() != nullptr;
    if (name == QLatin1String("ITaskService"))
        return props->GetTaskService() != nullptr;
    return false;
}

} // namespace

class TestHostSim : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test function and data row gets its own installed host. The previous one was
        // destroyed in cleanup.
        m_sim = std::make_unique<HostSim>();
        m_sim->Install();
    }

    void cleanup()
    {
        m_sim.reset();
        // Several tests switch the locale codec. Passing nullptr restores Qt's default, so a codec
        // choice never carries over into the next test.
        QTextCodec::setCodecForLocale(nullptr);
    }

    // ---- registry ----------------------------------------------------------------

    void installServesEachInterfaceInItsScopeOnly_data()
    {
        // Each row carries an index into the table, and the test looks the entry up again from
        // that index. The row is named after the interface.
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < Interfaces().size(); ++i)
            QTest::newRow(Interfaces()[i].name) << static_cast<int>(i);
    }

    void installServesEachInterfaceInItsScopeOnly()
    {
        QFETCH(int, row);
        const InterfaceRow& entry = Interfaces()[static_cast<size_t>(row)];
        // Every scope from 0 to kScopeCount - 1 is probed. The lookup must succeed in the row's
        // own scope and fail in all the others.
        for (int scope = 0; scope < com::kScopeCount; ++scope)
            QCOMPARE(entry.found(scope), scope == entry.scope);
        QVERIFY(HostSim::InterfaceNames().contains(QString::fromLatin1(entry.name)));
    }

    void installRegistersNothingElseAndSetsTheApp()
    {
        int registered = 0;
        for (int scope = 0; scope < com::kScopeCount; ++scope)
            registered += com::ComMan(scope)->Count();
        // The total count registered across all scopes must equal the table size, so the host
        // registers nothing beyond the listed interfaces.
        QCOMPARE(registered, static_cast<int>(Interfaces().size()));
        QCOMPARE(HostSim::InterfaceNames().size(), static_cast<int>(Interfaces().size()));
        QVERIFY(com::GetApp() != nullptr);
        QVERIFY(m_sim->IsInstalled());
    }

    void removeComponentFailsOnlyThatLookup()
    {
        // The first removal of a registered name succeeds and makes only that lookup fail.
        // IRoomIOManager, in the same scope, is still found.
        QVERIFY(m_sim->RemoveComponent("IPropData"));
        QVERIFY(!com::Find<IPropData>());
        QVERIFY(com::Find<IRoomIOManager>());
        // Removing the same name again, an unknown name, or a null pointer all return false.
        QVERIFY(!m_sim->RemoveComponent("IPropData"));
        QVERIFY(!m_sim->RemoveComponent("INoSuchInterface"));
        QVERIFY(!m_sim->RemoveComponent(nullptr));
    }

    void removeScopeDropsTheWholeScope()
    {
        // Removing a whole scope leaves no manager for it, so every interface in that scope
        // disappears. IUserWealth, in another scope, is still found.
        m_sim->RemoveScope(com::EM_COM_COMMUNITY);
        QVERIFY(!com::ComMan(com::EM_COM_COMMUNITY));
        QVERIFY(!com::Find<IMyContantInfo>());
        QVERIFY(!com::Find<ICommunityLoginManager>());
        QVERIFY(com::Find<IUserWealth>());
    }

    void removeServiceNullsOnlyThatService_data()
    {
        QTest::addColumn<QString>("service");
        // One row per service name that the host offers through IPropsController.
        for (const QString& name : HostSim::ServiceNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void removeServiceNullsOnlyThatService()
    {
        QFETCH(QString, service);
        // Pins the number of services at six, matching the branches in ServiceOffered. A new
        // service needs both a new branch there and a change to this count.
        QCOMPARE(HostSim::ServiceNames().size(), 6);
        for (const QString& name : HostSim::ServiceNames())
            QVERIFY2(ServiceOffered(name), qPrintable(name));
        QVERIFY(m_sim->RemoveService(service));
        // After the removal, only the removed service reads as absent.
        for (const QString& name : HostSim::ServiceNames())
            QCOMPARE(ServiceOffered(name), name != service);
        // Calling Install() again restores a removed service.
        m_sim->Install();
        QVERIFY(ServiceOffered(service));
    }

    // RemoveService accepts only service names. An interface name such as IPropData is rejected.
    void removeServiceRejectsUnknownNames() { QVERIFY(!m_sim->RemoveService(QStringLiteral("IPropData"))); }

    void appAnswersInstallAndSkinPaths()
    {
        // The trailing slash on the install directory is dropped. The skin directory is built
        // under it, and a skin file path that starts with a slash is joined without doubling the
        // slash.
        m_sim->SetInstallDir(QStringLiteral("/opt/client/"));
        com::IApplication* app = com::GetApp();
        QVERIFY(app);
        QCOMPARE(app->GetInstallDir(), QStringLiteral("/opt/client"));
        QCOMPARE(app->GetSkinDir(), QStringLiteral("/opt/client/res/skins/default"));
        QCOMPARE(app->GetSkinFilePath(QStringLiteral("/image/luckytreasure/lucky_box_1.png")),
                 QStringLiteral("/opt/client/res/skins/default/image/luckytreasure/lucky_box_1.png"));
    }

    void appCanBeLeftOut()
    {
        // Leaving out the application object is a setting on the host, not a one-off, so a later
        // Install() still leaves it out until SetAppInstalled(true).
        m_sim->SetAppInstalled(false);
        QVERIFY(!com::GetApp());
        m_sim->Install();
        QVERIFY2(!com::GetApp(), "the choice survives a new Install()");
        m_sim->SetAppInstalled(true);
        QVERIFY(com::GetApp());
    }

    void uninstallLeavesNoRegistry()
    {
        // Uninstall() removes every scope manager and the application object, and IsInstalled()
        // then reports false.
        m_sim->Uninstall();
        for (int scope = 0; scope < com::kScopeCount; ++scope)
            QVERIFY(!com::ComMan(scope));
        QVERIFY(!com::GetApp());
        QVERIFY(!m_sim->IsInstalled());
    }

    // The registry belongs to the host that installed last. Destroying an older host leaves it in
    // place, and destroying the newer host removes it.
    void destroyingAnOlderHostKeepsTheNewerOnesRegistry()
    {
        auto newer = std::make_unique<HostSim>();
        newer->Install();
        m_sim.reset();
        QVERIFY(com::Find<IPropData>());
        QVERIFY(com::GetApp());
        newer.reset();
        QVERIFY(!com::Find<IPropData>());
        QVERIFY(!com::GetApp());
    }

    void aHandleKeptPastTheHostStillAnswers()
    {
        m_sim->SetLoginUin(10001);
        // The handle is held in a scoped_refptr across the host's destruction, and it still
        // answers with the login Uin that was set before.
        base::scoped_refptr<IRoomLoginManager> login = com::Find<IRoomLoginManager>();
        m_sim.reset();
        QCOMPARE(login->GetLoginUin(), 10001u);
    }

    // ---- call record ---------------------------------------------------------------

    void callRecordFormat_data()
    {
        // Each row makes one call and gives the exact text expected as the last entry in the call
        // record.
        QTest::addColumn<Action>("call");
        QTest::addColumn<QString>("expected");

        // A null char pointer is written as null, without quotes.
        QTest::newRow("null char pointer")
            << Action([] { com::Find<IPropMallView>()->OpenMallView(5, nullptr); })
            << "IPropMallView.OpenMallView(5, null)";
        // The argument is encoded with the GBK locale codec, and the record must show the decoded
        // text. Char-pointer arguments are therefore read with the locale codec.
        QTest::newRow("char pointer in the locale's code page") << Action([] {
            QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
            com::Find<IPropMallView>()->OpenMallView(
                2, QTextCodec::codecForLocale()->fromUnicode("座驾").constData());
        }) << "IPropMallView.OpenMallView(2, \"座驾\")";
        QTest::newRow("service, bool and text") << Action([] {
            com::Find<IPropsController>()->GetPropSender()->SendProp(10002, 3001, 1, true, "祝你快乐", 0);
        }) << "IPropSender.SendProp(10002, 3001, 1, true, \"祝你快乐\", 0)";
        // Out-parameters are left out of the record, whether they are the only argument or follow
        // an input.
        QTest::newRow("out-parameter left out") << Action([] {
            std::vector<GiftInfoPtr> gifts;
            com::Find<IPropData>()->GetAllCommonGifts(gifts);
        }) << "IPropData.GetAllCommonGifts()";
        QTest::newRow("out-parameter after input") << Action([] {
            std::string nick;
            com::Find<IUserListManager>()->GetUserNick(10002, nick);
        }) << "IUserListManager.GetUserNick(10002)";
        QTest::newRow("three ints") << Action([] { com::Find<IRoomMainWndView>()->OpenPanel(11, 16, 0); })
                                    << "IRoomMainWndView.OpenPanel(11, 16, 0)";
        QTest::newRow("negative int")
            << Action([] { com::Find<IPropData>()->GetStampInfo(-1); }) << "IPropData.GetStampInfo(-1)";
        QTest::newRow("large unsigned")
            << Action([] { com::Find<IPropsController>()->GetPropState()->IsCloaked(4294967295u); })
            << "IPropState.IsCloaked(4294967295)";
        // The path comes from toStdString(), which is UTF-8, and must be recorded correctly even
        // though the locale codec is GBK. Compare this with the char-pointer row above, which
        // follows the locale codec.
        QTest::newRow("animation path in UTF-8 whatever the locale") << Action([] {
            QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
            com::Find<ISvgaController>()->Play(QStringLiteral("/x/跑车.svga").toStdString(), 960, 540);
        }) << "ISvgaController.Play(\"/x/跑车.svga\", 960, 540)";
        // The overload with the extra argument records that argument as a fourth value.
        QTest::newRow("overload with extra")
            << Action([] { com::Find<ISvgaController>()->Play("/x/y.svga", 960, 540, 7); })
            << "ISvgaController.Play(\"/x/y.svga\", 960, 540, 7)";
        // A request with only a path and position records just those three values.
        QTest::newRow("flash request, position only") << Action([] {
            FlashRequest request;
            request.flashPath = "/path";
            request.x = 960;
            request.y = 540;
            com::Find<IPropsController>()->GetFlashPlayer()->PlayFlash(request);
        }) << "IFlashPlayer.PlayFlash(\"/path\", 960, 540)";
        // When sender, receiver and text are set, they follow the path and position. The unset
        // position is written as 0, 0.
        QTest::newRow("flash request, every field") << Action([] {
            FlashRequest request;
            request.flashPath = "/path";
            request.senderUin = 10001;
            request.receiverUin = 10002;
            request.text = "hi";
            com::Find<IPropsController>()->GetFlashPlayer()->PlayFlash(request);
        }) << "IFlashPlayer.PlayFlash(\"/path\", 0, 0, 10001, 10002, \"hi\")";
        // Every FontInfo field is written in order, including the ones not set here, which keep
        // the struct's defaults. The colour is written as #rrggbb.
        QTest::newRow("font info") << Action([] {
            FontInfo info;
            info.bold = true;
            info.underline = true;
            info.size = 12;
            info.color = QColor(255, 0, 0);
            com::Find<IClientConfig>()->SaveFontInfo("chat", info);
        })
                                   << "IClientConfig.SaveFontInfo(\"chat\", FontInfo(true, false, true, "
                                      "\"微软雅黑\", 12, \"#ff0000\"))";
        QTest::newRow("two strings") << Action([] {
            com::Find<IClientConfig>()->GetConfigValue("Eph", "VIP");
        }) << "IClientConfig.GetConfigValue(\"Eph\", \"VIP\")";
        // Calling the getter on its own is recorded as a call on IPropsController.
        QTest::newRow("controller getter") << Action([] { com::Find<IPropsController>()->GetTaskService(); })
                                           << "IPropsController.GetTaskService()";
    }

    void callRecordFormat()
    {
        QFETCH(Action, call);
        QFETCH(QString, expected);
        // Auto-answers are turned off so that calls which would post an answer add nothing beyond
        // the call itself.
        m_sim->SetAutoAnswer(false);
        QSignalSpy spy(m_sim.get(), &HostSim::SigCall);
        call();
        // A service call is preceded by the controller getter that handed it out.
        QVERIFY(!m_sim->Calls().isEmpty());
        QCOMPARE(m_sim->Calls().last(), expected);
        // SigCall is emitted once for each recorded entry, and its first argument carries the same
        // text.
        QCOMPARE(spy.count(), m_sim->Calls().size());
        QCOMPARE(spy.last().at(0).toString(), expected);
    }

    // Benchmarks and the fuzzers switch the record off: no call may be kept then,
    // component or service, or the record grows without bound.
    void callRecordOffKeepsNothing_data() { callRecordFormat_data(); }

    // Reuses the same rows. With recording switched off, both the call list and the signal count
    // must stay at zero.
    void callRecordOffKeepsNothing()
    {
        QFETCH(Action, call);
        m_sim->SetAutoAnswer(false);
        m_sim->SetRecordCalls(false);
        QSignalSpy spy(m_sim.get(), &HostSim::SigCall);
        call();
        QCOMPARE(m_sim->Calls(), QStringList());
        QCOMPARE(spy.count(), 0);
    }

    void callRecordQueries()
    {
        base::scoped_refptr<IPropData> data = com::Find<IPropData>();
        data->GetGiftInfo(1001);
        data->GetGiftInfo(1002);
        data->GetFlashGift(5001);
        // CountCalls counts the entries that match the given text. Two of the three calls are
        // GetGiftInfo, and all three are on IPropData.
        QCOMPARE(m_sim->CountCalls("IPropData.GetGiftInfo("), 2);
        QCOMPARE(m_sim->CountCalls("IPropData."), 3);
        QVERIFY(m_sim->HasCall("IPropData.GetGiftInfo(1002)"));
        // A call with argument 1002 must not match a query for argument 100.
        QVERIFY(!m_sim->HasCall("IPropData.GetGiftInfo(100)"));
        m_sim->ClearCalls();
        QVERIFY(m_sim->Calls().isEmpty());
        // Once ClearCalls() has run, even the empty text counts nothing.
        QCOMPARE(m_sim->CountCalls(""), 0);
    }

    void callsFromOtherThreadsAreAllRecorded()
    {
        QSignalSpy spy(m_sim.get(), &HostSim::SigCall);
        // Four threads each make 500 calls through one shared handle. All 2000 calls must end up
        // in the record, with none lost or overwritten.
        constexpr int kThreads = 4;
        constexpr int kCallsEach = 500;
        base::scoped_refptr<ISvgaController> svga = com::Find<ISvgaController>();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&svga, t] {
                for (int i = 0; i < kCallsEach; ++i)
                    svga->Play("/a.svga", t, i);
            });
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(m_sim->CountCalls("ISvgaController.Play(\"/a.svga\", "), kThreads * kCallsEach);
        // The last call of the last thread, with arguments 3 and 499, must be among them.
        QVERIFY(m_sim->HasCall("ISvgaController.Play(\"/a.svga\", 3, 499)"));
        // Signals emitted on the workers reach this thread through its event loop.
        QTRY_COMPARE(spy.count(), kThreads * kCallsEach);
    }

    // ---- answers -------------------------------------------------------------------

    void localEightBitTextFollowsTheLocaleCodec_data()
    {
        QTest::addColumn<QByteArray>("codecName");
        QTest::addColumn<int>("bytesPerChar");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << 3;
        QTest::newRow("GBK") << QByteArray("GBK") << 2;
    }

    // Nicknames set as QString are handed out as bytes in the locale codec. The three-character
    // name becomes 9 bytes in UTF-8 and 6 in GBK, which is nick.size() times bytesPerChar.
    void localEightBitTextFollowsTheLocaleCodec()
    {
        QFETCH(QByteArray, codecName);
        QFETCH(int, bytesPerChar);
        QTextCodec* codec = QTextCodec::codecForName(codecName);
        QVERIFY(codec);
        QTextCodec::setCodecForLocale(codec);
        const QString nick = QStringLiteral("张三丰");
        // SimUser and SimRoom are filled by aggregate order: the Uin then the nickname, and the
        // room id, name and two holder Uins.
        m_sim->SetUser(SimUser{10002, nick});
        m_sim->SetAccountInfo(10001, nick);
        m_sim->SetRoom(SimRoom{88001, nick, 0, 0});

        UserInfoPtr user = com::Find<IUserListManager>()->GetUserInfo(10002);
        QVERIFY(user);
        QCOMPARE(static_cast<int>(user->nick.size()), nick.size() * bytesPerChar);
        QCOMPARE(codec->toUnicode(user->nick.data(), static_cast<int>(user->nick.size())), nick);
        std::string listed;
        QVERIFY(com::Find<IUserListManager>()->GetUserNick(10002, listed));
        // The same bytes appear in the nickname lookup, the account record, the room name and
        // UserNickBytes.
        QCOMPARE(listed, user->nick);
        MY_CONTANT_INFO account;
        QVERIFY(com::Find<IMyContantInfo>()->GetMyContantInfo(account));
        QCOMPARE(account.nick, user->nick);
        QCOMPARE(com::Find<IRoomInfoManager>()->GetCurrentRoomInfo()->name, user->nick);
        QCOMPARE(m_sim->UserNickBytes(10002),
                 QByteArray(user->nick.data(), static_cast<int>(user->nick.size())));
    }

    void rawNickBytesAreHandedOutVerbatim()
    {
        m_sim->SetUser(SimUser{10002, QStringLiteral("x")});
        // Bytes set directly skip encoding, so bytes that are not valid text in any codec come
        // back unchanged.
        const QByteArray bytes("\xff\xfe\x80", 3);
        m_sim->SetUserNickBytes(10002, bytes);
        QCOMPARE(QByteArray::fromStdString(com::Find<IUserListManager>()->GetUserInfo(10002)->nick), bytes);
    }

    void userListsAnswerByMembership()
    {
        // The aggregate values after the nickname land in vipLevel, niuniuLevel and vestKind, as
        // the checks on 3, 255 and 2 below show.
        SimUser both{10002, QStringLiteral("小红"), 3, 255, 2};
        both.inPtpList = true;
        both.manageLevel = 3;
        SimUser ptpOnly{10012, QStringLiteral("私聊好友")};
        ptpOnly.inRoomList = false;
        ptpOnly.inPtpList = true;
        m_sim->SetUser(both);
        m_sim->SetUser(ptpOnly);
        m_sim->SetUser(SimUser{10003, QStringLiteral("国王")});
        base::scoped_refptr<IUserListManager> room = com::Find<IUserListManager>();
        base::scoped_refptr<IPTPUserListManager> ptp = com::Find<IPTPUserListManager>();

        UserInfoPtr record = room->GetUserInfo(10002);
        QVERIFY(record);
        QCOMPARE(record->uin, 10002u);
        QCOMPARE(record->vipLevel, 3);
        QCOMPARE(int(record->niuniuLevel), 255);
        QCOMPARE(int(record->vestKind), 2);
        QVERIFY(ptp->GetUserInfo(10002));
        // The room list does not answer for a user who is only on the point-to-point list, and the
        // point-to-point list does not answer for 10003, who is only on the room list.
        QVERIFY(!room->GetUserInfo(10012));
        QVERIFY(ptp->GetUserInfo(10012));
        QVERIFY(!ptp->GetUserInfo(10003));
        std::string nick = "untouched";
        // A failed nickname lookup leaves the caller's string untouched.
        QVERIFY(!room->GetUserNick(10012, nick));
        QCOMPARE(nick, std::string("untouched"));

        // A management record exists only for a user whose manageLevel was set.
        QCOMPARE(room->GetManageInfo(10002)->level, 3);
        QVERIFY2(!room->GetManageInfo(10003), "no management record by default");
        // RemoveUser takes the user out of the lookups that were already answering for them.
        m_sim->RemoveUser(10002);
        QVERIFY(!room->GetUserInfo(10002));
    }

    void roomRecordsAreEmptyUntilSet()
    {
        // Neither room record exists until one is set.
        base::scoped_refptr<IRoomInfoManager> room = com::Find<IRoomInfoManager>();
        base::scoped_refptr<IPTPRoomInfoManager> ptp = com::Find<IPTPRoomInfoManager>();
        QVERIFY(!room->GetCurrentRoomInfo());
        QVERIFY(!ptp->GetCurrentRoomInfo());
        m_sim->SetRoom(SimRoom{88001, QStringLiteral("大厅"), 10003, 10004});
        m_sim->SetPtpRoom(SimRoom{99001, QStringLiteral("小屋"), 10001, 10002});
        QCOMPARE(room->GetCurrentRoomInfo()->firstHolderUin, 10003u);
        QCOMPARE(room->GetCurrentRoomInfo()->secondHolderUin, 10004u);
        QCOMPARE(ptp->GetCurrentRoomInfo()->roomId, 99001u);
        // ClearRoom() clears the room record only. The point-to-point record stays.
        m_sim->ClearRoom();
        QVERIFY(!room->GetCurrentRoomInfo());
        QVERIFY(ptp->GetCurrentRoomInfo());
    }

    void propServicesAnswerTheirState()
    {
        base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
        // By default no one is cloaked and the stamp id is -1. Setters on the host change what the
        // same service pointers answer afterwards.
        QVERIFY(!props->GetPropState()->IsCloaked(10010));
        QCOMPARE(props->GetStampTable()->GetUserStampId(10001), -1);
        m_sim->SetCloaked(10010, true);
        m_sim->SetStampId(10001, 4);
        QVERIFY(props->GetPropState()->IsCloaked(10010));
        QCOMPARE(props->GetStampTable()->GetUserStampId(10001), 4);
        m_sim->SetCloaked(10010, false);
        QVERIFY(!props->GetPropState()->IsCloaked(10010));
    }

    void scalarAnswers()
    {
        m_sim->SetLoginUin(10001);
        m_sim->SetSelectedUin(10002);
        m_sim->SetRoomType(4);
        m_sim->SetBeanBalance(1234567);
        m_sim->SetImBeanBalance(66);
        m_sim->SetRestrictedAccount(true);
        m_sim->SetCommunityAccountId(777);
        m_sim->SetLoginTicket("ticket");
        m_sim->SetSendLocked(true);
        m_sim->SetConfigValue("Prop", "HELP_URL", "https://example.com/help");
        m_sim->SetManagerPixmapPath(2, "badges/m2.png");
        QCOMPARE(com::Find<IRoomLoginManager>()->GetLoginUin(), 10001u);
        QCOMPARE(com::Find<IUserListView>()->GetSelectedUin(), 10002u);
        QCOMPARE(com::Find<IRoomIOManager>()->GetRoomType(), 4);
        QCOMPARE(com::Find<IUserWealth>()->GetBeanBalance(), 1234567u);
        QCOMPARE(com::Find<IP2PGiftPropController>()->GetImBeanBalance(), 66u);
        QVERIFY(com::Find<IMyContantInfo>()->IsRestrictedAccount());
        QCOMPARE(com::Find<ICommunityLoginManager>()->GetAccountId(), 777u);
        QCOMPARE(com::Find<ICommunityLoginManager>()->GetLoginTicket(), QStringLiteral("ticket"));
        QVERIFY(com::Find<ITextEditView>()->IsSendLocked(0));
        QCOMPARE(com::Find<IClientConfig>()->GetConfigValue("Prop", "HELP_URL"),
                 QStringLiteral("https://example.com/help"));
        QVERIFY(com::Find<IClientConfig>()->GetConfigValue("Prop", "NONE").isEmpty());
        QCOMPARE(com::Find<IPixmapManager>()->GetManagerPixmapPath(2), QStringLiteral("badges/m2.png"));
        // Manager kind 0 with no path set falls back to a built-in path with backslashes. Kind 4
        // has no fallback and gives empty text.
        QCOMPARE(com::Find<IPixmapManager>()->GetManagerPixmapPath(0),
                 QStringLiteral("res\\common\\manager\\manager_0.png"));
        QVERIFY(com::Find<IPixmapManager>()->GetManagerPixmapPath(4).isEmpty());
        MY_CONTANT_INFO account;
        // Setting other account fields, such as the restricted flag or the community id, does not
        // make the account record available.
        QVERIFY2(!com::Find<IMyContantInfo>()->GetMyContantInfo(account), "unknown until an account is set");
    }

    // The defaults: room type 1, login and selected Uin 0, no main widget, and auto-answers on.
    void defaultsBeforeAnythingIsSet()
    {
        QCOMPARE(com::Find<IRoomIOManager>()->GetRoomType(), 1);
        QCOMPARE(com::Find<IRoomLoginManager>()->GetLoginUin(), 0u);
        QCOMPARE(com::Find<IUserListView>()->GetSelectedUin(), 0u);
        QVERIFY(!com::Find<IMainGuideUIView>()->GetMainWidget());
        QVERIFY(m_sim->AutoAnswer());
    }

    void mainWidgetIsForgottenWhenDestroyed()
    {
        auto widget = std::make_unique<QWidget>();
        m_sim->SetMainWidget(widget.get());
        QCOMPARE(com::Find<IMainGuideUIView>()->GetMainWidget(), widget.get());
        // Destroying the widget makes the host answer null instead of the dangling pointer.
        widget.reset();
        QVERIFY(!com::Find<IMainGuideUIView>()->GetMainWidget());
    }

    void savedFontReadsBack()
    {
        // No font is on record until SaveFontInfo goes through IClientConfig. After that, the
        // stored copy compares equal to what was saved.
        QVERIFY(!m_sim->SavedFontInfo("chat"));
        FontInfo info;
        info.italic = true;
        info.size = 14;
        com::Find<IClientConfig>()->SaveFontInfo("chat", info);
        QVERIFY(m_sim->SavedFontInfo("chat"));
        QVERIFY(*m_sim->SavedFontInfo("chat") == info);
    }

    void catalogueLookupsById()
    {
        GiftInfoPtr common(new GiftInfo);
        common->giftId = 1001;
        GiftInfoPtr special(new GiftInfo);
        special->giftId = 20002;
        GiftInfoPtr luxury(new GiftInfo);
        luxury->giftId = 3001;
        FlashGiftPtr flash(new CFlashGift);
        flash->flashId = 5004;
        CouponInfoPtr coupon(new CouponInfo);
        coupon->couponId = 7001;
        coupon->kind = 1;
        m_sim->SetCommonGifts({common});
        m_sim->SetUnlistedGifts({special});
        m_sim->SetLuxuryGifts({luxury});
        m_sim->SetFlashGifts({flash});
        m_sim->SetCoupons({coupon});
        m_sim->SetAnimatedGift(1001, flash);

        base::scoped_refptr<IPropData> data = com::Find<IPropData>();
        // GetGiftInfo searches the common, unlisted and luxury lists. A flash record's id is not a
        // gift id, so 5004 finds nothing there.
        QCOMPARE(data->GetGiftInfo(1001).get(), common.get());
        QCOMPARE(data->GetGiftInfo(20002).get(), special.get());
        QCOMPARE(data->GetGiftInfo(3001).get(), luxury.get());
        QVERIFY(!data->GetGiftInfo(5004));
        QCOMPARE(data->GetFlashGift(5004).get(), flash.get());
        // Animated gifts are keyed by gift id, and setting a null record removes the entry.
        QCOMPARE(data->GetAnimatedGift(1001).get(), flash.get());
        QVERIFY(!data->GetAnimatedGift(1002));
        QCOMPARE(data->GetCouponInfo(7001, 1).get(), coupon.get());
        // Coupons are matched on both the id and the kind.
        QVERIFY2(!data->GetCouponInfo(7001, 2), "coupons are keyed by id and kind");
        m_sim->SetAnimatedGift(1001, nullptr);
        QVERIFY(!data->GetAnimatedGift(1001));
    }

    // ---- notifications -------------------------------------------------------------

    void sendDeliversNowWithTypedValues()
    {
        // The user-changed helper delivers message 1053 synchronously and returns true because an
        // observer handled it. The Uin arrives typed as an unsigned int.
        Recorder owner({1053});
        QVERIFY(m_sim->SendCurrentUserChanged(10002, QStringLiteral("小红")));
        QCOMPARE(owner.Ids(), QList<unsigned>{1053});
        const QVariantMap values = owner.deliveries.first().values;
        QCOMPARE(values.value(K(notify::MSG_Key_Uin)).userType(), int(QMetaType::UInt));
        QCOMPARE(values.value(K(notify::MSG_Key_Uin)).toUInt(), 10002u);
        QCOMPARE(values.value(K(notify::MSG_Key_Nick)).toString(), QStringLiteral("小红"));
    }

    // With no observer registered, the send reports that nothing handled it.
    void sendWithoutObserverReportsUnhandled() { QVERIFY(!m_sim->SendUserLeft(10002)); }

    void helpersSendTheirIdsAndKeys_data()
    {
        QTest::addColumn<Action>("send");
        QTest::addColumn<unsigned>("msgId");
        QTest::addColumn<QVariantMap>("values");
        const QString p1 = K(notify::MSG_key_PTS_Parameter1), p2 = K(notify::MSG_key_PTS_Parameter2),
                      p3 = K(notify::MSG_key_PTS_Parameter3), p4 = K(notify::MSG_key_PTS_Parameter4);

        // The rows capture this and read m_sim only when they run. The table is built before
        // init() installs the host for each row, so the row must use the current host, not the one
        // from build time.
        QTest::newRow("user left") << Action([this] { m_sim->SendUserLeft(10003); }) << 1023u
                                   << QVariantMap{{K(notify::MSG_Key_Uin), 10003u}};
        QTest::newRow("prop operate")
            << Action([this] { m_sim->SendPropOperate(3, 10002); }) << 1060u
            << QVariantMap{{K(notify::MSG_Key_Prop_Operate), 3u}, {K(notify::MSG_Key_UInt32), 10002u}};
        QTest::newRow("fortune") << Action([this] { m_sim->SendFortune(8, 1000); }) << 1149u
                                 << QVariantMap{{p1, 8}, {p2, 1000}};
        // The four task-day parameters are 1, 0, 5 and 3. The second one is always 0 in this
        // helper's message.
        QTest::newRow("task days") << Action([this] { m_sim->SendTaskDays(1, 5, 3); }) << 1150u
                                   << QVariantMap{{p1, 1}, {p2, 0}, {p3, 5}, {p4, 3}};
        QTest::newRow("period states") << Action([this] { m_sim->SendPeriodStates(2, 2, 0, 1); }) << 1151u
                                       << QVariantMap{{p1, 2}, {p2, 2}, {p3, 0}, {p4, 1}};
        QTest::newRow("winner") << Action([this] { m_sim->SendWinner(QStringLiteral("国王"), 5000); })
                                << 1152u << QVariantMap{{p2, QStringLiteral("国王")}, {p3, 5000}};
    }

    void helpersSendTheirIdsAndKeys()
    {
        QFETCH(Action, send);
        QFETCH(unsigned, msgId);
        QFETCH(QVariantMap, values);
        // The recorder listens for every id used by the helpers, so a helper that sends the wrong
        // id shows up as a wrong id list instead of silence.
        Recorder owner({1023, 1053, 1060, 1149, 1150, 1151, 1152});
        send();
        QCOMPARE(owner.Ids(), QList<unsigned>{msgId});
        // Comparing the key lists catches any extra or missing key.
        QCOMPARE(owner.deliveries.first().values.keys(), values.keys());
        // Values are compared as text, so an int 8 and an unsigned 8u count as equal.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QCOMPARE(owner.deliveries.first().values.value(it.key()).toString(), it.value().toString());
    }

    void propOperateChangesTheCloakBeforeDelivery_data()
    {
        QTest::addColumn<unsigned>("operation");
        QTest::addColumn<bool>("initially");
        QTest::addColumn<bool>("seen");
        // Operation 3 turns cloaking on, 4 turns it off, and any other value leaves it as it was.
        QTest::newRow("3 puts it on") << 3u << false << true;
        QTest::newRow("4 takes it off") << 4u << true << false;
        QTest::newRow("other leaves it") << 5u << true << true;
    }

    void propOperateChangesTheCloakBeforeDelivery()
    {
        QFETCH(unsigned, operation);
        QFETCH(bool, initially);
        QFETCH(bool, seen);
        m_sim->SetCloaked(10002, initially);
        Recorder owner({1060});
        std::optional<bool> cloakedWhenDelivered;
        // The callback reads the cloak state during delivery, which shows the change is applied
        // before observers run.
        owner.onReceive = [&] {
            cloakedWhenDelivered = com::Find<IPropsController>()->GetPropState()->IsCloaked(10002);
        };
        m_sim->SendPropOperate(operation, 10002);
        // The optional is set only if the message was delivered at all.
        QVERIFY(cloakedWhenDelivered);
        QCOMPARE(*cloakedWhenDelivered, seen);
    }

    void postArrivesOnlyThroughTheEventLoop()
    {
        Recorder owner({1023});
        // Post returns 1 for a message that has a listener and 0 for an id nobody listens to. It
        // delivers nothing synchronously, and the message arrives only when QTRY_COMPARE spins the
        // event loop.
        QCOMPARE(m_sim->Post(2, 1023, {{K(notify::MSG_Key_Uin), 10004u}}), 1);
        QVERIFY(owner.deliveries.isEmpty());
        QTRY_COMPARE(owner.Ids(), QList<unsigned>{1023});
        QCOMPARE(owner.deliveries.first().values.value(K(notify::MSG_Key_Uin)).toUInt(), 10004u);
        QCOMPARE(m_sim->Post(2, 9999, {}), 0);
    }

    void sendAndPostHonourTheScope()
    {
        // This recorder listens in main scope. The user-left helper sends in room scope and does
        // not reach it, while an explicit Send in main scope does.
        Recorder inMain({1023}, com::EM_COM_MAIN);
        QVERIFY(!m_sim->SendUserLeft(10002));
        QVERIFY(inMain.deliveries.isEmpty());
        QVERIFY(m_sim->Send(2, 1023, {}, com::EM_COM_MAIN));
        QCOMPARE(inMain.deliveries.size(), 1);
    }

    // ---- auto-answers --------------------------------------------------------------

    void queryFucardPostsValueThenCards()
    {
        // QueryFucard posts two 1149 messages through the event loop. The first carries parameter
        // 6 and the second carries 4, in that order.
        Recorder owner({1149});
        com::Find<IPropsController>()->GetFortuneTaskService()->QueryFucard();
        QVERIFY(owner.deliveries.isEmpty());
        QTRY_COMPARE(owner.deliveries.size(), 2);
        QCOMPARE(owner.deliveries.at(0).values.value(K(notify::MSG_key_PTS_Parameter1)).toInt(), 6);
        QCOMPARE(owner.deliveries.at(1).values.value(K(notify::MSG_key_PTS_Parameter1)).toInt(), 4);
    }

    void fortuneServiceReadsItsState()
    {
        // The service getters read back the values set on the host.
        m_sim->SetTodayFluValue(50);
        FucardItem card;
        card.nType = 22;
        card.nCount = 3;
        m_sim->SetFucards({card});
        IFortuneTaskService* fortune = com::Find<IPropsController>()->GetFortuneTaskService();
        QCOMPARE(fortune->GetTodayFluValue(), 50);
        QCOMPARE(fortune->GetFucardList().size(), size_t(1));
        QCOMPARE(fortune->GetFucardList().front().nCount, 3u);
    }

    void taskQueriesPostTheirAnswer_data()
    {
        QTest::addColumn<Action>("query");
        QTest::addColumn<unsigned>("msgId");
        QTest::addColumn<QList<int>>("parameters");
        // The service is looked up when the row runs, not when the table is built, because init()
        // installs a new host for each row.
        auto task = [] { return com::Find<IPropsController>()->GetTaskService(); };
        // The current-period query and the claim both answer with 1150, differing only in the
        // first parameter (0 or 1). The month query answers with 1151 and the period states.
        QTest::newRow("current period")
            << Action([task] { task()->QueryCurPeriodTask(); }) << 1150u << QList<int>{0, 0, 5, 3};
        QTest::newRow("claim") << Action([task] { task()->ClaimPeriodReward(); }) << 1150u
                               << QList<int>{1, 0, 5, 3};
        QTest::newRow("month") << Action([task] { task()->QueryMonthPeriodTask(); }) << 1151u
                               << QList<int>{2, 2, 0, 1};
    }

    void taskQueriesPostTheirAnswer()
    {
        QFETCH(Action, query);
        QFETCH(unsigned, msgId);
        QFETCH(QList<int>, parameters);
        // The last two task parameters come from SetTaskDays, and all four month parameters come
        // from SetPeriodStates.
        m_sim->SetTaskDays(5, 3);
        m_sim->SetPeriodStates(2, 2, 0, 1);
        Recorder owner({1150, 1151});
        query();
        // Nothing is delivered synchronously. The answer arrives only when the event loop runs.
        QVERIFY(owner.deliveries.isEmpty());
        QTRY_COMPARE(owner.Ids(), QList<unsigned>{msgId});
        const QVariantMap values = owner.deliveries.first().values;
        const char* const keys[] = {notify::MSG_key_PTS_Parameter1, notify::MSG_key_PTS_Parameter2,
                                    notify::MSG_key_PTS_Parameter3, notify::MSG_key_PTS_Parameter4};
        QList<int> received;
        for (const char* key : keys)
            received << values.value(K(key)).toInt();
        QCOMPARE(received, parameters);
    }

    void autoAnswerOffPostsNothing()
    {
        // With auto-answers off the queries are still recorded, but nothing is posted.
        m_sim->SetAutoAnswer(false);
        Recorder owner({1149, 1150, 1151});
        base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
        props->GetFortuneTaskService()->QueryFucard();
        props->GetTaskService()->QueryCurPeriodTask();
        props->GetTaskService()->QueryMonthPeriodTask();
        props->GetTaskService()->ClaimPeriodReward();
        // Flushes the posted-event queue, so any answer that had been posted would be delivered
        // before the check.
        QCoreApplication::sendPostedEvents();
        QVERIFY(owner.deliveries.isEmpty());
        // The getters are recorded on IPropsController, so this prefix counts only the three
        // task-service calls.
        QCOMPARE(m_sim->CountCalls("ITaskService."), 3);
        QVERIFY(m_sim->HasCall("IFortuneTaskService.QueryFucard()"));
    }

    // ---- sample data ---------------------------------------------------------------

    void sampleDataFillsTheState()
    {
        // These counts come from the default sample data set and must change along with it.
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        QCOMPARE(m_sim->LoginUin(), 10001u);
        QCOMPARE(m_sim->BeanBalance(), 1234567u);
        QCOMPARE(m_sim->UserUins().size(), 12);
        QCOMPARE(m_sim->CommonGifts().size(), size_t(40));
        QCOMPARE(m_sim->LuckyGifts().size(), size_t(8));
        QCOMPARE(m_sim->LuxuryGifts().size(), size_t(8));
        QCOMPARE(m_sim->FlashGifts().size(), size_t(8));
        QCOMPARE(m_sim->Stamps().size(), size_t(6));
        QCOMPARE(m_sim->Emotions(0).size(), size_t(100));
        QCOMPARE(m_sim->Emotions(1).size(), size_t(36));
        QCOMPARE(m_sim->Emotions(2).size(), size_t(36));
        QCOMPARE(m_sim->Plugins().size(), size_t(3));
        QCOMPARE(m_sim->Fucards().size(), size_t(5));
        QVERIFY(m_sim->Room());
        QVERIFY(m_sim->HasAccountInfo());

        QList<int> categories;
        for (const CategoryInfo& c : m_sim->CommonCategories())
            categories << c.id;
        QCOMPARE(categories, (QList<int>{1, 2, 3, 5, 10}));
        QVERIFY(!m_sim->RecommendGifts().empty());
        for (const GiftInfoPtr& gift : m_sim->RecommendGifts())
            QVERIFY(gift->recommended);
    }

    void sampleDataVariesWhatTheLibraryBranchesOn()
    {
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        QSet<int> vip, niuniu, vest, manage;
        int cloaked = 0;
        for (unsigned uin : m_sim->UserUins()) {
            const SimUser user = *m_sim->User(uin);
            vip << user.vipLevel;
            niuniu << user.niuniuLevel;
            vest << user.vestKind;
            if (user.manageLevel)
                manage << *user.manageLevel;
            cloaked += m_sim->IsCloaked(uin) ? 1 : 0;
        }
        // Exactly one sample user is cloaked.
        QCOMPARE(cloaked, 1);
        // QSet::contains with a set checks for a subset: each listed level must appear on at least
        // one sample user. Management levels must be exactly 2 and 3.
        QVERIFY(vip.contains(QSet<int>{0, 1, 2, 3, 8, 9, 10, 11, 12, 13}));
        QVERIFY(niuniu.contains(QSet<int>{0, 6, 7, 255}));
        QVERIFY(vest.contains(QSet<int>{0, 1, 2}));
        QCOMPARE(manage, (QSet<int>{2, 3}));

        bool withHash = false, withoutHash = false, described = false, marked = false, labelled = false;
        int cheapest = INT_MAX, dearest = 0;
        // The common gifts must include tips with and without '#', a description, a lucky mark and
        // a lucky label. Their prices must run from 1 up to at least 500000.
        for (const GiftInfoPtr& gift : m_sim->CommonGifts()) {
            withHash |= gift->tip.contains('#');
            withoutHash |= !gift->tip.isEmpty() && !gift->tip.contains('#');
            described |= !gift->description.isEmpty();
            marked |= gift->luckyMark;
            labelled |= gift->luckyLabel;
            cheapest = qMin(cheapest, gift->price);
            dearest = qMax(dearest, gift->price);
        }
        QVERIFY(withHash && withoutHash && described && marked && labelled);
        QCOMPARE(cheapest, 1);
        QVERIFY(dearest >= 500000);

        bool luxuryWords = false;
        for (const GiftInfoPtr& gift : m_sim->LuxuryGifts())
            luxuryWords |= gift->giftId >= 3001 && gift->giftId <= 3998 && !gift->extraText.isEmpty();
        QVERIFY(luxuryWords);
        bool withoutRecipient = false;
        for (const FlashGiftPtr& gift : m_sim->FlashGifts())
            withoutRecipient |= gift->categoryId == 4;
        QVERIFY(withoutRecipient);
    }

    void sampleDataPathsAreAbsoluteAndExist()
    {
        const QString dir = HostSim::DefaultSampleDir();
        QVERIFY(m_sim->LoadSampleData(dir));
        QStringList paths;
        for (const auto& list : {m_sim->CommonGifts(), m_sim->LuckyGifts(), m_sim->LuxuryGifts()})
            for (const GiftInfoPtr& gift : list)
                paths << gift->imagePath << gift->animationPath;
        for (const FlashGiftPtr& gift : m_sim->FlashGifts())
            paths << gift->imagePath << gift->animationPath;
        for (int category = 0; category < 3; ++category)
            for (const EmotionEntryPtr& entry : m_sim->Emotions(category))
                paths << entry->staticImagePath << entry->gifPath;
        for (const StampInfoPtr& stamp : m_sim->Stamps())
            paths << stamp->picturePath;
        // Every image and animation path in the gift, flash, emotion and stamp lists must be
        // absolute and readable by QImageReader.
        for (const QString& path : paths) {
            QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
            QVERIFY2(QImageReader(path).canRead(), qPrintable(path));
        }
        // The install directory is the install folder under the sample directory.
        QCOMPARE(m_sim->InstallDir(), QDir(dir).absoluteFilePath("install"));
    }

    void sampleDataAnimatedRecordsPointAtFiles()
    {
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        QSet<int> kinds;
        for (int giftId : {1005, 1017, 1008, 1010, 3001}) {
            FlashGiftPtr record = m_sim->AnimatedGift(giftId);
            QVERIFY2(record, qPrintable(QString::number(giftId)));
            kinds << record->kind;
            // Kind 1 records point at a .swf file through flashPath, and the others at a .svga
            // file through svgaPath. Both kinds must occur.
            const QString file = record->kind == 1 ? record->flashPath : record->svgaPath;
            QVERIFY2(QFileInfo(file).isAbsolute() && QFileInfo::exists(file), qPrintable(file));
            QVERIFY(file.endsWith(record->kind == 1 ? ".swf" : ".svga"));
        }
        QCOMPARE(kinds, (QSet<int>{1, 2}));
    }

    // Each special gift has a sibling file with the same base name and the given suffix. Animated
    // siblings must have more than one frame.
    void sampleDataSpecialGiftsHaveTheirSiblings_data()
    {
        QTest::addColumn<int>("giftId");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("animated");
        QTest::newRow("lucky mark") << 20002 << ".gif" << true;
        QTest::newRow("lucky label") << 20003 << ".gif" << false;
        QTest::newRow("week-star background") << 20001 << ".png" << false;
        QTest::newRow("week-star animation") << 20000 << ".gif" << true;
    }

    void sampleDataSpecialGiftsHaveTheirSiblings()
    {
        QFETCH(int, giftId);
        QFETCH(QString, suffix);
        QFETCH(bool, animated);
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        GiftInfoPtr gift = com::Find<IPropData>()->GetGiftInfo(giftId);
        QVERIFY(gift);
        // Cuts the image path at its last dot and appends the row's suffix.
        const QString path = gift->imagePath.left(gift->imagePath.lastIndexOf('.')) + suffix;
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(path));
        QCOMPARE(reader.imageCount() > 1, animated);
    }

    void sampleDataInstallTreeHasTheLibrarysPictures()
    {
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        const QDir install(m_sim->InstallDir());
        QStringList pictures{"res/common/face_vip/pretty_number.png",
                             "res/common/face_vip/face_blue_diamond_vip.png",
                             "res/common/face_vip/face_purple_diamond_vip.png",
                             "res/common/nnlevel.png",
                             "plugins/200.png",
                             "plugins/201.png"};
        for (int n = 1; n <= 6; ++n)
            pictures << QString("res/common/face_noble/face_noble_%1.gif").arg(n);
        for (int vest = 1; vest <= 3; ++vest)
            for (int piece = 1; piece <= 3; ++piece)
                pictures << QString("res/common/vest/colorful/%1/%2.gif").arg(vest).arg(piece);
        for (int kind = 0; kind <= 3; ++kind)
            pictures << m_sim->ManagerPixmapPath(kind).replace('\\', '/');
        for (const QString& picture : pictures)
            QVERIFY2(QImageReader(install.filePath(picture)).canRead(), qPrintable(picture));
        // Plug-in 202 deliberately has no icon in the install tree.
        QVERIFY2(!install.exists("plugins/202.png"), "one plug-in has no icon");

        for (const StampInfoPtr& stamp : m_sim->Stamps()) {
            // Stamp files are checked by their first 12 bytes, which must be the RIFF and WEBP
            // markers of a WebP container, rather than by decoding them.
            QFile webp(install.filePath(QString("res/common/prop/stamp/%1.webp").arg(stamp->stampId)));
            QVERIFY2(webp.open(QIODevice::ReadOnly), qPrintable(webp.fileName()));
            const QByteArray header = webp.read(12);
            QVERIFY(header.startsWith("RIFF") && header.endsWith("WEBP"));
        }
    }

    void sampleDataFeedsTheComponents()
    {
        QVERIFY(m_sim->LoadSampleData(HostSim::DefaultSampleDir()));
        // The ANCHOR value from the sample config contains two '%' characters.
        QCOMPARE(com::Find<IClientConfig>()->GetConfigValue("Eph", "ANCHOR").count("%"), 2);
        std::vector<PluginInfo> plugins;
        com::Find<IClientConfig>()->GetPluginList(plugins);
        QCOMPARE(int(plugins.front().pluginId), 200);
        QVERIFY(com::Find<IPropsController>()->GetPropState()->IsCloaked(10010));
        QCOMPARE(com::Find<IPropsController>()->GetStampTable()->GetUserStampId(10001), 1);
        QCOMPARE(com::Find<IRoomInfoManager>()->GetCurrentRoomInfo()->firstHolderUin, 10003u);
        std::string nick;
        QVERIFY(com::Find<IUserListManager>()->GetUserNick(10001, nick));
        // QString::fromStdString reads UTF-8. This works because cleanup() resets the locale codec
        // to Qt's default between tests.
        QCOMPARE(QString::fromStdString(nick), QStringLiteral("我"));
        QCOMPARE(com::GetApp()->GetInstallDir(), m_sim->InstallDir());
    }

    void sampleDataFailureLeavesTheStateAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null array means no file is written. The other rows write a truncated JSON text and a
        // JSON array instead of an object.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("malformed") << QByteArray("{\"beans\": ");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
    }

    void sampleDataFailureLeavesTheStateAlone()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only the null QByteArray from the "no file" row skips writing the file.
        if (!content.isNull()) {
            QFile file(dir.filePath("sample.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        m_sim->SetBeanBalance(42);
        // A failed load returns false and changes nothing: the balance stays 42 and the install
        // directory stays empty.
        QVERIFY(!m_sim->LoadSampleData(dir.path()));
        QCOMPARE(m_sim->BeanBalance(), 42u);
        QVERIFY(m_sim->InstallDir().isEmpty());
    }

    void sampleSectionsReplaceOnlyWhatTheyName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath("sample.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file names only beans and commonGifts, with one relative image path and one absolute
        // animation path.
        file.write(
            R"({"beans": 7, "commonGifts": [{"id": 1, "image": "pics/a.png", "animation": "/abs/b.gif"}]})");
        file.close();
        m_sim->SetLoginUin(10001);
        QVERIFY(m_sim->LoadSampleData(dir.path()));
        QCOMPARE(m_sim->BeanBalance(), 7u);
        // Sections not named in the file keep their earlier values, so the login Uin set before
        // the load survives.
        QCOMPARE(m_sim->LoginUin(), 10001u);
        // The relative image path is resolved against the sample directory, while the absolute
        // animation path is kept as written.
        QCOMPARE(m_sim->CommonGifts().front()->imagePath, QDir(dir.path()).absoluteFilePath("pics/a.png"));
        QCOMPARE(m_sim->CommonGifts().front()->animationPath, QStringLiteral("/abs/b.gif"));
        // Fields missing from a gift entry take the default price of 100.
        QCOMPARE(m_sim->CommonGifts().front()->price, 100);
        QCOMPARE(m_sim->InstallDir(), QDir(dir.path()).absoluteFilePath("install"));
    }

private:
    // Held in a unique_ptr so tests can destroy the host partway through and check what outlives
    // it.
    std::unique_ptr<HostSim> m_sim;
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestHostSim)
#include "tst_hostsim.moc"
