// The windows are found through the dialog manager by their ids, so a closed
// game stage answers that none is open.
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideIconGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideViewGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CGuideHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHintSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CStringHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideViewGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideIconGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideViewGui.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"

namespace {

template <class Dialog>
Dialog* Registered(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<Dialog*>(dialogs->GetDialog(id)) : nullptr;
}

template <class Side>
Side* Made(const char* name, bool* failed)
{
    Side* side = Vyr_MakeDialog<Side>(name);
    *failed = side == nullptr;
    return side;
}

} // namespace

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
    hooks.pTradePartner = [](std::uint32_t* partner) {
        CTradeCart* cart = Registered<CTradeCart>(DIALOG_PC_TRADECART);
        if (cart && partner)
            *partner = cart->GetTargetSerial();
        return cart != nullptr;
    };
    // A bead is chosen by the item mode its bag's menu starts.
    hooks.pBeadItem = [] {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        return dialogs && dialogs->IsMode(CDialogManager::DIALOGMODE_ITEM) ? dialogs->GetModeItem()
                                                                          : CVyrItemMoveLink::kNone;
    };
    CVyrItemMoveLink::Link(hooks);
}

SSideIconMakers Vyr_GameSideIconMakers()
{
    SSideIconMakers makers;
    makers.pfnIcon = [](eSideIconType type, const char* name, bool* failed) -> CSideIconBase* {
        switch (type) {
        case SIDEICON_HINT: return Made<CHintSideIconGui>(name, failed);
        case SIDEICON_DOREPAIR: return Made<CDoRepairSideIconGui>(name, failed);
        case SIDEICON_CAUTION: return Made<CCautionSideIconGui>(name, failed);
        case SIDEICON_DOJO: return Made<CDojoSideIconGui>(name, failed);
        case SIDEICON_TOLVAR: return Made<CTolvarSideIconGui>(name, failed);
        case SIDEICON_ZRX: return Made<CZRXSideIconGui>(name, failed);
        case SIDEICON_TUTORIAL: return Made<CTutorialSideIconGui>(name, failed);
        case SIDEICON_GM: return Made<CGMSideIconGui>(name, failed);
        case SIDEICON_RB: return Made<CRBSideIconGui>(name, failed);
        case SIDEICON_QMX: return Made<CQMXSideIconGui>(name, failed);
        default: return nullptr;
        }
    };
    makers.pfnView = [](eSideViewType type, const char* name, bool* failed) -> CSideViewBase* {
        switch (type) {
        case SIDEVIEW_HELP_HINT: return Made<CHelpHintSideViewGui>(name, failed);
        case SIDEVIEW_GUIDE_HINT: return Made<CGuideHintSideViewGui>(name, failed);
        case SIDEVIEW_STRING_HINT: return Made<CStringHintSideViewGui>(name, failed);
        case SIDEVIEW_DOREPAIR: return Made<CDoRepairSideViewGui>(name, failed);
        case SIDEVIEW_CAUTION: return Made<CCautionSideViewGui>(name, failed);
        case SIDEVIEW_DOJO: return Made<CDojoSideViewGui>(name, failed);
        case SIDEVIEW_TOLVAR: return Made<CTolvarSideViewGui>(name, failed);
        case SIDEVIEW_ZRX: return Made<CZRXSideViewGui>(name, failed);
        case SIDEVIEW_TUTORIAL: return Made<CTutorialSideViewGui>(name, failed);
        case SIDEVIEW_GM: return Made<CGMSideViewGui>(name, failed);
        case SIDEVIEW_RB: return Made<CRBSideViewGui>(name, failed);
        case SIDEVIEW_QMX: return Made<CQMXSideViewGui>(name, failed);
        default: return nullptr;
        }
    };
    return makers;
}

SInfoWndMakers Vyr_GameInfoWndMakers()
{
    SInfoWndMakers makers;
    makers.pfnMakeWindow = [](const char* name) -> IVyrInfoWindow* { return new CInfoWindowGui(name); };
    makers.pfnTouchItemInfo = [](bool create) -> IVyrTouchItemInfo* {
        return create ? CMovilInfoItemGui::Instancia() : CMovilInfoItemGui::Existente();
    };
    return makers;
}
