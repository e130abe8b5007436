/*
 * Keeps the world index in step with the script property "widx", one method per direction.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInWorld.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// constinit rules out run-time initialisation, so other static initialisers may use it.
constinit const CQelTSRTTI CVyrTSCheckInWorld::s_RTTI("CVyrTSCheckInWorld", &CQelTSCond::s_RTTI);

void CVyrTSCheckInWorld::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
}

void CVyrTSCheckInWorld::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "widx", widx);
}
