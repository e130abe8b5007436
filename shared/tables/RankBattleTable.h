// Ranked-battle arena rule sets.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sRANKBATTLE_TBLDAT : public sTBLDAT {
    std::uint8_t byRule_Type;
    std::uint8_t byBattle_Mode;
    std::uint8_t abyReserved0[2];
    char16_t wszName[129];
    std::uint8_t abyReserved1[2];
    std::uint32_t dwMap_Index;
    std::uint32_t dwNeed_Item;
    std::uint32_t dwNeed_Kolda;
    std::uint8_t byMin_Level;
    std::uint8_t byMax_Level;
    std::uint8_t byBattle_Count;
    std::uint8_t abyReserved2[1];
    std::uint32_t dwWaitTime;
    std::uint32_t dwDirectionTime;
    std::uint32_t dwMatchReadyTime;
    std::uint32_t dwStageReadyTime;
    std::uint32_t dwStageRunTime;
    std::uint32_t dwStageFinishTime;
    std::uint32_t dwMatchFinishTime;
    std::uint32_t dwBossDirection_Time;
    std::uint32_t dwBossKill_Time;
    std::uint32_t dwBossEndingTime;
    std::uint32_t dwEndTime;
    std::int8_t chKO_Score;
    std::int8_t chOutofArea_Score;
    std::int8_t chPointwin_Score;
    std::int8_t chDraw_Score;
    std::int8_t chLost_Score;
    std::int8_t chExcellent_Result;
    std::int8_t chGreate_Result;
    std::int8_t chGood_Result;
    std::int8_t chDraw_Result;
    std::int8_t chLost_Result;
    std::int8_t chPerfectWinner_Score;
    std::int8_t chNormalWinner_Score;
    std::uint8_t abyReserved3[82];
    std::uint8_t byDay_Entry_Num;
    bool bOutSide_Able;
    std::uint8_t abyReserved4[36];
    std::uint32_t dwInfo_Index;
    std::uint32_t dwStageMinClearTime;

    int GetDataSize() override { return 468; }
    void SanitizeAfterRead() override
    {
        wszName[128] = 0;
        SanitizeBool(bOutSide_Able);
    }
};

class CRankBattleTable : public CTableColumnConvention<sRANKBATTLE_TBLDAT>
{
public:
    CRankBattleTable();
    ~CRankBattleTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

protected:
    const CTableColumnMap<sRANKBATTLE_TBLDAT>& Columns() const override;
};
