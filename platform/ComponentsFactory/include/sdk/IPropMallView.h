#pragma once
// The prop mall.

#include <QString>

#include "com/IComponent.h"

class COMPONENTSFACTORY_EXPORT IPropMallView : public com::IComponent
{
    COMMONUI_INTERFACE(IPropMallView, 2)
public:
    ~IPropMallView() override;
    // Opens the mall at a page; `item` selects within it (may be null).
    virtual void OpenMallView(int page, const char* item) = 0;
};
