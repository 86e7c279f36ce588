/*
 * Gives views that paint their own items one accessible child per item. PaintedItemsAccessible
 * answers Qt's child queries from the subclass's ItemCount, ItemRect and ItemFocused. On first
 * request for an index it creates an ItemAccessible, registers it with QAccessible and caches the
 * id in m_items; the destructor deletes every registered one. Each ItemAccessible keeps only its
 * view and index and forwards text, rect, state and the press action back to the view.
 * RegisterAccessible stores makers by class name and installs, once, a Qt factory that looks them
 * up.
 */
#include "common/AccessibleItems.h"

#include <QHash>
#include <QWidget>

namespace commonui {

namespace {

// One painted item. It has no QObject of its own: it reaches its view through the
// view's interface, which registered it and deletes it with itself.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ItemAccessible(PaintedItemsAccessible* view, int index) : m_view(view), m_index(index) {}

    int Index() const { return m_index; }
    const PaintedItemsAccessible* View() const { return m_view; }

    // An index at or past the view's current ItemCount makes the item invalid. An interface cached
    // before the view shrank then reports empty text, an empty rect and the invalid state, and
    // never reaches the missing item.
    bool isValid() const override { return m_view->isValid() && m_index < m_view->ItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_view; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return m_view->ItemRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return m_view->ItemName(m_index);
        if (t == QAccessible::Description)
            return m_view->ItemDescription(m_index);
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_view->ItemRect(m_index);
        if (local.isEmpty())
            return QRect();
        // ItemRect is in the view widget's coordinates but Qt expects screen coordinates, so the
        // top-left corner is mapped to global.
        const auto* widget = static_cast<const QWidget*>(m_view->object());
        return QRect(widget->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_view->ItemSelected(m_index);
        s.focused = m_view->ItemFocused(m_index);
        // An item with an empty rect is out of sight and is reported both invisible and offscreen.
        s.invisible = m_view->ItemRect(m_index).isEmpty();
        s.offscreen = s.invisible;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            m_view->PressItem(m_index);
    }

private:
    PaintedItemsAccessible* m_view;
    int m_index;
};

QHash<QString, AccessibleMaker>& Makers()
{
    static QHash<QString, AccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    const AccessibleMaker make = Makers().value(className);
    if (!make || !object || !object->isWidgetType())
        return nullptr;
    // The cast relies on the isWidgetType check above.
    return make(static_cast<QWidget*>(object));
}

} // namespace

PaintedItemsAccessible::PaintedItemsAccessible(QWidget* view, QAccessible::Role viewRole,
                                               QAccessible::Role itemRole)
    : QAccessibleWidget(view, viewRole), m_itemRole(itemRole)
{
}

PaintedItemsAccessible::~PaintedItemsAccessible()
{
    for (QAccessible::Id id : m_items) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QString PaintedItemsAccessible::ItemDescription(int) const
{
    return QString();
}

bool PaintedItemsAccessible::ItemSelected(int) const
{
    return false;
}

bool PaintedItemsAccessible::ItemFocused(int) const
{
    return false;
}

int PaintedItemsAccessible::childCount() const
{
    return isValid() ? ItemCount() : 0;
}

QAccessibleInterface* PaintedItemsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The cache grows lazily up to the requested index, padded with 0 for items not made yet.
    // Asking for child 5 of an empty cache sizes it to 6 and registers index 5 only.
    if (static_cast<size_t>(index) >= m_items.size())
        m_items.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = m_items[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new ItemAccessible(const_cast<PaintedItemsAccessible*>(this), index));
    return QAccessible::accessibleInterface(id);
}

int PaintedItemsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const ItemAccessible*>(child);
    // Only items made by this view count, and an index beyond the current count gives -1.
    if (!item || item->View() != this || item->Index() >= childCount())
        return -1;
    return item->Index();
}

QAccessibleInterface* PaintedItemsAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates; they are mapped into the widget before ItemRect is tested.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (ItemRect(i).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface* PaintedItemsAccessible::focusChild() const
{
    for (int i = 0; i < childCount(); ++i) {
        if (ItemFocused(i))
            return child(i);
    }
    return nullptr;
}

void RegisterAccessible(const char* className, AccessibleMaker make)
{
    // A function-local static is initialised once, so Qt's factory is installed only on the first
    // registration.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed)
    Makers().insert(QString::fromLatin1(className), make);
}

} // namespace commonui
