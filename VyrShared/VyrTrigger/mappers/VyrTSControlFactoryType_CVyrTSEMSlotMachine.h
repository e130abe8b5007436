// Makes CVyrTSEMSlotMachine mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSlotMachine.h"

// Allocates the mapper for slot machine triggers, not the event itself; the keyword is likewise
// the mapper's RTTI class name, not the event's.
class CVyrTSControlFactoryType_CVyrTSEMSlotMachine : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMSlotMachine; }
    const char* GetKeyword() const override { return CVyrTSEMSlotMachine::s_RTTI.GetClassName(); }
};
