#pragma once
// The client's main window and guide view.

#include <QString>
class QWidget;

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IMainGuideUIView : public com::IComponent
{
    COMMONUI_INTERFACE(IMainGuideUIView, 1)
public:
    ~IMainGuideUIView() override;
    // The client's main widget; may be null.
    virtual QWidget* GetMainWidget() = 0;
    // Opens the guide page of a kind (7: the game centre).
    virtual void ShowGuideView(int kind) = 0;
};
