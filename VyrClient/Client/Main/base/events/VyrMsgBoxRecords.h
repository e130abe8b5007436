// The records every message box requester, box and answer handler share.
#pragma once
#include <cstdint>
#include <string>

// The requester's data carried with a box and handed back with its answer.
struct sMsgBoxData {
    std::uint8_t acKeyData[256] = {}; // each key's own view, read through the Key* accessors
    const wchar_t* pwcText = nullptr; // typed text or pressed button key, valid only during delivery
    std::uint32_t hNPCHandle = 0;
    // 1 when the box closed without the player's choice (escape, its time, a
    // deletion, a box that could not be shown); the result is then 0 or its default.
    std::uint8_t byWithoutAnswer = 0;
};

// One entry of a requester's button list.
struct sMsgBoxCustomBtn {
    float fShown = 0.0f; // exactly 0.0 hides the entry
    std::string strKey;
    std::string strToolTip;
};

// The item view of a box's key data: which item a question is about.
struct sMsgVyrItemInfo {
    std::uint32_t hItem = 0xFFFFFFFF;
    std::int32_t ePlace = 0;
    std::int32_t nPlaceIdx = -1; // the parent bag slot, or -1
    std::int32_t nSlotIdx = 0;
};
static_assert(sizeof(sMsgVyrItemInfo) <= sizeof(sMsgBoxData::acKeyData));

// The uniform view of a box's key data: the uniform in the window's slot and the colour picked.
struct sMsgDogiColor {
    std::uint32_t hItem = 0xFFFFFFFF;
    std::uint8_t byColorIndex = 0xFF;
};
static_assert(sizeof(sMsgDogiColor) <= sizeof(sMsgBoxData::acKeyData));
