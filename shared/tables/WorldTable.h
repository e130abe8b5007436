// World records: resources, start and exit points, battle areas and the file
// names of each world's placed-object and spawn tables.
#pragma once

#include "shared/tables/TableConvention.h"

// Bit 0 of a world record's flight byte: no flying in this world.
constexpr std::uint8_t VYR_WORLD_NO_FLIGHT = 0x01;

// Gives the layout of one world record and the table class that fills and stores it. Column rules
// write the named fields, while the reserved members only hold their place in the layout. After a
// whole record is read, SanitizeAfterRead makes its strings and bools fit for use; AddTable is the
// step that deals with its directions.
struct sWORLD_TBLDAT : public sTBLDAT {
    char szName[33];
    std::uint8_t byReserved0;
    char16_t wszName[33];
    bool bDynamic;
    std::uint8_t byFlightFlags; // VYR_WORLD_NO_FLIGHT; filled by the binary form only
    std::uint8_t abyReserved1[2];
    std::uint32_t dwDynamicCreateCount;
    std::uint32_t dwReserved2;
    std::uint8_t byDoorType;
    std::uint8_t abyReserved3[3];
    // Holds milliseconds: the column rule multiplies the sheet's number by 1000 while reading.
    std::uint32_t dwDestroyTimeInMilliSec;
    char16_t wszMobSpawn_Table_Name[65];
    char16_t wszNpcSpawn_Table_Name[65];
    char16_t wszObjSpawn_Table_Name[65];
    // The three arrays of 65 two-byte units above take 390 bytes; these two bring the vectors that
    // follow to a multiple of four.
    std::uint8_t abyReserved4[2];
    CQelVector vStart;
    CQelVector vEnd;
    CQelVector vStandardLoc;
    CQelVector vBattleStartLoc;
    CQelVector vBattleEndLoc;
    CQelVector avReserved5[2];
    CQelVector vOutSideBattleStartLoc;
    CQelVector vOutSideBattleEndLoc;
    CQelVector vSpectatorStartLoc;
    CQelVector vSpectatorEndLoc;
    CQelVector vDefaultLoc;
    CQelVector vDefaultDir;
    CQelVector vStart1Loc;
    CQelVector vStart1Dir;
    CQelVector vStart2Loc;
    CQelVector vStart2Dir;
    CQelVector avReserved6[4];
    float fSplitSize;
    bool bNight_Able;
    std::uint8_t byStatic_Time;
    std::uint16_t wFuncFlag;
    std::uint8_t byWorldRuleType;
    std::uint8_t abyReserved7[3];
    std::uint32_t worldRuleTbldx;
    std::uint32_t outWorldTblidx;
    CQelVector outWorldLoc;
    CQelVector outWorldDir;
    char16_t wszResourceFolder[65];
    std::uint8_t abyReserved8[2];
    float fBGMRestTime;
    std::uint32_t dwWorldResourceID;
    float fFreeCamera_Height;
    char16_t wszEnterResourceFlash[33];
    char16_t wszLeaveResourceFlash[33];
    std::uint32_t wpsLinkIndex;
    std::uint8_t byStartPointRange;
    // Element 0 belongs to the column numbered 1, and the drop rates below are numbered in the
    // same way.
    std::uint8_t abyWishgemHaveRate[5];
    std::uint8_t abyWishgemDropRate[5];
    std::uint8_t abyReserved9[5];

    // The declared fields take 1104 bytes and the inherited tblidx 4. A new field should therefore
    // take its room from reserved bytes, or this number and the binary form change with it.
    int GetDataSize() override { return 1108; }
    void SanitizeAfterRead() override;
};

class CWorldTable : public CTableConvention<sWORLD_TBLDAT>
{
public:
    CWorldTable();
    ~CWorldTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
