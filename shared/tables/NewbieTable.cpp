// CNewbieTable: start-up records and their race/class index.
#include "shared/tables/NewbieTable.h"

#include <algorithm>

#include "shared/tables/TableColumnMap.h"

namespace newbietable_detail {

using Map = CTableColumnMap<sNEWBIE_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    static const Map m = [] {
        using R = sNEWBIE_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Race", &R::byRace, 255);
        c.Byte(u"Class", &R::byClass, 255);
        c.Tblidx(u"World_Id", &R::world_Id);
        c.Tblidx(u"Tutorial_World_Tblidx", &R::tutorialWorld);
        c.Vector(u"Spawn_Loc_X", u"Spawn_Loc_Y", u"Spawn_Loc_Z", &R::vSpawn_Loc, kMaxFloat);
        c.VectorElement(u"Spawn_Dir_X", &R::vSpawn_Dir, 0, 0.0f);
        c.VectorElement(u"Spawn_Dir_Z", &R::vSpawn_Dir, 2, 0.0f);
        c.Vector(u"Bind_Loc_X", u"Bind_Loc_Y", u"Bind_Loc_Z", &R::vBind_Loc, kMaxFloat);
        c.VectorElement(u"Bind_Dir_X", &R::vBind_Dir, 0, 0.0f);
        c.VectorElement(u"Bind_Dir_Z", &R::vBind_Dir, 2, 0.0f);
        c.Numbered("Item_Tblidx_%d", 1, 10, &R::aitem_Tblidx, CTableReaders::Tblidx());
        c.Numbered("Position_%d", 1, 10, &R::abyPos, CTableReaders::Byte(255));
        c.Numbered("Stack_Quantity_%d", 1, 10, &R::abyStack_Quantity, CTableReaders::Byte(1));
        c.Numbered("Skill_Tblidx_%d", 1, 7, &R::aSkillTblidx, CTableReaders::Tblidx());
        for (int n = 1; n <= 5; ++n) {
            const std::size_t e = static_cast<std::size_t>(n - 1);
            c.Custom(Map::Name("Quick_Tblidx%d", n), [e](R& r, const char16_t* cell) {
                r.asQuickData[e].tbilidx = CTable::READ_TBLIDX(cell, INVALID_TBLIDX);
                return true;
            });
            c.Custom(Map::Name("Quick_Type%d", n), [e](R& r, const char16_t* cell) {
                r.asQuickData[e].byType = CTable::READ_BYTE(cell, u"Quick_Type", 255);
                return true;
            });
            c.Custom(Map::Name("Quick_Position%d", n), [e](R& r, const char16_t* cell) {
                r.asQuickData[e].byQuickSlot = CTable::READ_BYTE(cell, u"Quick_Position", 255);
                return true;
            });
        }
        c.Tblidx(u"Map_Name_Tblidx", &R::mapNameTblidx);
        c.Tblidx(u"QItem_Tblidx_1", &R::qItemTblidx1);
        c.Byte(u"QPosition_1", &R::byQPosition1, 255);
        c.Byte(u"QStack_Quantity_1", &R::byQStackQuantity1, 255);
        return c;
    }();
    return m;
}

// The newbie facing rule: NaN and exactly 1e-6 give (0, 0, 0).
bool normalizeFacing(CQelVector& v)
{
    return CTable::NormalizeDirection(v);
}

} // namespace newbietable_detail

CNewbieTable::CNewbieTable() = default;

CNewbieTable::~CNewbieTable()
{
    Reset();
}

bool CNewbieTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CNewbieTable::OnReset()
{
    std::fill(std::begin(m_aNewbieTbldat), std::end(m_aNewbieTbldat), nullptr);
}

bool CNewbieTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sNEWBIE_TBLDAT*>(pTbldat);
    if (!newbietable_detail::normalizeFacing(rec->vSpawn_Dir) || !newbietable_detail::normalizeFacing(rec->vBind_Dir))
        return false;
    if (!InsertRecord(rec))
        return false;
    if (rec->byRace < kRaces && rec->byClass < kClasses) {
        sNEWBIE_TBLDAT*& slot = m_aNewbieTbldat[rec->byRace * 21 + rec->byClass];
        if (slot == nullptr) {
            slot = rec;
            return true;
        }
    }
    m_mapTableList.erase(rec->tblidx);
    return false;
}

sNEWBIE_TBLDAT* CNewbieTable::GetNewbieTbldat(std::uint8_t byRace, std::uint8_t byClass)
{
    if (byRace >= kRaces || byClass >= kClasses)
        return nullptr;
    return m_aNewbieTbldat[byRace * 21 + byClass];
}

bool CNewbieTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                const char16_t* bstrData)
{
    return DispatchTableColumn(*this, newbietable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CNewbieTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                         const std::u16string& strFieldName)
{
    return ResolveTableColumn(newbietable_detail::columns(), pwszSheetName, strFieldName);
}
