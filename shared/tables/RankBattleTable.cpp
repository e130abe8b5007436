// CRankBattleTable: records and their columns.
#include "shared/tables/RankBattleTable.h"

CRankBattleTable::CRankBattleTable() : CTableColumnConvention(true) {}
CRankBattleTable::~CRankBattleTable() = default;

const CTableColumnMap<sRANKBATTLE_TBLDAT>& CRankBattleTable::Columns() const
{
    static const CTableColumnMap<sRANKBATTLE_TBLDAT> m = [] {
        using R = sRANKBATTLE_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        // Read as a byte, then mapped: 1, 100, 101 and 102 are the accepted rules.
        c.Custom(u"Rule_Type", [](R& r, const char16_t* cell) {
            const std::uint8_t value = CTable::READ_BYTE(cell, u"Rule_Type", 255);
            switch (value) {
            case 1: r.byRule_Type = 1; return true;
            case 100: r.byRule_Type = 8; return true;
            case 101: r.byRule_Type = 9; return true;
            case 102: r.byRule_Type = 10; return true;
            default: return false; // reported by the table, which knows its file
            }
        });
        c.Byte(u"Battle_Mode", &R::byBattle_Mode, 255);
        c.StringW(u"Name", &R::wszName);
        c.Tblidx(u"Map_Index", &R::dwMap_Index, 0xFFFFFFFF);
        c.Tblidx(u"Need_Item", &R::dwNeed_Item, 0xFFFFFFFF);
        c.Tblidx(u"Need_Kolda", &R::dwNeed_Kolda, 0xFFFFFFFF);
        c.Byte(u"Min_Level", &R::byMin_Level, 255);
        c.Byte(u"Max_Level", &R::byMax_Level, 255);
        c.Byte(u"Battle_Count", &R::byBattle_Count, 255);
        c.Tblidx(u"WaitTime", &R::dwWaitTime, 0xFFFFFFFF);
        c.Tblidx(u"DirectionTime", &R::dwDirectionTime, 0xFFFFFFFF);
        c.Tblidx(u"MatchReadyTime", &R::dwMatchReadyTime, 0xFFFFFFFF);
        c.Tblidx(u"StageReadyTime", &R::dwStageReadyTime, 0xFFFFFFFF);
        c.Tblidx(u"StageRunTime", &R::dwStageRunTime, 0xFFFFFFFF);
        c.Tblidx(u"StageFinishTime", &R::dwStageFinishTime, 0xFFFFFFFF);
        c.Tblidx(u"MatchFinishTime", &R::dwMatchFinishTime, 0xFFFFFFFF);
        c.Tblidx(u"BossDirection_Time", &R::dwBossDirection_Time, 0xFFFFFFFF);
        c.Tblidx(u"BossKill_Time", &R::dwBossKill_Time, 0xFFFFFFFF);
        c.Tblidx(u"BossEndingTime", &R::dwBossEndingTime, 0xFFFFFFFF);
        c.Tblidx(u"EndTime", &R::dwEndTime, 0xFFFFFFFF);
        c.Char(u"KO_Score", &R::chKO_Score, 0);
        c.Char(u"OutofArea_Score", &R::chOutofArea_Score, 0);
        c.Char(u"Pointwin_Score", &R::chPointwin_Score, 0);
        c.Char(u"Draw_Score", &R::chDraw_Score, 0);
        c.Char(u"Lost_Score", &R::chLost_Score, 0);
        c.Char(u"Excellent_Result", &R::chExcellent_Result, 0);
        c.Char(u"Greate_Result", &R::chGreate_Result, 0);
        c.Char(u"Good_Result", &R::chGood_Result, 0);
        c.Char(u"Draw_Result", &R::chDraw_Result, 0);
        c.Char(u"Lost_Result", &R::chLost_Result, 0);
        c.Char(u"PerfectWinner_Score", &R::chPerfectWinner_Score, 0);
        c.Char(u"NormalWinner_Score", &R::chNormalWinner_Score, 0);
        c.Byte(u"Day_Entry_Num", &R::byDay_Entry_Num, 255);
        c.Bool(u"OutSide_Able", &R::bOutSide_Able, false);
        c.Tblidx(u"Info_Index", &R::dwInfo_Index, 0xFFFFFFFF);
        c.Tblidx(u"StageMinClearTime", &R::dwStageMinClearTime, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CRankBattleTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}

bool CRankBattleTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                    const char16_t* bstrData)
{
    const bool ok = CTableColumnConvention::SetTableData(pTbldat, pwszSheetName, strFieldName, bstrData);
    if (!ok && strFieldName == u"Rule_Type" && IsTableDataSheet(pwszSheetName))
        CallErrorCallbackFunction(
            L"[File] : %s\n[Error] : invalid \"Rule_Type\"[%u] (Field Name = %s)", m_wszXmlFileName,
            static_cast<unsigned>(READ_BYTE(bstrData ? bstrData : u"", u"Rule_Type", 255)), strFieldName.c_str());
    return ok;
}

CTable::sCOLUMN_SETTER CRankBattleTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                             const std::u16string& strFieldName)
{
    // The rule column goes through SetTableData, which reports a refused rule with the file name.
    if (strFieldName == u"Rule_Type")
        return CTable::ResolveColumnSetter(pwszSheetName, strFieldName);
    return CTableColumnConvention::ResolveColumnSetter(pwszSheetName, strFieldName);
}
