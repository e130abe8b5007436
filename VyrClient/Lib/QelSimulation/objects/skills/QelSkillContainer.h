// The serials of an owner's learned skills, combo skills and action skills,
// by slot. The owner hands it its messages and its end; it links none itself.
#pragma once
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>

class CQelSob;
struct sSKILL_TBLDAT;

class CQelSkillContainer : public RWS::CEventHandler
{
public:
    static constexpr int kSkillSlots = 60;
    static constexpr int kQZBSkillSlots = 2;
    static constexpr int kActionSkillSlots = 50;

    CQelSkillContainer();
    ~CQelSkillContainer() override = default;

    void HandleEvents(RWS::CMsg&) override {}
    virtual bool Create() { return true; }
    // Deletes every skill, combo and action object it holds and empties the slots.
    void Destroy();

    // A slot out of range is reported and not stored.
    void SetSkillSerial(int slot, std::uint32_t serial);
    void SetQZBSkillSerial(int slot, std::uint32_t serial);
    void SetActionSkillSerial(int slot, std::uint32_t serial);
    // The object in the slot; null for a slot out of range or empty.
    CQelSob* GetSkill(int slot) const;
    CQelSob* GetQZBSkill(int slot) const;
    CQelSob* GetActionSkill(int slot) const;
    // The record held by the attribute of the skill in the slot, or null.
    sSKILL_TBLDAT* GetSkillFromTable(int slot) const;
    // The lowest slot whose object carries the table id, or null.
    CQelSob* GetSkillFromTableId(std::uint32_t tblidx) const;
    CQelSob* GetQZBSkillFromTableId(std::uint32_t tblidx) const;
    CQelSob* GetActionSkillFromTableId(std::uint32_t tblidx) const;
    // The lowest slot holding the serial, or -1.
    int GetSkillSlotIdx(std::uint32_t serial) const;
    int GetQZBSkillSlotIDx(std::uint32_t serial) const;
    // Some skill's table id lies in [low, high]; never with an open bound.
    bool SkillExists(std::uint32_t low, std::uint32_t high) const;

protected:
    // Deletes the skill objects and empties their slots; combo and action slots stay.
    void DestroySkills();

    std::array<std::uint32_t, kSkillSlots> m_ahSkill;
    std::array<std::uint32_t, kQZBSkillSlots> m_ahQZBSkill;
    std::array<std::uint32_t, kActionSkillSlots> m_ahActionSkill;
};
