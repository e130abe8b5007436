// The game's control factory: the game's event mappers and controllers, one line each.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactory.h"

class CVyrTSCtrlFactory : public CQelTSControlFactory
{
public:
    void RegisterCtrlType() override;
};
