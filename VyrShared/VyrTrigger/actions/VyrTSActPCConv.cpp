/*
 * Loads and saves the text index of a player line. Only the index travels through the script; the
 * text itself is not looked up here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActPCConv.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActPCConv::s_RTTI("CVyrTSActPCConv", &CQelTSAction::s_RTTI);

void CVyrTSActPCConv::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "tblidx", tblidx);
}

void CVyrTSActPCConv::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "tblidx", tblidx);
}
