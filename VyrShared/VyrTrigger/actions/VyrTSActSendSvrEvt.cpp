/*
 * Carries the six values of a server event between the script properties and the fields of
 * CVyrTSActSendSvrEvt, after the base class has handled its own part.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActSendSvrEvt.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActSendSvrEvt::s_RTTI("CVyrTSActSendSvrEvt", &CQelTSAction::s_RTTI);

void CVyrTSActSendSvrEvt::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The results of the reads are not checked, so a missing property goes unreported here.
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "ttype", ttype);
    QelTSRead(properties, "id", id);
    QelTSRead(properties, "tblidx", tblidx);
    QelTSRead(properties, "stype", stype);
    QelTSRead(properties, "stradius", stradius);
}

void CVyrTSActSendSvrEvt::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // These keys must stay the same as those read above, or a written script would not load back.
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "ttype", ttype);
    QelTSWrite(properties, "id", id);
    QelTSWrite(properties, "tblidx", tblidx);
    QelTSWrite(properties, "stype", stype);
    QelTSWrite(properties, "stradius", stradius);
}
