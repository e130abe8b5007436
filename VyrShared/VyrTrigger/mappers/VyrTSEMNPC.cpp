/*
 * Keys NPC clicks by NPC index: TableKeys picks the flagged NPCs from the table, and EventKeys
 * gives the one NPC a click event names.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMNPC.h"

#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "shared/tables/NPCTable.h"

constinit const CQelTSRTTI CVyrTSEMNPC::s_RTTI("CVyrTSEMNPC", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMNPC::CVyrTSEMNPC() : CVyrTSTableKeyedMapper({CVyrTSClickNPC::ENTITY_TYPE}) {}

CVyrTSTableKeyedMapper::KEYS CVyrTSEMNPC::TableKeys(void* table, void*)
{
    KEYS keys;
    auto* npcs = static_cast<CNPCTable*>(table);
    if (!npcs)
        return keys;
    for (auto it = npcs->Begin(); it != npcs->End(); ++it) {
        const auto* npc = static_cast<const sNPC_TBLDAT*>(it->second);
        // Other bits do not matter: flags of 0x21 pass, 0x11 do not.
        if (npc->dwFunc_Bit_Flag & NPC_TRIGGER_FLAG)
            keys.push_back(it->first);
    }
    // Keys are table indexes, matching what GetNPCIdx supplies for events.
    return keys;
}

void CVyrTSEMNPC::EventKeys(const CQelTSEntity& event, void*, KEYS& keys) const
{
    keys.push_back(static_cast<const CVyrTSClickNPC&>(event).GetNPCIdx());
}
