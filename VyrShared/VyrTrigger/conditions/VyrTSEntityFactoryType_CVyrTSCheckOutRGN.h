// Makes CVyrTSCheckOutRGN objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckOutRGN.h"

// Registers widx, fx, fz and fr as four separate names rather than one list. CreateObj passes no
// script data on, so the values have to be applied to the object afterwards.
class CVyrTSEntityFactoryType_CVyrTSCheckOutRGN : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckOutRGN()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        RegisterProperty("fx", PROPERTY_TYPE_OTHER);
        RegisterProperty("fz", PROPERTY_TYPE_OTHER);
        RegisterProperty("fr", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckOutRGN; }
};
