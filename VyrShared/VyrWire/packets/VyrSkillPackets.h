// The game server's skill, combo-skill and buff notices and replies, and the
// client's skill, skill-target and item-use requests.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrCompressRecords.h"
#include "VyrShared/VyrWire/records/VyrSkillRecords.h"

// The objects one skill reaches: the results of an action, the targets of a
// request. The buffs one object carries.
constexpr std::size_t VYR_WIRE_MAX_SKILL_TARGETS = 32;
// Bounds the one buff list here, in sGU_BUFF_REFRESH_ALL. That list's count is one byte, so a
// limit above 255 could not be expressed on the wire.
constexpr std::size_t VYR_WIRE_MAX_BUFFS = 32;

// What a skill did to one target, read through its record
// (SSkillResultRecord); a passive skill's change to one skill record, which
// the simulation keeps whole.
using WireSkillResult = WireBytes<SSkillResultRecord::kBytes>;
using WireUpdatedSkillData = WireBytes<16>;

// Carries the result alone, with neither slot nor skill index, so the reply by itself does not
// tell which request it answers.
struct sGU_CHAR_SKILL_RES : CVyrWirePacket<sGU_CHAR_SKILL_RES, GU_CHAR_SKILL_RES> {
    std::uint16_t wResultCode = 0;
    // The order inside std::tie is the order on the wire; the order of the member declarations has
    // no effect on it. Because p is a deduced reference, the one list serves a mutable packet
    // being read and a const packet being written. The tuple holds references, so it must not
    // outlive its packet.
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_SKILL_CASTING_CANCELED_NFY : CVyrWirePacket<sGU_SKILL_CASTING_CANCELED_NFY, GU_SKILL_CASTING_CANCELED_NFY> {
    std::uint32_t hSubject = 0;
    std::uint16_t wReason = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.wReason); }
};

// Unlike the casting cancel, this one gives no reason: the subject's handle is the whole body.
struct sGU_SKILL_AFFECTING_CANCELED_NFY
    : CVyrWirePacket<sGU_SKILL_AFFECTING_CANCELED_NFY, GU_SKILL_AFFECTING_CANCELED_NFY> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

struct sGU_SKILL_CASTING_DELAYED_NFY : CVyrWirePacket<sGU_SKILL_CASTING_DELAYED_NFY, GU_SKILL_CASTING_DELAYED_NFY> {
    std::uint32_t hSubject = 0;
    // Holds the place of two bytes nobody reads. With the handle's four bytes before it,
    // dwCastingTime starts 6 bytes after the opcode; without the skip both times would be read two
    // bytes early.
    WireSkip<2> unread;
    std::uint32_t dwCastingTime = 0; // milliseconds
    std::uint32_t dwCastingTimeRemaining = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.unread, p.dwCastingTime, p.dwCastingTimeRemaining); }
};

// The server asks for the targets of the skill in use; its byte is echoed.
struct sGU_SKILL_TARGET_LIST_REQ : CVyrWirePacket<sGU_SKILL_TARGET_LIST_REQ, GU_SKILL_TARGET_LIST_REQ> {
    // Comes back in sUG_SKILL_TARGET_LIST::byValue, so the answer can be matched to this request.
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.byValue); }
};

struct sGU_CHAR_ACTION_SKILL : CVyrWirePacket<sGU_CHAR_ACTION_SKILL, GU_CHAR_ACTION_SKILL> {
    std::uint32_t hSubject = 0;
    std::uint16_t wResultCode = 0;
    // Named but still only a place holder for the layout: its four bytes put tblidxSkill at offset
    // 10 after the opcode (4 + 2 + 4).
    std::uint32_t dwReserved = 0;
    std::uint32_t tblidxSkill = 0;
    std::uint8_t byRpBonusType = 0;
    std::uint32_t hAppointedTarget = 0;
    // The fields before it take 4 + 2 + 4 + 4 + 1 + 4 = 19 bytes, so this byte lies at offset 19
    // and the location starts at 20.
    WireSkip<1> unread;
    SCompressedLocationRecord vFinalLoc;
    // The one part of variable length, so it stands last. A one-byte count comes first, then that
    // many raw results of SSkillResultRecord::kBytes each; a wrong kBytes would shift each result
    // after the first.
    WireList<std::uint8_t, WireSkillResult, VYR_WIRE_MAX_SKILL_TARGETS> aSkillResult;
    static auto Fields(auto& p)
    {
        return std::tie(p.hSubject, p.wResultCode, p.dwReserved, p.tblidxSkill, p.byRpBonusType, p.hAppointedTarget,
                        p.unread, p.vFinalLoc, p.aSkillResult);
    }
};

struct sGU_SKILL_NOTIFY_EXP : CVyrWirePacket<sGU_SKILL_NOTIFY_EXP, GU_SKILL_NOTIFY_EXP> {
    std::uint8_t bySlotIndex = 0;
    std::uint16_t wExp = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlotIndex, p.wExp); }
};

// Answers only whether learning worked. The skill's index and its slot arrive separately, in
// sGU_SKILL_LEARNED_NFY.
struct sGU_SKILL_LEARN_RES : CVyrWirePacket<sGU_SKILL_LEARN_RES, GU_SKILL_LEARN_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_SKILL_LEARNED_NFY : CVyrWirePacket<sGU_SKILL_LEARNED_NFY, GU_SKILL_LEARNED_NFY> {
    std::uint32_t tblidxSkill = 0;
    std::uint8_t bySlotIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidxSkill, p.bySlotIndex); }
};

// One packet brings both the result and the skill with its slot, where learning splits them over a
// reply and a notice.
struct sGU_SKILL_UPGRADE_RES : CVyrWirePacket<sGU_SKILL_UPGRADE_RES, GU_SKILL_UPGRADE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxSkill = 0;
    std::uint8_t bySlotIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tblidxSkill, p.bySlotIndex); }
};

struct sGU_SKILL_COOL_TIME_STARTED_NFY
    : CVyrWirePacket<sGU_SKILL_COOL_TIME_STARTED_NFY, GU_SKILL_COOL_TIME_STARTED_NFY> {
    // The body opens with four unread bytes, so the skill's index is found at offset 4, not at the
    // start.
    WireSkip<4> unread;
    std::uint32_t tblidxSkill = 0;
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.tblidxSkill, p.byValue); }
};

struct sGU_SKILL_PASSIVE_EFFECT_APPLIED_NFY
    : CVyrWirePacket<sGU_SKILL_PASSIVE_EFFECT_APPLIED_NFY, GU_SKILL_PASSIVE_EFFECT_APPLIED_NFY> {
    std::uint32_t hOwner = 0;
    std::uint8_t bySlotIndex = 0;
    // Sixteen raw bytes, not split into fields here. The size has to stay that of the simulation's
    // skill record, which takes them whole; the body is 4 + 1 + 16 = 21 bytes.
    WireUpdatedSkillData sUpdatedSkillData;
    static auto Fields(auto& p) { return std::tie(p.hOwner, p.bySlotIndex, p.sUpdatedSkillData); }
};

struct sGU_UPDATE_CHAR_SP : CVyrWirePacket<sGU_UPDATE_CHAR_SP, GU_UPDATE_CHAR_SP> {
    std::uint32_t dwSpPoint = 0;
    static auto Fields(auto& p) { return std::tie(p.dwSpPoint); }
};

struct sGU_SKILL_RP_BONUS_SETTING_RES : CVyrWirePacket<sGU_SKILL_RP_BONUS_SETTING_RES, GU_SKILL_RP_BONUS_SETTING_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxSkill = 0;
    std::uint8_t bySlotIndex = 0;
    std::uint8_t byRpBonusType = 0;
    // A byte rather than a bool, so the value keeps its one-byte width on the wire and arrives
    // unchanged even when it is neither 0 nor 1.
    std::uint8_t bIsRpBonusAuto = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.tblidxSkill, p.bySlotIndex, p.byRpBonusType, p.bIsRpBonusAuto);
    }
};

struct sGU_QZB_LEARN_RES : CVyrWirePacket<sGU_QZB_LEARN_RES, GU_QZB_LEARN_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxQZB = 0;
    std::uint8_t bySlotIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tblidxQZB, p.bySlotIndex); }
};

struct sGU_QZB_START_RES : CVyrWirePacket<sGU_QZB_START_RES, GU_QZB_START_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_BUFF_REGISTERED : CVyrWirePacket<sGU_BUFF_REGISTERED, GU_BUFF_REGISTERED> {
    std::uint32_t hHandle = 0;
    // Together with the handle this names the buff again in sGU_BUFF_DROPPED, which does not
    // repeat tblidxSource.
    std::uint8_t byBuffIndex = 0;
    std::uint32_t tblidxSource = 0;
    std::uint8_t bySourceType = 0; // 0 skill, 1 item
    std::uint32_t dwKeepTime = 0;  // milliseconds
    std::uint32_t dwRemainTime = 0;
    // Offset 18 (4 + 1 + 4 + 1 + 4 + 4); the parameter follows at 19. The message flag comes after
    // the parameter, so a change in WireBuffParameter's size moves it too.
    WireSkip<1> unread;
    WireBuffParameter sParameter;
    std::uint8_t bNeedToDisplayMessage = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hHandle, p.byBuffIndex, p.tblidxSource, p.bySourceType, p.dwKeepTime, p.dwRemainTime,
                        p.unread, p.sParameter, p.bNeedToDisplayMessage);
    }
};

struct sGU_BUFF_DROPPED : CVyrWirePacket<sGU_BUFF_DROPPED, GU_BUFF_DROPPED> {
    std::uint32_t hHandle = 0;
    std::uint8_t byBuffIndex = 0;
    std::uint8_t bySourceType = 0;
    static auto Fields(auto& p) { return std::tie(p.hHandle, p.byBuffIndex, p.bySourceType); }
};

struct sGU_BUFF_REFRESH_ALL : CVyrWirePacket<sGU_BUFF_REFRESH_ALL, GU_BUFF_REFRESH_ALL> {
    std::uint32_t hHandle = 0;
    // A count of zero is a valid body: the handle, the count byte and no records.
    WireList<std::uint8_t, SBuffInfoRecord, VYR_WIRE_MAX_BUFFS> aBuffInfo;
    static auto Fields(auto& p) { return std::tie(p.hHandle, p.aBuffInfo); }
};

struct sGU_BUFF_DROP_RES : CVyrWirePacket<sGU_BUFF_DROP_RES, GU_BUFF_DROP_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_BUFF_ACTIVATE : CVyrWirePacket<sGU_BUFF_ACTIVATE, GU_BUFF_ACTIVATE> {
    std::uint32_t hHandle = 0;
    // The same record that sGU_BUFF_REFRESH_ALL lists, so a change to its layout alters both
    // packets.
    SBuffInfoRecord sBuffInfo;
    static auto Fields(auto& p) { return std::tie(p.hHandle, p.sBuffInfo); }
};

struct sGU_EFFECT_AFFECTED : CVyrWirePacket<sGU_EFFECT_AFFECTED, GU_EFFECT_AFFECTED> {
    std::uint32_t hHandle = 0;
    std::uint32_t hCaster = 0;
    std::uint32_t tblidxSource = 0;
    std::uint8_t bySourceType = 0; // 0 skill, 1 item
    std::uint32_t tblidxSystemEffect = 0;
    // Follows 17 bytes of fields (4 + 4 + 4 + 1 + 4), which puts fActualValue at offset 19 and
    // fCasterGain at 23. Misplaced by even one byte, the floats would still read, but as
    // meaningless numbers.
    WireSkip<2> unread;
    float fActualValue = 0.0f;
    float fCasterGain = 0.0f;
    static auto Fields(auto& p)
    {
        return std::tie(p.hHandle, p.hCaster, p.tblidxSource, p.bySourceType, p.tblidxSystemEffect, p.unread,
                        p.fActualValue, p.fCasterGain);
    }
};

// Two separate gaps: one byte at offset 5 puts tblidxItem at 6, and four bytes at 10 put
// dwInterval at 14. The three values from there on end the body at 26 bytes.
struct sGU_AUTO_RECOVER_NFY : CVyrWirePacket<sGU_AUTO_RECOVER_NFY, GU_AUTO_RECOVER_NFY> {
    std::uint32_t hHandle = 0;
    std::uint8_t byBuffIndex = 0;
    WireSkip<1> unreadByte;
    std::uint32_t tblidxItem = 0;
    WireSkip<4> unreadWord;
    std::uint32_t dwInterval = 0; // milliseconds
    std::uint32_t dwRemainValue = 0;
    std::uint32_t dwRestored = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hHandle, p.byBuffIndex, p.unreadByte, p.tblidxItem, p.unreadWord, p.dwInterval,
                        p.dwRemainValue, p.dwRestored);
    }
};

// Both handles have the same type, so swapping them in Fields would compile and read without an
// error while exchanging subject and target.
struct sGU_SKILL_CONFUSE_TARGET_NFY : CVyrWirePacket<sGU_SKILL_CONFUSE_TARGET_NFY, GU_SKILL_CONFUSE_TARGET_NFY> {
    std::uint32_t hSubject = 0;
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.hTarget); }
};

struct sGU_SKILL_TERROR_COURSE_CHANGE_NFY
    : CVyrWirePacket<sGU_SKILL_TERROR_COURSE_CHANGE_NFY, GU_SKILL_TERROR_COURSE_CHANGE_NFY> {
    std::uint32_t hSubject = 0;
    std::uint32_t hAttacker = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.hAttacker); }
};

// The skill of a slot on a target: where the caster stands and faces, the
// places the skill leaves caster and target, and the objects it affects.
struct sUG_CHAR_SKILL_REQ : CVyrWirePacket<sUG_CHAR_SKILL_REQ, UG_CHAR_SKILL_REQ> {
    std::uint8_t byAvatarType = 0;
    std::uint8_t bySlotIndex = 0;
    std::uint8_t byRpBonusType = 0;
    std::uint32_t hTarget = 0;
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    SCompressedLocationRecord vFinalSubjectLoc;
    SCompressedLocationRecord vFinalTargetLoc;
    // Only the handles in use travel: three targets take 1 + 3 * 4 = 13 bytes.
    // sUG_SKILL_TARGET_LIST sends its targets differently, so the two layouts are not
    // interchangeable.
    WireList<std::uint8_t, std::uint32_t, VYR_WIRE_MAX_SKILL_TARGETS> ahApplyTarget;
    static auto Fields(auto& p)
    {
        return std::tie(p.byAvatarType, p.bySlotIndex, p.byRpBonusType, p.hTarget, p.vCurLoc, p.vCurDir,
                        p.vFinalSubjectLoc, p.vFinalTargetLoc, p.ahApplyTarget);
    }
};

// Always the whole array: the handles past the count are zeros.
struct sUG_SKILL_TARGET_LIST : CVyrWirePacket<sUG_SKILL_TARGET_LIST, UG_SKILL_TARGET_LIST> {
    std::uint8_t byValue = 0;
    // A WireArray writes no count of its own, so the sender sets this to the number of handles
    // filled in, at most VYR_WIRE_MAX_SKILL_TARGETS.
    std::uint8_t byApplyTargetCount = 0;
    // 32 * 4 = 128 bytes whatever the count; with the two bytes before it, the body after the
    // opcode is 130 bytes for one target as for 32.
    WireArray<std::uint32_t, VYR_WIRE_MAX_SKILL_TARGETS> ahApplyTarget;
    static auto Fields(auto& p) { return std::tie(p.byValue, p.byApplyTargetCount, p.ahApplyTarget); }
};

// The item by its place and slot, used on a target, with a second item (or
// 0xFFFFFFFF, 255, 255 for none) and where the user stands and faces.
struct sUG_ITEM_USE_REQ : CVyrWirePacket<sUG_ITEM_USE_REQ, UG_ITEM_USE_REQ> {
    std::uint32_t hTarget = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    // The default of zero is not the value for no second item. A sender without one sets this and
    // both extra bytes below explicitly.
    std::uint32_t hExtraItem = 0;
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    // On the wire the second item's place and slot are parted from its handle by the user's
    // location and direction.
    std::uint8_t byExtraPlace = 0;
    std::uint8_t byExtraPos = 0;
    // Part of the request's fixed length: leaving it out would make the body 129 bytes shorter.
    WireSkip<129> reserved;
    static auto Fields(auto& p)
    {
        return std::tie(p.hTarget, p.byPlace, p.byPos, p.hExtraItem, p.vCurLoc, p.vCurDir, p.byExtraPlace, p.byExtraPos,
                        p.reserved);
    }
};

// A notice that carries nothing but its opcode.
struct sGU_SKILL_INIT_NFY : CVyrWirePacket<sGU_SKILL_INIT_NFY, GU_SKILL_INIT_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
