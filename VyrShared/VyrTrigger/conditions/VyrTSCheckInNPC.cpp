/*
 * Copies the NPC index and the radius from script properties to fields and back.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInNPC.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckInNPC::s_RTTI("CVyrTSCheckInNPC", &CQelTSCond::s_RTTI);

void CVyrTSCheckInNPC::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
    // The radius is a whole number here, unlike the float distance of CVyrTSCheckDistWithNPC.
    QelTSRead(properties, "rad", rad);
}

void CVyrTSCheckInNPC::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "rad", rad);
}
