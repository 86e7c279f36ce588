#pragma once
// The keys that act as a press of send on the send bars and the backpack pages.

class QEvent;

namespace commonui {

// A key press of Return or Enter.
bool IsSendKey(const QEvent* event);

} // namespace commonui
