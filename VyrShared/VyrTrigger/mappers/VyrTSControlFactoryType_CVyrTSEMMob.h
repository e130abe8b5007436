// Makes CVyrTSEMMob mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMMob.h"

// Allocates a new monster mapper per call, with no table read yet, and uses the mapper's RTTI
// class name as keyword.
class CVyrTSControlFactoryType_CVyrTSEMMob : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMMob; }
    const char* GetKeyword() const override { return CVyrTSEMMob::s_RTTI.GetClassName(); }
};
