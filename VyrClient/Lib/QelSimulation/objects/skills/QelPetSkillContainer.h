// The seven skills of a summoned pet and when its behaviour fires them:
// the use basis, the LP threshold and the use time from its NPC record.
#pragma once
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>

class CQelSob;
struct sSKILL_TBLDAT;

class CQelPetSkillContainer : public RWS::CEventHandler
{
public:
    static constexpr int kSkillSlots = 7;

    CQelPetSkillContainer();

    // The pet's creation (its skills from the globals) and its skill actions.
    void HandleEvents(RWS::CMsg& msg) override;
    bool Create() { return true; }
    void Destroy();

    // A slot above 6 is reported and not stored.
    void SetSkillSerial(int slot, std::uint32_t serial);
    void SetSkillUseBasis(int slot, std::uint8_t basis);
    void SetSkillUseLp(int slot, std::uint16_t lp);
    void SetSkillUseTime(int slot, std::uint16_t time);

    CQelSob* GetSkill(int slot) const;
    sSKILL_TBLDAT* GetSkillFromTable(int slot) const;
    CQelSob* GetSkillFromTableId(std::uint32_t tblidx) const;
    int GetSkillCount() const { return kSkillSlots; }
    // 0 for a slot out of range.
    std::uint8_t GetSkillUseBasis(int slot) const;
    std::uint16_t GetSkillUseLp(int slot) const;
    std::uint16_t GetSkillUseTime(int slot) const;

private:
    std::array<std::uint32_t, kSkillSlots> m_ahSkill;
    std::array<std::uint8_t, kSkillSlots> m_abyUseBasis;
    std::array<std::uint16_t, kSkillSlots> m_awUseLp;
    std::array<std::uint16_t, kSkillSlots> m_awUseTime;

    void CreateEventHandler(RWS::CMsg& msg);
    void SkillActionEventHandler(RWS::CMsg& msg);
};
