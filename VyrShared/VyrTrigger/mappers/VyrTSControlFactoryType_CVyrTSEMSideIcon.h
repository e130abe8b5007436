// Makes CVyrTSEMSideIcon mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSideIcon.h"

// Hands out a newly allocated mapper per call and keeps no pointer to it; its keyword is the class
// name in the mapper's RTTI.
class CVyrTSControlFactoryType_CVyrTSEMSideIcon : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMSideIcon; }
    const char* GetKeyword() const override { return CVyrTSEMSideIcon::s_RTTI.GetClassName(); }
};
