// Makes CVyrTSEMPrivateShop mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMPrivateShop.h"

// Reads its keyword from the mapper's RTTI record, so no second copy of the name needs upkeep, and
// allocates a new mapper on each call.
class CVyrTSControlFactoryType_CVyrTSEMPrivateShop : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMPrivateShop; }
    const char* GetKeyword() const override { return CVyrTSEMPrivateShop::s_RTTI.GetClassName(); }
};
