// Makes CVyrTSEMParty mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMParty.h"

// The factory holds no state of its own: the keyword is read from the mapper's static RTTI record
// and each created mapper is a separate allocation.
class CVyrTSControlFactoryType_CVyrTSEMParty : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMParty; }
    const char* GetKeyword() const override { return CVyrTSEMParty::s_RTTI.GetClassName(); }
};
