// Makes the game's trigger main.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSMain.h"
#include "VyrShared/VyrTrigger/VyrTSMain.h"

// Takes the keyword from CVyrTSMain's own type record, so a renamed class needs no second edit
// here.
class CVyrTSUIFactoryType_CVyrTSMain : public CQelTSUIFactoryType_CQelTSMain
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSMain; }
    const char* GetKeyword() const override { return CVyrTSMain::s_RTTI.GetClassName(); }
};
