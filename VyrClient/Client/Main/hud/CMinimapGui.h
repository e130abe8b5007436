// The minimap (dialog 6): its display styles, normal, minimised and closed, and
// the style cycle of the minimap key. The tile renderer and the marks join it
// with their own code.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"

class CMinimapGui : public CQelPLGui
{
public:
    enum eMapStyle : std::uint8_t { MAP_STYLE_NORMAL = 0, MAP_STYLE_MINIMIZE = 1, MAP_STYLE_CLOSE = 2 };

    explicit CMinimapGui(const char* name = "Minimap") : CQelPLGui(name) {}

    int SwitchDialog(bool open);
    void NextMapStyle();
    void ChangeMapStyle(unsigned char style);
    unsigned char GetMapStyle() const { return m_byMapStyle; }

private:
    unsigned char m_byMapStyle = MAP_STYLE_NORMAL;
};
