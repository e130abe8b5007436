/*
 * Loads and stores the time of CVyrTSActTWaitTS, base class first; no waiting is done here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTWaitTS.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActTWaitTS::s_RTTI("CVyrTSActTWaitTS", &CQelTSAction::s_RTTI);

void CVyrTSActTWaitTS::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // The value is taken as read, with no range check.
    QelTSRead(properties, "time", time);
}

void CVyrTSActTWaitTS::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "time", time);
}
