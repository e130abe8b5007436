// Slot machines, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sQMX_SLOT_MACHINE_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[216];

    int GetDataSize() override { return 220; }
};

class CSlotMachineTable : public CTableColumnConvention<sQMX_SLOT_MACHINE_TBLDAT>
{
public:
    CSlotMachineTable();
    ~CSlotMachineTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQMX_SLOT_MACHINE_TBLDAT>& Columns() const override;
};
