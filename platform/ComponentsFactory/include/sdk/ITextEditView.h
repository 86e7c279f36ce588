#pragma once
// The room's chat input.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT ITextEditView : public com::IComponent
{
    COMMONUI_INTERFACE(ITextEditView, 2)
public:
    ~ITextEditView() override;
    // True while the input must not send anything (asked with channel 0).
    virtual bool IsSendLocked(int channel) = 0;
};
