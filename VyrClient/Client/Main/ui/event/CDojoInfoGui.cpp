// The window asks for the NPC's dojo each time it opens; the pages fill
// themselves from the reply's dojo notice. A second NPC's request only closes
// the window: the player talks to that NPC again to read its dojo.
#include "VyrClient/Client/Main/ui/event/CDojoInfoGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Battle.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Info.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/NPCTable.h"

namespace {

// Runs a tabbed window whose opening, closing and content are driven by seven linked messages. An
// NPC request is recorded in m_hNPCSerial and passed to the dialog manager; SwitchDialog then
// sends the server request and gives both pages the dojo index. Later notices are forwarded to
// both pages, while mouse and paint calls go only to the page in m_iPageType. Create must succeed
// before the window is switched, since SwitchDialog uses the pages unchecked. Closing resets
// m_hNPCSerial, which is what lets a new request in.
constexpr unsigned int kDojoInfoPriority = 0x8000;
// Values of iType in g_EventDialog; for this dialog, these two close the window and other values
// are ignored.
constexpr int kDojoInfoLeaveNpc = 0, kDojoInfoRefused = 7;

// The one list used for linking in Create and for unlinking in Destroy and the destructor, so the
// two sides cannot drift apart. A message added here also needs a branch in HandleEvents.
RWS::CEventId* const kDojoInfoMessages[] = {&g_EventNPCDialogOpen,
                                            &g_EventCharObjDelete,
                                            &g_EventDialog,
                                            &g_EventDojoNotify,
                                            &g_EventPostDialog,
                                            &g_EventNotifyGuild,
                                            &g_EventScrambleDefaultInfoNotify};

CDialogManager* DojoInfoDialogs()
{
    return CDialogManager::GetInstance();
}

} // namespace

CDojoInfoGui::CDojoInfoGui(const char* name) : CQelPLGui(name) {}

CDojoInfoGui::~CDojoInfoGui()
{
    // Destroy clears m_bLinked, so this unlinks only when the window is deleted without Destroy
    // having run after a successful Create.
    if (m_bLinked)
        for (RWS::CEventId* id : kDojoInfoMessages)
            UnLinkMsg(*id);
}

bool CDojoInfoGui::Create()
{
    if (!CQelPLGui::Create("gui\\DojoAccount.rsr", "gui\\DojoInfo.srf", "gui\\DojoInfo.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // A component that is missing or of another class gives null from dynamic_cast, and the check
    // below then fails the whole Create.
    m_pTabButton = dynamic_cast<gui::CTabButton*>(GetComponent("TabButton"));
    m_pHelpButton = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    m_pExitButton = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pDialogName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    if (!m_pRoot || !m_pTabButton || !m_pHelpButton || !m_pExitButton || !m_pDialogName)
        return false;
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_srfBackground.SetType(CWindowby3::WT_VERTICAL);
        m_srfBackground.SetSurface(0, surfaces->GetSurface("GameCommon.srf", "srfBackLineTop"));
        m_srfBackground.SetSurface(1, surfaces->GetSurface("GameCommon.srf", "srfBackLineCenter"));
        m_srfBackground.SetSurface(2, surfaces->GetSurface("GameCommon.srf", "srfBackLineBottom"));
        m_srfBackground.SetSize(303, 414);
        m_srfBackground.SetPositionfromParent(9, 50);
    }
    m_pTabPage[PAGE_INFO] = std::make_unique<CDojoInfo_Info>();
    // The pages look up their components in this window by name, so CreateComponents must already
    // have run. m_pRoot must be set as well, before the pages' OnMove reads the root's rectangle.
    if (!m_pTabPage[PAGE_INFO]->Create(this))
        return false;
    m_pTabPage[PAGE_BATTLE] = std::make_unique<CDojoInfo_Battle>();
    if (!m_pTabPage[PAGE_BATTLE]->Create(this))
        return false;

    m_pDialogName->SetText(DisplayText("DST_DOJO_INFO").c_str());
    m_pTabButton->ClearTab();
    m_pTabButton->AddTab(DisplayText("DST_DOJO_INFO_INFO").c_str(), 1);
    m_pTabButton->AddTab(DisplayText("DST_DOJO_INFO_BATTLE").c_str(), 1);
    // Selected before SigSelectChanged is connected, so OnTabChanged does not run during the
    // set-up; the two ActiveTab calls further down set the pages instead.
    m_pTabButton->SelectTab(0, 0);
    m_pDialogName->SetPosition(30, 2);

    m_vecSlots.push_back(m_pTabButton->SigSelectChanged().Connect(this, &CDojoInfoGui::OnTabChanged));
    m_vecSlots.push_back(m_pHelpButton->SigClicked().Connect(this, &CDojoInfoGui::OnClicked_HelpButton));
    m_vecSlots.push_back(m_pExitButton->SigClicked().Connect(this, &CDojoInfoGui::OnClicked_ExitButton));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CDojoInfoGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CDojoInfoGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CDojoInfoGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CDojoInfoGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CDojoInfoGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CDojoInfoGui::OnPaint));
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CDojoInfoGui::OnCaptureMouseDown));

    const CRectangle s = m_pRoot->GetScreenRect();
    m_srfBackground.SetPositionbyParent(s.left, s.top);
    // Stands in for a first move, with (100, 100) as the old position. A window at (300, 250)
    // therefore moves its linked GUIs by (200, 150), the same difference OnMove works out later.
    for (auto& page : m_pTabPage)
        page->OnMove(100, 100);
    MoveLinkedPLGui(s.left - 100, s.top - 100);
    // The first page shows from the start; the second hides its components.
    m_pTabPage[PAGE_INFO]->ActiveTab(true);
    m_pTabPage[PAGE_BATTLE]->ActiveTab(false);

    for (RWS::CEventId* id : kDojoInfoMessages)
        LinkMsg(*id, nullptr, kDojoInfoPriority);
    // Reached only when every earlier step worked, so a failed Create leaves nothing linked and
    // nothing to unlink.
    m_bLinked = true;
    Show(false);
    return true;
}

void CDojoInfoGui::Destroy()
{
    // The pages go first because they hold plain pointers to this window's components. The
    // window's slots are dropped next, and the components themselves are destroyed only after
    // that.
    for (auto& page : m_pTabPage)
        if (page) {
            page->Destroy();
            page.reset();
        }
    if (m_bLinked)
        for (RWS::CEventId* id : kDojoInfoMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Goes through the dialog manager instead of calling SwitchDialog directly, so that the manager's
// open state, which HandleEvents and the battle page query, stays in step with the window.
void CDojoInfoGui::Close()
{
    if (CDialogManager* dialogs = DojoInfoDialogs())
        dialogs->CloseDialog(kDialogId, 1);
}

int CDojoInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        // Without this reset, the next request from the same NPC would equal the stored serial and
        // be ignored in HandleEvents.
        m_hNPCSerial = kNone;
        Logic_CancelNpcFacing();
        for (auto& page : m_pTabPage)
            page->SwitchDialog(false, kNone);
        Show(false);
        return 1;
    }
    // The NPC comes from the avatar's current target, not from m_hNPCSerial. A target without NPC
    // table data refuses the opening with -1, before anything is sent or shown.
    const unsigned int target = Logic_GetAvatarTargetHandle();
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(target);
    if (!npc) {
        RWS_WARNING(false, "Not exist NPC TABLE of handle : " << target);
        Logic_CancelNpcFacing();
        // The refused opening lets the next request through.
        m_hNPCSerial = kNone;
        return -1;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendDojo_NPCInfoReq(target);
    // The battle page compares this index with the one in each dojo notice, so it has to be stored
    // before the server's reply is handled. The window opens even when there is no packet
    // generator to ask through.
    for (auto& page : m_pTabPage)
        page->SwitchDialog(true, npc->contentsTblidx);
    Show(true);
    return 1;
}

// Any value but the two pages is ignored. Both pages are set explicitly here, so the result does
// not depend on whether SelectTab also signals OnTabChanged.
void CDojoInfoGui::SetPageType(int page)
{
    if (page != PAGE_INFO && page != PAGE_BATTLE)
        return;
    if (m_pTabButton)
        m_pTabButton->SelectTab(page, 0);
    m_iPageType = page;
    if (m_pTabPage[PAGE_INFO])
        m_pTabPage[PAGE_INFO]->ActiveTab(page == PAGE_INFO);
    if (m_pTabPage[PAGE_BATTLE])
        m_pTabPage[PAGE_BATTLE]->ActiveTab(page != PAGE_INFO);
}

void CDojoInfoGui::HandleEvents(RWS::CMsg& msg)
{
    // Every branch below reads pData, and the pages read it without a check of their own, so an
    // empty message stops here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        // A repeated request from the NPC already shown changes nothing.
        if (open->eDialog != kDialogId || open->hSerial == m_hNPCSerial)
            return;
        CDialogManager* dialogs = DojoInfoDialogs();
        if (!dialogs)
            return;
        if (m_hNPCSerial != kNone) {
            dialogs->CloseDialog(kDialogId, 1);
            return;
        }
        // Stored before OpenDialog, because a refused opening resets it inside SwitchDialog;
        // storing it afterwards would overwrite that reset.
        m_hNPCSerial = open->hSerial;
        // The serial is given up only if the window is really not open; when OpenDialog fails but
        // the dialog is open, it is kept.
        if (!dialogs->OpenDialog(kDialogId, open->hSerial, 1) && !dialogs->IsOpenDialog(kDialogId))
            m_hNPCSerial = kNone;
    } else if (msg.Id == g_EventCharObjDelete) {
        // The second test keeps a deleted object whose serial equals kNone from closing a window
        // that has no NPC.
        if (static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hNPCSerial && m_hNPCSerial != kNone)
            Close();
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iDestDialog == kDialogId &&
            (dialog->iType == kDojoInfoLeaveNpc || dialog->iType == kDojoInfoRefused))
            Close();
    } else if (msg.Id == g_EventDojoNotify || msg.Id == g_EventPostDialog || msg.Id == g_EventNotifyGuild ||
               msg.Id == g_EventScrambleDefaultInfoNotify) {
        // Both pages get the notice, not just the visible one, so the hidden page is up to date
        // when its tab is chosen.
        for (auto& page : m_pTabPage)
            if (page)
                page->HandleEvents(msg);
    }
}

void CDojoInfoGui::OnTabChanged(int newIndex, int oldIndex)
{
    if (newIndex != PAGE_INFO && newIndex != PAGE_BATTLE)
        return;
    m_iPageType = newIndex;
    // GetPage returns null for an index out of range, so an old index of -1 hides nothing. Hiding
    // comes before showing, so that the page ends up shown even if both indices are equal.
    if (CDojoInfo_Base* old = GetPage(oldIndex))
        old->ActiveTab(false);
    m_pTabPage[newIndex]->ActiveTab(true);
}

void CDojoInfoGui::OnClicked_HelpButton(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CDojoInfoGui::OnClicked_ExitButton(gui::CComponent*)
{
    Close();
}

void CDojoInfoGui::OnMouseDown(const CKey& key)
{
    if (CDojoInfo_Base* page = GetPage(m_iPageType))
        page->OnMouseDown(key);
}

void CDojoInfoGui::OnMouseUp(const CKey& key)
{
    if (CDojoInfo_Base* page = GetPage(m_iPageType))
        page->OnMouseUp(key);
}

void CDojoInfoGui::OnMove(int oldX, int oldY)
{
    const CRectangle s = m_pRoot->GetScreenRect();
    m_srfBackground.SetPositionbyParent(s.left, s.top);
    // The hidden page is moved too; otherwise its surfaces would appear at the old place after a
    // tab change.
    for (auto& page : m_pTabPage)
        if (page)
            page->OnMove(oldX, oldY);
    const CRectangle at = m_pRoot->GetPosition();
    // Linked GUIs get the distance moved, not the new position: from (100, 80) to (130, 75) gives
    // (30, -5).
    MoveLinkedPLGui(at.left - oldX, at.top - oldY);
}

void CDojoInfoGui::OnMouseMove(int flags, int x, int y)
{
    if (CDojoInfo_Base* page = GetPage(m_iPageType))
        page->OnMouseMove(flags, x, y);
}

void CDojoInfoGui::OnMouseLeave(gui::CComponent* component)
{
    if (CDojoInfo_Base* page = GetPage(m_iPageType))
        page->OnMouseLeave(component);
}

void CDojoInfoGui::OnPaint()
{
    // The background is drawn first so that the page's surfaces lie over it. ActiveTab on the
    // battle page hides only components, so this choice by m_iPageType is what keeps its surfaces
    // off the other tab.
    m_srfBackground.Render(false);
    if (CDojoInfo_Base* page = GetPage(m_iPageType))
        page->OnPaint();
}

void CDojoInfoGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
