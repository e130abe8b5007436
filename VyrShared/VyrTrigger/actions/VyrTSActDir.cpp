/*
 * Maps the action's three fields to script properties and back. The fields differ in type: rng is
 * a float, type a single byte and idx a 32-bit number.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActDir.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActDir::s_RTTI("CVyrTSActDir", &CQelTSAction::s_RTTI);

void CVyrTSActDir::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "rng", rng);
    // Being one byte wide, this field can hold only 0 to 255.
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActDir::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "rng", rng);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "idx", idx);
}
