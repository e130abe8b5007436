// Makes CVyrTSActConcCheck objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActConcCheck.h"

// Adds four property names to whatever the base factory sets up, then builds blank actions on
// request; CreateObj itself reads no property, so the values have to be applied to the object
// afterwards.
class CVyrTSEntityFactoryType_CVyrTSActConcCheck : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActConcCheck()
    {
        RegisterProperty("ccnt", PROPERTY_TYPE_OTHER);
        RegisterProperty("rtime", PROPERTY_TYPE_OTHER);
        RegisterProperty("eobjidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("etsid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActConcCheck; }
};
