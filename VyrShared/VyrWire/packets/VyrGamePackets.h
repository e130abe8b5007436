// The game server's entry: the client's entry, world and leave requests and
// the replies that let the character in, hand it its chat server, fill the
// avatar's information before it enters the world, place it in the world,
// move it to another server or channel and take it back to the character
// screen; the tutorial queue, the war fog, the client's notices and typed
// commands; and the server's system texts (broadcast balloons, narration,
// progress notices).
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "VyrShared/VyrWire/records/VyrPcProfileRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// The blocks the simulation keeps whole, by their sizes on the wire.
constexpr std::size_t kVyrPcProfileSize = sPC_PROFILE_RECORD::kBytes;
constexpr std::size_t kVyrItemProfileSize = 124;
constexpr std::size_t kVyrSkillInfoSize = 15;
constexpr std::size_t kVyrQZBInfoSize = 9;
constexpr std::size_t kVyrBuffInfoSize = 61;
constexpr std::size_t kVyrQuestCompleteSize = 1750;
constexpr std::size_t kVyrQuestProgressSize = 85;
constexpr std::size_t kVyrQuestInventorySize = 6;
constexpr std::size_t kVyrQuickSlotSize = 10;
constexpr std::size_t kVyrWarFogFlagSize = 10;
constexpr std::size_t kVyrWorldRecordSize = 24;
constexpr std::size_t kVyrDojoRecordSize = 15;
constexpr std::size_t kVyrCharServerEntrySize = 73;
// The key-binding area of the key update: always sent whole.
constexpr std::size_t kVyrShortcutRecords = 100;

// A record kept whole as bytes (the world record, a dojo) written back into
// such bytes; it is read with Vyr_ReadRecord.
template <class Record, std::size_t N>
void Vyr_WriteRecord(const Record& record, WireBytes<N>& bytes)
{
    CQelBodyWriter writer;
    record.Write(writer);
    bytes.bytes.fill(0);
    std::copy_n(writer.Bytes().begin(), std::min<std::size_t>(N, writer.Bytes().size()), bytes.bytes.begin());
}

// Requests

struct sUG_GAME_ENTER_REQ : CVyrWirePacket<sUG_GAME_ENTER_REQ, UG_GAME_ENTER_REQ> {
    std::uint32_t accountId = 0;
    std::uint32_t charId = 0;
    WireBytes<16> abyAuthKey;
    std::uint8_t bTutorialMode = 0;
    static auto Fields(auto& p) { return std::tie(p.accountId, p.charId, p.abyAuthKey, p.bTutorialMode); }
};

struct sUG_ENTER_WORLD : CVyrWirePacket<sUG_ENTER_WORLD, UG_ENTER_WORLD> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ
    : CVyrWirePacket<sUG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ, UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY
    : CVyrWirePacket<sUG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY, UG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_GAME_LEAVE_REQ : CVyrWirePacket<sUG_GAME_LEAVE_REQ, UG_GAME_LEAVE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CHAR_EXIT_REQ : CVyrWirePacket<sUG_CHAR_EXIT_REQ, UG_CHAR_EXIT_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CHAR_SERVER_CHANGE_REQ : CVyrWirePacket<sUG_CHAR_SERVER_CHANGE_REQ, UG_CHAR_SERVER_CHANGE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CHAR_CHANNEL_CHANGE_REQ : CVyrWirePacket<sUG_CHAR_CHANNEL_CHANGE_REQ, UG_CHAR_CHANNEL_CHANGE_REQ> {
    std::uint8_t byServerChannelId = 0;
    static auto Fields(auto& p) { return std::tie(p.byServerChannelId); }
};

// One key binding changed: added, deleted or updated.
struct sSHORTCUT_UPDATE_RECORD : CVyrWireRecord<sSHORTCUT_UPDATE_RECORD> {
    std::uint8_t byType = 0;
    std::uint16_t wActionID = 0;
    std::uint16_t wKey = 0;
    static auto Fields(auto& p) { return std::tie(p.byType, p.wActionID, p.wKey); }
};

// The bindings that differ from the server's; the area past the count
// travels as zeros.
struct sUG_CHAR_KEY_UPDATE_REQ : CVyrWirePacket<sUG_CHAR_KEY_UPDATE_REQ, UG_CHAR_KEY_UPDATE_REQ> {
    std::uint8_t byCount = 0;
    WireArray<sSHORTCUT_UPDATE_RECORD, kVyrShortcutRecords> asShortcutData;
    static auto Fields(auto& p) { return std::tie(p.byCount, p.asShortcutData); }
};

struct sUG_TUTORIAL_HINT_UPDATE_REQ : CVyrWirePacket<sUG_TUTORIAL_HINT_UPDATE_REQ, UG_TUTORIAL_HINT_UPDATE_REQ> {
    std::uint32_t dwTutorialHint = 0; // one bit a hint already shown
    static auto Fields(auto& p) { return std::tie(p.dwTutorialHint); }
};

struct sUG_TUTORIAL_PLAY_QUIT_REQ : CVyrWirePacket<sUG_TUTORIAL_PLAY_QUIT_REQ, UG_TUTORIAL_PLAY_QUIT_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_WAR_FOG_UPDATE_REQ : CVyrWirePacket<sUG_WAR_FOG_UPDATE_REQ, UG_WAR_FOG_UPDATE_REQ> {
    std::uint32_t dwWarFogIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.dwWarFogIndex); }
};

// A typed command: its units before the 0 unit, then those units and the 0
// unit; the rest of the field does not travel.
struct SServerCommandText {
    static constexpr std::size_t kUnits = 256;
    WireText<kUnits> awchCommand;

    bool Read(CQelBodyReader& reader)
    {
        std::uint16_t count = 0;
        if (!reader.Read(count) || count >= kUnits)
            return false;
        awchCommand = {};
        return reader.ReadBytes(awchCommand.units.data(), 2 * (std::size_t{count} + 1));
    }
    void Write(CQelBodyWriter& writer) const
    {
        const auto count = static_cast<std::uint16_t>(std::min(awchCommand.View().size(), kUnits - 1));
        writer.Write(count);
        writer.WriteBytes(awchCommand.units.data(), 2 * std::size_t{count});
        writer.Write(std::uint16_t{0});
    }
};

struct sUG_SERVER_COMMAND : CVyrWirePacket<sUG_SERVER_COMMAND, UG_SERVER_COMMAND> {
    SServerCommandText sCommand;
    static auto Fields(auto& p) { return std::tie(p.sCommand); }
};

struct sUG_CLIENT_INFO_NFY : CVyrWirePacket<sUG_CLIENT_INFO_NFY, UG_CLIENT_INFO_NFY> {
    float fAppTime = 0; // seconds since the application started
    std::uint8_t byFlag = 0;
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.fAppTime, p.byFlag, p.reserved); }
};

// Replies and notices

struct sGU_GAME_ENTER_RES : CVyrWirePacket<sGU_GAME_ENTER_RES, GU_GAME_ENTER_RES> {
    std::uint16_t wResultCode = 0;
    WireChars<65> achCommunityServerIP;
    std::uint16_t wCommunityServerPort = 0;
    std::int64_t timeServer = 0; // seconds
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.achCommunityServerIP, p.wCommunityServerPort, p.timeServer);
    }
};

struct sGU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES
    : CVyrWirePacket<sGU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES, GU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES> {
    std::uint16_t wResultCode = 0;
    WireBytes<16> abyAuthKey;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.abyAuthKey); }
};

// The profile's bytes are read through sPC_PROFILE_RECORD; the character
// state travels as the simulation keeps it, its length the server's claim,
// its bytes what the body holds.
struct sGU_AVATAR_CHAR_INFO : CVyrWirePacket<sGU_AVATAR_CHAR_INFO, GU_AVATAR_CHAR_INFO> {
    std::uint32_t handle = 0;
    WireSkip<1> unread;
    WireBytes<kVyrPcProfileSize> sPcProfile;
    std::uint16_t wCharStateSize = 0;
    WireRest<kVyrWireBodyMost> sCharState;
    static auto Fields(auto& p) { return std::tie(p.handle, p.unread, p.sPcProfile, p.wCharStateSize, p.sCharState); }
};

struct sGU_AVATAR_ITEM_INFO : CVyrWirePacket<sGU_AVATAR_ITEM_INFO, GU_AVATAR_ITEM_INFO> {
    std::uint8_t byBeginCount = 0; // the first record's slot
    std::uint8_t byItemCount = 0;
    WireRest<kVyrWireByteCountMost * kVyrItemProfileSize> aItemProfile;
    static auto Fields(auto& p) { return std::tie(p.byBeginCount, p.byItemCount, p.aItemProfile); }
};

// A count, then the records as they came: the count is the server's, the
// handler cuts it to the whole records present.
template <class Derived, eVyrOpcode Opcode, std::size_t RecordSize>
struct CVyrCountedRecords : CVyrWirePacket<Derived, Opcode> {
    static constexpr std::size_t kRecordSize = RecordSize;
    std::uint8_t byCount = 0;
    WireRest<kVyrWireByteCountMost * RecordSize> abyRecords;
    static auto Fields(auto& p) { return std::tie(p.byCount, p.abyRecords); }
};

struct sGU_AVATAR_SKILL_INFO : CVyrCountedRecords<sGU_AVATAR_SKILL_INFO, GU_AVATAR_SKILL_INFO, kVyrSkillInfoSize> {};
struct sGU_AVATAR_QZB_INFO : CVyrCountedRecords<sGU_AVATAR_QZB_INFO, GU_AVATAR_QZB_INFO, kVyrQZBInfoSize> {};
struct sGU_AVATAR_BUFF_INFO : CVyrCountedRecords<sGU_AVATAR_BUFF_INFO, GU_AVATAR_BUFF_INFO, kVyrBuffInfoSize> {};
struct sGU_AVATAR_QUEST_PROGRESS_INFO
    : CVyrCountedRecords<sGU_AVATAR_QUEST_PROGRESS_INFO, GU_AVATAR_QUEST_PROGRESS_INFO, kVyrQuestProgressSize> {};
struct sGU_AVATAR_QUEST_INVENTORY_INFO
    : CVyrCountedRecords<sGU_AVATAR_QUEST_INVENTORY_INFO, GU_AVATAR_QUEST_INVENTORY_INFO, kVyrQuestInventorySize> {};
struct sGU_AVATAR_QUICK_SLOT_INFO
    : CVyrCountedRecords<sGU_AVATAR_QUICK_SLOT_INFO, GU_AVATAR_QUICK_SLOT_INFO, kVyrQuickSlotSize> {};

// One learned skill of the skill list: its table id, its cool time left,
// its experience, its slot and its RP bonus (255 none) with its auto flag.
struct sSKILL_INFO : CVyrWireRecord<sSKILL_INFO> {
    static constexpr std::size_t kBytes = kVyrSkillInfoSize;
    std::uint32_t tblidx = 0;
    std::uint32_t dwTimeRemaining = 0;
    std::int32_t nExp = 0;
    std::uint8_t bySlotId = 0;
    std::uint8_t byRpBonusType = 0;
    std::uint8_t bIsRpBonusAuto = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.tblidx, p.dwTimeRemaining, p.nExp, p.bySlotId, p.byRpBonusType, p.bIsRpBonusAuto);
    }
};

// One quest item the avatar holds: its table id, its count and its place.
struct sQUEST_INVENTORY_INFO : CVyrWireRecord<sQUEST_INVENTORY_INFO> {
    static constexpr std::size_t kBytes = kVyrQuestInventorySize;
    std::uint32_t tblidx = 0;
    std::uint8_t byCurStackCount = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidx, p.byCurStackCount, p.byPos); }
};

// One record of the quick-slot list: the table id names a skill, a combo set
// or an action; an item slot is named by its serial.
struct sQUICK_SLOT_DATA : CVyrWireRecord<sQUICK_SLOT_DATA> {
    std::uint32_t tblidx = 0xFFFFFFFF;
    std::uint8_t bySlot = 0xFF;
    std::uint8_t byType = 0xFF;
    std::uint32_t hItem = 0xFFFFFFFF;
    static auto Fields(auto& p) { return std::tie(p.tblidx, p.bySlot, p.byType, p.hItem); }
};

struct sGU_AVATAR_QUEST_COMPLETE_INFO : CVyrWirePacket<sGU_AVATAR_QUEST_COMPLETE_INFO, GU_AVATAR_QUEST_COMPLETE_INFO> {
    WireBytes<kVyrQuestCompleteSize> abyQuestComplete;
    static auto Fields(auto& p) { return std::tie(p.abyQuestComplete); }
};

struct sGU_AVATAR_WAR_FOG_INFO : CVyrWirePacket<sGU_AVATAR_WAR_FOG_INFO, GU_AVATAR_WAR_FOG_INFO> {
    WireBytes<kVyrWarFogFlagSize> abyWarFogFlag;
    static auto Fields(auto& p) { return std::tie(p.abyWarFogFlag); }
};

// One passive effect of a skill, appended to the avatar's list.
struct sGU_AVATAR_UPDATED_SKILL_DATA_INFO
    : CVyrWirePacket<sGU_AVATAR_UPDATED_SKILL_DATA_INFO, GU_AVATAR_UPDATED_SKILL_DATA_INFO> {
    std::uint32_t tblidxSkill = 0;
    std::uint8_t byValue = 0;
    WireBytes<16> abyEffect;
    std::uint8_t byValue2 = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidxSkill, p.byValue, p.abyEffect, p.byValue2); }
};

struct sGU_AVATAR_INFO_END : CVyrWirePacket<sGU_AVATAR_INFO_END, GU_AVATAR_INFO_END> {
    static auto Fields(auto&) { return std::tie(); }
};

// The world record, kept whole by the avatar information and read from there.
struct sWORLD_RECORD : CVyrWireRecord<sWORLD_RECORD> {
    std::uint32_t worldID = 0;
    std::uint32_t tblidx = 0;
    std::uint32_t hTriggerObjectOffset = 0; // the world's trigger objects are numbered from it
    std::uint8_t byRuleType = 0;
    std::uint32_t dwRuleIndex = 0;
    std::uint8_t byRuleValue2 = 0; // the rule's second value
    std::uint8_t byDifficulty = 0;
    std::uint8_t bCountdown = 0;
    WireBytes<2> abyKept0;
    std::uint8_t byTimeQuestState = 0;
    WireBytes<1> abyKept1;
    static auto Fields(auto& p)
    {
        return std::tie(p.worldID, p.tblidx, p.hTriggerObjectOffset, p.byRuleType, p.dwRuleIndex, p.byRuleValue2,
                        p.byDifficulty, p.bCountdown, p.abyKept0, p.byTimeQuestState, p.abyKept1);
    }
};

// A dojo of the world, kept whole by the avatar information.
struct sDOJO_BRIEF_RECORD : CVyrWireRecord<sDOJO_BRIEF_RECORD> {
    std::uint32_t guildId = 0;
    std::uint32_t dojoTblidx = 0;
    std::uint8_t byLevel = 0;
    WireArray<std::uint8_t, 6> abyEmblem; // b0 … b5: each layer, then its colour
    static auto Fields(auto& p) { return std::tie(p.guildId, p.dojoTblidx, p.byLevel, p.abyEmblem); }
};

struct sGU_AVATAR_WORLD_INFO : CVyrWirePacket<sGU_AVATAR_WORLD_INFO, GU_AVATAR_WORLD_INFO> {
    WireArray<float, 3> vCurLoc;
    WireArray<float, 3> vCurDir;
    WireBytes<kVyrWorldRecordSize> sWorldInfo; // a sWORLD_RECORD
    std::uint8_t byDojoCount = 0;
    WireRest<kVyrWireByteCountMost * kVyrDojoRecordSize> abyDojo; // sDOJO_BRIEF_RECORDs
    static auto Fields(auto& p) { return std::tie(p.vCurLoc, p.vCurDir, p.sWorldInfo, p.byDojoCount, p.abyDojo); }
};

struct sGU_AVATAR_ZONE_INFO : CVyrWirePacket<sGU_AVATAR_ZONE_INFO, GU_AVATAR_ZONE_INFO> {
    WireSkip<4> unread;
    std::uint8_t byNightEffect = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.byNightEffect); }
};

struct sGU_WAR_FOG_UPDATE_RES : CVyrWirePacket<sGU_WAR_FOG_UPDATE_RES, GU_WAR_FOG_UPDATE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hObject = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.hObject); }
};

// Where the game connection moves: its key, the server's address and port.
struct SGameServerMove : CVyrWireRecord<SGameServerMove> {
    WireBytes<16> abyAuthKey;
    WireChars<65> achGameServerIP;
    std::uint16_t wGameServerPort = 0;
    static auto Fields(auto& p) { return std::tie(p.abyAuthKey, p.achGameServerIP, p.wGameServerPort); }
};

struct sGU_CHAR_SERVER_CHANGE_RES : CVyrWirePacket<sGU_CHAR_SERVER_CHANGE_RES, GU_CHAR_SERVER_CHANGE_RES> {
    std::uint16_t wResultCode = 0;
    SGameServerMove sMove;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sMove); }
};

struct sGU_CHAR_CHANNEL_CHANGE_RES : CVyrWirePacket<sGU_CHAR_CHANNEL_CHANGE_RES, GU_CHAR_CHANNEL_CHANGE_RES> {
    std::uint16_t wResultCode = 0;
    SGameServerMove sMove;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sMove); }
};

// A character server the client may connect to on its way back.
struct sGU_CHAR_EXIT_RES : CVyrWirePacket<sGU_CHAR_EXIT_RES, GU_CHAR_EXIT_RES> {
    std::uint16_t wResultCode = 0;
    WireBytes<16> abyAuthKey;
    std::uint8_t byServerInfoCount = 0;
    WireRest<kVyrWireByteCountMost * kVyrCharServerEntrySize> aServerInfo; // sVYR_CHARSERVER_ENTRYs
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.abyAuthKey, p.byServerInfoCount, p.aServerInfo); }
};

struct sGU_TUTORIAL_WAIT_NFY : CVyrWirePacket<sGU_TUTORIAL_WAIT_NFY, GU_TUTORIAL_WAIT_NFY> {
    std::uint16_t wWaitingCount = 0;
    static auto Fields(auto& p) { return std::tie(p.wWaitingCount); }
};

struct sGU_TUTORIAL_WAIT_CANCEL_RES : CVyrWirePacket<sGU_TUTORIAL_WAIT_CANCEL_RES, GU_TUTORIAL_WAIT_CANCEL_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The tournament's state as the avatar enters the world: its first value
// here, the blocks the simulation keeps after it.
struct sGU_TOLVAR_STATE_INFO_NFY : CVyrWirePacket<sGU_TOLVAR_STATE_INFO_NFY, GU_TOLVAR_STATE_INFO_NFY> {
    std::uint32_t dwValue = 0;
    WireRest<STolvarStateBlockRecord::kBytes> abyState;
    static auto Fields(auto& p) { return std::tie(p.dwValue, p.abyState); }
};

// System texts

// An operator's text: 34 bytes the client does not read, the notice kind, the
// text's length in units and the text (the chat server sends the same body).
struct sGU_SYSTEM_DISPLAY_TEXT : CVyrWirePacket<sGU_SYSTEM_DISPLAY_TEXT, GU_SYSTEM_DISPLAY_TEXT> {
    WireSkip<34> unread;
    std::uint8_t byDisplayType = 0;
    std::uint16_t wMessageLengthInUnicode = 0;
    WireRest<2048> awchMessage;
    static auto Fields(auto& p)
    {
        return std::tie(p.unread, p.byDisplayType, p.wMessageLengthInUnicode, p.awchMessage);
    }
};

// A server result's text shown as a notice of that kind.
struct sGU_SYSTEM_DISPLAY_RESULTCODE : CVyrWirePacket<sGU_SYSTEM_DISPLAY_RESULTCODE, GU_SYSTEM_DISPLAY_RESULTCODE> {
    std::uint8_t byDisplayType = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.byDisplayType, p.wResultCode); }
};

struct sGU_GAME_COMMON_MSG_NFY : CVyrWirePacket<sGU_GAME_COMMON_MSG_NFY, GU_GAME_COMMON_MSG_NFY> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// Why the server is about to close the connection.
struct sGU_DISCONNECTED_NFY : CVyrWirePacket<sGU_DISCONNECTED_NFY, GU_DISCONNECTED_NFY> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// An arrow toward a place: mode 1 shows it at the place, any other mode takes it away.
struct sGU_DIRECTION_INDICATE_NFY : CVyrWirePacket<sGU_DIRECTION_INDICATE_NFY, GU_DIRECTION_INDICATE_NFY> {
    std::uint8_t byMode = 0;
    WireSkip<1> pad;
    float fX = 0, fY = 0, fZ = 0;
    static auto Fields(auto& p) { return std::tie(p.byMode, p.pad, p.fX, p.fY, p.fZ); }
};

struct sGU_BROAD_MESSAGE_BEG_NFY : CVyrWirePacket<sGU_BROAD_MESSAGE_BEG_NFY, GU_BROAD_MESSAGE_BEG_NFY> {
    std::uint8_t byUIDirType = 0; // the balloon's direction
    std::uint8_t byUIShowHideDirType = 0;
    std::uint8_t byUIBalloonShapeType = 0;
    std::uint8_t byUISpeechDirType = 0;
    std::uint8_t byOwnerCondition = 0;
    std::uint8_t byOwnerType = 0;
    std::uint32_t uiOwnerTblIdx = 0;
    std::uint32_t uiQuestTextTblidx = 0;
    float fDisplayTime = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.byUIDirType, p.byUIShowHideDirType, p.byUIBalloonShapeType, p.byUISpeechDirType,
                        p.byOwnerCondition, p.byOwnerType, p.uiOwnerTblIdx, p.uiQuestTextTblidx, p.fDisplayTime);
    }
};

struct sGU_BROAD_MESSAGE_END_NFY : CVyrWirePacket<sGU_BROAD_MESSAGE_END_NFY, GU_BROAD_MESSAGE_END_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sGU_MINI_NARRATION_NFY : CVyrWirePacket<sGU_MINI_NARRATION_NFY, GU_MINI_NARRATION_NFY> {
    std::uint32_t uiNarrationTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.uiNarrationTblidx); }
};

struct sGU_PROGRESS_MESSAGE_NFY : CVyrWirePacket<sGU_PROGRESS_MESSAGE_NFY, GU_PROGRESS_MESSAGE_NFY> {
    std::uint8_t byProgressType = 0;
    std::uint8_t bySecondValue = 0;
    std::uint8_t byFirstValue = 0;
    static auto Fields(auto& p) { return std::tie(p.byProgressType, p.bySecondValue, p.byFirstValue); }
};

// A notice that carries nothing but its opcode.
struct sGU_ENTER_WORLD_COMPLETE : CVyrWirePacket<sGU_ENTER_WORLD_COMPLETE, GU_ENTER_WORLD_COMPLETE> {
    static auto Fields(auto&) { return std::tie(); }
};
