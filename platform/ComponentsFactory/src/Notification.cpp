/*
 * Carries notifications from senders to QObject observers that subscribe by (category, msgId) pair
 * in a per-scope centre. Send calls each subscriber at once from a snapshot of its list; an
 * observer living on another thread turns that call into a posted event, so handlers always run on
 * the observer's own thread. Post queues one CNotifyEvent per subscriber and can attach a
 * CCompletionEvent, which counts down once per event, whether the event is delivered or dropped,
 * so a sender can wait until every subscriber is done. Observers unsubscribe from their centre
 * when destroyed.
 */
#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "HandOver.h"
#include "notify/NotificationObserver.h"

namespace notify {

// ---- messages --------------------------------------------------------------

CNotificationMessage::CNotificationMessage() = default;
CNotificationMessage::~CNotificationMessage() = default;

void CNotificationMessage::SetValue(const char* key, const QVariant& value)
{
    // QByteArray(key) copies the key's bytes, so the caller's string need not outlive the message;
    // setting the same key again replaces the earlier value.
    m_values.insert(QByteArray(key), value);
}

QVariant CNotificationMessage::GetValue(const char* key) const
{
    // fromRawData wraps the key without copying, only for this lookup; a missing key gives an
    // invalid QVariant.
    return m_values.value(QByteArray::fromRawData(key, static_cast<int>(qstrlen(key))));
}

bool CNotificationMessage::HasValue(const char* key) const
{
    return m_values.contains(QByteArray::fromRawData(key, static_cast<int>(qstrlen(key))));
}

QList<QByteArray> CNotificationMessage::Keys() const
{
    return m_values.keys();
}

// ---- completion ------------------------------------------------------------

CCompletionEvent::CCompletionEvent(int count) : m_remaining(count) {}

void CCompletionEvent::Expect(int count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Resets the count rather than adding to it. A count of 0 or less wakes waiters at once, so a
    // Post that finds no subscriber calls Expect(0) and Wait returns true immediately.
    m_remaining = count;
    if (m_remaining <= 0)
        m_cond.notify_all();
}

void CCompletionEvent::Set()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Extra calls after the count reaches zero change nothing. For example, after Expect(2) the
    // first Set leaves 1 and the second leaves 0 and wakes every waiter.
    if (m_remaining > 0 && --m_remaining == 0)
        m_cond.notify_all();
}

bool CCompletionEvent::IsSet() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_remaining <= 0;
}

bool CCompletionEvent::Wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // The predicate absorbs spurious wake-ups. The result is false only when the timeout passes
    // with deliveries still outstanding.
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_remaining <= 0; });
}

// ---- events ----------------------------------------------------------------

CNotifyEvent::CNotifyEvent(unsigned category, unsigned msgId, MessagePtr message, CompletionPtr done)
    : QEvent(static_cast<QEvent::Type>(kNotifyEventType)), m_category(category), m_msgId(msgId),
      m_message(std::move(message)), m_done(std::move(done))
{
}

CNotifyEvent::~CNotifyEvent()
{
    // A delivery dropped with its observer still counts as finished, so that a
    // sender waiting for it is not left hanging.
    Complete();
}

void CNotifyEvent::Complete()
{
    // Clearing m_done makes completion count once per event, although event() calls Complete after
    // delivery and the destructor calls it again when Qt deletes the event.
    if (m_done) {
        m_done->Set();
        m_done.reset();
    }
}

INotificationObserver::~INotificationObserver() = default;
INotificationCenter::~INotificationCenter() = default;

// ---- observers -------------------------------------------------------------

CNotificationObserverBase::CNotificationObserverBase(int scope) : m_scope(scope) {}

CNotificationObserverBase::~CNotificationObserverBase()
{
    // Without this a later Send or Post could reach a destroyed observer through the centre's raw
    // pointers.
    UnsubscribeAll();
}

HRESULT CNotificationObserverBase::Register(unsigned category, unsigned msgId)
{
    INotificationCenter* center = com::NotifyCenter(m_scope);
    // E_FAIL when the scope is out of range, because NotifyCenter then gives no centre.
    return center ? center->Register(category, msgId, this) : E_FAIL;
}

void CNotificationObserverBase::UnsubscribeAll()
{
    if (INotificationCenter* center = com::NotifyCenter(m_scope))
        center->UnregisterAll(this);
}

HRESULT CNotificationObserverBase::OnNotify(unsigned category, unsigned msgId, CNotificationMessage* message)
{
    if (QThread::currentThread() == thread())
        return Deliver(category, msgId, message);
    // Owners are widgets: they must not run on the sender's thread. The delivery is
    // queued like a posted one rather than waited for, because the sender may be
    // holding up the very thread that has to run it (a GUI thread joining its worker).
    PostNotify(category, msgId, MessagePtr(message), CompletionPtr());
    // To Send this counts as a success, although the handler has not run yet; the empty
    // CompletionPtr means nobody waits for it.
    return S_OK;
}

void CNotificationObserverBase::PostNotify(unsigned category, unsigned msgId, const MessagePtr& message,
                                           const CompletionPtr& done)
{
    auto* event = new CNotifyEvent(category, msgId, message, done);
    // Marked before postEvent, because from then on Qt owns the event and may hand it to the
    // receiving thread at once.
    base::MarkHandedOver(event);
    QCoreApplication::postEvent(this, event);
}

bool CNotificationObserverBase::event(QEvent* e)
{
    base::TakeHandedOver(e); // a posted notification may come from another thread
    const int type = static_cast<int>(e->type());
    // Only event types in the notification range are tested. The dynamic_cast rejects any other
    // event that uses a number in that range.
    if (type >= kNotifyEventFirst && type <= kNotifyEventLast) {
        if (auto* ne = dynamic_cast<CNotifyEvent*>(e)) {
            Deliver(ne->Category(), ne->MsgId(), ne->Message());
            // Completed only after the handler returns, so a sender blocked in Wait sees the
            // delivery finished.
            ne->Complete();
            return true;
        }
    }
    return QObject::event(e);
}

// ---- centre ----------------------------------------------------------------

namespace {

class CNotificationCenter final : public INotificationCenter
{
public:
    HRESULT Register(unsigned category, unsigned msgId, INotificationObserver* observer) override
    {
        if (!observer)
            return E_FAIL;
        std::lock_guard<std::mutex> lock(m_lock);
        // operator[] creates the list on first use. Registering the same observer twice for one
        // pair is a no-op that still returns S_OK.
        auto& list = m_subscribers[{category, msgId}];
        if (std::find(list.begin(), list.end(), observer) == list.end())
            list.push_back(observer);
        return S_OK;
    }

    HRESULT Unregister(unsigned category, unsigned msgId, INotificationObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_subscribers.find({category, msgId});
        // E_FAIL when the observer was not subscribed to this pair. An emptied list is removed,
        // which keeps the map free of empty lists.
        if (it == m_subscribers.end())
            return E_FAIL;
        auto& list = it->second;
        auto pos = std::find(list.begin(), list.end(), observer);
        if (pos == list.end())
            return E_FAIL;
        list.erase(pos);
        if (list.empty())
            m_subscribers.erase(it);
        return S_OK;
    }

    void UnregisterAll(INotificationObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto it = m_subscribers.begin(); it != m_subscribers.end();) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), observer), list.end());
            // Erasing an emptied entry yields the next iterator, so the walk continues without
            // invalidation.
            it = list.empty() ? m_subscribers.erase(it) : std::next(it);
        }
    }

    HRESULT Send(unsigned category, unsigned msgId, CNotificationMessage* message) override
    {
        MessagePtr keep(message);
        // S_OK when at least one observer succeeds. For example, with three subscribers where one
        // returns S_OK and two fail, the result is S_OK; with no subscribers it is E_FAIL.
        HRESULT result = E_FAIL;
        // A handler may subscribe or unsubscribe (or destroy other observers): deliver
        // from a snapshot and skip observers that left in the meantime.
        for (INotificationObserver* observer : Snapshot(category, msgId)) {
            if (!IsSubscribed(category, msgId, observer))
                continue;
            if (SUCCEEDED(observer->OnNotify(category, msgId, message)))
                result = S_OK;
        }
        return result;
    }

    int Post(unsigned category, unsigned msgId, const MessagePtr& message, const CompletionPtr& done) override
    {
        // Queued under the lock: an observer cannot finish unsubscribing (and so
        // cannot be destroyed) while its event is being queued.
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_subscribers.find({category, msgId});
        const int count = it == m_subscribers.end() ? 0 : static_cast<int>(it->second.size());
        // Expect is called before any event is posted. An event on another thread could otherwise
        // complete first, and its Set would be lost on a zero count. With two subscribers this
        // gives Expect(2), two events, and a return of 2.
        if (done)
            done->Expect(count);
        if (count > 0)
            for (INotificationObserver* observer : it->second)
                observer->PostNotify(category, msgId, message, done);
        return count;
    }

    bool IsRegistered(const INotificationObserver* observer) const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& entry : m_subscribers)
            if (std::find(entry.second.begin(), entry.second.end(), observer) != entry.second.end())
                return true;
        return false;
    }

    int ObserverCount() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // An observer subscribed to several pairs counts once. For example, A on (1,1) and (1,2)
        // plus B on (1,1) gives 2.
        std::vector<const INotificationObserver*> seen;
        for (const auto& entry : m_subscribers)
            for (const INotificationObserver* o : entry.second)
                if (std::find(seen.begin(), seen.end(), o) == seen.end())
                    seen.push_back(o);
        return static_cast<int>(seen.size());
    }

private:
    using Key = std::pair<unsigned, unsigned>;

    std::vector<INotificationObserver*> Snapshot(unsigned category, unsigned msgId) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_subscribers.find({category, msgId});
        // A copy is returned so that Send calls handlers without holding m_lock. A handler that
        // registers or unregisters would otherwise block on this non-recursive mutex.
        return it == m_subscribers.end() ? std::vector<INotificationObserver*>() : it->second;
    }

    bool IsSubscribed(unsigned category, unsigned msgId, INotificationObserver* observer) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_subscribers.find({category, msgId});
        return it != m_subscribers.end() &&
               std::find(it->second.begin(), it->second.end(), observer) != it->second.end();
    }

    mutable std::mutex m_lock;
    // Each list holds an observer at most once and is never empty; Register and the unregister
    // paths keep this.
    std::map<Key, std::vector<INotificationObserver*>> m_subscribers;
};

} // namespace

INotificationCenter* CenterOfScope(int scope)
{
    // One centre per scope for the life of the process (never destroyed, so that
    // observers destroyed during static destruction can still unsubscribe).
    static std::array<CNotificationCenter*, com::kScopeCount> centers = [] {
        std::array<CNotificationCenter*, com::kScopeCount> a{};
        for (auto& c : a)
            c = new CNotificationCenter;
        return a;
    }();
    // No range check is done here; callers must pass 0 to kScopeCount - 1, which com::NotifyCenter
    // checks. The array is built once, thread-safely, on the first call.
    return centers[static_cast<size_t>(scope)];
}

} // namespace notify
