// The warehouse visit: its start request, the server's opening and ending,
// the bar's page buttons, and the end request when the bar is asked to close.
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"

#include <cstring>
#include <list>

namespace cwarehousebar_detail {
// Bit tested in uiUpdateType. Only when it is set does HandleEvents read uiParam1 as one of the
// kinds below; an update without it is not for the bar.
constexpr std::uint32_t kUpdateBank = 0x4000;
// Warehouse update kinds.
enum : std::uint32_t { kOpened = 1, kPageMade = 2, kClosed = 5 };
// Dialog event kinds aimed at the bar.
enum : std::int32_t { kCloseAsked = 0, kStartFailed = 7 };
// State of the NPC talk's controller in which SwitchDialog sends the end request. In another state
// a close during the talk sends nothing and hides nothing.
constexpr int kWarehouseState = 7;
// The order must stay that of kButtonsOf in Create. The first four values are also the page
// indexes, so button i belongs to warehouse slot i and to dialog kFirstPage + i.
enum { kBtn1, kBtn2, kBtn3, kBtnCommon, kBtnAll, kBtnExit };

// Null while there is no global object, so a caller tests the result before it sends.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CQelWarehouse* Warehouse()
{
    return Avatar_Warehouse();
}

// A page exists when the warehouse record names a container serial for its slot. No record and a
// serial of kNone both mean no page, so callers need no test of their own for a missing warehouse.
bool PageExists(int index)
{
    CQelWarehouse* warehouse = Warehouse();
    return warehouse && warehouse->GetSlotSerailID(static_cast<unsigned char>(index)) != CWarehouseBarGui::kNone;
}

// The common page is dialog 22 + 3 = 25. The result is null when that dialog is not there or is of
// another type, and callers then skip handing over the NPC.
CWarehouseCommonGui* CommonPage()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<CWarehouseCommonGui*>(dialogs->GetDialog(CWarehouseBarGui::kFirstPage + 3)) : nullptr;
}

// One list serves linking in Create and unlinking in Destroy and the destructor, so a message
// added here is handled in all three.
RWS::CEventId* const kMessages[] = {&g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete,
                                    &g_EventDialog};
} // namespace cwarehousebar_detail

namespace cwb = cwarehousebar_detail;

CWarehouseBarGui::CWarehouseBarGui(const char* name) : CQelPLGui(name) {}

// Destroy clears m_bLinked, so a bar that was already destroyed does not unlink its messages a
// second time.
CWarehouseBarGui::~CWarehouseBarGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : cwb::kMessages)
            UnLinkMsg(*id);
}

// Builds the frame, finds the six buttons, connects the signals and links the messages last. A
// missing root or button returns false before any message is linked, so a half-built bar gets no
// events through this call.
bool CWarehouseBarGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\WarehouseBar.srf", "gui\\WarehouseBar.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    struct SBarButton {
        const char* name;
        const char* tip;
    };
    // Entries stand in the order of the button enum, since the loop index is used for both. A null
    // tip, as for btnExit, leaves the button without a tooltip.
    static constexpr SBarButton kButtonsOf[kButtons] = {
        {"btn1", "DST_WAREHOUSE_NAME_1"},           {"btn2", "DST_WAREHOUSE_NAME_2"}, {"btn3", "DST_WAREHOUSE_NAME_3"},
        {"btnCommon", "DST_WAREHOUSE_NAME_COMMON"}, {"btnAll", "DST_WAREHOUSE_ALL"},  {"btnExit", nullptr}};
    for (int i = 0; i < kButtons; ++i) {
        auto* button = dynamic_cast<gui::CButton*>(GetComponent(kButtonsOf[i].name));
        if (!button)
            return false;
        if (kButtonsOf[i].tip)
            button->SetToolTip(DisplayText(kButtonsOf[i].tip));
        m_apButtons[static_cast<std::size_t>(i)] = button;
    }
    // Only a page that exists gets its button.
    for (int i = cwb::kBtn1; i <= cwb::kBtnCommon; ++i) {
        // Page buttons start unclickable. ArrangePages enables them one by one, once the record
        // names a container for the slot.
        m_apButtons[static_cast<std::size_t>(i)]->ClickEnable(0);
        m_vecSlots.push_back(
            m_apButtons[static_cast<std::size_t>(i)]->SigClicked().Connect(this, &CWarehouseBarGui::ClickedPageButton));
    }
    m_vecSlots.push_back(m_apButtons[cwb::kBtnAll]->SigClicked().Connect(this, &CWarehouseBarGui::ClickedAllButton));
    m_vecSlots.push_back(m_apButtons[cwb::kBtnExit]->SigClicked().Connect(this, &CWarehouseBarGui::ClickedExitButton));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CWarehouseBarGui::OnMove));
    // This signal comes from the GUI manager and not from the bar's root. The connection is kept
    // in m_vecSlots like the others and dropped with them in Destroy.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CWarehouseBarGui::OnCaptureMouseDown));
    Show(false);
    if (!m_bLinked) {
        for (RWS::CEventId* id : cwb::kMessages)
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
    }
    return true;
}

// Order matters: messages and signal connections go first, so no handler can run on buttons that
// are being destroyed. The button and page pointers are only cleared here, not deleted one by one.
// A second call finds m_bLinked false and m_pRoot null and skips both steps.
void CWarehouseBarGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : cwb::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    m_apButtons.fill(nullptr);
    m_apPages.fill(nullptr);
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
    }
    CQelPLGui::Destroy();
}

// The bar keeps a plain pointer and does not own the page. An index outside 0 to 3 is ignored, and
// an unregistered place stays null, which the loops over m_apPages test for.
void CWarehouseBarGui::RegisterWarehouse(int index, CWarehouseGui* page)
{
    if (index >= 0 && index < kPages)
        m_apPages[static_cast<std::size_t>(index)] = page;
}

// Null both for an index out of range and for a page that was not registered.
CWarehouseGui* CWarehouseBarGui::Page(int index) const
{
    return index >= 0 && index < kPages ? m_apPages[static_cast<std::size_t>(index)] : nullptr;
}

gui::CButton* CWarehouseBarGui::Button(int index) const
{
    return index >= 0 && index < kButtons ? m_apButtons[static_cast<std::size_t>(index)] : nullptr;
}

// Only asks. The windows stay as they are until the server's kClosed update brings control to
// Ended, which does the closing. Without a packet generator nothing is sent.
void CWarehouseBarGui::SendEnd()
{
    if (CGamePacketGenerator* game = cwb::Game())
        game->SendBankEnd();
}

// Opening only shows the bar. Closing has two outcomes: while the NPC talk is the active concept
// the bar stays visible and at most the end request goes out; otherwise it hides and clears what
// the visit left behind. Both return 1, so the result does not tell whether the bar was hidden.
int CWarehouseBarGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        return 1;
    }
    // A drag that began in a warehouse page or in the common money is ended before anything else,
    // because its source is about to close. Drags from other places go on.
    if (CIconMoveManager* moves = CIconMoveManager::GetInstance();
        moves && moves->IsPickedUp() &&
        (moves->GetSrcPlace() == CWarehouseGui::kPlace || moves->GetSrcPlace() == CWarehouseCommonGui::kMoneyPlace))
        moves->IconMoveEnd();
    // While the NPC talk lasts the server closes the warehouse: the bar waits for its end.
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        if (CQelWorldConceptController* talk = concepts->FindGradeExtController(WORLD_CONCEPT_SECOND_GRADE);
            talk && talk->GetConceptType() == WORLD_PLAY_NPC_COMMU) {
            // Ended removes the talk concept before it closes the bar, so that later close no
            // longer enters this branch and sends no second request.
            if (talk->GetState() == cwb::kWarehouseState)
                SendEnd();
            return 1;
        }
    Show(false);
    Logic_CancelNpcFacing();
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance()) {
        // The boxes are gathered into a list of their own, which is then walked while boxes are
        // deleted. A drop question is removed only if its item is found in the warehouse; one
        // about an item elsewhere stays. place and slot are outputs the search requires and are
        // not used further.
        std::list<CMsgBoxGui*> found;
        boxes->GetMsgBox("DST_ITEM_CONFIRM_DROP", &found);
        for (CMsgBoxGui* box : found) {
            const sMsgVyrItemInfo item = sMsgVyrItemInfo::Read(&box->GetData());
            unsigned char place = 0, slot = 0;
            if (Logic_FindWarehouseItem(item.hItem, place, slot))
                boxes->DeleteMsgBox(box);
        }
    }
    for (CWarehouseGui* page : m_apPages)
        if (page)
            page->ClearLocks();
    return 1;
}

// Shared by the normal end and by a refused start. The common page holds its own copy of the NPC
// handle, so both copies must be reset together. With m_hNPCSerial back at kNone the same NPC can
// be asked for a warehouse again.
void CWarehouseBarGui::CloseWarehouse()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchBag(0);
    m_hNPCSerial = kNone;
    if (CWarehouseCommonGui* common = cwb::CommonPage())
        common->SetNPCHandle(kNone);
}

// Runs on the server's agreement. The NPC is written to the bar and to the common page before any
// dialog opens, so a page already knows whom to deal with when it appears.
void CWarehouseBarGui::Opened(std::uint32_t npc)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    m_hNPCSerial = npc;
    if (CWarehouseCommonGui* common = cwb::CommonPage())
        common->SetNPCHandle(npc);
    if (!cwb::PageExists(0))
        RWS_ASSERT(false, "CWarehouseBarGui::HandleEvents, Not exist bagic warehouse");
    if (!dialogs)
        return;
    dialogs->OpenDialog(kDialogId, npc, 0);
    // Only pages with a container are opened. If slots 0 and 3 have one, dialogs 22 and 25 open
    // and 23 and 24 stay closed.
    for (int i = 0; i < kPages; ++i)
        if (cwb::PageExists(i))
            dialogs->OpenDialog(kFirstPage + i, kNone, 0);
    dialogs->SwitchBag(1);
}

// Places pages by how many came before them, not by their index: the first under the bar, the
// second under the first, the third to the right at the bar's top, the fourth under the third.
// With slots 0, 1 and 3 present, the common page takes the third place and leaves no gap.
void CWarehouseBarGui::ArrangePages()
{
    if (!m_pRoot)
        return;
    const CRectangle bar = m_pRoot->GetScreenRect();
    CRectangle first, third;
    int placed = 0;
    for (int i = 0; i < kPages; ++i) {
        CWarehouseGui* page = m_apPages[static_cast<std::size_t>(i)];
        if (!cwb::PageExists(i))
            continue;
        if (page) {
            switch (placed) {
            case 0:
                page->SetPosition(bar.left, bar.bottom + 5);
                // Read back after the move, because the places of the second and third page are
                // measured from this page's edges.
                first = page->GetPosition();
                break;
            case 1: page->SetPosition(first.left, first.bottom + 8); break;
            case 2:
                page->SetPosition(first.right + 5, bar.top);
                third = page->GetPosition();
                break;
            default: page->SetPosition(third.left, third.bottom + 8); break;
            }
        }
        // Counted for each existing page, even if no window is registered for it, and its button
        // becomes clickable all the same.
        ++placed;
        m_apButtons[static_cast<std::size_t>(i)]->ClickEnable(1);
    }
}

// The server has ended the visit. The talk concept must go first: while it lasts, SwitchDialog
// would keep the bar open and wait for an end that has already come.
void CWarehouseBarGui::Ended()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    bool barShown = false;
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // Forgotten first, so that the closing asks the server nothing more.
        m_hNPCSerial = kNone;
        // Has to be read before the close, since afterwards the bar no longer counts as open and
        // the test below could not tell whether it had been shown.
        barShown = dialogs->IsOpenDialog(kDialogId);
        dialogs->CloseDialog(kDialogId, 0);
        for (int i = 0; i < kPages; ++i)
            dialogs->CloseDialog(kFirstPage + i, 0);
    }
    // Departure [warehouse-end-ends-npc-talk]: the touch window stands in for
    // the bar, which then never opens, so no closing of the bar ends the talk
    // and the banker's close-up stayed; a bar that was shown ended it as it closed.
    if (!barShown)
        Logic_CancelNpcFacing();
    // Runs even without a dialog manager, so the stored NPC is forgotten in either case.
    CloseWarehouse();
}

// One handler serves the four page buttons and finds the page by comparing the sender with each of
// them. btn2 is index 1, so it toggles dialog 23. A click for a page that is not there does
// nothing.
void CWarehouseBarGui::ClickedPageButton(gui::CComponent* button)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (int i = 0; dialogs && i < kPages; ++i) {
        if (m_apButtons[static_cast<std::size_t>(i)] != button)
            continue;
        // The first page is the basic warehouse, there whenever the warehouse is; the common page
        // follows the record's own flag.
        CQelWarehouse* warehouse = cwb::Warehouse();
        const bool there = i == 0 || (i == 3 ? warehouse && warehouse->IsHaveCommonWarehouse() : cwb::PageExists(i));
        if (there)
            dialogs->SwitchDialog(kFirstPage + i);
        return;
    }
}

// Works in two passes, because the state of all pages must be known before the first one changes.
// One open page is enough to close them all: with 22 open and 23 closed, the first click closes 22
// and the next opens both.
void CWarehouseBarGui::ClickedAllButton(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    bool anyOpen = false;
    for (int i = 0; i < kPages; ++i)
        anyOpen = anyOpen || (cwb::PageExists(i) && dialogs->IsOpenDialog(kFirstPage + i));
    for (int i = 0; i < kPages; ++i) {
        if (!cwb::PageExists(i))
            continue;
        if (anyOpen)
            dialogs->CloseDialog(kFirstPage + i, i == 0 ? 1 : 0);
        else
            dialogs->OpenDialog(kFirstPage + i, kNone, i == 0 ? 1 : 0);
    }
}

// Hides nothing itself; the bar and its pages go when the server's answer reaches Ended.
void CWarehouseBarGui::ClickedExitButton(gui::CComponent*)
{
    SendEnd();
}

// The signal carries the old position, so the difference is the distance moved. From x 100 to x
// 130 the linked windows move by 30.
void CWarehouseBarGui::OnMove(int oldX, int oldY)
{
    const CRectangle at = m_pRoot->GetPosition();
    MoveLinkedPLGui(at.left - oldX, at.top - oldY);
}

void CWarehouseBarGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// Takes the visit from request to end: the NPC dialog event asks the server, the warehouse updates
// open, arrange and close, and a vanished NPC or a close request asks for the end.
void CWarehouseBarGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto& open = *static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // The serial test covers the time between the request and the server's answer, when the
        // bar is not open yet: a repeated event for the same NPC must not send a second start.
        if (open.eDialog != kDialogId || (dialogs && dialogs->IsOpenDialog(kDialogId)) || open.hSerial == m_hNPCSerial)
            return;
        m_hNPCSerial = open.hSerial;
        int held = 0;
        if (CGamePacketGenerator* game = cwb::Game())
            game->SendBankStart(open.hSerial, &held);
        return;
    }
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto& info = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (!(info.uiUpdateType & cwb::kUpdateBank))
            return;
        // Kinds 3 and 4 report money and are left to the common page, so they fall through here
        // without effect.
        if (info.uiParam1 == cwb::kOpened)
            Opened(info.hSerialId);
        else if (info.uiParam1 == cwb::kPageMade)
            ArrangePages();
        else if (info.uiParam1 == cwb::kClosed)
            Ended();
        return;
    }
    if (msg.Id == g_EventCharObjDelete) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        // The kNone test keeps a deletion from matching while no visit is under way. The NPC stays
        // stored until the server confirms the end.
        if (m_hNPCSerial != kNone && gone.uiSerial == m_hNPCSerial)
            SendEnd();
        return;
    }
    if (msg.Id == g_EventDialog) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog.iDestDialog != kDialogId)
            return;
        if (dialog.iType == cwb::kCloseAsked) {
            SendEnd();
        } else if (dialog.iType == cwb::kStartFailed) {
            // A refused start has opened no page, so only the facing, the bags and the stored NPC
            // are put back. Forgetting the NPC lets the player try the same one again.
            Logic_CancelNpcFacing();
            CloseWarehouse();
        }
    }
}
