// Makes CVyrTSActOPCam objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOPCam.h"

// Adds fname to the base factory's names and creates the camera action, whose values are applied
// after creation.
class CVyrTSEntityFactoryType_CVyrTSActOPCam : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActOPCam() { RegisterProperty("fname", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActOPCam; }
};
