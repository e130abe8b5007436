// The windows are found through the dialog manager by their ids, so a closed
// game stage answers that none is open.
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"

namespace {

// Finds a registered dialog and checks its class in one go. No manager, no dialog under the id, or
// a dialog of another class all give null, so each hook below has a single pointer to test.
template <class Dialog>
Dialog* Registered(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<Dialog*>(dialogs->GetDialog(id)) : nullptr;
}

} // namespace

// The hooks capture nothing and look their manager or dialog up again on every call. They can
// therefore stay linked while dialogs come and go, with no pointer kept here that could go stale.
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
    // The three outputs are written only while an icon is picked up. On false they keep whatever
    // the caller had in them, so the result must be tested before they are read.
    hooks.pDraggedIcon = [](std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) {
        CIconMoveManager* drag = CIconMoveManager::GetInstance();
        if (!drag || !drag->IsPickedUp())
            return false;
        *serial = drag->GetSrcSerial();
        *place = drag->GetSrcPlace();
        *slot = drag->GetSrcSlotIdx();
        return true;
    };
    hooks.pWarehouseNPC = [] {
        CWarehouseBarGui* bar = Registered<CWarehouseBarGui>(DIALOG_WAREHOUSEBAR);
        return bar ? bar->GetNPCSerial() : CVyrItemMoveLink::kNone;
    };
    // A repair at an open shop is paid to its NPC.
    hooks.pNpcShopNPC = [] {
        CNPCShop* shop = Registered<CNPCShop>(CNPCShop::kDialogId);
        return shop ? shop->GetNPCSerial() : CVyrItemMoveLink::kNone;
    };
    hooks.pCommonWarehouseNPC = [] {
        CWarehouseCommonGui* page = Registered<CWarehouseCommonGui>(DIALOG_WAREHOUSE_COMMON);
        return page ? page->GetNPCHandle() : CVyrItemMoveLink::kNone;
    };
    // The result tells whether the trade cart is registered. A null partner is allowed and asks
    // just that, while without a cart the partner is left unwritten.
    hooks.pTradePartner = [](std::uint32_t* partner) {
        CTradeCart* cart = Registered<CTradeCart>(DIALOG_PC_TRADECART);
        if (cart && partner)
            *partner = cart->GetTargetSerial();
        return cart != nullptr;
    };
    // A bead is chosen by the item mode its bag's menu starts.
    hooks.pBeadItem = [] {
        // The && binds before the ?:, so a missing manager and any mode other than the item mode
        // both end in kNone.
        CDialogManager* dialogs = CDialogManager::GetInstance();
        return dialogs && dialogs->IsMode(CDialogManager::DIALOGMODE_ITEM) ? dialogs->GetModeItem()
                                                                           : CVyrItemMoveLink::kNone;
    };
    CVyrItemMoveLink::Link(hooks);
}

// Both makers search their list for the line whose iStep equals the type. A type without a line
// returns null and leaves *failed untouched, while a found line sets it either way, so a caller
// that clears the flag first can tell an unlisted type from a failed creation.
SSideIconMakers Vyr_GameSideIconMakers()
{
    SSideIconMakers makers;
    makers.pfnIcon = [](eSideIconType type, const char* name, bool* failed) -> CSideIconBase* {
        for (const SGameGuiRow& line : GameSideIconLines())
            if (line.iStep == type)
                return line.pfnMakeIcon(name, failed);
        return nullptr;
    };
    // Views need their own list: iStep holds a view type here, and only side view lines have
    // pfnMakeView filled in.
    makers.pfnView = [](eSideViewType type, const char* name, bool* failed) -> CSideViewBase* {
        for (const SGameGuiRow& line : GameSideViewLines())
            if (line.iStep == type)
                return line.pfnMakeView(name, failed);
        return nullptr;
    };
    return makers;
}

// The window maker allocates a new window on each call and hands it out as a raw pointer.
SInfoWndMakers Vyr_GameInfoWndMakers()
{
    SInfoWndMakers makers;
    makers.pfnMakeWindow = [](const char* name) -> IVyrInfoWindow* { return new CInfoWindowGui(name); };
    makers.pfnTouchItemInfo = [](bool create) -> IVyrTouchItemInfo* {
        return create ? CMovilInfoItemGui::Instancia() : CMovilInfoItemGui::Existing();
    };
    return makers;
}
