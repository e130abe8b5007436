/*
 * Loads and saves the single index of a mini narration action.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActMiniNarration.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// Only the address of the base RTTI is needed here, so constinit can hold whatever the order of
// static initialization.
constinit const CQelTSRTTI CVyrTSActMiniNarration::s_RTTI("CVyrTSActMiniNarration", &CQelTSAction::s_RTTI);

void CVyrTSActMiniNarration::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "tidx", tidx);
}

void CVyrTSActMiniNarration::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "tidx", tidx);
}
