/*
 * Turns a map of key names to values into a notification message and delivers it through the given
 * scope's notification centre, either synchronously or queued.
 */
#include "SimNotify.h"

#include "com/ComMan.h"
#include "notify/NotificationCenter.h"

namespace hostsim {

namespace {

notify::MessagePtr MakeMessage(const QVariantMap& values)
{
    notify::MessagePtr message(new notify::CNotificationMessage);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        message->SetValue(it.key().toUtf8().constData(), it.value());
    return message;
}

} // namespace

bool SendNotification(int scope, unsigned category, unsigned msgId, const QVariantMap& values)
{
    notify::INotificationCenter* center = com::NotifyCenter(scope);
    if (!center)
        return false;
    // The handle keeps the message alive while Send delivers it.
    notify::MessagePtr message = MakeMessage(values);
    return SUCCEEDED(center->Send(category, msgId, message.get()));
}

int PostNotification(int scope, unsigned category, unsigned msgId, const QVariantMap& values)
{
    notify::INotificationCenter* center = com::NotifyCenter(scope);
    // A scope outside the valid range has no centre, so no observers are reached and the result is
    // 0.
    return center ? center->Post(category, msgId, MakeMessage(values)) : 0;
}

} // namespace hostsim
