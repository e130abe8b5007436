// The avatar information as the game server sends it before the avatar
// enters the world: the character profile and the world filled field by
// field, the lists as the records' own bytes. Every count beside an array
// has the array's room as its limit.
#pragma once
#include "shared/rules/VyrCharState.h"

#include <cstddef>
#include <cstdint>

// A quick slot as kept: kind 0 item, 1 skill, 2 combo skill, 3 action.
struct SQuickSlotKept {
    std::uint32_t uiObject = 0xFFFFFFFF;
    std::uint8_t bySlot = 0xFF;
    std::uint8_t byType = 0xFF;
};
constexpr std::uint8_t VYR_QUICK_SLOT_DELETED = 0xFF;

// A slot id past 47 is kept as deleted; a kind past 3 as an item that no
// serial names, so the bar asks the server to clear that slot.
inline void VyrKeepQuickSlot(std::uint8_t* out, std::uint32_t tblidx, std::uint8_t slot, std::uint8_t type,
                             std::uint32_t itemSerial)
{
    std::uint32_t object = type == 0 ? itemSerial : tblidx;
    if (type > 3) {
        type = 0;
        object = 0xFFFFFFFF;
    }
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(object >> (8 * i));
    out[4] = slot < 48 ? static_cast<std::uint8_t>(slot | (type << 6)) : VYR_QUICK_SLOT_DELETED;
}

inline SQuickSlotKept VyrReadKeptQuickSlot(const std::uint8_t* in)
{
    SQuickSlotKept kept;
    if (in[4] == VYR_QUICK_SLOT_DELETED)
        return kept;
    kept.uiObject = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
                    static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
    kept.bySlot = in[4] & 0x3F;
    kept.byType = in[4] >> 6;
    return kept;
}

// The character profile, filled field by field from its record in the
// wire layout (417 bytes); the three blocks the client does not read are
// kept as they came, each beginning at the profile byte its name gives.
struct sPC_PROFILE {
    std::uint32_t tblidx; // PC table id
    std::uint8_t bIsAdult;
    char16_t awchName[17]; // UTF-16, NUL-terminated when shorter
    std::uint32_t charId;
    std::uint8_t byReserved0;
    std::uint8_t byFace;
    std::uint8_t byHair;
    std::uint8_t byHairColor;
    std::uint8_t bySkinColor;
    std::uint8_t byLevel;
    std::uint32_t dwCurLP;
    std::uint32_t dwMaxLP;
    std::uint32_t dwCurEP;
    std::uint32_t dwMaxEP;
    std::int32_t iCurAP;
    std::int32_t iMaxAP;
    std::uint32_t dwMaxRP;
    std::uint32_t dwExp;
    std::uint32_t dwMaxExp;
    std::uint32_t dwKolda;
    std::uint32_t dwSpPoint;
    std::uint32_t dwTrevikPoint;
    std::uint32_t dwZinTor;
    std::uint32_t dwReputation;
    std::uint32_t dwQmxCash;
    // the attribute block
    std::uint16_t wStr, wCon, wFoc, wDex, wSol, wEng;
    std::uint16_t wAttackSpeedRate;
    std::uint16_t wPhysicalOffence, wPhysicalDefence, wEnergyOffence, wEnergyDefence;
    float fAttackRange;
    float fCastingTimeChangePercent;
    float fCoolTimeChangePercent;
    float fKeepTimeChangePercent;
    float fDotValueChangePercent;
    float fDotTimeChangeAbsolute;
    float fRequiredEpChangePercent;
    float fWalkSpeed;
    float fRunSpeed;
    float fFlySpeed;
    float fFlyDashSpeed;
    float fFlyAccelSpeed;
    std::uint8_t abyKept179[352 - 179];
    std::uint32_t dwHelpHintBits; // the help hints already shown
    std::uint8_t byBindType;
    std::uint32_t bindWorldId;
    std::uint32_t bindObjectTblidx;
    std::uint8_t bCanChangeClass;
    std::uint8_t byMixLevel; // the crafting level and experience the avatar enters with
    std::uint32_t dwMixExp;
    std::uint8_t abyKept371[398 - 371];
    std::uint8_t bIsGameMaster; // 1 marks a game-master account
    std::uint8_t abyKept399[417 - 399];
};

// Rooms of the avatar information block.
constexpr std::size_t VYR_MAX_COUNT_AVATAR_ITEM = 166;
constexpr std::size_t VYR_ITEM_PROFILE_SIZE = 124;
constexpr std::size_t VYR_MAX_COUNT_AVATAR_SKILL = 60;
constexpr std::size_t VYR_SKILL_INFO_SIZE = 15;
constexpr std::size_t VYR_MAX_COUNT_AVATAR_QZB = 2;
constexpr std::size_t VYR_QZB_INFO_SIZE = 9;
constexpr std::size_t VYR_MAX_COUNT_AVATAR_BUFF = 32;
constexpr std::size_t VYR_BUFF_INFO_SIZE = 61;
constexpr std::size_t VYR_QUEST_COMPLETE_SIZE = 1750;
constexpr std::size_t VYR_MAX_COUNT_QUEST_PROGRESS = 30;
constexpr std::size_t VYR_QUEST_PROGRESS_SIZE = 85;
constexpr std::size_t VYR_MAX_COUNT_QUEST_INVENTORY = 30;
constexpr std::size_t VYR_QUEST_INVENTORY_SIZE = 6;
constexpr std::size_t VYR_MAX_COUNT_QUICK_SLOT = 48;
// What is kept of a quick slot the server sent (the server's record is 10
// bytes): u32 the object it names (the item's serial for an item slot, the
// table id otherwise), u8 the slot id in bits 0-5 and its kind in bits 6-7.
// 0xFF in the last byte marks a record deleted before the avatar exists.
constexpr std::size_t VYR_QUICK_SLOT_SIZE = 5;
constexpr std::size_t VYR_WAR_FOG_FLAG_SIZE = 10;
constexpr std::size_t VYR_TITLE_FLAG_SIZE = 64;
// The registered portals in their order, an empty entry 255.
constexpr std::size_t VYR_MAX_REGISTERED_PORTAL = 100;
constexpr std::uint8_t kNoPortal = 255;
// The world record of the world information, kept whole.
constexpr std::size_t VYR_WORLD_RECORD_SIZE = 24;
// The dojos shown in the world: a one-byte count of 15-byte records.
constexpr std::size_t VYR_MAX_COUNT_DOJO = 255;
constexpr std::size_t VYR_DOJO_RECORD_SIZE = 15;

// Filled field by field from the world information.
struct sWORLD_INFO {
    std::uint32_t worldID;
    std::uint32_t tblidx; // the active world's table record
    // The world's trigger objects are numbered from it.
    std::uint32_t hTriggerObjectOffset;
    std::uint8_t byRuleType;
    // The rule's index: a time-machine quest record with rule type 6.
    std::uint32_t dwRuleIndex;
};

struct _SAvatarInfo {
    std::uint32_t uiSerialID;
    sPC_PROFILE sCharPf;
    sCHARSTATE sCharState;
    std::uint16_t wItemCount;
    std::uint8_t abyItemPf[VYR_MAX_COUNT_AVATAR_ITEM][VYR_ITEM_PROFILE_SIZE];
    std::uint8_t bySkillCount;
    std::uint8_t abySkillInfo[VYR_MAX_COUNT_AVATAR_SKILL][VYR_SKILL_INFO_SIZE];
    std::uint8_t byQZBSkillCount;
    std::uint8_t abyQZBSkillInfo[VYR_MAX_COUNT_AVATAR_QZB][VYR_QZB_INFO_SIZE];
    std::uint8_t byBuffCount;
    std::uint8_t abyBuffInfo[VYR_MAX_COUNT_AVATAR_BUFF][VYR_BUFF_INFO_SIZE];
    sWORLD_INFO sWorldInfo;
    std::uint8_t abyQuestComplete[VYR_QUEST_COMPLETE_SIZE];
    std::uint8_t byQuestProgressCount;
    std::uint8_t abyQuestProgress[VYR_MAX_COUNT_QUEST_PROGRESS][VYR_QUEST_PROGRESS_SIZE];
    std::uint8_t byQuestInventoryCount;
    std::uint8_t abyQuestInventory[VYR_MAX_COUNT_QUEST_INVENTORY][VYR_QUEST_INVENTORY_SIZE];
    std::uint8_t bSetQuickSlotInfo;
    std::uint8_t byQuickSlotInfoCount;
    std::uint8_t abyQuickSlotInfo[VYR_MAX_COUNT_QUICK_SLOT][VYR_QUICK_SLOT_SIZE];
    std::uint8_t byMaxRpStock;
    std::uint8_t abyMailInfo[3];
    std::uint8_t abyWarFogFlag[VYR_WAR_FOG_FLAG_SIZE];
    std::uint8_t abyTitleFlag[VYR_TITLE_FLAG_SIZE];
    std::uint8_t abyRegisteredPortal[VYR_MAX_REGISTERED_PORTAL];
    std::uint8_t bPassiveAir;
    // Where the world information places the avatar, its world record (and
    // the one before it) and the dojos of that world.
    float vCurLoc[3];
    float vCurDir[3];
    std::uint8_t abyWorldRecord[VYR_WORLD_RECORD_SIZE];
    std::uint8_t abyPrevWorldRecord[VYR_WORLD_RECORD_SIZE];
    std::uint8_t byDojoCount;
    std::uint8_t abyDojo[VYR_MAX_COUNT_DOJO][VYR_DOJO_RECORD_SIZE];
    // The title the avatar shows (0 or all bits set: none) and the flag kept
    // right after it, which hides the title's effect.
    std::uint32_t uiCurrentCharTitle;
    std::uint8_t byCharTitleFlag;
};
