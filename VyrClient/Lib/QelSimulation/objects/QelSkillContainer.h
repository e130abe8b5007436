// The serials of an owner's learned skills, by slot. The owner hands it its
// messages and its end; it links none itself.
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

    CQelSkillContainer();
    ~CQelSkillContainer() override = default;

    void HandleEvents(RWS::CMsg&) override {}
    virtual bool Create() { return true; }
    // Deletes every skill object it holds and empties the slots.
    void Destroy();

    // A slot outside 0-59 is reported and not stored.
    void SetSkillSerial(int slot, std::uint32_t serial);
    // The object in the slot; null for a slot out of range or empty.
    CQelSob* GetSkill(int slot) const;
    // The record held by the attribute of the skill in the slot, or null.
    sSKILL_TBLDAT* GetSkillFromTable(int slot) const;
    // The lowest slot holding the serial, or -1.
    int GetSkillSlotIdx(std::uint32_t serial) const;

private:
    std::array<std::uint32_t, kSkillSlots> m_ahSkill;
};
