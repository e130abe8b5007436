// The game server's object notices: an object comes into the avatar's view
// with the spawn record of its kind and leaves it, its state changes, its
// target changes; the avatar's own pet, its revivals and its class-change
// authority; the bot notices of monsters.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "VyrShared/VyrWire/records/VyrSpawnBriefRecords.h"

// The briefs the simulation takes whole, as the server lays them out.
inline constexpr std::size_t kNpcBriefBytes = 52;
inline constexpr std::size_t kMobBriefBytes = 53;
inline constexpr std::size_t kItemOptionSetBytes = 56;

// A state record: its common part and the detail its state uses, taken from
// the bytes the body has left; a record those bytes do not hold refuses.
struct WireCharState {
    sCHARSTATE record{};

    bool Read(CQelBodyReader& reader)
    {
        CQelBodyReader peek = reader;
        const auto rest = peek.TakeRest(kCharStateMaxBytes);
        const std::size_t used = rest.empty() ? 0 : Vyr_ReadCharState(record, rest.data(), rest.size());
        return used && reader.Skip(used);
    }
    void Write(CQelBodyWriter& writer) const { Vyr_WriteCharState(writer, record); }
};

// Spawn records, one per object kind, after the kind byte.
struct SPcSpawnRecord : CVyrWireRecord<SPcSpawnRecord> {
    SPcBriefRecord sPcBrief;
    WireCharState sCharState;
    static auto Fields(auto& p) { return std::tie(p.sPcBrief, p.sCharState); }
};

struct SNpcSpawnRecord : CVyrWireRecord<SNpcSpawnRecord> {
    WireBytes<kNpcBriefBytes> sNpcBrief;
    WireCharState sCharState;
    static auto Fields(auto& p) { return std::tie(p.sNpcBrief, p.sCharState); }
};

struct SMobSpawnRecord : CVyrWireRecord<SMobSpawnRecord> {
    WireBytes<kMobBriefBytes> sMobBrief;
    WireCharState sCharState;
    static auto Fields(auto& p) { return std::tie(p.sMobBrief, p.sCharState); }
};

struct SPetSpawnRecord : CVyrWireRecord<SPetSpawnRecord> {
    SSummonPetBriefRecord sPetBrief;
    WireCharState sCharState;
    static auto Fields(auto& p) { return std::tie(p.sPetBrief, p.sCharState); }
};

struct SMoneySpawnRecord : CVyrWireRecord<SMoneySpawnRecord> {
    std::uint32_t dwKolda = 0;
    WireArray<float, 3> vLoc;
    std::uint8_t byNewDrop = 0; // 1: just dropped, the drop is shown
    static auto Fields(auto& p) { return std::tie(p.dwKolda, p.vLoc, p.byNewDrop); }
};

struct SItemSpawnRecord : CVyrWireRecord<SItemSpawnRecord> {
    std::uint32_t tblidx = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byBattleAttribute = 0;
    WireArray<float, 3> vLoc;
    std::uint8_t bNeedToIdentify = 0;
    std::uint8_t byDropFlags = 0; // bit 0: just dropped
    WireSkip<12> unread;
    WireBytes<kItemOptionSetBytes> sOptionSet;
    static auto Fields(auto& p)
    {
        return std::tie(p.tblidx, p.byGrade, p.byRank, p.byBattleAttribute, p.vLoc, p.bNeedToIdentify, p.byDropFlags,
                        p.unread, p.sOptionSet);
    }
};

struct SDynamicObjectSpawnRecord : CVyrWireRecord<SDynamicObjectSpawnRecord> {
    std::uint8_t byObjectType = 0; // 1: a mixing machine
    std::uint32_t tblidx = 0;
    std::uint32_t hOwner = 0;
    std::uint8_t byState = 0;
    WireArray<float, 3> vLoc;
    static auto Fields(auto& p) { return std::tie(p.byObjectType, p.tblidx, p.hOwner, p.byState, p.vLoc); }
};

// The kinds of GU_OBJECT_CREATE; every other kind is not the client's.
enum eVyrSpawnKind : std::uint8_t {
    VYR_SPAWN_PC = 0,
    VYR_SPAWN_NPC = 1,
    VYR_SPAWN_MOB = 2,
    VYR_SPAWN_PET = 3,
    VYR_SPAWN_MONEY = 5,
    VYR_SPAWN_ITEM = 6,
    VYR_SPAWN_DYNAMIC_OBJECT = 8,
};

// The spawn record follows the kind; the handler reads it by the kind.
inline constexpr std::size_t kObjectSpawnMost = SPcBriefRecord::kBytes + kCharStateMaxBytes;

struct sGU_OBJECT_CREATE : CVyrWirePacket<sGU_OBJECT_CREATE, GU_OBJECT_CREATE> {
    std::uint32_t handle = 0;
    std::uint8_t byObjectType = 0;
    WireRest<kObjectSpawnMost> sObjectInfo;
    static auto Fields(auto& p) { return std::tie(p.handle, p.byObjectType, p.sObjectInfo); }
};

struct sGU_OBJECT_DESTROY : CVyrWirePacket<sGU_OBJECT_DESTROY, GU_OBJECT_DESTROY> {
    std::uint32_t handle = 0;
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

struct sGU_UPDATE_CHAR_STATE : CVyrWirePacket<sGU_UPDATE_CHAR_STATE, GU_UPDATE_CHAR_STATE> {
    std::uint32_t handle = 0;
    WireCharState sCharState;
    static auto Fields(auto& p) { return std::tie(p.handle, p.sCharState); }
};

struct sGU_CHAR_TARGET_LOST_NFY : CVyrWirePacket<sGU_CHAR_TARGET_LOST_NFY, GU_CHAR_TARGET_LOST_NFY> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

struct sGU_CHAR_TARGET_CHANGED : CVyrWirePacket<sGU_CHAR_TARGET_CHANGED, GU_CHAR_TARGET_CHANGED> {
    std::uint32_t hSubject = 0;
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.hTarget); }
};

// The server's proposed target; no result.
struct sGU_CROSSFIRE_RES : CVyrWirePacket<sGU_CROSSFIRE_RES, GU_CROSSFIRE_RES> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// The avatar's own pet: its handle and its index among the avatar's pets (the
// byte its requests name it by), its profile in two parts around the tail's
// length, then wTailLength - 51 further bytes (none when the length is 51 or less).
// Byte 6 as the pet's index is this project's reading of that byte.
inline constexpr std::size_t kPetProfileBytes = 306;
inline constexpr std::size_t kPetProfileMoreBytes = 51;
inline constexpr std::size_t kPetProfileTailMost = kVyrWireBodyMost - kPetProfileBytes - kPetProfileMoreBytes;

struct sGU_PET_CHAR_INFO : CVyrWirePacket<sGU_PET_CHAR_INFO, GU_PET_CHAR_INFO> {
    std::uint32_t hPet = 0;
    std::uint8_t byPetIndex = 0;
    WireBytes<kPetProfileBytes> abyProfile;
    std::uint16_t wTailLength = 0;
    WireBytes<kPetProfileMoreBytes> abyProfileMore;
    WireRest<kPetProfileTailMost> abyProfileTail;
    static auto Fields(auto& p)
    {
        return std::tie(p.hPet, p.byPetIndex, p.abyProfile, p.wTailLength, p.abyProfileMore, p.abyProfileTail);
    }
};

struct sGU_CHAR_REVIVAL_RES : CVyrWirePacket<sGU_CHAR_REVIVAL_RES, GU_CHAR_REVIVAL_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_CHAR_CRESCENT_TUMO_REVIVAL_RES
    : CVyrWirePacket<sGU_CHAR_CRESCENT_TUMO_REVIVAL_RES, GU_CHAR_CRESCENT_TUMO_REVIVAL_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY
    : CVyrWirePacket<sGU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY, GU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY> {
    std::uint8_t bCanChangeClass = 0;
    static auto Fields(auto& p) { return std::tie(p.bCanChangeClass); }
};

struct sGU_BOT_BOTCAUTION_NFY : CVyrWirePacket<sGU_BOT_BOTCAUTION_NFY, GU_BOT_BOTCAUTION_NFY> {
    std::uint32_t hBot = 0;
    static auto Fields(auto& p) { return std::tie(p.hBot); }
};

struct sGU_BOT_BOTCAUTION_HELPME_NFY : CVyrWirePacket<sGU_BOT_BOTCAUTION_HELPME_NFY, GU_BOT_BOTCAUTION_HELPME_NFY> {
    std::uint32_t hBot = 0;
    std::uint8_t byCallKind = 0;
    static auto Fields(auto& p) { return std::tie(p.hBot, p.byCallKind); }
};

// Notices that carry nothing but their opcode.
struct sGU_PET_SKILL_INFO : CVyrWirePacket<sGU_PET_SKILL_INFO, GU_PET_SKILL_INFO> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_PET_DESPAWNED_NFY : CVyrWirePacket<sGU_PET_DESPAWNED_NFY, GU_PET_DESPAWNED_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
