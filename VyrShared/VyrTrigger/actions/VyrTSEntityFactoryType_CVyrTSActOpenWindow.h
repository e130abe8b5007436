// Makes CVyrTSActOpenWindow objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOpenWindow.h"

// Declares show, wtype and tblidx once, at construction, and then serves any number of CreateObj
// calls, each giving an independent window action with its default field values.
class CVyrTSEntityFactoryType_CVyrTSActOpenWindow : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActOpenWindow()
    {
        RegisterProperty("show", PROPERTY_TYPE_OTHER);
        RegisterProperty("wtype", PROPERTY_TYPE_OTHER);
        RegisterProperty("tblidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActOpenWindow; }
};
