// Makes CVyrTSActSendSvrEvt objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSendSvrEvt.h"

// Registers six names of one kind for the server event action and creates it with its default
// values.
class CVyrTSEntityFactoryType_CVyrTSActSendSvrEvt : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActSendSvrEvt()
    {
        // type, ttype and stype are three separate properties, as are id and tblidx; each needs
        // its own call, since a registration covers just the one name given.
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("ttype", PROPERTY_TYPE_OTHER);
        RegisterProperty("id", PROPERTY_TYPE_OTHER);
        RegisterProperty("tblidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("stype", PROPERTY_TYPE_OTHER);
        RegisterProperty("stradius", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActSendSvrEvt; }
};
