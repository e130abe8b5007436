/*
 * Loads and saves the list of NPC indexes that the condition names.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckNPCDead.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckNPCDead::s_RTTI("CVyrTSCheckNPCDead", &CQelTSCond::s_RTTI);

bool CVyrTSCheckNPCDead::SetNPCIndexList(const std::string& text)
{
    // The old list goes first, so the new text replaces it.
    idxlist.clear();
    return QelTSReadStrictList(text, idxlist);
}

void CVyrTSCheckNPCDead::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // A missing property keeps the present list.
    if (const std::string* text = properties.Find("idxlist"))
        SetNPCIndexList(*text);
}

void CVyrTSCheckNPCDead::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // With no indexes, the property is not written.
    if (!idxlist.empty())
        properties.SetValue("idxlist", QelTSWriteList(idxlist));
}
