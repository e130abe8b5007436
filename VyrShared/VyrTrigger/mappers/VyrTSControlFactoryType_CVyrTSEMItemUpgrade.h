// Makes CVyrTSEMItemUpgrade mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItemUpgrade.h"

// Objects come back as CQelTSControlObject pointers, each newly allocated and not remembered here;
// the keyword is the class name in the mapper's static RTTI record.
class CVyrTSControlFactoryType_CVyrTSEMItemUpgrade : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMItemUpgrade; }
    const char* GetKeyword() const override { return CVyrTSEMItemUpgrade::s_RTTI.GetClassName(); }
};
