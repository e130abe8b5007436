// Quest reward draws: a head and up to fifty draw entries.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQUEST_PROBABILITY_ENTRY {
    std::uint8_t byType; // 255 ends the list
    std::uint8_t abyReserved[3];
    std::uint32_t tblidx;
    std::uint32_t dwMinValue;
    std::uint32_t dwMaxValue;
    std::uint32_t dwRate;
};

struct sQUEST_PROBABILITY_TBLDAT : public sTBLDAT {
    static constexpr int kEntries = 50;

    char16_t wszName[65];
    char16_t wszNote[256];
    std::uint8_t abyReserved0[6];
    std::uint8_t eProbabilityType;
    bool bAllowBlank;
    std::uint8_t abyReserved1[2];
    sQUEST_PROBABILITY_ENTRY asProbabilityData[kEntries];

    int GetDataSize() override { return 1656; }
    void SanitizeAfterRead() override
    {
        wszName[64] = 0;
        wszNote[255] = 0;
        SanitizeBool(bAllowBlank);
    }
};

class CQuestProbabilityTable : public CTableColumnConvention<sQUEST_PROBABILITY_TBLDAT>
{
public:
    CQuestProbabilityTable();
    ~CQuestProbabilityTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQUEST_PROBABILITY_TBLDAT>& Columns() const override;
    void InitNewRecord(sQUEST_PROBABILITY_TBLDAT& rec) override;
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
