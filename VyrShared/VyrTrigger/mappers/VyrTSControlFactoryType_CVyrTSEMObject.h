// Makes CVyrTSEMObject mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMObject.h"

// Creates an object mapper that is not yet tied to a world, and answers with the mapper's RTTI
// class name as keyword.
class CVyrTSControlFactoryType_CVyrTSEMObject : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMObject; }
    const char* GetKeyword() const override { return CVyrTSEMObject::s_RTTI.GetClassName(); }
};
