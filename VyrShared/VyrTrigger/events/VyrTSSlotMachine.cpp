/*
 * Exchanges st with the script properties; reading and writing use the same key, so the value
 * survives a save and a reload.
 */
#include "VyrShared/VyrTrigger/events/VyrTSSlotMachine.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSSlotMachine::s_RTTI("CVyrTSSlotMachine", &CQelTSEvent::s_RTTI);

void CVyrTSSlotMachine::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "st", st);
}

void CVyrTSSlotMachine::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "st", st);
}
