/*
 * Holds the steps the shop and cart dialogs share, as free functions that keep no state of their
 * own. A dialog opens its script with OpenScript, hides the script's look with HideScriptFace,
 * places itself with DockRight and gives the components back through DropScript. The rest asks the
 * server for a shop, ends the NPC talk and works the page and count buttons. Page numbers are
 * zero-based throughout and become one-based only in the text ShowPages writes.
 */
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NPCTable.h"

#include <algorithm>
#include <cwchar>
#include <list>

CGamePacketGenerator* ShopTouchParts::Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Null until the global object exists, so callers test the result, as AskShop does.
    return global ? global->GetGamePacketGenerator() : nullptr;
}

int ShopTouchParts::ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientWidth : 1024;
}

int ShopTouchParts::ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientHeight : 768;
}

std::wstring ShopTouchParts::TableText(int category, std::uint32_t id)
{
    std::wstring text;
    Logic_GetTableText(category, id, text);
    return text;
}

bool ShopTouchParts::Timed(const sITEM_TBLDAT* record)
{
    // A null record counts as not timed.
    return record && (record->byDuration_Type == 1 || record->byDuration_Type == 2);
}

bool ShopTouchParts::TournamentMerchant(std::uint8_t job)
{
    return job == 36 || job == 60 || job == 61;
}

void ShopTouchParts::SetColour(gui::CStaticBox* label, unsigned int rgb)
{
    if (label)
        label->SetTextColor(rgb, 1);
}


gui::CStaticBox* ShopTouchParts::Label(gui::CComponent* parent, int w, int h, int size, unsigned int colour,
                                       unsigned int align)
{
    gui::CStaticBox* label = GuiTouchText(parent, w, h, size, colour, align);
    if (label)
        label->Enable(false);
    return label;
}

gui::CPanel* ShopTouchParts::Flat(gui::CComponent* parent, const SGuiTouchLook& look, int w, int h)
{
    gui::CPanel* panel = GuiTouchPanel(parent, look, w, h);
    panel->Enable(false);
    return panel;
}

void ShopTouchParts::HideInfoOf(int owner)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared, so one that another owner asked for stays open.
    if (info && info->GetRequestGui() == owner)
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, owner);
}

gui::CComponent* ShopTouchParts::OpenScript(CQelPLGui& dialog, const std::string& rsr, const std::string& srf,
                                            const std::string& frm)
{
    // The qualified name calls the base Create even when the dialog overrides it, so a dialog's
    // own Create can call this without coming back to itself.
    if (!dialog.CQelPLGui::Create(rsr, srf, frm))
        return nullptr;
    dialog.CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    return dialog.GetComponent("dlgMain");
}

void ShopTouchParts::DropScript(CQelPLGui& dialog, std::vector<gui::CSlot>& slots, gui::CComponent*& dlgMain,
                                gui::CComponent*& root)
{
    // The connections are dropped while the components they are tied to still exist. A null
    // dlgMain means nothing was made or it was already given back, so a second call does no harm.
    slots.clear();
    if (dlgMain) {
        dialog.DestroyComponents();
        dlgMain = nullptr;
        root = nullptr;
    }
}

bool ShopTouchParts::HideScriptFace(gui::CComponent* dlgMain)
{
    auto* main = dynamic_cast<gui::CDialog*>(dlgMain);
    if (!main)
        return false;
    if (std::list<gui::CSurface>* surfaces = main->GetSurface())
        surfaces->clear();
    // The children are hidden, not destroyed. Whatever is under the dialog at this moment is
    // hidden, so touch widgets with this parent have to be made afterwards.
    for (gui::CComponent* child : main->GetChildren())
        child->Show(false);
    return true;
}

void ShopTouchParts::CloseShopDialog(int dialogId)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    if (dialogs->IsMode(CDialogManager::DIALOGMODE_ITEM_REPAIR) ||
        dialogs->IsMode(CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2))
        dialogs->OffMode();
    dialogs->CloseDialog(dialogId, true);
}

void ShopTouchParts::AskShop(std::uint32_t npcHandle, std::uint8_t kind)
{
    sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_ASSERT(false, "Not exist npc table of sob object of handle of : " << npcHandle);
        return;
    }
    CGamePacketGenerator* game = Game();
    if (!game)
        return;
    int held = 0;
    // The kind is not sent for a tournament merchant; the handle alone names that shop.
    if (TournamentMerchant(npc->byJob))
        game->SendEventItemShopStartReq(npcHandle, &held);
    else
        game->SendNPCShopStartReq(npcHandle, kind, &held);
}

bool ShopTouchParts::KeptForTalk(std::uint32_t npc, std::uint32_t none, const std::function<void()>& askEnd)
{
    // The pose is reset before the talk is looked up, so it happens whether the shop closes or
    // stays. `none` is the caller's own value for no NPC.
    if (npc != none)
        Logic_SetActorAnimation(npc, 2, 1);
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* talk = concepts ? concepts->GetWorldConceptController(WORLD_PLAY_NPC_COMMU) : nullptr;
    if (!talk)
        return false;
    // State 4 calls askEnd at once, and the result is still true: the caller keeps its shop for
    // now.
    if (talk->GetState() == 4)
        askEnd();
    return true;
}

int ShopTouchParts::DockRight(gui::CComponent* dlgMain, gui::CPanel* back)
{
    // 796 is the 780 of the layout plus a 16 margin. At 1024 x 768 the dialog spans x 228 to 1008
    // and y 12 to 756, and 228 is returned. A screen 700 wide is laid out as 796, so the left edge
    // is 0 and the right part runs off the screen.
    const int w = std::max(ScreenWidth(), 796);
    const int h = std::max(ScreenHeight(), 624);
    dlgMain->SetPosition(CRectangle(w - 796, 12, w - 16, h - 12));
    GuiPanelRect(back, 0, 0, 780, h - 24);
    return w - 796;
}

void ShopTouchParts::ShowPages(gui::CStaticBox* label, gui::CButton* prev, gui::CButton* next, int page, int pages)
{
    wchar_t text[32];
    // Page 0 of 3 reads "1 / 3".
    std::swprintf(text, 32, L"%d / %d", page + 1, pages);
    MovilW::SetText(label, text);
    const bool paged = pages > 1;
    MovilW::ShowIf(label, paged);
    MovilW::ShowIf(prev, paged);
    MovilW::ShowIf(next, paged);
    MovilW::Clickable(prev, page > 0);
    MovilW::Clickable(next, page < pages - 1);
}

bool ShopTouchParts::PageBack(int& page)
{
    if (page <= 0)
        return false;
    --page;
    return true;
}

bool ShopTouchParts::PageOn(int& page, int pages)
{
    // With 3 pages the step stops at page 2; with no pages it refuses at once.
    if (page >= pages - 1)
        return false;
    ++page;
    return true;
}

bool ShopTouchParts::CountDown(int& count)
{
    // The count stops at 1, so this button cannot empty a line.
    if (count <= 1)
        return false;
    --count;
    return true;
}
