// Makes CVyrTSActWPSFD objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActWPSFD.h"

// Registers two property names on top of the base factory's when constructed, then builds a
// separate action object for each CreateObj call.
class CVyrTSEntityFactoryType_CVyrTSActWPSFD : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActWPSFD()
    {
        RegisterProperty("sid", PROPERTY_TYPE_OTHER);
        RegisterProperty("taid", PROPERTY_TYPE_OTHER);
    }
    // The factory keeps no pointer to the new object.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActWPSFD; }
};
