/*
 * Gives the game float picture its shared press behaviour and its accessible interface.
 * OpenGameCentre looks up the host's IMainGuideUIView, asks it for the game centre, and does
 * nothing when none is found. The accessible class reports a Button whose press action calls the
 * same function. RegisterAccessible installs the factory for CGameFloatWidget once per process,
 * through a function-local static, however many widgets call it.
 */
#include "widgets/GameFloatAccess.h"

#include <QAccessibleWidget>

#include "common/AccessibleItems.h"
#include "sdk/HostSdk.h"

namespace gamefloat {

namespace {

class GameFloatAccessible : public QAccessibleWidget
{
public:
    explicit GameFloatAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            OpenGameCentre();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

void OpenGameCentre()
{
    if (auto guide = com::Find<IMainGuideUIView>())
        guide->ShowGuideView(guide::kGameCentre);
}

void RegisterAccessible()
{
    static const bool registered = [] {
        commonui::RegisterAccessible("CGameFloatWidget", [](QWidget* widget) -> QAccessibleInterface* {
            return new GameFloatAccessible(widget);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace gamefloat
