// Makes CVyrTSEMColRgn mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMColRgn.h"

// Takes its keyword from the mapper's RTTI record, and creates a separate heap object on each call
// without keeping a pointer to it.
class CVyrTSControlFactoryType_CVyrTSEMColRgn : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMColRgn; }
    const char* GetKeyword() const override { return CVyrTSEMColRgn::s_RTTI.GetClassName(); }
};
