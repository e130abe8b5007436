// The brief record of another player as the game server sends it, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Seven bytes when packed, so the 17 slots of a player's brief take 119.
struct sITEM_BRIEF {
    std::uint32_t tblidx; // 0xFFFFFFFF: an empty slot
    std::uint8_t byGrade;
    std::uint8_t byRank;
    std::uint8_t byBattleAttribute;
};

// The order and width of the fields are the wire format. Without the one-byte packing awchName
// would move from 9 to 10, as char16_t is aligned to 2, and every later field would shift with it.
struct sPC_BRIEF {
    static constexpr int kEquipSlots = 17;
    std::uint32_t charId;
    std::uint32_t tblidx;
    std::uint8_t bIsAdult;
    char16_t awchName[17];
    char16_t wszGuildName[17];
    std::uint8_t byFace;
    std::uint8_t byHair;
    std::uint8_t byHairColor;
    std::uint8_t bySkinColor;
    std::uint32_t dwCurLP;
    std::uint32_t dwMaxLP;
    std::uint16_t wCurEP;
    std::uint16_t wMaxEP;
    std::uint8_t byLevel;
    float fSpeed;
    float fFlySpeed;
    float fFlyDashSpeed;
    float fFlyAccelSpeed;
    sITEM_BRIEF sItemBrief[kEquipSlots];
    std::uint16_t wAttackSpeedRate;
    float fSkillAnimationSpeedModifier;
    std::uint8_t abyEmblem[6];
    std::uint32_t charTitle;
    std::uint8_t abyKept[8];
    std::uint8_t byUnread0;
    std::uint8_t byAttrKept;
    std::uint8_t abyUnread1[12];
    std::uint8_t bInvisibleTitle;
};

#pragma pack(pop)
// These stop the build when a field moves. For dwCurLP the sum is 9 + 34 + 34 for the two names +
// 4 appearance bytes = 81.
static_assert(offsetof(sPC_BRIEF, awchName) == 9);
static_assert(offsetof(sPC_BRIEF, dwCurLP) == 81);
static_assert(offsetof(sPC_BRIEF, byLevel) == 93);
// The level byte at 93 and four floats end at 110; the 119 bytes of items then lead to 229.
static_assert(offsetof(sPC_BRIEF, sItemBrief) == 110);
static_assert(offsetof(sPC_BRIEF, wAttackSpeedRate) == 229);
static_assert(offsetof(sPC_BRIEF, abyEmblem) == 235);
static_assert(offsetof(sPC_BRIEF, bInvisibleTitle) == 267);
static_assert(sizeof(sPC_BRIEF) == 268);
