// Makes CVyrTSEMFreeBattle mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFreeBattle.h"

// CreateObj allocates a new mapper each time and keeps no pointer to it; the keyword follows
// whatever class name the mapper's RTTI record holds.
class CVyrTSControlFactoryType_CVyrTSEMFreeBattle : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMFreeBattle; }
    const char* GetKeyword() const override { return CVyrTSEMFreeBattle::s_RTTI.GetClassName(); }
};
