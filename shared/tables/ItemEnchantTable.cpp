// CItemEnchantTable: enchant records, their rank lists and kind map, and the
// re-roll selection by item worth and category.
#include "shared/tables/ItemEnchantTable.h"

#include <cmath>

#include "shared/tables/ItemTable.h"
#include "shared/rules/VyrItemRules.h"

CItemEnchantTable::CItemEnchantTable() {}

CItemEnchantTable::~CItemEnchantTable()
{
    Reset();
}

const CTableColumnMap<sITEM_ENCHANT_TBLDAT>& CItemEnchantTable::Columns() const
{
    static const CTableColumnMap<sITEM_ENCHANT_TBLDAT> m = [] {
        CTableColumnMap<sITEM_ENCHANT_TBLDAT> c;
        // The XML form fills the index alone; the rest comes with the binary form.
        c.Tblidx(u"Tblidx", &sITEM_ENCHANT_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

void CItemEnchantTable::OnReset()
{
    for (auto& list : m_avecRank)
        list.clear();
    m_mapKind.clear();
}

bool CItemEnchantTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sITEM_ENCHANT_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    for (int k = 0; k < 4; ++k)
        if (rec->abyRankFlag[k] == 1)
            m_avecRank[k + 2].push_back(rec);
    if (rec->byKindValue != 0)
        m_mapKind.emplace(rec->byKindKey, rec->byKindValue); // after earlier entries of the key
    return true;
}

bool CItemEnchantTable::GetVectorRandomOptionEnchantData(const sITEM_TBLDAT* pItem, std::uint8_t byRank,
                                                         ENCHANT_VECTOR* pOut)
{
    if (pItem == nullptr || pOut == nullptr || byRank < 2 || byRank > 5)
        return false;
    const float worth = std::floor(Vyr_GetItemWorth(byRank, pItem->byNeed_Level));
    const std::uint8_t category = Vyr_GetItemCategoryByItemType(pItem->byItem_Type);
    for (sITEM_ENCHANT_TBLDAT* rec : m_avecRank[byRank]) {
        if (((rec->dwCategoryMask >> (category % 32)) & 1u) == 0)
            continue;
        if (rec->byMinLevel > pItem->byNeed_Level || rec->byMaxLevel < pItem->byNeed_Level)
            continue;
        if (static_cast<float>(rec->wMinWorth) > worth)
            continue;
        if (rec->tblidx == 0)
            continue;
        pOut->push_back(rec);
    }
    return !pOut->empty();
}
