// The columns of the character and bot record bases, shared by the player,
// NPC and monster tables; each table passes the defaults it reads them with.
#pragma once

#include <cmath>
#include <limits>

#include "shared/tables/CharTableData.h"
#include "shared/tables/TableColumnMap.h"

struct sCHAR_COLUMN_DEFAULTS {
    bool bLPAsWord;                 // "Basic_LP" read as a word into the 32-bit field
    std::uint16_t wPoints;          // "Basic_EP" and the two defences
    const char16_t* pwszStatPrefix; // before "Str", "Con", ...
    std::uint16_t wStats;
    std::uint16_t wRates; // attack speed and the five rates
    float fAttackRange;
};

// Departure [unset-radius-mean]: a sum too large for a float (two unset radii, FLT_MAX each) is
// halved before it is added, where the plain half sum would give an infinite radius; every
// sum that fits is (x + z) * 0.5 exactly as the plain form gives it.
inline float MeanRadius(float x, float z)
{
    const float sum = x + z;
    if (std::isfinite(sum) || !std::isfinite(x) || !std::isfinite(z))
        return sum * 0.5f;
    return x * 0.5f + z * 0.5f;
}

template <class R>
void AddCharColumns(CTableColumnMap<R>& c, const sCHAR_COLUMN_DEFAULTS& d)
{
    c.Tblidx(u"Tblidx", &R::tblidx);
    if (d.bLPAsWord)
        c.WordWide(u"Basic_LP", &R::dwBasic_LP, 0xFFFF);
    else
        c.Tblidx(u"Basic_LP", &R::dwBasic_LP);
    c.Word(u"Basic_EP", &R::wBasic_EP, d.wPoints);
    c.Word(u"Basic_Physical_Defence", &R::wBasicPhysicalDefence, d.wPoints);
    c.Word(u"Basic_Energy_Defence", &R::wBasicEnergyDefence, d.wPoints);
    const std::u16string prefix = d.pwszStatPrefix;
    c.Word(prefix + u"Str", &R::wBasicStr, d.wStats);
    c.Word(prefix + u"Con", &R::wBasicCon, d.wStats);
    c.Word(prefix + u"Foc", &R::wBasicFoc, d.wStats);
    c.Word(prefix + u"Dex", &R::wBasicDex, d.wStats);
    c.Word(prefix + u"Sol", &R::wBasicSol, d.wStats);
    c.Word(prefix + u"Eng", &R::wBasicEng, d.wStats);
    c.Float(u"Scale", &R::fScale, 1.0f);
    c.Word(u"Attack_Speed_Rate", &R::wAttackSpeedRate, d.wRates);
    c.Byte(u"Attack_Type", &R::byAttackType, 255);
    c.Float(u"Attack_Range", &R::fAttackRange, d.fAttackRange);
    c.Word(u"Basic_Attack_Rate", &R::wAttackRate, d.wRates);
    c.Word(u"Basic_Dodge_Rate", &R::wDodgeRate, d.wRates);
    c.Word(u"Basic_Block_Rate", &R::wBlockRate, d.wRates);
    c.Word(u"Basic_Curse_Success_Rate", &R::wCurseSuccessRate, d.wRates);
    c.Word(u"Basic_Curse_Tolerance_Rate", &R::wCurseToleranceRate, d.wRates);
    c.Word(u"Basic_Aggro_Point", &R::wBasicAggroPoint, 0);
}

template <class R>
void AddBotColumns(CTableColumnMap<R>& c, std::uint8_t byLevelDefault)
{
    constexpr float kMaxFloat = std::numeric_limits<float>::max();
    c.Bool(u"Validity_Able", &R::bValidity_Able);
    c.Tblidx(u"Name", &R::Name);
    c.Custom(u"Name_Text", [](R& r, const char16_t* cell) {
        CTable::READ_STRINGW(cell, r.wszNameText, 41, L"");
        return CTable::READ_STRING(cell, r.szNameText, sizeof r.szNameText, "");
    });
    c.String(u"Model", &R::szModel);
    c.Byte(u"Level", &R::byLevel, byLevelDefault);
    c.Hex32(u"Ai_Bit_Flag", &R::dwAi_Bit_Flag);
    c.Word(u"LP_Regeneration", &R::wLP_Regeneration, 0);
    c.Word(u"EP_Regeneration", &R::wEP_Regeneration, 0);
    c.Byte(u"Battle_Attribute", &R::byBattle_Attribute, 0);
    c.Word(u"Basic_Physical_Offence", &R::wBasicPhysicalOffence, 0xFFFF);
    c.Word(u"Basic_Energy_Offence", &R::wBasicEnergyOffence, 0xFFFF);
    c.Float(u"Walk_Speed_Origin", &R::fWalk_Speed_Origin, 0.0f);
    c.Float(u"Walk_Speed", &R::fWalk_Speed, 0.0f);
    c.Float(u"Run_Speed_Origin", &R::fRun_Speed_Origin, 0.0f);
    c.Float(u"Run_Speed", &R::fRun_Speed, 0.0f);
    c.Float(u"Radius_X", &R::fRadius_X, kMaxFloat);
    c.Float(u"Radius_Z", &R::fRadius_Z, kMaxFloat);
    c.ByteWide(u"Sight_Range", &R::wSight_Range, 0);
    c.ByteWide(u"Scan_Range", &R::wScan_Range, 0);
    c.Numbered("Use_Skill_Time_%d", 1, 7, &R::wUse_Skill_Time, CTableReaders::Word(0xFFFF));
    c.Numbered("Use_Skill_Tblidx_%d", 1, 7, &R::use_Skill_Tblidx, CTableReaders::Tblidx());
    c.Numbered("Use_Skill_Basis_%d", 1, 7, &R::byUse_Skill_Basis, CTableReaders::Byte(255));
    c.Numbered("Use_Skill_LP_%d", 1, 7, &R::wUse_Skill_LP, CTableReaders::Word(0xFFFF));
    c.Byte(u"Visible_Sight_Range", &R::byVisible_Sight_Range, 255);
    c.String(u"Camera_Bone_Name", &R::szCamera_Bone_Name);
    c.Word(u"Attack_Cool_Time", &R::wAttackCoolTime, 0);
    c.Float(u"Fly_Height", &R::fFly_Height, kMaxFloat);
    c.Bool(u"Spawn_Animation", &R::bSpawn_Animation);
    c.Tblidx(u"Dialog_Group", &R::dwDialogGroup);
    c.String(u"ILLust", &R::szILLust);
    c.Tblidx(u"Alliance_Idx", &R::dwAllianceIdx);
    c.Word(u"Aggro_Max_Count", &R::wAggroMaxCount, 0);
}
