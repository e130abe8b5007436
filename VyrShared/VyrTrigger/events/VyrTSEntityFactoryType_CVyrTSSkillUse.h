// Makes CVyrTSSkillUse objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"

class CVyrTSEntityFactoryType_CVyrTSSkillUse : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // Registers one name for each of the five fields that CVyrTSSkillUse reads and writes. The
    // call order carries no meaning, but a new field needs a line here and in both of those
    // methods.
    CVyrTSEntityFactoryType_CVyrTSSkillUse()
    {
        RegisterProperty("stype", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("ttype", PROPERTY_TYPE_OTHER);
        RegisterProperty("tidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("rp", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSSkillUse; }
};
