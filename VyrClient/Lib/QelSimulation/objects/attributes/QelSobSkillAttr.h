// The values of a learned skill: its table record, a private copy that the
// passive skills change, its experience and its RP bonus setting.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "shared/tables/SkillTable.h"

#include <array>
#include <cstdint>

struct sVYR_UPDATED_SKILL_DATA;

class CQelSobSkillAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobSkillAttr)
public:
    static constexpr int kPassiveKinds = 8;

    void HandleEvents(RWS::CMsg& msg) override;

    const sSKILL_TBLDAT* GetSkillTbl() const { return &m_sSkillTbl; }
    // The last skill of its upgrade chain.
    bool IsMasterSkill() const { return m_sSkillTbl.dwNext_Skill_Tblidx == 0xFFFFFFFF; }
    // Remembers the change, so that an upgrade applies it again, and writes it
    // into the copy; kinds above 7 are ignored.
    void UpdatePassiveEffect(const sVYR_UPDATED_SKILL_DATA* data);

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    const sSKILL_TBLDAT* m_pSkillTbl = nullptr;
    sSKILL_TBLDAT m_sSkillTbl{};
    std::uint16_t m_wExp = 0;
    std::uint8_t m_byRpBonusType = 255; // none
    std::int32_t m_bRpBonusAuto = 0;

private:
    std::uint8_t m_byPassiveMask = 0;
    std::array<std::array<std::uint8_t, 15>, kPassiveKinds> m_aPassiveValue{};

    bool TakeRecord(std::uint32_t tblidx);
    void ApplyPassive(int kind);
};
