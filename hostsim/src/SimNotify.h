#pragma once
// Delivery of host notifications built from a map of MSG_Key_* names to values.

#include <QVariantMap>

namespace hostsim {

// Synchronous delivery; true when an observer handled the message.
bool SendNotification(int scope, unsigned category, unsigned msgId, const QVariantMap& values);
// Queued delivery; the number of observers reached.
int PostNotification(int scope, unsigned category, unsigned msgId, const QVariantMap& values);

} // namespace hostsim
