// The bar lives as long as the visit: the guild warehouse's opening notice
// makes it, its end notice unmakes it. Closing it only asks the server to end
// the visit; the end is posted so the warehouse state clears itself after the
// message being handled.
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseBar.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

// Runs one visit to the guild warehouse through a single bar that creates, places, registers and
// frees its three pages. CreateInstance builds the bar hidden, and SwitchDialog later shows or
// hides it together with the pages through the dialog manager. Warehouse notices arrive in
// HandleEvents, which passes the new kolda amount or a changed slot record to the page concerned.
// A closed dialog, a vanished NPC or a close request ends in EndVisit, while DestroyInstance does
// the actual teardown. Pages must be unlinked and unregistered before they are deleted, since the
// bar and the managers hold pointers to them.
CGuildWarehouseBar* CGuildWarehouseBar::m_pInstance = nullptr;

namespace {

constexpr unsigned int kGuildBarPriority = 0x8000;
constexpr std::uint32_t kGuildBarNone = 0xFFFFFFFF;
constexpr int kTalkMenuDialog = 92;

// Create, Destroy and the destructor all walk this table, so a message added here is linked and
// unlinked without further changes, but still needs its branch in HandleEvents.
RWS::CEventId* const kGuildBarMessages[] = {&g_EventGuildWarehouseNotify, &g_EventCharObjDelete, &g_EventDialog};

// The result can be null, and the callers in this file test it before use.
CQelGuildWarehouse* GuildBarStore()
{
    return Avatar_GuildWarehouse();
}

// A drag out of the guild warehouse, item or kolda, ends before its pages go.
void EndGuildDrag()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (moves && moves->IsPickedUp() &&
        (moves->GetSrcPlace() == CGuildWarehouseGui::kPlace || moves->GetSrcPlace() == 39))
        moves->IconMoveEnd();
}

} // namespace

// A second call while a bar exists does nothing. m_pInstance is set last, so GetInstance stays
// null during the build and after a failed one.
void CGuildWarehouseBar::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* bar = new CGuildWarehouseBar("GuildWarehouseBarGui");
    if (!bar->Create()) {
        // Destroy must run before delete even after a failed Create: the destructor only unlinks
        // messages, while the pages built so far are freed in Destroy.
        bar->Destroy();
        delete bar;
        return;
    }
    CQelPLGuiManager::GetInstance()->AddGui(bar);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(kDialogId, bar, &CGuildWarehouseBar::SwitchDialog);
    m_pInstance = bar;
}

// The steps after the instance block run even when no bar exists, so NPC facing, a guild drag and
// popup 16 are cleared in that case too.
void CGuildWarehouseBar::DestroyInstance()
{
    if (m_pInstance) {
        // The dialog manager was given the bar's pointer and its SwitchDialog, so the registration
        // goes before the object does.
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->UnRegistDialog(kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
        m_pInstance->Destroy();
        delete m_pInstance;
        m_pInstance = nullptr;
    }
    Logic_CancelNpcFacing();
    EndGuildDrag();
    if (CPopupManager* popups = CPopupManager::GetInstance(); popups && popups->IsVisiblePopupGui(16))
        popups->AllPopupClose();
}

CGuildWarehouseBar::CGuildWarehouseBar(const char* name) : CQelPLGui(name) {}

CGuildWarehouseBar::~CGuildWarehouseBar()
{
    // This matters only when Destroy did not run, since Destroy clears the flag.
    if (m_bLinked)
        for (RWS::CEventId* id : kGuildBarMessages)
            UnLinkMsg(*id);
}

// Returns 1 on success and 0 as soon as a component or page is missing. Whatever was built by then
// stays in the members for Destroy to release.
int CGuildWarehouseBar::Create()
{
    if (!CQelPLGui::Create("", "gui\\GuildWarehouseBar.srf", "gui\\GuildWarehouseBar.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    struct SBarButton {
        const char* name;
        const char* tip;
        void (CGuildWarehouseBar::*click)(gui::CComponent*);
    };
    // The button names run one behind the handlers: btnAddon opens page 0, btn1 page 1 and btn2
    // page 2. The exit button has a null tip, which the loop skips.
    const SBarButton buttons[] = {{"btnAddon", "DST_WAREHOUSE_NAME_1", &CGuildWarehouseBar::Clicked_1_Button},
                                  {"btn1", "DST_WAREHOUSE_NAME_2", &CGuildWarehouseBar::Clicked_2_Button},
                                  {"btn2", "DST_WAREHOUSE_NAME_3", &CGuildWarehouseBar::Clicked_3_Button},
                                  {"btnAll", "DST_WAREHOUSE_ALL", &CGuildWarehouseBar::ClickedAllButton},
                                  {"btnExit", nullptr, &CGuildWarehouseBar::ClickedCloseButton}};
    if (!m_pRoot)
        return 0;
    for (const SBarButton& b : buttons) {
        auto* button = dynamic_cast<gui::CButton*>(GetComponent(b.name));
        if (!button)
            return 0;
        if (b.tip)
            button->SetToolTip(DisplayText(b.tip));
        m_vecSlots.push_back(button->SigClicked().Connect(this, b.click));
    }
    for (int i = 0; i < kPages; ++i) {
        CGuildWarehouseGui* page =
            i == 0 ? new CGuildWarehouseAddonGui("GuildWarehouseAddGui") : new CGuildWarehouseGui("GuildWarehouseGui");
        // The index must be set before Create, because the page picks its title and its warehouse
        // records by it.
        page->SetIndex(static_cast<std::uint8_t>(i));
        // The page is stored before its Create runs, so a page that fails is still found and
        // deleted by Destroy.
        m_apPages[static_cast<std::size_t>(i)] = page;
        if (!page->Create())
            return 0;
        guis->AddGui(page);
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->RegistDialog(page->DialogId(), page, &CGuildWarehouseGui::SwitchDialog);
        // The link lets OnMove shift the page together with the bar.
        Link(dynamic_cast<gui::CDialog*>(page->GetRoot()));
    }
    // Suppose the bar has left 100, top 50 and bottom 80, and each page is 200 by 300. Page 0 goes
    // to (100, 85) and ends at right 300, bottom 385; page 1 goes to (100, 393) and page 2 to
    // (305, 50).
    const CRectangle bar = m_pRoot->GetScreenRect();
    m_apPages[0]->SetPosition(bar.left, bar.bottom + 5);
    const CRectangle first = m_apPages[0]->GetPosition();
    m_apPages[1]->SetPosition(bar.left, first.bottom + 8);
    m_apPages[2]->SetPosition(first.right + 5, bar.top);
    // Departure [guild-warehouse-page-on-screen]: where the second page under the first would run past the
    // screen's foot, it stands beside the third, where its lower slots would be out of sight and reach.
    if (m_apPages[1]->GetPosition().bottom > guis->GetGuiManager()->GetScreenRect().bottom)
        m_apPages[1]->SetPosition(m_apPages[2]->GetPosition().right + 5, bar.top);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CGuildWarehouseBar::OnMove));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CGuildWarehouseBar::OnCaptureMouseDown));
    for (RWS::CEventId* id : kGuildBarMessages)
        LinkMsg(*id, nullptr, kGuildBarPriority);
    // The flag is set only after the links are made, so an earlier failure leaves nothing for
    // Destroy to unlink.
    m_bLinked = true;
    Show(false);
    return 1;
}

// Pages go first, while the bar's own components still exist. Each pointer is reset to null, so a
// repeated call does not delete a page twice.
void CGuildWarehouseBar::Destroy()
{
    // The links to the page dialogs are dropped before the loop deletes the pages they point to.
    UnLinkAll();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (CGuildWarehouseGui*& page : m_apPages) {
        if (!page)
            continue;
        if (dialogs)
            dialogs->UnRegistDialog(page->DialogId());
        CQelPLGuiManager::GetInstance()->RemoveGui(page);
        page->Destroy();
        delete page;
        page = nullptr;
    }
    if (m_bLinked)
        for (RWS::CEventId* id : kGuildBarMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// The bar is not destroyed or hidden here, so this can be called from its own message handler.
void CGuildWarehouseBar::EndVisit()
{
    CQelSLEventGenerator::GuildWarehousePostEvent(5, kGuildBarNone, kGuildBarNone);
    if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->GetGamePacketGenerator())
        global->GetGamePacketGenerator()->SendGuildWarehouseEnd();
}

// Opening shows the three pages along with the bar. Closing ends a guild drag first, then closes
// the pages and ends the visit; the object itself lives on until DestroyInstance.
int CGuildWarehouseBar::SwitchDialog(bool open)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (open) {
        if (dialogs)
            for (CGuildWarehouseGui* page : m_apPages)
                dialogs->OpenDialog(page->DialogId(), kGuildBarNone, 0);
    } else {
        EndGuildDrag();
        if (dialogs)
            for (CGuildWarehouseGui* page : m_apPages)
                dialogs->CloseDialog(page->DialogId(), 0);
        EndVisit();
    }
    Show(open);
    return 1;
}

// Warehouse notices and deleted objects are handled whoever they concern, but dialog events count
// only when addressed to this bar's dialog id.
void CGuildWarehouseBar::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventGuildWarehouseNotify.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventGuildWarehouseNotify*>(msg.pData);
        if (p->byKind == 1) {
            // Only the first page has a kolda field, hence the cast to its own class.
            if (auto* first = dynamic_cast<CGuildWarehouseAddonGui*>(m_apPages[0]))
                first->SetKolda(p->uiParam);
        } else if (p->byKind == 4) {
            CQelGuildWarehouse* store = GuildBarStore();
            // The full 32-bit values are checked before they are narrowed to bytes; a page value
            // of 258 would otherwise turn into 2 and update the wrong page.
            if (p->uiParam >= static_cast<std::uint32_t>(kPages) || p->uiParam2 >= CGuildWarehouseGui::kSlots ||
                !store) {
                RWS_ASSERT(false, "CGuildWarehouseBar::HandleEvents, Not exist guild warehouhse slot data of index : "
                                      << p->uiParam << " of slot " << p->uiParam2);
                return;
            }
            m_apPages[p->uiParam]->SetItem(
                store->GetItem(static_cast<std::uint8_t>(p->uiParam), static_cast<std::uint8_t>(p->uiParam2)),
                static_cast<unsigned char>(p->uiParam2));
        }
        return;
    }
    if (msg.Id == g_EventCharObjDelete.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        CQelGuildWarehouse* store = GuildBarStore();
        // Other objects disappear during a visit too, so the serial must match the NPC this
        // warehouse was opened through.
        if (store && p->uiSerial == store->GetNPCHandle())
            EndVisit();
        return;
    }
    if (msg.Id != g_EventDialog.GetRegisteredMsgs())
        return;
    const auto* p = static_cast<const SVyrEventDialog*>(msg.pData);
    if (p->iDestDialog != kDialogId)
        return;
    if (p->iType == DIALOG_EVENT_REFUSED) {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // With the talk menu open the conversation goes on, so the avatar keeps facing the NPC.
        if (!dialogs || !dialogs->IsOpenDialog(kTalkMenuDialog))
            Logic_CancelNpcFacing();
    } else if (p->iType == DIALOG_EVENT_CLOSE_REQUEST) {
        CQelGuildWarehouse* store = GuildBarStore();
        if (store && store->GetNPCHandle() == kGuildBarNone)
            RWS_ASSERT(false, "CGuildWarehouseBar::HandleEvents, Invalid handle of guild warehouse NPC : "
                                  << store->GetNPCHandle());
        EndVisit();
    }
}

// The arguments are the old position, so the pages get the difference: a bar going from (100, 50)
// to (130, 40) shifts them by 30 and -10.
void CGuildWarehouseBar::OnMove(int oldX, int oldY)
{
    const CRectangle at = m_pRoot->GetPosition();
    MoveLinkedPLGui(at.left - oldX, at.top - oldY);
}

void CGuildWarehouseBar::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// The button goes through the dialog manager, not straight to the page, so the manager's record of
// open dialogs stays in step. The next two handlers do the same for pages 1 and 2.
void CGuildWarehouseBar::Clicked_1_Button(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(m_apPages[0]->DialogId());
}

void CGuildWarehouseBar::Clicked_2_Button(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(m_apPages[1]->DialogId());
}

void CGuildWarehouseBar::Clicked_3_Button(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(m_apPages[2]->DialogId());
}

// One visible page is enough to make this a close of all three; they are opened only when none is
// visible.
void CGuildWarehouseBar::ClickedAllButton(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    bool anyShown = false;
    for (CGuildWarehouseGui* page : m_apPages)
        anyShown = anyShown || page->IsShow();
    for (std::size_t i = 0; i < m_apPages.size(); ++i) {
        const int id = m_apPages[i]->DialogId();
        // The sound argument is 1 for the first page alone, so it is not repeated for the other
        // two.
        const int sound = i == 0 ? 1 : 0;
        if (anyShown)
            dialogs->CloseDialog(id, sound);
        else
            dialogs->OpenDialog(id, kGuildBarNone, sound);
    }
}

// This sends the end request alone: the bar and pages stay as they are, and no warehouse event is
// posted as in EndVisit.
void CGuildWarehouseBar::ClickedCloseButton(gui::CComponent*)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->GetGamePacketGenerator())
        global->GetGamePacketGenerator()->SendGuildWarehouseEnd();
}
