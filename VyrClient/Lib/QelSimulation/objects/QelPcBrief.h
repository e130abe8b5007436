// Another player's brief as the simulation keeps it, filled from its spawn
// record in the wire library, and the look of one item it wears or one that
// lies in the world.
#pragma once

#include <cstdint>

struct sITEM_BRIEF {
    std::uint32_t tblidx = 0xFFFFFFFF; // an empty slot
    std::uint8_t byGrade = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byBattleAttribute = 0;
};

struct sPC_BRIEF {
    static constexpr int kNameUnits = 17;
    static constexpr int kEquipSlots = 17;
    std::uint32_t charId = 0;
    std::uint32_t tblidx = 0;
    std::uint8_t bIsAdult = 0;
    char16_t awchName[kNameUnits] = {};
    char16_t wszGuildName[kNameUnits] = {};
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    std::uint8_t byLevel = 0;
    float fSpeed = 0.0f;
    float fFlySpeed = 0.0f;
    float fFlyDashSpeed = 0.0f;
    float fFlyAccelSpeed = 0.0f;
    sITEM_BRIEF sItemBrief[kEquipSlots] = {};
    std::uint16_t wAttackSpeedRate = 0;
    float fSkillAnimationSpeedModifier = 0.0f;
    std::uint8_t abyEmblem[6] = {}; // type A, colour A, type B, colour B, type C, colour C
    std::uint32_t charTitle = 0;
    std::uint8_t abyKept[8] = {};
    std::uint8_t byUnread0 = 0;
    std::uint8_t byAttrKept = 0;
    std::uint8_t abyUnread1[12] = {};
    std::uint8_t bInvisibleTitle = 0;
};
