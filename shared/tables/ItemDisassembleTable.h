// Disassembly records, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sITEM_DISASSEMBLE_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[16];

    int GetDataSize() override { return 20; }
};

class CItemDisassembleTable : public CTableColumnConvention<sITEM_DISASSEMBLE_TBLDAT>
{
public:
    CItemDisassembleTable();
    ~CItemDisassembleTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_DISASSEMBLE_TBLDAT>& Columns() const override;
};
