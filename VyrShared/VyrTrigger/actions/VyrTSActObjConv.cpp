/*
 * Carries a world object's conversation to and from script properties: widx and idx, the way of
 * speaking in ctype, and the text index in conv. Both ways of speaking use the same four keys, so
 * ctype needs no branch here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActObjConv.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActObjConv::s_RTTI("CVyrTSActObjConv", &CQelTSAction::s_RTTI);

void CVyrTSActObjConv::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "widx", widx);
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "ctype", ctype);
    QelTSRead(properties, "conv", conv);
}

void CVyrTSActObjConv::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "widx", widx);
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "ctype", ctype);
    QelTSWrite(properties, "conv", conv);
}
