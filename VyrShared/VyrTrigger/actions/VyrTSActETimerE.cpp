/*
 * Loads and stores the id pair that names the timer to end. In both directions the base class part
 * goes first, then tceid and taeid under matching keys.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerE.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActETimerE::s_RTTI("CVyrTSActETimerE", &CQelTSAction::s_RTTI);

void CVyrTSActETimerE::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "tceid", tceid);
    QelTSRead(properties, "taeid", taeid);
}

void CVyrTSActETimerE::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "tceid", tceid);
    QelTSWrite(properties, "taeid", taeid);
}
