#pragma once
// The room window.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IRoomMainWndView : public com::IComponent
{
    COMMONUI_INTERFACE(IRoomMainWndView, 2)
public:
    ~IRoomMainWndView() override;
    // Opens one of the room window's panels.
    virtual void OpenPanel(int panel, int page, int option) = 0;
    // Prepares the plug-in dialogs before any is opened.
    virtual void PreparePluginDlgs() = 0;
    virtual void OpenPlugin(int pluginId, int arg1, int arg2) = 0;
};
