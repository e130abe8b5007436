// Makes CVyrTSEMUseMail mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMUseMail.h"

// Takes the keyword from the RTTI record of the same class that CreateObj allocates, so keyword
// and created type stay in step.
class CVyrTSControlFactoryType_CVyrTSEMUseMail : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMUseMail; }
    const char* GetKeyword() const override { return CVyrTSEMUseMail::s_RTTI.GetClassName(); }
};
