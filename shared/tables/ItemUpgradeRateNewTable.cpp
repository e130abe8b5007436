// CItemUpgradeRateNewTable: upgrade-rate records and their grid.
#include "shared/tables/ItemUpgradeRateNewTable.h"

// Records are filed by index, and those whose row and column fit are also reached through a grid
// that GetGridData reads. The grid holds plain pointers to the filed records, so a reset has to
// empty it along with them.
CItemUpgradeRateNewTable::CItemUpgradeRateNewTable() {}

CItemUpgradeRateNewTable::~CItemUpgradeRateNewTable()
{
    // Called here because a virtual call from a base destructor would no longer reach this class's
    // OnReset.
    Reset();
}

const CTableColumnMap<sITEM_UPGRADE_RATE_NEW_TBLDAT>& CItemUpgradeRateNewTable::Columns() const
{
    static const CTableColumnMap<sITEM_UPGRADE_RATE_NEW_TBLDAT> m = [] {
        CTableColumnMap<sITEM_UPGRADE_RATE_NEW_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sITEM_UPGRADE_RATE_NEW_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

void CItemUpgradeRateNewTable::OnReset()
{
    for (auto& row : m_apGrid)
        for (auto& cell : row)
            cell = nullptr;
}

bool CItemUpgradeRateNewTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sITEM_UPGRADE_RATE_NEW_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    // Row 2 or column 15 is already outside: such a record stays filed and the call still
    // succeeds. A later record for the same cell takes it over.
    if (rec->byRow < kRows && rec->byColumn < kColumns)
        m_apGrid[rec->byRow][rec->byColumn] = rec;
    return true;
}

sITEM_UPGRADE_RATE_NEW_TBLDAT* CItemUpgradeRateNewTable::GetGridData(std::uint8_t byRow, std::uint8_t byColumn) const
{
    return byRow < kRows && byColumn < kColumns ? m_apGrid[byRow][byColumn] : nullptr;
}
