/*
 * Loads and saves a message action's index and its own id copy. The taid key is separate from what
 * the base call handles, and neither method compares the two.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActOutMsg.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActOutMsg::s_RTTI("CVyrTSActOutMsg", &CQelTSAction::s_RTTI);

void CVyrTSActOutMsg::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "taid", taid);
}

void CVyrTSActOutMsg::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "taid", taid);
}
