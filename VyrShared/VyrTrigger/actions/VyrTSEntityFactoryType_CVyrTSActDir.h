// Makes CVyrTSActDir objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActDir.h"

// Registers one real-or-list property, rng, beside two of the other kind, and creates the action
// without filling in values.
class CVyrTSEntityFactoryType_CVyrTSActDir : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActDir()
    {
        // Keeps a kind of its own; moving it in with type and idx would change how it is declared.
        RegisterProperty("rng", PROPERTY_TYPE_REAL_OR_LIST);
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActDir; }
};
