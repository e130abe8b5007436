/*
 * Carries a telecast's five values between the script properties and the fields of
 * CVyrTSActTelecast, base class first; nothing is shown from here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTelecast.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActTelecast::s_RTTI("CVyrTSActTelecast", &CQelTSAction::s_RTTI);

void CVyrTSActTelecast::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "npcidx", npcidx);
    QelTSRead(properties, "msgtype", msgtype);
    QelTSRead(properties, "speechidx", speechidx);
    QelTSRead(properties, "dsptime", dsptime);
}

void CVyrTSActTelecast::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // Each value is written even when unset, so a fresh object writes npcidx as 0xFFFFFFFF and
    // msgtype as 0xFF.
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "npcidx", npcidx);
    QelTSWrite(properties, "msgtype", msgtype);
    QelTSWrite(properties, "speechidx", speechidx);
    QelTSWrite(properties, "dsptime", dsptime);
}
