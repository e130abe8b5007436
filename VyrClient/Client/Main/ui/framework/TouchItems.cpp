/*
 * Looks up items and their icons for the touch windows and ties those windows to item messages.
 * The lookups accept a missing item and pass null on, so they can be chained without checks
 * between them. Follow and Unfollow work as a pair through the caller's two flags, and EventOf
 * sorts a received message into the kind that Answer acts on.
 */
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CPanel.h"
#include "presentation/core/QelPLEvent.h"

namespace touch_items {
namespace {
constexpr int kBags = 5;
constexpr unsigned short kPriority = 0x8000;

// Follow and Unfollow both walk this table, so a message added here is linked and unlinked alike,
// but EventOf reports it as OTHER until it gets a case there.
RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate,       &g_EventSobItemAdd,    &g_EventSobItemDelete,
                                    &g_EventSobItemMove,         &g_EventSobItemUpdate, &g_EventSobItemStackMove,
                                    &g_EventGameServerChangeOut, &g_EventResize};
} // namespace

// Null for kNone, for a serial that finds nothing, and for an object that is not an item.
CQelSobItem* Item(std::uint32_t serial)
{
    return serial == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

CQelSobItemAttr* Attributes(const CQelSobItem* item)
{
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

gui::CTexture* Icon(const CQelSobItem* item)
{
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return icon ? icon->GetImage() : nullptr;
}

// Replaces all the panel's surfaces but leaves its visibility alone; `panel` must not be null. The
// surface refers to the texture by pointer, so the texture has to stay alive while it is shown.
void SetIcon(gui::CPanel* panel, gui::CTexture* texture, int w, int h)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, w, h);
    surface.m_pTexture = texture;
    panel->ClearSurface();
    panel->AddSurface(surface);
}

void PutIcon(gui::CPanel* panel, gui::CTexture* texture, int size, bool show)
{
    if (!panel)
        return;
    // Cleared before the texture is tested, so no earlier icon survives when there is none.
    panel->ClearSurface();
    if (!texture) {
        panel->Show(false);
        return;
    }
    gui::CSurface surface = GuiColor(255, 255, 255, 255, size, size);
    surface.m_pTexture = texture;
    panel->AddSurface(surface);
    if (show)
        panel->Show(true);
}

// Missing bags and empty places are skipped, so a position in the result is not a slot number:
// with only places 0 and 2 of the first bag filled, their serials come at 0 and 1. A null
// inventory gives an empty list.
std::vector<std::uint32_t> BagItems(const CQelInventory* inventory)
{
    std::vector<std::uint32_t> items;
    for (int bag = 0; inventory && bag < kBags; ++bag) {
        const CQelSobItem* holder = Item(inventory->GetBagItem(bag));
        for (int k = 0; holder && k < holder->GetChildCount(); ++k)
            if (const CQelSobItem* child = holder->GetChildItem(k))
                items.push_back(child->GetSerialID());
    }
    return items;
}

// The flags are set without being tested, so a second Follow needs an Unfollow before it.
void Follow(RWS::CEventHandler& handler, CQelPLGui& window, bool& linked, bool& updating)
{
    for (RWS::CEventId* id : kMessages)
        handler.LinkMsg(*id, nullptr, kPriority);
    linked = true;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(&window);
    updating = true;
}

// Each flag is tested and cleared separately, which makes a repeated call, or one without a
// Follow, do nothing.
void Unfollow(RWS::CEventHandler& handler, CQelPLGui& window, bool& linked, bool& updating)
{
    if (linked) {
        for (RWS::CEventId* id : kMessages)
            handler.UnLinkMsg(*id);
        linked = false;
    }
    if (updating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(&window);
        updating = false;
    }
}

// g_EventSobInfoUpdate is followed too but comes out as OTHER, so a window that needs it must test
// for it itself.
EEvent EventOf(const RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobItemAdd || msg.Id == g_EventSobItemDelete || msg.Id == g_EventSobItemMove ||
        msg.Id == g_EventSobItemUpdate || msg.Id == g_EventSobItemStackMove)
        return EEvent::ITEMS_CHANGED;
    if (msg.Id == g_EventGameServerChangeOut)
        return EEvent::SERVER_LEFT;
    if (msg.Id == g_EventResize)
        return EEvent::RESIZED;
    return EEvent::OTHER;
}

} // namespace touch_items
