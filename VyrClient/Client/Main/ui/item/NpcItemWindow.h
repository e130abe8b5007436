// What the item windows an NPC opens (the upgrade and the battle-attribute change) do alike as they open and
// close: the talk with the NPC stands in its service-window state while the window is up, the window is on
// the update list, and the closing ends the talk, the bags, a drag from the window and the NPC's facing.
#pragma once

#include <cstdint>
#include <functional>

class CQelPLGui;
namespace gui {
class CHtmlBox;
} // namespace gui

namespace NpcItemWindow {
// The talk moved on, the window raised and shown; then `body`; then the window on the update list.
void Open(CQelPLGui& window, const std::function<void()>& body);
// The talk ended, the bags hidden and a drag from `place` ended; then `body`; then the NPC's facing ended and
// the window off the update list.
void Close(CQelPLGui& window, std::uint32_t place, const std::function<void()>& body);
// Ends the icon drag that started from `place`, if one runs.
void EndDrag(std::uint32_t place);
// The mouse wheel over the window scrolls its information box, 18 lines a notch.
void ScrollInfo(gui::CHtmlBox* info, short delta);
} // namespace NpcItemWindow
