/*
 * Gives the panel's icon labels keyboard and screen-reader behaviour. SetUpIcon marks a label with
 * a dynamic property holding the plug-in id, and that property is all that IsIcon, HandleIconKey
 * and PanelAccessible use to recognise icons, so the panel hands over no list. Key presses and
 * accessible press actions both end in OpenPlugin, which asks the room-window component and does
 * nothing without it. RegisterAccessible installs the tool-bar interface factory once per process.
 */
#include "weekstar/WeekStarIcons.h"

#include <QKeyEvent>
#include <QLabel>
#include <vector>

#include "common/AccessibleItems.h"
#include "common/FocusRing.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "sdk/HostSdk.h"
#include "weekstar/WeekStarTexts.h"

namespace weekstaricons {

namespace {

// Any child carrying this property counts as an icon, so no other object on the panel may set it.
const char kPluginIdProperty[] = "commonui_pluginId";

bool IsIcon(const QObject* object)
{
    return object && object->property(kPluginIdProperty).isValid();
}

void OpenPlugin(const QObject* icon)
{
    if (auto room = com::Find<IRoomMainWndView>())
        room->OpenPlugin(icon->property(kPluginIdProperty).toInt(), 0, 0);
}

class PanelAccessible : public commonui::PaintedItemsAccessible
{
public:
    explicit PanelAccessible(QWidget* panel)
        : PaintedItemsAccessible(panel, QAccessible::ToolBar, QAccessible::PushButton)
    {
    }

    // Each call rescans the panel's children, so icons added later are counted without telling the
    // interface.
    int ItemCount() const override { return static_cast<int>(Icons().size()); }
    QString ItemName(int item) const override
    {
        const QLabel* icon = At(item);
        return icon ? icon->accessibleName() : QString();
    }
    QRect ItemRect(int item) const override
    {
        const QLabel* icon = At(item);
        // A hidden icon reports an empty rectangle; the geometry is in the panel's coordinates.
        return icon && icon->isVisible() ? icon->geometry() : QRect();
    }
    void PressItem(int item) override
    {
        if (const QLabel* icon = At(item))
            OpenPlugin(icon);
    }
    bool ItemFocused(int item) const override
    {
        const QLabel* icon = At(item);
        return icon && icon->hasFocus();
    }

private:
    // The icons in the order they were made, which is their order in the strip.
    std::vector<QLabel*> Icons() const
    {
        std::vector<QLabel*> icons;
        // The layout's own objects are children too; only those with the property pass.
        for (QObject* child : widget()->children()) {
            if (IsIcon(child))
                icons.push_back(static_cast<QLabel*>(child));
        }
        return icons;
    }
    QLabel* At(int item) const
    {
        const std::vector<QLabel*> icons = Icons();
        // An index out of range, for example -1, or 3 with three icons, yields null, which every
        // caller treats as no item.
        return item >= 0 && static_cast<std::size_t>(item) < icons.size()
                   ? icons[static_cast<std::size_t>(item)]
                   : nullptr;
    }
};

} // namespace

void SetUpIcon(QLabel& icon, int pluginId, const std::string& name)
{
    icon.setProperty(kPluginIdProperty, pluginId);
    // Trimming makes a name of only spaces get the generic name as well.
    const QString decoded = commonui::DecodeLocal8Bit(name).trimmed();
    icon.setAccessibleName(
        decoded.isEmpty() ? commonui::FillTemplate(weekstartext::UnnamedPlugin(), {QString::number(pluginId)})
                          : decoded);
    icon.setFocusPolicy(Qt::TabFocus);
    commonui::ShowFocusRing(&icon);
}

bool HandleIconKey(QObject* watched, QEvent* event)
{
    // Events that are not key presses, and events on other objects such as the parent, return
    // false so the panel's filter carries on with them.
    if (event->type() != QEvent::KeyPress || !IsIcon(watched))
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        // Returning true consumes the key, so it never reaches the label.
        OpenPlugin(watched);
        return true;
    default:
        return false;
    }
}

void RegisterAccessible()
{
    // The static's initialiser runs only once, so building many panels registers the factory a
    // single time.
    static const bool registered = [] {
        commonui::RegisterAccessible("CWeekStarPanel", [](QWidget* panel) -> QAccessibleInterface* {
            return new PanelAccessible(panel);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace weekstaricons
