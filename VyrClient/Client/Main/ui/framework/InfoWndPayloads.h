// What the callers of the information window hand it for the states that are
// not objects or table records of their own: rewards, coloured lines, battle
// attributes and quest-search results. They sit beside the manager so that
// every window subsystem can fill them without depending on the window.
#pragma once

#include <cstdint>
#include <list>
#include <string>

// A quest reward shown by its type; for a class reward the low byte is the class.
struct stINFOWND_REWARD {
    std::int32_t eType = 0;
    std::uint32_t uiValue = 0;
};

// Up to four lines the caller composes; a null text leaves its line out.
struct stINFOWND_UPGRADE {
    const wchar_t* apwszText[4] = {};
    std::uint32_t auiColor[4] = {};
};

struct stINFOWND_BATTLEATTR {
    enum eDISPLAY_KIND : std::int32_t { DISPLAY_WEAPON = 0, DISPLAY_UPGRADE = 1 };
    std::int32_t eDisplayKind = DISPLAY_WEAPON;
    std::uint8_t byBattleAttribute = 255; // 255: none
};

// One quest-search result: its title and the lines under it, both held by the caller.
struct sQUEST_SEARCH_INFO {
    const std::wstring* pwstrTitle = nullptr;
    const std::list<std::wstring>* plistText = nullptr;
};
