/*
 * Loads and stores the flags word of CVyrTSActTObjFriendly, base class first.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTObjFriendly.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActTObjFriendly::s_RTTI("CVyrTSActTObjFriendly", &CQelTSAction::s_RTTI);

void CVyrTSActTObjFriendly::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "flgs", flgs);
}

void CVyrTSActTObjFriendly::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // The word is written whole and even when 0, with no bit tested or masked.
    QelTSWrite(properties, "flgs", flgs);
}
