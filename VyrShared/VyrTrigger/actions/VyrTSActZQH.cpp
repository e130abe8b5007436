/*
 * Exchanges type and idx with the script properties, in both directions under the same two keys,
 * on top of what the base action exchanges.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActZQH.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActZQH::s_RTTI("CVyrTSActZQH", &CQelTSAction::s_RTTI);

void CVyrTSActZQH::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActZQH::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // Dropping this call would leave the inherited part of the action out of the saved properties.
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "idx", idx);
}
