// The client's control factory: the game's types, then the client's controllers.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"

class CVyrTSCCtrlFactory : public CVyrTSCtrlFactory
{
public:
    void RegisterCtrlType() override;
};
