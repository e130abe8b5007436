/*
 * Builds the two packets of the avatar's own pet from one OwnPetProfile, so the handle, owner,
 * life and energy agree between them. PetCharInfo lays the profile out by hand at fixed byte
 * offsets, while OwnPetCreate fills a brief record and hands its bytes to ObjectCreate as the
 * spawn's own block.
 */
#include "tools/netpeer/PetPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"

#include <cstring>

namespace vyr::netpeer {

namespace {

// The argument's type decides how many bytes are written, hence the explicit uint16_t at offset
// 37. memcpy also allows the odd offsets, where a direct store would be misaligned.
template <class T>
void Put(std::uint8_t* at, const T& value)
{
    std::memcpy(at, &value, sizeof value);
}

} // namespace

Bytes PetCharInfo(const OwnPetProfile& pet)
{
    sGU_PET_CHAR_INFO p;
    p.hPet = pet.handle;
    p.byPetIndex = pet.index;
    std::uint8_t* profile = p.abyProfile.bytes.data();
    profile[0] = 1; // a summoned pet
    Put(profile + 1, pet.handle);
    Put(profile + 5, pet.npcTblidx);
    Put(profile + 9, pet.owner);
    Put(profile + 13, pet.lp);
    Put(profile + 17, pet.maxLp);
    Put(profile + 21, pet.ep);
    Put(profile + 23, pet.maxEp);
    Put(profile + 25, pet.walkSpeed);
    Put(profile + 29, pet.runSpeed);
    Put(profile + 33, 100.0f);
    Put(profile + 37, std::uint16_t{1000});
    Put(profile + 39, 2.0f);
    // Six two-byte values fill offsets 43 to 54.
    for (std::size_t i = 0; i < 6; ++i)
        Put(profile + 43 + 2 * i, pet.battle[i]);
    p.wTailLength = static_cast<std::uint16_t>(kPetProfileMoreBytes);
    return Wire(p.Body());
}

Bytes OwnPetCreate(const ObjectPlacement& at, const OwnPetProfile& pet)
{
    SSummonPetBriefRecord brief;
    brief.byPetKind = 1;
    brief.dwPetId = pet.handle;
    brief.npcTblidx = pet.npcTblidx;
    brief.hOwner = pet.owner;
    brief.fLastRunningSpeed = pet.runSpeed;
    brief.fSkillAnimationSpeedModifier = 100.0f;
    brief.dwCurLP = pet.lp;
    brief.wCurEP = pet.ep;
    brief.dwMaxLP = pet.maxLp;
    brief.wMaxEP = pet.maxEp;
    return ObjectCreate(at, VYR_SPAWN_PET, RecordBytes(brief));
}

} // namespace vyr::netpeer
