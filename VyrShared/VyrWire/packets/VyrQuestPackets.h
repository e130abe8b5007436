// The game server's side of the avatar's quests and trigger systems: step
// confirmations, the server-to-client events of a running container, state
// and event updates, sharing, resets, forced completion, a trigger run on the
// server's order and container skips. A trigger system kind is 0 for the
// quests, 1 for the player's triggers; quest and trigger ids are u16,
// container and action ids u8.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sGU_TS_CONFIRM_STEP_RES : CVyrWirePacket<sGU_TS_CONFIRM_STEP_RES, GU_TS_CONFIRM_STEP_RES> {
    std::uint8_t byTsType = 0;
    std::uint16_t wResultCode = 0; // 0 success
    std::uint16_t tId = 0;
    std::uint8_t tcCurId = 0;
    std::uint8_t tcNextId = 0;
    static auto Fields(auto& p) { return std::tie(p.byTsType, p.wResultCode, p.tId, p.tcCurId, p.tcNextId); }
};

struct sGU_QUEST_SVREVT_START_NFY : CVyrWirePacket<sGU_QUEST_SVREVT_START_NFY, GU_QUEST_SVREVT_START_NFY> {
    std::uint16_t tId = 0;
    std::uint8_t tcId = 0;
    std::uint8_t taId = 0;
    static auto Fields(auto& p) { return std::tie(p.tId, p.tcId, p.taId); }
};

struct sGU_QUEST_SVREVT_END_NFY : CVyrWirePacket<sGU_QUEST_SVREVT_END_NFY, GU_QUEST_SVREVT_END_NFY> {
    std::uint16_t tId = 0;
    std::uint8_t tcId = 0;
    std::uint8_t taId = 0;
    static auto Fields(auto& p) { return std::tie(p.tId, p.tcId, p.taId); }
};

// The event type of a visit, whose update is a one-byte flag; every other
// type's update is a four-byte count.
inline constexpr std::uint8_t kSvrEvtVisitType = 6;

// The update's data in the form its event type selects.
struct SSvrEvtUpdateData {
    bool bCount = false;
    std::uint32_t nCurCount = 0;
    std::uint8_t bCompleted = 0;

    bool Read(CQelBodyReader& reader, std::uint8_t eventType)
    {
        bCount = eventType != kSvrEvtVisitType;
        return bCount ? reader.Read(nCurCount) : reader.Read(bCompleted);
    }
    void Write(CQelBodyWriter& writer) const
    {
        if (bCount)
            writer.Write(nCurCount);
        else
            writer.Write(bCompleted);
    }
};

struct sGU_QUEST_SVREVT_UPDATE_NFY : CVyrWirePacket<sGU_QUEST_SVREVT_UPDATE_NFY, GU_QUEST_SVREVT_UPDATE_NFY> {
    std::uint16_t tId = 0;
    std::uint8_t tcId = 0;
    std::uint8_t taId = 0;
    std::uint8_t bySvrEvtType = 0;
    std::uint8_t bySlot = 0;
    SSvrEvtUpdateData uEvtData;
    static auto Fields(auto& p) { return std::tie(p.tId, p.tcId, p.taId, p.bySvrEvtType, p.bySlot); }
    bool Read(CQelBodyReader& reader) { return CVyrWirePacket::Read(reader) && uEvtData.Read(reader, bySvrEvtType); }
    void Write(CQelBodyWriter& writer) const
    {
        CVyrWirePacket::Write(writer);
        uEvtData.Write(writer);
    }
};

struct sGU_QUEST_GIVEUP_RES : CVyrWirePacket<sGU_QUEST_GIVEUP_RES, GU_QUEST_GIVEUP_RES> {
    std::uint16_t tId = 0;
    std::uint16_t wResultCode = 0; // 0 success
    static auto Fields(auto& p) { return std::tie(p.tId, p.wResultCode); }
};

struct sGU_TS_UPDATE_STATE : CVyrWirePacket<sGU_TS_UPDATE_STATE, GU_TS_UPDATE_STATE> {
    std::uint8_t byTsType = 0;
    std::uint16_t tId = 0;
    std::uint8_t byType = 0;
    std::uint16_t wTSState = 0;
    std::uint32_t dwParam = 0;
    static auto Fields(auto& p) { return std::tie(p.byTsType, p.tId, p.byType, p.wTSState, p.dwParam); }
};

struct sGU_QUEST_SHARE_NFY : CVyrWirePacket<sGU_QUEST_SHARE_NFY, GU_QUEST_SHARE_NFY> {
    std::uint16_t wResultCode = 0; // 0 success
    std::uint16_t tId = 0;
    std::uint32_t hActor = 0; // passed on, not used
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tId, p.hActor); }
};

struct sGU_TS_UPDATE_EVENT_NFY : CVyrWirePacket<sGU_TS_UPDATE_EVENT_NFY, GU_TS_UPDATE_EVENT_NFY> {
    std::uint8_t byTsType = 0;
    std::uint32_t teid = 0; // the server event id
    static auto Fields(auto& p) { return std::tie(p.byTsType, p.teid); }
};

// The quests whose ids lie from the first up to, not including, the end.
struct sGU_QUEST_RESET_NFY : CVyrWirePacket<sGU_QUEST_RESET_NFY, GU_QUEST_RESET_NFY> {
    std::uint16_t startResetQID = 0;
    std::uint16_t endResetQID = 0;
    static auto Fields(auto& p) { return std::tie(p.startResetQID, p.endResetQID); }
};

struct sGU_TS_EXCUTE_TRIGGER : CVyrWirePacket<sGU_TS_EXCUTE_TRIGGER, GU_TS_EXCUTE_TRIGGER> {
    std::uint8_t byTsType = 0;
    std::uint16_t tId = 0;
    static auto Fields(auto& p) { return std::tie(p.byTsType, p.tId); }
};

struct sGU_TS_SKIP_CONTAINER : CVyrWirePacket<sGU_TS_SKIP_CONTAINER, GU_TS_SKIP_CONTAINER> {
    std::uint16_t tId = 0;
    std::uint8_t tcId = 0;
    static auto Fields(auto& p) { return std::tie(p.tId, p.tcId); }
};

struct sGU_QUEST_FORCED_COMPLETION_NFY
    : CVyrWirePacket<sGU_QUEST_FORCED_COMPLETION_NFY, GU_QUEST_FORCED_COMPLETION_NFY> {
    std::uint16_t questId = 0;
    static auto Fields(auto& p) { return std::tie(p.questId); }
};
