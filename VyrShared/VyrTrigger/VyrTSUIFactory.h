// The game's UI factory: the game's receivers, agencies and the trigger main, one line each.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactory.h"

class CVyrTSUIFactory : public CQelTSUIFactory
{
public:
    void RegisterUIType() override;
};
