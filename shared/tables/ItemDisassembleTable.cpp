// CItemDisassembleTable: disassembly records with the duplicate check alone.
#include "shared/tables/ItemDisassembleTable.h"

CItemDisassembleTable::CItemDisassembleTable() {}
CItemDisassembleTable::~CItemDisassembleTable() = default;

const CTableColumnMap<sITEM_DISASSEMBLE_TBLDAT>& CItemDisassembleTable::Columns() const
{
    static const CTableColumnMap<sITEM_DISASSEMBLE_TBLDAT> m = [] {
        CTableColumnMap<sITEM_DISASSEMBLE_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sITEM_DISASSEMBLE_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CItemDisassembleTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
