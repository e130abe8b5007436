// Makes CVyrTSEMRB mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMRB.h"

// Creates the rank battle mapper with its all-battles lists still empty, and takes the keyword
// from that mapper's static RTTI record.
class CVyrTSControlFactoryType_CVyrTSEMRB : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMRB; }
    const char* GetKeyword() const override { return CVyrTSEMRB::s_RTTI.GetClassName(); }
};
