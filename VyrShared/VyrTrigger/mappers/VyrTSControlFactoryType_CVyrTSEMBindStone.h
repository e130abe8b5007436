// Makes CVyrTSEMBindStone mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMBindStone.h"

// Answers with the mapper's own RTTI class name as keyword, so the two cannot drift apart, and
// hands out a new heap object per call.
class CVyrTSControlFactoryType_CVyrTSEMBindStone : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMBindStone; }
    const char* GetKeyword() const override { return CVyrTSEMBindStone::s_RTTI.GetClassName(); }
};
