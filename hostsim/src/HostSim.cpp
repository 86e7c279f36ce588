/*
 * Implements the HostSim test host around one shared SimCore. The components registered by Install
 * read that same core, so a setter here changes what they answer on their next call. Install
 * resets the process-wide registry, registers four scopes and marks this host as the installed
 * one. Uninstall clears the registry only while this host still holds that mark. Every setter and
 * getter goes through SimCore::Write or Read, and the call sink passes each recorded call text to
 * the SigCall signal.
 */
#include "hostsim/HostSim.h"

#include <QWidget>
#include <algorithm>
#include <atomic>

#include "CSimApplication.h"
#include "SampleLoader.h"
#include "SimComponents.h"
#include "SimNotify.h"

#ifndef COMMONUI_SAMPLE_DIR_DEFAULT
// Empty when the build defines no default; DefaultSampleDir then returns an empty string unless
// the environment variable is set.
#define COMMONUI_SAMPLE_DIR_DEFAULT ""
#endif

namespace hostsim {

namespace {

// Pairs an interface name with its registry scope, so RemoveComponent can unregister by name
// alone.
struct InterfaceEntry
{
    const char* name;
    int scope;
};

// Takes the name and scope from the interface type itself, so an entry cannot list a scope that
// differs from the one the interface declares.
template <class I> constexpr InterfaceEntry Entry()
{
    return {I::InterfaceName(), I::kScope};
}

// The 21 interfaces that RemoveComponent and InterfaceNames know, in the order InterfaceNames
// reports them; any other name is rejected.
constexpr InterfaceEntry kInterfaces[] = {
    Entry<IClientConfig>(),          Entry<IPixmapManager>(),      Entry<IEmotionManager>(),
    Entry<IMainGuideUIView>(),       Entry<IPropData>(),           Entry<IRoomIOManager>(),
    Entry<IPropsController>(),       Entry<IRoomMainWndView>(),    Entry<IPropMallView>(),
    Entry<ITextEditView>(),          Entry<IUserListManager>(),    Entry<IPTPUserListManager>(),
    Entry<IRoomInfoManager>(),       Entry<IPTPRoomInfoManager>(), Entry<IRoomLoginManager>(),
    Entry<IUserListView>(),          Entry<IUserWealth>(),         Entry<ISvgaController>(),
    Entry<ICommunityLoginManager>(), Entry<IMyContantInfo>(),      Entry<IP2PGiftPropController>(),
};

// These are the services the props controller hands out, not registry components. RemoveService
// accepts only these six names.
const char* const kServices[] = {"IPropState",   "IStampTable",         "IPropSender",
                                 "IFlashPlayer", "IFortuneTaskService", "ITaskService"};

// The registry is process-wide: only the host that installed last may empty it, so
// that a stale host being destroyed does not pull the components of a newer one.
std::atomic<const HostSim*> g_installed{nullptr};

// Decodes a C name as Latin-1, one byte per character.
QString Key(const char* name)
{
    return QString::fromLatin1(name);
}

// Plain state fields are set and read whole, under the state lock.
template <class T> void Assign(SimCore& core, T SimState::*field, const T& value)
{
    core.Write([&](SimState& s) { s.*field = value; });
}

// Returns a copy made inside the read, so large values such as gift lists can be used after the
// read has finished.
template <class T> T Value(const SimCore& core, T SimState::*field)
{
    return core.Read([&](const SimState& s) { return s.*field; });
}

// Strips both kinds of separator but always keeps at least one character. For example, "C:/app//"
// becomes "C:/app", while "/" and "\" stay as they are.
QString WithoutTrailingSeparator(QString dir)
{
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))))
        dir.chop(1);
    return dir;
}

} // namespace

HostSim::HostSim(QObject* parent)
    : QObject(parent), m_core(std::make_shared<SimCore>()), m_app(std::make_unique<CSimApplication>(m_core))
{
    // Every call the core records from now on is emitted as SigCall with its rendered text.
    m_core->SetCallSink([this](const QString& call) { emit SigCall(call); });
}

HostSim::~HostSim()
{
    // Clears the sink first. Components keep their own shared_ptr to the core and can outlive this
    // object, so the lambda that captures this must not run after destruction.
    m_core->SetCallSink({});
    Uninstall();
}

// ---- Registry ------------------------------------------------------------------

void HostSim::Install()
{
    // Starts from an empty registry, so the components of an earlier host, and any removed by
    // RemoveComponent or RemoveScope, are replaced by fresh ones.
    com::ResetRegistry();
    // Also restores services removed by RemoveService, so every Install hands out the full set
    // again.
    m_core->Write([](SimState& s) { s.removedServices.clear(); });
    RegisterAppScope(m_core);
    RegisterMainScope(m_core);
    RegisterRoomScope(m_core);
    RegisterCommunityScope(m_core);
    // Set only after all scopes are registered. A previously installed host loses the mark, so its
    // later Uninstall or destruction leaves this registry alone.
    g_installed = this;
    // The application object is published only when the app is marked installed; SetAppInstalled
    // can change this later.
    if (IsAppInstalled())
        com::SetApp(m_app.get());
}

void HostSim::Uninstall()
{
    const HostSim* self = this;
    // Clears the mark only if it still points to this host. On failure, self receives the current
    // host and nothing is reset.
    if (g_installed.compare_exchange_strong(self, nullptr))
        com::ResetRegistry();
}

bool HostSim::IsInstalled() const
{
    // True only while this host is the last one to install and has not uninstalled.
    return g_installed == this;
}

bool HostSim::RemoveComponent(const char* interfaceName)
{
    // Returns false for null, for a name not in kInterfaces, or for whatever failure the registry
    // reports.
    if (!interfaceName)
        return false;
    for (const InterfaceEntry& entry : kInterfaces)
        if (qstrcmp(entry.name, interfaceName) == 0)
            return com::UnregisterComponent(entry.scope, entry.name);
    return false;
}

void HostSim::RemoveScope(int scope)
{
    com::RemoveScope(scope);
}

// The name is stored, and the props controller returns null for that service until the next
// Install. Names outside kServices are refused and leave the state unchanged.
bool HostSim::RemoveService(const QString& serviceName)
{
    if (!ServiceNames().contains(serviceName))
        return false;
    m_core->Write([&](SimState& s) { s.removedServices.insert(serviceName); });
    return true;
}

// The flag is always stored, but the registry's app pointer changes only while this host is
// installed, so a stale host cannot swap out the current host's app.
void HostSim::SetAppInstalled(bool installed)
{
    m_core->Write([&](SimState& s) { s.appInstalled = installed; });
    if (IsInstalled())
        com::SetApp(installed ? m_app.get() : nullptr);
}

bool HostSim::IsAppInstalled() const
{
    return Value(*m_core, &SimState::appInstalled);
}

QStringList HostSim::InterfaceNames()
{
    QStringList names;
    for (const InterfaceEntry& entry : kInterfaces)
        names << Key(entry.name);
    return names;
}

QStringList HostSim::ServiceNames()
{
    QStringList names;
    for (const char* name : kServices)
        names << Key(name);
    return names;
}

// ---- Call record -----------------------------------------------------------------

void HostSim::SetRecordCalls(bool on)
{
    m_core->SetRecording(on);
}

QStringList HostSim::Calls() const
{
    return m_core->Calls();
}

void HostSim::ClearCalls()
{
    m_core->ClearCalls();
}

// Matches by prefix, so "IPropState." counts every recorded IPropState call, and an empty prefix
// counts all calls.
int HostSim::CountCalls(const QString& prefix) const
{
    const QStringList calls = m_core->Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const QString& call) { return call.startsWith(prefix); }));
}

// Needs the exact rendered text, for example IPropState.IsCloaked(42).
bool HostSim::HasCall(const QString& exact) const
{
    return m_core->Calls().contains(exact);
}

// ---- Notifications ---------------------------------------------------------------

bool HostSim::Send(unsigned category, unsigned msgId, const QVariantMap& values, int scope)
{
    return SendNotification(scope, category, msgId, values);
}

int HostSim::Post(unsigned category, unsigned msgId, const QVariantMap& values, int scope)
{
    return PostNotification(scope, category, msgId, values);
}

bool HostSim::SendCurrentUserChanged(unsigned uin, const QString& nick)
{
    // Packs the values as QVariants under the notify key strings; listeners read them back by the
    // same keys.
    return Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged,
                {{Key(notify::MSG_Key_Uin), uin}, {Key(notify::MSG_Key_Nick), nick}});
}

bool HostSim::SendUserLeft(unsigned uin)
{
    return Send(notify::kCategoryRoom, notify::kMsgUserLeftRoom, {{Key(notify::MSG_Key_Uin), uin}});
}

bool HostSim::SendPropOperate(unsigned operation, unsigned uin)
{
    // Cloak operations update the cloaked set before the notification goes out, so a listener that
    // asks IPropState.IsCloaked during the send already sees the new state. Other operations
    // change no state.
    if (operation == notify::kPropOperateCloakOn || operation == notify::kPropOperateCloakOff)
        SetCloaked(uin, operation == notify::kPropOperateCloakOn);
    return Send(notify::kCategoryRoom, notify::kMsgPropOperate,
                {{Key(notify::MSG_Key_Prop_Operate), operation}, {Key(notify::MSG_Key_UInt32), uin}});
}

bool HostSim::SendFortune(int kind, int param2)
{
    // Uses the fortune-card message with the kind under Parameter1, the same key QueryFucard fills
    // when it answers.
    return Send(notify::kCategoryRoom, notify::kMsgFortuneCard,
                {{Key(notify::MSG_key_PTS_Parameter1), kind}, {Key(notify::MSG_key_PTS_Parameter2), param2}});
}

bool HostSim::SendTaskDays(int rewardFlag, int daysNeeded, int daysDone)
{
    // Parameter2 is always 0, matching the layout the task service posts: reward flag, 0, days
    // needed, days done.
    return Send(notify::kCategoryRoom, notify::kMsgTaskDays,
                {{Key(notify::MSG_key_PTS_Parameter1), rewardFlag},
                 {Key(notify::MSG_key_PTS_Parameter2), 0},
                 {Key(notify::MSG_key_PTS_Parameter3), daysNeeded},
                 {Key(notify::MSG_key_PTS_Parameter4), daysDone}});
}

bool HostSim::SendPeriodStates(int current, int state1, int state2, int state3)
{
    return Send(notify::kCategoryRoom, notify::kMsgPeriodStates,
                {{Key(notify::MSG_key_PTS_Parameter1), current},
                 {Key(notify::MSG_key_PTS_Parameter2), state1},
                 {Key(notify::MSG_key_PTS_Parameter3), state2},
                 {Key(notify::MSG_key_PTS_Parameter4), state3}});
}

bool HostSim::SendWinner(const QString& nick, int amount)
{
    // Parameter1 is not set; the nick goes in Parameter2 and the amount in Parameter3.
    return Send(notify::kCategoryRoom, notify::kMsgLuckyWinner,
                {{Key(notify::MSG_key_PTS_Parameter2), nick}, {Key(notify::MSG_key_PTS_Parameter3), amount}});
}

void HostSim::SetAutoAnswer(bool on)
{
    Assign(*m_core, &SimState::autoAnswer, on);
}

bool HostSim::AutoAnswer() const
{
    return Value(*m_core, &SimState::autoAnswer);
}

// ---- Sample data -------------------------------------------------------------------

bool HostSim::LoadSampleData(const QString& dir)
{
    // Loads into a copy, so a failed load leaves the live state untouched. The read and the write
    // are separate, so any change made between them is overwritten.
    SimState state = m_core->Read([](const SimState& s) { return s; });
    if (!LoadSample(dir, state))
        return false;
    m_core->Write([&](SimState& s) { s = std::move(state); });
    return true;
}

QString HostSim::DefaultSampleDir()
{
    // The environment variable wins when it is set and non-empty; otherwise the build-time default
    // is used.
    const QString fromEnvironment = qEnvironmentVariable("COMMONUI_SAMPLE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(COMMONUI_SAMPLE_DIR_DEFAULT) : fromEnvironment;
}

// ---- Users and rooms -----------------------------------------------------------

void HostSim::SetLoginUin(unsigned uin)
{
    Assign(*m_core, &SimState::loginUin, uin);
}

unsigned HostSim::LoginUin() const
{
    return Value(*m_core, &SimState::loginUin);
}

void HostSim::SetUser(const SimUser& user)
{
    // The nick is encoded to local 8-bit once, at set time. SetUserNickBytes can later replace
    // these bytes without changing user.nick.
    const SimUserEntry entry{user, ToLocal8Bit(user.nick)};
    // Setting the same uin again replaces the earlier entry, including its nick bytes.
    m_core->Write([&](SimState& s) { s.users[user.uin] = entry; });
}

void HostSim::RemoveUser(unsigned uin)
{
    m_core->Write([&](SimState& s) { s.users.erase(uin); });
}

std::optional<SimUser> HostSim::User(unsigned uin) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.users.find(uin);
        return it == s.users.end() ? std::optional<SimUser>() : it->second.user;
    });
}

QList<unsigned> HostSim::UserUins() const
{
    return m_core->Read([](const SimState& s) {
        QList<unsigned> uins;
        for (const auto& entry : s.users)
            uins << entry.first;
        return uins;
    });
}

QByteArray HostSim::UserNickBytes(unsigned uin) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.users.find(uin);
        return it == s.users.end() ? QByteArray() : it->second.nickBytes;
    });
}

void HostSim::SetUserNickBytes(unsigned uin, const QByteArray& bytes)
{
    // Changes only an existing user; an unknown uin is ignored and no entry is created.
    m_core->Write([&](SimState& s) {
        auto it = s.users.find(uin);
        if (it != s.users.end())
            it->second.nickBytes = bytes;
    });
}

void HostSim::SetCloaked(unsigned uin, bool cloaked)
{
    // Insert and erase both tolerate repeats, so setting the same cloak state twice has no further
    // effect.
    m_core->Write([&](SimState& s) {
        if (cloaked)
            s.cloaked.insert(uin);
        else
            s.cloaked.erase(uin);
    });
}

bool HostSim::IsCloaked(unsigned uin) const
{
    return m_core->Read([&](const SimState& s) { return s.cloaked.count(uin) > 0; });
}

void HostSim::SetStampId(unsigned uin, int stampId)
{
    m_core->Write([&](SimState& s) { s.userStamps[uin] = stampId; });
}

int HostSim::StampId(unsigned uin) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.userStamps.find(uin);
        // -1 marks a user with no stamp, the same value IStampTable.GetUserStampId returns.
        return it == s.userStamps.end() ? -1 : it->second;
    });
}

void HostSim::SetSelectedUin(unsigned uin)
{
    Assign(*m_core, &SimState::selectedUin, uin);
}

unsigned HostSim::SelectedUin() const
{
    return Value(*m_core, &SimState::selectedUin);
}

void HostSim::SetRoomType(int type)
{
    Assign(*m_core, &SimState::roomType, type);
}

int HostSim::RoomType() const
{
    return Value(*m_core, &SimState::roomType);
}

void HostSim::SetRoom(const SimRoom& room)
{
    // The room name is encoded once here, just as user nicks are.
    const SimRoomEntry entry{room, ToLocal8Bit(room.name)};
    m_core->Write([&](SimState& s) { s.room = entry; });
}

void HostSim::ClearRoom()
{
    m_core->Write([](SimState& s) { s.room.reset(); });
}

std::optional<SimRoom> HostSim::Room() const
{
    // Returns only the room description, not its encoded name bytes.
    return m_core->Read(
        [](const SimState& s) { return s.room ? std::optional<SimRoom>(s.room->room) : std::nullopt; });
}

void HostSim::SetPtpRoom(const SimRoom& room)
{
    const SimRoomEntry entry{room, ToLocal8Bit(room.name)};
    m_core->Write([&](SimState& s) { s.ptpRoom = entry; });
}

void HostSim::ClearPtpRoom()
{
    m_core->Write([](SimState& s) { s.ptpRoom.reset(); });
}

std::optional<SimRoom> HostSim::PtpRoom() const
{
    return m_core->Read(
        [](const SimState& s) { return s.ptpRoom ? std::optional<SimRoom>(s.ptpRoom->room) : std::nullopt; });
}

// ---- Wealth and account ----------------------------------------------------------

void HostSim::SetBeanBalance(unsigned beans)
{
    Assign(*m_core, &SimState::beans, beans);
}

unsigned HostSim::BeanBalance() const
{
    return Value(*m_core, &SimState::beans);
}

void HostSim::SetImBeanBalance(unsigned beans)
{
    Assign(*m_core, &SimState::imBeans, beans);
}

unsigned HostSim::ImBeanBalance() const
{
    return Value(*m_core, &SimState::imBeans);
}

void HostSim::SetRestrictedAccount(bool restricted)
{
    Assign(*m_core, &SimState::restricted, restricted);
}

bool HostSim::IsRestrictedAccount() const
{
    return Value(*m_core, &SimState::restricted);
}

void HostSim::SetAccountInfo(unsigned uin, const QString& nick)
{
    const QByteArray bytes = ToLocal8Bit(nick);
    // Stored as a uin paired with the local 8-bit nick; IMyContantInfo copies these bytes into its
    // answer.
    m_core->Write([&](SimState& s) { s.account = std::make_pair(uin, bytes); });
}

void HostSim::ClearAccountInfo()
{
    m_core->Write([](SimState& s) { s.account.reset(); });
}

bool HostSim::HasAccountInfo() const
{
    return m_core->Read([](const SimState& s) { return s.account.has_value(); });
}

void HostSim::SetCommunityAccountId(unsigned id)
{
    Assign(*m_core, &SimState::communityAccountId, id);
}

unsigned HostSim::CommunityAccountId() const
{
    return Value(*m_core, &SimState::communityAccountId);
}

void HostSim::SetLoginTicket(const QString& ticket)
{
    Assign(*m_core, &SimState::loginTicket, ticket);
}

QString HostSim::LoginTicket() const
{
    return Value(*m_core, &SimState::loginTicket);
}

void HostSim::SetSendLocked(bool locked)
{
    Assign(*m_core, &SimState::sendLocked, locked);
}

bool HostSim::IsSendLocked() const
{
    return Value(*m_core, &SimState::sendLocked);
}

// ---- Client configuration and pictures -------------------------------------------

void HostSim::SetConfigValue(const QString& section, const QString& key, const QString& value)
{
    // Keyed by the (section, key) pair; setting the same pair again replaces the value.
    m_core->Write([&](SimState& s) { s.config.insert(qMakePair(section, key), value); });
}

QString HostSim::ConfigValue(const QString& section, const QString& key) const
{
    // A pair that was never set gives an empty string.
    return m_core->Read([&](const SimState& s) { return s.config.value(qMakePair(section, key)); });
}

void HostSim::SetPlugins(const std::vector<PluginInfo>& plugins)
{
    Assign(*m_core, &SimState::plugins, plugins);
}

std::vector<PluginInfo> HostSim::Plugins() const
{
    return Value(*m_core, &SimState::plugins);
}

std::optional<FontInfo> HostSim::SavedFontInfo(const QString& name) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.savedFonts.constFind(name);
        return it == s.savedFonts.constEnd() ? std::optional<FontInfo>() : *it;
    });
}

void HostSim::SetManagerPixmapPath(int kind, const QString& path)
{
    m_core->Write([&](SimState& s) { s.managerPixmaps.insert(kind, path); });
}

QString HostSim::ManagerPixmapPath(int kind) const
{
    // A kind that was never set gives an empty path.
    return m_core->Read([&](const SimState& s) { return s.managerPixmaps.value(kind); });
}

// ---- Catalogue -------------------------------------------------------------------

void HostSim::SetCommonCategories(const std::vector<CategoryInfo>& values)
{
    Assign(*m_core, &SimState::commonCategories, values);
}

std::vector<CategoryInfo> HostSim::CommonCategories() const
{
    return Value(*m_core, &SimState::commonCategories);
}

void HostSim::SetFlashCategories(const std::vector<CategoryInfo>& values)
{
    Assign(*m_core, &SimState::flashCategories, values);
}

std::vector<CategoryInfo> HostSim::FlashCategories() const
{
    return Value(*m_core, &SimState::flashCategories);
}

void HostSim::SetCommonGifts(const std::vector<GiftInfoPtr>& values)
{
    Assign(*m_core, &SimState::commonGifts, values);
}

std::vector<GiftInfoPtr> HostSim::CommonGifts() const
{
    return Value(*m_core, &SimState::commonGifts);
}

void HostSim::SetRecommendGifts(const std::vector<GiftInfoPtr>& values)
{
    Assign(*m_core, &SimState::recommendGifts, values);
}

std::vector<GiftInfoPtr> HostSim::RecommendGifts() const
{
    return Value(*m_core, &SimState::recommendGifts);
}

void HostSim::SetLuckyGifts(const std::vector<GiftInfoPtr>& values)
{
    Assign(*m_core, &SimState::luckyGifts, values);
}

std::vector<GiftInfoPtr> HostSim::LuckyGifts() const
{
    return Value(*m_core, &SimState::luckyGifts);
}

void HostSim::SetLuxuryGifts(const std::vector<GiftInfoPtr>& values)
{
    Assign(*m_core, &SimState::luxuryGifts, values);
}

std::vector<GiftInfoPtr> HostSim::LuxuryGifts() const
{
    return Value(*m_core, &SimState::luxuryGifts);
}

void HostSim::SetUnlistedGifts(const std::vector<GiftInfoPtr>& values)
{
    Assign(*m_core, &SimState::unlistedGifts, values);
}

std::vector<GiftInfoPtr> HostSim::UnlistedGifts() const
{
    return Value(*m_core, &SimState::unlistedGifts);
}

void HostSim::SetFlashGifts(const std::vector<FlashGiftPtr>& values)
{
    Assign(*m_core, &SimState::flashGifts, values);
}

std::vector<FlashGiftPtr> HostSim::FlashGifts() const
{
    return Value(*m_core, &SimState::flashGifts);
}

void HostSim::SetStamps(const std::vector<StampInfoPtr>& values)
{
    Assign(*m_core, &SimState::stamps, values);
}

std::vector<StampInfoPtr> HostSim::Stamps() const
{
    return Value(*m_core, &SimState::stamps);
}

void HostSim::SetFunctionProps(const std::vector<FunctionPropInfoPtr>& values)
{
    Assign(*m_core, &SimState::functionProps, values);
}

std::vector<FunctionPropInfoPtr> HostSim::FunctionProps() const
{
    return Value(*m_core, &SimState::functionProps);
}

void HostSim::SetCoupons(const std::vector<CouponInfoPtr>& values)
{
    Assign(*m_core, &SimState::coupons, values);
}

std::vector<CouponInfoPtr> HostSim::Coupons() const
{
    return Value(*m_core, &SimState::coupons);
}

void HostSim::SetFucards(const std::vector<FucardItem>& values)
{
    Assign(*m_core, &SimState::fucards, values);
}

std::vector<FucardItem> HostSim::Fucards() const
{
    return Value(*m_core, &SimState::fucards);
}

GiftInfoPtr HostSim::FindGift(int giftId) const
{
    // Uses SimState::FindGift, the same lookup IPropData.GetGiftInfo uses, so both give the same
    // answer.
    return m_core->Read([&](const SimState& s) { return s.FindGift(giftId); });
}

void HostSim::SetAnimatedGift(int giftId, const FlashGiftPtr& record)
{
    m_core->Write([&](SimState& s) {
        // A null record erases the entry, so passing an empty pointer clears the animated gift for
        // that id.
        if (record)
            s.animatedGifts[giftId] = record;
        else
            s.animatedGifts.erase(giftId);
    });
}

FlashGiftPtr HostSim::AnimatedGift(int giftId) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.animatedGifts.find(giftId);
        return it == s.animatedGifts.end() ? FlashGiftPtr() : it->second;
    });
}

void HostSim::SetEmotions(int category, const std::vector<EmotionEntryPtr>& entries)
{
    // Replaces the whole list for that category; other categories keep their lists.
    m_core->Write([&](SimState& s) { s.emotions[category] = entries; });
}

std::vector<EmotionEntryPtr> HostSim::Emotions(int category) const
{
    return m_core->Read([&](const SimState& s) {
        auto it = s.emotions.find(category);
        // An unknown category returns an empty list, as IEmotionManager.GetEmotionList does.
        return it == s.emotions.end() ? std::vector<EmotionEntryPtr>() : it->second;
    });
}

// ---- Fortune cards and tasks -----------------------------------------------------

void HostSim::SetTodayFluValue(int value)
{
    Assign(*m_core, &SimState::todayFluValue, value);
}

int HostSim::TodayFluValue() const
{
    return Value(*m_core, &SimState::todayFluValue);
}

void HostSim::SetTaskDays(int daysNeeded, int daysDone)
{
    // Both counts change in one write, so an answer never pairs a new needed count with an old
    // done count.
    m_core->Write([&](SimState& s) {
        s.taskDaysNeeded = daysNeeded;
        s.taskDaysDone = daysDone;
    });
}

int HostSim::TaskDaysNeeded() const
{
    return Value(*m_core, &SimState::taskDaysNeeded);
}

int HostSim::TaskDaysDone() const
{
    return Value(*m_core, &SimState::taskDaysDone);
}

void HostSim::SetPeriodStates(int current, int state1, int state2, int state3)
{
    // Stored in the order current, state1, state2, state3; QueryMonthPeriodTask posts them as
    // Parameter1 to Parameter4.
    m_core->Write([&](SimState& s) { s.periodStates = {{current, state1, state2, state3}}; });
}

std::array<int, 4> HostSim::PeriodStates() const
{
    return Value(*m_core, &SimState::periodStates);
}

// ---- Application and main window -------------------------------------------------

void HostSim::SetInstallDir(const QString& dir)
{
    // Trailing separators are dropped first. For example, "C:/app/" is stored as "C:/app", so the
    // skin path becomes "C:/app/res/skins/default" without a doubled slash.
    const QString cleaned = WithoutTrailingSeparator(dir);
    m_core->Write([&](SimState& s) { s.installDir = cleaned; });
}

QString HostSim::InstallDir() const
{
    return Value(*m_core, &SimState::installDir);
}

QString HostSim::SkinDir() const
{
    // Empty when no install directory is set.
    return SkinDirOf(InstallDir());
}

void HostSim::SetMainWidget(QWidget* widget)
{
    m_core->Write([&](SimState& s) { s.mainWidget = widget; });
}

QWidget* HostSim::MainWidget() const
{
    return m_core->Read([](const SimState& s) { return s.mainWidget.data(); });
}

} // namespace hostsim
