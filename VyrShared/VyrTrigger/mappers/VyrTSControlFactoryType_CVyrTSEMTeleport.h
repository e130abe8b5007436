// Makes CVyrTSEMTeleport mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMTeleport.h"

// Creates the teleport mapper, not the teleport event, and answers with the mapper's RTTI class
// name so that the two keep separate keywords.
class CVyrTSControlFactoryType_CVyrTSEMTeleport : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMTeleport; }
    const char* GetKeyword() const override { return CVyrTSEMTeleport::s_RTTI.GetClassName(); }
};
