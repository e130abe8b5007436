// CWishgemTable: records and their columns.
#include "shared/tables/WishgemTable.h"

namespace wishgemtable_detail {

constexpr float kMaxFloat = 3.40282347e38f;

} // namespace wishgemtable_detail

CWishgemTable::CWishgemTable() {}
CWishgemTable::~CWishgemTable()
{
    // Runs while this class's part of the object still exists. From a base destructor, a virtual
    // call could no longer reach this class's OnReset.
    Reset();
}

bool CWishgemTable::Create(std::uint32_t dwCodePage)
{
    // Empties the type slots before the base class sets up the table, so no pointer from an
    // earlier fill is left in them.
    OnReset();
    return CTable::Create(dwCodePage);
}

const CTableColumnMap<sWISHGEM_TBLDAT>& CWishgemTable::Columns() const
{
    using namespace wishgemtable_detail;
    static const CTableColumnMap<sWISHGEM_TBLDAT> m = [] {
        using R = sWISHGEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Altar_Group", &R::dwAltar_Group, 0xFFFFFFFF);
        c.Byte(u"Ball_Type", &R::byBall_Type, 255);
        // Ball_1_Tblidx to Ball_7_Tblidx go to array elements 0 to 6. The lambda must capture n by
        // value, because it is called after the loop has ended.
        for (int n = 1; n <= 7; ++n)
            c.Custom(CTableColumnMap<R>::Name("Ball_%d_Tblidx", n), [n](R& r, const char16_t* cell) {
                r.adwBall_Tblidx[n - 1] = CTable::READ_TBLIDX(cell);
                return true;
            });
        c.Tblidx(u"Ball_Drop_Tblidx", &R::dwBall_Drop_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Ball_Junk_Tblidx", &R::dwBall_Junk_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Start_Dialog", &R::dwStart_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"End_Dialog", &R::dwEnd_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Timeover_End_Dialog", &R::dwTimeover_End_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Hurry_Dialog", &R::dwHurry_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Timeover_Dialog", &R::dwTimeover_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"No_Repeat_Dialog", &R::dwNo_Repeat_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Inventory_Full_Dialog", &R::dwInventory_Full_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Skill_Overlap_Dialog", &R::dwSkill_Overlap_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Skill_Shortage_Of_LV_Dialog", &R::dwSkill_Shortage_Of_LV_Dialog, 0xFFFFFFFF);
        c.Tblidx(u"Djinn_NPC_Tblidx", &R::dwDjinn_NPC_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Default_Summon_Chat", &R::dwDefault_Summon_Chat, 0xFFFFFFFF);
        c.Float(u"Appear_Dir_X", &R::fAppear_Dir_X, kMaxFloat);
        c.Float(u"Appear_Dir_Z", &R::fAppear_Dir_Z, kMaxFloat);
        return c;
    }();
    return m;
}

// The slots only point at records, so they are cleared and nothing is deleted here.
void CWishgemTable::OnReset()
{
    for (auto& slot : m_apType)
        slot = nullptr;
}

bool CWishgemTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sWISHGEM_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    // These checks run after the insertion, so a refused record has to be taken out of the map
    // again. The ball type must be below kTypes because it is used as an index into m_apType just
    // below.
    if (rec->dwAltar_Group == 0 || FindData(rec->tblidx) == nullptr || rec->byBall_Type >= kTypes) {
        m_mapTableList.erase(rec->tblidx);
        return false;
    }
    // The first record of a ball type keeps the slot. A second record of type 2, say, stays in the
    // map and still returns true, but the lookups by type do not see it.
    if (m_apType[rec->byBall_Type] == nullptr)
        m_apType[rec->byBall_Type] = rec;
    return true;
}

sWISHGEM_TBLDAT* CWishgemTable::GetWGMTbldat(std::uint8_t byType) const
{
    return byType < kTypes ? m_apType[byType] : nullptr;
}

// The search starts at type 1 because 0 is the answer for an item that no type drops. A record of
// type 0 can be had through GetWGMTbldat but is never found here.
std::uint8_t CWishgemTable::GetDropItemType(std::uint32_t itemTblidx) const
{
    for (int type = 1; type < kTypes; ++type)
        if (m_apType[type] != nullptr && m_apType[type]->dwBall_Drop_Tblidx == itemTblidx)
            return m_apType[type]->byBall_Type;
    return 0;
}

// Finds which set a ball belongs to and its number in it: a match in adwBall_Tblidx[3] of type 2
// gives byType 2 and byNumber 4. If several types list the same item, the lowest type wins. When
// nothing matches, both outputs keep their old values, so check the result first.
bool CWishgemTable::GetType(std::uint32_t itemTblidx, std::uint8_t& byType, std::uint8_t& byNumber) const
{
    for (int type = 1; type < kTypes; ++type) {
        if (m_apType[type] == nullptr)
            continue;
        for (int n = 0; n < 7; ++n) {
            if (m_apType[type]->adwBall_Tblidx[n] == itemTblidx) {
                byType = static_cast<std::uint8_t>(type);
                byNumber = static_cast<std::uint8_t>(n + 1);
                return true;
            }
        }
    }
    return false;
}
