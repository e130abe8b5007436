// The windows are found through the dialog manager by their ids, so a closed
// game stage answers that none is open.
#include "VyrClient/Client/Main/dialogs/VyrItemMoveDialogsLink.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CIconMoveManager.h"
#include "VyrClient/Client/Main/dialogs/infownd/CInfoWndManager.h"
#include "VyrClient/Client/Main/dialogs/tradecart/CTradeCart.h"
#include "VyrClient/Client/Main/dialogs/warehouse/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/dialogs/warehouse/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/logic/items/CVyrItemMoveLink.h"

namespace {

// Connects the item move rules to the dialogs by filling a set of hooks and handing them over in
// one call. Each hook looks up its manager or window at the moment it is called and keeps no
// pointer, so windows may open and close while the link stands. Registered does this lookup for
// windows, giving null when the dialog manager is absent, or when the id has no dialog or one of
// another type.
template <class Dialog>
Dialog* Registered(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<Dialog*>(dialogs->GetDialog(id)) : nullptr;
}

} // namespace

// With false it only removes the link. With true it builds a full set of hooks first and links
// them at the end.
void Vyr_LinkItemMoveDialogs(bool link)
{
    if (!link) {
        CVyrItemMoveLink::UnLink();
        return;
    }
    CVyrItemMoveLink::SHooks hooks;
    hooks.pIconMoveEnd = [] {
        if (CIconMoveManager* drag = CIconMoveManager::GetInstance())
            drag->IconMoveEnd();
    };
    hooks.pHideInfoWindow = [] {
        if (CInfoWndManager* info = CInfoWndManager::GetInstance())
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    };
    // The three outputs are written only when an icon is picked up, so they mean nothing after
    // false. Unlike the trade hook, it needs all three pointers to be valid.
    hooks.pDraggedIcon = [](std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) {
        CIconMoveManager* drag = CIconMoveManager::GetInstance();
        if (!drag || !drag->IsPickedUp())
            return false;
        *serial = drag->GetSrcSerial();
        *place = drag->GetSrcPlace();
        *slot = drag->GetSrcSlotIdx();
        return true;
    };
    // kNone stands for a window that is not open, so the caller needs no separate test for it. The
    // common warehouse hook answers the same way.
    hooks.pWarehouseNPC = [] {
        CWarehouseBarGui* bar = Registered<CWarehouseBarGui>(DIALOG_WAREHOUSEBAR);
        return bar ? bar->GetNPCSerial() : CVyrItemMoveLink::kNone;
    };
    hooks.pCommonWarehouseNPC = [] {
        CWarehouseCommonGui* page = Registered<CWarehouseCommonGui>(DIALOG_WAREHOUSE_COMMON);
        return page ? page->GetNPCHandle() : CVyrItemMoveLink::kNone;
    };
    // The result tells whether the trade window exists; the partner is an extra, and a caller that
    // only wants the yes or no may pass null.
    hooks.pTradePartner = [](std::uint32_t* partner) {
        CTradeCart* cart = Registered<CTradeCart>(DIALOG_PC_TRADECART);
        if (cart && partner)
            *partner = cart->GetTargetSerial();
        return cart != nullptr;
    };
    CVyrItemMoveLink::Link(hooks);
}
