/*
 * Loads and saves a distance and a list of NPC indexes, the list as one text.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckDistWithNPC.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckDistWithNPC::s_RTTI("CVyrTSCheckDistWithNPC", &CQelTSCond::s_RTTI);

bool CVyrTSCheckDistWithNPC::SetNPCIndexList(const std::string& text)
{
    // Emptied before parsing, so a new text replaces the old indexes and does not add to them.
    idxlist.clear();
    // Order and duplicates are kept, since the target is a vector.
    return QelTSReadStrictList(text, idxlist);
}

void CVyrTSCheckDistWithNPC::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "dist", dist);
    // Without the property the current list stays.
    if (const std::string* text = properties.Find("idxlist"))
        SetNPCIndexList(*text);
}

void CVyrTSCheckDistWithNPC::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "dist", dist);
    if (!idxlist.empty())
        properties.SetValue("idxlist", QelTSWriteList(idxlist));
}
