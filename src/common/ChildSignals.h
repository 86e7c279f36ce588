#pragma once
// Widgets are destroyed derived part first; their children (a combo box losing focus,
// a timer, a list) may still emit while QWidget's destructor deletes them, and a slot
// of the half-destroyed owner would then run. Owners call this first in their
// destructor.

class QObject;

namespace commonui {

// Cuts every connection from `owner`'s descendants to `owner` itself.
void DisconnectChildrenFrom(QObject* owner);

} // namespace commonui
