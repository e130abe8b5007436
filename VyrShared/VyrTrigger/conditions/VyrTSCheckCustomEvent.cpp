/*
 * Carries a single quest id between the script property "qid" and the field, in both directions.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckCustomEvent.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckCustomEvent::s_RTTI("CVyrTSCheckCustomEvent", &CQelTSCond::s_RTTI);

void CVyrTSCheckCustomEvent::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The key must stay equal to the one written below, or a saved id would not be found again.
    QelTSRead(properties, "qid", qid);
}

void CVyrTSCheckCustomEvent::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "qid", qid);
}
