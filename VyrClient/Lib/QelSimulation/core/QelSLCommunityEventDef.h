// Payloads of the friend and black-list messages, and the server's friend
// records they copy. Names are 17 wide characters: 16 and a terminator.
#pragma once
#include <cstdint>

// A friend's information as the server sends it (16 bytes).
struct sFRIEND_INFO {
    std::uint32_t charID;
    std::uint32_t hHandle;
    std::uint8_t byClass;
    std::uint8_t byChannel;
    std::uint8_t byLevel;
    std::uint8_t byReserved;
    std::uint32_t mapTblidx;
};
static_assert(sizeof(sFRIEND_INFO) == 16);

// One entry of the friend list message (44 bytes): bit 0 of the flag marks a black-list entry.
struct sFRIEND_FULL_INFO {
    std::uint8_t byFlag;
    std::uint8_t abyReserved[3];
    std::uint32_t charID;
    char16_t wchName[17];
    std::uint8_t abyReserved2[2];
};
static_assert(sizeof(sFRIEND_FULL_INFO) == 44);

struct SQelEventFriendAddRes {
    std::uint16_t wResultCode;
    wchar_t wchName[17];
    std::uint32_t uiTargetID;
};
using SQelEventBlackListAddRes = SQelEventFriendAddRes;

struct SQelEventFriendDelRes {
    std::uint16_t wResultCode;
    std::uint32_t uiTargetID;
};
using SQelEventBlackListDelRes = SQelEventFriendDelRes;

// The name is the one the friend record had.
struct SQelEventFriendMoveRes {
    std::uint16_t wResultCode;
    std::uint32_t uiTargetID;
    wchar_t wchName[17];
};

struct SQelEventFriendListInfo {
    static constexpr int kMaxEntries = 200;
    std::uint8_t byCount;
    sFRIEND_FULL_INFO asInfo[kMaxEntries];
};

struct SQelEventFriendInfo {
    sFRIEND_INFO sInfo;
    bool bIsFirst; // the initial information: no log-in to announce
};

struct SQelEventFriendInfoChange {
    std::uint32_t targetID;
    std::uint8_t byChangeType; // 1 offline, 2 class, 3 level, 4 area
    std::uint32_t dwChangeValue;
};

// Kind 0 a friend logged in, else the opcode of the reply behind the change.
// A guild change for the avatar's guild to apply: its kind, a character id or
// 0xFFFFFFFF, and the kind's records.
struct SQelEventSLGuild {
    std::int32_t iType;
    std::uint32_t uiValue;
    const void* pData;
    const void* pExData;
};

// What the guild changed, for the dialogs: the kind and the member's character id or 0xFFFFFFFF.
struct SQelEventNotifyGuild {
    std::int32_t iType;
    std::uint32_t uiKey;
};

// The kinds of g_EventNotifyGuild (its iType) that windows answer.
enum eNotifyGuildType : std::int32_t { NOTIFY_GUILD_AVATAR_LEFT = 9 };

struct SQelEventFriendInfoNotify {
    std::int32_t nNotifyType;
    std::uint32_t targetID;
};
