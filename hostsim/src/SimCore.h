#pragma once
// The simulated host's state and call record, shared by the HostSim object and
// every component it registers (a component may outlive the HostSim that made it).

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "hostsim/SimRecords.h"
#include "sdk/HostSdk.h"

namespace hostsim {

struct SimUserEntry
{
    SimUser user;
    QByteArray nickBytes; // what the library receives
};

struct SimRoomEntry
{
    SimRoom room;
    QByteArray nameBytes;
};

// Everything the components answer. Guarded by SimCore's state lock.
struct SimState
{
    // Users and rooms
    unsigned loginUin = 0;
    std::map<unsigned, SimUserEntry> users;
    std::set<unsigned> cloaked;
    std::map<unsigned, int> userStamps;
    unsigned selectedUin = 0;
    int roomType = 1;
    std::optional<SimRoomEntry> room;
    std::optional<SimRoomEntry> ptpRoom;

    // Wealth and account
    unsigned beans = 0;
    unsigned imBeans = 0;
    bool restricted = false;
    std::optional<std::pair<unsigned, QByteArray>> account; // uin, nick bytes
    unsigned communityAccountId = 0;
    QString loginTicket;
    bool sendLocked = false;

    // Configuration and pictures
    QMap<QPair<QString, QString>, QString> config;
    std::vector<PluginInfo> plugins;
    QMap<QString, FontInfo> savedFonts;
    QMap<int, QString> managerPixmaps;

    // Catalogue
    std::vector<CategoryInfo> commonCategories;
    std::vector<CategoryInfo> flashCategories;
    std::vector<GiftInfoPtr> commonGifts;
    std::vector<GiftInfoPtr> recommendGifts;
    std::vector<GiftInfoPtr> luckyGifts;
    std::vector<GiftInfoPtr> luxuryGifts;
    std::vector<GiftInfoPtr> unlistedGifts;
    std::vector<FlashGiftPtr> flashGifts;
    std::map<int, FlashGiftPtr> animatedGifts;
    std::vector<StampInfoPtr> stamps;
    std::vector<FunctionPropInfoPtr> functionProps;
    std::vector<CouponInfoPtr> coupons;
    std::map<int, std::vector<EmotionEntryPtr>> emotions;

    // Fortune cards and tasks
    int todayFluValue = 0;
    std::vector<FucardItem> fucards;
    int taskDaysNeeded = 5;
    int taskDaysDone = 0;
    std::array<int, 4> periodStates{{0, 0, 0, 0}};

    // Application
    QString installDir;
    bool appInstalled = true;
    QPointer<QWidget> mainWidget;

    // Behaviour
    bool autoAnswer = true;
    std::set<QString> removedServices;

    SimState();
    GiftInfoPtr FindGift(int giftId) const;
};

class SimCore
{
public:
    // Runs f(state) under the state lock and returns its result. f must not call
    // back into the core.
    template <class F> auto Read(F&& f) const
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        return f(static_cast<const SimState&>(m_state));
    }
    template <class F> auto Write(F&& f)
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        return f(m_state);
    }

    void Record(const QString& call);
    bool IsRecording() const { return m_recording.load(std::memory_order_relaxed); }
    void SetRecording(bool on) { m_recording = on; }
    QStringList Calls() const;
    void ClearCalls();

    // Receives every recorded call; an empty function detaches the receiver. Once this
    // returns, the previous receiver is not called any more.
    void SetCallSink(std::function<void(const QString&)> sink);

private:
    mutable std::mutex m_stateLock;
    SimState m_state;

    mutable std::mutex m_callLock;
    std::atomic<bool> m_recording{true};
    QStringList m_calls;

    // Recursive: a receiver connected directly may make calls that are recorded too.
    std::recursive_mutex m_sinkLock;
    std::function<void(const QString&)> m_sink;
};

// The text the library receives for `text`: the locale codec's bytes.
QByteArray ToLocal8Bit(const QString& text);
std::string ToLocal8BitString(const QString& text);

} // namespace hostsim
