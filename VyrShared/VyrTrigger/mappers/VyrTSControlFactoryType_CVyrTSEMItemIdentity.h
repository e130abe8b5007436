// Makes CVyrTSEMItemIdentity mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItemIdentity.h"

// Gives the mapper's RTTI class name as keyword without creating a mapper, since s_RTTI is static;
// each CreateObj call allocates a new one.
class CVyrTSControlFactoryType_CVyrTSEMItemIdentity : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMItemIdentity; }
    const char* GetKeyword() const override { return CVyrTSEMItemIdentity::s_RTTI.GetClassName(); }
};
