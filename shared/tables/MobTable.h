// Monsters, with the map from monster group to its first monster.
#pragma once

#include <map>

#include "shared/tables/CharTableData.h"
#include "shared/tables/TableConvention.h"

// A monster record adds its own fields to the bot record in a fixed layout of 584 bytes. The table
// files these records by index and also keeps, for each group, the index of one monster, so that a
// group can be turned into a monster without a scan. Both must change together: adding, updating
// and resetting records each have a matching step for the group map.
struct sMOB_TBLDAT : public sBOT_TBLDAT {
    std::uint32_t dwMobGroup;
    std::uint16_t wMob_Kind;
    bool bShow_Name; // the name shows without a power-reading device
    std::uint8_t byReserved0;
    std::uint32_t dwDrop_Kolda;
    float fDrop_Kolda_Rate;
    std::uint32_t dwExp;
    std::uint8_t byMob_Type;
    std::uint8_t abyReserved1[7];
    bool bSize;
    std::uint8_t byReserved2;
    std::uint16_t wTMQPoint;
    std::uint32_t dropQuestTblidx;
    std::uint32_t dropItemTblidx;
    std::uint8_t byDropRate;
    std::uint8_t byTryCount;
    // With the two drop bytes before them these make 28 bytes, which keeps the following fields
    // aligned.
    std::uint8_t abyReserved3[26];
    std::uint16_t wSightAngle;
    std::uint8_t abyReserved4[2];
    std::uint32_t dwImmunity_Bit_Flag;
    bool bIsWishGemDrop;
    std::uint8_t byReserved5;
    std::uint16_t wClass;
    std::uint16_t wUseRace;
    std::uint8_t abyReserved6[2];
    float fRewardExpRate;
    float fRewardKoldaRate;
    std::uint32_t dwFormulaOffset;
    float fSettingRate_LP;
    float fSettingRate_LPRegen;
    float fSettingRate_PhyOffence;
    float fSettingRate_EngOffence;
    float fSettingRate_PhyDefence;
    float fSettingRate_EngDefence;
    float fSettingRate_AttackRate;
    float fSettingRate_DodgeRate;
    float fSettingPhyOffenceRate;
    float fSettingEngOffenceRate;
    float fSettingRate_Defence_Role;

    // The fields above take 140 bytes and the bot record the other 444.
    int GetDataSize() override { return 584; }
    void SanitizeAfterRead() override
    {
        // This override replaces the base version, so the inherited fields are only put in order
        // if it is called here.
        sBOT_TBLDAT::SanitizeAfterRead();
        SanitizeBool(bShow_Name);
        SanitizeBool(bSize);
        SanitizeBool(bIsWishGemDrop);
    }
};

class CMobTable : public CTableConvention<sMOB_TBLDAT>
{
public:
    typedef std::map<std::uint32_t, TBLIDX> MOBGROUP;

    CMobTable();
    ~CMobTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

    // The first monster of a group; 0 for an unknown group.
    TBLIDX FindTblidxByGroup(std::uint32_t dwMobGroup);

protected:
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
    // Groups are dropped with the records, or a lookup could name a monster that is no longer
    // held.
    void OnReset() override { m_mapMobGroup.clear(); }

private:
    void ForgetGroupOf(const sMOB_TBLDAT& rec);

    // Holds indexes rather than pointers, so replacing a record under the same index leaves no
    // dangling entry.
    MOBGROUP m_mapMobGroup;
};
