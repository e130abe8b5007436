// Makes CVyrTSActVURInfoShow objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActVURInfoShow.h"

// Registers the one property name this action adds to the base factory's, and builds the action
// that such properties are meant for.
class CVyrTSEntityFactoryType_CVyrTSActVURInfoShow : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActVURInfoShow() { RegisterProperty("itype", PROPERTY_TYPE_OTHER); }
    // The object comes from plain new, so whoever calls this owns it.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActVURInfoShow; }
};
