/*
 * Transfers type and idx between the action and its script properties. The two methods mirror each
 * other, so a field added to one has to be added to the other.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActDojo.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActDojo::s_RTTI("CVyrTSActDojo", &CQelTSAction::s_RTTI);

void CVyrTSActDojo::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActDojo::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "idx", idx);
}
