// Makes the engine's base trigger main.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSMain.h"

class CQelTSUIFactoryType_CQelTSMain : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CQelTSMain; }
    // Read from the class's static record, so the keyword is known without making an object and
    // follows the record's name.
    const char* GetKeyword() const override { return CQelTSMain::s_RTTI.GetClassName(); }
};
