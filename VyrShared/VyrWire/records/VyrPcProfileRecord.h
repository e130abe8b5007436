// The avatar's character profile as the avatar's character information
// carries it (417 bytes from byte 7 of the packet): the PC record, the name
// and looks, the life values, money and points, the attribute block and the
// speeds, then the help hints, the bind point, the class-change and crafting
// values and the game-master flag. The bytes between the named fields are
// kept as they came. The crafting level (u8 at 366) and experience (u32 at
// 367) are this project's reading of those bytes.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_profile {
inline constexpr std::size_t kNameUnits = 17; // UTF-16, NUL-terminated when shorter
inline constexpr std::size_t kAbilities = 6;
inline constexpr std::size_t kOffences = 4;
inline constexpr std::size_t kTimeChanges = 6;
// The three kept blocks: where each starts in the profile and its length.
inline constexpr std::size_t kKept0At = 179;
inline constexpr std::size_t kKept0Bytes = 352 - kKept0At;
inline constexpr std::size_t kKept1At = 371;
inline constexpr std::size_t kKept1Bytes = 398 - kKept1At;
inline constexpr std::size_t kKept2At = 399;
inline constexpr std::size_t kKept2Bytes = 417 - kKept2At;
} // namespace vyr_profile

struct sPC_PROFILE_RECORD : CVyrWireRecord<sPC_PROFILE_RECORD> {
    static constexpr std::size_t kBytes = 417;
    std::uint32_t tblidx = 0;
    std::uint8_t bIsAdult = 0;
    WireArray<std::uint16_t, vyr_profile::kNameUnits> awchName;
    std::uint32_t charId = 0;
    std::uint8_t byReserved0 = 0;
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    std::uint8_t byLevel = 0;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint32_t dwCurEP = 0;
    std::uint32_t dwMaxEP = 0;
    std::int32_t iCurAP = 0;
    std::int32_t iMaxAP = 0;
    std::uint32_t dwMaxRP = 0;
    std::uint32_t dwExp = 0;
    std::uint32_t dwMaxExp = 0;
    std::uint32_t dwKolda = 0;
    std::uint32_t dwSpPoint = 0;
    std::uint32_t dwTrevikPoint = 0;
    std::uint32_t dwZinTor = 0;
    std::uint32_t dwReputation = 0;
    std::uint32_t dwQmxCash = 0;
    WireArray<std::uint16_t, vyr_profile::kAbilities> awAbility; // Str, Con, Foc, Dex, Sol, Eng
    std::uint16_t wAttackSpeedRate = 0;
    // physical offence and defence, energy offence and defence
    WireArray<std::uint16_t, vyr_profile::kOffences> awOffence;
    float fAttackRange = 0;
    // casting, cool and keep time, DOT value and time, required EP
    WireArray<float, vyr_profile::kTimeChanges> afTimeChange;
    float fWalkSpeed = 0;
    float fRunSpeed = 0;
    float fFlySpeed = 0;
    float fFlyDashSpeed = 0;
    float fFlyAccelSpeed = 0;
    WireBytes<vyr_profile::kKept0Bytes> abyKept0;
    std::uint32_t dwHelpHintBits = 0; // the help hints already shown
    std::uint8_t byBindType = 0;
    std::uint32_t bindWorldId = 0;
    std::uint32_t bindObjectTblidx = 0;
    std::uint8_t bCanChangeClass = 0;
    std::uint8_t byMixLevel = 0; // the crafting level and experience the avatar enters with
    std::uint32_t dwMixExp = 0;
    WireBytes<vyr_profile::kKept1Bytes> abyKept1;
    std::uint8_t bIsGameMaster = 0; // 1 marks a game-master account
    WireBytes<vyr_profile::kKept2Bytes> abyKept2;
    static auto Fields(auto& p)
    {
        return std::tie(p.tblidx, p.bIsAdult, p.awchName, p.charId, p.byReserved0, p.byFace, p.byHair, p.byHairColor,
                        p.bySkinColor, p.byLevel, p.dwCurLP, p.dwMaxLP, p.dwCurEP, p.dwMaxEP, p.iCurAP, p.iMaxAP,
                        p.dwMaxRP, p.dwExp, p.dwMaxExp, p.dwKolda, p.dwSpPoint, p.dwTrevikPoint, p.dwZinTor,
                        p.dwReputation, p.dwQmxCash, p.awAbility, p.wAttackSpeedRate, p.awOffence, p.fAttackRange,
                        p.afTimeChange, p.fWalkSpeed, p.fRunSpeed, p.fFlySpeed, p.fFlyDashSpeed, p.fFlyAccelSpeed,
                        p.abyKept0, p.dwHelpHintBits, p.byBindType, p.bindWorldId, p.bindObjectTblidx,
                        p.bCanChangeClass, p.byMixLevel, p.dwMixExp, p.abyKept1, p.bIsGameMaster, p.abyKept2);
    }
};
static_assert(vyr_wire::MinBytes<sPC_PROFILE_RECORD>() == sPC_PROFILE_RECORD::kBytes);
