// Four rates per formula index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sFORMULA_TBLDAT : public sTBLDAT {
    bool bValid; // no column fills it: set in a new record, kept from the binary form
    std::uint8_t abyReserved0[3];
    float afRate[4];

    int GetDataSize() override { return 24; }
    void SanitizeAfterRead() override { SanitizeBool(bValid); }
};

class CFormulaTable : public CTableColumnConvention<sFORMULA_TBLDAT>
{
public:
    CFormulaTable();
    ~CFormulaTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sFORMULA_TBLDAT>& Columns() const override;
    void InitNewRecord(sFORMULA_TBLDAT& rec) override { rec.bValid = true; }
    // This table refuses unknown columns and duplicates without a report.
    void ReportDuplicate(TBLIDX) override {}
    void ReportUnknownColumn(const std::u16string&) override {}
};
