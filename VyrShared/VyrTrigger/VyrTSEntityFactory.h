// The game's entity factory: the engine's base types, then the catalogue's.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactory.h"

class CVyrTSEntityFactory : public CQelTSEntityFactory
{
public:
    void RegisterEntityType() override;
};
