// Makes CVyrTSActMiniNarration objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActMiniNarration.h"

// Declares tidx, the one name this factory adds to the base setup, and allocates a separate
// narration action for each request.
class CVyrTSEntityFactoryType_CVyrTSActMiniNarration : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActMiniNarration() { RegisterProperty("tidx", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActMiniNarration; }
};
