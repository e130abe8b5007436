// Makes quest controllers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"

class CVyrTSControlFactoryType_CVyrTSQCtrl : public CQelTSControlFactoryType
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSQCtrl; }
    const char* GetKeyword() const override { return CVyrTSQCtrl::s_RTTI.GetClassName(); }
};
