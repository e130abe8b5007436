// Spawn points of one world (NPC or monster), with the spawn-group index.
#pragma once

#include <map>

#include "shared/tables/TableConvention.h"

struct sSPAWN_TBLDAT : public sTBLDAT {
    std::uint32_t mob_Tblidx;
    CQelVector vSpawn_Loc;
    CQelVector vSpawn_Dir;
    std::uint8_t bySpawn_Loc_Range;
    std::uint8_t bySpawn_Quantity;
    std::uint16_t wSpawn_Cool_Time;
    std::uint8_t bySpawn_Move_Type;
    std::uint8_t byWander_Range;
    std::uint8_t byMove_Range;
    std::uint8_t byReserved0;
    std::uint32_t path_Table_Index;
    CQelVector vFollowDistance;
    std::uint32_t playScript;
    std::uint32_t playScriptScene;
    std::uint32_t aiScript;
    std::uint32_t aiScriptScene;
    std::uint32_t dwParty_Index;
    bool bParty_Leader;
    std::uint8_t abyReserved1[3];
    std::uint32_t spawnGroupId;

    int GetDataSize() override { return 84; }
    void SanitizeAfterRead() override { SanitizeBool(bParty_Leader); }
};

class CSpawnTable : public CTableConvention<sSPAWN_TBLDAT>
{
public:
    typedef std::multimap<std::uint32_t, sSPAWN_TBLDAT*> SPAWNGROUP;

    CSpawnTable();
    ~CSpawnTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

    // Records by spawn group, in the order they were added; non-owning.
    SPAWNGROUP m_mapSpawnGroup;

protected:
    void InitNewRecord(sSPAWN_TBLDAT& rec) override;
    void OnReset() override { m_mapSpawnGroup.clear(); }
};
