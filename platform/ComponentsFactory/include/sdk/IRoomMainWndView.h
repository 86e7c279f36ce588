#pragma once
/**
 * @file
 * The room window.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/// Arguments of IRoomMainWndView::OpenPanel() that the library passes.
namespace roompanel {
/// 11, the panel the fortune and task view's rank button opens.
constexpr int kRankPanel = 11;
/// 16, the page of kRankPanel that the rank button opens.
constexpr int kRankPage = 16;
/// 0, no option.
constexpr int kNoOption = 0;
} // namespace roompanel

/**
 * The room window. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread; without it the buttons that need it
 * do nothing.
 */
class COMPONENTSFACTORY_EXPORT IRoomMainWndView : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomMainWndView, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IRoomMainWndView() override;
    /// Opens one of the room window's panels. The fortune and task view's rank button
    /// asks for (roompanel::kRankPanel, kRankPage, kNoOption): (11, 16, 0).
    virtual void OpenPanel(int panel, int page, int option) = 0;
    /// Prepares the plug-in dialogs before any is opened. Asked by each week-star panel
    /// when it is created.
    virtual void PreparePluginDlgs() = 0;
    /// Opens a plug-in (PluginInfo::pluginId). A click on a week-star panel's plug-in
    /// icon asks for (id, 0, 0).
    virtual void OpenPlugin(int pluginId, int arg1, int arg2) = 0;
};
