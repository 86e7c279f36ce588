#pragma once
/**
 * @file
 * The prop mall.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/**
 * The prop mall window. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread; without it the mall and recharge
 * buttons do nothing.
 */
class COMPONENTSFACTORY_EXPORT IPropMallView : public com::IComponent
{
    COMMONUI_INTERFACE(IPropMallView, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IPropMallView() override;
    /// Opens the mall at a page; `item` selects within it (may be null; the library
    /// always passes null). Pages the library asks for: 0 recharge (the gift dialog's
    /// recharge button, the "充值" button of the not-enough-beans box), 2 the backpack
    /// items (the backpack's buy button), 5 from the gift dialog's OnOpenMall slot.
    virtual void OpenMallView(int page, const char* item) = 0;
};
