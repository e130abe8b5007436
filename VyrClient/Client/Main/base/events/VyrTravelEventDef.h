// Payload records of the maps' and teleports' messages.
#pragma once
#include <cstdint>

// A record of another subsystem the messages only carry by pointer.
struct sQUICK_TELEPORT_INFO; // one quick-teleport slot, read by its dialog

struct SVyrEventMap {
    std::int32_t iType;
    std::uint32_t uiValue;
};

struct SVyrEventQuickTeleportLoad {
    std::uint8_t byCount;
    sQUICK_TELEPORT_INFO* pTeleportInfo;
    bool operator==(const SVyrEventQuickTeleportLoad&) const = default;
};

struct SVyrEventQuickTeleportUpdate {
    sQUICK_TELEPORT_INFO* pTeleportInfo;
    bool operator==(const SVyrEventQuickTeleportUpdate&) const = default;
};

struct SVyrEventQuickTeleportDeleteAndMove {
    std::uint8_t bySlot;
    bool operator==(const SVyrEventQuickTeleportDeleteAndMove&) const = default;
};

struct SVyrEventTeleportProposalNfy {
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    std::uint8_t byValue;
    std::uint8_t abyValueTail[3];
    wchar_t awcName[17];
    bool operator==(const SVyrEventTeleportProposalNfy&) const = default;
};

struct SVyrEventTeleportConfirmRes {
    std::uint16_t wResultCode;
    std::uint8_t byValue;
    std::uint8_t abyReplyTail[2];
    bool operator==(const SVyrEventTeleportConfirmRes&) const = default;
};
