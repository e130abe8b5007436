// Makes CVyrTSEMFLink mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFLink.h"

// Pairs the RTTI class name, used as keyword, with the allocation of an empty follow-link mapper,
// which holds no links until it is loaded.
class CVyrTSControlFactoryType_CVyrTSEMFLink : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMFLink; }
    const char* GetKeyword() const override { return CVyrTSEMFLink::s_RTTI.GetClassName(); }
};
