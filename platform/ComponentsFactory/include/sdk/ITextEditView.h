#pragma once
/**
 * @file
 * The room's chat input.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The room's chat input. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread; without it sending is never locked.
 */
class COMPONENTSFACTORY_EXPORT ITextEditView : public com::IComponent
{
    COMMONUI_INTERFACE(ITextEditView, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~ITextEditView() override;
    /// True while the input must not send anything. The gift dialog and the luxury-gift
    /// dialog ask with channel 0 before every send and drop the send silently on true.
    virtual bool IsSendLocked(int channel) = 0;
};
