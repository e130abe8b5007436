// The avatar's own values, filled from the avatar information of the world
// entry when the avatar is created.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"

class CQelSobAvatarAttr : public CQelSobPlayerAttr
{
    QEL_DECLARE_FREELIST(CQelSobAvatarAttr)
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;

    // The power level (not the action points, which are m_iAp).
    std::uint32_t GetAP() const;

    std::uint32_t m_uiExp = 1;
    std::uint32_t m_uiMaxExp = 1;
    std::uint32_t m_uiKolda = 0;
    std::uint32_t m_uiSp = 0;
    std::uint32_t m_uiTrevikPoint = 0;
    std::uint32_t m_uiZinTor = 0;
    std::uint32_t m_uiQmxCash = 0;
    std::string m_strAvatarText;

    // The values of the status list beyond the combat ones every character
    // keeps, in the order the server's attribute block carries them.
    std::uint16_t m_wLpRegen = 0;
    std::uint16_t m_wLpSitdownRegen = 0;
    std::uint16_t m_wLpBattleRegen = 0;
    std::uint16_t m_wEpRegen = 0;
    std::uint16_t m_wEpSitdownRegen = 0;
    std::uint16_t m_wEpBattleRegen = 0;
    // From here to the RP drain only the own avatar is told them.
    std::uint16_t m_wApRegen = 0;
    std::uint16_t m_wApSitdownRegen = 0;
    std::uint16_t m_wApDiminution = 0;
    // RP gained per second while charging, and the drain value (a quarter of
    // it goes per second); 0 keeps the RP gauge where it stands.
    std::uint16_t m_wRpChargeRate = 0;
    std::uint16_t m_wRpDiminution = 0;
    // No block carries the two armour penetration rates: they stay 0.
    float m_fPhysicalArmorPenRate = 0.0f;
    float m_fEnergyArmorPenRate = 0.0f;
    std::uint16_t m_wBlockRate = 0;
    std::uint16_t m_wBlockDamageRate = 0;
    std::uint16_t m_wCurseSuccessRate = 0;
    std::uint16_t m_wCurseToleranceRate = 0;
    float m_fPhysicalCriticalDamageRate = 0.0f;
    float m_fEnergyCriticalDamageRate = 0.0f;
    float m_fPhysicalReflection = 0.0f;
    float m_fEnergyDiminution = 0.0f;
    std::uint16_t m_wParalyzeToleranceRate = 0;
    std::uint16_t m_wTerrorToleranceRate = 0;
    std::uint16_t m_wConfusionToleranceRate = 0;
    std::uint16_t m_wStoneToleranceRate = 0;
    std::uint16_t m_wCandyToleranceRate = 0;
    float m_fParalyzeTimeDown = 0.0f;
    float m_fTerrorTimeDown = 0.0f;
    float m_fConfusionTimeDown = 0.0f;
    float m_fStoneTimeDown = 0.0f;
    float m_fCandyTimeDown = 0.0f;
    float m_fBleedTimeDown = 0.0f;
    float m_fPoisonTimeDown = 0.0f;
    float m_fStomachacheTimeDown = 0.0f;
    float m_fBlockCriticalRate = 0.0f;
    std::uint32_t m_uiLpRecoverOnHit = 0;
    float m_fLpRecoverOnHitPercent = 0.0f;
    std::uint32_t m_uiEpRecoverOnHit = 0;
    float m_fEpRecoverOnHitPercent = 0.0f;
    std::uint16_t m_wStomachacheDefence = 0;
    std::uint16_t m_wPoisonDefence = 0;
    std::uint16_t m_wBleedDefence = 0;
    std::uint16_t m_wBurnDefence = 0;
    float m_fMindCurseImmunity = 0.0f;
    float m_fBodyCurseImmunity = 0.0f;
    float m_fChangeCurseImmunity = 0.0f;
    std::uint32_t m_uiWeightLimit = 0;
    float m_fAggroBonus = 0.0f;
    float m_fAggroBonusPercent = 0.0f;
    float m_fHealBonus = 0.0f;
    float m_fHealBonusPercent = 0.0f;
    float m_fHealOverTimeBonus = 0.0f;
    float m_fHealOverTimeBonusPercent = 0.0f;
    std::uint16_t m_wGuardRate = 0;
    float m_fBlockSkillDamage = 0.0f;
    float m_fBlockCurseSuccess = 0.0f;
    float m_fBlockKnockdownSuccess = 0.0f;
    float m_fBlockQzbSuccess = 0.0f;
    float m_fItemUpgradeRate = 0.0f;
    std::uint8_t m_byExpBoost = 0;
    std::uint8_t m_byQuestDropRate = 0;

private:
    void FillFromAvatarInfo();
};
