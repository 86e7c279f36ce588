#pragma once
// The week-star panel's plug-in icons for the keyboard and screen readers. Each icon
// is a Tab stop (it takes no focus from a click: the strip is dragged with the mouse)
// named after its plug-in; Enter, Return or Space on it, and its accessible press
// action, open the plug-in as a left-button release on it does. The panel is announced
// as a tool bar of buttons, one per icon. GUI thread only.

#include <string>

class QLabel;
class QObject;
class QEvent;
class QString;

namespace weekstaricons {

// Marks `icon` as the icon of plug-in `pluginId` with the host's plug-in `name` (local
// 8-bit; an empty one gets a generic name).
void SetUpIcon(QLabel& icon, int pluginId, const std::string& name);

// For an event on an icon: Enter, Return or Space opens its plug-in; true when the
// event was such a key and is consumed.
bool HandleIconKey(QObject* watched, QEvent* event);

// Makes every CWeekStarPanel answer with the tool bar interface.
void RegisterAccessible();

} // namespace weekstaricons
