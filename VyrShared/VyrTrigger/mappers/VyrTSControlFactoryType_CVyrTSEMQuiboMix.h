// Makes CVyrTSEMQuiboMix mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMQuiboMix.h"

// Links one keyword, the mapper's RTTI class name, to one concrete type, which callers receive as
// a plain CQelTSControlObject pointer.
class CVyrTSControlFactoryType_CVyrTSEMQuiboMix : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMQuiboMix; }
    const char* GetKeyword() const override { return CVyrTSEMQuiboMix::s_RTTI.GetClassName(); }
};
