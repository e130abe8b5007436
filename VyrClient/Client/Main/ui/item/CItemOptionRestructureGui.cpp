// The option re-roll dialog: its two slots, the readiness of its start button
// through the five states, the options before and after, the kit's count and
// the request with the bag places of both pieces.
#include "VyrClient/Client/Main/ui/item/CItemOptionRestructureGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemEnchantTable.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace citemoptionrestructuregui_detail {

// The one source place SetItemSlot takes pieces from; a drop whose source is any other place, this
// dialog itself apart, is refused. It is also the place Notify reports for both slots.
constexpr std::uint32_t kPlaceBag = 2;
// Kinds that Notify hands to DialogEvent: enter once a piece has settled in a slot, leave just
// before it is taken out. The two must stay paired, so each path that empties or replaces a filled
// slot sends a leave first.
constexpr int kNotifyEnter = 5, kNotifyLeave = 6;
constexpr int kCashShopDialog = 115;
constexpr int kEffectTexts = 8;
// Marks "nothing here" twice over: as an option table key in an item's option set, and as an
// effect inside an option record, where it ends the list.
constexpr std::uint32_t kNoOptionTable = 0xFFFFFFFF;
constexpr unsigned int kChosenColour = 0xB4B4B4;
constexpr const char* kCannotControl = "DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE";

// Create links this whole list and Destroy unlinks the same list, so an event added here is
// covered by both, but it does nothing until HandleEvents gets a branch for it.
RWS::CEventId* const kMessages[] = {&g_EventRegOptionReconstructItem, &g_EventIconMoveClick,
                                    &g_EventItemChangeOptionConfirmation, &g_EventItemChangeOptionResult,
                                    &g_EventGameServerChangeOut};

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// An item that still needs identifying yields no record, just like a missing attribute. Both slot
// checks and the registration event go through here, so unidentified pieces are turned away in one
// place.
const sITEM_TBLDAT* Record(const CQelSobItemAttr* attr)
{
    return attr && !attr->IsNeedToIdentify() ? attr->GetItemTbl() : nullptr;
}

// Returns the move manager only while an icon is being carried. Callers can therefore read a null
// result as "nothing in hand" and need no second test.
CIconMoveManager* Drag()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    return drag && drag->IsPickedUp() ? drag : nullptr;
}

void EndCarry()
{
    if (CIconMoveManager* drag = Drag())
        drag->IconMoveEnd();
}

// Null when the item, its icon or the icon's image is missing.
gui::CTexture* Icon(const CQelSobItem* item)
{
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return icon ? icon->GetImage() : nullptr;
}

// Falls back to a default-made surface when the gui manager or its surface manager is not there,
// so callers get a value in either case.
gui::CSurface CommonSurface(const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface("GameCommon.srf", name) : gui::CSurface();
}

gui::CGUIManager* GuiManager()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetGuiManager() : nullptr;
}

CItemEnchantTable* EnchantTable()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? dynamic_cast<CItemEnchantTable*>(tables->GetTable(CTableContainer::TABLE_ITEM_ENCHANT)) : nullptr;
}

// The no-option key is filtered out before the table is searched. Null therefore covers both an
// empty option and a key the table does not know, and callers treat the two alike.
const sITEM_ENCHANT_TBLDAT* Enchant(std::uint16_t key)
{
    return key == CItemOptionRestructureGui::kNoOption
               ? nullptr
               : SLFindTableRecord<sITEM_ENCHANT_TBLDAT>(CTableContainer::TABLE_ITEM_ENCHANT, key);
}

// An option's name: the effect text table's text of the effect key x 100 + 1.
std::wstring OptionName(std::uint32_t effect)
{
    // Effect 12, for example, reads text 1201. If a table or the text is missing, or the text is
    // empty, the result is a single space, which LongerThanOne later counts as no name.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kEffectTexts) : nullptr;
    std::wstring text;
    if (!texts || !texts->GetText(effect * 100u + 1u, &text) || text.empty())
        return L" ";
    return text;
}

std::uint32_t OptionTableKey(const sITEM_OPTION_SET& set, int which)
{
    return set.aOptionTblidx[static_cast<std::size_t>(which)];
}

struct SRandomOption {
    std::uint16_t key;
    std::uint32_t value;
};

// Narrows a stored random option to the key and amount that ShowOption takes. The index is not
// checked, so k must stay within the option set's random options.
SRandomOption RandomOption(const sITEM_OPTION_SET& set, int k)
{
    const sITEM_RANDOM_OPTION& option = set.aRandomOption[static_cast<std::size_t>(k)];
    return {option.wIndex, static_cast<std::uint32_t>(option.nValue)};
}

// A name counts as present from two characters up. Both an emptied row and the single space that
// OptionName gives for an unknown text are thus taken as no option.
bool LongerThanOne(const gui::CStaticBox* box)
{
    return box && box->GetText().size() > 1;
}

} // namespace citemoptionrestructuregui_detail

namespace reroll = citemoptionrestructuregui_detail;

CItemOptionRestructureGui::CItemOptionRestructureGui(const char* name) : CQelPLGui(name) {}

CItemOptionRestructureGui::~CItemOptionRestructureGui() = default;

// Builds the dialog from its resource files, looks up its parts, connects the signals and finally
// links the messages. It returns false as soon as a needed part is missing. The static title boxes
// are the exception: a missing one is skipped. The dialog starts hidden with empty rows.
bool CItemOptionRestructureGui::Create()
{
    if (!CQelPLGui::Create("gui\\OptionRestructure.rsr", "gui\\OptionRestructure.srf", "gui\\OptionRestructure.frm"))
        return false;
    // The components have to exist before the GetComponent calls below can find them.
    CreateComponents(reroll::GuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pRoot = m_pDlgMain;
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pCloseWide = dynamic_cast<gui::CButton*>(GetComponent("btnCloseWide"));
    m_pBuy = dynamic_cast<gui::CButton*>(GetComponent("btnBuyItem"));
    m_pRestructure = dynamic_cast<gui::CButton*>(GetComponent("btnRestructure"));
    m_pSelectOption = dynamic_cast<gui::CComboBox*>(GetComponent("cbbSelectOption"));
    m_pTargetPanel = GetComponent("pnlTargetItemSlot");
    m_pKitPanel = GetComponent("pnlOptionKitItemSlot");
    if (!m_pDlgMain || !m_pClose || !m_pCloseWide || !m_pBuy || !m_pRestructure || !m_pSelectOption ||
        !m_pTargetPanel || !m_pKitPanel)
        return false;
    // Row boxes are found by a two-digit suffix: row 0 is stbBeforeOptionName_00, row 3 is
    // stbBeforeOptionName_03. The fixed "_0" prefix gives two digits only for row numbers up to 9.
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "_0" + std::to_string(i);
        m_apBeforeName[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBeforeOptionName" + row));
        m_apBeforeValue[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBeforeOptionValue" + row));
        m_apAfterName[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAfterOptionName" + row));
        m_apAfterValue[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAfterOptionValue" + row));
        if (!m_apBeforeName[i] || !m_apBeforeValue[i] || !m_apAfterName[i] || !m_apAfterValue[i])
            return false;
    }
    ClearRows();
    // The slots paint once both slot panels have laid their faces down, under the kit's count.
    m_vecSlots.push_back(m_pKitPanel->SigPaint().Connect(this, &CItemOptionRestructureGui::OnPaint));
    // Releases are taken from the whole dialog rather than from the slot panels, because SlotPress
    // captures the mouse for the dialog and the release may come away from the slot.
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CItemOptionRestructureGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemOptionRestructureGui::OnMove));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CItemOptionRestructureGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pCloseWide->SigClicked().Connect(this, &CItemOptionRestructureGui::OnClickedBtnCloseWide));
    m_vecSlots.push_back(m_pBuy->SigClicked().Connect(this, &CItemOptionRestructureGui::OnClickedBtnBuy));
    m_vecSlots.push_back(
        m_pRestructure->SigClicked().Connect(this, &CItemOptionRestructureGui::OnClickedBtnRestructure));
    m_vecSlots.push_back(m_pSelectOption->SigSelected().Connect(this, &CItemOptionRestructureGui::OnSelectedOption));
    m_vecSlots.push_back(
        m_pTargetPanel->SigMouseEnter().Connect(this, &CItemOptionRestructureGui::OnItemIconMouseEnter));
    m_vecSlots.push_back(
        m_pTargetPanel->SigMouseLeave().Connect(this, &CItemOptionRestructureGui::OnItemIconMouseLeave));
    m_vecSlots.push_back(m_pTargetPanel->SigMouseDown().Connect(this, &CItemOptionRestructureGui::OnItemIconMouseDown));
    m_vecSlots.push_back(
        m_pKitPanel->SigMouseEnter().Connect(this, &CItemOptionRestructureGui::OnBoxItemIconMouseEnter));
    m_vecSlots.push_back(
        m_pKitPanel->SigMouseLeave().Connect(this, &CItemOptionRestructureGui::OnBoxItemIconMouseLeave));
    m_vecSlots.push_back(m_pKitPanel->SigMouseDown().Connect(this, &CItemOptionRestructureGui::OnBoxItemIconMouseDown));
    m_pCloseWide->SetText(DisplayText("DST_ITEM_OPTION_RESTRUCTURE_CLOSE").c_str());
    m_pBuy->SetText(DisplayText("DST_ITEM_OPTION_RESTRUCTURE_BUY").c_str());
    m_pRestructure->SetText(DisplayText("DST_ITEM_OPTION_RESTRUCTURE_START").c_str());
    const std::pair<const char*, const char*> titles[] = {
        {"stbTitle", "DST_ITEM_OPTION_RESTRUCTURE_TITLE"},
        {"stbTargetItemTitle", "DST_ITEM_OPTION_RESTRUCTURE_TARGET_ITEM_TITLE"},
        {"stbOptionKitTitle", "DST_ITEM_OPTION_RESTRUCTURE_OPTION_KIT_TITLE"},
        {"stbTargetOptionTitle", "DST_ITEM_OPTION_RESTRUCTURE_TARGET_OPTION_TITLE"},
        {"stbRestructureOptionTitle", "DST_ITEM_OPTION_RESTRUCTURE_RESTRUCTURE_OPTION_TITLE"}};
    for (const auto& [name, key] : titles)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(name)))
            box->SetText(DisplayText(key).c_str());
    m_pSelectOption->Raise();
    // The option list stays closed until EnableSelectOption finds a choosing kit and a target
    // together.
    m_pSelectOption->Enable(false);
    SetSlotRectHardCode();
    Show(false);
    // Linking comes last, and m_bLinked is set right after it, so a Create that returned false
    // earlier leaves nothing for Destroy to unlink.
    for (RWS::CEventId* id : reroll::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// Undoes Create in reverse: messages first, so that no event reaches a half-dismantled dialog,
// then the signal connections, then the components. A second call finds the flag cleared, the list
// empty and the label null.
void CItemOptionRestructureGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : reroll::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    // The count label is allocated by CreateStackNumber and held by this dialog, so it is deleted
    // here, while the kit panel it was created under still exists.
    delete m_pKitStackLabel;
    m_pKitStackLabel = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Loads the shared focus and disable pictures and hides the icons and overlays. The closing OnMove
// call is what gives the surfaces their first rectangles.
void CItemOptionRestructureGui::SetSlotRectHardCode()
{
    for (int i = 0; i < kSlots; ++i) {
        m_asurFocus[i].SetSurface(reroll::CommonSurface("srfSlotFocusEffect"));
        m_asurDisable[i].SetSurface(reroll::CommonSurface("srfSlotDisableEffect"));
        m_asurIcon[i].Show(false);
        m_asurDisable[i].Show(false);
    }
    OnMove(0, 0);
}

// Ignores the coordinates it is given and reads each panel's screen rectangle afresh, which is why
// SetSlotRectHardCode can call it with zeros. The surfaces are placed in screen coordinates and do
// not follow the panels by themselves, so each move has to come through here.
void CItemOptionRestructureGui::OnMove(int, int)
{
    for (int i = 0; i < kSlots; ++i) {
        gui::CComponent* panel = SlotPanel(i);
        if (!panel)
            continue;
        const CRectangle at = panel->GetScreenRect();
        for (CSurfaceGui* surface : {&m_asurIcon[i], &m_asurFocus[i], &m_asurDisable[i]})
            surface->SetRectWH(at.left, at.top, 32, 32);
    }
}

// Any slot number other than the target's or the kit's gives null, which OnMove and SlotEnter test
// for.
gui::CComponent* CItemOptionRestructureGui::SlotPanel(int slot) const
{
    return slot == kTargetSlot ? m_pTargetPanel : slot == kKitSlot ? m_pKitPanel : nullptr;
}

// The dialog keeps serials instead of object pointers and looks the piece up at each use. A piece
// that has vanished meanwhile comes back as null rather than as a stale pointer.
CQelSobItem* CItemOptionRestructureGui::Piece(std::uint32_t serial) const
{
    return serial == kNoSerial ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// Chooses between the two remembered bag places by comparing the serial with m_hTarget. A leave
// must therefore be sent before the handle is reset, and an enter after the new handle and place
// are stored; otherwise a target would be reported with the kit's place.
void CItemOptionRestructureGui::Notify(int kind, std::uint32_t serial)
{
    const bool target = serial == m_hTarget;
    CVyrEventGenerator::DialogEvent(kind, kPlaceThisDialog, static_cast<int>(reroll::kPlaceBag),
                                    static_cast<int>(target ? m_uiTargetBag : m_uiKitBag),
                                    static_cast<int>(target ? m_uiTargetPos : m_uiKitPos), 0xFFFFFFFF, 0xFFFFFFFF);
}

// Opening always starts with empty slots. Closing returns -1 and changes nothing in the
// close-refused state; otherwise it drops what belongs to this dialog, namely a carry that started
// here, its info window and both pieces, and returns 1.
int CItemOptionRestructureGui::SwitchDialog(bool open)
{
    if (open) {
        DeleteItem(false);
        DeleteBoxItem(false);
        // The two deletes return early on an empty slot and then leave the state alone, so the
        // state is set outright for a dialog opened with nothing in it.
        SetState(STATE_NOT_READY);
        Show(true);
        return 1;
    }
    if (m_eState == STATE_CLOSE_REFUSED)
        return -1;
    if (CIconMoveManager* drag = reroll::Drag();
        drag && drag->GetSrcPlace() == static_cast<std::uint32_t>(kPlaceThisDialog))
        drag->IconMoveEnd();
    Show(false);
    // The info window is shared between dialogs, so it is hidden only if this one asked for it.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
    DeleteItem(false);
    DeleteBoxItem(false);
    return 1;
}

// The rule itself is CanChangeOption, fed with equip type, rank, restrict state and needed level.
// The alarm flag is set when the player really places a piece; the silent form serves the drop
// marks and the registration event, where a refusal is no mistake of the player's.
bool CItemOptionRestructureGui::IsValidItem(const CQelSobItemAttr* attr, bool alarm)
{
    const sITEM_TBLDAT* record = reroll::Record(attr);
    if (record && CanChangeOption(record->byEquip_Type, attr->m_byRank, attr->m_byRestrictState, record->byNeed_Level))
        return true;
    if (alarm)
        reroll::Alarm("DST_ITEM_OPTION_RESTRUCTURE_CANNOT_RESTRUCTURE");
    return false;
}

// Unlike the target check, this looks at the item type alone. Which kit it is, choosing or plain,
// matters only later, when EnableSelectOption is called.
bool CItemOptionRestructureGui::IsValidBoxItem(const CQelSobItemAttr* attr, bool alarm)
{
    const sITEM_TBLDAT* record = reroll::Record(attr);
    if (record && record->byItem_Type == kKitType)
        return true;
    if (alarm)
        reroll::Alarm("DST_ITEM_OPTION_RESTRUCTURE_CANNOT_MOVE");
    return false;
}

// Slots may be touched only in the two states before a request. A refusal raises the alarm here,
// so callers need not report it again.
bool CItemOptionRestructureGui::IsValidIconPickup(int)
{
    if (m_eState == STATE_NOT_READY || m_eState == STATE_READY)
        return true;
    reroll::Alarm(reroll::kCannotControl);
    return false;
}

bool CItemOptionRestructureGui::IsValidRightBtnProc(int slot)
{
    return IsValidIconPickup(slot);
}

// Puts a piece in a slot and returns whether the drop was taken. A refused drop leaves the slots
// unchanged and does not end the carry, so the player still holds the icon. The unnamed source
// slot is not needed, because SetItem and SetBoxItem read the position from the item itself.
bool CItemOptionRestructureGui::SetItemSlot(std::uint32_t serial, std::uint32_t place, std::uint32_t, int slot,
                                            bool endCarry)
{
    if (m_eState != STATE_NOT_READY && m_eState != STATE_READY) {
        reroll::Alarm(reroll::kCannotControl);
        return false;
    }
    CQelSobItem* item = Piece(serial);
    if (!item) {
        RWS_ASSERT(false, "CItemOptionRestructureGui::SetItemSlot : pItem is must be present!");
        return false;
    }
    // A piece dropped back from this dialog is already placed: the carry ends and the slots stay
    // as they are.
    if (place == static_cast<std::uint32_t>(kPlaceThisDialog)) {
        if (endCarry)
            reroll::EndCarry();
        return true;
    }
    if (place != reroll::kPlaceBag)
        return false;
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (slot == kKitSlot) {
        if (!IsValidBoxItem(attr, true))
            return false;
        SetBoxItem(attr->m_byStackCount, item);
    } else if (slot == kTargetSlot) {
        if (!IsValidItem(attr, true))
            return false;
        SetItem(item);
    } else {
        return false;
    }
    // Runs after the slot is filled, since readiness depends on both handles and on the option
    // list that SetItem or SetBoxItem has just reset.
    CheckReady();
    Notify(reroll::kNotifyEnter, serial);
    if (endCarry)
        reroll::EndCarry();
    return true;
}

// Replaces the target. An old piece is taken out with keepState set, so its rows are cleared and
// its leave is sent, but no passing not-ready state is applied; SetItemSlot works out the state
// once the new piece is in.
void CItemOptionRestructureGui::SetItem(CQelSobItem* item)
{
    if (!item)
        return;
    if (m_hTarget != kNoSerial)
        DeleteItem(true);
    m_hTarget = item->GetSerialID();
    m_uiTargetBag = item->GetParentItemSlotIdx();
    m_uiTargetPos = item->GetItemSlotIdx();
    m_asurIcon[kTargetSlot].SetTexture(reroll::Icon(item), 0);
    m_asurIcon[kTargetSlot].Show(true);
    SetItemCurrentStats();
    // The offered options depend on the target's record and rank, so a kit that is already in
    // place has its list rebuilt for the new piece. Without a kit there is nothing to choose yet.
    if (const CQelSobItem* kit = Piece(m_hKit))
        EnableSelectOption(kit->GetItemAttr() && kit->GetItemAttr()->m_uiTblidx == kChoosingKit);
}

// Replaces the kit and its count. The old kit is cleared by hand rather than through
// DeleteBoxItem, so the count label survives and CreateStackNumber only has to change its number.
void CItemOptionRestructureGui::SetBoxItem(int count, CQelSobItem* item)
{
    if (!item)
        return;
    if (m_hKit != kNoSerial) {
        // Sent while m_uiKitBag and m_uiKitPos still describe the old kit; they are overwritten a
        // few lines below.
        Notify(reroll::kNotifyLeave, m_hKit);
        m_hKit = kNoSerial;
        m_asurIcon[kKitSlot].UnsetTexture();
        m_asurIcon[kKitSlot].Show(false);
    }
    m_hKit = item->GetSerialID();
    m_uiKitBag = item->GetParentItemSlotIdx();
    m_uiKitPos = item->GetItemSlotIdx();
    m_asurIcon[kKitSlot].SetTexture(reroll::Icon(item), 0);
    m_asurIcon[kKitSlot].Show(true);
    CreateStackNumber(count);
    EnableSelectOption(item->GetItemAttr() && item->GetItemAttr()->m_uiTblidx == kChoosingKit);
}

// Withdraws the option choice together with the state. Were the flag left set after a choosing kit
// is removed, CheckReady would go on waiting for a choice.
void CItemOptionRestructureGui::ApplyNotReady()
{
    m_bSelectOptionEnabled = false;
    m_pSelectOption->SetText(L"");
    m_wSelectedOption = kNoOption;
    m_pSelectOption->Enable(false);
    SetState(STATE_NOT_READY);
}

// Empties the target slot; an empty slot is left untouched. With keepState the caller must settle
// the option list and the state itself, as SetItem and SetItemSlot do together.
void CItemOptionRestructureGui::DeleteItem(bool keepState)
{
    if (m_hTarget == kNoSerial)
        return;
    ClearRows();
    // Must come before the handle is reset, because Notify recognises the target by it.
    Notify(reroll::kNotifyLeave, m_hTarget);
    m_hTarget = kNoSerial;
    m_asurIcon[kTargetSlot].UnsetTexture();
    m_asurIcon[kTargetSlot].Show(false);
    if (!keepState)
        ApplyNotReady();
}

// Empties the kit slot and drops its count label; the next kit gets a new label from
// CreateStackNumber. The option rows stay, since they belong to the target.
void CItemOptionRestructureGui::DeleteBoxItem(bool keepState)
{
    if (m_hKit == kNoSerial)
        return;
    Notify(reroll::kNotifyLeave, m_hKit);
    m_hKit = kNoSerial;
    m_asurIcon[kKitSlot].UnsetTexture();
    m_asurIcon[kKitSlot].Show(false);
    delete m_pKitStackLabel;
    m_pKitStackLabel = nullptr;
    if (!keepState)
        ApplyNotReady();
}

// Ready needs both pieces and, with a choosing kit, a chosen option. Put in a choosing kit and
// then a target: the flag is set and the option is kNoOption, so the dialog is not ready until
// OnSelectedOption stores a key. With a plain kit the second piece is enough.
void CItemOptionRestructureGui::CheckReady()
{
    if (m_hTarget != kNoSerial && m_hKit != kNoSerial && (!m_bSelectOptionEnabled || m_wSelectedOption != kNoOption))
        SetState(STATE_READY);
    else
        SetState(STATE_NOT_READY);
}

// Resets the buttons and overlays to a common base first, then lets each state change what
// differs. A new state therefore starts with working close buttons, a dead start button and no
// overlays.
void CItemOptionRestructureGui::SetState(STATE state)
{
    m_pClose->ClickEnable(true);
    m_pCloseWide->ClickEnable(true);
    m_pRestructure->ClickEnable(false);
    for (CSurfaceGui& overlay : m_asurDisable)
        overlay.Show(false);
    const auto overlays = [this] {
        for (CSurfaceGui& overlay : m_asurDisable)
            overlay.Show(true);
    };
    switch (state) {
    case STATE_NOT_READY:
        // A piece may be in hand when a slot becomes free, so the drop marks are worked out again.
        if (reroll::Drag())
            ShowIconDestination(1);
        break;
    case STATE_READY:
        // Ready without a kit is stored as not ready, so the start button cannot come alive with
        // that slot empty.
        if (m_hKit != kNoSerial) {
            m_pRestructure->ClickEnable(true);
        } else {
            if (reroll::Drag())
                ShowIconDestination(1);
            state = STATE_NOT_READY;
        }
        break;
    case STATE_REQUESTED: {
        // The places sent are read from the live items, not from the ones remembered when they
        // were dropped. The bag goes out one higher than its index and the slot unchanged: bag
        // index 0, slot 4 is sent as 1 and 4. With a plain kit the option sent is kNoOption.
        const CQelSobItem* target = Piece(m_hTarget);
        const CQelSobItem* kit = Piece(m_hKit);
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
        // Departure [reroll-unsent-request-not-awaited]: only a request that went out is waited for; one its
        // builder held back leaves the dialog as ready as it was, where the request state would wait for a reply
        // that never comes, the close buttons dead.
        if (!target || !kit || !game ||
            game->SendItemChangeOptionReq(static_cast<std::uint8_t>(target->GetParentItemSlotIdx() + 1),
                                          static_cast<std::uint8_t>(target->GetItemSlotIdx()),
                                          static_cast<std::uint8_t>(kit->GetParentItemSlotIdx() + 1),
                                          static_cast<std::uint8_t>(kit->GetItemSlotIdx()),
                                          m_wSelectedOption) != ESendResult::Sent) {
            CheckReady();
            // CheckReady has already stored the state through its own SetState call; going on to
            // the end would overwrite it with the request state.
            return;
        }
        // The overlays also block input, as SlotPress ignores a slot whose overlay is shown. Both
        // slots stay fixed until SetResult calls CheckReady, which it does after success and
        // refusal alike.
        overlays();
        m_pClose->ClickEnable(false);
        m_pCloseWide->ClickEnable(false);
        break;
    }
    case STATE_CLOSE_REFUSED:
        overlays();
        m_pClose->ClickEnable(false);
        m_pCloseWide->ClickEnable(false);
        break;
    // Unlike the two states above, this one blocks the slots but leaves the close buttons working.
    case STATE_LOCKED: overlays(); break;
    }
    m_eState = state;
}

// Remembers whether the kit lets the player choose and rebuilds the list for the current target.
// Any earlier choice is dropped, because it may not be on offer for another piece.
void CItemOptionRestructureGui::EnableSelectOption(bool enable)
{
    m_bSelectOptionEnabled = enable;
    m_pSelectOption->SetText(L"");
    m_wSelectedOption = kNoOption;
    const CQelSobItem* target = Piece(m_hTarget);
    // The flag keeps the wanted value even without a target. A choosing kit put in first thus
    // leaves the list closed but still makes CheckReady ask for a choice later.
    if (!enable || !target) {
        m_pSelectOption->Enable(false);
        return;
    }
    m_pSelectOption->Enable(true);
    m_pSelectOption->ClearAllItems();
    const CQelSobItemAttr* attr = target->GetItemAttr();
    CItemEnchantTable* enchants = reroll::EnchantTable();
    CItemEnchantTable::ENCHANT_VECTOR records;
    // The list is open but empty here, so nothing can be chosen and a choosing kit keeps the
    // dialog from becoming ready.
    if (!attr || !enchants)
        return;
    enchants->GetVectorRandomOptionEnchantData(attr->GetItemTbl(), attr->m_byRank, &records);
    // Each entry shows the effect's name and carries the enchant key as its data, which
    // OnSelectedOption reads back.
    for (const sITEM_ENCHANT_TBLDAT* record : records)
        m_pSelectOption->AddItem(reroll::OptionName(record->dwSystem_Effect).c_str(), record->tblidx);
}

// Stores the chosen key and previews its name in the first after row. Readiness is checked again
// because this choice may be the last thing missing.
void CItemOptionRestructureGui::OnSelectedOption(int index)
{
    const unsigned int key = m_pSelectOption->GetItemData(index);
    // The choice is kept and sent as 16 bits; a larger value would be cut down to some other key,
    // so it is ignored.
    if (key > 0xFFFFu)
        return;
    const sITEM_ENCHANT_TBLDAT* record = reroll::Enchant(static_cast<std::uint16_t>(key));
    if (!record)
        return;
    m_wSelectedOption = static_cast<std::uint16_t>(key);
    m_apAfterName[0]->SetTextColor(reroll::kChosenColour, 0);
    m_apAfterName[0]->SetText(reroll::OptionName(record->dwSystem_Effect).c_str());
    if (m_wSelectedOption != kNoOption)
        CheckReady();
}

// Blanks the before and after rows together. The box test allows for rows that have not been
// looked up.
void CItemOptionRestructureGui::ClearRows()
{
    for (auto* rows : {&m_apBeforeName, &m_apBeforeValue, &m_apAfterName, &m_apAfterValue})
        for (gui::CStaticBox* box : *rows)
            if (box)
                box->SetText(L"");
}

// A key without an enchant record leaves both boxes as they were, so blanking an old text is up to
// the caller; SetResult does that itself for kNoOption.
void CItemOptionRestructureGui::ShowOption(gui::CStaticBox* name, gui::CStaticBox* value, std::uint16_t key,
                                           std::uint32_t amount)
{
    const sITEM_ENCHANT_TBLDAT* record = reroll::Enchant(key);
    if (!record)
        return;
    name->SetText(reroll::OptionName(record->dwSystem_Effect).c_str());
    value->SetText(std::to_wstring(amount).c_str());
}

// Fills the before rows from the top with up to four effects of one option record. The first
// missing effect ends the list, so an effect stored after a gap is not shown.
void CItemOptionRestructureGui::ShowOptionRecord(std::uint32_t key)
{
    const auto* record = SLFindTableRecord<sITEM_OPTION_TBLDAT>(CTableContainer::TABLE_ITEM_OPTION, key);
    if (!record)
        return;
    for (int k = 0; k < 4; ++k) {
        if (record->adwSystem_Effect[k] == reroll::kNoOptionTable)
            break;
        m_apBeforeName[k]->SetText(reroll::OptionName(record->adwSystem_Effect[k]).c_str());
        m_apBeforeValue[k]->SetText(std::to_wstring(record->adwValue[k]).c_str());
    }
}

// Reads the target's present options into the before rows. It expects blank rows, since options
// without a record write nothing.
void CItemOptionRestructureGui::SetItemCurrentStats()
{
    const CQelSobItem* target = Piece(m_hTarget);
    const CQelSobItemAttr* attr = target ? target->GetItemAttr() : nullptr;
    if (!attr)
        return;
    const sITEM_OPTION_SET& set = attr->m_sOptionSet;
    // A first option table key settles the matter: its record fills the rows and the random
    // options are not read.
    if (const std::uint32_t first = reroll::OptionTableKey(set, 0); first != reroll::kNoOptionTable) {
        ShowOptionRecord(first);
        return;
    }
    const reroll::SRandomOption option0 = reroll::RandomOption(set, 0);
    ShowOption(m_apBeforeName[0], m_apBeforeValue[0], option0.key, option0.value);
    if (const std::uint32_t second = reroll::OptionTableKey(set, 1); second != reroll::kNoOptionTable) {
        ShowOptionRecord(second);
        return;
    }
    for (int k = 1; k < kRows; ++k) {
        const reroll::SRandomOption option = reroll::RandomOption(set, k);
        ShowOption(m_apBeforeName[k], m_apBeforeValue[k], option.key, option.value);
    }
}

// Makes the label on first use and afterwards only changes its number. DeleteBoxItem and Destroy
// reset the pointer to null after deleting it, which is what lets a new one be made here.
void CItemOptionRestructureGui::CreateStackNumber(int count)
{
    if (!m_pKitStackLabel) {
        CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
        m_pKitStackLabel = new gui::CStaticBox(CRectangle(1, 0, 33, 32), m_pKitPanel,
                                               guis ? guis->GetSurfaceManager() : nullptr, 132, 0);
        m_pKitStackLabel->CreateFontStd(const_cast<char*>("detail"), 75, 0);
        m_pKitStackLabel->SetEffectMode(2, 0);
        m_pKitStackLabel->Enable(false);
    }
    m_pKitStackLabel->SetText(count);
}

// Sets or clears the drop mark, bit 0 of a slot's hint. A slot that is both marked and hovered
// holds 3; clearing the mark leaves 2, so its frame stays while the pointer is on it.
void CItemOptionRestructureGui::ShowIconDestination(int show)
{
    if (!show) {
        for (unsigned int& hint : m_auiSlotHint)
            hint &= ~1u;
        return;
    }
    CIconMoveManager* drag = reroll::Drag();
    if (!drag || drag->GetSrcPlace() != reroll::kPlaceBag || (m_eState != STATE_NOT_READY && m_eState != STATE_READY))
        return;
    CQelSobItem* item = Piece(drag->GetSrcSerial());
    if (!item) {
        RWS_ASSERT(false, "CItemOptionRestructureGui::ShowIconDestination : pSobItem is must be present!");
        return;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (!attr) {
        RWS_ASSERT(false, "CItemOptionRestructureGui::ShowIconDestination : pSobItemAttr is must be present!");
        return;
    }
    // Only an empty slot is marked, although a drop on a filled one would replace its piece. The
    // checks run without alarm, because the player has merely picked something up.
    if (IsValidItem(attr, false)) {
        if (m_hTarget == kNoSerial)
            m_auiSlotHint[kTargetSlot] |= 1u;
    } else if (IsValidBoxItem(attr, false)) {
        if (m_hKit == kNoSerial)
            m_auiSlotHint[kKitSlot] |= 1u;
    }
}

// Takes the server's answer: a null set means refusal, otherwise set holds the new options and
// count the kits left. Both ways end in CheckReady, which brings the dialog out of the request
// state.
void CItemOptionRestructureGui::SetResult(const sITEM_OPTION_SET* set, int count)
{
    if (!set) {
        // The server refused: its result alarm has told the player; the slots stay as they were.
        RWS_ASSERT(false, "CItemOptionRestructureGui::SetResult : pOptionSet Must be Present!");
        CheckReady();
        return;
    }
    reroll::Alarm("DST_ITEM_OPTION_RESTRUCTURE_COMPLETE");
    // A kit already taken out (the dialog closed while the request was out) leaves no count behind.
    if (count == 0)
        DeleteBoxItem(false);
    else if (m_hKit != kNoSerial)
        CreateStackNumber(count);
    // The after rows are copied up before the loop below overwrites them; in the other order the
    // before rows would show the new options. If the first after row has no name, the before rows
    // stay as they are.
    if (reroll::LongerThanOne(m_apAfterName[0]))
        for (int i = 0; i < kRows; ++i) {
            if (reroll::LongerThanOne(m_apAfterName[i])) {
                m_apBeforeName[i]->SetText(m_apAfterName[i]->GetText().c_str());
                m_apBeforeValue[i]->SetText(m_apAfterValue[i]->GetText().c_str());
            } else {
                m_apBeforeName[i]->SetText(L"");
                m_apBeforeValue[i]->SetText(L"");
            }
        }
    for (int i = 0; i < kRows; ++i) {
        const reroll::SRandomOption option = reroll::RandomOption(*set, i);
        if (option.key == kNoOption) {
            m_apAfterName[i]->SetText(L"");
            m_apAfterValue[i]->SetText(L"");
            continue;
        }
        ShowOption(m_apAfterName[i], m_apAfterValue[i], option.key, option.value);
    }
    CheckReady();
}

// Closing goes through the dialog manager instead of hiding the window here, so the manager's own
// record of open dialogs can keep in step.
void CItemOptionRestructureGui::OnClickedBtnClose(gui::CComponent*)
{
    if (m_eState == STATE_CLOSE_REFUSED)
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CItemOptionRestructureGui::OnClickedBtnCloseWide(gui::CComponent*)
{
    OnClickedBtnClose();
}

// Does nothing while the cash shop dialog is open. Otherwise it only sends the request to start
// the shop; no window is opened here.
void CItemOptionRestructureGui::OnClickedBtnBuy(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(reroll::kCashShopDialog))
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopStartReq();
}

// Only puts the question to the player. The answer comes back as
// g_EventItemChangeOptionConfirmation, and it is HandleEvents that then moves to the request
// state.
void CItemOptionRestructureGui::OnClickedBtnRestructure(gui::CComponent*)
{
    reroll::Alarm("DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE");
}

// Notes which slot was pressed and with which button; the action itself waits for OnMouseUp.
// Button 1 marks a filled slot for emptying, button 0 marks a slot to drop a carried piece on.
void CItemOptionRestructureGui::SlotPress(int slot, const CKey& key)
{
    if (m_asurDisable[slot].IsShow())
        return;
    const bool carrying = reroll::Drag() != nullptr;
    const std::uint32_t held = slot == kTargetSlot ? m_hTarget : m_hKit;
    if (key.m_nID == 1) {
        if (!carrying && IsValidRightBtnProc(slot) && held != kNoSerial)
            m_iPendingRightSlot = slot;
    } else if (key.m_nID == 0) {
        // With a piece in hand the press is noted without a state check here, since SetItemSlot
        // checks the state itself before taking the piece.
        if (carrying || IsValidIconPickup(slot))
            m_iPendingLeftSlot = slot;
    }
    gui::CGUIManager* manager = reroll::GuiManager();
    // The dialog captures the mouse so that the release reaches OnMouseUp wherever the pointer is
    // by then.
    if (manager)
        manager->GuiCaptureMouse(m_pDlgMain);
    // Pressing both buttons cancels both actions: press left on the target, then right on it while
    // it is filled, and neither release does anything.
    if (m_iPendingLeftSlot >= 0 && m_iPendingRightSlot >= 0) {
        m_iPendingLeftSlot = m_iPendingRightSlot = -1;
        if (manager)
            manager->GuiReleaseMouse();
    }
}

void CItemOptionRestructureGui::OnItemIconMouseDown(const CKey& key)
{
    SlotPress(kTargetSlot, key);
}

void CItemOptionRestructureGui::OnBoxItemIconMouseDown(const CKey& key)
{
    SlotPress(kKitSlot, key);
}

// Carries out what SlotPress noted. The slot that was pressed counts, not the spot where the
// button is let go. Each button clears its own note, so a later release cannot repeat the action.
void CItemOptionRestructureGui::OnMouseUp(const CKey& key)
{
    if (gui::CGUIManager* manager = reroll::GuiManager())
        manager->GuiReleaseMouse();
    // The dialog may have been hidden between press and release; the notes are then dropped so
    // that they cannot act once it opens again.
    if (!IsShow()) {
        m_iPendingLeftSlot = m_iPendingRightSlot = -1;
        return;
    }
    CIconMoveManager* drag = reroll::Drag();
    if (key.m_nID == 1) {
        // With an icon in hand a right release empties nothing, even if the press was noted before
        // the carry began.
        if (!drag) {
            if (m_iPendingRightSlot == kTargetSlot)
                DeleteItem(false);
            else if (m_iPendingRightSlot == kKitSlot)
                DeleteBoxItem(false);
        }
        m_iPendingRightSlot = -1;
    } else if (key.m_nID == 0) {
        if (drag && drag->GetSrcSerial() != kNoSerial && m_iPendingLeftSlot >= 0)
            SetItemSlot(drag->GetSrcSerial(), drag->GetSrcPlace(), drag->GetSrcSlotIdx(), m_iPendingLeftSlot, true);
        m_iPendingLeftSlot = -1;
    }
}

// Shows the piece's information, or for an empty slot a hint about what belongs there. The
// dialog's id goes along so that SlotLeave and SwitchDialog can later tell that the window is
// theirs.
void CItemOptionRestructureGui::SlotEnter(int slot)
{
    gui::CComponent* panel = SlotPanel(slot);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!panel || !info)
        return;
    const CRectangle at = panel->GetScreenRect();
    if (CQelSobItem* item = Piece(slot == kTargetSlot ? m_hTarget : m_hKit)) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, at.left, at.top, item, kDialogId);
    } else {
        // The window shows the text while it is up, so it must outlive this call.
        static std::wstring text;
        text = DisplayText(slot == kTargetSlot ? "DST_RESTRUCTURE_ITEM_EMPTY_TOOLTIP"
                                               : "DST_OPTION_KIT_ITEM_EMPTY_TOOLTIP");
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, at.left, at.top, text.data(), kDialogId);
    }
    // Bit 1 is the hover mark, kept apart from the drop mark in bit 0 so that either can end
    // without wiping the other.
    m_auiSlotHint[slot] |= 2u;
}

void CItemOptionRestructureGui::SlotLeave(int slot)
{
    // If another dialog has taken over the info window in the meantime, it is left alone.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || info->GetRequestGui() != kDialogId)
        return;
    info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
    m_auiSlotHint[slot] &= ~2u;
}

void CItemOptionRestructureGui::OnItemIconMouseEnter(gui::CComponent*)
{
    SlotEnter(kTargetSlot);
}

void CItemOptionRestructureGui::OnItemIconMouseLeave(gui::CComponent*)
{
    SlotLeave(kTargetSlot);
}

void CItemOptionRestructureGui::OnBoxItemIconMouseEnter(gui::CComponent*)
{
    SlotEnter(kKitSlot);
}

void CItemOptionRestructureGui::OnBoxItemIconMouseLeave(gui::CComponent*)
{
    SlotLeave(kKitSlot);
}

// Draws from the bottom up: icons, then the focus frame, then the disable overlay, which has to
// lie over both. Any hint bit brings up the same frame, so a slot that is hovered and marked is
// still framed once.
void CItemOptionRestructureGui::OnPaint()
{
    if (m_hTarget != kNoSerial)
        m_asurIcon[kTargetSlot].Render();
    if (m_hKit != kNoSerial)
        m_asurIcon[kKitSlot].Render();
    for (int i = 0; i < kSlots; ++i) {
        if (m_auiSlotHint[i] != 0)
            m_asurFocus[i].Render();
        if (m_asurDisable[i].IsShow())
            m_asurDisable[i].Render();
    }
}

// Takes in the linked messages: a piece registered from elsewhere, the start or end of a carry,
// the player's answer, the server's result and a change of game server.
void CItemOptionRestructureGui::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (msg.Id == g_EventRegOptionReconstructItem) {
        const auto* reg = static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        CQelSobItem* item = reg ? Piece(reg->uiSerial) : nullptr;
        const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        const sITEM_TBLDAT* record = reroll::Record(attr);
        if (!record)
            return;
        if (record->byItem_Type == kKitType) {
            // The dialog is opened before the kit is placed, because opening empties both slots.
            if (!IsShow() && dialogs)
                dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
            // A kit is always passed on as coming from the bag, while equipment keeps the place
            // named in the message and is refused by SetItemSlot if that is not the bag.
            SetItemSlot(reg->uiSerial, reroll::kPlaceBag, reg->uiSlot, kKitSlot, false);
        } else if (IsValidItem(attr, false)) {
            SetItemSlot(reg->uiSerial, reg->uiPlace, reg->uiSlot, kTargetSlot, false);
        }
    } else if (msg.Id == g_EventIconMoveClick) {
        // The flag travels in the message's pointer itself.
        ShowIconDestination(static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)));
    } else if (msg.Id == g_EventItemChangeOptionConfirmation) {
        // Departure [reroll-confirm-when-ready]: the answer sends the request only while the dialog is ready,
        // so a second answer, or one that comes after a slot was emptied, sends nothing.
        if (m_eState == STATE_READY)
            SetState(STATE_REQUESTED);
    } else if (msg.Id == g_EventItemChangeOptionResult) {
        // Missing option data is passed on as a null set, which SetResult reads as a refusal. A
        // message without a result block is ignored.
        const auto* result = static_cast<const SVyrItemChangeOptionResult*>(msg.pData);
        if (result)
            SetResult(static_cast<const sITEM_OPTION_SET*>(result->pOptionData), result->byValue);
    } else if (msg.Id == g_EventGameServerChangeOut) {
        if (dialogs)
            dialogs->CloseDialog(kDialogId, 1);
    }
}
