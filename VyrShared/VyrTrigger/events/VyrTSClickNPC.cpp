/*
 * Reads the NPC list when "npcidx" is present and writes it back only when it holds something, so
 * an empty list sets no key.
 */
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSClickNPC::s_RTTI("CVyrTSClickNPC", &CQelTSEvent::s_RTTI);

void CVyrTSClickNPC::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    if (const std::string* text = properties.Find("npcidx"))
        QelTSReadLenientList(*text, npcidx);
}

void CVyrTSClickNPC::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    if (!npcidx.empty())
        properties.SetValue("npcidx", QelTSWriteList(npcidx));
}
