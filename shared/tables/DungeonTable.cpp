// CDungeonTable: records and their columns.
#include "shared/tables/DungeonTable.h"

CDungeonTable::CDungeonTable() : CTableColumnConvention(true) {}
CDungeonTable::~CDungeonTable() = default;

const CTableColumnMap<sDUNGEON_TBLDAT>& CDungeonTable::Columns() const
{
    static const CTableColumnMap<sDUNGEON_TBLDAT> m = [] {
        using R = sDUNGEON_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Dungeon_Type", &R::byDungeon_Type, 255);
        c.Byte(u"Max_Member", &R::byMax_Member, 255);
        c.Tblidx(u"Link_World", &R::dwLink_World, 0xFFFFFFFF);
        c.Byte(u"Min_Level", &R::byMin_Level, 255);
        c.Byte(u"Max_Level", &R::byMax_Level, 255);
        c.Tblidx(u"Need_Item", &R::dwNeed_Item, 0xFFFFFFFF);
        c.Tblidx(u"Honor_Point", &R::dwHonor_Point, 0xFFFFFFFF);
        c.Tblidx(u"Wps_Tblidx", &R::dwWps_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Open_Cine", &R::dwOpen_Cine, 0xFFFFFFFF);
        c.Tblidx(u"Group_Index", &R::dwGroup_Index, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CDungeonTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}

sDUNGEON_TBLDAT* CDungeonTable::FindDataByGroupIdx(std::uint32_t dwGroup, std::uint8_t byDifficulty)
{
    const int type = byDifficulty + 1; // no wrap: difficulty 255 matches nothing
    for (auto& entry : m_mapTableList) {
        auto* rec = static_cast<sDUNGEON_TBLDAT*>(entry.second);
        if (rec->dwGroup_Index == dwGroup && rec->byDungeon_Type == type)
            return rec;
    }
    return nullptr;
}
