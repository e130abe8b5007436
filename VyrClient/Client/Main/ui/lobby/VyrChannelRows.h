// What the lobby's channel list and the in-game channel change dialog share:
// their labels, the state shown for a record's status and load and the row
// under the mouse.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSurface.h"

namespace gui {
class CComponent;
class CProgressBar;
class CStaticBox;
} // namespace gui

namespace vyr_channel {

inline constexpr int kRows = 9;
inline constexpr int kRowPitch = 23;
inline constexpr int kHitTop = 109;
inline constexpr int kBarLeft = 21;
inline constexpr std::uint8_t kNoRow = 255;

// A disabled static box of the "Default" font at height 90.
gui::CStaticBox* Label(gui::CComponent* parent, const CRectangle& rect, unsigned int style);
gui::CSurface Surface(const char* page, const char* name);
// The row label: the channel text, a blank and the one-based record number.
std::wstring RowName(int record);
// Gauge, colour and text of the record's status; an unknown status changes nothing.
void ShowState(gui::CProgressBar* gauge, gui::CStaticBox* state, const sVYR_GAME_SERVER_CHANNEL_INFO& record);
// The window row under a point in the root's coordinates, or kNoRow.
std::uint8_t RowAt(int x, int y, int barWidth);

} // namespace vyr_channel
