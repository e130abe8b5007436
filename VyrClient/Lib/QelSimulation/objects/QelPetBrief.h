// A summoned pet's brief and the avatar's own pet's profile as the
// simulation keeps them, filled from their records in the wire library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "VyrShared/VyrWire/records/VyrPetProfileRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

// Another player's pet as the simulation keeps it, filled from its spawn
// record in the wire library.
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

// The avatar's own pet as the simulation keeps it, filled from the record at
// the head of the profile the game server sends.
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

// The owner's handle in the pet's creation data: the avatar's kept profile
// (bytes as they came) holds it in its head, another player's pet brings its
// brief.
inline constexpr std::size_t kPetProfileOwnerAt = 9;
inline std::uint32_t PetDataOwner(const void* data, bool ownersProfile)
{
    std::uint32_t owner = 0xFFFFFFFF;
    if (!data)
        return owner;
    if (ownersProfile) {
        SPetProfileHead head;
        return Vyr_ReadRecord(head, data, SPetProfileHead::kBytes) ? head.hOwner : owner;
    }
    return static_cast<const sSUMMON_PET_BRIEF*>(data)->hOwner;
}

// The pet's NPC row in its creation data, as above.
inline std::uint32_t PetDataNpcTblidx(const void* data, bool ownersProfile)
{
    if (!data)
        return 0xFFFFFFFF;
    if (ownersProfile) {
        SPetProfileHead head;
        return Vyr_ReadRecord(head, data, SPetProfileHead::kBytes) ? head.npcTblidx : 0xFFFFFFFF;
    }
    return static_cast<const sSUMMON_PET_BRIEF*>(data)->npcTblidx;
}
