#pragma once
// An in-memory host for the tests and the demo: it serves every host interface from
// settable state and records every call the library makes on it.

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "hostsim/SimRecords.h"
#include "sdk/HostSdk.h"

class QWidget;

namespace hostsim {

class SimCore;
class CSimApplication;

// One object is one simulated host. Install() puts a component for every host
// interface into the registry (each in its own scope) and makes the host the
// application object; Uninstall() (also run by the destructor) empties the registry.
//
// Call record: every call the library makes on a component or on one of the props
// controller's service objects is appended as one line "Interface.Method(args)":
// - arguments in declaration order, separated by ", "; out-parameters (non-const
//   references the host fills) are left out;
// - numbers in decimal, bools as true/false;
// - strings in double quotes, verbatim (no escaping); byte strings decoded with the
//   locale codec, except ISvgaController's paths, which are UTF-8; a null char
//   pointer as null;
// - a FlashRequest as its path, x and y, followed by sender, receiver and text only
//   when one of them is set: PlayFlash("/a.swf", 960, 540);
// - a FontInfo as FontInfo(bold, italic, underline, "family", size, "#rrggbb").
// The record is guarded by a mutex: components may be called from any thread. The
// application object's answers are not recorded.
//
// State: the setters below change what the components answer from then on. Lists
// and records handed in are shared with the components, not copied.
class HostSim : public QObject
{
    Q_OBJECT
public:
    explicit HostSim(QObject* parent = nullptr);
    ~HostSim() override;

    HostSim(const HostSim&) = delete;
    HostSim& operator=(const HostSim&) = delete;

    // ---- Registry --------------------------------------------------------------

    // Empties the registry, then registers one new component per host interface and
    // sets the application object (unless switched off). Services removed earlier are
    // offered again.
    void Install();
    // Empties the registry when this host is the installed one; otherwise does nothing.
    void Uninstall();
    bool IsInstalled() const;

    // Unregisters the component of one interface ("IPropData"); false for an unknown
    // name or one that is not registered.
    bool RemoveComponent(const char* interfaceName);
    // Drops a whole registry scope (0..3).
    void RemoveScope(int scope);
    // The props controller answers null for this service from now on ("IPropState",
    // "IStampTable", "IPropSender", "IFlashPlayer", "IFortuneTaskService",
    // "ITaskService"); false for an unknown name.
    bool RemoveService(const QString& serviceName);
    // Sets or clears the application object (when installed) and remembers the choice
    // for the next Install().
    void SetAppInstalled(bool installed);
    bool IsAppInstalled() const;

    // The interface names Install() registers, and the controller's service names.
    static QStringList InterfaceNames();
    static QStringList ServiceNames();

    // ---- Call record -----------------------------------------------------------

    // Recording is on by default; benchmarks switch it off to measure the library
    // rather than the bookkeeping.
    void SetRecordCalls(bool on);
    QStringList Calls() const;
    void ClearCalls();
    // Number of recorded calls that start with `prefix` ("IPropData." or
    // "IPropSender.SendProp(").
    int CountCalls(const QString& prefix) const;
    bool HasCall(const QString& exact) const;

    // ---- Notifications ---------------------------------------------------------

    // Delivers now to the observers of (category, msgId) in `scope`; `values` maps
    // MSG_Key_* names to values. True when an observer handled it.
    bool Send(unsigned category, unsigned msgId, const QVariantMap& values, int scope = com::EM_COM_ROOM);
    // Queues the delivery (handled once the observers' event loop runs); returns the
    // number of observers reached.
    int Post(unsigned category, unsigned msgId, const QVariantMap& values, int scope = com::EM_COM_ROOM);

    // Category 2 helpers, all delivered now:
    // 1053, the current chat target changed (Uin as unsigned, nick as text).
    bool SendCurrentUserChanged(unsigned uin, const QString& nick);
    // 1023, a user left the room.
    bool SendUserLeft(unsigned uin);
    // 1060, a prop was put on or taken off; operation 3 cloaks the user and 4 uncloaks
    // him here first, so that the library sees the new state when it asks.
    bool SendPropOperate(unsigned operation, unsigned uin);
    // 1149, fortune-card data: Parameter1 = kind, Parameter2 = param2.
    bool SendFortune(int kind, int param2 = 0);
    // 1150, task days: Parameter1 = reward flag, Parameter3 = days needed, Parameter4 = days done.
    bool SendTaskDays(int rewardFlag, int daysNeeded, int daysDone);
    // 1151, period states: Parameter1..4.
    bool SendPeriodStates(int current, int state1, int state2, int state3);
    // 1152, the grand-prize winner: Parameter2 = nick (text), Parameter3 = amount.
    bool SendWinner(const QString& nick, int amount);

    // When on (the default), the fortune and task services answer their queries with
    // posted notifications, as the real host does:
    // QueryFucard posts 1149 kind 6 then 1149 kind 4; QueryCurPeriodTask posts 1150
    // (reward flag 0) with the task days; QueryMonthPeriodTask posts 1151 with the
    // period states; ClaimPeriodReward posts 1150 with reward flag 1.
    void SetAutoAnswer(bool on);
    bool AutoAnswer() const;

    // ---- Sample data -----------------------------------------------------------

    // Reads `dir`/sample.json. Each section present replaces that part of the state;
    // relative picture and animation paths are made absolute against `dir`; the
    // install directory becomes `dir`/install. False (state unchanged) when the file
    // is missing or malformed.
    bool LoadSampleData(const QString& dir);
    // The shipped data set: $COMMONUI_SAMPLE_DIR when set, else the source tree's data/sample.
    static QString DefaultSampleDir();

    // ---- Users and rooms -------------------------------------------------------

    void SetLoginUin(unsigned uin); // IRoomLoginManager; 0 by default
    unsigned LoginUin() const;

    // Adds or replaces a user (by uin).
    void SetUser(const SimUser& user);
    void RemoveUser(unsigned uin);
    std::optional<SimUser> User(unsigned uin) const;
    QList<unsigned> UserUins() const; // ascending
    // The nickname bytes handed to the library; SetUserNickBytes replaces them
    // verbatim (for bytes the locale codec would never produce).
    QByteArray UserNickBytes(unsigned uin) const;
    void SetUserNickBytes(unsigned uin, const QByteArray& bytes);

    void SetCloaked(unsigned uin, bool cloaked); // IPropState
    bool IsCloaked(unsigned uin) const;
    void SetStampId(unsigned uin, int stampId); // IStampTable; -1 (none) by default
    int StampId(unsigned uin) const;
    void SetSelectedUin(unsigned uin); // IUserListView; 0 by default
    unsigned SelectedUin() const;
    void SetRoomType(int type); // IRoomIOManager; 1 by default
    int RoomType() const;

    // IRoomInfoManager answers the room record while one is set, empty otherwise;
    // IPTPRoomInfoManager likewise with the point-to-point record.
    void SetRoom(const SimRoom& room);
    void ClearRoom();
    std::optional<SimRoom> Room() const;
    void SetPtpRoom(const SimRoom& room);
    void ClearPtpRoom();
    std::optional<SimRoom> PtpRoom() const;

    // ---- Wealth and account ----------------------------------------------------

    void SetBeanBalance(unsigned beans); // IUserWealth
    unsigned BeanBalance() const;
    void SetImBeanBalance(unsigned beans); // IP2PGiftPropController
    unsigned ImBeanBalance() const;
    void SetRestrictedAccount(bool restricted); // IMyContantInfo::IsRestrictedAccount
    bool IsRestrictedAccount() const;
    // IMyContantInfo::GetMyContantInfo answers false until an account is set.
    void SetAccountInfo(unsigned uin, const QString& nick);
    void ClearAccountInfo();
    bool HasAccountInfo() const;
    void SetCommunityAccountId(unsigned id); // ICommunityLoginManager
    unsigned CommunityAccountId() const;
    void SetLoginTicket(const QString& ticket);
    QString LoginTicket() const;
    void SetSendLocked(bool locked); // ITextEditView
    bool IsSendLocked() const;

    // ---- Client configuration and pictures -------------------------------------

    void SetConfigValue(const QString& section, const QString& key, const QString& value);
    QString ConfigValue(const QString& section, const QString& key) const;
    void SetPlugins(const std::vector<PluginInfo>& plugins);
    std::vector<PluginInfo> Plugins() const;
    // What IClientConfig::SaveFontInfo stored under `name`; empty when nothing was.
    std::optional<FontInfo> SavedFontInfo(const QString& name) const;
    // IPixmapManager: install-relative badge path per kind; kinds 0..3 default to
    // "res\common\manager\manager_<kind>.png", others to empty.
    void SetManagerPixmapPath(int kind, const QString& path);
    QString ManagerPixmapPath(int kind) const;

    // ---- Catalogue (IPropData) -------------------------------------------------

    void SetCommonCategories(const std::vector<CategoryInfo>& categories);
    std::vector<CategoryInfo> CommonCategories() const;
    void SetFlashCategories(const std::vector<CategoryInfo>& categories);
    std::vector<CategoryInfo> FlashCategories() const;
    void SetCommonGifts(const std::vector<GiftInfoPtr>& gifts);
    std::vector<GiftInfoPtr> CommonGifts() const;
    void SetRecommendGifts(const std::vector<GiftInfoPtr>& gifts);
    std::vector<GiftInfoPtr> RecommendGifts() const;
    void SetLuckyGifts(const std::vector<GiftInfoPtr>& gifts);
    std::vector<GiftInfoPtr> LuckyGifts() const;
    void SetLuxuryGifts(const std::vector<GiftInfoPtr>& gifts);
    std::vector<GiftInfoPtr> LuxuryGifts() const;
    // Gifts that GetGiftInfo knows but no list shows (the specials 20000..20003).
    void SetUnlistedGifts(const std::vector<GiftInfoPtr>& gifts);
    std::vector<GiftInfoPtr> UnlistedGifts() const;
    void SetFlashGifts(const std::vector<FlashGiftPtr>& gifts);
    std::vector<FlashGiftPtr> FlashGifts() const;
    // GetGiftInfo(id) searches common, unlisted, lucky, luxury and recommended gifts,
    // in this order; GetFlashGift(id) the flash gifts.
    GiftInfoPtr FindGift(int giftId) const;

    // The animated-gift record of an owned gift; a null record removes it.
    void SetAnimatedGift(int giftId, const FlashGiftPtr& record);
    FlashGiftPtr AnimatedGift(int giftId) const;
    void SetStamps(const std::vector<StampInfoPtr>& stamps);
    std::vector<StampInfoPtr> Stamps() const;
    void SetFunctionProps(const std::vector<FunctionPropInfoPtr>& props);
    std::vector<FunctionPropInfoPtr> FunctionProps() const;
    // Looked up by (couponId, kind).
    void SetCoupons(const std::vector<CouponInfoPtr>& coupons);
    std::vector<CouponInfoPtr> Coupons() const;

    // IEmotionManager: entries per category (0 basic, 1 and 2 the series).
    void SetEmotions(int category, const std::vector<EmotionEntryPtr>& entries);
    std::vector<EmotionEntryPtr> Emotions(int category) const;

    // ---- Fortune cards and tasks -----------------------------------------------

    void SetTodayFluValue(int value); // in units of 10 000 beans
    int TodayFluValue() const;
    void SetFucards(const std::vector<FucardItem>& cards);
    std::vector<FucardItem> Fucards() const;
    // What the auto-answers report (5 needed, 0 done, all states 0 by default).
    void SetTaskDays(int daysNeeded, int daysDone);
    int TaskDaysNeeded() const;
    int TaskDaysDone() const;
    void SetPeriodStates(int current, int state1, int state2, int state3);
    std::array<int, 4> PeriodStates() const; // current, state 1, 2, 3

    // ---- Application and main window -------------------------------------------

    // IApplication: the install directory (kept without a trailing separator), the
    // skin directory installDir + "/res/skins/default", and skin file paths
    // skinDir + relativePath.
    void SetInstallDir(const QString& dir);
    QString InstallDir() const;
    QString SkinDir() const;
    // IMainGuideUIView::GetMainWidget; not owned, forgotten when destroyed.
    void SetMainWidget(QWidget* widget);
    QWidget* MainWidget() const;

signals:
    // Emitted for every recorded call, on the thread that made it.
    void SigCall(const QString& call);

private:
    std::shared_ptr<SimCore> m_core;
    std::unique_ptr<CSimApplication> m_app;
};

} // namespace hostsim
