// The game's entity factory: the engine's six base types, then the
// catalogue's 113.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactory.h"

class CQelTSRTTI;

class CVyrTSEntityFactory : public CQelTSEntityFactory
{
public:
    void RegisterEntityType() override;

private:
    template <class FACTORY_TYPE>
    void Register(const CQelTSRTTI& record);
};
