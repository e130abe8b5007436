// Makes CVyrTSCheckPCCls objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCCls.h"

// Registers clsflg as a plain name, not as real-or-list, and hands out a separate heap object on
// each CreateObj call.
class CVyrTSEntityFactoryType_CVyrTSCheckPCCls : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckPCCls() { RegisterProperty("clsflg", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckPCCls; }
};
