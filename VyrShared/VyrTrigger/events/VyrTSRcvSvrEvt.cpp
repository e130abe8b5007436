/*
 * Passes the server event id to and from the script properties under the single key id, which the
 * factory registers.
 */
#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSRcvSvrEvt::s_RTTI("CVyrTSRcvSvrEvt", &CQelTSEvent::s_RTTI);

void CVyrTSRcvSvrEvt::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "id", id);
}

void CVyrTSRcvSvrEvt::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "id", id);
}
