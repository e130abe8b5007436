// The chat server's friend and black lists: the client's requests, their
// replies, the whole list at entry and a friend's news.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// Add to the friend or the black list: the character's name.
template <eVyrOpcode Opcode>
struct SFriendNameReq : CVyrWirePacket<SFriendNameReq<Opcode>, Opcode> {
    WireText<17> awchName;
    static auto Fields(auto& p) { return std::tie(p.awchName); }
};
using sUT_FRIEND_ADD_REQ = SFriendNameReq<UT_FRIEND_ADD_REQ>;
using sUT_FRIEND_BLACK_ADD_REQ = SFriendNameReq<UT_FRIEND_BLACK_ADD_REQ>;

// Delete, move to the black list, delete from it: the character and its name.
template <eVyrOpcode Opcode>
struct SFriendTargetReq : CVyrWirePacket<SFriendTargetReq<Opcode>, Opcode> {
    std::uint32_t targetID = 0;
    WireText<17> awchName;
    static auto Fields(auto& p) { return std::tie(p.targetID, p.awchName); }
};
using sUT_FRIEND_DEL_REQ = SFriendTargetReq<UT_FRIEND_DEL_REQ>;
using sUT_FRIEND_MOVE_REQ = SFriendTargetReq<UT_FRIEND_MOVE_REQ>;
using sUT_FRIEND_BLACK_DEL_REQ = SFriendTargetReq<UT_FRIEND_BLACK_DEL_REQ>;

template <eVyrOpcode Opcode>
struct SFriendAddRes : CVyrWirePacket<SFriendAddRes<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    WireText<17> wchName;
    std::uint32_t targetID = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wchName, p.targetID); }
};
using sTU_FRIEND_ADD_RES = SFriendAddRes<TU_FRIEND_ADD_RES>;
using sTU_FRIEND_BLACK_ADD_RES = SFriendAddRes<TU_FRIEND_BLACK_ADD_RES>;

template <eVyrOpcode Opcode>
struct SFriendTargetRes : CVyrWirePacket<SFriendTargetRes<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t targetID = 0;
    WireText<17> wchName;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.targetID, p.wchName); }
};
using sTU_FRIEND_DEL_RES = SFriendTargetRes<TU_FRIEND_DEL_RES>;
using sTU_FRIEND_MOVE_RES = SFriendTargetRes<TU_FRIEND_MOVE_RES>;
using sTU_FRIEND_BLACK_DEL_RES = SFriendTargetRes<TU_FRIEND_BLACK_DEL_RES>;

// One entry of the list (44 bytes); its reserved bytes pass on as they came.
struct SFriendListEntry : CVyrWireRecord<SFriendListEntry> {
    std::uint8_t byFlag = 0; // 1: a black-list entry
    WireBytes<3> abyReserved;
    std::uint32_t charID = 0;
    WireText<17> wchName;
    WireBytes<2> abyReserved2;
    static auto Fields(auto& p) { return std::tie(p.byFlag, p.abyReserved, p.charID, p.wchName, p.abyReserved2); }
};

// The list takes as many entries as the count and the body both hold.
struct sTU_FRIEND_LIST_INFO : CVyrWirePacket<sTU_FRIEND_LIST_INFO, TU_FRIEND_LIST_INFO> {
    WireList<std::uint8_t, SFriendListEntry, 255> asInfo;
    static auto Fields(auto& p) { return std::tie(p.asInfo); }
};

// A friend's information (16 bytes).
struct SFriendInfoRecord : CVyrWireRecord<SFriendInfoRecord> {
    std::uint32_t charID = 0;
    std::uint32_t hHandle = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byChannel = 0;
    std::uint8_t byLevel = 0;
    std::uint8_t byReserved = 0;
    std::uint32_t mapTblidx = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.charID, p.hHandle, p.byClass, p.byChannel, p.byLevel, p.byReserved, p.mapTblidx);
    }
};

// The flag marks the initial information, which announces no log-in.
struct sTU_FRIEND_INFO : CVyrWirePacket<sTU_FRIEND_INFO, TU_FRIEND_INFO> {
    SFriendInfoRecord sInfo;
    std::uint8_t bIsFirst = 0;
    static auto Fields(auto& p) { return std::tie(p.sInfo, p.bIsFirst); }
};

// Kinds: 1 gone offline, 2 a new class, 3 a new level, 4 a new area.
struct sTU_FRIEND_INFO_CHANGE : CVyrWirePacket<sTU_FRIEND_INFO_CHANGE, TU_FRIEND_INFO_CHANGE> {
    std::uint32_t targetID = 0;
    std::uint8_t byChangeType = 0;
    std::uint32_t dwChangeValue = 0;
    static auto Fields(auto& p) { return std::tie(p.targetID, p.byChangeType, p.dwChangeValue); }
};
