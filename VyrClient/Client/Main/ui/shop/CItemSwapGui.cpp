// The exchange shop's entries from the NPC's merchant records, its tabs and
// pages, the right click that asks for an exchange, and its opening and
// closing with the server.
#include "VyrClient/Client/Main/ui/shop/CItemSwapGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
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
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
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
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MerchantTable.h"
#include "shared/tables/NPCTable.h"

#include <cstdio>
#include <string>

namespace citemswap_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

constexpr int kItemTexts = 3, kMerchantTexts = 4, kNpcTexts = 6;
// The shop's messages: the exchange shop opened, an exchange asked, bought, sold, ended.
constexpr int kSwapOpened = 1, kExchangeAsked = 2, kBought = 5, kSold = 6, kClosed = 7;
constexpr std::uint8_t kExchangeShop = 1;
constexpr std::uint32_t kMoneyChanged = 0x1;
constexpr int kRightButton = 1;
constexpr unsigned int kGrey = 0xCACACA, kPage = 0x00C0FF;
constexpr int kPanelTop = 68, kPanelStep = 54;

void HideOwnInfo()
{
    ShopTouchParts::HideInfoOf(CItemSwapGui::kDialogId);
}

// The item's icon on the panel, or nothing; the texture made is returned for its release.
gui::CTexture* PutIcon(gui::CPanel* panel, const sITEM_TBLDAT* item, int size)
{
    if (!panel)
        return nullptr;
    panel->ClearSurface();
    gui::CTexture* texture = item ? Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON) : nullptr;
    if (texture) {
        gui::CSurface surface = GuiColor(255, 255, 255, 255, size, size);
        surface.m_pTexture = texture;
        panel->AddSurface(surface);
    }
    panel->Show(texture != nullptr);
    return texture;
}

void Release(gui::CTexture*& texture)
{
    if (texture)
        Logic_DeleteTexture(texture);
    texture = nullptr;
}

bool NpcTalkActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_NPC_COMMU);
}

} // namespace citemswap_detail

namespace cis = citemswap_detail;

CItemSwapGui::CItemSwapGui(const char* name) : CQelPLGui(name) {}

CItemSwapGui::~CItemSwapGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
            UnLinkMsg(*id);
}

bool CItemSwapGui::Create()
{
    m_pDlgMain = ShopTouchParts::OpenScript(*this, "gui\\OskaruShop.rsr", "gui\\ItemSwap.srf", "gui\\ItemSwap.frm");
    if (!m_pDlgMain)
        return false;
    m_pRoot = m_pDlgMain;
    gui::CComponent* root = m_pDlgMain;
    const auto connect = [this](gui::CButton* button, void (CItemSwapGui::*handler)(gui::CComponent*)) {
        m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
    };
    m_pBack = ShopTouchParts::Flat(root, {"qirna_crear_panel.png", 14, 18, 32, 235}, kWidth, kHeight);
    m_pTitle = ShopTouchParts::Label(root, 250, 30, 190, ShopTouchParts::kTitle, ShopTouchParts::kLeft);
    m_pExit = MovilW::NuevoBoton(root, 40, 40, L"X", 200, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png",
                                 160, 60, 40);
    connect(m_pExit, &CItemSwapGui::ClickedCloseButton);
    for (gui::CButton*& tab : m_apTab) {
        tab = MovilW::NuevoTab(root, 100, 30, L"", 150);
        connect(tab, &CItemSwapGui::OnTab);
        tab->Show(false);
    }
    for (int k = 0; k < kPanels; ++k) {
        sPanel& panel = m_aPanel[k];
        panel.pBack =
            ShopTouchParts::Flat(root, {"qirna_inv_celda.png", 30, 36, 58, 215}, kWidth - 24, cis::kPanelStep - 4);
        panel.pGoods = dynamic_cast<gui::CPanel*>(GetComponent("GoodsSlot" + std::to_string(k)));
        if (!panel.pGoods)
            panel.pGoods = GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, 40, 40);
        // Drawn over its panel's back.
        panel.pGoods->Raise();
        m_vecSlots.push_back(panel.pGoods->SigMouseDown().Connect(this, &CItemSwapGui::OnGoodsDown, k));
        m_vecSlots.push_back(panel.pGoods->SigMouseUp().Connect(this, &CItemSwapGui::OnGoodsUp, k));
        m_vecSlots.push_back(panel.pGoods->SigMouseEnter().Connect(this, &CItemSwapGui::OnGoodsEnter, k));
        m_vecSlots.push_back(panel.pGoods->SigMouseLeave().Connect(this, &CItemSwapGui::OnIconLeave));
        panel.pName = ShopTouchParts::Label(root, 250, 22, 150, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
        panel.pNeed = ShopTouchParts::Flat(root, {nullptr, 255, 255, 255, 255}, 20, 20);
        // The needed item's icon takes the pointer for its information.
        panel.pNeed->Enable(true);
        m_vecSlots.push_back(panel.pNeed->SigMouseEnter().Connect(this, &CItemSwapGui::OnNeedEnter, k));
        m_vecSlots.push_back(panel.pNeed->SigMouseLeave().Connect(this, &CItemSwapGui::OnIconLeave));
        panel.pNeedCount = ShopTouchParts::Label(root, 60, 20, 130, ShopTouchParts::kWhite, ShopTouchParts::kLeft);
        panel.pPrice = ShopTouchParts::Label(root, 90, 20, 130, cis::kGrey, ShopTouchParts::kRight);
    }
    m_pHint = ShopTouchParts::Label(root, kWidth - 176, 20, 120, ShopTouchParts::kCaption, ShopTouchParts::kLeft);
    cis::SetText(m_pHint, L"Clic derecho: cambiar");
    m_pPrev = MovilW::NuevoBoton(root, 40, 28, L"<", 200, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 50,
                                 56, 72);
    connect(m_pPrev, &CItemSwapGui::ClickedPrePageButton);
    m_pNext = MovilW::NuevoBoton(root, 40, 28, L">", 200, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 50,
                                 56, 72);
    connect(m_pNext, &CItemSwapGui::ClickedNextPageButton);
    m_pPageLabel = ShopTouchParts::Label(root, 70, 24, 140, cis::kPage, ShopTouchParts::kCentre);
    m_pRepairAll = MovilW::NuevoBoton(root, 130, 30, L"Reparar todo", 140, "qirna_sel_boton2.png",
                                      "qirna_sel_boton2_abajo.png", 50, 56, 72);
    connect(m_pRepairAll, &CItemSwapGui::ClickedRepairAllButton);
    m_pRepairAll->SetClickSound("System\\SYSTEM_ITEM_REPAIR.wav");
    m_pRepair = MovilW::NuevoBoton(root, 70, 24, L"Reparar", 120, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png",
                                   50, 56, 72);
    m_pRepair->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_REPAIR"));
    connect(m_pRepair, &CItemSwapGui::ClickedRepairButton);
    m_pIdentify = MovilW::NuevoBoton(root, 70, 24, L"Revelar", 120, "qirna_sel_boton2.png",
                                     "qirna_sel_boton2_abajo.png", 50, 56, 72);
    m_pIdentify->SetToolTip(DisplayText("DST_NPCSHOP_ITEM_IDENTIFY"));
    connect(m_pIdentify, &CItemSwapGui::ClickedIdentifyButton);
    m_pMoneyName = ShopTouchParts::Label(root, 90, 24, 140, ShopTouchParts::kCaption, ShopTouchParts::kLeft);
    m_pMoneyValue = ShopTouchParts::Label(root, 120, 24, 150, cis::kGrey, ShopTouchParts::kRight);
    Place();
    if (!m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
    }
    ClearShop();
    Show(false);
    return true;
}

void CItemSwapGui::Place()
{
    GuiPanelRect(m_pBack, 0, 0, kWidth, kHeight);
    m_pTitle->SetPosition(16, 4);
    m_pExit->SetPosition(kWidth - 48, 6);
    for (int i = 0; i < kTabs; ++i)
        GuiButtonRect(m_apTab[i], 12 + 104 * (i % 3), 34, 100, 26);
    for (int k = 0; k < kPanels; ++k) {
        const int y = cis::kPanelTop + cis::kPanelStep * k;
        sPanel& panel = m_aPanel[k];
        panel.pBack->SetPosition(12, y - 6);
        panel.pGoods->SetPosition(22, y - 1);
        panel.pName->SetPosition(68, y - 4);
        panel.pNeed->SetPosition(135, y + 19);
        panel.pNeedCount->SetPosition(159, y + 18);
        panel.pPrice->SetPosition(230, y + 18);
    }
    m_pHint->SetPosition(12, 392);
    // The single repair and the identification stand beside the hint, over the page row.
    m_pRepair->SetPosition(kWidth - 158, 388);
    m_pIdentify->SetPosition(kWidth - 82, 388);
    m_pPrev->SetPosition(190, 414);
    m_pPageLabel->SetPosition(232, 416);
    m_pNext->SetPosition(296, 414);
    m_pRepairAll->SetPosition(12, 414);
    m_pMoneyName->SetPosition(16, 448);
    m_pMoneyValue->SetPosition(204, 448);
}

void CItemSwapGui::Destroy()
{
    cis::HideOwnInfo();
    for (sPanel& panel : m_aPanel) {
        cis::Release(panel.pGoodsTex);
        cis::Release(panel.pNeedTex);
        panel = sPanel{};
    }
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventDialog, &g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventCharObjDelete})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    ShopTouchParts::DropScript(*this, m_vecSlots, m_pDlgMain, m_pRoot);
    CQelPLGui::Destroy();
}

int CItemSwapGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        RaiseTop();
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

void CItemSwapGui::StartShopFor(std::uint32_t npcHandle)
{
    if (m_hNPCSerial == npcHandle)
        return;
    if (m_hNPCSerial != kNone) {
        if (CGamePacketGenerator* game = ShopTouchParts::Game())
            game->SendNPCShopClose();
        return;
    }
    ShopTouchParts::AskShop(npcHandle, cis::kExchangeShop);
}

void CItemSwapGui::OpenShopFromReply(std::uint32_t npcHandle)
{
    sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npcHandle);
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TARGET_NONE");
        if (cis::NpcTalkActive())
            if (CGamePacketGenerator* game = ShopTouchParts::Game())
                game->SendNPCShopClose();
        Logic_CancelNpcFacing();
        return;
    }
    ClearShop();
    OpenShop(npcHandle, npc);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        if (CQelPLGui* cart = dialogs->GetDialog(kCartDialog))
            cart->SetPosition(GetPosition().left + GetWidth() + 5, GetPosition().top);
}

void CItemSwapGui::OpenShop(std::uint32_t npcHandle, sNPC_TBLDAT* npc)
{
    m_hNPCSerial = npcHandle;
    std::wstring title = ShopTouchParts::TableText(cis::kNpcTexts, npc->Name);
    if (title.empty())
        title.assign(npc->wszNameText, npc->wszNameText + std::char_traits<char16_t>::length(npc->wszNameText));
    cis::SetText(m_pTitle, title);
    SetRepairAllTooltip();
    for (int s = 0; s < kTabs; ++s) {
        sMERCHANT_TBLDAT* merchant =
            npc->amerchant_Tblidx[s] ? Logic_GetMerchantDataFromTable(npc->amerchant_Tblidx[s]) : nullptr;
        if (!merchant)
            continue;
        m_abTab[s] = 1;
        // Tab names are kept to single-byte characters and 255 of them.
        std::wstring name = ShopTouchParts::TableText(cis::kMerchantTexts, merchant->dwTab_Name);
        for (wchar_t& c : name)
            c = static_cast<wchar_t>(c & 0xFF);
        if (name.size() > 255)
            name.resize(255);
        GuiTouchButtonText(m_apTab[s], name.c_str(), 150, 0x5AC8FF);
        for (int p = 0; p < kPositions; ++p) {
            sITEM_TBLDAT* record = Logic_GetItemDataFromTable(merchant->adwItem_Tblidx[p]);
            if (!record)
                continue;
            ShopItem& goods = m_aShopItem[s][p];
            goods.uiIndex = merchant->adwItem_Tblidx[p] == 0 ? kNone : merchant->adwItem_Tblidx[p];
            goods.wstrName = ShopTouchParts::TableText(cis::kItemTexts, record->dwName);
            goods.pItemData = record;
            goods.uiPrice = merchant->adwNeed_Kolda[p] == kNone ? 0 : merchant->adwNeed_Kolda[p];
            goods.uiNeedCount = merchant->abyNeed_Item_Stack[p] == 255 ? 0 : merchant->abyNeed_Item_Stack[p];
            goods.pNeedItemData = Logic_GetItemDataFromTable(merchant->adwNeed_Item_Tindex[p]);
            if (goods.pNeedItemData)
                goods.wstrNeedName = ShopTouchParts::TableText(cis::kItemTexts, goods.pNeedItemData->dwName);
        }
    }
    for (int s = 0; s < kTabs; ++s)
        cis::ShowIf(m_apTab[s], m_abTab[s] != 0);
    cis::SetText(m_pMoneyName, L"Tu kolda:");
    SetMoney();
    m_iCurTab = 0;
    for (int s = 0; s < kTabs; ++s)
        cis::Clickable(m_apTab[s], s != m_iCurTab);
    m_iCurPage = 0;
    ShowPage();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, npcHandle, true);
}

void CItemSwapGui::SetMoney()
{
    cis::SetText(m_pMoneyValue, Logic_FormatKold(Logic_GetKolda()));
}

int CItemSwapGui::GetPageCount_of_CurTab() const
{
    int last = 0;
    for (int p = 0; p < kPositions; ++p)
        if (m_aShopItem[m_iCurTab][p].uiIndex != kNone)
            last = p / kPanels;
    return last + 1;
}

void CItemSwapGui::ShowPage()
{
    ClearPanels();
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iCurPage + 1, GetPageCount_of_CurTab());
    m_wstrPage = page;
    cis::SetText(m_pPageLabel, m_wstrPage);
    SetPanel(m_iCurPage);
}

void CItemSwapGui::SetPanel(int page)
{
    for (int k = 0; k < kPanels; ++k) {
        const int e = page * kPanels + k;
        if (e < 0 || e >= kPositions)
            continue;
        const ShopItem& goods = m_aShopItem[m_iCurTab][e];
        sPanel& panel = m_aPanel[k];
        if (goods.uiIndex == kNone || !goods.pItemData)
            continue;
        panel.pGoodsTex = cis::PutIcon(panel.pGoods, goods.pItemData, 40);
        panel.pGoods->Show(true);
        cis::SetText(panel.pName, goods.wstrName);
        cis::ShowIf(panel.pBack, true);
        wchar_t count[16];
        std::swprintf(count, 16, L"x %u", goods.uiNeedCount);
        cis::SetText(panel.pNeedCount, count);
        panel.pNeedTex = cis::PutIcon(panel.pNeed, goods.pNeedItemData, 20);
        // A needed item whose picture is missing still takes the pointer for its information.
        panel.pNeed->Show(goods.pNeedItemData != nullptr);
        cis::SetText(panel.pPrice, Logic_FormatKold(goods.uiPrice));
    }
    const int pages = GetPageCount_of_CurTab();
    cis::Clickable(m_pPrev, page != 0);
    cis::Clickable(m_pNext, page != pages - 1);
}

void CItemSwapGui::ClearPanels()
{
    m_iPressedPanel = -1;
    for (sPanel& panel : m_aPanel) {
        cis::Release(panel.pGoodsTex);
        cis::Release(panel.pNeedTex);
        if (panel.pGoods) {
            panel.pGoods->ClearSurface();
            panel.pGoods->Show(false);
        }
        if (panel.pNeed) {
            panel.pNeed->ClearSurface();
            panel.pNeed->Show(false);
        }
        cis::SetText(panel.pName, L"");
        cis::SetText(panel.pPrice, L"");
        cis::SetText(panel.pNeedCount, L"");
        cis::ShowIf(panel.pBack, false);
    }
}

void CItemSwapGui::ClearShop()
{
    m_hNPCSerial = kNone;
    cis::SetText(m_pTitle, L"");
    cis::SetText(m_pMoneyValue, L"");
    cis::SetText(m_pPageLabel, L"");
    m_wstrPage.clear();
    ClearPanels();
    for (auto& tab : m_aShopItem)
        for (ShopItem& goods : tab)
            goods = ShopItem{};
    m_abTab.fill(0);
    for (gui::CButton* tab : m_apTab)
        cis::ShowIf(tab, false);
    m_iCurTab = 0;
    m_iCurPage = -1;
}

void CItemSwapGui::CloseShop()
{
    ShopTouchParts::CloseShopDialog(kDialogId);
    ClearShop();
}

void CItemSwapGui::OnTab(gui::CComponent* button)
{
    for (int s = 0; s < kTabs; ++s) {
        if (m_apTab[s] != button || !m_abTab[s])
            continue;
        m_iCurTab = s;
        for (int t = 0; t < kTabs; ++t)
            cis::Clickable(m_apTab[t], t != s);
        m_iCurPage = 0;
        ShowPage();
        return;
    }
}

void CItemSwapGui::ClickedPrePageButton(gui::CComponent*)
{
    if (m_iCurPage <= 0)
        return;
    --m_iCurPage;
    ShowPage();
}

void CItemSwapGui::ClickedNextPageButton(gui::CComponent*)
{
    if (m_iCurPage >= GetPageCount_of_CurTab() - 1)
        return;
    ++m_iCurPage;
    ShowPage();
}

// The shop stays open until the server confirms its end.
void CItemSwapGui::ClickedCloseButton(gui::CComponent*)
{
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendNPCShopClose();
}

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
    if (CIconMoveManager* drag = CIconMoveManager::GetInstance(); drag && drag->IsPickedUp())
        drag->IconMoveEnd();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    const CDialogManager::eDialogMode current = dialogs->GetMode();
    if (current == mode)
        return;
    if (current == CDialogManager::DIALOGMODE_UNKNOWN || current == other) {
        dialogs->OffMode();
        dialogs->OnMode(static_cast<CDialogManager::eDialogMode>(mode));
        return;
    }
    Logic_DialogModeMessage(current);
}

void CItemSwapGui::SetRepairAllTooltip()
{
    const std::uint32_t cost = Logic_AllRepairCost();
    std::wstring tip = cost == 0 ? DisplayText("DST_NPCSHOP_NO_MORE_REPAIR_REG_ITEM")
                                 : DisplayText("DST_NPCSHOP_ITEM_ALL_REPAIR") + L" : " + Logic_FormatKold(cost) + L" K";
    if (tip.size() > 511)
        tip.resize(511);
    if (m_pRepairAll)
        m_pRepairAll->SetToolTip(tip);
}

void CItemSwapGui::ShowItemInfo(int panel, bool needed)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    const int position = m_iCurPage * kPanels + panel;
    if (!info || m_iCurPage < 0 || position >= kPositions)
        return;
    const ShopItem& goods = m_aShopItem[m_iCurTab][position];
    sITEM_TBLDAT* record = needed ? goods.pNeedItemData : (goods.uiIndex == kNone ? nullptr : goods.pItemData);
    if (!record) {
        cis::HideOwnInfo();
        m_byInfoTarget = 255;
        return;
    }
    const auto target = static_cast<std::uint8_t>(needed ? 100 + panel : panel);
    if (m_byInfoTarget == target && info->GetRequestGui() == kDialogId)
        return;
    const CRectangle at = (needed ? m_aPanel[panel].pNeed : m_aPanel[panel].pGoods)->GetScreenRect();
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, at.left, at.top, record, kDialogId);
    m_byInfoTarget = target;
}

void CItemSwapGui::OnGoodsEnter(gui::CComponent*, int panel)
{
    ShowItemInfo(panel, false);
}

void CItemSwapGui::OnNeedEnter(gui::CComponent*, int panel)
{
    ShowItemInfo(panel, true);
}

void CItemSwapGui::OnIconLeave(gui::CComponent*)
{
    cis::HideOwnInfo();
    m_byInfoTarget = 255;
}

void CItemSwapGui::OnGoodsDown(const CKey&, int panel)
{
    m_iPressedPanel = -1;
    const CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const CDialogManager* dialogs = CDialogManager::GetInstance();
    if ((drag && drag->IsPickedUp()) || (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN)))
        return;
    const int position = m_iCurPage * kPanels + panel;
    if (m_iCurPage >= 0 && position < kPositions && m_aShopItem[m_iCurTab][position].uiIndex != kNone)
        m_iPressedPanel = panel;
}

void CItemSwapGui::OnGoodsUp(const CKey& key, int panel)
{
    const int pressed = m_iPressedPanel;
    m_iPressedPanel = -1;
    if (!IsShow() || pressed != panel || key.m_nID != cis::kRightButton || m_iCurPage < 0)
        return;
    const int position = m_iCurPage * kPanels + panel;
    const ShopItem& goods = m_aShopItem[m_iCurTab][position];
    if (goods.uiIndex == kNone)
        return;
    CVyrEventGenerator::ShopEvent(cis::kExchangeAsked, goods.uiIndex, goods.uiPrice, goods.wstrNeedName.c_str(),
                                  m_iCurTab, position, 1, goods.uiNeedCount);
}

void CItemSwapGui::HandleEvents(RWS::CMsg& msg)
{
    const bool open = m_hNPCSerial != kNone;
    if (msg.Id == g_EventShop && msg.pData) {
        const auto& shop = *static_cast<const SVyrEventShop*>(msg.pData);
        if (shop.iType == cis::kSwapOpened) {
            OpenShopFromReply(shop.uiSerial);
        } else if ((shop.iType == cis::kBought || shop.iType == cis::kSold) && open) {
            Logic_SetActorAnimation(m_hNPCSerial, 1500, 0);
        } else if (shop.iType == cis::kClosed && open) {
            if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
                concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
            CloseShop();
        }
    } else if (msg.Id == g_EventDialog && msg.pData) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (!open || dialog.iDestDialog != kDialogId)
            return;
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
        if (open && update.hSerialId == CQelSLGlobal::FindAvatarSerial())
            SetMoney();
    } else if (msg.Id == g_EventCharObjDelete && msg.pData) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        if (open && gone.uiSerial == m_hNPCSerial)
            ClickedCloseButton();
    }
}
