/*
 * Turns table indices into display names in two steps: the index finds a record, and the record's
 * name id finds a text in one category of the all-text table. The pointer-returning functions
 * share one template and answer a missing record or text with a readable message instead of null.
 * The others fill or return a std::wstring and, apart from the area lookup, signal failure by
 * false or an empty string. The table container is asked for anew on every call and checked for
 * null, so a lookup before the tables exist takes the failure path.
 */
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <cwchar>
#include <iterator>

namespace sln_detail {

// Text categories as GetTextTable takes them; a wrong number would look up a valid name id among
// unrelated texts.
enum : int {
    kQZBNames = 2,
    kItemNames = 3,
    kMobNames = 5,
    kNpcNames = 6,
    kSkillNames = 7,
    kQuestItemNames = 12,
};

// Each name function formats its message into a buffer of its own, so one
// function's call never overwrites a text another returned.
using NameBuffer = wchar_t[256];

// The format must consume exactly one unsigned int. The result points into the caller's buffer, so
// that buffer has to outlive the call.
const wchar_t* Missing(NameBuffer& buffer, const wchar_t* format, unsigned int id)
{
    std::swprintf(buffer, std::size(buffer), format, id);
    return buffer;
}

// Steps shared by the four: the record, then its name's text.
template <typename Record>
const wchar_t* Name(NameBuffer& buffer, CTableContainer::eTABLE table, unsigned int tblidx,
                    std::uint32_t Record::*nameId, int category, const wchar_t* missing)
{
    const Record* record = SLFindTableRecord<Record>(table, tblidx);
    if (!record)
        return Missing(buffer, missing, tblidx);
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    std::wstring probe;
    // From here the message carries the record's name id, no longer the table index: a record 50
    // whose name id 7000 has no text gives "Invalid Name Text Index : 7000".
    if (!texts || !texts->GetText(record->*nameId, &probe))
        return Missing(buffer, L"Invalid Name Text Index : %u", record->*nameId);
    // Looked up a second time because the probe string dies with this call and its characters
    // can't be returned.
    return texts->GetText(record->*nameId).c_str();
}

} // namespace sln_detail

// A second failing call rewrites the message the first one returned, so copy the text if it must
// last.
const wchar_t* Logic_GetSkillName(unsigned int tblidx)
{
    static sln_detail::NameBuffer buffer;
    return sln_detail::Name<sSKILL_TBLDAT>(buffer, CTableContainer::TABLE_SKILL, tblidx, &sSKILL_TBLDAT::dwSkill_Name,
                                           sln_detail::kSkillNames, L"Invalid Skill Table Index : %u");
}

// A missing set is reported with the skills' message.
const wchar_t* Logic_GetQZBName(unsigned int tblidx)
{
    static sln_detail::NameBuffer buffer;
    return sln_detail::Name<sQZB_SET_TBLDAT>(buffer, CTableContainer::TABLE_QZB_SET, tblidx,
                                             &sQZB_SET_TBLDAT::dwQZB_Skill_Name, sln_detail::kQZBNames,
                                             L"Invalid Skill Table Index : %u");
}

const wchar_t* Logic_GetItemName(unsigned int tblidx)
{
    static sln_detail::NameBuffer buffer;
    return sln_detail::Name<sITEM_TBLDAT>(buffer, CTableContainer::TABLE_ITEM, tblidx, &sITEM_TBLDAT::dwName,
                                          sln_detail::kItemNames, L"Invalid Item Table Index : %u");
}

// Recipes keep their own name id but draw it from the item names; the index in the missing-record
// message is a recipe's.
const wchar_t* Logic_GetQuiboMixRecipeName(unsigned int tblidx)
{
    static sln_detail::NameBuffer buffer;
    return sln_detail::Name<sITEM_RECIPE_TBLDAT>(buffer, CTableContainer::TABLE_ITEM_RECIPE, tblidx,
                                                 &sITEM_RECIPE_TBLDAT::dwName, sln_detail::kItemNames,
                                                 L"Invalid Item Table Index : %u");
}

bool Logic_GetAreaNameFromTblIDX(unsigned int id, std::wstring& name)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    auto* maps = all ? dynamic_cast<CMapNameTextTable*>(all->GetTextTable(CTextAllTable::CATEGORY_MAP_NAME)) : nullptr;
    // The first hit wins, from area through sector to zone. A text table of another type leaves
    // maps null and ends in the fallback text.
    if (maps && (maps->GetAreaName(id, &name) || maps->GetSectorName(id, &name) || maps->GetZoneName(id, &name)))
        return true;
    name = L"Not exist terrain name";
    return false;
}

// Returned by value, so it shares no buffer; empty when the record or the text table is missing.
std::wstring Logic_GetQuestItemName(unsigned int tblidx)
{
    const auto* record = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, tblidx);
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(sln_detail::kQuestItemNames) : nullptr;
    std::wstring name;
    if (record && texts)
        texts->GetText(record->dwItem_Name, &name);
    return name;
}

// Leaves out untouched when the category has no table.
bool Logic_GetTableText(int category, unsigned int id, std::wstring& out)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    return texts && texts->GetText(id, &out);
}

bool Logic_GetMobGroupName(unsigned int group, std::wstring& out)
{
    CTableContainer* tables = API_GetTableContainer();
    CMobTable* mobs = tables ? tables->GetMobTable() : nullptr;
    const TBLIDX mob = mobs ? mobs->FindTblidxByGroup(group) : INVALID_TBLIDX;
    // The invalid index also stands for a missing mob table, so mobs is never null where it is
    // dereferenced.
    const auto* record = mob == INVALID_TBLIDX ? nullptr : static_cast<const sMOB_TBLDAT*>(mobs->FindData(mob));
    return record && Logic_GetTableText(sln_detail::kMobNames, record->Name, out);
}

bool Logic_GetNPCNameFromIndex(unsigned int tblidx, std::wstring& out)
{
    const auto* record = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, tblidx);
    return record && Logic_GetTableText(sln_detail::kNpcNames, record->Name, out);
}

// True says that the record exists, not that a text was found, so out may be empty then; on false
// it keeps its old value.
bool Logic_FindQuestItemName(unsigned int tblidx, std::wstring& out)
{
    if (!SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, tblidx))
        return false;
    out = Logic_GetQuestItemName(tblidx);
    return true;
}
