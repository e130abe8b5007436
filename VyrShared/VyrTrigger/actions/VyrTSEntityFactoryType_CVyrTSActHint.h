// Makes CVyrTSActHint objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActHint.h"

// Pairs type and idx with the hint action; a further script property of that class would need its
// own registration in this constructor.
class CVyrTSEntityFactoryType_CVyrTSActHint : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActHint()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActHint; }
};
