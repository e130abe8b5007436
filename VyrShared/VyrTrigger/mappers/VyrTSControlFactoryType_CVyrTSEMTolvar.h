// Makes CVyrTSEMTolvar mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMTolvar.h"

// Returns each new mapper through the general CQelTSControlObject pointer without tracking it; the
// keyword follows the class name in the mapper's RTTI record.
class CVyrTSControlFactoryType_CVyrTSEMTolvar : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMTolvar; }
    const char* GetKeyword() const override { return CVyrTSEMTolvar::s_RTTI.GetClassName(); }
};
