#pragma once
// Walks a widget's accessible tree the way a screen reader on the client's platform
// does and lists what it could not announce: an element that can be pressed, toggled,
// chosen or typed into (a button, a tab, a box, a list item, painted or not) without
// a name. A combo box counts as named only by its accessible name or a buddy label:
// on Windows its value is not its name. Hidden elements are left out (nobody can
// reach them). Header-only: the demo's tour uses it too.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline bool IsInteractiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// An element a user can act on: by its role, or because it offers a press or toggle.
inline bool IsInteractive(QAccessibleInterface* element)
{
    if (IsInteractiveRole(element->role()))
        return true;
    QAccessibleActionInterface* actions = element->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

// The text of a label whose buddy `widget` is; empty without one.
inline QString BuddyLabelText(const QWidget* widget)
{
    if (!widget)
        return QString();
    for (const QLabel* label : widget->window()->findChildren<QLabel*>()) {
        if (label->buddy() == widget && !label->text().trimmed().isEmpty())
            return label->text().trimmed();
    }
    return QString();
}

// What a screen reader on Windows says as the element's name: its accessible name,
// else (but for a combo box, whose value does not count) its own text, else its
// buddy label.
inline QString SpokenName(QAccessibleInterface* element)
{
    const auto* widget = qobject_cast<const QWidget*>(element->object());
    if (widget && !widget->accessibleName().trimmed().isEmpty())
        return widget->accessibleName().trimmed();
    if (element->role() == QAccessible::ComboBox)
        return BuddyLabelText(widget);
    const QString name = element->text(QAccessible::Name).trimmed();
    return name.isEmpty() ? BuddyLabelText(widget) : name;
}

// One line per element: "role 0x<role> <path of object names or child indexes>".
inline QString DescribeAccessible(QAccessibleInterface* element)
{
    QString where;
    for (QAccessibleInterface* at = element; at; at = at->parent()) {
        QObject* object = at->object();
        if (object && !object->objectName().isEmpty()) {
            where = object->objectName() + (where.isEmpty() ? QString() : QStringLiteral("/") + where);
            break;
        }
        QAccessibleInterface* parent = at->parent();
        const QString step = parent ? QString::number(parent->indexOfChild(at)) : QStringLiteral("?");
        where =
            (object ? QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') : QString()) +
            step + (where.isEmpty() ? QString() : QStringLiteral("/") + where);
    }
    return QStringLiteral("role 0x%1 %2").arg(int(element->role()), 0, 16).arg(where);
}

// Web views are left out, and not even asked: their accessible interfaces come from
// the web engine, which is built without run-time type information, so a checked
// build cannot call into them. Their content is the page's, not ours.
inline QSet<QAccessibleInterface*> WebViewsUnder(QObject* root)
{
    QSet<QAccessibleInterface*> webViews;
    if (root && root->inherits("QWebView"))
        webViews.insert(QAccessible::queryAccessibleInterface(root));
    for (QWidget* widget : root ? root->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (widget->inherits("QWebView"))
            webViews.insert(QAccessible::queryAccessibleInterface(widget));
    }
    return webViews;
}

inline void CollectUnnamedIn(QAccessibleInterface* element, const QSet<QAccessibleInterface*>& skipped,
                             QStringList& unnamed, int depth)
{
    if (!element || skipped.contains(element) || !element->isValid() || depth > 64)
        return;
    const auto* widget = qobject_cast<const QWidget*>(element->object());
    if (element->state().invisible || (widget && !widget->isVisible()))
        return;
    if (IsInteractive(element) && SpokenName(element).isEmpty())
        unnamed << DescribeAccessible(element);
    for (int i = 0; i < element->childCount(); ++i)
        CollectUnnamedIn(element->child(i), skipped, unnamed, depth + 1);
}

// The shown interactive elements and items under `root` (itself included) that have
// no name.
inline QStringList UnnamedAccessibles(QObject* root)
{
    QStringList unnamed;
    CollectUnnamedIn(QAccessible::queryAccessibleInterface(root), WebViewsUnder(root), unnamed, 0);
    return unnamed;
}

// The same for the tree under `element`, which is not a web view.
inline void CollectUnnamed(QAccessibleInterface* element, QStringList& unnamed)
{
    if (element)
        CollectUnnamedIn(element, WebViewsUnder(element->object()), unnamed, 0);
}

// The names of the direct children of `object`'s interface, in order.
inline QStringList ChildNames(QObject* object)
{
    QStringList names;
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; element && i < element->childCount(); ++i)
        names << element->child(i)->text(QAccessible::Name);
    return names;
}

// Presses `element` as a screen reader does; false when it offers no press.
inline bool Press(QAccessibleInterface* element)
{
    QAccessibleActionInterface* actions = element ? element->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace testsupport
