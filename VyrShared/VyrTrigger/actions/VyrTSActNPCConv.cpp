/*
 * Passes the idx, ctype and conv of an NPC conversation action to and from script properties. The
 * three are handled alike: ctype does not decide whether the other two are read or written.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActNPCConv.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActNPCConv::s_RTTI("CVyrTSActNPCConv", &CQelTSAction::s_RTTI);

void CVyrTSActNPCConv::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "ctype", ctype);
    QelTSRead(properties, "conv", conv);
}

void CVyrTSActNPCConv::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "ctype", ctype);
    QelTSWrite(properties, "conv", conv);
}
