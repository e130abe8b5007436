// Makes trigger receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSRecv.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

// Supplies the player-trigger receiver and its keyword; the quest receiver maker derives from this
// and overrides both.
class CVyrTSUIFactoryType_CVyrTSTRecv : public CQelTSUIFactoryType_CQelTSRecv
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSTRecv; }
    const char* GetKeyword() const override { return CVyrTSTRecv::s_RTTI.GetClassName(); }
};
