/*
 * Loads and saves the four values of this action as script properties. Both directions run the
 * CQelTSAction part first and then the action's own keys, which must stay spelled alike in the two
 * methods.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActConcCheck.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActConcCheck::s_RTTI("CVyrTSActConcCheck", &CQelTSAction::s_RTTI);

void CVyrTSActConcCheck::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "ccnt", ccnt);
    QelTSRead(properties, "rtime", rtime);
    QelTSRead(properties, "eobjidx", eobjidx);
    QelTSRead(properties, "etsid", etsid);
}

void CVyrTSActConcCheck::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // A key changed only here would be saved under a name the loader never asks for.
    QelTSWrite(properties, "ccnt", ccnt);
    QelTSWrite(properties, "rtime", rtime);
    QelTSWrite(properties, "eobjidx", eobjidx);
    QelTSWrite(properties, "etsid", etsid);
}
