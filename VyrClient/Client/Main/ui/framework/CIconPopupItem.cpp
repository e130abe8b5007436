// The menu hides before any work runs, so a work that opens another popup
// finds this one closed.
#include "VyrClient/Client/Main/ui/framework/CIconPopupItem.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "gui/widgets/CButton.h"

namespace {

// Null until the global object exists; callers test the result and drop the request without a
// message in that case.
CGamePacketGenerator* GamePackets()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// A serial that is gone, is not an item or has no attributes counts as a stack of 0.
std::uint32_t StackCountOf(std::uint32_t serial)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    auto* item = sobs ? dynamic_cast<CQelSobItem*>(sobs->GetSobObject(serial)) : nullptr;
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr ? attr->m_byStackCount : 0;
}

} // namespace

// Only borrows the owner and the button; the owner's Destroy deletes the button.
CIconPopupItem::CIconPopupItem(CIconPopupGui* owner, gui::CButton* button, EIconPopupWork work)
    : m_pOwner(owner), m_pButton(button), m_eWork(work)
{
    m_slotClick = m_pButton->SigClicked().Connect(this, &CIconPopupItem::OnClick);
    m_pButton->Show(false);
}

// Handles some works on the spot and passes the rest on with the stored serial, place and slot.
// Hiding the menu leaves those values in place, so they can still be read after it.
void CIconPopupItem::OnClick(gui::CComponent*)
{
    m_pOwner->Show(false);
    const std::uint32_t serial = m_pOwner->GetSerial();
    // One range test covers both groups, so the five set and five unset values must lie next to
    // each other in the enum. PMW_UNSET_SHARETARGET_3 gives slot 2, as does PMW_SET_SHARETARGET_3.
    if (m_eWork >= PMW_SET_SHARETARGET_1 && m_eWork <= PMW_UNSET_SHARETARGET_5) {
        // Setting and clearing a slot ask the same.
        const int slot =
            m_eWork <= PMW_SET_SHARETARGET_5 ? m_eWork - PMW_SET_SHARETARGET_1 : m_eWork - PMW_UNSET_SHARETARGET_1;
        if (CGamePacketGenerator* game = GamePackets())
            game->SendPartyShareTargetReq(static_cast<std::uint8_t>(slot), serial);
        return;
    }
    switch (m_eWork) {
    case PMW_DIVIDE: {
        // The menu's own top left corner, passed on as the position for the amount popup.
        const CRectangle at = m_pOwner->GetRoot()->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, serial, m_pOwner->GetPlace(), at.left, at.top, StackCountOf(serial),
                                          false);
        break;
    }
    case PMW_CANCEL:
    case PMW_ITEM_SORT: break;
    case PMW_HELP: CVyrEventGenerator::OpenHelpContent(5); break;
    case PMW_DELETE: Logic_ItemDropConfirmProc(); break;
    case PMW_GAUGEL_CHECK_EQUIPMENT:
        // Asks about the avatar's current target, not about the serial stored when the menu
        // opened.
        if (CGamePacketGenerator* game = GamePackets())
            game->SendPCInfoView(Logic_GetAvatarTargetHandle());
        break;
    case PMW_SMITH_DISASSEMBLE:
        if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
            // The current mode is switched off before the popup mode is switched on.
            dialogs->OffMode();
            dialogs->OnMode(CDialogManager::DIALOGMODE_POPUP);
        }
        break;
    // Works without a case of their own are announced as an event, to be carried out by its
    // receivers.
    default: CVyrEventGenerator::IconPopupResult(serial, m_pOwner->GetPlace(), m_pOwner->GetSlotIdx(), m_eWork); break;
    }
}
