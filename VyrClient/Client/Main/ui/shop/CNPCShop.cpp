// The NPC shop's data and its script-built face: the goods of the NPC's
// merchants, the start and end requests, the money labels and the messages
// that open, refresh and close it.
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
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
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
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

namespace cnpcshop_detail {

// Icons dragged out of this dialog come from this place.
constexpr std::uint32_t kPlaceNPCShop = 9;
// The dialog that OpenShopFromReply closes once the shop has opened, so the two do not stand side
// by side.
constexpr int kTradeCart = 18;
// Text categories of the tables' names.
constexpr int kItemTexts = 3, kMerchantTexts = 4, kNpcTexts = 6;
// Shop event kinds.
enum : int { kShopOpened = 0, kBought = 5, kSold = 6, kClosed = 7 };
// Update flags of the avatar's money and tournament points.
constexpr std::uint32_t kMoneyChanged = 0x1000, kPointsChanged = 0x80000;

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

// Ends a running drag only if it began in this shop, so a change of tab or page leaves a drag from
// another window alone.
void EndDragFromShop()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (drag && drag->IsPickedUp() && drag->GetSrcPlace() == kPlaceNPCShop)
        drag->IconMoveEnd();
}

void HideOwnInfoWindow()
{
    ShopTouchParts::HideInfoOf(CNPCShop::kDialogId);
}

// Tolerates a missing label, which lets ClearShop and ClearPanels run whether or not the face has
// been built.
void SetLabel(gui::CStaticBox* label, const std::wstring& text)
{
    if (label)
        label->SetText(text.c_str());
}

// Both 0 and kNone stand for "no item" in the tables, so either gives null without a lookup.
// Callers skip the goods, or the needed item, on null.
sITEM_TBLDAT* ItemRecord(std::uint32_t index)
{
    return index == 0 || index == CNPCShop::kNone ? nullptr : Logic_GetItemDataFromTable(index);
}

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

// Without a surface manager this gives a default surface instead of failing, so CreateFace needs
// no check of its own for each piece.
gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// A label of the script-built face: the font "Default" at 90 unless named, taking no input.
gui::CStaticBox* FaceLabel(gui::CComponent* parent, const CRectangle& rect, unsigned int style, unsigned int colour,
                           const char* font = "Default")
{
    // The label is made as a child of `parent`. The shop keeps only a plain pointer to it and does
    // not delete it itself; Destroy just forgets the pointer before the components go.
    auto* label = new gui::CStaticBox(rect, parent, Surfaces(), style, 0);
    label->CreateFontStd(const_cast<char*>(font), 90, 0);
    label->SetTextColor(colour, 1);
    label->Enable(false);
    return label;
}

// Where the six panels' pieces stand from the dialog's corner, panel i `kPanelStep` i lower.
constexpr int kPanelTop = 68, kPanelStep = 54, kSlotX = 27;
constexpr unsigned int kWhite = 0xFFFFFF, kPriceGrey = 0xCACACA, kOneTimes = 0xFEFEFE, kPageBlue = 0x00C0FF;

} // namespace cnpcshop_detail

namespace cns = cnpcshop_detail;

CNPCShop::CNPCShop(const char* name) : CQelPLGui(name) {}

CNPCShop::~CNPCShop() = default;

// Builds the dialog for the kind already held in m_eShopType, so the kind must be set before the
// call. The two kinds use different form and surface files, which is why ResetCartTexture has to
// destroy and create the dialog to change it.
bool CNPCShop::Create()
{
    const bool tournament = m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT;
    if (m_eShopType != SHOP_TYPE_NORMAL && !tournament)
        RWS_ASSERT(false, "Wrong shop type");
    // The ordinary shop has no resource page of its own.
    if (!CQelPLGui::Create(tournament ? "gui\\OskaruShop.rsr" : "",
                           tournament ? "gui\\OskaruShop.srf" : "gui\\NPCShop.srf",
                           tournament ? "gui\\OskaruShop.frm" : "gui\\NPCShop.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    // These names must match the form file of both shop kinds, since the same lookups serve each
    // of them.
    m_pDlgMain = GetComponent("dlgMain");
    m_pTabButton = dynamic_cast<gui::CTabButton*>(GetComponent("TabButton"));
    m_pExitButton = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pRepairButton = dynamic_cast<gui::CButton*>(GetComponent("RepairButton"));
    m_pRepairAllButton = dynamic_cast<gui::CButton*>(GetComponent("RepairAllButton"));
    m_pIdentifyButton = dynamic_cast<gui::CButton*>(GetComponent("IdentifyItemButton"));
    m_pPrePageButton = dynamic_cast<gui::CButton*>(GetComponent("PrePageButton"));
    m_pNextPageButton = dynamic_cast<gui::CButton*>(GetComponent("NextPageButton"));
    // Every one of these is used later without a null check, so a missing one fails the whole
    // creation. That happens before any signal is connected or message linked, and m_bLinked is
    // still false, so Destroy has nothing to unlink.
    if (!m_pDlgMain || !m_pTabButton || !m_pExitButton || !m_pRepairButton || !m_pRepairAllButton ||
        !m_pIdentifyButton || !m_pPrePageButton || !m_pNextPageButton)
        return false;
    m_pRoot = m_pDlgMain;
    // The connections are kept in m_vecSlots, together with those CreateFace adds, and Destroy
    // empties the list before it destroys the components.
    m_vecSlots.push_back(m_pTabButton->SigSelectChanged().Connect(this, &CNPCShop::OnSelectChangeTabButton));
    m_vecSlots.push_back(m_pExitButton->SigClicked().Connect(this, &CNPCShop::ClickedCloseButton));
    m_vecSlots.push_back(m_pRepairButton->SigClicked().Connect(this, &CNPCShop::ClickedRepairButton));
    m_vecSlots.push_back(m_pRepairAllButton->SigClicked().Connect(this, &CNPCShop::ClickedRepairAllButton));
    m_vecSlots.push_back(m_pIdentifyButton->SigClicked().Connect(this, &CNPCShop::ClickedIdentifyButton));
    m_vecSlots.push_back(m_pPrePageButton->SigClicked().Connect(this, &CNPCShop::ClickedPrePageButton));
    m_vecSlots.push_back(m_pNextPageButton->SigClicked().Connect(this, &CNPCShop::ClickedNextPageButton));
    // The face comes before the message links and before ClearShop, because the handlers and the
    // clearing write to its labels and panels.
    CreateFace();
    MovilCrear();
    // Destroy unlinks these same six events. An event added here must be added there too.
    for (RWS::CEventId* id : {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate,
                              &g_EventCharObjDelete, &g_EventPickedUpHide})
        LinkMsg(*id, nullptr, 0x8000);
    // Tells Destroy that the links exist, so that a creation that failed earlier, or a second
    // Destroy, does not unlink what was not linked.
    m_bLinked = true;
    // Puts the new dialog in the closed state: no NPC, no goods, page -1. Everything else takes an
    // m_hNPCSerial of kNone to mean that no shop is open.
    ClearShop();
    // Places the slots and loose surfaces for the first time; the arguments are not used, as
    // OnMove reads the dialog's own rectangle.
    OnMove(0, 0);
    Show(false);
    return true;
}

// The script-built face: the touch layout hides it, but it is filled and kept current all the same.
void CNPCShop::CreateFace()
{
    const bool tournament = m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT;
    const char* page = tournament ? "OskaruShop.srf" : "NPCShop.srf";
    constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCentre = gui::CStaticBox::TEXT_STYLE_CENTER,
                           kRight = gui::CStaticBox::TEXT_STYLE_RIGHT;
    m_pTitle = cns::FaceLabel(m_pDlgMain, CRectangle(12, 6, 280, 24), kLeft, cns::kWhite);
    // The loose surfaces below are no components, so the dialog does not carry them along. Each
    // gets a fixed offset here, and OnMove supplies the dialog's corner.
    m_BackLineSurface.SetType(CWindowby3::WT_VERTICAL);
    m_BackLineSurface.SetSurface(0, cns::Surface(page, "srfBackLineTop"));
    m_BackLineSurface.SetSurface(1, cns::Surface(page, "srfBackLineCenter"));
    m_BackLineSurface.SetSurface(2, cns::Surface(page, "srfBackLineBottom"));
    m_BackLineSurface.SetSize(303, 351);
    m_BackLineSurface.SetPositionfromParent(9, 50);
    m_srfFocus.SetSurface(cns::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_srfGrayed.SetSurface(cns::Surface("GameCommon.srf", "srfSlotGrayedEffect"));
    m_srfMoneyBack.SetSurface(cns::Surface(page, "MoneyBackPanel"));
    m_srfMoneyBack.SetPositionfromParent(194, 439);
    m_srfPageBack.SetSurface(cns::Surface(page, "PageBackPanel"));
    m_srfPageBack.SetPositionfromParent(203, 406);
    // Panel i starts at 68 + 54 * i below the dialog's top: panel 0 at 68, panel 1 at 122, panel 5
    // at 338.
    for (int i = 0; i < kPanels; ++i) {
        ItemPanel& panel = m_aPanel[i];
        const int top = cns::kPanelTop + cns::kPanelStep * i;
        // The form names the panels "ItemPanel0" and so on. A panel missing from the form is
        // tolerated, unlike the buttons in Create, so each use tests the pointer.
        panel.pPanel = GetComponent(("ItemPanel" + std::to_string(i)).c_str());
        if (panel.pPanel)
            panel.pPanel->Enable(false);
        panel.slot.Create(m_pDlgMain, kDialogId, REGULAR_SLOT_ITEM_TABLE, CSlotGui::FLAG_COUNT);
        panel.slot.SetPosition_fromParent(cns::kSlotX, top);
        panel.pName = cns::FaceLabel(m_pDlgMain, CRectangle(64, top, 300, top + 18), kCentre, cns::kWhite);
        // Prepared for both shop kinds, but drawn only when SetPanel has set bNeedItem, which it
        // does only in the tournament shop.
        panel.srfNeedItemBack.SetSurface(cns::Surface("OskaruShop.srf", "srfNeedItemBackpanel"));
        panel.srfNeedItemBack.SetPositionfromParent(64, top + 20);
        panel.srfNeedItem.SetSize(15, 15);
        panel.srfNeedItem.SetPositionfromParent(90, top + 22);
        panel.pOneTimes = cns::FaceLabel(m_pDlgMain, CRectangle(68, top + 20, 90, top + 38), kLeft, cns::kOneTimes);
        panel.pOneTimes->SetText(L"1 x");
        // Stays hidden until SetPanel meets goods that are paid for with another item.
        panel.pOneTimes->Show(false);
        panel.pPrice = cns::FaceLabel(m_pDlgMain, CRectangle(110, top + 20, 296, top + 38), kRight, cns::kPriceGrey);
    }
    m_pLargeBuyExplain = cns::FaceLabel(m_pDlgMain, CRectangle(12, 380, 176, 404), kLeft, cns::kWhite, "detail");
    m_pLargeBuyExplain->SetText(DisplayText("DST_NPCSHOP_LARGE_BUY_EXPLAIN").c_str());
    m_pMoneyName = cns::FaceLabel(m_pDlgMain, CRectangle(120, 442, 190, 460), kCentre, cns::kWhite);
    m_pMoneyValue = cns::FaceLabel(m_pDlgMain, CRectangle(198, 442, 300, 460), kRight, cns::kPriceGrey);
    m_pPageLabel = cns::FaceLabel(m_pDlgMain, CRectangle(203, 406, 275, 424), kCentre, cns::kPageBlue);
    m_pRepairButton->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_REPAIR"));
    m_pRepairAllButton->SetClickSound("System\\SYSTEM_ITEM_REPAIR.wav");
    m_pIdentifyButton->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_IDENTIFY"));
    // Connected to the dialog itself, so these act on the shop as a whole and not on one of its
    // buttons.
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CNPCShop::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CNPCShop::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CNPCShop::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CNPCShop::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CNPCShop::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CNPCShop::OnPaint));
    m_vecSlots.push_back(m_pNextPageButton->SigPaint().Connect(this, &CNPCShop::OnPostPaint));
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CNPCShop::OnCaptureMouseDown));
}

// Gives back the icon of the item asked in exchange. The surface lets go of the texture before it
// is deleted, so it does not keep a dead one, and the pointer is cleared so that a second call
// deletes nothing.
void CNPCShop::ReleaseNeedItem(ItemPanel& panel)
{
    panel.bNeedItem = false;
    panel.srfNeedItem.UnsetTexture();
    if (panel.pNeedTexture)
        Logic_DeleteTexture(panel.pNeedTexture);
    panel.pNeedTexture = nullptr;
}

// Carries along everything that is not a component: the slots and the loose surfaces. The
// arguments are ignored in favour of the current screen rectangle, so it can also be called just
// to bring the positions up to date, as Create does.
void CNPCShop::OnMove(int, int)
{
    if (!m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    m_srfMoneyBack.SetPositionbyParent(at.left, at.top);
    m_srfPageBack.SetPositionbyParent(at.left, at.top);
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.SetParentPosition(at.left, at.top);
        panel.srfNeedItemBack.SetPositionbyParent(at.left, at.top);
        panel.srfNeedItem.SetPositionbyParent(at.left, at.top);
    }
    m_BackLineSurface.SetPositionbyParent(at.left, at.top);
    // The information window belongs to a slot at its former place, so it is closed when the
    // dialog moves.
    cns::HideOwnInfoWindow();
}

void CNPCShop::OnPaint() {}

void CNPCShop::OnMouseMove(int, int, int) {}

// Drawn after "NextPageButton", the face's last component, so over the panels.
void CNPCShop::OnPostPaint()
{
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.Paint(false);
        if (panel.bNeedItem) {
            panel.srfNeedItemBack.Render();
            panel.srfNeedItem.Render();
        }
    }
    // An m_iPickedPanel of -1 means that nothing is greyed. The range test also guards the array
    // access below.
    if (m_iPickedPanel >= 0 && m_iPickedPanel < kPanels) {
        const CRegularSlotGui& slot = m_aPanel[m_iPickedPanel].slot;
        // The screen position is the dialog's corner plus the slot's offset. With the dialog at
        // (100, 50), the slot of panel 1 at offset (27, 122) is greyed from (127, 172).
        m_srfGrayed.SetRectWH(slot.GetParentX() + slot.GetX_fromParent(), slot.GetParentY() + slot.GetY_fromParent(),
                              slot.GetWidth(), slot.GetHeight());
        m_srfGrayed.Render();
    }
}

void CNPCShop::OnMouseDown(const CKey&)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
    // Only a press that gave the focus to the dialog itself raises it here.
    if (manager && manager->GetFocus() == m_pDlgMain)
        RaiseLinked();
}

void CNPCShop::OnMouseUp(const CKey&)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr)
        manager->GuiReleaseMouse();
}

void CNPCShop::OnMouseLeave(gui::CComponent*)
{
    cns::HideOwnInfoWindow();
}

void CNPCShop::OnCaptureMouseDown(const CKey& key)
{
    // Hands on the position of the press with this dialog's id; whether the press raises the shop
    // is decided in RaiseOnUserPress.
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// Takes everything down in the reverse of Create: the touch layout, the message links, the signal
// connections, the panels' textures and slots, and last the components. ResetCartTexture relies on
// Create being possible again afterwards.
void CNPCShop::Destroy()
{
    MovilDestruir();
    cns::HideOwnInfoWindow();
    if (m_bLinked) {
        for (RWS::CEventId* id : {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate,
                                  &g_EventCharObjDelete, &g_EventPickedUpHide})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    // The textures and slots are not part of the component tree, so they have to be released by
    // hand.
    for (ItemPanel& panel : m_aPanel) {
        ReleaseNeedItem(panel);
        panel.slot.Destroy();
        panel.pName = panel.pPrice = panel.pOneTimes = nullptr;
        panel.pPanel = nullptr;
    }
    // The labels are children of the dialog, so their pointers are dropped before
    // DestroyComponents and nothing can write to them afterwards.
    m_pTitle = m_pMoneyName = m_pMoneyValue = m_pPageLabel = m_pLargeBuyExplain = nullptr;
    DestroyComponents();
    // OnMove, SetPanel and ResetCartTexture test this pointer to learn whether there is a dialog
    // to measure.
    m_pDlgMain = nullptr;
    CQelPLGui::Destroy();
}

// The event handlers only raise m_bMvRefresh and the touch layout is refreshed here, so several
// item or money events between two updates cost one refresh. While the shop is hidden or has no
// NPC the flag simply waits.
void CNPCShop::Update(float)
{
    if (m_bMvRefresh && IsShow() && m_hNPCSerial != kNone)
        MovilRefrescar();
}

bool CNPCShop::TalkConceptActive() const
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_NPC_COMMU);
}

// Shows or hides the window and nothing more: OpenShop has filled the data before it asks for the
// opening, and CloseShop clears the data after the closing. Both outcomes of a close return 1, so
// the return value does not tell whether the window is really hidden.
int CNPCShop::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        RaiseTop();
        // Placed again at every opening, because a resize is ignored while the shop is hidden.
        MovilUbicar();
        m_bMvRefresh = 1;
        return 1;
    }
    // The card goes at once, even if the shop itself has to stay shown for now.
    CloseTouchCard();
    // The shop stays shown until the server confirms its end.
    if (ShopTouchParts::KeptForTalk(m_hNPCSerial, kNone, [this] { ClickedCloseButton(); }))
        return 1;
    // Reached only when the shop need not wait for the server. The drag, the information window
    // and the avatar's turn towards the NPC end together with the window.
    Show(false);
    cns::EndDragFromShop();
    cns::HideOwnInfoWindow();
    Logic_CancelNpcFacing();
    return 1;
}

// Asks the server for a shop; nothing opens until the reply reaches OpenShopFromReply. Asking for
// the NPC already open does nothing. With another NPC's shop open, only the end of that one is
// requested and the new NPC is not remembered, so it has to be chosen again.
void CNPCShop::StartShopFor(std::uint32_t npcHandle)
{
    if (m_hNPCSerial == npcHandle)
        return;
    if (m_hNPCSerial != kNone) {
        ClickedCloseButton();
        return;
    }
    ShopTouchParts::AskShop(npcHandle, 0);
}

CNPCShop::eShopType CNPCShop::ShopTypeOf(bool eventItemShop, std::uint8_t npcJob)
{
    // The event-item shop's reply opens that shop whatever the NPC's job: it is ended with its own request.
    return eventItemShop || ShopTouchParts::TournamentMerchant(npcJob) ? SHOP_TYPE_TOURNAMENT_MERCHANT
                                                                       : SHOP_TYPE_NORMAL;
}

// Runs when the server has agreed to a shop. The dialog is brought to the right kind first and
// filled second, because the rebuild ends in ClearShop and would wipe goods that were already
// loaded.
void CNPCShop::OpenShopFromReply(std::uint32_t npcHandle, bool eventItemShop)
{
    sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npcHandle);
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TARGET_NONE");
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        // The server may already hold the talk open, so it is told to end it although no window
        // was shown.
        if (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_NPC_COMMU))
            ClickedCloseButton();
        Logic_CancelNpcFacing();
        return;
    }
    const eShopType type = ShopTypeOf(eventItemShop, npc->byJob);
    if (type != m_eShopType)
        ResetCartTexture(type);
    OpenShop(npcHandle, npc);
    if (CDialogManager* dialogs = cns::Dialogs(); dialogs && dialogs->GetDialog(cns::kTradeCart))
        dialogs->CloseDialog(cns::kTradeCart, 0);
}

// Loads the NPC's merchants into m_aShopItem and the tab lists, then shows the window. It only
// writes the entries that hold goods, so it counts on ClearShop having emptied the others before.
void CNPCShop::OpenShop(unsigned int npcHandle, sNPC_TBLDAT* npc)
{
    // From here on the shop counts as open for HandleEvents, Update and StartShopFor.
    m_hNPCSerial = npcHandle;
    m_vecMvTabs.clear();
    // The text table comes first; the name in the NPC's own record is used when the table has
    // none. That name is char16_t, so it is copied unit by unit, which works whatever the width of
    // wchar_t on the platform.
    std::wstring title = ShopTouchParts::TableText(cns::kNpcTexts, npc->Name);
    if (title.empty())
        title.assign(npc->wszNameText, npc->wszNameText + std::char_traits<char16_t>::length(npc->wszNameText));
    cns::SetLabel(m_pTitle, title);
    SetRepairAllTooltip();
    for (int s = 0; s < kMerchantTabs; ++s) {
        // A merchant index of 0 marks an unused place, which gets no tab.
        if (npc->amerchant_Tblidx[s] == 0)
            continue;
        sMERCHANT_TBLDAT* merchant = Logic_GetMerchantDataFromTable(npc->amerchant_Tblidx[s]);
        if (!merchant)
            continue;
        const std::wstring label = ShopTouchParts::TableText(cns::kMerchantTexts, merchant->dwTab_Name);
        // AddTab takes narrow text, so at most 255 characters are passed on, each cut to its low
        // byte: "ñ" (U+00F1) becomes the single byte F1. The touch tab below keeps the wide label.
        std::string narrow;
        for (wchar_t c : label.substr(0, 255))
            narrow += static_cast<char>(c & 0xFF);
        m_pTabButton->AddTab(narrow.c_str(), 1);
        if (static_cast<int>(m_vecMvTabs.size()) < kMaxTouchBuyTabs)
            m_vecMvTabs.push_back({0, s, label});
        for (int p = 0; p < kGoodsPerTab; ++p) {
            // The goods keep the place p they have in the merchant's record. An empty place is not
            // closed up, so it leaves an empty panel on its page.
            ShopItem& goods = m_aShopItem[s][p];
            sITEM_TBLDAT* record = cns::ItemRecord(merchant->adwItem_Tblidx[p]);
            if (!record)
                continue;
            goods.uiIndex = record->tblidx;
            goods.wstrName = ShopTouchParts::TableText(cns::kItemTexts, record->dwName);
            goods.pItemData = record;
            // Money and points are separate fields, and only the one for the current kind is
            // written. SetPanel reads by the same kind, so it does not meet a stale value.
            if (m_eShopType == SHOP_TYPE_NORMAL) {
                goods.uiPrice = record->dwCost;
            } else {
                goods.uiPoint = record->dwCommon_Point;
                // Stays null when the goods need no other item; SetPanel then has no icon to load.
                goods.pNeedItemData = cns::ItemRecord(record->dwNeed_Item_Tblidx);
            }
        }
    }
    // The same pair of labels shows money in the ordinary shop and tournament points in the other.
    // HandleEvents later refreshes the value by the same choice.
    if (m_eShopType == SHOP_TYPE_NORMAL) {
        cns::SetLabel(m_pMoneyValue, Logic_FormatKold(Logic_GetKolda()));
        cns::SetLabel(m_pMoneyName, DisplayText("DST_NPCSHOP_MYKOLDA"));
    } else {
        cns::SetLabel(m_pMoneyValue, Logic_FormatKold(Logic_GetTrevikPoint()));
        cns::SetLabel(m_pMoneyName, DisplayText("DST_NPCSHOP_TREVA_POINT"));
    }
    m_pTabButton->SelectTab(0, 0);
    // Departure [shop-face-first-tab]: the face shows the first tab's first page at once instead of waiting for
    // a tab change, since a shop of one merchant has no other tab to change to and would stay empty.
    if (m_pTabButton->GetButtonCount() > 0)
        OnSelectChangeTabButton(0, -1);
    // The touch state is set up before the dialog opens, because opening it leads to SwitchDialog,
    // which already places the touch layout.
    MovilIniciar();
    if (CDialogManager* dialogs = cns::Dialogs())
        dialogs->OpenDialog(kDialogId, npcHandle, 1);
    MovilUbicar();
    MovilRefrescar();
}

// The dialog is closed while m_hNPCSerial is still set, since SwitchDialog passes that handle on
// when it closes. ClearShop then forgets it.
void CNPCShop::CloseShop()
{
    ShopTouchParts::CloseShopDialog(kDialogId);
    ClearShop();
}

// Returns to the state without a shop. It serves a new dialog, a finished visit and a refused
// start alike, so it must also work when there is nothing to clear.
void CNPCShop::ClearShop()
{
    m_hNPCSerial = kNone;
    cns::SetLabel(m_pTitle, L"");
    ClearPanels();
    MovilLimpiar();
    cns::SetLabel(m_pMoneyValue, L"");
    cns::SetLabel(m_pPageLabel, L"");
    // uiIndex is what marks an entry as empty. The old price and points may remain, because they
    // are read only for an entry with an index, which OpenShop has then written anew.
    for (auto& tab : m_aShopItem)
        for (ShopItem& goods : tab) {
            goods.uiIndex = kNone;
            goods.wstrName.clear();
            goods.pItemData = nullptr;
            goods.pNeedItemData = nullptr;
        }
    if (m_pTabButton)
        m_pTabButton->ClearTab();
    m_iCurTab = 0;
    // Page -1 means that no page is shown; SetPanel fills nothing for it and the button for the
    // previous page does nothing.
    m_iCurPage = -1;
    m_iPickedPanel = -1;
}

// Must run before each SetPanel. SetPanel skips empty places without wiping them, so the goods of
// the page before would stay visible, and a new exchange icon would replace the old texture
// without releasing it.
void CNPCShop::ClearPanels()
{
    for (ItemPanel& panel : m_aPanel) {
        panel.slot.Clear();
        cns::SetLabel(panel.pName, L"");
        cns::SetLabel(panel.pPrice, L"");
        if (panel.pPanel)
            panel.pPanel->Show(false);
        if (panel.pOneTimes)
            panel.pOneTimes->Show(false);
        ReleaseNeedItem(panel);
    }
}

// Counts up to the last filled place, so gaps before it do not lower the number. With goods at
// places 0 and 7 and six panels, 7 / 6 gives page index 1, so 2 pages. An empty tab still has 1.
int CNPCShop::GetPageCount_of_CurTab() const
{
    int last = 0;
    for (int p = 0; p < kGoodsPerTab; ++p)
        if (m_aShopItem[m_iCurTab][p].uiIndex != kNone)
            last = p / kPanels;
    return last + 1;
}

// Fills the panels from one page of the current tab. It expects them cleared and m_iCurTab and
// m_iCurPage already set, the latter because SetPageButton at the end reads it instead of the
// argument.
void CNPCShop::SetPanel(int page)
{
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    for (int i = 0; i < kPanels; ++i) {
        ItemPanel& panel = m_aPanel[i];
        panel.slot.SetParentPosition(at.left, at.top);
        // On page 1, panel 2 shows place 1 * 6 + 2 = 8 of the tab.
        const int pos = page * kPanels + i;
        if (page < 0 || pos >= kGoodsPerTab)
            continue;
        const ShopItem& goods = m_aShopItem[m_iCurTab][pos];
        // Goods whose icon cannot be set are left out entirely, so no name or price stands beside
        // an empty slot.
        if (goods.uiIndex == kNone || !goods.pItemData || !panel.slot.SetIcon(goods.uiIndex, 1))
            continue;
        cns::SetLabel(panel.pName, goods.wstrName);
        // Under the touch layout the face is filled but stays hidden, its slot's count too.
        if (panel.pPanel)
            panel.pPanel->Show(!m_bTouchBuilt);
        if (gui::CStaticBox* count = panel.slot.GetCountLabel(); count && m_bTouchBuilt)
            count->Show(false);
        if (m_eShopType == SHOP_TYPE_NORMAL) {
            panel.slot.SetPrice(goods.uiPrice);
            cns::SetLabel(panel.pPrice, Logic_FormatKold(goods.uiPrice));
        } else if (m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT) {
            if (goods.pItemData->dwNeed_Item_Tblidx != kNone) {
                panel.bNeedItem = true;
                if (panel.pOneTimes)
                    panel.pOneTimes->Show(!m_bTouchBuilt);
                if (goods.pNeedItemData) {
                    // The panel owns this texture from now on, and ReleaseNeedItem gives it back.
                    panel.pNeedTexture = Logic_CreateTexture(goods.pNeedItemData->szIcon_Name, TEXTTYPE_ICON);
                    panel.srfNeedItem.SetTexture(panel.pNeedTexture, 0);
                }
            }
            // kNone means that the goods have no price in points; the label then stays empty as
            // ClearPanels left it.
            if (goods.uiPoint != kNone)
                cns::SetLabel(panel.pPrice, Logic_FormatKold(goods.uiPoint));
        } else {
            RWS_ASSERT(false, "Wrong shop type");
        }
    }
    // The greyed slot belonged to the page shown before, so the mark does not carry over to the
    // new one.
    m_iPickedPanel = -1;
    SetPageButton();
}

// Makes the page buttons agree with the tests in their click handlers: back from page 1 on,
// forward only if the very next page holds at least one item.
void CNPCShop::SetPageButton()
{
    const auto pageHolds = [this](int page) {
        // Keeps the lookup below inside the tab's array when the current page is the last.
        if (page < 0 || page >= kGoodsPerTab / kPanels)
            return false;
        for (int i = 0; i < kPanels; ++i)
            if (m_aShopItem[m_iCurTab][page * kPanels + i].uiIndex != kNone)
                return true;
        return false;
    };
    m_pPrePageButton->ClickEnable(m_iCurPage > 0);
    m_pNextPageButton->ClickEnable(m_iCurPage < kGoodsPerTab / kPanels - 1 && pageHolds(m_iCurPage + 1));
}

// Puts the present cost of repairing everything into the tooltip. The cost changes with the
// avatar's items, so it is set at opening and again after each repair the server reports.
void CNPCShop::SetRepairAllTooltip()
{
    const std::uint32_t cost = Logic_AllRepairCost();
    if (cost == 0) {
        m_wstrRepairAllTip = DisplayText("DST_NPCSHOP_NO_MORE_REPAIR_REG_ITEM");
    } else {
        m_wstrRepairAllTip = DisplayText("DST_NPCSHOP_ITEM_ALL_REPAIR") + L" : " + Logic_FormatKold(cost) + L" K";
        // The tooltip is held to 511 characters.
        if (m_wstrRepairAllTip.size() > 511)
            m_wstrRepairAllTip.resize(511);
    }
    if (m_pRepairAllButton)
        m_pRepairAllButton->SetToolTip(m_wstrRepairAllTip);
}

void CNPCShop::SetKolda()
{
    cns::SetLabel(m_pMoneyValue, Logic_FormatKold(Logic_GetKolda()));
}

void CNPCShop::SetTrevikPoint()
{
    cns::SetLabel(m_pMoneyValue, Logic_FormatKold(Logic_GetTrevikPoint()));
}

// Switches the dialog between the ordinary and the tournament face by building it anew. Any goods
// on show are lost, so OpenShop has to follow.
void CNPCShop::ResetCartTexture(eShopType type)
{
    if (type == m_eShopType)
        return;
    // The position is read before Destroy, which clears m_pDlgMain, so the new dialog can appear
    // where the old one stood.
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    Destroy();
    // Must lie between the two calls, because Create chooses its files by this field.
    m_eShopType = type;
    Create();
    // The pointer is still null if Create failed before it found the dialog.
    if (m_pDlgMain)
        m_pDlgMain->SetPosition(at);
}

void CNPCShop::OnSelectChangeTabButton(int selected, int)
{
    // The dragged icon comes from goods that are about to leave the panels, so the drag ends
    // before they change.
    cns::EndDragFromShop();
    if (selected < 0 || selected >= kMerchantTabs)
        return;
    // The tab is set first, because the page count and SetPanel both read it.
    m_iCurTab = selected;
    ClearPanels();
    m_iCurPage = 0;
    wchar_t page[32];
    // Pages count from 0 inside and from 1 on the label, so a tab with up to six goods in its
    // first places reads "1 / 1".
    std::swprintf(page, 32, L"%d / %d", 1, GetPageCount_of_CurTab());
    cns::SetLabel(m_pPageLabel, page);
    SetPanel(0);
}

// Only asks the server to end the visit; the window and the data stay until the shop event reports
// the end and HandleEvents calls CloseShop. The two shop kinds each have their own request, so
// m_eShopType must still be that of the open shop.
void CNPCShop::ClickedCloseButton(gui::CComponent*)
{
    CGamePacketGenerator* game = ShopTouchParts::Game();
    if (!game)
        return;
    if (m_eShopType == SHOP_TYPE_NORMAL)
        game->SendNPCShopClose();
    else if (m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT)
        game->SendEventItemShopEndReq();
    else
        RWS_ASSERT(false, "Wrong shop type");
}

void CNPCShop::ClickedRepairButton(gui::CComponent*)
{
    EnterItemMode(CDialogManager::DIALOGMODE_ITEM_REPAIR, CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2);
}

void CNPCShop::ClickedIdentifyButton(gui::CComponent*)
{
    EnterItemMode(CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2, CDialogManager::DIALOGMODE_ITEM_REPAIR);
}

// Repair and identification take turns: either replaces the other, and any other mode says why not.
void CNPCShop::EnterItemMode(CDialogManager::eDialogMode mode, CDialogManager::eDialogMode other)
{
    // Unlike EndDragFromShop, this ends a drag from any window, because the next press is to
    // choose an item for the mode.
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (drag && drag->IsPickedUp())
        drag->IconMoveEnd();
    CDialogManager* dialogs = cns::Dialogs();
    if (!dialogs)
        return;
    const CDialogManager::eDialogMode current = dialogs->GetMode();
    // Pressing the button of the mode already on changes nothing; it does not switch the mode off.
    if (current == mode)
        return;
    if (current == CDialogManager::DIALOGMODE_UNKNOWN || current == other) {
        // The old mode is left before the new one is entered, so the two are not on together.
        dialogs->OffMode();
        dialogs->OnMode(mode);
        return;
    }
    Logic_DialogModeMessage(current);
}

void CNPCShop::ClickedRepairAllButton(gui::CComponent*)
{
    cns::EndDragFromShop();
    // Nothing changes here yet; the tooltip with the cost is renewed when the dialog event reports
    // the repair as done.
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendItemAllRepair(m_hNPCSerial);
}

void CNPCShop::ClickedPrePageButton(gui::CComponent*)
{
    cns::EndDragFromShop();
    // Covers the first page and also -1, the state without a shop.
    if (m_iCurPage <= 0)
        return;
    --m_iCurPage;
    ClearPanels();
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iCurPage + 1, GetPageCount_of_CurTab());
    cns::SetLabel(m_pPageLabel, page);
    SetPanel(m_iCurPage);
}

void CNPCShop::ClickedNextPageButton(gui::CComponent*)
{
    cns::EndDragFromShop();
    // Must come before the search below, which reads one page ahead and would leave the tab's
    // array on the last page.
    if (m_iCurPage >= kGoodsPerTab / kPanels - 1)
        return;
    // The same test SetPageButton uses to enable the button. From page 0 it looks at places 6 to
    // 11, and the page turns if one of them is filled.
    bool next = false;
    for (int i = 0; i < kPanels; ++i)
        next = next || m_aShopItem[m_iCurTab][(m_iCurPage + 1) * kPanels + i].uiIndex != kNone;
    if (!next)
        return;
    ++m_iCurPage;
    ClearPanels();
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iCurPage + 1, GetPageCount_of_CurTab());
    cns::SetLabel(m_pPageLabel, page);
    SetPanel(m_iCurPage);
}

// Takes the server's answers and the game's changes. Item and money events mostly just raise
// m_bMvRefresh for Update, while the shop, dialog and NPC events drive opening and closing.
void CNPCShop::HandleEvents(RWS::CMsg& msg)
{
    // Read once before the event is handled, so the branches below judge by the state the event
    // met, even if they open or close the shop.
    const bool open = m_hNPCSerial != kNone;
    if (msg.Id == g_EventSobItemAdd || msg.Id == g_EventSobItemDelete || msg.Id == g_EventSobItemMove ||
        msg.Id == g_EventSobItemUpdate || msg.Id == g_EventSobItemStackMove) {
        m_bMvRefresh = 1;
    } else if (msg.Id == g_EventResize) {
        // A hidden shop needs nothing here, since SwitchDialog places it again when it opens.
        if (open && IsShow()) {
            MovilUbicar();
            m_bMvRefresh = 1;
        }
    } else if (msg.Id == g_EventShop) {
        const auto& shop = *static_cast<const SVyrEventShop*>(msg.pData);
        if (shop.iType == cns::kShopOpened) {
            OpenShopFromReply(shop.uiSerial, shop.uiValue == kEventItemShopOpened);
        } else if (shop.iType == cns::kBought || shop.iType == cns::kSold) {
            // After a finished purchase or sale the touch layout starts afresh: the amount returns
            // to 1 and an armed sale is dropped, so neither carries over to the next item.
            m_iMvCount = 1;
            m_bMvSaleArmed = 0;
            m_bMvRefresh = 1;
            if (open)
                Logic_SetActorAnimation(m_hNPCSerial, 1500, 0);
        } else if (shop.iType == cns::kClosed && open) {
            // The talk is removed before CloseShop, while the shop still knows its NPC. An end
            // reported when no shop is open is ignored by the test above.
            if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
                concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
            CloseShop();
        }
    } else if (msg.Id == g_EventSobInfoUpdate) {
        m_bMvRefresh = 1;
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // The event can concern other objects than the avatar; only the avatar's own money or
        // points belong on the label.
        if (open && update.hSerialId == CQelSLGlobal::FindAvatarSerial()) {
            if (m_eShopType == SHOP_TYPE_NORMAL && (update.uiUpdateType & cns::kMoneyChanged))
                SetKolda();
            else if (m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT && (update.uiUpdateType & cns::kPointsChanged))
                SetTrevikPoint();
        }
    } else if (msg.Id == g_EventDialog) {
        // Raised before the filter below, so dialog events meant for other windows also refresh
        // the touch layout.
        m_bMvRefresh = 1;
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog.iDestDialog != kDialogId)
            return;
        if (dialog.iType == DIALOG_EVENT_REFUSED) {
            // A refused start comes before any shop is open.
            Logic_CancelNpcFacing();
            // No goods were loaded yet, so this only makes sure that the next request starts from
            // the closed state.
            ClearShop();
        } else if (open && (dialog.iType == DIALOG_EVENT_REPAIR_DONE || dialog.iType == DIALOG_EVENT_REPAIR_ALL_DONE)) {
            SetRepairAllTooltip();
        } else if (open && dialog.iType == DIALOG_EVENT_CLOSE_REQUEST) {
            ClickedCloseButton();
        }
    } else if (msg.Id == g_EventNPCDialogOpen) {
        const auto& request = *static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (request.eDialog == kDialogId)
            StartShopFor(request.hSerial);
    } else if (msg.Id == g_EventCharObjDelete) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        // The NPC has left the scene, so the visit is ended through the server like any other
        // close.
        if (open && gone.uiSerial == m_hNPCSerial)
            ClickedCloseButton();
    } else if (msg.Id == g_EventPickedUpHide) {
        // Here pData carries the place number itself and not an address, so it is converted and
        // must not be dereferenced. When the drag came from this shop, the greyed slot is drawn
        // normally again.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(msg.pData)) == cns::kPlaceNPCShop)
            m_iPickedPanel = -1;
    }
}
