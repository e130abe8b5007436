// Makes CVyrTSEMQuest mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMQuest.h"

// Each CreateObj call yields a separate heap object that the factory does not track; the keyword
// is the class name from the mapper's RTTI.
class CVyrTSControlFactoryType_CVyrTSEMQuest : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMQuest; }
    const char* GetKeyword() const override { return CVyrTSEMQuest::s_RTTI.GetClassName(); }
};
