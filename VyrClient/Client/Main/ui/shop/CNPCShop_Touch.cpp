// The NPC shop's touch layout: tabs over a grid of fifteen cells and a detail
// column. Besides the merchants' goods the ordinary shop offers three tabs
// of its own: selling bag items, repairing equipped ones and identifying
// unidentified ones. Every action goes to the server from here.
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace cnpcshop_touch_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

constexpr unsigned int kNeed = 0xEEE6E6;
// MovilReunir walks this many bags in the sale and identify tabs; a bag slot whose handle finds no
// item is passed over.
constexpr int kBags = 5;
constexpr int kEquipSlots = 17;
// Container number that goes with an equipment slot index in a repair call; bag items instead take
// their container from Logic_WhichBagHasItem.
constexpr std::uint8_t kEquipContainer = 6;
// An item whose m_byRestrictState has this value is left out of the sale tab.
constexpr std::uint8_t kSealed = 100;
// Flat price in kolda for each item, shown in the identify tab and checked against the purse
// before the request goes out.
constexpr std::uint32_t kIdentifyCost = 100;
// Tab kinds.
enum : int { kBuy = 0, kSell = 1, kRepair = 2, kIdentify = 3 };
// Owner tag for the information window. CloseTouchCard and MovilFicha must pass the same one,
// since closing names the owner that opened the card.
constexpr int kInfoOwner = 255;

// Gives null for a null item and for an attribute of another class, so callers need only one check
// before they read item fields.
CQelSobItemAttr* Attr(const CQelSobItem* item)
{
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

gui::CTexture* ItemIcon(const CQelSobItem* item)
{
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return icon ? icon->GetImage() : nullptr;
}

// Looks the name up in text table 3 by the record's name index. A null record gives an empty
// string.
std::wstring ItemName(const sITEM_TBLDAT* record)
{
    std::wstring text;
    if (record)
        Logic_GetTableText(3, record->dwName, text);
    return text;
}

// The format must hold exactly one %ls and no other conversion, because the value is the only
// argument passed. The result has room for 95 characters and the terminator.
std::wstring Formatted(const wchar_t* format, const std::wstring& value)
{
    wchar_t out[96];
    std::swprintf(out, 96, format, value.c_str());
    return out;
}

} // namespace cnpcshop_touch_detail

namespace cnm = cnpcshop_touch_detail;

gui::CButton* CNPCShop::MvBoton(gui::CComponent* parent, int w, int h, const wchar_t* caption, int fontSize,
                                const char* image, const char* pressedImage, unsigned char r, unsigned char g,
                                unsigned char b)
{
    return MovilW::NuevoBoton(parent, w, h, caption, fontSize, image, pressedImage, r, g, b);
}

gui::CStaticBox* CNPCShop::MvTexto(gui::CComponent* parent, int w, int h, int fontSize, unsigned int colour,
                                   unsigned int alignment)
{
    return ShopTouchParts::Label(parent, w, h, fontSize, colour, alignment);
}

// Turns a stored handle back into an item at the moment of use. Entries keep handles and not
// pointers, so an item that has gone since the list was built gives null here, as does kNone or an
// object of another class.
CQelSobItem* CNPCShop::MvBuscarItem(unsigned int handle) const
{
    return handle == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

void CNPCShop::MovilCrear()
{
    // When the script face cannot be hidden nothing is built: m_pMvBack, m_bTouchLinked and
    // m_bTouchBuilt stay as they were, and the other touch methods test these before they work.
    if (!ShopTouchParts::HideScriptFace(m_pDlgMain))
        return;
    const auto text = [this](int w, int h, int size, unsigned int colour, unsigned int align) {
        return MvTexto(m_pDlgMain, w, h, size, colour, align);
    };
    const auto grey = [this](int w, int h, const wchar_t* caption, int size, const char* up, const char* down) {
        return MvBoton(m_pDlgMain, w, h, caption, size, up, down, 50, 56, 72);
    };
    m_pMvBack = GuiTouchPanel(m_pDlgMain, {"qirna_crear_panel.png", 14, 18, 32, 235}, 780, 600);
    m_pMvBack->Enable(false);
    // Seven buttons cover the fullest row: up to kMaxTouchBuyTabs (4) merchant tabs plus the three
    // that MovilIniciar adds. MovilRefrescar hides those without a tab.
    for (int i = 0; i < 7; ++i) {
        m_apMvTab[i] = grey(100, 56, nullptr, 150, "qirna_pestana.png", "qirna_pestana_on.png");
        m_vecSlots.push_back(m_apMvTab[i]->SigClicked().Connect(this, &CNPCShop::MovilOnTab));
    }
    // One mark is moved onto the current tab instead of each button having its own. It is disabled
    // because it lies over a button that must still receive the tap.
    m_pMvTabMark = GuiTouchPanel(m_pDlgMain, {"qirna_pestana_on.png", 255, 150, 30, 255}, 100, 56);
    m_pMvTabMark->Enable(false);
    m_pMvTabMark->Show(false);
    for (gui::CStaticBox*& label : m_apMvTabLabel)
        label = text(92, 30, 150, ShopTouchParts::kCaption, ShopTouchParts::kCentre);
    // All four looks are the same, so a cell does not change when pressed; the choice is shown by
    // m_pMvCellMark.
    for (gui::CButton*& cell : m_apMvCell) {
        const SGuiTouchLook look{"qirna_inv_celda.png", 30, 36, 58, 215};
        cell = GuiTouchButton(m_pDlgMain, 88, 88, look, look, look, look);
        m_vecSlots.push_back(cell->SigClicked().Connect(this, &CNPCShop::MovilOnCelda));
    }
    m_pMvCellMark = GuiTouchPanel(m_pDlgMain, {"qirna_inv_celda_on.png", 255, 150, 30, 110}, 88, 88);
    m_pMvCellMark->Enable(false);
    m_pMvCellMark->Show(false);
    // The icon panels start without an image and are disabled, since each lies inside a cell
    // button that has to take the tap.
    for (sMvCellView& view : m_aMvCellView) {
        view.pIcon = GuiTouchPanel(m_pDlgMain, {nullptr, 255, 255, 255, 255}, 72, 72);
        view.pIcon->Enable(false);
        view.pIcon->Show(false);
    }
    for (sMvCellView& view : m_aMvCellView)
        view.pCount = text(78, 26, 150, ShopTouchParts::kWhite, ShopTouchParts::kRight);
    for (sMvCellView& view : m_aMvCellView)
        view.pPrice = text(96, 28, 150, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvEmpty = text(480, 60, 170, ShopTouchParts::kDim, ShopTouchParts::kCentre);
    m_pMvEmpty->Show(false);
    // The title, money and page members now point at touch labels, so whatever writes through them
    // from here on fills the touch layout.
    m_pTitle = text(430, 44, 240, ShopTouchParts::kTitle, ShopTouchParts::kLeft);
    m_pMoneyName = text(130, 36, 180, ShopTouchParts::kCaption, ShopTouchParts::kLeft);
    m_pMoneyValue = text(300, 36, 190, ShopTouchParts::kBlue, ShopTouchParts::kLeft);
    m_pPageLabel = text(200, 36, 180, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvIcon = GuiTouchPanel(m_pDlgMain, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pMvIcon->Enable(false);
    m_pMvIcon->Show(false);
    m_pMvName1 = text(228, 32, 165, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvName2 = text(228, 32, 165, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvDescription = text(228, 32, 150, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvRequirement = text(228, 44, 140, cnm::kNeed, ShopTouchParts::kCentre);
    m_pMvCountLabel = text(92, 40, 220, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvTotal = text(228, 34, 170, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvHint = text(228, 60, 150, ShopTouchParts::kDim, ShopTouchParts::kCentre);
    m_pMvClose = MovilW::RoundCloseButton(m_pDlgMain);
    m_vecSlots.push_back(m_pMvClose->SigClicked().Connect(this, &CNPCShop::ClickedCloseButton));
    CreateStepButtons(m_pDlgMain, m_vecSlots);
    m_pMvAction =
        MvBoton(m_pDlgMain, 228, 64, L"Comprar", 200, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20);
    m_vecSlots.push_back(m_pMvAction->SigClicked().Connect(this, &CNPCShop::MovilOnAccion));
    m_pMvRepairAll = grey(228, 56, L"Reparar todo", 160, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png");
    m_vecSlots.push_back(m_pMvRepairAll->SigClicked().Connect(this, &CNPCShop::ClickedRepairAllButton));
    // Changes to items can add, remove or renumber entries and a resize moves the dock, so both
    // kinds of event are linked. MovilDestruir unlinks the same six; an event added here must be
    // added there too.
    for (RWS::CEventId* id : {&g_EventSobItemAdd, &g_EventSobItemDelete, &g_EventSobItemMove, &g_EventSobItemUpdate,
                              &g_EventSobItemStackMove, &g_EventResize})
        LinkMsg(*id, nullptr, 0x8000);
    m_bTouchLinked = true;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
    // Set last, once every control exists. MovilDestruir relies on it to know that the update
    // function was registered.
    m_bTouchBuilt = true;
}

// Undoes MovilCrear. The two flags make it harmless after a creation that stopped early and on a
// second call, as neither the links nor the update function are removed twice.
void CNPCShop::MovilDestruir()
{
    if (m_bTouchLinked) {
        for (RWS::CEventId* id : {&g_EventSobItemAdd, &g_EventSobItemDelete, &g_EventSobItemMove, &g_EventSobItemUpdate,
                                  &g_EventSobItemStackMove, &g_EventResize})
            UnLinkMsg(*id);
        m_bTouchLinked = false;
    }
    if (m_bTouchBuilt)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    CloseTouchCard();
    // Has to run while the icon panels still exist, because it clears their surfaces before it
    // deletes the textures.
    MovilLiberarTex();
    // MovilUbicar and MovilRefrescar take a null back panel to mean that there is no layout, so a
    // late call does nothing.
    m_pMvBack = nullptr;
    m_bTouchBuilt = false;
}

// Appends to the tabs already in the list, so the merchant tabs have to be pushed before this call
// if they are to come first and be opened first. With two merchant tabs, selling becomes tab 2,
// repairing 3 and identifying 4.
void CNPCShop::MovilIniciar()
{
    if (m_eShopType == SHOP_TYPE_NORMAL) {
        m_vecMvTabs.push_back({cnm::kSell, -1, L"Vender"});
        m_vecMvTabs.push_back({cnm::kRepair, -1, L"Reparar"});
        m_vecMvTabs.push_back({cnm::kIdentify, -1, L"Revelar"});
    }
    // A shop without tabs gets -1, which MovilReunir answers with an empty list and MovilRefrescar
    // with a hidden tab mark.
    m_iMvTab = m_vecMvTabs.empty() ? -1 : 0;
    m_iMvPage = 0;
    m_iMvCount = 1;
    m_iMvSelPos = -1;
    m_hMvSel = kNone;
    m_bMvSaleArmed = 0;
    // Only asks for a refresh; the flag is cleared by MovilRefrescar when it does the work.
    m_bMvRefresh = 1;
}

// Places everything relative to the dialog on a panel 780 by 600. Positions that depend on state,
// those of the tab and cell marks, are set by MovilRefrescar with the same formulas, so a change
// to the grid or the tab row must be made in both.
void CNPCShop::MovilUbicar()
{
    if (!m_pMvBack || !m_pDlgMain)
        return;
    // Keeps the left edge of the docked shop; MovilFicha hands it to the information window as its
    // limit.
    m_iMvLeft = ShopTouchParts::DockRight(m_pDlgMain, m_pMvBack);
    m_pTitle->SetPosition(28, 12);
    m_pMoneyName->SetPosition(28, 60);
    m_pMoneyValue->SetPosition(160, 60);
    m_pMvClose->SetPosition(692, 10);
    for (int i = 0; i < 7; ++i) {
        // A step of 104 leaves 4 pixels between tabs of 100. The seventh starts at 24 + 104 * 6 =
        // 648 and ends at 748, still inside the panel.
        m_apMvTab[i]->SetPosition(24 + 104 * i, 104);
        m_apMvTabLabel[i]->SetPosition(28 + 104 * i, 117);
    }
    for (int c = 0; c < kCells; ++c) {
        // Cells fill row by row, five to a row. Cell 7 is column 2, row 1, so its button goes to
        // 24 + 192 = 216 across and 172 + 128 = 300 down.
        const int col = c % 5, row = c / 5;
        m_apMvCell[c]->SetPosition(24 + 96 * col, 172 + 128 * row);
        // The icon is 72 wide in a cell of 88, hence the offset of 8 on both axes.
        m_aMvCellView[c].pIcon->SetPosition(32 + 96 * col, 180 + 128 * row);
        m_aMvCellView[c].pCount->SetPosition(26 + 96 * col, 232 + 128 * row);
        // The price is wider than the cell (96 against 88), so it starts 4 pixels further left to
        // share its centre, and sits 2 pixels below the cell's lower edge.
        m_aMvCellView[c].pPrice->SetPosition(20 + 96 * col, 262 + 128 * row);
    }
    m_pMvEmpty->SetPosition(24, 252);
    m_pMvPrev->SetPosition(24, 590);
    m_pPageLabel->SetPosition(160, 600);
    m_pMvNext->SetPosition(432, 590);
    m_pMvIcon->SetPosition(594, 172);
    m_pMvHint->SetPosition(528, 192);
    m_pMvName1->SetPosition(528, 274);
    m_pMvName2->SetPosition(528, 304);
    m_pMvDescription->SetPosition(528, 340);
    m_pMvMinus->SetPosition(528, 376);
    m_pMvCountLabel->SetPosition(596, 384);
    m_pMvPlus->SetPosition(692, 376);
    // The requirement and the maximum button take nearly the same place. MovilRefrescar shows the
    // first only at a tournament merchant and the second only at an ordinary shop, so they do not
    // meet.
    m_pMvRequirement->SetPosition(528, 436);
    m_pMvMax->SetPosition(528, 438);
    m_pMvTotal->SetPosition(528, 490);
    m_pMvAction->SetPosition(528, 528);
    m_pMvRepairAll->SetPosition(528, 606);
}

// Searches the cells and not the entries, so an item on another page is not found. Merchant goods
// carry kNone as their handle, so a real handle can match only bag or equipped items.
gui::CButton* CNPCShop::MobileCellOf(std::uint32_t item) const
{
    for (int c = 0; c < kCells; ++c) {
        const int e = m_aiMvCellEntry[c];
        if (e >= 0 && e < static_cast<int>(m_vecMvEntries.size()) && m_vecMvEntries[e].hItem == item &&
            m_apMvCell[c] && m_apMvCell[c]->IsVisibleTruly())
            return m_apMvCell[c];
    }
    return nullptr;
}

// Falls back to buying when no tab is current, so callers that act on the kind must check m_iMvTab
// or the entries themselves.
int CNPCShop::CurrentKind() const
{
    return m_iMvTab >= 0 && m_iMvTab < static_cast<int>(m_vecMvTabs.size()) ? m_vecMvTabs[m_iMvTab].iKind : cnm::kBuy;
}

bool CNPCShop::BuyTab() const
{
    return CurrentKind() == cnm::kBuy;
}

// Rebuilds the entries of the current tab from the shop's goods, the bags or the equipment. Entry
// indices are valid only until the next call; what has to outlast it is kept as a goods position
// or an item handle.
void CNPCShop::MovilReunir()
{
    m_vecMvEntries.clear();
    if (m_iMvTab < 0 || m_iMvTab >= static_cast<int>(m_vecMvTabs.size()))
        return;
    const sMvTab& tab = m_vecMvTabs[m_iMvTab];
    if (tab.iKind == cnm::kBuy) {
        if (tab.iMerchant < 0 || tab.iMerchant >= kMerchantTabs)
            return;
        for (int p = 0; p < kGoodsPerTab; ++p) {
            const ShopItem& goods = m_aShopItem[tab.iMerchant][p];
            // Empty positions are skipped but iPos keeps the original one, since the server is
            // told the position in the merchant's tab. With positions 0 and 5 filled, entry 1 has
            // iPos 5.
            if (goods.uiIndex == kNone || !goods.pItemData)
                continue;
            sMvEntrada entry;
            entry.iPos = p;
            entry.wstrName = goods.wstrName;
            // Outside the ordinary shop the price is in points, and a good with no point value
            // (kNone) is listed at 0 instead of the huge number kNone would show.
            entry.uiPrice =
                m_eShopType == SHOP_TYPE_NORMAL ? goods.uiPrice : (goods.uiPoint == kNone ? 0 : goods.uiPoint);
            entry.pItem = goods.pItemData;
            // For goods the count is the most that one purchase may take, the item's stack limit,
            // and never less than 1. In the sale tab the same field is the number owned.
            entry.iCount = std::max<int>(1, goods.pItemData->byMax_Stack);
            m_vecMvEntries.push_back(entry);
        }
        return;
    }
    CQelInventory* inventory = Avatar_Inventory();
    if (!inventory)
        return;
    if (tab.iKind == cnm::kSell || tab.iKind == cnm::kIdentify) {
        for (int b = 0; b < cnm::kBags; ++b) {
            CQelSobItem* bag = MvBuscarItem(inventory->GetBagItem(b));
            // A missing bag gives null, which ends the loop before its first pass.
            for (int i = 0; bag && i < bag->GetChildCount(); ++i) {
                CQelSobItem* item = bag->GetChildItem(i);
                CQelSobItemAttr* attr = cnm::Attr(item);
                if (!attr)
                    continue;
                sMvEntrada entry;
                entry.hItem = item->GetSerialID();
                if (tab.iKind == cnm::kIdentify) {
                    if (!attr->IsNeedToIdentify())
                        continue;
                    // The real name is withheld, as the item is not identified yet; the record is
                    // still kept in pItem.
                    entry.wstrName = L"Objeto sin identificar (?)";
                    entry.uiPrice = cnm::kIdentifyCost;
                    entry.pItem = attr->GetItemTbl();
                } else {
                    sITEM_TBLDAT* record = attr->GetItemTbl();
                    // Unidentified items are kept out of the sale and appear only in the identify
                    // tab, so the same bag item is never listed in both.
                    if (!record || attr->IsNeedToIdentify() || !Logic_IsCanSellItem(attr) ||
                        attr->m_byRestrictState == cnm::kSealed)
                        continue;
                    entry.wstrName = cnm::ItemName(record);
                    entry.uiPrice = record->dwSell_Price;
                    entry.pItem = record;
                    entry.iCount = std::max<int>(1, attr->m_byStackCount);
                }
                m_vecMvEntries.push_back(entry);
            }
        }
        return;
    }
    // Only the repair tab reaches this point. It looks at equipped items alone and stores the
    // slot, which MovilOnAccion sends in place of a bag position.
    for (int slot = 0; slot < cnm::kEquipSlots; ++slot) {
        CQelSobItem* item = MvBuscarItem(inventory->GetEquipItem(slot));
        CQelSobItemAttr* attr = cnm::Attr(item);
        sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        if (!record)
            continue;
        const std::uint32_t cost = Vyr_GetRepairPay(record->dwCost, attr->m_byMaxDurability, attr->m_byDurability);
        // A cost of 0 means nothing to repair, so the item gets no entry; when this holds for the
        // whole equipment, the tab shows its empty text.
        if (cost == 0)
            continue;
        sMvEntrada entry;
        entry.hItem = item->GetSerialID();
        entry.iEquipSlot = slot;
        entry.wstrName = cnm::ItemName(record);
        entry.uiPrice = cost;
        entry.pItem = record;
        m_vecMvEntries.push_back(entry);
    }
}

// Frees only the textures that the layout made itself. The array has one place more than there are
// cells: index kCells belongs to the large icon of the detail column.
void CNPCShop::MovilLiberarTex()
{
    for (int i = 0; i <= kCells; ++i) {
        if (!m_apMvTex[i])
            continue;
        gui::CPanel* panel = i < kCells ? m_aMvCellView[i].pIcon : m_pMvIcon;
        // The panel lets go of the image first, otherwise it would go on pointing at a deleted
        // texture.
        if (panel)
            panel->ClearSurface();
        Logic_DeleteTexture(m_apMvTex[i]);
        m_apMvTex[i] = nullptr;
    }
}

// The caller must pass the m_apMvTex place of the panel that will show the icon. For an item the
// icon belongs to the item and made is left alone; for a good a texture is created and also stored
// in made, so that MovilLiberarTex can delete it later.
gui::CTexture* CNPCShop::TouchIcon(const sMvEntrada& entry, gui::CTexture*& made)
{
    if (entry.hItem != kNone)
        return cnm::ItemIcon(MvBuscarItem(entry.hItem));
    if (!entry.pItem)
        return nullptr;
    made = Logic_CreateTexture(entry.pItem->szIcon_Name, TEXTTYPE_ICON);
    return made;
}

void CNPCShop::CloseTouchCard()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, cnm::kInfoOwner);
}

// Redraws the whole layout from the current state: entries, selection, tabs, page, cells, then the
// detail column. Handlers change the state members and call this instead of touching the controls,
// and the steps are in order because each uses what the earlier ones settled.
void CNPCShop::MovilRefrescar()
{
    if (!m_pMvBack || m_hNPCSerial == kNone)
        return;
    m_bMvRefresh = 0;
    MovilReunir();
    // Comes before any icon is set: the loop below stores new textures in the same places, and the
    // old ones would be lost if they were still there.
    MovilLiberarTex();
    const int n = static_cast<int>(m_vecMvEntries.size());
    const int kind = CurrentKind();

    // The selection is found again by identity, since indices shift when the list changes. If the
    // item at index 1 is sold, one selected at index 4 keeps its handle and becomes index 3. Goods
    // have no handle and are matched by their position.
    m_iMvSel = -1;
    for (int e = 0; e < n; ++e) {
        const sMvEntrada& entry = m_vecMvEntries[e];
        if ((kind == cnm::kBuy && m_iMvSelPos >= 0 && entry.iPos == m_iMvSelPos) ||
            (kind != cnm::kBuy && m_hMvSel != kNone && entry.hItem == m_hMvSel)) {
            m_iMvSel = e;
            break;
        }
    }
    if (m_iMvSel < 0) {
        // The card is closed only if something had been selected and is no longer listed, for
        // example a repaired item. With no earlier selection there is nothing to take down.
        if (m_iMvSelPos >= 0 || m_hMvSel != kNone)
            CloseTouchCard();
        m_iMvSelPos = -1;
        m_hMvSel = kNone;
        // The armed state must go with the selection, or the next item picked could be sold with a
        // single tap.
        m_bMvSaleArmed = 0;
    }

    const int tabs = static_cast<int>(m_vecMvTabs.size());
    for (int i = 0; i < 7; ++i) {
        cnm::ShowIf(m_apMvTab[i], i < tabs);
        cnm::ShowIf(m_apMvTabLabel[i], i < tabs);
        if (i < tabs) {
            cnm::SetText(m_apMvTabLabel[i], m_vecMvTabs[i].wstrLabel);
            ShopTouchParts::SetColour(m_apMvTabLabel[i],
                                      i == m_iMvTab ? ShopTouchParts::kWhite : ShopTouchParts::kCaption);
        }
    }
    if (m_iMvTab >= 0)
        m_pMvTabMark->SetPosition(24 + 104 * m_iMvTab, 104);
    cnm::ShowIf(m_pMvTabMark, m_iMvTab >= 0);

    // Rounds up with a minimum of one page: 0 entries give 1, 15 give 1 and 16 give 2.
    m_iMvPages = std::max(1, (n + kCells - 1) / kCells);
    // When the last entry of the last page goes, the page number would point past the end;
    // clamping falls back to the new last page.
    m_iMvPage = std::clamp(m_iMvPage, 0, m_iMvPages - 1);

    const bool tournament = m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT;
    // A tournament merchant is paid in points, everything else in kolda. The amount is used below
    // to colour prices that are out of reach.
    const std::uint32_t money = tournament && kind == cnm::kBuy ? Logic_GetTrevikPoint() : Logic_GetKolda();
    cnm::ShowIf(m_pMvCellMark, false);
    for (int c = 0; c < kCells; ++c) {
        const int e = m_iMvPage * kCells + c;
        sMvCellView& view = m_aMvCellView[c];
        const bool shown = e < n;
        // Records which entry the cell shows, so that MovilOnCelda can turn a tapped button back
        // into an entry. On page 1, cell 2 holds entry 17; an unused cell gets -1.
        m_aiMvCellEntry[c] = shown ? e : -1;
        cnm::ShowIf(m_apMvCell[c], shown);
        cnm::ShowIf(view.pPrice, shown);
        if (!shown) {
            touch_items::PutIcon(view.pIcon, nullptr, 72, true);
            cnm::ShowIf(view.pCount, false);
            continue;
        }
        const sMvEntrada& entry = m_vecMvEntries[e];
        touch_items::PutIcon(view.pIcon, TouchIcon(entry, m_apMvTex[c]), 72, true);
        cnm::SetText(view.pPrice, Logic_FormatKold(entry.uiPrice));
        // Prices are checked against the purse for buying and identifying only. A sale price is
        // income, and repair costs keep the normal colour.
        const bool priced = kind == cnm::kBuy || kind == cnm::kIdentify;
        ShopTouchParts::SetColour(view.pPrice,
                                  priced && entry.uiPrice > money ? ShopTouchParts::kShort : ShopTouchParts::kBlue);
        // The number appears only for stacks of two or more being sold. In the buy tab iCount is a
        // limit and not a quantity, so showing it would mislead.
        const bool counted = kind == cnm::kSell && entry.iCount >= 2;
        if (counted)
            cnm::SetText(view.pCount, std::to_wstring(entry.iCount));
        cnm::ShowIf(view.pCount, counted);
        if (e == m_iMvSel) {
            m_pMvCellMark->SetPosition(24 + 96 * (c % 5), 172 + 128 * (c / 5));
            cnm::ShowIf(m_pMvCellMark, true);
        }
    }

    ShopTouchParts::ShowPages(m_pPageLabel, m_pMvPrev, m_pMvNext, m_iMvPage, m_iMvPages);

    if (n == 0) {
        const wchar_t* empty = kind == cnm::kSell       ? L"No tienes nada que vender"
                               : kind == cnm::kIdentify ? L"No tienes objetos por revelar"
                               : kind == cnm::kRepair   ? L"Nada que reparar"
                                                        : L"Sin art\u00EDculos";
        cnm::SetText(m_pMvEmpty, empty);
    }
    cnm::ShowIf(m_pMvEmpty, n == 0);

    cnm::ShowIf(m_pMvRepairAll, !tournament);
    // The button repairs everything at once, whatever is selected, so it depends on the total cost
    // and not on the current tab.
    cnm::Clickable(m_pMvRepairAll, !tournament && Logic_AllRepairCost() != 0);

    const bool selected = m_iMvSel >= 0;
    cnm::SetText(m_pMvHint, L"Toca un art\u00EDculo");
    cnm::ShowIf(m_pMvHint, !selected);
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(m_pMvName1), static_cast<gui::CComponent*>(m_pMvName2),
                               static_cast<gui::CComponent*>(m_pMvDescription),
                               static_cast<gui::CComponent*>(m_pMvTotal), static_cast<gui::CComponent*>(m_pMvAction)})
        cnm::ShowIf(c, selected);
    // These five are hidden on every pass and shown again further down only if the selected entry
    // needs them, so nothing stays behind from the previous selection.
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pMvRequirement), static_cast<gui::CComponent*>(m_pMvMinus),
          static_cast<gui::CComponent*>(m_pMvPlus), static_cast<gui::CComponent*>(m_pMvCountLabel),
          static_cast<gui::CComponent*>(m_pMvMax)})
        cnm::ShowIf(c, false);
    if (!selected) {
        touch_items::PutIcon(m_pMvIcon, nullptr, 96, true);
        return;
    }

    const sMvEntrada& s = m_vecMvEntries[m_iMvSel];
    const bool duration = s.pItem && (s.pItem->byDuration_Type == 1 || s.pItem->byDuration_Type == 2);
    // The highest count for the selected entry. Repairs, identifications and goods with a limited
    // duration go one at a time; otherwise it is the stack limit when buying or the number owned
    // when selling.
    const int most = kind == cnm::kRepair || kind == cnm::kIdentify || (kind == cnm::kBuy && duration) ? 1 : s.iCount;
    // The count may have been chosen before the stack shrank: 8 chosen with 5 left becomes 5. The
    // total below and the request use the corrected value.
    m_iMvCount = std::clamp(m_iMvCount, 1, most);
    std::wstring first, second;
    MovilW::PartirNombre(s.wstrName, first, second, 15);
    cnm::SetText(m_pMvName1, first);
    cnm::SetText(m_pMvName2, second);
    touch_items::PutIcon(m_pMvIcon, TouchIcon(s, m_apMvTex[kCells]), 96, true);

    const std::uint32_t total = static_cast<std::uint32_t>(m_iMvCount) * s.uiPrice;
    std::wstring description, sum;
    unsigned int sumColour = ShopTouchParts::kBlue;
    switch (kind) {
    case cnm::kBuy:
        description = cnm::Formatted(tournament ? L"Puntos: %ls" : L"Precio: %ls", Logic_FormatKold(s.uiPrice));
        sum = cnm::Formatted(L"Total: %ls", Logic_FormatKold(total));
        sumColour = money < total ? ShopTouchParts::kShort : ShopTouchParts::kBlue;
        break;
    case cnm::kSell:
        description = cnm::Formatted(L"Vale: %ls c/u", Logic_FormatKold(s.uiPrice));
        sum = cnm::Formatted(L"Total: %ls", Logic_FormatKold(total));
        break;
    case cnm::kRepair: {
        // The durability is read from the live item because the entry does not store it; an item
        // that cannot be found shows 0/0.
        CQelSobItemAttr* attr = cnm::Attr(MvBuscarItem(s.hItem));
        wchar_t text[96];
        std::swprintf(text, 96, L"Durabilidad: %d/%d", attr ? attr->m_byDurability : 0,
                      attr ? attr->m_byMaxDurability : 0);
        description = text;
        sum = cnm::Formatted(L"Costo: %ls", Logic_FormatKold(s.uiPrice));
        break;
    }
    default:
        description = L"Revela qu\u00E9 objeto es";
        sum = cnm::Formatted(L"Costo: %ls", Logic_FormatKold(s.uiPrice));
        sumColour = Logic_GetKolda() < s.uiPrice ? ShopTouchParts::kShort : ShopTouchParts::kBlue;
        break;
    }
    cnm::SetText(m_pMvDescription, description);
    cnm::SetText(m_pMvTotal, sum);
    ShopTouchParts::SetColour(m_pMvTotal, sumColour);

    if (most > 1) {
        cnm::ShowIf(m_pMvMinus, true);
        cnm::ShowIf(m_pMvPlus, true);
        cnm::ShowIf(m_pMvCountLabel, true);
        cnm::SetText(m_pMvCountLabel, std::to_wstring(m_iMvCount));
        cnm::Clickable(m_pMvMinus, m_iMvCount > 1);
        cnm::Clickable(m_pMvPlus, m_iMvCount < most);
        // The shortcut to the maximum appears from 4 units up; for 2 or 3 the step buttons are
        // enough.
        cnm::ShowIf(m_pMvMax, most >= 4 && !tournament);
    }
    if (kind == cnm::kBuy && tournament && s.pItem && s.pItem->dwNeed_Item_Tblidx != kNone) {
        // The entry's iPos leads back to the merchant's good, which holds the required item's
        // record. If that record was not found, a question mark stands for its name, so the player
        // still sees that something is required.
        const ShopItem& goods = m_aShopItem[m_vecMvTabs[m_iMvTab].iMerchant][s.iPos];
        const std::wstring need = goods.pNeedItemData ? cnm::ItemName(goods.pNeedItemData) : L"?";
        cnm::SetText(m_pMvRequirement, cnm::Formatted(L"Requiere: %ls", need));
        cnm::ShowIf(m_pMvRequirement, true);
    }
    const wchar_t* caption = kind == cnm::kBuy      ? L"Comprar"
                             : kind == cnm::kSell   ? (m_bMvSaleArmed ? L"\u00BFSeguro? Vender" : L"Vender")
                             : kind == cnm::kRepair ? L"Reparar"
                                                    : L"Revelar";
    // The armed sale's longer caption takes a smaller size to fit the button.
    GuiTouchButtonText(m_pMvAction, caption, m_bMvSaleArmed && kind == cnm::kSell ? 160 : 200, 0x969696);
}

// Leaves no tab, entry or selection, but keeps the controls. MovilIniciar only appends tabs, so
// without this the tabs of the previous shop would remain in the next one.
void CNPCShop::MovilLimpiar()
{
    m_vecMvTabs.clear();
    m_vecMvEntries.clear();
    m_iMvTab = -1;
    m_iMvPage = 0;
    m_iMvSel = -1;
    m_iMvSelPos = -1;
    m_hMvSel = kNone;
    m_iMvCount = 1;
    m_bMvSaleArmed = 0;
    CloseTouchCard();
    MovilLiberarTex();
}

// Shows the card for the entry that MovilRefrescar last marked as selected, so it has to be called
// after it. An item that can no longer be found leaves the card as it is.
void CNPCShop::MovilFicha()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (m_iMvSel < 0 || m_iMvSel >= static_cast<int>(m_vecMvEntries.size())) {
        CloseTouchCard();
        return;
    }
    // The information keeps to the screen left of the shop: a backdrop over
    // the whole screen would take the next tap meant for the shop.
    info->SetTouchItemLimit(m_iMvLeft);
    const sMvEntrada& s = m_vecMvEntries[m_iMvSel];
    // Goods are not objects in the world yet, so the card is filled from the table record.
    if (s.hItem == kNone) {
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, 0, 0, s.pItem, cnm::kInfoOwner);
    } else if (CurrentKind() == cnm::kIdentify) {
        // No item is passed, so the card cannot give away what the unidentified item is.
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr, cnm::kInfoOwner);
    } else if (CQelSobItem* item = MvBuscarItem(s.hItem)) {
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, item, cnm::kInfoOwner);
    }
}

void CNPCShop::MovilOnTab(gui::CComponent* button)
{
    // The button's place in the array is the tab number. The test against the list rejects a
    // button that has no tab behind it.
    const auto at = std::find(m_apMvTab.begin(), m_apMvTab.end(), button);
    const int tab = static_cast<int>(at - m_apMvTab.begin());
    if (at == m_apMvTab.end() || tab >= static_cast<int>(m_vecMvTabs.size()))
        return;
    m_iMvTab = tab;
    m_iMvPage = 0;
    m_iMvCount = 1;
    // Nothing carries over between tabs: a goods position means nothing in another list, and a
    // count or an armed sale belongs to the item it was set for.
    m_iMvSelPos = -1;
    m_hMvSel = kNone;
    m_bMvSaleArmed = 0;
    CloseTouchCard();
    MovilRefrescar();
}

void CNPCShop::MovilOnCelda(gui::CComponent* button)
{
    const auto at = std::find(m_apMvCell.begin(), m_apMvCell.end(), button);
    if (at == m_apMvCell.end())
        return;
    const int e = m_aiMvCellEntry[at - m_apMvCell.begin()];
    if (e < 0 || e >= static_cast<int>(m_vecMvEntries.size()))
        return;
    // One of the two is always empty: goods have a position and kNone as handle, bag and equipped
    // items a handle and -1. Storing both also erases the selection of the other kind.
    m_iMvSelPos = m_vecMvEntries[e].iPos;
    m_hMvSel = m_vecMvEntries[e].hItem;
    m_iMvCount = 1;
    m_bMvSaleArmed = 0;
    MovilRefrescar();
    // After the refresh, which works out m_iMvSel from the position or handle stored above; the
    // card reads that index.
    MovilFicha();
}

// Withdraws the confirmation of a sale. The player agreed to the earlier count, so a changed one
// has to be confirmed again.
void CNPCShop::OnCountStep()
{
    m_bMvSaleArmed = 0;
}

// Carries out the current tab's action on the selected entry. The lists are not changed here after
// a request; they are rebuilt from the goods and items at the next refresh.
void CNPCShop::MovilOnAccion(gui::CComponent*)
{
    if (m_iMvSel < 0 || m_iMvSel >= static_cast<int>(m_vecMvEntries.size()) || m_iMvTab < 0)
        return;
    // A copy and not a reference, because MovilRefrescar empties the vector that holds the entry.
    const sMvEntrada s = m_vecMvEntries[m_iMvSel];
    CGamePacketGenerator* game = ShopTouchParts::Game();
    switch (CurrentKind()) {
    case cnm::kBuy: {
        sSHOP_BUY_CART line{static_cast<std::uint8_t>(m_vecMvTabs[m_iMvTab].iMerchant),
                            static_cast<std::uint8_t>(s.iPos), static_cast<std::uint8_t>(m_iMvCount)};
        if (s.pItem && (s.pItem->byDuration_Type == 1 || s.pItem->byDuration_Type == 2)) {
            // Goods with a limited duration are bought one at a time through a separate process,
            // which receives the finished cart line; no purchase packet is sent from here.
            line.byStack = 1;
            CVyrEventGenerator::StartProcessBuyDurItemNPC(s.pItem->tblidx, m_hNPCSerial, line);
            return;
        }
        // The packet functions take a cart of twelve lines. The touch layout fills the first, and
        // the other eleven are null.
        const sSHOP_BUY_CART* const lines[12] = {&line};
        if (!game)
            return;
        if (m_eShopType == SHOP_TYPE_TOURNAMENT_MERCHANT)
            game->SendEventItemShopBuyReq(m_hNPCSerial, lines);
        else
            game->SendNPCShopBuy(m_hNPCSerial, lines);
        return;
    }
    case cnm::kSell: {
        // Selling takes two taps: the first only arms the sale and redraws the button with the
        // question, the second sends it. A change of tab, item or count in between disarms it.
        if (!m_bMvSaleArmed) {
            m_bMvSaleArmed = 1;
            MovilRefrescar();
            return;
        }
        m_bMvSaleArmed = 0;
        CQelSobItem* item = MvBuscarItem(s.hItem);
        // The bag and slot are looked up now, at the time of sending, since the item may have been
        // moved since the list was built. 0xFF means that no bag holds it.
        const std::uint8_t container = item ? Logic_WhichBagHasItem(s.hItem) : 0xFF;
        if (!item || container == 0xFF || !game) {
            MovilRefrescar();
            return;
        }
        const sSHOP_SELL_CART line{container, static_cast<std::uint8_t>(item->GetItemSlotIdx()),
                                   static_cast<std::uint8_t>(m_iMvCount)};
        const sSHOP_SELL_CART* const lines[12] = {&line};
        game->SendNPCShopSell(m_hNPCSerial, lines);
        return;
    }
    case cnm::kRepair: Logic_ItemRepairProc(cnm::kEquipContainer, static_cast<std::uint8_t>(s.iEquipSlot)); return;
    default: {
        CQelSobItem* item = MvBuscarItem(s.hItem);
        CQelSobItemAttr* attr = cnm::Attr(item);
        const std::uint8_t container = item ? Logic_WhichBagHasItem(s.hItem) : 0xFF;
        // The item is checked again because it may have gone or been identified since it was
        // listed. The refresh then drops it from the tab instead of sending a request for it.
        if (!attr || !attr->IsNeedToIdentify() || container == 0xFF || !game) {
            MovilRefrescar();
            return;
        }
        // Too little kolda is reported at once and nothing is sent. The button stays active, so
        // this message is how the player learns why nothing happened.
        if (Logic_GetKolda() < cnm::kIdentifyCost) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->AlarmMessage("DST_LACK_OF_KOLDA");
            return;
        }
        game->SendItemIdentifyReq(m_hNPCSerial, container, static_cast<std::uint8_t>(item->GetItemSlotIdx()));
        return;
    }
    }
}
