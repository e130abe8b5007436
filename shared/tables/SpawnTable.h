// Spawn points of one world (NPC or monster), with the spawn-group index.
#pragma once

#include <map>
#include <vector>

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
    // Filled by AddTable and emptied by Reset alone (the group ends below rely on it).
    SPAWNGROUP m_mapSpawnGroup;

protected:
    void InitNewRecord(sSPAWN_TBLDAT& rec) override;
    void OnReset() override
    {
        m_mapSpawnGroup.clear();
        m_groupEnds.clear();
        m_groupEndCount = 0;
    }

private:
    // Each group in the index has its end remembered (the first record of a
    // later group, or the index's end), so that the next record of the group
    // is filed there rather than by a search of the whole index.
    struct sGROUP_END {
        std::uint32_t group = 0;
        bool used = false;
        SPAWNGROUP::iterator end;
    };

    // Files the record after its group's earlier records.
    void FileInGroup(sSPAWN_TBLDAT* rec);
    // The group below a key the index has just been given, whose end is now that record.
    void MovedGroupEnd(SPAWNGROUP::iterator added);
    // The group's place among the ends: its own, or the free one it would take.
    sGROUP_END& GroupEnd(std::uint32_t group);
    // Twice the places (sixteen at first), the groups placed anew.
    void GrowGroupEnds();

    // Open addressing over a power of two of places, as many as the groups need.
    std::vector<sGROUP_END> m_groupEnds;
    std::size_t m_groupEndCount = 0;
};
