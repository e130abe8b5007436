// Monster movement patterns: 64 steps per row.
#pragma once

#include "shared/tables/TableConvention.h"

struct sMOVE_PATTERN_TBLDAT : public sTBLDAT {
    std::uint8_t abyPattern[64];

    int GetDataSize() override { return 68; }
};

class CMobMovePatternTable : public CTableConvention<sMOVE_PATTERN_TBLDAT>
{
public:
    CMobMovePatternTable();
    ~CMobMovePatternTable() override;

    bool Create(std::uint32_t dwCodePage);
    // Index 0 is a pattern like any other; only the invalid index finds nothing.
    sTBLDAT* FindData(TBLIDX tblidx) override;
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
