// The animated panel's state: its clock, interval, current frame and surfaces.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/core/CSurface.h"

namespace gui {
class CAniPanel;

class CAniPanel_Generic
{
public:
    explicit CAniPanel_Generic(CAniPanel* owner);

    uint8_t m_bPlaying = 1;
    int32_t m_nLastTime;
    int32_t m_nDelta = 0;
    size_t m_nCurrent = 0;
    std::vector<CSurface> m_listSurface;
    CAniPanel* m_pOwner;
};
} // namespace gui
