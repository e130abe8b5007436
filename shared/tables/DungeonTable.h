// Dungeons and who may enter them.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sDUNGEON_TBLDAT : public sTBLDAT {
    std::uint8_t byDungeon_Type;
    std::uint8_t byMax_Member;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwLink_World;
    std::uint8_t byMin_Level;
    std::uint8_t byMax_Level;
    std::uint8_t abyReserved1[2];
    std::uint32_t dwNeed_Item;
    std::uint32_t dwHonor_Point;
    std::uint32_t dwWps_Tblidx;
    std::uint32_t dwOpen_Cine;
    std::uint32_t dwGroup_Index;

    int GetDataSize() override { return 36; }
};

class CDungeonTable : public CTableColumnConvention<sDUNGEON_TBLDAT>
{
public:
    CDungeonTable();
    ~CDungeonTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    // The first dungeon, by index, of a group whose type is the difficulty plus one.
    sDUNGEON_TBLDAT* FindDataByGroupIdx(std::uint32_t dwGroup, std::uint8_t byDifficulty);

protected:
    const CTableColumnMap<sDUNGEON_TBLDAT>& Columns() const override;
};
