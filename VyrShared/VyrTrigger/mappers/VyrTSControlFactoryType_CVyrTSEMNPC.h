// Makes CVyrTSEMNPC mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMNPC.h"

// Allocates a new NPC mapper per call; the keyword comes from the static RTTI record, so asking
// for it creates nothing.
class CVyrTSControlFactoryType_CVyrTSEMNPC : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMNPC; }
    const char* GetKeyword() const override { return CVyrTSEMNPC::s_RTTI.GetClassName(); }
};
