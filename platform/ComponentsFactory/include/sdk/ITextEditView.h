#pragma once
/**
 * @file
 * The room's chat input.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/// Channels the library asks ITextEditView::IsSendLocked() about.
namespace chatinput {
/// 0, the channel the gift dialog and the luxury-gift dialog ask before every send.
constexpr int kGiftSendChannel = 0;
} // namespace chatinput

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
    /// dialog ask with channel 0 (chatinput::kGiftSendChannel) before every send and drop
    /// the send silently on true.
    virtual bool IsSendLocked(int channel) = 0;
};
