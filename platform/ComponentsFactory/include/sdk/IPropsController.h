#pragma once
// The room's prop services. The controller hands out service objects that it owns;
// they stay valid while the caller holds its handle to the controller.

#include <QString>
#include <vector>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

// Which props users currently wear.
class COMPONENTSFACTORY_EXPORT IPropState
{
public:
    virtual ~IPropState();
    // True while the user wears the cloak (shows as an anonymous user).
    virtual bool IsCloaked(unsigned uin) = 0;
};

// The stamps users show beside their names.
class COMPONENTSFACTORY_EXPORT IStampTable
{
public:
    virtual ~IStampTable();
    // The stamp id the user shows, -1 when none.
    virtual int GetUserStampId(unsigned uin) = 0;
};

// Sends props on the user's behalf.
class COMPONENTSFACTORY_EXPORT IPropSender
{
public:
    virtual ~IPropSender();
    virtual void SendProp(unsigned toUin, int propId, int count, bool marquee, const QString& words,
                          int reserved) = 0;
};

// Plays flash animations.
class COMPONENTSFACTORY_EXPORT IFlashPlayer
{
public:
    virtual ~IFlashPlayer();
    virtual void PlayFlash(const FlashRequest& request) = 0;
};

// Fortune cards: the answers arrive later as notification 1149.
class COMPONENTSFACTORY_EXPORT IFortuneTaskService
{
public:
    virtual ~IFortuneTaskService();
    virtual void QueryFucard() = 0;
    // Today's fortune value, in units of 10 000 beans.
    virtual int GetTodayFluValue() = 0;
    virtual std::vector<FucardItem> GetFucardList() = 0;
};

// Period tasks: the answers arrive later as notifications 1150 and 1151.
class COMPONENTSFACTORY_EXPORT ITaskService
{
public:
    virtual ~ITaskService();
    virtual void ClaimPeriodReward() = 0;
    virtual void QueryCurPeriodTask() = 0;
    virtual void QueryMonthPeriodTask() = 0;
};

class COMPONENTSFACTORY_EXPORT IPropsController : public com::IComponent
{
    COMMONUI_INTERFACE(IPropsController, 2)
public:
    ~IPropsController() override;
    // Each may be null when the host does not offer the service.
    virtual IPropState* GetPropState() = 0;
    virtual IStampTable* GetStampTable() = 0;
    virtual IPropSender* GetPropSender() = 0;
    virtual IFlashPlayer* GetFlashPlayer() = 0;
    virtual IFortuneTaskService* GetFortuneTaskService() = 0;
    virtual ITaskService* GetTaskService() = 0;
};
