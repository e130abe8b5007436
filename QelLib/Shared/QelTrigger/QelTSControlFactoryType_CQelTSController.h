// Makes the engine's base controllers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSController.h"

// Pairs new CQelTSController objects with the class name in their type record, the same name the
// control factory looks up to delete them.
class CQelTSControlFactoryType_CQelTSController : public CQelTSControlFactoryType
{
public:
    CQelTSControlObject* CreateObj() override { return new CQelTSController; }
    const char* GetKeyword() const override { return CQelTSController::s_RTTI.GetClassName(); }
};
