/*
 * Carries the settings of a timer start, sort, time and tgid, to and from script properties.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActETimerS::s_RTTI("CVyrTSActETimerS", &CQelTSAction::s_RTTI);

void CVyrTSActETimerS::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // The results of these reads are not checked, so a script that leaves a key out still loads.
    QelTSRead(properties, "sort", sort);
    QelTSRead(properties, "time", time);
    QelTSRead(properties, "tgid", tgid);
}

void CVyrTSActETimerS::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "sort", sort);
    QelTSWrite(properties, "time", time);
    QelTSWrite(properties, "tgid", tgid);
}
