// Makes CVyrTSEMSearchQuest mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSearchQuest.h"

// The keyword is whatever class name the mapper's static RTTI record gives, available before any
// mapper exists; each CreateObj call allocates a new one.
class CVyrTSControlFactoryType_CVyrTSEMSearchQuest : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMSearchQuest; }
    const char* GetKeyword() const override { return CVyrTSEMSearchQuest::s_RTTI.GetClassName(); }
};
