// Options an item can carry: system effects with their values, an active effect, quality.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sITEM_OPTION_TBLDAT : public sTBLDAT {
    char16_t wszOption_Name[31];
    bool bValidity_Able;
    std::uint8_t byOption_Rank;
    std::uint8_t byItem_Group;
    std::uint8_t byMax_Quality;
    std::uint8_t byQuality;
    std::uint8_t byQuality_Index;
    std::uint32_t dwCost;
    std::uint8_t byLevel;
    std::uint8_t abyReserved0[3];
    std::uint32_t adwSystem_Effect[4];
    bool abType[4];
    std::uint32_t adwValue[4];
    std::uint32_t dwActive_Effect;
    float fActive_Rate;
    char szNote[129];
    std::uint8_t abyGaugel_Info[4];
    std::uint8_t abyReserved1[3];

    int GetDataSize() override { return 260; }
    void SanitizeAfterRead() override
    {
        wszOption_Name[30] = 0;
        SanitizeBool(bValidity_Able);
        for (bool& type : abType)
            SanitizeBool(type);
        szNote[128] = 0;
    }
};

class CItemOptionTable : public CTableColumnConvention<sITEM_OPTION_TBLDAT>
{
public:
    CItemOptionTable();
    ~CItemOptionTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_OPTION_TBLDAT>& Columns() const override;
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
