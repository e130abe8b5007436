// What the touch item windows read and show alike: an item by its serial,
// its attributes and icon, an icon on a panel, the bags'
// items in order, and the messages after which they show their items again.
#pragma once
#include <cstdint>
#include <vector>

class CQelInventory;
class CQelPLGui;
class CQelSobItem;
class CQelSobItemAttr;
namespace RWS {
class CEventHandler;
class CMsg;
} // namespace RWS
namespace gui {
class CPanel;
class CTexture;
} // namespace gui

namespace touch_items {

constexpr std::uint32_t kNone = 0xFFFFFFFF;

CQelSobItem* Item(std::uint32_t serial);
CQelSobItemAttr* Attributes(const CQelSobItem* item);
gui::CTexture* Icon(const CQelSobItem* item);

// A panel's one image, the icon on white.
void SetIcon(gui::CPanel* panel, gui::CTexture* texture, int w, int h);
// A panel's one image of `size`, the icon on white; without a texture the
// panel is emptied and hidden. With `show` a panel given one is shown too.
void PutIcon(gui::CPanel* panel, gui::CTexture* texture, int size, bool show = false);

// Every item of the inventory's five bags, bag by bag, slot by slot.
std::vector<std::uint32_t> BagItems(const CQelInventory* inventory);

// Links the window's messages and its per-frame update; `linked` and
// `updating` tell Unfollow what to undo.
void Follow(RWS::CEventHandler& handler, CQelPLGui& window, bool& linked, bool& updating);
void Unfollow(RWS::CEventHandler& handler, CQelPLGui& window, bool& linked, bool& updating);

// The followed messages other than the avatar's information update.
enum class EEvent { OTHER, ITEMS_CHANGED, SERVER_LEFT, RESIZED };
EEvent EventOf(const RWS::CMsg& msg);

// A window's answer to those messages: its items shown again once it next
// updates (on a resize only while it is open, placed anew first), or closed
// when the game server is left.
template <class Window>
void Answer(Window& window, const RWS::CMsg& msg, bool open, bool& pending)
{
    switch (EventOf(msg)) {
    case EEvent::ITEMS_CHANGED: pending = true; break;
    case EEvent::SERVER_LEFT: window.Cerrar(); break;
    case EEvent::RESIZED:
        if (open) {
            window.Ubicar();
            pending = true;
        }
        break;
    case EEvent::OTHER: break;
    }
}

} // namespace touch_items
