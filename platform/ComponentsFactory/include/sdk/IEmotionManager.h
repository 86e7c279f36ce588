#pragma once
// The emoticon catalogue.

#include <QString>
#include <vector>

#include "com/IComponent.h"
#include "sdk/HostRecords.h"

class COMPONENTSFACTORY_EXPORT IEmotionManager : public com::IComponent
{
    COMMONUI_INTERFACE(IEmotionManager, 1)
public:
    ~IEmotionManager() override;
    // The entries of a category (0 basic, 1 and 2 the two series), in display order.
    virtual void GetEmotionList(int category, std::vector<EmotionEntryPtr>& entries) = 0;
};
