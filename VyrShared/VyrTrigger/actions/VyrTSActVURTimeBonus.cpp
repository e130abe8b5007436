/*
 * Carries bt between the action and its script properties: one method reads it in, the other
 * writes it back under the same key.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActVURTimeBonus.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// constinit makes the build fail if this needed run-time initialization, so the object is ready
// before any dynamic initializer runs.
constinit const CQelTSRTTI CVyrTSActVURTimeBonus::s_RTTI("CVyrTSActVURTimeBonus", &CQelTSAction::s_RTTI);

void CVyrTSActVURTimeBonus::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "bt", bt);
}

void CVyrTSActVURTimeBonus::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "bt", bt);
}
