// Upgrade-rate records, each also filed in a grid of two rows by fifteen columns.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sITEM_UPGRADE_RATE_NEW_TBLDAT : public sTBLDAT {
    std::uint8_t byRow;
    std::uint8_t byColumn;
    std::uint8_t abyData[26];

    int GetDataSize() override { return 32; }
};

class CItemUpgradeRateNewTable : public CTableColumnConvention<sITEM_UPGRADE_RATE_NEW_TBLDAT>
{
public:
    static constexpr int kRows = 2, kColumns = 15;

    CItemUpgradeRateNewTable();
    ~CItemUpgradeRateNewTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    // The record of a grid cell, or null.
    sITEM_UPGRADE_RATE_NEW_TBLDAT* GetGridData(std::uint8_t byRow, std::uint8_t byColumn) const;

protected:
    const CTableColumnMap<sITEM_UPGRADE_RATE_NEW_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    sITEM_UPGRADE_RATE_NEW_TBLDAT* m_apGrid[kRows][kColumns] = {};
};
