// Key-binding records as the game server stores and exchanges them.
#pragma once

#include <cstdint>

struct sSHORTCUT_DATA {
    std::uint16_t wActionID;
    std::uint16_t wKey;
};
static_assert(sizeof(sSHORTCUT_DATA) == 4);

enum eSHORTCUT_CHANGE_TYPE : std::uint8_t {
    SHORTCUT_CHANGE_TYPE_ADD = 0,
    SHORTCUT_CHANGE_TYPE_DEL = 1,
    SHORTCUT_CHANGE_TYPE_UPDATE = 2,
};

struct sSHORTCUT_UPDATE_DATA {
    std::uint8_t byType;
    std::uint16_t wActionID;
    std::uint16_t wKey;
};

constexpr int QEL_MAX_SHORTCUT_RECORDS = 100;
