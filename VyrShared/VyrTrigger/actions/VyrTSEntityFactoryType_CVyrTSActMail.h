// Makes CVyrTSActMail objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActMail.h"

// Declares six names for the mail action in the constructor, all of the same kind, and creates
// objects that do not yet hold script values.
class CVyrTSEntityFactoryType_CVyrTSActMail : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActMail()
    {
        // The first three names differ only in their first letter, so a slip would register one
        // twice and lose another.
        RegisterProperty("dtidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("itidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("stidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt", PROPERTY_TYPE_OTHER);
        RegisterProperty("taid", PROPERTY_TYPE_OTHER);
        RegisterProperty("kolda", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActMail; }
};
