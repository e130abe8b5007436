// The client's UI factory: the game's types, then the client's receivers and agencies.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"

class CVyrTSCUIFactory : public CVyrTSUIFactory
{
public:
    void RegisterUIType() override;
};
