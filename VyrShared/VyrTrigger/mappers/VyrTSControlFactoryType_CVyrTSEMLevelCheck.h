// Makes CVyrTSEMLevelCheck mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMLevelCheck.h"

// Keyword and created type both come from the same mapper class, so a change of its RTTI name
// changes the keyword along with it.
class CVyrTSControlFactoryType_CVyrTSEMLevelCheck : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMLevelCheck; }
    const char* GetKeyword() const override { return CVyrTSEMLevelCheck::s_RTTI.GetClassName(); }
};
