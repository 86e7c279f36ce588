/*
 * Cuts the connections from each of owner's descendants, found recursively, to owner; their other
 * connections stay.
 */
#include "common/ChildSignals.h"

#include <QObject>

namespace commonui {

void DisconnectChildrenFrom(QObject* owner)
{
    if (!owner)
        return;
    const QList<QObject*> children = owner->findChildren<QObject*>();
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, owner, nullptr);
}

} // namespace commonui
