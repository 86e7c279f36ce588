#pragma once
/**
 * @file
 * Host notifications: observers subscribe to (category, message id) pairs of a
 * scope's centre; the host delivers synchronously (on the calling thread) or posts
 * (delivered as a Qt event on the observer's thread).
 */

#include <condition_variable>
#include <memory>
#include <mutex>

#include <CommonUI/notify/NotificationMessage.h>

#include <CommonUI/com/ComDefs.h>

namespace notify {

/**
 * Signalled once a posted delivery has been handled; lets a sender on another
 * thread wait for it. Created by the sender and shared (CompletionPtr) with the
 * deliveries; every operation is thread safe. A delivery dropped unhandled (its
 * observer destroyed first) still counts as finished.
 */
class COMPONENTSFACTORY_EXPORT CCompletionEvent
{
public:
    /// Expects `count` Set() calls before it counts as set.
    explicit CCompletionEvent(int count = 1);
    /// Changes the number of Set() calls still expected; 0 or less sets it at once.
    /// INotificationCenter::Post() calls it with the number of subscribers reached.
    void Expect(int count);
    /// Counts one finished delivery; wakes the waiters when it was the last one expected.
    void Set();
    /// True once every expected Set() has happened.
    bool IsSet() const;
    /// Waits until Set() ran or the timeout passed; true when it was set. Never wait
    /// on the thread that has to handle the deliveries: they could not run.
    bool Wait(int timeoutMs);

private:
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    int m_remaining;
};

/// Shared handle to a completion event; empty when the sender does not wait.
using CompletionPtr = std::shared_ptr<CCompletionEvent>;

/**
 * A subscriber of a notification centre. The library implements it for each of its
 * panels that handles host notifications (the recipient box, the fortune and task
 * view); a host may implement it too. The centre does not own its observers: an
 * observer unsubscribes (INotificationCenter::UnregisterAll) before it is destroyed.
 */
class COMPONENTSFACTORY_EXPORT INotificationObserver
{
public:
    /// Observers are destroyed by their owners.
    virtual ~INotificationObserver();
    /// Synchronous delivery, called by INotificationCenter::Send() on the sender's
    /// thread. Answers what the owner answered (0 handled, E_FAIL not handled), or 0
    /// when the owner has detached. The library's observers run the owner on their own
    /// (GUI) thread only: called from another thread they queue the delivery there and
    /// answer 0 at once. `message` may be null.
    virtual HRESULT OnNotify(unsigned category, unsigned msgId, CNotificationMessage* message) = 0;
    /// Queues a delivery to the observer's own thread, called by
    /// INotificationCenter::Post() on the sender's thread; `done` (may be empty) is set
    /// after it was handled, or when it is dropped with the observer.
    virtual void PostNotify(unsigned category, unsigned msgId, const MessagePtr& message,
                            const CompletionPtr& done) = 0;
};

/**
 * The notification centre of one scope. Implemented by the library: one per scope,
 * from com::NotifyCenter(), living as long as the process. The host sends its
 * notifications through it (Send or Post); the library's panels subscribe to the
 * (category, message id) pairs they handle, in the room scope (com::EM_COM_ROOM),
 * category kCategoryRoom (sdk/HostNotifications.h). Every operation is thread safe;
 * the library's observers always handle a notification on the GUI thread, whoever
 * sends it.
 */
class COMPONENTSFACTORY_EXPORT INotificationCenter
{
public:
    /// The centres are never destroyed while the process runs.
    virtual ~INotificationCenter();
    /// Subscribes `observer` to one message id of a category; subscribing twice is
    /// harmless. E_FAIL for a null observer.
    virtual HRESULT Register(unsigned category, unsigned msgId, INotificationObserver* observer) = 0;
    /// Removes one subscription; E_FAIL when `observer` was not subscribed to it.
    virtual HRESULT Unregister(unsigned category, unsigned msgId, INotificationObserver* observer) = 0;
    /// Removes every subscription of `observer`.
    virtual void UnregisterAll(INotificationObserver* observer) = 0;
    /// Delivers to every subscriber (INotificationObserver::OnNotify); answers S_OK
    /// when at least one subscriber handled it (answered 0), E_FAIL otherwise (E_FAIL
    /// too when nobody subscribes). On the GUI thread the library's panels handle it
    /// before Send returns. From another thread they do not wait: each delivery is
    /// queued to the GUI thread (which must run its event loop) and counts as handled;
    /// use Post() with a completion event to wait for them. `message` may be null; Send
    /// holds a reference to it while it needs it, so keep it in a MessagePtr (a message
    /// nobody else holds is deleted once the last delivery is done with it).
    virtual HRESULT Send(unsigned category, unsigned msgId, CNotificationMessage* message) = 0;
    /// Queues a delivery to every subscriber and returns at once with the number of
    /// subscribers reached. `done`, when given, is set after the last of them handled
    /// it (at once when there is none). The message is shared by all deliveries and
    /// must not change after this call.
    virtual int Post(unsigned category, unsigned msgId, const MessagePtr& message,
                     const CompletionPtr& done = CompletionPtr()) = 0;
    /// True while `observer` holds at least one subscription here.
    virtual bool IsRegistered(const INotificationObserver* observer) const = 0;
    /// The number of distinct observers holding a subscription here.
    virtual int ObserverCount() const = 0;
};

} // namespace notify
