#pragma once
// The demo host's room window: a chat view, the room's users, a place for the
// library's panels, a "host events" menu that sends the notifications the library
// follows, and a log of every call the library made on the host.

#include <QMainWindow>
#include <memory>
#include <vector>

#include "DemoPanel.h"

class ChatView;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QLineEdit;

namespace hostsim {
class HostSim;
}

class RoomWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit RoomWindow(hostsim::HostSim* host, QWidget* parent = nullptr);

    ChatView* Chat() const { return m_chat; }
    QTabWidget* Panels() const { return m_panels; }
    // Fills the chat with a conversation that shows every kind of line.
    void PlayConversation();
    // Writes a line to the call log dock (what the library asked of the host, and
    // what the host sent back).
    void Log(const QString& text);
    hostsim::HostSim* Host() const { return m_host; }
    // Writes one PNG per panel tab (the whole window with that tab shown) and per
    // extra view the panels open into `dir`; returns the files written.
    QStringList RunTour(const QString& dir);
    // What the last tour's accessibility audit found: one line per interactive element
    // or item of a toured panel that a screen reader could not name.
    const QStringList& UnnamedAccessibles() const { return m_unnamedAccessibles; }
    // Drives every panel's walk-through (see DemoPanel::WalkThrough); returns the
    // number of failed checks and writes every check to standard output.
    int RunWalkThrough();

private:
    void _BuildMenus();
    void _BuildPanels();
    void _FillUsers();
    void _OnUserNameClicked(unsigned uin, const QString& name);
    void _SendOwnLine();
    unsigned _SelectedUin() const;

    hostsim::HostSim* m_host;
    ChatView* m_chat = nullptr;
    QLineEdit* m_input = nullptr;
    QListWidget* m_users = nullptr;
    QTabWidget* m_panels = nullptr;
    QPlainTextEdit* m_calls = nullptr;
    QMenu* m_panelMenu = nullptr;
    QMenu* m_eventMenu = nullptr;
    DemoContext m_context;
    std::vector<std::unique_ptr<DemoPanel>> m_demoPanels;
    QStringList m_unnamedAccessibles;
};
