/*
 * Moves the ptype and tblidx of a drop action between the object and a script's property set.
 * Apply loads and Take stores under the same two keys, so what one writes the other finds.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActDrop.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActDrop::s_RTTI("CVyrTSActDrop", &CQelTSAction::s_RTTI);

void CVyrTSActDrop::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "ptype", ptype);
    QelTSRead(properties, "tblidx", tblidx);
}

void CVyrTSActDrop::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "ptype", ptype);
    QelTSWrite(properties, "tblidx", tblidx);
}
