/*
 * Moves a single value, ceid, between the action and its script properties, after the base class
 * has handled its own share in either direction.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActCustomEvt.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActCustomEvt::s_RTTI("CVyrTSActCustomEvt", &CQelTSAction::s_RTTI);

void CVyrTSActCustomEvt::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "ceid", ceid);
}

void CVyrTSActCustomEvt::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "ceid", ceid);
}
