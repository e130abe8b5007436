// CSlotMachineTable: records known by their index, with the duplicate check alone.
#include "shared/tables/SlotMachineTable.h"

// Fills only the index from XML and files each record under it; a duplicate is reported and stays
// with the caller, and the reload and update flags have no effect.
CSlotMachineTable::CSlotMachineTable() {}
CSlotMachineTable::~CSlotMachineTable() = default;

const CTableColumnMap<sQMX_SLOT_MACHINE_TBLDAT>& CSlotMachineTable::Columns() const
{
    static const CTableColumnMap<sQMX_SLOT_MACHINE_TBLDAT> m = [] {
        CTableColumnMap<sQMX_SLOT_MACHINE_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sQMX_SLOT_MACHINE_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CSlotMachineTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
