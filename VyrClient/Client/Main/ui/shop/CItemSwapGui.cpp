// The exchange shop's entries from the NPC's merchant records, its tabs and
// pages, its face from its scripts, the right click that asks for an
// exchange, and its opening and closing with the server.
#include "VyrClient/Client/Main/ui/shop/CItemSwapGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MerchantTable.h"
#include "shared/tables/NPCTable.h"

#include <cstdio>
#include <string>

namespace citemswap_detail {

// Numbers of the text tables given to ShopTouchParts::TableText: item names, the merchant's tab
// names and the NPC's name each come from their own table.
constexpr int kItemTexts = 3, kMerchantTexts = 4, kNpcTexts = 6;
// The shop's messages: the exchange shop opened, an exchange asked, bought, sold, ended.
constexpr int kSwapOpened = 1, kExchangeAsked = 2, kBought = 5, kSold = 6, kClosed = 7;
// The kind of shop StartShopFor names when it asks to open one.
constexpr std::uint8_t kExchangeShop = 1;
// Compared with CKey::m_nID on release, so that only this button asks for an exchange.
constexpr int kRightButton = 1;
// Values of m_byInfoWindowIndex. A good's panel k is stored as k, its needed item as 100 + k, and
// 255 means nothing is shown. Panel 2 thus gives 2 or 102, and moving between its two icons counts
// as a change of target.
constexpr std::uint8_t kNoInfo = 255, kNeededInfo = 100;
// Where panel k's pieces stand from the dialog's corner, `kPanelStep` k lower.
constexpr int kPanelTop = 68, kPanelStep = 54, kSlotX = 27, kSlotSize = 32, kNeedX = 135, kNeedSize = 15;
// Text colours of the labels; kCount is for the needed amount, kPage for the page number and kGrey
// for prices and the player's money.
constexpr unsigned int kWhite = 0xFFFFFF, kCount = 0xFEFEFE, kGrey = 0xCACACA, kPage = 0x00C0FF;
constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCentre = gui::CStaticBox::TEXT_STYLE_CENTER,
                       kRight = gui::CStaticBox::TEXT_STYLE_RIGHT;

// Hides the window but leaves m_byInfoWindowIndex as it was. CItemSwapGui::HideInfo is the one
// that resets both.
void HideOwnInfo()
{
    ShopTouchParts::HideInfoOf(CItemSwapGui::kDialogId);
}

// True while the play concept of talking to an NPC runs; without a world concept it is false.
bool NpcTalkActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_NPC_COMMU);
}

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

// Gives an empty surface when there is no GUI or surface manager, so callers can pass the result
// on without a check.
gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Builds a text box as a child of `parent` and disables it, since it only shows text. The returned
// pointer is kept for later SetText calls and must be forgotten once the parent's components are
// destroyed.
gui::CStaticBox* Label(gui::CComponent* parent, const CRectangle& rect, unsigned int style, unsigned int colour)
{
    auto* label = new gui::CStaticBox(rect, parent, Surfaces(), style, 0);
    label->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    label->SetTextColor(colour, 1);
    label->Enable(false);
    return label;
}

// Takes a null label, which lets ClearShop, ClearPanels and the setters run while the face is not
// built.
void SetText(gui::CStaticBox* label, const std::wstring& text)
{
    if (label)
        label->SetText(text.c_str());
}

bool IconDragged()
{
    const CIconMoveManager* drag = CIconMoveManager::GetInstance();
    return drag && drag->IsPickedUp();
}

} // namespace citemswap_detail

namespace cis = citemswap_detail;

CItemSwapGui::CItemSwapGui(const char* name) : CQelPLGui(name) {}

// Unlinks the events only if Destroy has not done so already. The list must match the one linked
// in Create.
CItemSwapGui::~CItemSwapGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
            UnLinkMsg(*id);
}

// Builds the whole face, then connects the signals and links the events. It can run again after
// Destroy, as OpenShopFromReply does at every opening, and it ends with an empty, hidden shop.
bool CItemSwapGui::Create()
{
    if (!CQelPLGui::Create("gui\\OskaruShop.rsr", "gui\\ItemSwap.srf", "gui\\ItemSwap.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pTabButton = dynamic_cast<gui::CTabButton*>(GetComponent("TabButton"));
    m_pExitButton = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pRepairButton = dynamic_cast<gui::CButton*>(GetComponent("RepairButton"));
    m_pRepairAllButton = dynamic_cast<gui::CButton*>(GetComponent("RepairAllButton"));
    m_pIdentifyButton = dynamic_cast<gui::CButton*>(GetComponent("IdentifyItemButton"));
    m_pPrePageButton = dynamic_cast<gui::CButton*>(GetComponent("PrePageButton"));
    m_pNextPageButton = dynamic_cast<gui::CButton*>(GetComponent("NextPageButton"));
    // dynamic_cast gives null for a missing name and for a component of another type, so either
    // one fails here. Nothing is connected or linked yet, and m_bLinked stays false.
    if (!m_pDlgMain || !m_pTabButton || !m_pExitButton || !m_pRepairButton || !m_pRepairAllButton ||
        !m_pIdentifyButton || !m_pPrePageButton || !m_pNextPageButton)
        return false;
    m_pRoot = m_pDlgMain;
    m_vecSlots.push_back(m_pTabButton->SigSelectChanged().Connect(this, &CItemSwapGui::OnSelectChangeTabButton));
    m_vecSlots.push_back(m_pExitButton->SigClicked().Connect(this, &CItemSwapGui::ClickedCloseButton));
    m_vecSlots.push_back(m_pRepairButton->SigClicked().Connect(this, &CItemSwapGui::ClickedRepairButton));
    m_vecSlots.push_back(m_pRepairAllButton->SigClicked().Connect(this, &CItemSwapGui::ClickedRepairAllButton));
    m_vecSlots.push_back(m_pIdentifyButton->SigClicked().Connect(this, &CItemSwapGui::ClickedIdentifyButton));
    m_vecSlots.push_back(m_pPrePageButton->SigClicked().Connect(this, &CItemSwapGui::ClickedPrePageButton));
    m_vecSlots.push_back(m_pNextPageButton->SigClicked().Connect(this, &CItemSwapGui::ClickedNextPageButton));

    for (int k = 0; k < kPanels; ++k) {
        ItemPanel& panel = m_aPanel[k];
        // Everything in a panel is placed from this y. Panel 0 starts at 68 and panel 1 at 122,
        // which puts the latter's name at 118 to 134 and its small needed item at 141.
        const int y = cis::kPanelTop + cis::kPanelStep * k;
        // Looked up by number, "ItemPanel0" for the first. A panel without this piece still works,
        // because each use of pBackPanel checks for null.
        panel.pBackPanel = GetComponent("ItemPanel" + std::to_string(k));
        if (panel.pBackPanel)
            panel.pBackPanel->Enable(false);
        panel.slot.Create(m_pDlgMain, kDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
        panel.slot.SetPosition_fromParent(cis::kSlotX, y);
        panel.pName = cis::Label(m_pDlgMain, CRectangle(68, y - 4, 268, y + 12), cis::kCentre, cis::kWhite);
        panel.needSlot.Create(m_pDlgMain, kDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
        panel.needSlot.SetSize(cis::kNeedSize);
        panel.needSlot.SetPosition_fromParent(cis::kNeedX, y + 19);
        panel.pNeedCount = cis::Label(m_pDlgMain, CRectangle(159, y + 18, 227, y + 34), cis::kLeft, cis::kCount);
        panel.pPrice = cis::Label(m_pDlgMain, CRectangle(204, y + 18, 272, y + 34), cis::kRight, cis::kGrey);
    }
    m_pTitle = cis::Label(m_pDlgMain, CRectangle(30, 2, 205, 18), cis::kLeft, cis::kWhite);
    m_pMoneyName = cis::Label(m_pDlgMain, CRectangle(90, 441, 188, 458), cis::kCentre, cis::kWhite);
    m_pMoneyValue = cis::Label(m_pDlgMain, CRectangle(185, 441, 280, 458), cis::kRight, cis::kGrey);
    m_pPageLabel = cis::Label(m_pDlgMain, CRectangle(217, 409, 263, 425), cis::kCentre, cis::kPage);

    // The back line is a vertical strip of three pieces, top, centre and bottom, set to 303 by
    // 351. Its place is relative to the dialog, so OnMove has to pass on the dialog's corner
    // whenever that changes.
    m_BackLineSurface.SetType(CWindowby3::WT_VERTICAL);
    m_BackLineSurface.SetSurface(0, cis::Surface("ItemSwap.srf", "srfBackLineTop"));
    m_BackLineSurface.SetSurface(1, cis::Surface("ItemSwap.srf", "srfBackLineCenter"));
    m_BackLineSurface.SetSurface(2, cis::Surface("ItemSwap.srf", "srfBackLineBottom"));
    m_BackLineSurface.SetSize(303, 351);
    m_BackLineSurface.SetPositionfromParent(9, 50);
    m_srfPageBack.SetSurface(cis::Surface("ItemSwap.srf", "PageBackPanel"));
    m_srfPageBack.SetPositionfromParent(203, 406);
    m_srfMoneyBack.SetSurface(cis::Surface("ItemSwap.srf", "MoneyBackPanel"));
    m_srfMoneyBack.SetPositionfromParent(194, 439);
    m_srfFocus.SetSurface(cis::Surface("GameCommon.srf", "srfSlotFocusEffect"));

    m_pRepairButton->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_REPAIR"));
    m_pIdentifyButton->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_IDENTIFY"));
    m_pRepairAllButton->SetClickSound("System\\SYSTEM_ITEM_REPAIR.wav");

    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CItemSwapGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CItemSwapGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemSwapGui::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CItemSwapGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CItemSwapGui::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CItemSwapGui::OnPaint));
    // Hooked to this button's paint and not the dialog's, so the item icons are drawn later than
    // the panels they lie on.
    m_vecSlots.push_back(m_pNextPageButton->SigPaint().Connect(this, &CItemSwapGui::OnPostPaint));
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CItemSwapGui::OnCaptureMouseDown));

    // The five events HandleEvents understands. An event added there must be added here and to
    // both unlinking lists, in Destroy and in the destructor.
    for (RWS::CEventId* id :
         {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    // Has to follow the creation of the labels, slots and tab button, which it empties. It also
    // sets the page to -1, the mark of a shop with no goods that the mouse handlers test.
    ClearShop();
    // Called by hand so that the surfaces and slots learn the dialog's corner before any move
    // signal arrives.
    OnMove(100, 100);
    Show(false);
    return true;
}

// Takes the face down and forgets every pointer into it. It leaves the NPC handle and the goods
// alone; the ClearShop at the end of Create resets those when the face is built again. The checks
// on m_bLinked and m_pDlgMain keep a second call from unlinking or destroying the components
// twice.
void CItemSwapGui::Destroy()
{
    cis::HideOwnInfo();
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.Destroy();
        panel.needSlot.Destroy();
        // These labels are children of the dialog, so they are only forgotten here and not
        // deleted.
        panel.pName = panel.pNeedCount = panel.pPrice = nullptr;
        panel.pBackPanel = nullptr;
    }
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The connections go before the components whose signals they belong to.
    m_vecSlots.clear();
    m_pTitle = m_pMoneyName = m_pMoneyValue = m_pPageLabel = nullptr;
    if (m_pDlgMain)
        DestroyComponents();
    m_pDlgMain = nullptr;
    m_pTabButton = nullptr;
    m_pExitButton = m_pRepairButton = m_pRepairAllButton = m_pIdentifyButton = nullptr;
    m_pPrePageButton = m_pNextPageButton = nullptr;
    CQelPLGui::Destroy();
}

// Shows or hides the dialog; every path returns 1. Hiding can be put off: while KeptForTalk holds
// the shop, the function returns with the dialog still visible, and the real closing comes later
// through the kClosed event in HandleEvents.
int CItemSwapGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        return 1;
    }
    // The shop stays shown until the server confirms its end.
    if (ShopTouchParts::KeptForTalk(m_hNPCSerial, kNone, [this] { ClickedCloseButton(); }))
        return 1;
    Show(false);
    cis::HideOwnInfo();
    Logic_CancelNpcFacing();
    return 1;
}

// First step of an opening: it only asks. The shop is filled once the reply arrives as a
// kSwapOpened event, which leads to OpenShopFromReply.
void CItemSwapGui::StartShopFor(std::uint32_t npcHandle)
{
    // A second request for the NPC whose shop is already open changes nothing.
    if (m_hNPCSerial == npcHandle)
        return;
    // With another NPC's shop open, this call only asks for that one to end and does not ask for
    // the new one. A request gets through to AskShop once ClearShop has set the handle back to
    // kNone.
    if (m_hNPCSerial != kNone) {
        if (CGamePacketGenerator* game = ShopTouchParts::Game())
            game->SendNPCShopClose();
        return;
    }
    ShopTouchParts::AskShop(npcHandle, cis::kExchangeShop);
}

// Second step of an opening, run on the server's reply: it finds the NPC's record, rebuilds the
// face, fills it and places the cart beside it.
void CItemSwapGui::OpenShopFromReply(std::uint32_t npcHandle)
{
    sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npcHandle);
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TARGET_NONE");
        // The server regards the shop as opened, so while the talk is active it is told to close
        // it again, although nothing was shown here.
        if (cis::NpcTalkActive())
            if (CGamePacketGenerator* game = ShopTouchParts::Game())
                game->SendNPCShopClose();
        Logic_CancelNpcFacing();
        return;
    }
    // Every opening builds the face again from its scripts, where the player left it.
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    const bool placed = m_pDlgMain != nullptr;
    Destroy();
    if (!Create())
        return;
    if (placed)
        m_pDlgMain->SetPosition(at);
    OpenShop(npcHandle, npc);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        if (CQelPLGui* cart = dialogs->GetDialog(kCartDialog))
            cart->SetPosition(GetPosition().left + GetWidth() + 5, GetPosition().top);
}

// Fills tabs and goods from the NPC's merchant records, shows the first page and then opens the
// dialog. It expects the empty shop that Create leaves, since tabs are added to those present and
// positions without an item record are not written.
void CItemSwapGui::OpenShop(std::uint32_t npcHandle, sNPC_TBLDAT* npc)
{
    m_hNPCSerial = npcHandle;
    std::wstring title = ShopTouchParts::TableText(cis::kNpcTexts, npc->Name);
    // The name in the NPC record stands in when the text table has none. It is copied unit by unit
    // up to its terminating zero, because its 16-bit characters need not have the size of wchar_t.
    if (title.empty())
        title.assign(npc->wszNameText, npc->wszNameText + std::char_traits<char16_t>::length(npc->wszNameText));
    cis::SetText(m_pTitle, title);
    SetRepairAllTooltip();
    for (int s = 0; s < kTabs; ++s) {
        // An index of 0 means the NPC has no merchant for this place; like an index without a
        // record, it adds no tab and no goods.
        sMERCHANT_TBLDAT* merchant =
            npc->amerchant_Tblidx[s] ? Logic_GetMerchantDataFromTable(npc->amerchant_Tblidx[s]) : nullptr;
        if (!merchant)
            continue;
        // Tab names are kept to single-byte characters and 255 of them.
        const std::wstring name = ShopTouchParts::TableText(cis::kMerchantTexts, merchant->dwTab_Name);
        std::string narrow;
        // Only the low byte of each character is kept: U+00E9 stays 0xE9, while U+0141 becomes
        // 0x41.
        for (wchar_t c : name.substr(0, 255))
            narrow += static_cast<char>(c & 0xFF);
        if (m_pTabButton)
            m_pTabButton->AddTab(narrow.c_str(), 1);
        for (int p = 0; p < kPositions; ++p) {
            sITEM_TBLDAT* record = Logic_GetItemDataFromTable(merchant->adwItem_Tblidx[p]);
            if (!record)
                continue;
            ShopItem& goods = m_aShopItem[s][p];
            // Index 0 is stored as kNone, the value GetPageCount_of_CurTab reads as an empty
            // position.
            goods.uiIndex = merchant->adwItem_Tblidx[p] == 0 ? kNone : merchant->adwItem_Tblidx[p];
            goods.wstrName = ShopTouchParts::TableText(cis::kItemTexts, record->dwName);
            goods.pItemData = record;
            goods.uiPrice = merchant->adwNeed_Kolda[p];
            goods.uiNeedCount = merchant->abyNeed_Item_Stack[p];
            // May be null for a good that needs no item. The needed name then stays empty, and
            // SetPanel sets no small icon.
            goods.pNeedItemData = Logic_GetItemDataFromTable(merchant->adwNeed_Item_Tindex[p]);
            if (goods.pNeedItemData)
                goods.wstrNeedName = ShopTouchParts::TableText(cis::kItemTexts, goods.pNeedItemData->dwName);
        }
    }
    SetMoney();
    cis::SetText(m_pMoneyName, DisplayText("DST_NPCSHOP_MYKOLDA"));
    // The tab, page and panels are set directly below, so the first page shows whether or not
    // selecting the tab raises OnSelectChangeTabButton.
    if (m_pTabButton)
        m_pTabButton->SelectTab(0, 0);
    m_iCurTab = 0;
    ClearPanels();
    m_iCurPage = 0;
    ShowPageLabel();
    SetPanel(0);
    // Comes last, when the goods are in place and m_hNPCSerial is set. HandleEvents ignores a
    // DIALOG_EVENT_REFUSED for a shop without an NPC, so the handle has to be known before the
    // dialog can be refused.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, npcHandle, true);
}

void CItemSwapGui::SetMoney()
{
    cis::SetText(m_pMoneyValue, Logic_FormatKold(Logic_GetKolda()));
}

// Counts up to the last filled position, so gaps before it still take up pages. If the last good
// stands at position kPanels, the first of the second page, `last` is 1 and the result 2. An empty
// tab gives 1, never 0, and the label then reads "1 / 1".
int CItemSwapGui::GetPageCount_of_CurTab() const
{
    int last = 0;
    for (int p = 0; p < kPositions; ++p)
        if (m_aShopItem[m_iCurTab][p].uiIndex != kNone)
            last = p / kPanels;
    return last + 1;
}

// m_iCurPage counts from 0 and the label from 1, so the first of three pages reads "1 / 3". Call
// it after changing the tab or the page.
void CItemSwapGui::ShowPageLabel()
{
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iCurPage + 1, GetPageCount_of_CurTab());
    cis::SetText(m_pPageLabel, page);
}

std::wstring CItemSwapGui::GetPageText() const
{
    return m_pPageLabel ? m_pPageLabel->GetText() : std::wstring();
}

std::wstring CItemSwapGui::GetMoneyName() const
{
    return m_pMoneyName ? m_pMoneyName->GetText() : std::wstring();
}

// Writes one page of the current tab into the panels. It skips empty positions without blanking
// them, so ClearPanels has to run first or goods of the previous page would remain.
void CItemSwapGui::SetPanel(int page)
{
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    for (int k = 0; k < kPanels; ++k) {
        const int e = page * kPanels + k;
        // Guards the goods array against a page outside the tab, such as the -1 of an empty shop.
        if (e < 0 || e >= kPositions)
            continue;
        const ShopItem& goods = m_aShopItem[m_iCurTab][e];
        ItemPanel& panel = m_aPanel[k];
        panel.slot.SetParentPosition(at.left, at.top);
        // No icon means no good here: the name, price and back panel stay blank and hidden, as
        // ClearPanels left them.
        if (!panel.slot.SetIcon(goods.uiIndex, 1))
            continue;
        panel.slot.SetPrice(goods.uiPrice);
        cis::SetText(panel.pName, goods.wstrName);
        if (panel.pBackPanel)
            panel.pBackPanel->Show(true);
        wchar_t count[16];
        std::swprintf(count, 16, L"x %u", goods.uiNeedCount);
        cis::SetText(panel.pNeedCount, count);
        panel.needSlot.SetParentPosition(at.left, at.top);
        if (goods.pNeedItemData)
            panel.needSlot.SetIcon(goods.pNeedItemData->tblidx, 1);
        cis::SetText(panel.pPrice, Logic_FormatKold(goods.uiPrice));
    }
    const int pages = GetPageCount_of_CurTab();
    // The first page disables the button back and the last one the button forward; a tab with a
    // single page disables both.
    if (m_pPrePageButton)
        m_pPrePageButton->ClickEnable(page != 0);
    if (m_pNextPageButton)
        m_pNextPageButton->ClickEnable(page != pages - 1);
}

// Also forgets a press in progress. If the page or tab changes between press and release, the
// release cannot ask for the good that now stands in the same panel.
void CItemSwapGui::ClearPanels()
{
    m_iMouseDownSlot = -1;
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.Clear();
        panel.needSlot.Clear();
        cis::SetText(panel.pName, L"");
        cis::SetText(panel.pPrice, L"");
        cis::SetText(panel.pNeedCount, L"");
        if (panel.pBackPanel)
            panel.pBackPanel->Show(false);
    }
}

// Returns to the state of no shop: handle kNone, no tabs, no goods, page -1. It neither hides the
// dialog nor tells the server, which is left to CloseShop and ClickedCloseButton.
void CItemSwapGui::ClearShop()
{
    m_hNPCSerial = kNone;
    cis::SetText(m_pTitle, L"");
    cis::SetText(m_pMoneyValue, L"");
    cis::SetText(m_pPageLabel, L"");
    ClearPanels();
    for (auto& tab : m_aShopItem)
        for (ShopItem& goods : tab)
            goods = ShopItem{};
    if (m_pTabButton)
        m_pTabButton->ClearTab();
    m_iCurTab = 0;
    m_iCurPage = -1;
}

// The local end of the shop, run when the server has confirmed it. The dialog closes while
// m_hNPCSerial still names the NPC, and only then is the handle cleared.
void CItemSwapGui::CloseShop()
{
    ShopTouchParts::CloseShopDialog(kDialogId);
    ClearShop();
}

void CItemSwapGui::OnSelectChangeTabButton(int selected, int)
{
    // The mask keeps the index from going negative: -1 becomes 255. Anything from kTabs up then
    // falls back to the first tab, so m_aShopItem is not read out of range.
    m_iCurTab = selected & 0xFF;
    if (m_iCurTab >= kTabs)
        m_iCurTab = 0;
    ClearPanels();
    m_iCurPage = 0;
    ShowPageLabel();
    SetPanel(0);
}

void CItemSwapGui::ClickedPrePageButton(gui::CComponent*)
{
    // Checked here as well as through ClickEnable, so the page cannot fall below 0 and an empty
    // shop at -1 does nothing.
    if (m_iCurPage <= 0)
        return;
    --m_iCurPage;
    ClearPanels();
    ShowPageLabel();
    SetPanel(m_iCurPage);
}

void CItemSwapGui::ClickedNextPageButton(gui::CComponent*)
{
    // The page count is taken from the current tab, whose last page is the count less one.
    if (m_iCurPage >= GetPageCount_of_CurTab() - 1)
        return;
    ++m_iCurPage;
    ClearPanels();
    ShowPageLabel();
    SetPanel(m_iCurPage);
}

// The shop stays open until the server confirms its end.
void CItemSwapGui::ClickedCloseButton(gui::CComponent*)
{
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendNPCShopClose();
}

// Only asks the server. The tooltip with the cost changes when DIALOG_EVENT_REPAIR_ALL_DONE comes
// back to HandleEvents.
void CItemSwapGui::ClickedRepairAllButton(gui::CComponent*)
{
    if (CGamePacketGenerator* game = ShopTouchParts::Game(); game && m_hNPCSerial != kNone)
        game->SendItemAllRepair(m_hNPCSerial);
}

void CItemSwapGui::ClickedRepairButton(gui::CComponent*)
{
    EnterItemMode(CDialogManager::DIALOGMODE_ITEM_REPAIR, CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2);
}

void CItemSwapGui::ClickedIdentifyButton(gui::CComponent*)
{
    EnterItemMode(CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2, CDialogManager::DIALOGMODE_ITEM_REPAIR);
}

// Repair and identification take turns: either replaces the other, and any other mode says why not.
void CItemSwapGui::EnterItemMode(int mode, int other)
{
    // An icon still held by the pointer is put down first, even if the mode then stays as it is.
    if (CIconMoveManager* drag = CIconMoveManager::GetInstance(); drag && drag->IsPickedUp())
        drag->IconMoveEnd();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    const CDialogManager::eDialogMode current = dialogs->GetMode();
    if (current == mode)
        return;
    if (current == CDialogManager::DIALOGMODE_UNKNOWN || current == other) {
        // The old mode is switched off before the new one goes on. DIALOGMODE_UNKNOWN is the state
        // with no mode, so it is replaced in the same way.
        dialogs->OffMode();
        dialogs->OnMode(static_cast<CDialogManager::eDialogMode>(mode));
        return;
    }
    Logic_DialogModeMessage(current);
}

// Shows the cost of repairing everything, or a text saying there is nothing to repair when it is
// 0. It is worked out at the call, so it runs at opening and again after each finished repair. The
// text is cut to 511 characters.
void CItemSwapGui::SetRepairAllTooltip()
{
    const std::uint32_t cost = Logic_AllRepairCost();
    std::wstring tip = cost == 0 ? DisplayText("DST_NPCSHOP_NO_MORE_REPAIR_REG_ITEM")
                                 : DisplayText("DST_NPCSHOP_ITEM_ALL_REPAIR") + L" : " + Logic_FormatKold(cost) + L" K";
    if (tip.size() > 511)
        tip.resize(511);
    if (m_pRepairAllButton)
        m_pRepairAllButton->SetToolTip(tip);
}

int CItemSwapGui::PtinSlot(int x, int y) const
{
    for (int k = 0; k < kPanels; ++k)
        if (m_aPanel[k].slot.PtInRect(x, y))
            return k;
    return -1;
}

// Like PtinSlot, but for the small icon of the item a good needs.
int CItemSwapGui::PtinSlot_of_SmallIcon_in_panel(int x, int y) const
{
    for (int k = 0; k < kPanels; ++k)
        if (m_aPanel[k].needSlot.PtInRect(x, y))
            return k;
    return -1;
}

// Resets the target together with the window. Otherwise ShowInfo would take the same icon for
// already shown and do nothing when the pointer comes back.
void CItemSwapGui::HideInfo()
{
    m_byInfoWindowIndex = cis::kNoInfo;
    cis::HideOwnInfo();
}

// Opens the item window at the slot's place on the screen. `target` follows the numbering of
// kNoInfo and kNeededInfo, and a repeated target returns at once, so moving within one icon does
// not open the window again.
void CItemSwapGui::ShowInfo(const CRegularSlotGui& slot, sITEM_TBLDAT* record, std::uint8_t target)
{
    if (m_byInfoWindowIndex == target)
        return;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, slot.GetParentX() + slot.GetX_fromParent(),
                         slot.GetParentY() + slot.GetY_fromParent(), record, kDialogId);
    m_byInfoWindowIndex = target;
}

// Starts a press on a good; OnMouseUp decides what it means. Any button starts one, as the button
// is only tested on release.
void CItemSwapGui::OnMouseDown(const CKey& key)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
    if (manager && manager->GetFocus() == m_pDlgMain)
        RaiseLinked();
    const CDialogManager* dialogs = CDialogManager::GetInstance();
    // While an icon is dragged or a mode such as repair is on, a press belongs to that action and
    // is not recorded for the shop.
    if (cis::IconDragged() || (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN)))
        return;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    for (int k = 0; k < kPanels; ++k) {
        CRegularSlotGui& slot = m_aPanel[k].slot;
        if (slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL || !slot.PtInRect(x, y))
            continue;
        // Two records of one press: m_iMouseDownSlot decides whether the release counts, and
        // m_iClickEffectedSlot remembers which icon is drawn pressed so that the effect can be
        // taken off again.
        m_iMouseDownSlot = m_iClickEffectedSlot = k;
        slot.ClickEffect(1);
        return;
    }
}

void CItemSwapGui::OnMouseUp(const CKey& key)
{
    if (m_pDlgMain)
        m_pDlgMain->ReleaseMouse();
    // The effect is removed before the checks below, so the icon does not stay pressed when the
    // release asks for nothing.
    if (m_iClickEffectedSlot >= 0 && m_iClickEffectedSlot < kPanels)
        m_aPanel[m_iClickEffectedSlot].slot.ClickEffect(0);
    m_iClickEffectedSlot = -1;
    const int pressed = m_iMouseDownSlot;
    // A release anywhere ends the press: only a press and a release on the same good ask for it.
    m_iMouseDownSlot = -1;
    if (!IsShow() || pressed < 0 || pressed >= kPanels || key.m_nID != cis::kRightButton || m_iCurPage < 0)
        return;
    const CRegularSlotGui& slot = m_aPanel[pressed].slot;
    if (slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL ||
        !slot.PtInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)))
        return;
    // From panel to position in the tab: the page's first position plus the panel. With m_iCurPage
    // at 1, panel 0 is position kPanels.
    const int position = m_iCurPage * kPanels + pressed;
    if (position >= kPositions)
        return;
    const ShopItem& goods = m_aShopItem[m_iCurTab][position];
    // Only raises an event inside the client; nothing goes to the server from here. It carries the
    // tab and position besides the item and its price, and asks for an amount of 1.
    CVyrEventGenerator::ShopEvent(cis::kExchangeAsked, goods.uiIndex, goods.uiPrice, goods.wstrNeedName.c_str(),
                                  m_iCurTab, position, 1, goods.uiNeedCount);
}

void CItemSwapGui::OnMouseMove(int, int x, int y)
{
    // First position of the page, or -1 with no shop. The checks on `position < 0` below keep that
    // -1 from indexing m_aShopItem.
    const int position = m_iCurPage >= 0 ? m_iCurPage * kPanels : -1;
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    if (const int k = PtinSlot(x, y); k >= 0) {
        // The pressed look follows the pointer: it shows over the icon where the press began and
        // goes off over another, though the press itself lasts until release.
        if (m_iClickEffectedSlot >= 0 && m_iClickEffectedSlot < kPanels)
            m_aPanel[m_iClickEffectedSlot].slot.ClickEffect(k == m_iClickEffectedSlot);
        const CRegularSlotGui& slot = m_aPanel[k].slot;
        if (slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL || position < 0) {
            HideInfo();
            return;
        }
        // The focus frame is placed in screen coordinates, from the same constants Create used for
        // the slots. If one changes, the other must too.
        m_srfFocus.SetRectWH(at.left + cis::kSlotX, at.top + cis::kPanelTop + cis::kPanelStep * k, cis::kSlotSize,
                             cis::kSlotSize);
        m_bFocus = true;
        ShowInfo(slot, m_aShopItem[m_iCurTab][position + k].pItemData, static_cast<std::uint8_t>(k));
        return;
    }
    // Reached only when the pointer is on none of the large icons, so those take precedence.
    if (const int k = PtinSlot_of_SmallIcon_in_panel(x, y); k >= 0) {
        const CRegularSlotGui& slot = m_aPanel[k].needSlot;
        if (slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL || position < 0) {
            HideInfo();
            return;
        }
        ShowInfo(slot, m_aShopItem[m_iCurTab][position + k].pNeedItemData,
                 static_cast<std::uint8_t>(cis::kNeededInfo + k));
        return;
    }
    m_bFocus = false;
    if (m_iClickEffectedSlot >= 0 && m_iClickEffectedSlot < kPanels)
        m_aPanel[m_iClickEffectedSlot].slot.ClickEffect(0);
    HideInfo();
}

void CItemSwapGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    HideInfo();
}

// Carries the new corner to all that is drawn or hit-tested relative to the dialog. Without it the
// surfaces and icons would stay behind at the old place.
void CItemSwapGui::OnMove(int oldX, int oldY)
{
    if (!m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    m_BackLineSurface.SetPositionbyParent(at.left, at.top);
    m_srfPageBack.SetPositionbyParent(at.left, at.top);
    m_srfMoneyBack.SetPositionbyParent(at.left, at.top);
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.SetParentPosition(at.left, at.top);
        panel.needSlot.SetParentPosition(at.left, at.top);
    }
    const CRectangle from = m_pDlgMain->GetPosition();
    // Linked dialogs move by the same distance: from an old left of 100 to a new one of 130, they
    // go 30 to the right.
    MoveLinkedPLGui(from.left - oldX, from.top - oldY);
    // The information window was placed by a slot's old position, so it is hidden and not moved.
    cis::HideOwnInfo();
}

void CItemSwapGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CItemSwapGui::OnPaint()
{
    m_BackLineSurface.Render();
    m_srfMoneyBack.Render();
    m_srfPageBack.Render();
}

// Drawn after "NextPageButton", the face's last component, so over the panels.
void CItemSwapGui::OnPostPaint()
{
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.Paint(false);
        panel.needSlot.Paint(false);
    }
    // The focus frame comes last, so it lies over the icon it surrounds.
    if (m_bFocus)
        m_srfFocus.Render();
}

// Carries the shop through its life: a dialog request starts it, kSwapOpened fills it and kClosed
// ends it. Apart from those first two, each event counts only while a shop is open.
void CItemSwapGui::HandleEvents(RWS::CMsg& msg)
{
    // Read once at the start, before a branch below can open or clear the shop.
    const bool open = m_hNPCSerial != kNone;
    if (msg.Id == g_EventShop && msg.pData) {
        const auto& shop = *static_cast<const SVyrEventShop*>(msg.pData);
        if (shop.iType == cis::kSwapOpened) {
            OpenShopFromReply(shop.uiSerial);
        } else if ((shop.iType == cis::kBought || shop.iType == cis::kSold) && open) {
            Logic_SetActorAnimation(m_hNPCSerial, 1500, 0);
        } else if (shop.iType == cis::kClosed && open) {
            // The talk with the NPC ends before the dialog closes.
            if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
                concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
            CloseShop();
        }
    } else if (msg.Id == g_EventDialog && msg.pData) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (!open || dialog.iDestDialog != kDialogId)
            return;
        // A refused dialog was filled by OpenShop beforehand, so its goods and NPC handle are
        // dropped again.
        if (dialog.iType == DIALOG_EVENT_REFUSED) {
            Logic_CancelNpcFacing();
            ClearShop();
        } else if (dialog.iType == DIALOG_EVENT_REPAIR_DONE || dialog.iType == DIALOG_EVENT_REPAIR_ALL_DONE) {
            SetRepairAllTooltip();
        } else if (dialog.iType == DIALOG_EVENT_CLOSE_REQUEST) {
            ClickedCloseButton();
        }
    } else if (msg.Id == g_EventNPCDialogOpen && msg.pData) {
        const auto& request = *static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (request.eDialog == kDialogId)
            StartShopFor(request.hSerial);
    } else if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Other objects send this update too; only the one for the player's own avatar can change
        // the money shown.
        if (open && update.hSerialId == CQelSLGlobal::FindAvatarSerial())
            SetMoney();
    } else if (msg.Id == g_EventCharObjDelete && msg.pData) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        // When the NPC disappears, the end is requested like a press on the close button, and the
        // shop stays until kClosed arrives.
        if (open && gone.uiSerial == m_hNPCSerial)
            ClickedCloseButton();
    }
}
