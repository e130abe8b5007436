/*
 * Loads and saves the device index and its target test. The target kind travels under the key tt,
 * not ttype as for an item use, so the two events' properties are not interchangeable.
 */
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSScoutUse::s_RTTI("CVyrTSScoutUse", &CQelTSEvent::s_RTTI);

void CVyrTSScoutUse::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "tt", tt);
    QelTSRead(properties, "tidx", tidx);
}

void CVyrTSScoutUse::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "tt", tt);
    QelTSWrite(properties, "tidx", tidx);
}
