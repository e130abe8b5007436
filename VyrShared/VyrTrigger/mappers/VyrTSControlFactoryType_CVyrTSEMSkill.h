// Makes CVyrTSEMSkill mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSkill.h"

// Keeps keyword and type together by reading the name from the RTTI record of the very class that
// CreateObj allocates.
class CVyrTSControlFactoryType_CVyrTSEMSkill : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMSkill; }
    const char* GetKeyword() const override { return CVyrTSEMSkill::s_RTTI.GetClassName(); }
};
