// Flying costumes, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// A costume record keeps its index in the base and carries 188 further bytes without naming them,
// which bring it to the 192 that GetDataSize reports.
struct sAIR_COSTUME_TBLDAT : public sTBLDAT {
    std::uint8_t abyReserved0[188];

    int GetDataSize() override { return 192; }
};

class CAirCostumeTable : public CTableColumnConvention<sAIR_COSTUME_TBLDAT>
{
public:
    CAirCostumeTable();
    ~CAirCostumeTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sAIR_COSTUME_TBLDAT>& Columns() const override;
};
