// CWishgemRewardTable: records and their columns.
#include "shared/tables/WishgemRewardTable.h"

// Maps the reward columns to record fields and inserts each record into the table. Columns builds
// the map once and returns the same object afterwards, while AddTable leaves the decision to
// accept a record to InsertRecord.
CWishgemRewardTable::CWishgemRewardTable() {}
CWishgemRewardTable::~CWishgemRewardTable() = default;

const CTableColumnMap<sWISHGEM_REWARD_TBLDAT>& CWishgemRewardTable::Columns() const
{
    static const CTableColumnMap<sWISHGEM_REWARD_TBLDAT> m = [] {
        using R = sWISHGEM_REWARD_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Ball_Type", &R::byBall_Type, 255);
        c.Byte(u"Reward_Category_Depth", &R::byReward_Category_Depth, 255);
        c.Tblidx(u"Reward_Category_Name", &R::dwReward_Category_Name, 0xFFFFFFFF);
        c.Tblidx(u"Reward_Category_Dialog", &R::dwReward_Category_Dialog, 0xFFFFFFFF);
        c.Byte(u"Reward_Type", &R::byReward_Type, 255);
        c.Tblidx(u"Reward_Name", &R::dwReward_Name, 0xFFFFFFFF);
        c.Tblidx(u"Reward_Link_Tblidx", &R::dwReward_Link_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Reward_Kolda", &R::dwReward_Kolda, 0xFFFFFFFF);
        c.Tblidx(u"Reward_Dialog_1", &R::dwReward_Dialog_1, 0xFFFFFFFF);
        c.Tblidx(u"Reward_Dialog_2", &R::dwReward_Dialog_2, 0xFFFFFFFF);
        c.Tblidx(u"class_bit", &R::dwclass_bit, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CWishgemRewardTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    // Neither flag is looked at, so a reload or an update takes the same path as a first load,
    // unlike CVehicleTable, which passes bReload on to FileRecord.
    return InsertRecord(pTbldat);
}
