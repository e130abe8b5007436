// The pets a living actor has summoned: five serial slots, free ones all ones.
#pragma once
#include <array>
#include <cstdint>

class CQelPetBuffer
{
public:
    static constexpr int kSlots = 5;

    bool Create() { return true; }
    void Destroy() {}
    // The first free slot takes it; nothing when all are used.
    void AddPet(std::uint32_t serial);
    // Frees every slot that holds it.
    void RemovePet(std::uint32_t serial);
    std::uint32_t GetPet(int slot) const { return slot >= 0 && slot < kSlots ? m_ahPet[slot] : 0xFFFFFFFF; }

private:
    std::array<std::uint32_t, kSlots> m_ahPet{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
};
