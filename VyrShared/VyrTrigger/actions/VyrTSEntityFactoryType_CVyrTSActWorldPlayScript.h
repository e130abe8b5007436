// Makes CVyrTSActWorldPlayScript objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActWorldPlayScript.h"

// Announces three property names for the world script action and creates its objects. The base
// constructor runs first, so these names come on top of whatever it registers.
class CVyrTSEntityFactoryType_CVyrTSActWorldPlayScript : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActWorldPlayScript()
    {
        RegisterProperty("start", PROPERTY_TYPE_OTHER);
        RegisterProperty("uof", PROPERTY_TYPE_OTHER);
        RegisterProperty("sid", PROPERTY_TYPE_OTHER);
    }
    // Every call yields a new object, which the caller has to release.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActWorldPlayScript; }
};
