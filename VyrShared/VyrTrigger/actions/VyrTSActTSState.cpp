/*
 * Loads and stores the operation type and the state bits, base class first; the bits are not
 * applied to a trigger here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTSState.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActTSState::s_RTTI("CVyrTSActTSState", &CQelTSAction::s_RTTI);

void CVyrTSActTSState::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // The type is taken as read, without a check that it is 0 or 1.
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "state", state);
}

void CVyrTSActTSState::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "state", state);
}
