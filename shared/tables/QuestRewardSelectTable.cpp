// CQuestRewardSelectTable: records known by their index alone.
#include "shared/tables/QuestRewardSelectTable.h"

CQuestRewardSelectTable::CQuestRewardSelectTable() {}
CQuestRewardSelectTable::~CQuestRewardSelectTable() = default;

const CTableColumnMap<sQUEST_REWARD_SELECT_TBLDAT>& CQuestRewardSelectTable::Columns() const
{
    static const CTableColumnMap<sQUEST_REWARD_SELECT_TBLDAT> m = [] {
        CTableColumnMap<sQUEST_REWARD_SELECT_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sQUEST_REWARD_SELECT_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CQuestRewardSelectTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
