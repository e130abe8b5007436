// The game server's packets of the avatar's own pet as the scripted peer sends
// them: the pet's profile notice, then the pet coming into view beside its owner.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <cstdint>

namespace vyr::netpeer {

struct OwnPetProfile {
    std::uint32_t handle = 0;
    std::uint8_t index = 0; // among the avatar's pets
    std::uint32_t npcTblidx = 0;
    std::uint32_t owner = 0;
    std::uint32_t lp = 0, maxLp = 0;
    std::uint16_t ep = 0, maxEp = 0;
    float walkSpeed = 3.0f, runSpeed = 6.0f;
    std::uint16_t battle[6] = {}; // physical offence, defence, energy offence, defence, attack and dodge rates
};

// GU_PET_CHAR_INFO: the pet's handle, its index and its profile (kind, id, NPC row, owner, life, energy, speeds and
// battle values at the profile's offsets).
Bytes PetCharInfo(const OwnPetProfile& pet);
// GU_OBJECT_CREATE of a pet: its brief names the owner, whose own pet it is.
Bytes OwnPetCreate(const ObjectPlacement& at, const OwnPetProfile& pet);

} // namespace vyr::netpeer
