/*
 * Switches the game master between the normal quick slot bar and the observer bar. Menu messages
 * lead to Enter, which takes the keys from the normal bar and creates and registers the observer
 * bar, or to Leave, which undoes both. Match lists arriving from the network side are passed to
 * the popup of whichever observer bar is registered at that moment.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CGMGuiGroup.h"

#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/game/VyrObserverLink.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMPopupGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMQuickSlotGui.h"

namespace cgmguigroup_detail {

constexpr int kQuickSlot = 4;

// Looked up afresh on each use, and null when the dialog is absent or of another type, so callers
// must test it.
CQuickSlotGui* NormalQuickSlot()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(kQuickSlot)) : nullptr;
}

// The match list goes to the popup of the observer bar, when there is one.
void TakeTolvarInfo(std::uint8_t matchType, std::uint8_t stage1, std::uint8_t stage2, std::uint8_t count,
                    const std::uint8_t* states)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* bar = dialogs ? dynamic_cast<CGMQuickSlotGui*>(dialogs->GetDialog(DIALOG_GM_QUICKSLOT)) : nullptr;
    if (CGMPopupGui* popup = bar ? bar->GetPopup() : nullptr)
        popup->SetTolvarInfo(matchType, stage1, stage2, count, states);
}

} // namespace cgmguigroup_detail

CGMGuiGroup::CGMGuiGroup(const char* name) : CQelPLGui(name) {}

CGMGuiGroup::~CGMGuiGroup() = default;

bool CGMGuiGroup::Create()
{
    LinkMsg(g_EventObserverMenu, nullptr, 0x8000);
    Vyr_LinkObserverTolvarInfo(&cgmguigroup_detail::TakeTolvarInfo);
    m_bLinked = true;
    return true;
}

void CGMGuiGroup::Destroy()
{
    DropBar();
    if (m_bLinked) {
        UnLinkMsg(g_EventObserverMenu);
        Vyr_LinkObserverTolvarInfo(nullptr);
        m_bLinked = false;
    }
    CQelPLGui::Destroy();
}

void CGMGuiGroup::DropBar()
{
    // Makes the call harmless when no bar exists, as in Destroy after observer mode was left.
    if (!m_pQuickSlot)
        return;
    // Both managers were given the raw pointer in Enter, so they must let go of it before the bar
    // is destroyed and deleted.
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pQuickSlot);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(DIALOG_GM_QUICKSLOT);
    m_pQuickSlot->Destroy();
    delete m_pQuickSlot;
    m_pQuickSlot = nullptr;
}

void CGMGuiGroup::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventObserverMenu || !msg.pData)
        return;
    switch (static_cast<const SVyrEventObserver*>(msg.pData)->byEventType) {
    case 0: Enter(); break;
    case 1: Leave(); break;
    default: break;
    }
}

void CGMGuiGroup::Enter()
{
    // One bar at a time: a second enter keeps the first.
    if (m_pQuickSlot)
        return;
    // The normal bar gives up its keys before the new bar is created.
    if (CQuickSlotGui* normal = cgmguigroup_detail::NormalQuickSlot())
        normal->UnLinkActionMap();
    auto* bar = new CGMQuickSlotGui("GMQuickSlot");
    if (!bar->Create()) {
        // Create may have stopped partway, so what it did make is torn down before the delete.
        bar->Destroy();
        delete bar;
        // Departure [observer-bar-failure-gives-keys-back]: a bar that could not be made gives the quick-slot
        // keys back to the normal bar at once, where they would stay with no one until the mode is left.
        if (CQuickSlotGui* normal = cgmguigroup_detail::NormalQuickSlot())
            normal->LinkActionMap();
        return;
    }
    m_pQuickSlot = bar;
    CQelPLGuiManager::GetInstance()->AddGui(bar);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(DIALOG_GM_QUICKSLOT, bar, &CGMQuickSlotGui::SwitchDialog);
}

void CGMGuiGroup::Leave()
{
    // The observer bar goes first, and only then does the normal bar take the keys back. This also
    // runs when no observer bar was up.
    DropBar();
    if (CQuickSlotGui* normal = cgmguigroup_detail::NormalQuickSlot())
        normal->LinkActionMap();
}
