// Guide hints shown to new players.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sGUIDE_HINT_TBLDAT : public sTBLDAT {
    std::uint8_t byType;
    std::uint8_t byWidthPosition;
    std::uint8_t byHeightPosition;
    std::uint8_t abyReserved0[1];
    std::uint16_t wWidthSize;
    std::uint16_t wHeightSize;
    char szResource[33];
    char szNote[33];
    bool bAuto_Show;
    std::uint8_t abyReserved1[1];

    int GetDataSize() override { return 80; }
    void SanitizeAfterRead() override
    {
        szResource[32] = 0;
        szNote[32] = 0;
        SanitizeBool(bAuto_Show);
    }
};

class CGuideHintTable : public CTableColumnConvention<sGUIDE_HINT_TBLDAT>
{
public:
    CGuideHintTable();
    ~CGuideHintTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sGUIDE_HINT_TBLDAT>& Columns() const override;
};
