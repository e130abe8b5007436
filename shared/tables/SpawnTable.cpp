// CSpawnTable: spawn records, their checks and the spawn-group index.
#include "shared/tables/SpawnTable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "shared/tables/TableColumnMap.h"
#include "shared/text/VyrText.h"

namespace spawntable_detail {

using Map = CTableColumnMap<sSPAWN_TBLDAT>;
// Reads spawn records, normalizes their facing, files them by index and then enters those with a
// group into a multimap ordered by group. A small hash table remembers where each group ends in
// that multimap, so a further record of a known group goes in without a search. The ends are
// iterators into the multimap, so the two structures must be filled and cleared together. Cells
// arrive either by name through SetTableData or through a setter resolved once per column, and
// both routes publish the table in a thread-local pointer while the reader runs.
constexpr float kMaxFloat = 3.40282347e38f;

// The column readers need the table for the wander-range report.
thread_local CSpawnTable* g_reportingTable = nullptr;

const Map& columns()
{
    static const Map m = [] {
        using R = sSPAWN_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Mob_Tblidx", &R::mob_Tblidx);
        c.Vector(u"Spawn_Loc_X", u"Spawn_Loc_Y", u"Spawn_Loc_Z", &R::vSpawn_Loc, kMaxFloat);
        c.VectorElement(u"Spawn_Dir_X", &R::vSpawn_Dir, 0, 0.0f);
        c.VectorElement(u"Spawn_Dir_Z", &R::vSpawn_Dir, 2, 0.0f);
        c.Byte(u"Spawn_Loc_Range", &R::bySpawn_Loc_Range, 0);
        c.Byte(u"Spawn_Quantity", &R::bySpawn_Quantity, 1);
        c.Word(u"Spawn_Cool_Time", &R::wSpawn_Cool_Time, 0xFFFF);
        c.Custom(u"Spawn_Move_Type", [](R& r, const char16_t* cell) {
            r.bySpawn_Move_Type = CTable::READ_BYTE(cell, u"Spawn_Move_Type", 255);
            return r.bySpawn_Move_Type <= 4;
        });
        c.Custom(u"Wander_Range", [](R& r, const char16_t* cell) {
            // "@" or a number out of range gives 1, so only a zero or a cell without digits ends
            // in the report below. The zero stays in the record.
            r.byWander_Range = CTable::READ_BYTE(cell, u"Wander_Range", 1);
            if (r.byWander_Range != 0)
                return true;
            if (g_reportingTable)
                CTable::CallErrorCallbackFunction(
                    L"[File] : %s\n[Error] : Wander Range Is Zero(0) (Mob And NPC TBLIDX = %u)",
                    g_reportingTable->GetXmlFileName(), r.tblidx);
            return false;
        });
        c.Byte(u"Move_Range", &R::byMove_Range, 1);
        c.Custom(u"Path_Table_Index", [](R& r, const char16_t* cell) {
            r.path_Table_Index = CTable::READ_TBLIDX(cell, INVALID_TBLIDX);
            // Also clears both script fields. Cells are set in header order, so script columns
            // take effect when they stand after this one.
            r.playScript = INVALID_TBLIDX;
            r.playScriptScene = INVALID_TBLIDX;
            return true;
        });
        c.VectorElement(u"Follow_Distance_Loc_X", &R::vFollowDistance, 0, kMaxFloat);
        c.VectorElement(u"Follow_Distance_Loc_Z", &R::vFollowDistance, 2, kMaxFloat);
        c.Tblidx(u"PlayScript_Number", &R::playScript);
        c.Tblidx(u"PlayScript_Scene_Number", &R::playScriptScene);
        c.Tblidx(u"AIScript_Number", &R::aiScript);
        c.Tblidx(u"AIScript_Scene_Number", &R::aiScriptScene);
        c.Tblidx(u"Party_Index", &R::dwParty_Index);
        c.Bool(u"Party_Leader_Able", &R::bParty_Leader);
        c.Tblidx(u"Spawn_Group", &R::spawnGroupId);
        return c;
    }();
    return m;
}

} // namespace spawntable_detail

CSpawnTable::CSpawnTable() = default;

CSpawnTable::~CSpawnTable()
{
    // Run while the group index still exists and this class's OnReset can still be reached.
    Reset();
}

bool CSpawnTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CSpawnTable::InitNewRecord(sSPAWN_TBLDAT& rec)
{
    // No cell can yield 255, as READ_BYTE accepts at most 254, so this value shows that the column
    // was not read.
    rec.byWander_Range = 255;
    rec.spawnGroupId = INVALID_TBLIDX;
}

bool CSpawnTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sSPAWN_TBLDAT*>(pTbldat);
    // An all-zero direction becomes (1, 0, 0) and others are scaled to length 1, as (3, 0, 4) to
    // (0.6, 0, 0.8). A nonzero one too short to scale is refused before anything is filed.
    if (!NormalizeDirection(rec->vSpawn_Dir))
        return false;
    if (!EmplaceRecord(rec)) {
        const std::wstring name = vyr_text::a_wstring(m_wszXmlFileName, kXmlFileNameUnits);
        std::printf("[File] : %ls\r\n Table Tblidx[%u] is Duplicated. \n", name.c_str(), rec->tblidx);
        return false;
    }
    // Done last because the index holds plain pointers: the caller frees a refused record, which
    // must not be left in a group.
    if (rec->spawnGroupId != INVALID_TBLIDX)
        FileInGroup(rec);
    return true;
}

// The group's place: open addressing, a multiplicative hash of the id.
inline CSpawnTable::sGROUP_END& CSpawnTable::GroupEnd(std::uint32_t group)
{
    const std::size_t mask = m_groupEnds.size() - 1;
    // The mask replaces a modulo and needs a power-of-two size. With 16 places, group 1 starts at
    // place 9 and group 2 at place 2. The probe below ends only because some place is always free,
    // so the table must have been grown before the first call.
    std::size_t i = static_cast<std::size_t>((std::uint64_t{group} * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
    while (m_groupEnds[i].used && m_groupEnds[i].group != group)
        i = (i + 1) & mask;
    return m_groupEnds[i];
}

void CSpawnTable::GrowGroupEnds()
{
    // The size is part of each group's position, so groups are placed again rather than copied
    // across. The stored iterators stay valid, since the multimap itself is untouched.
    const std::vector<sGROUP_END> before = std::move(m_groupEnds);
    m_groupEnds.assign(std::max<std::size_t>(16, before.size() * 2), sGROUP_END{});
    for (const sGROUP_END& slot : before)
        if (slot.used)
            GroupEnd(slot.group) = slot;
}

// A multimap files an equal key after the others, at the key's upper bound:
// the place of a group's end, where the record is filed without a search. A
// group's end stays while records are added, but for a new group filed
// after it, whose first record is then its end.
void CSpawnTable::FileInGroup(sSPAWN_TBLDAT* rec)
{
    const std::uint32_t group = rec->spawnGroupId;
    // Must come before the reference to a place is taken, because growing moves them all. The
    // first record makes 16 places; once eight groups are held, the next record makes 32.
    if ((m_groupEndCount + 1) * 2 > m_groupEnds.size()) // at most half the places taken
        GrowGroupEnds();
    sGROUP_END& slot = GroupEnd(group);
    if (slot.used) {
        m_mapSpawnGroup.emplace_hint(slot.end, group, rec);
        return;
    }
    const SPAWNGROUP::iterator added = m_mapSpawnGroup.emplace(group, rec);
    slot = {group, true, std::next(added)};
    ++m_groupEndCount;
    // The group below may have ended where this one now begins. With groups 3 and 8 filed, adding
    // 5 gives it 8's first record as its end, and 3's end moves from there to 5's first record.
    MovedGroupEnd(added);
}

void CSpawnTable::MovedGroupEnd(SPAWNGROUP::iterator added)
{
    if (added == m_mapSpawnGroup.begin())
        return;
    const std::uint32_t below = std::prev(added)->first;
    if (below == added->first)
        return;
    sGROUP_END& slot = GroupEnd(below);
    if (slot.used)
        slot.end = added;
}

bool CSpawnTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                               const char16_t* bstrData)
{
    // The column readers capture nothing, so this is how one reaches the file name for its report.
    // It is cleared afterwards so that no pointer to this table outlives the call.
    spawntable_detail::g_reportingTable = this;
    const bool result =
        DispatchTableColumn(*this, spawntable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
    spawntable_detail::g_reportingTable = nullptr;
    return result;
}

namespace spawntable_detail {
bool setResolved(CTable& table, const void* reader, sTBLDAT* rec, const char16_t* sheet, const std::u16string& column,
                 const char16_t* cell)
{
    // The cast holds because only CSpawnTable::ResolveColumnSetter hands out this function, and
    // the sheet walk passes back the table that resolved it.
    g_reportingTable = static_cast<CSpawnTable*>(&table);
    const bool result = DispatchResolvedTableColumn<sSPAWN_TBLDAT>(table, reader, rec, sheet, column, cell);
    g_reportingTable = nullptr;
    return result;
}
} // namespace spawntable_detail

CTable::sCOLUMN_SETTER CSpawnTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                        const std::u16string& strFieldName)
{
    if (!IsTableDataSheet(pwszSheetName))
        return {&RejectTableColumn, nullptr};
    // The name is looked up once per header column instead of once per cell. The reader stays
    // valid because the column map is static.
    return {&spawntable_detail::setResolved, spawntable_detail::columns().Find(strFieldName)};
}
