// Makes CVyrTSEMSvrEvt mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSvrEvt.h"

// Reads the keyword from the mapper's static RTTI record, so no instance is needed for it, and
// allocates a new mapper per CreateObj call.
class CVyrTSControlFactoryType_CVyrTSEMSvrEvt : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMSvrEvt; }
    const char* GetKeyword() const override { return CVyrTSEMSvrEvt::s_RTTI.GetClassName(); }
};
