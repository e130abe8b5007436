// Experience values and monster reference values per level.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sEXP_TBLDAT : public sTBLDAT {
    std::uint32_t dwEXP;
    std::uint32_t dwNeed_EXP;
    std::uint8_t abyReserved0[20];
    std::uint16_t wNormal_Race;
    std::uint16_t wSuper_Race;
    std::uint32_t dwMob_Exp;
    std::uint32_t dwPhy_Defence_Ref;
    std::uint32_t dwEng_Defence_Ref;
    std::uint32_t dwMob_Kolda;

    int GetDataSize() override { return 52; }
};

class CExpTable : public CTableColumnConvention<sEXP_TBLDAT>
{
public:
    CExpTable();
    ~CExpTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sEXP_TBLDAT>& Columns() const override;
    // This table writes its reports to the standard output.
    void ReportDuplicate(TBLIDX tblidx) override;
    void ReportUnknownColumn(const std::u16string& column) override;
};
