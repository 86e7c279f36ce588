#pragma once
/**
 * @file
 * The per-owner notification observer: the bridge between a scope's notification
 * centre and one object (an owner) that handles host notifications.
 */

#include <QEvent>
#include <QObject>
#include <mutex>

#include <CommonUI/com/ComMan.h>
#include <CommonUI/notify/NotificationCenter.h>

namespace notify {

/// First Qt event type used for posted notifications.
constexpr int kNotifyEventFirst = 1001;
/// Last Qt event type an observer treats as a posted notification.
constexpr int kNotifyEventLast = 32766;
/// The event type the observers post their deliveries with.
constexpr int kNotifyEventType = kNotifyEventFirst;

/**
 * A posted notification on its way to an observer's thread. Built by
 * INotificationObserver::PostNotify() and consumed by the observer; destroying it
 * (handled or dropped with its observer) sets its completion event, so a sender
 * waiting for it is never left hanging.
 */
class COMPONENTSFACTORY_EXPORT CNotifyEvent : public QEvent
{
public:
    /// A delivery of `message` (shared, may be null) for (`category`, `msgId`);
    /// `done` (may be empty) is set once when the delivery finishes.
    CNotifyEvent(unsigned category, unsigned msgId, MessagePtr message, CompletionPtr done);
    /// Sets the completion event if Complete() has not run yet.
    ~CNotifyEvent() override;

    /// The notification category.
    unsigned Category() const { return m_category; }
    /// The message id within the category.
    unsigned MsgId() const { return m_msgId; }
    /// The payload; owned by the event (shared with the sender), may be null.
    CNotificationMessage* Message() const { return m_message.get(); }
    /// Signals the completion event once; later calls do nothing.
    void Complete();

private:
    unsigned m_category;
    unsigned m_msgId;
    MessagePtr m_message;
    CompletionPtr m_done;
};

/**
 * What every observer shares, whoever its owner is: subscription in one scope's
 * centre, and delivery on the observer's own thread (the thread that created it,
 * the GUI thread for widgets).
 *
 * The owner never runs on a sender's thread. INotificationCenter::Send() from the
 * observer's own thread calls the owner at once and returns its answer. Send() from
 * any other thread queues the delivery to the observer's thread, as Post() does, and
 * counts it as handled (S_OK) without waiting: the sender may be holding up the very
 * thread that has to run the owner. A sender that must wait for the owner uses
 * INotificationCenter::Post() with a completion event. Queued deliveries need the
 * observer's thread to run its event loop; those still queued when the observer is
 * destroyed are dropped (and count as finished).
 *
 * Not copyable. Destroying an observer unsubscribes it from its centre.
 */
class COMPONENTSFACTORY_EXPORT CNotificationObserverBase : public INotificationObserver, public QObject
{
public:
    /// An observer of scope `scope` (0..3, see com::EM_COM_TYPE), living on the
    /// calling thread; it subscribes to nothing yet.
    explicit CNotificationObserverBase(int scope);
    /// Unsubscribes from every (category, id) of the scope's centre.
    ~CNotificationObserverBase() override;

    CNotificationObserverBase(const CNotificationObserverBase&) = delete;
    CNotificationObserverBase& operator=(const CNotificationObserverBase&) = delete;

    /// Subscribes to one message id of a category in the observer's scope: S_OK, or
    /// E_FAIL when the scope has no centre. Subscribing twice is harmless.
    HRESULT Register(unsigned category, unsigned msgId);
    /// The scope given at construction.
    int Scope() const { return m_scope; }

    /// Synchronous delivery. On the observer's thread: calls the owner and answers
    /// what it answered (0 when handled, E_FAIL otherwise; 0 when the owner has
    /// detached). From another thread: queues the delivery to the observer's thread
    /// and answers 0 at once.
    HRESULT OnNotify(unsigned category, unsigned msgId, CNotificationMessage* message) final;
    /// Queues the delivery to the observer's thread as a CNotifyEvent; any thread.
    void PostNotify(unsigned category, unsigned msgId, const MessagePtr& message,
                    const CompletionPtr& done) final;

protected:
    /// Calls the owner; runs on the observer's thread only.
    virtual HRESULT Deliver(unsigned category, unsigned msgId, CNotificationMessage* message) = 0;
    /// Removes every subscription now (owners call it before they go away).
    void UnsubscribeAll();
    /// Handles posted CNotifyEvent deliveries.
    bool event(QEvent* e) override;

private:
    const int m_scope;
};

/**
 * The observer of one owner. `Owner` must provide
 * `HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* msg)`
 * answering 0 when it handled the message and E_FAIL otherwise.
 *
 * The owner creates its observer on its own thread, passing itself and the scope,
 * and subscribes with Register(category, id). The owner is called under the
 * observer's lock, always on the observer's thread. Destroying the observer (or
 * Detach()) guarantees that the owner is not called any more.
 */
template <class Owner> class CNotificationObserver : public CNotificationObserverBase
{
public:
    /// An observer calling `owner` (not owned) for the notifications of `scope`.
    CNotificationObserver(Owner* owner, int scope) : CNotificationObserverBase(scope), m_owner(owner) {}

    /// Detaches the owner, then unsubscribes.
    ~CNotificationObserver() override
    {
        Detach();
        UnsubscribeAll();
    }

    /// After this the owner is never called again, even for deliveries in flight.
    void Detach()
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_owner = nullptr;
    }

protected:
    /// Calls the owner under the lock; 0 when the owner has detached.
    HRESULT Deliver(unsigned category, unsigned msgId, CNotificationMessage* message) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!m_owner)
            return S_OK;
        return m_owner->OnMsgNotified(category, msgId, message);
    }

private:
    std::recursive_mutex m_lock;
    Owner* m_owner;
};

} // namespace notify
