/*
 * Moves a world index and a set of object indexes between script properties and the condition's
 * fields; the set travels as one list text.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckAttachObj.h"

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckAttachObj::s_RTTI("CVyrTSCheckAttachObj", &CQelTSCond::s_RTTI);

void CVyrTSCheckAttachObj::UnPackingObjectIdxList(const std::string& text, std::set<std::uint32_t>& set)
{
    // Clearing first means a refused text cannot leave the previous indexes behind.
    set.clear();
    std::vector<std::uint32_t> list;
    // The set drops duplicates and sorts: "5;3;5" ends up as 3 and 5.
    if (QelTSReadStrictList(text, list))
        set.insert(list.begin(), list.end());
}

void CVyrTSCheckAttachObj::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
    if (const std::string* text = properties.Find("objidx"))
        UnPackingObjectIdxList(*text, objidx);
}

void CVyrTSCheckAttachObj::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "widx", widx);
    // An empty set writes no objidx property at all.
    if (!objidx.empty())
        properties.SetValue("objidx", QelTSWriteList(objidx));
}
