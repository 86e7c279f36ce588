#pragma once
/**
 * @file
 * The room's prop services. The controller hands out service objects that it owns;
 * they stay valid while the caller holds its handle to the controller.
 */

#include <QString>
#include <vector>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/**
 * Which props users currently wear. Implemented by the host, owned by its
 * IPropsController; called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IPropState
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~IPropState();
    /// True while the user wears the cloak: wherever the library names that user
    /// (chat lines, the recipient box, UtilFunction::GetUserNick) it shows "神秘人".
    virtual bool IsCloaked(unsigned uin) = 0;
};

/// Values of IStampTable::GetUserStampId() that matter to the library.
namespace stamp {
/// -1, the user shows no stamp.
constexpr int kNone = -1;
} // namespace stamp

/**
 * The stamps users show beside their names. Implemented by the host, owned by its
 * IPropsController; called on the GUI thread when a chat line's nickname is built.
 */
class COMPONENTSFACTORY_EXPORT IStampTable
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~IStampTable();
    /// The stamp id the user shows, stamp::kNone (-1) when none. The chat line then shows the picture
    /// `\res\common\prop\stamp\<id>.webp` under the install directory.
    virtual int GetUserStampId(unsigned uin) = 0;
};

/**
 * Sends props on the user's behalf. Implemented by the host, owned by its
 * IPropsController; called on the GUI thread. The luxury-gift dialog sends through
 * it once the user confirms the add-words dialog (other gift sends leave the library
 * as CGiftUIDlg::SigSendGift instead).
 */
class COMPONENTSFACTORY_EXPORT IPropSender
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~IPropSender();
    /// Buys and sends `count` pieces (1 to 1314) of gift `propId` to `toUin`, with the
    /// marquee when `marquee` is true and the user's `words` (at most 20 characters,
    /// may be empty). `reserved` is always 0. The library has checked the balance
    /// (IUserWealth) and that the recipient is in the room; the outcome is the host's.
    virtual void SendProp(unsigned toUin, int propId, int count, bool marquee, const QString& words,
                          int reserved) = 0;
};

/**
 * Plays flash animations. Implemented by the host, owned by its IPropsController;
 * called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IFlashPlayer
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~IFlashPlayer();
    /// Plays `request.flashPath` once at the request's screen position. The backpack
    /// asks for each owned gift of kind 1 (IPropData::GetAnimatedGift) it receives.
    virtual void PlayFlash(const FlashRequest& request) = 0;
};

/// Values of today's fortune value (IFortuneTaskService::GetTodayFluValue()), in units
/// of 10 000 beans, that matter to the library.
namespace fortunevalue {
/// 200, where the fortune bars end ("200W"); larger values fill them and still print.
constexpr int kBarEnd = 200;
/// 50, the day's task target: the task bar ends here, and reaching exactly this value
/// while the day's task is not done makes the library ask
/// ITaskService::QueryCurPeriodTask().
constexpr int kTaskTarget = 50;
} // namespace fortunevalue

/**
 * Fortune cards: the answers arrive later as notification notify::kMsgFortuneCard
 * (1149, room scope), whose first parameter says what changed. Implemented by the host, owned by
 * its IPropsController; called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IFortuneTaskService
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~IFortuneTaskService();
    /// Asks the host to report the card data (with notify::kMsgFortuneCard). The fortune-card
    /// dialog asks once, 1.5 s after it is created.
    virtual void QueryFucard() = 0;
    /// Today's fortune value, in units of 10 000 beans (shown followed by "W"; the
    /// fortune bar ends at 200). Read when notify::kMsgFortuneCard reports a new value
    /// (notify::kFortuneValue).
    virtual int GetTodayFluValue() = 0;
    /// The user's cards, one record per kind held (FucardItem). Read when
    /// notify::kMsgFortuneCard reports changed cards, a reward or a new card.
    virtual std::vector<FucardItem> GetFucardList() = 0;
};

/**
 * Period tasks: the answers arrive later as notifications notify::kMsgTaskDays (1150)
 * and notify::kMsgPeriodStates (1151), room scope. Implemented by the host, owned by its
 * IPropsController; called on the GUI thread. The library only asks; it shows what
 * the notifications report.
 */
class COMPONENTSFACTORY_EXPORT ITaskService
{
public:
    /// Destroyed by its controller, never by the library.
    virtual ~ITaskService();
    /// Claims the reward of the period that may pay out; the host decides which. Asked
    /// when the user presses any claim button of the task dialog.
    virtual void ClaimPeriodReward() = 0;
    /// Asks for the current period's task days (notify::kMsgTaskDays): 1.5 s after the
    /// task dialog is created, and when today's fortune value reaches exactly 50 while
    /// the day's task is not done.
    virtual void QueryCurPeriodTask() = 0;
    /// Asks for the states of the month's periods (notify::kMsgPeriodStates): 1.5 s after the
    /// task dialog is created.
    virtual void QueryMonthPeriodTask() = 0;
};

/**
 * The room's prop services. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread. The service objects it hands out
 * belong to it and must stay valid while the caller holds its handle to the
 * controller; the library never keeps them longer nor deletes them. Without the
 * controller, or with a null service, the operation that needed it does nothing
 * (nobody is cloaked, no stamp is shown, nothing is sent or played or asked).
 */
class COMPONENTSFACTORY_EXPORT IPropsController : public com::IComponent
{
    COMMONUI_INTERFACE(IPropsController, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IPropsController() override;
    /// The cloak state; null when the host does not offer the service.
    virtual IPropState* GetPropState() = 0;
    /// The users' stamps; null when the host does not offer the service.
    virtual IStampTable* GetStampTable() = 0;
    /// The prop sender; null when the host does not offer the service.
    virtual IPropSender* GetPropSender() = 0;
    /// The flash player; null when the host does not offer the service.
    virtual IFlashPlayer* GetFlashPlayer() = 0;
    /// The fortune-card service; null when the host does not offer the service.
    virtual IFortuneTaskService* GetFortuneTaskService() = 0;
    /// The period-task service; null when the host does not offer the service.
    virtual ITaskService* GetTaskService() = 0;
};
