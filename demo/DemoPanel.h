#pragma once
// One subsystem's part of the demo room. Each lives in demo/panels/<Name>.cpp and
// registers itself with COMMONUI_DEMO_PANEL, so subsystems add their demos without
// touching the room window.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QWidget;
class RoomWindow;

namespace hostsim {
class HostSim;
}

struct DemoContext
{
    hostsim::HostSim* host = nullptr;
    RoomWindow* window = nullptr;
};

// What a walk-through found: one line per check, and whether all passed.
class WalkLog
{
public:
    void Check(bool ok, const QString& what);
    const std::vector<QString>& Lines() const { return m_lines; }
    int Failures() const { return m_failures; }

private:
    std::vector<QString> m_lines;
    int m_failures = 0;
};

// Answers the next modal dialog the library opens (a refusal, a confirmation) as a
// user would: `answer` gets the dialog once it is up, and must close it. Returns
// at once; the answer comes from the event loop of the modal dialog itself. Gives up
// after `timeoutMs`.
void AnswerNextModal(std::function<void(QWidget* dialog)> answer, int timeoutMs = 5000);

class DemoPanel
{
public:
    virtual ~DemoPanel() = default;
    // Position among the panels (smaller first) and the tab title.
    virtual int Order() const = 0;
    virtual QString Title() const = 0;
    // The widget shown in the room window's panel area; null for a panel that only
    // adds menu entries. Owned by the room window.
    virtual QWidget* CreateWidget(DemoContext& context) = 0;
    // Entries for the room window's menus ("面板" for opening things, "主机事件" for
    // notifications).
    virtual void AddPanelActions(QMenu* menu, DemoContext& context) { (void)menu, (void)context; }
    virtual void AddHostEventActions(QMenu* menu, DemoContext& context) { (void)menu, (void)context; }
    // For --tour: opens what the panel shows beyond its tab (dialogs, popups) one at a
    // time and hands each to `shoot` with a short name; closes them afterwards.
    using Shoot = std::function<void(const QString& name, QWidget* widget)>;
    virtual void Tour(DemoContext& context, const Shoot& shoot) { (void)context, (void)shoot; }
    // For --walkthrough: drives the panel's main paths as a user would (clicks, modal
    // answers) and checks what reached the host's call record.
    virtual void WalkThrough(DemoContext& context, WalkLog& log) { (void)context, (void)log; }
};

using DemoPanelFactory = std::function<std::unique_ptr<DemoPanel>()>;

// The registered panels, in registration order (sort by Order()).
std::vector<DemoPanelFactory>& DemoPanelFactories();

template <class Panel> struct DemoPanelRegistrar
{
    DemoPanelRegistrar()
    {
        DemoPanelFactories().push_back([] { return std::unique_ptr<DemoPanel>(new Panel); });
    }
};

#define COMMONUI_DEMO_PANEL(Class) static DemoPanelRegistrar<Class> s_register##Class;
