// The chat server's chat: the client's entry and its seven kinds of line, the
// lines the server passes on, a whisper nobody took, the tournament's notice
// and a character's new name.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <algorithm>

// A chat line's u16 unit count and its units, no 0 unit after them. The
// client sends at most 256; a line it hears keeps at most 257.
using SChatLineUnits = WireList<std::uint16_t, char16_t, 257>;

struct sUT_ENTER_CHAT : CVyrWirePacket<sUT_ENTER_CHAT, UT_ENTER_CHAT> {
    std::uint32_t accountId = 0;
    WireBytes<16> abyAuthKey;
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.accountId, p.abyAuthKey, p.reserved); }
};

// Say, shout, trade and find party: the line alone.
template <eVyrOpcode Opcode>
struct SChatLineReq : CVyrWirePacket<SChatLineReq<Opcode>, Opcode> {
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.awchMessage); }
};
using sUT_CHAT_MESSAGE_SAY = SChatLineReq<UT_CHAT_MESSAGE_SAY>;
using sUT_CHAT_MESSAGE_SHOUT = SChatLineReq<UT_CHAT_MESSAGE_SHOUT>;
using sUT_CHAT_MESSAGE_TRADE = SChatLineReq<UT_CHAT_MESSAGE_TRADE>;
using sUT_CHAT_MESSAGE_FIND_PARTY = SChatLineReq<UT_CHAT_MESSAGE_FIND_PARTY>;

struct sUT_CHAT_MESSAGE_WHISPER : CVyrWirePacket<sUT_CHAT_MESSAGE_WHISPER, UT_CHAT_MESSAGE_WHISPER> {
    WireText<17> awchReceiverCharName;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.awchReceiverCharName, p.awchMessage); }
};

// Party and guild: line type 0 an ordinary line, 1 (party) or 2 (guild) a
// notice every member also gets.
template <eVyrOpcode Opcode>
struct SChatGroupLineReq : CVyrWirePacket<SChatGroupLineReq<Opcode>, Opcode> {
    std::uint8_t byChattingType = 0;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.byChattingType, p.awchMessage); }
};
using sUT_CHAT_MESSAGE_PARTY = SChatGroupLineReq<UT_CHAT_MESSAGE_PARTY>;
using sUT_CHAT_MESSAGE_GUILD = SChatGroupLineReq<UT_CHAT_MESSAGE_GUILD>;

// Say and shout: the speaker's object, its name, the line.
template <eVyrOpcode Opcode>
struct SChatSpokenLine : CVyrWirePacket<SChatSpokenLine<Opcode>, Opcode> {
    std::uint32_t hSubject = 0;
    WireText<17> awchSenderCharName;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.awchSenderCharName, p.awchMessage); }
};
using sTU_CHAT_MSG_SAY = SChatSpokenLine<TU_CHAT_MSG_SAY>;
using sTU_CHAT_MSG_SHOUT = SChatSpokenLine<TU_CHAT_MSG_SHOUT>;

// Bit 0 of the flags: the avatar sent it, and the name is its receiver's.
struct sTU_CHAT_MSG_WHISPER : CVyrWirePacket<sTU_CHAT_MSG_WHISPER, TU_CHAT_MSG_WHISPER> {
    std::uint8_t byFlags = 0;
    WireText<17> awchCharName;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.byFlags, p.awchCharName, p.awchMessage); }
};

struct sTU_CHAT_MSG_WHISPER_FAIL_NFY : CVyrWirePacket<sTU_CHAT_MSG_WHISPER_FAIL_NFY, TU_CHAT_MSG_WHISPER_FAIL_NFY> {
    WireText<17> awchReceiverCharName;
    static auto Fields(auto& p) { return std::tie(p.awchReceiverCharName); }
};

struct sTU_CHAT_MSG_PARTY : CVyrWirePacket<sTU_CHAT_MSG_PARTY, TU_CHAT_MSG_PARTY> {
    std::uint32_t hSubject = 0;
    WireText<17> awchSenderCharName;
    std::uint8_t byChattingType = 0;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.awchSenderCharName, p.byChattingType, p.awchMessage); }
};

struct sTU_CHAT_MSG_GUILD : CVyrWirePacket<sTU_CHAT_MSG_GUILD, TU_CHAT_MSG_GUILD> {
    WireText<17> awchSenderCharName;
    std::uint8_t byChattingType = 0;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.awchSenderCharName, p.byChattingType, p.awchMessage); }
};

// Trade and find party: the speaker's object, the channel, its name, the line.
template <eVyrOpcode Opcode>
struct SChatChannelLine : CVyrWirePacket<SChatChannelLine<Opcode>, Opcode> {
    std::uint32_t hSubject = 0;
    std::uint8_t byChannelID = 0;
    WireText<17> awchSenderCharName;
    SChatLineUnits awchMessage;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byChannelID, p.awchSenderCharName, p.awchMessage); }
};
using sTU_CHAT_MSG_TRADE = SChatChannelLine<TU_CHAT_MSG_TRADE>;
using sTU_CHAT_MSG_FIND_PARTY = SChatChannelLine<TU_CHAT_MSG_FIND_PARTY>;

// The notice's kind, then for kind 0 a u32 text-table index and for the
// others a u8 unit count and the text's units. The index's four bytes are
// read whatever the kind, so the tail after the kind is kept whole: the
// count and at most 256 units.
struct sTU_TOLVAR_NOTICE_NFY : CVyrWirePacket<sTU_TOLVAR_NOTICE_NFY, TU_TOLVAR_NOTICE_NFY> {
    std::uint8_t byNoticeType = 0;
    WireRest<1 + 2 * 256> abyNotice;
    static auto Fields(auto& p) { return std::tie(p.byNoticeType, p.abyNotice); }

    // 0 when fewer than four bytes follow the kind.
    std::uint32_t TextIndex() const
    {
        std::uint32_t index = 0;
        CQelBodyReader reader(abyNotice.View());
        return reader.Read(index) ? index : 0;
    }
    std::uint8_t TextUnits() const { return abyNotice.size ? abyNotice.bytes[0] : 0; }
    std::span<const std::uint8_t> TextBytes() const
    {
        return abyNotice.View().subspan(std::min<std::size_t>(1, abyNotice.size));
    }
};

struct sTU_CHAR_NAME_CHANGED_NFY : CVyrWirePacket<sTU_CHAR_NAME_CHANGED_NFY, TU_CHAR_NAME_CHANGED_NFY> {
    std::uint32_t charId = 0;
    WireText<17> awchOldCharName;
    WireText<17> awchNewCharName;
    static auto Fields(auto& p) { return std::tie(p.charId, p.awchOldCharName, p.awchNewCharName); }
};

// A notice that carries nothing but its opcode.
struct sTU_CHAT_DISCONNECT_NFY : CVyrWirePacket<sTU_CHAT_DISCONNECT_NFY, TU_CHAT_DISCONNECT_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
