// CQuestRewardTable: reward records and their slot columns.
#include "shared/tables/QuestRewardTable.h"

#include <cstdio>

#include <cstring>

CQuestRewardTable::CQuestRewardTable() {}
CQuestRewardTable::~CQuestRewardTable() = default;

void CQuestRewardTable::InitNewRecord(sQUEST_REWARD_TBLDAT& rec)
{
    std::memset(rec.aDefReward, 0xFF, sizeof rec.aDefReward);
    std::memset(rec.aSelReward, 0xFF, sizeof rec.aSelReward);
}

const CTableColumnMap<sQUEST_REWARD_TBLDAT>& CQuestRewardTable::Columns() const
{
    static const CTableColumnMap<sQUEST_REWARD_TBLDAT> m = [] {
        using R = sQUEST_REWARD_TBLDAT;
        using Map = CTableColumnMap<R>;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Def_Reward_EXP", &R::dwDef_Reward_EXP);
        c.Tblidx(u"Def_Reward_Kelto", &R::dwDef_Reward_Kelto);
        for (int selectable = 0; selectable < 2; ++selectable) {
            sQUEST_REWARD_SLOT(R::*slots)[R::kSlots] = selectable ? &R::aSelReward : &R::aDefReward;
            const char* prefix = selectable ? "Sel" : "Def";
            for (int n = 0; n < R::kSlots; ++n) {
                char format[40];
                std::snprintf(format, sizeof format, "%s_Reward_Type_%%d", prefix);
                const std::u16string type = Map::Name(format, n);
                c.Custom(type, [slots, n, type](R& r, const char16_t* cell) {
                    (r.*slots)[n].byType = CTable::READ_BYTE(cell, type.c_str(), 255);
                    return true;
                });
                std::snprintf(format, sizeof format, "%s_Reward_Idx_%%d", prefix);
                c.Custom(Map::Name(format, n), [slots, n](R& r, const char16_t* cell) {
                    (r.*slots)[n].dwIdx = CTable::READ_TBLIDX(cell);
                    return true;
                });
                std::snprintf(format, sizeof format, "%s_Reward_Val_%%d", prefix);
                c.Custom(Map::Name(format, n), [slots, n](R& r, const char16_t* cell) {
                    (r.*slots)[n].dwVal = CTable::READ_TBLIDX(cell);
                    return true;
                });
            }
        }
        return c;
    }();
    return m;
}

bool CQuestRewardTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
