// Makes CVyrTSActDoSkill objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActDoSkill.h"

// Ties the single property idx to the skill action; the name is registered once per factory, not
// once per created object.
class CVyrTSEntityFactoryType_CVyrTSActDoSkill : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActDoSkill() { RegisterProperty("idx", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActDoSkill; }
};
