/*
 * Carries a hint action's type and idx to and from script properties. Neither value is interpreted
 * here; each goes under a key equal to its field name, after the base class part.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActHint.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActHint::s_RTTI("CVyrTSActHint", &CQelTSAction::s_RTTI);

void CVyrTSActHint::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActHint::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "idx", idx);
}
