/*
 * Copies the action's two values between its fields and the script properties. Loading and saving
 * use the same keys, so what one writes the other can find.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActAvatarDead.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActAvatarDead::s_RTTI("CVyrTSActAvatarDead", &CQelTSAction::s_RTTI);

void CVyrTSActAvatarDead::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // This override hides the base version, so the base's own loading happens only through this
    // call.
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "start", start);
    QelTSRead(properties, "taid", taid);
}

void CVyrTSActAvatarDead::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "start", start);
    QelTSWrite(properties, "taid", taid);
}
