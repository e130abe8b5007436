/*
 * Exchanges one value, idx, with the script properties; the base class runs first in both
 * directions, and load and save share the key.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActDoSkill.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActDoSkill::s_RTTI("CVyrTSActDoSkill", &CQelTSAction::s_RTTI);

void CVyrTSActDoSkill::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActDoSkill::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "idx", idx);
}
