// Quest narration scripts: a head and up to twenty steps.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQUEST_NARRATION_DATASET {
    std::uint8_t byUIShowHideDirection;
    std::uint8_t byOwnerType;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwOwner;
    std::uint8_t byCondition;
    std::uint8_t byDirection;
    std::uint8_t abyReserved1[2];
    std::uint32_t dwDialog;
    std::uint8_t byUiType;
    std::uint8_t byUIDirection;
    std::uint8_t abyReserved2[2];
};

struct sQUEST_NARRATION_TBLDAT : public sTBLDAT {
    static constexpr int kSteps = 20;

    bool bType;
    std::uint8_t byNumber; // steps in use, counted from step 1
    std::uint8_t byTime;   // 255: none
    std::uint8_t byReserved;
    sQUEST_NARRATION_DATASET asDataSet[kSteps];

    int GetDataSize() override { return 408; }
    void SanitizeAfterRead() override { SanitizeBool(bType); }
};

class CQuestNarrationTable : public CTableColumnConvention<sQUEST_NARRATION_TBLDAT>
{
public:
    CQuestNarrationTable();
    ~CQuestNarrationTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQUEST_NARRATION_TBLDAT>& Columns() const override;
};
