// One point the minimap lists in the information window while the pointer
// rests on its marks.
#pragma once

#include <string>

struct sMINIMAPINFO {
    int iType = 0;
    std::wstring wstrText;
    unsigned int uiColor = 0xFEFEFE; // by type: names white, quests cyan, the party green
};
