// Record bases shared by the player-character, NPC and monster records.
#pragma once

#include "shared/tables/Table.h"

// Two record bases stack up here: the character fields, and on top of them the fields that bots
// add. The column helpers fill them by member name, while the reserved arrays keep the fields at
// fixed places, so inserting or reordering a field moves everything after it. Text and flags in
// the bot part are repaired by SanitizeAfterRead.
struct sCHAR_TBLDAT : public sTBLDAT {
    std::uint32_t dwBasic_LP;
    std::uint16_t wBasic_EP;
    std::uint16_t wBasicPhysicalDefence;
    std::uint16_t wBasicEnergyDefence;
    std::uint16_t wBasicStr;
    std::uint16_t wBasicCon;
    std::uint16_t wBasicFoc;
    std::uint16_t wBasicDex;
    std::uint16_t wBasicSol;
    std::uint16_t wBasicEng;
    // The nine words before this end on a 2-byte boundary; these bytes bring fScale to a multiple
    // of four.
    std::uint8_t abyCharReserved0[2];
    float fScale;
    std::uint16_t wAttackSpeedRate;
    std::uint8_t byAttackType;
    std::uint8_t byCharReserved1;
    float fAttackRange;
    std::uint16_t wAttackRate;
    std::uint16_t wDodgeRate;
    std::uint16_t wBlockRate;
    std::uint16_t wCurseSuccessRate;
    std::uint16_t wCurseToleranceRate;
    std::uint8_t abyCharReserved2[2];
    float fRadius; // mean of radius X and Z, set by the NPC and monster tables
    std::uint16_t wBasicAggroPoint;
    std::uint8_t abyCharReserved3[2];
};

struct sBOT_TBLDAT : public sCHAR_TBLDAT {
    bool bValidity_Able;
    std::uint8_t abyBotReserved0[3];
    std::uint32_t Name;
    // Room for 40 units and the terminator. The "Name_Text" column fills this and the narrow
    // szNameText from the same cell.
    char16_t wszNameText[41];
    char szModel[33];
    std::uint8_t byLevel;
    std::uint8_t byGrade;
    std::uint8_t abyBotReserved1[3];
    std::uint32_t dwAi_Bit_Flag;
    std::uint16_t wLP_Regeneration;
    std::uint16_t wEP_Regeneration;
    std::uint8_t byAttack_Animation_Quantity;
    std::uint8_t byBattle_Attribute;
    std::uint16_t wBasicPhysicalOffence;
    std::uint16_t wBasicEnergyOffence;
    std::uint8_t abyBotReserved2[2];
    float fWalk_Speed_Origin;
    float fWalk_Speed;
    float fRun_Speed_Origin;
    float fRun_Speed;
    float fRadius_X;
    float fRadius_Z;
    // Both ranges are words, though AddBotColumns reads them with its byte-wide reader.
    std::uint16_t wSight_Range;
    std::uint16_t wScan_Range;
    // The four Use_Skill arrays run in parallel: entry i of each describes the same skill, and
    // entry 0 comes from the columns numbered 1.
    std::uint16_t wUse_Skill_Time[7];
    std::uint8_t abyBotReserved3[2];
    std::uint32_t use_Skill_Tblidx[7];
    std::uint8_t byUse_Skill_Basis[7];
    std::uint8_t byBotReserved4;
    std::uint16_t wUse_Skill_LP[7];
    std::uint8_t byVisible_Sight_Range;
    char szCamera_Bone_Name[33];
    std::uint16_t wAttackCoolTime;
    std::uint8_t abyBotReserved5[2];
    float fFly_Height;
    char szNameText[41];
    bool bSpawn_Animation;
    std::uint8_t abyBotReserved6[2];
    std::uint32_t dwDialogGroup;
    char szILLust[33];
    std::uint8_t abyBotReserved7[3];
    std::uint32_t dwAllianceIdx;
    std::uint16_t wAggroMaxCount;
    std::uint8_t abyBotReserved8[2];
    std::uint32_t dwNpcAttributeFlag;
    std::uint16_t wStomachacheDefence;
    std::uint16_t wPoisonDefence;
    std::uint16_t wBleedDefence;
    std::uint16_t wBurnDefence;

    // A derived record that overrides this must call it too, or the bot fields go unrepaired.
    void SanitizeAfterRead() override
    {
        // Ends each text at its last element, so a full array without a terminator cannot be read
        // past its end.
        wszNameText[40] = 0;
        szModel[32] = 0;
        szCamera_Bone_Name[32] = 0;
        szNameText[40] = 0;
        szILLust[32] = 0;
        // A bool holding any byte but 0 or 1 is undefined in C++, so raw flags are put right
        // before use.
        SanitizeBool(bValidity_Able);
        SanitizeBool(bSpawn_Animation);
    }
};
