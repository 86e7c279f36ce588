#pragma once
// Host notifications: observers subscribe to (category, message id) pairs of a
// scope's centre; the host delivers synchronously (on the calling thread) or posts
// (delivered as a Qt event on the observer's thread).

#include <condition_variable>
#include <memory>
#include <mutex>

#include "notify/NotificationMessage.h"

#include "com/ComDefs.h"

namespace notify {

// Signalled once a posted delivery has been handled; lets a sender on another
// thread wait for it.
class COMPONENTSFACTORY_EXPORT CCompletionEvent
{
public:
    // Expects `count` Set() calls before it counts as set.
    explicit CCompletionEvent(int count = 1);
    // Changes the number of Set() calls still expected.
    void Expect(int count);
    void Set();
    bool IsSet() const;
    // Waits until Set() ran or the timeout passed; true when it was set.
    bool Wait(int timeoutMs);

private:
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    int m_remaining;
};

using CompletionPtr = std::shared_ptr<CCompletionEvent>;

class COMPONENTSFACTORY_EXPORT INotificationObserver
{
public:
    virtual ~INotificationObserver();
    // Synchronous delivery on the caller's thread. Answers what the owner answered,
    // or 0 when the owner has detached.
    virtual HRESULT OnNotify(unsigned category, unsigned msgId, CNotificationMessage* message) = 0;
    // Queues a delivery to the observer's own thread; `done` is set after it was handled.
    virtual void PostNotify(unsigned category, unsigned msgId, const MessagePtr& message,
                            const CompletionPtr& done) = 0;
};

class COMPONENTSFACTORY_EXPORT INotificationCenter
{
public:
    virtual ~INotificationCenter();
    // Subscribes `observer` to one message id of a category; subscribing twice is harmless.
    virtual HRESULT Register(unsigned category, unsigned msgId, INotificationObserver* observer) = 0;
    virtual HRESULT Unregister(unsigned category, unsigned msgId, INotificationObserver* observer) = 0;
    // Removes every subscription of `observer`.
    virtual void UnregisterAll(INotificationObserver* observer) = 0;
    // Delivers now, on this thread, to every subscriber; answers S_OK when at least
    // one subscriber handled it (answered 0), E_FAIL otherwise.
    virtual HRESULT Send(unsigned category, unsigned msgId, CNotificationMessage* message) = 0;
    // Queues a delivery to every subscriber; returns the number of subscribers reached.
    // `done`, when given, is set after the last of them handled it.
    virtual int Post(unsigned category, unsigned msgId, const MessagePtr& message,
                     const CompletionPtr& done = CompletionPtr()) = 0;
    virtual bool IsRegistered(const INotificationObserver* observer) const = 0;
    virtual int ObserverCount() const = 0;
};

} // namespace notify
