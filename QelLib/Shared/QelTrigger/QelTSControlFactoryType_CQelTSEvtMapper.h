// Makes empty event mappers of the base class.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

class CQelTSControlFactoryType_CQelTSEvtMapper : public CQelTSControlFactoryType
{
public:
    CQelTSControlObject* CreateObj() override { return new CQelTSEvtMapper; }
    const char* GetKeyword() const override { return CQelTSEvtMapper::s_RTTI.GetClassName(); }
};
