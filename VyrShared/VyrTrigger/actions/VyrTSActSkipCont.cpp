/*
 * Loads and stores the trigger id and container id of a skip, base class first.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActSkipCont.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActSkipCont::s_RTTI("CVyrTSActSkipCont", &CQelTSAction::s_RTTI);

void CVyrTSActSkipCont::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // Both results are ignored, so a script lacking either id is not reported here.
    QelTSRead(properties, "stid", stid);
    QelTSRead(properties, "stcid", stcid);
}

void CVyrTSActSkipCont::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "stid", stid);
    QelTSWrite(properties, "stcid", stcid);
}
