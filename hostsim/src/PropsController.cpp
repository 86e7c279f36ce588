// The props controller and the service objects it hands out.

#include "SimComponents.h"
#include "SimNotify.h"

namespace hostsim {

namespace {

using namespace calltext;

// The controller's services are plain objects, not registry components; their calls
// are recorded under the service's interface name.
class CSimService
{
public:
    // Keeps the name pointer without copying it; every caller passes a string literal.
    CSimService(std::shared_ptr<SimCore> core, const char* name) : m_core(std::move(core)), m_name(name) {}

protected:
    void Record(const char* method, const QStringList& args = QStringList()) const
    {
        // Builds the call text only while recording is on.
        if (m_core->IsRecording())
            m_core->Record(Call(m_name, method, args));
    }
    // Read on every call, so HostSim::SetAutoAnswer takes effect on the very next request.
    bool AutoAnswer() const
    {
        return m_core->Read([](const SimState& s) { return s.autoAnswer; });
    }

    const std::shared_ptr<SimCore> m_core;

private:
    const char* const m_name;
};

// Places values under Parameter1, Parameter2 and so on, in order, for up to four values. For
// example, {kTaskRewardPaid, 0, 7, 3} fills all four keys, while a single value fills only
// Parameter1.
QVariantMap Parameters(std::initializer_list<QVariant> values)
{
    static const char* const keys[] = {notify::MSG_key_PTS_Parameter1, notify::MSG_key_PTS_Parameter2,
                                       notify::MSG_key_PTS_Parameter3, notify::MSG_key_PTS_Parameter4};
    QVariantMap map;
    int index = 0;
    for (const QVariant& value : values)
        map.insert(QString::fromLatin1(keys[index++]), value);
    return map;
}

// Reads the same cloaked set that HostSim::SetCloaked and HostSim::SendPropOperate update.
class CSimPropState final : public IPropState, public CSimService
{
public:
    explicit CSimPropState(std::shared_ptr<SimCore> core) : CSimService(std::move(core), "IPropState") {}

    bool IsCloaked(unsigned uin) override
    {
        Record("IsCloaked", {Num(uin)});
        return m_core->Read([&](const SimState& s) { return s.cloaked.count(uin) > 0; });
    }
};

class CSimStampTable final : public IStampTable, public CSimService
{
public:
    explicit CSimStampTable(std::shared_ptr<SimCore> core) : CSimService(std::move(core), "IStampTable") {}

    int GetUserStampId(unsigned uin) override
    {
        Record("GetUserStampId", {Num(uin)});
        return m_core->Read([&](const SimState& s) {
            auto it = s.userStamps.find(uin);
            // Returns -1 when the user has no stamp.
            return it == s.userStamps.end() ? -1 : it->second;
        });
    }
};

class CSimPropSender final : public IPropSender, public CSimService
{
public:
    explicit CSimPropSender(std::shared_ptr<SimCore> core) : CSimService(std::move(core), "IPropSender") {}

    void SendProp(unsigned toUin, int propId, int count, bool marquee, const QString& words,
                  int reserved) override
    {
        // Only records the arguments; no balance or other state changes, so tests check the
        // recorded text.
        Record("SendProp", {Num(toUin), Num(propId), Num(count), Bool(marquee), Str(words), Num(reserved)});
    }
};

class CSimFlashPlayer final : public IFlashPlayer, public CSimService
{
public:
    explicit CSimFlashPlayer(std::shared_ptr<SimCore> core) : CSimService(std::move(core), "IFlashPlayer") {}

    // The whole request becomes a single argument rendered by calltext::Flash.
    void PlayFlash(const FlashRequest& request) override { Record("PlayFlash", {Flash(request)}); }
};

class CSimFortuneTaskService final : public IFortuneTaskService, public CSimService
{
public:
    explicit CSimFortuneTaskService(std::shared_ptr<SimCore> core)
        : CSimService(std::move(core), "IFortuneTaskService")
    {
    }

    void QueryFucard() override
    {
        Record("QueryFucard");
        // Without auto-answer, only the call is recorded; a test can then send the answers itself,
        // for example with HostSim::SendFortune.
        if (!AutoAnswer())
            return;
        // The real service answers later: first today's value, then the card list.
        PostNotification(com::EM_COM_ROOM, notify::kCategoryRoom, notify::kMsgFortuneCard,
                         Parameters({notify::kFortuneValue}));
        PostNotification(com::EM_COM_ROOM, notify::kCategoryRoom, notify::kMsgFortuneCard,
                         Parameters({notify::kFortuneCardsChanged}));
    }

    int GetTodayFluValue() override
    {
        Record("GetTodayFluValue");
        // The posted notification carries only the kind, not the value; the value comes from
        // HostSim::SetTodayFluValue through this getter.
        return m_core->Read([](const SimState& s) { return s.todayFluValue; });
    }

    std::vector<FucardItem> GetFucardList() override
    {
        Record("GetFucardList");
        return m_core->Read([](const SimState& s) { return s.fucards; });
    }
};

class CSimTaskService final : public ITaskService, public CSimService
{
public:
    explicit CSimTaskService(std::shared_ptr<SimCore> core) : CSimService(std::move(core), "ITaskService") {}

    void ClaimPeriodReward() override
    {
        Record("ClaimPeriodReward");
        // Answers with the reward-paid flag plus the stored day counts.
        if (AutoAnswer())
            PostTaskDays(notify::kTaskRewardPaid);
    }

    void QueryCurPeriodTask() override
    {
        Record("QueryCurPeriodTask");
        // Gives the same answer as ClaimPeriodReward, except the reward flag is 0.
        if (AutoAnswer())
            PostTaskDays(0);
    }

    void QueryMonthPeriodTask() override
    {
        Record("QueryMonthPeriodTask");
        if (!AutoAnswer())
            return;
        // The four states are copied out in one read and then posted as Parameter1 to Parameter4.
        const std::array<int, 4> states = m_core->Read([](const SimState& s) { return s.periodStates; });
        PostNotification(com::EM_COM_ROOM, notify::kCategoryRoom, notify::kMsgPeriodStates,
                         Parameters({states[0], states[1], states[2], states[3]}));
    }

private:
    // Reads needed and done together, then posts flag, 0, needed, done. For example, with needed 7
    // and done 3, a claim posts kTaskRewardPaid, 0, 7, 3.
    void PostTaskDays(int rewardFlag)
    {
        const std::pair<int, int> days =
            m_core->Read([](const SimState& s) { return std::make_pair(s.taskDaysNeeded, s.taskDaysDone); });
        PostNotification(com::EM_COM_ROOM, notify::kCategoryRoom, notify::kMsgTaskDays,
                         Parameters({rewardFlag, 0, days.first, days.second}));
    }
};

// Owns its six services as members, so each pointer it returns stays valid while the controller
// lives and must not be deleted by the caller.
class CSimPropsController final : public CSimComponent<IPropsController>
{
public:
    explicit CSimPropsController(const std::shared_ptr<SimCore>& core)
        : CSimComponent(core), m_propState(core), m_stampTable(core), m_propSender(core), m_flashPlayer(core),
          m_fortune(core), m_task(core)
    {
    }

    IPropState* GetPropState() override { return Offer("GetPropState", "IPropState", &m_propState); }
    IStampTable* GetStampTable() override { return Offer("GetStampTable", "IStampTable", &m_stampTable); }
    IPropSender* GetPropSender() override { return Offer("GetPropSender", "IPropSender", &m_propSender); }
    IFlashPlayer* GetFlashPlayer() override
    {
        return Offer("GetFlashPlayer", "IFlashPlayer", &m_flashPlayer);
    }
    IFortuneTaskService* GetFortuneTaskService() override
    {
        return Offer("GetFortuneTaskService", "IFortuneTaskService", &m_fortune);
    }
    ITaskService* GetTaskService() override { return Offer("GetTaskService", "ITaskService", &m_task); }

private:
    template <class S> S* Offer(const char* method, const char* serviceName, S* service)
    {
        // Records the getter under the controller's interface, then returns null if
        // HostSim::RemoveService removed that service name. The service object stays alive either
        // way.
        Record(method);
        const bool removed = m_core->Read(
            [&](const SimState& s) { return s.removedServices.count(QString::fromLatin1(serviceName)) > 0; });
        return removed ? nullptr : service;
    }

    CSimPropState m_propState;
    CSimStampTable m_stampTable;
    CSimPropSender m_propSender;
    CSimFlashPlayer m_flashPlayer;
    CSimFortuneTaskService m_fortune;
    CSimTaskService m_task;
};

} // namespace

// Exposes the controller while its classes stay inside this file's anonymous namespace.
base::scoped_refptr<IPropsController> MakePropsController(const std::shared_ptr<SimCore>& core)
{
    return base::scoped_refptr<IPropsController>(new CSimPropsController(core));
}

} // namespace hostsim
