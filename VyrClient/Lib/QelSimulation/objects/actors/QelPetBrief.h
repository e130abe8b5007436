// The brief record of another player's summoned pet as the game server
// sends it, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct sSUMMON_PET_BRIEF {
    std::uint8_t byPetKind;
    std::uint32_t dwPetId;
    std::uint32_t npcTblidx;
    std::uint8_t byReserved0;
    std::uint32_t hOwner;
    float fLastRunningSpeed;
    std::uint32_t dwReserved1;
    float fSkillAnimationSpeedModifier; // a percentage
    std::uint32_t dwCurLP;
    std::uint16_t wCurEP;
    std::uint32_t dwMaxLP;
    std::uint16_t wMaxEP;
    std::uint16_t wAttackSpeedRate;
    std::uint8_t byReserved2;
};
#pragma pack(pop)
static_assert(offsetof(sSUMMON_PET_BRIEF, hOwner) == 10);
static_assert(offsetof(sSUMMON_PET_BRIEF, dwCurLP) == 26);
static_assert(offsetof(sSUMMON_PET_BRIEF, wAttackSpeedRate) == 38);
static_assert(sizeof(sSUMMON_PET_BRIEF) == 41);

// The avatar's own pet as the game server describes it, in the first bytes
// of the profile it sends (the rest is not read).
#pragma pack(push, 1)
struct sPET_PROFILE {
    std::uint8_t byPetKind;
    std::uint32_t dwPetId;
    std::uint32_t npcTblidx;
    std::uint32_t hOwner;
    std::uint32_t dwCurLP;
    std::uint32_t dwMaxLP;
    std::uint16_t wCurEP;
    std::uint16_t wMaxEP;
    float fWalkSpeed;
    float fRunSpeed;
    float fSkillAnimationSpeedModifier; // a percentage
    std::uint16_t wAttackSpeedRate;
    float fAttackRange;
    std::uint16_t wPhysicalOffence;
    std::uint16_t wPhysicalDefence;
    std::uint16_t wEnergyOffence;
    std::uint16_t wEnergyDefence;
    std::uint16_t wAttackRate;
    std::uint16_t wDodgeRate;
};
#pragma pack(pop)
static_assert(offsetof(sPET_PROFILE, hOwner) == 9);
static_assert(offsetof(sPET_PROFILE, fWalkSpeed) == 25);
static_assert(offsetof(sPET_PROFILE, fAttackRange) == 39);
static_assert(sizeof(sPET_PROFILE) == 55);

// The owner's handle in the pet's creation data: the avatar's kept profile
// holds it at 9, another player's brief at 10.
inline constexpr std::size_t kPetProfileOwnerAt = 9;
inline std::uint32_t PetDataOwner(const void* data, bool ownersProfile)
{
    std::uint32_t owner = 0xFFFFFFFF;
    if (data)
        std::memcpy(&owner,
                    static_cast<const std::uint8_t*>(data) +
                        (ownersProfile ? kPetProfileOwnerAt : offsetof(sSUMMON_PET_BRIEF, hOwner)),
                    sizeof owner);
    return owner;
}
