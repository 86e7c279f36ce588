#pragma once
// Per-owner notification observer.
//
// An owner (a widget that handles host notifications) holds one observer, created
// with the owner and the scope, and subscribes it with Register(category, id). The
// observer calls the owner's
//     HRESULT OnMsgNotified(unsigned category, unsigned msgId, notify::CNotificationMessage* msg)
// under its lock; posted deliveries arrive as Qt events on the observer's thread
// (the GUI thread for widgets). Destroying the observer (or Detach()) unsubscribes it
// and guarantees that the owner is not called any more.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <mutex>

#include "base/HandOver.h"
#include "com/ComMan.h"
#include "notify/NotificationCenter.h"

namespace notify {

// Event types that carry posted notifications.
constexpr int kNotifyEventFirst = 1001;
constexpr int kNotifyEventLast = 32766;
constexpr int kNotifyEventType = kNotifyEventFirst;

class COMPONENTSFACTORY_EXPORT CNotifyEvent : public QEvent
{
public:
    CNotifyEvent(unsigned category, unsigned msgId, MessagePtr message, CompletionPtr done);
    ~CNotifyEvent() override;

    unsigned Category() const { return m_category; }
    unsigned MsgId() const { return m_msgId; }
    CNotificationMessage* Message() const { return m_message.get(); }
    // Signals the completion event once; later calls do nothing.
    void Complete();

private:
    unsigned m_category;
    unsigned m_msgId;
    MessagePtr m_message;
    CompletionPtr m_done;
};

template <class Owner> class CNotificationObserver : public INotificationObserver, public QObject
{
public:
    CNotificationObserver(Owner* owner, int scope) : m_owner(owner), m_scope(scope) {}

    ~CNotificationObserver() override
    {
        Detach();
        if (INotificationCenter* center = com::NotifyCenter(m_scope))
            center->UnregisterAll(this);
    }

    CNotificationObserver(const CNotificationObserver&) = delete;
    CNotificationObserver& operator=(const CNotificationObserver&) = delete;

    HRESULT Register(unsigned category, unsigned msgId)
    {
        INotificationCenter* center = com::NotifyCenter(m_scope);
        return center ? center->Register(category, msgId, this) : E_FAIL;
    }

    // After this the owner is never called again, even for deliveries in flight.
    void Detach()
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_owner = nullptr;
    }

    int Scope() const { return m_scope; }

    HRESULT OnNotify(unsigned category, unsigned msgId, CNotificationMessage* message) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!m_owner)
            return S_OK;
        return m_owner->OnMsgNotified(category, msgId, message);
    }

    void PostNotify(unsigned category, unsigned msgId, const MessagePtr& message,
                    const CompletionPtr& done) override
    {
        auto* event = new CNotifyEvent(category, msgId, message, done);
        base::MarkHandedOver(event);
        QCoreApplication::postEvent(this, event);
    }

protected:
    bool event(QEvent* e) override
    {
        base::TakeHandedOver(e); // a posted notification may come from another thread
        const int type = static_cast<int>(e->type());
        if (type >= kNotifyEventFirst && type <= kNotifyEventLast) {
            if (auto* ne = dynamic_cast<CNotifyEvent*>(e)) {
                OnNotify(ne->Category(), ne->MsgId(), ne->Message());
                ne->Complete();
                return true;
            }
        }
        return QObject::event(e);
    }

private:
    std::recursive_mutex m_lock;
    Owner* m_owner;
    const int m_scope;
};

} // namespace notify
