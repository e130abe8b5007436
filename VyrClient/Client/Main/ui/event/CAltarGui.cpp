/*
 * Runs the altar window, where seven items of one kind and with different numbers are dragged into
 * slots, a phrase is typed and a check is sent to the server. OnMouseUp validates a drop and
 * SetWishgemSlot stores it; the seventh item reveals the phrase row, and OnClickOKBtn sends the
 * request. The reply reaches HandleEvents, which on success shouts the phrase and closes the
 * dialogs through SpawnDjinn. The current kind lives in the world concept, not here, and selects
 * the row of m_aAltarSlot in use. Closing only marks the window, and the next Update deletes it.
 */
#include "VyrClient/Client/Main/ui/event/CAltarGui.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CZRXNarrationGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXRewardGUI.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/WishgemTable.h"

namespace caltar_detail {

constexpr unsigned int kAltarPriority = 0x8000;
constexpr int kAltarOpenState = 4, kAltarSummonState = 5;
constexpr int kAltarWishTextCategory = 17;
constexpr int kAltarIconSize = 34;
constexpr int kAltarPlaceEvent = 3, kAltarTakeEvent = 4, kAltarSource = 12, kAltarBagPlace = 2;
constexpr int kAltarRightButton = 1, kAltarLeftButton = 0;

// The slots' places: rows 0-2, 4 and 5 take the small icons, row 3 the large ones.
const CRectangle kAltarSmallSlots[CAltarGui::kSlots] = {
    {160, 88, 194, 122},  {280, 85, 314, 119},  {351, 182, 385, 216}, {330, 299, 364, 333},
    {223, 348, 257, 382}, {119, 302, 153, 336}, {89, 188, 123, 222}};
const CRectangle kAltarLargeSlots[CAltarGui::kSlots] = {
    {156, 84, 198, 126},  {275, 81, 317, 123},  {347, 176, 389, 218}, {325, 294, 367, 336},
    {217, 343, 259, 385}, {115, 286, 157, 328}, {85, 184, 127, 226}};
// Indexed by kind. Entry 0 is null because kind 0 means none is chosen, so the kind must be
// checked before formatting. Kind 2 with number 3 gives "icon\\big_wgm_03.png".
constexpr const char* kAltarIconFiles[] = {nullptr, "icon\\BIG_WGML_B_%02d.png", "icon\\big_wgm_%02d.png",
                                           "icon\\BIG_WGML_R_%02d.png", "icon\\BIG_WGML_E_%02d.png"};

// Looked up at each use because SwitchDialog can remove the concept while the window still exists.
// Callers must handle null, which also results when the controller is of another type.
CQelWorldConceptZRX* AltarConcept()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptZRX*>(concepts->GetWorldConceptController(WORLD_PLAY_ZRX)) : nullptr;
}

// The cast is unchecked and relies on TABLE_WISHGEM naming a table of this class.
CWishgemTable* AltarWishgems()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? static_cast<CWishgemTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM)) : nullptr;
}

void AltarAlarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Tells the rest of the interface that a bag item was placed or taken, identified by its bag and
// its position in it. Without an item nothing is sent.
void AltarItemEvent(int type, CQelSobItem* item)
{
    if (!item)
        return;
    CVyrEventGenerator::DialogEvent(type, kAltarSource, kAltarBagPlace, static_cast<int>(item->GetParentItemSlotIdx()),
                                    static_cast<int>(item->GetItemSlotIdx()), 0xFFFFFFFF, 0xFFFFFFFF);
}

CQelPacketLockManager* AltarLocks()
{
    return API_GetSLPacketLockManager();
}

} // namespace caltar_detail

using namespace caltar_detail;

CAltarGui* CAltarGui::m_pInstance = nullptr;

CAltarGui::CAltarGui(const char* name) : CQelPLGui(name)
{
    Init();
}

CAltarGui::~CAltarGui() = default;

// Resets the bookkeeping only. It doesn't tell the world concept or raise item events, so it suits
// a new window and not one that holds items.
void CAltarGui::Init()
{
    for (auto& row : m_aAltarSlot)
        for (sAltarSlot& slot : row) {
            slot.srfIcon.UnsetTexture();
            slot.nNumber = 0;
            slot.pItem = nullptr;
        }
    m_nPlacedCount = 0;
    m_bSpawned = false;
    m_bDestroyPending = false;
}

// Publishes the instance only after Create() succeeds, so m_pInstance never points to a half-built
// window. A failed one goes through Destroy() first, which therefore has to cope with a partly
// finished Create().
void CAltarGui::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* altar = new CAltarGui("AltarGui");
    if (!altar->Create()) {
        altar->Destroy();
        delete altar;
        return;
    }
    m_pInstance = altar;
    CQelPLGuiManager::GetInstance()->AddGui(altar);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // Registration comes before the layout call, so that the new dialog is among those being
        // positioned.
        dialogs->RegistDialog(kDialogId, altar, &CAltarGui::SwitchDialog);
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
    }
}

void CAltarGui::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // Unregistered first, so the dialog manager can no longer call SwitchDialog on an object that
    // is about to be deleted.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(kDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool CAltarGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\Altar.srf", "gui\\Altar.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pPnlInputBack = dynamic_cast<gui::CPanel*>(GetComponent("pnlInputBack"));
    for (int i = 0; i < kSlots; ++i)
        m_apLight[i] = dynamic_cast<gui::CPanel*>(GetComponent("pnlLight" + std::to_string(i)));
    m_pBtnExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pBtnOK = dynamic_cast<gui::CButton*>(GetComponent("btnOK"));
    m_pInKeyword = dynamic_cast<gui::CInputBox*>(GetComponent("inKeyword"));
    m_pSttInputText = dynamic_cast<gui::CStaticBox*>(GetComponent("sttInputText"));
    // The other methods use these widgets without null checks, so one missing component, including
    // any of the seven lights, fails the whole creation.
    if (!m_pRoot || !m_pPnlInputBack || std::count(std::begin(m_apLight), std::end(m_apLight), nullptr) ||
        !m_pBtnExit || !m_pBtnOK || !m_pInKeyword || !m_pSttInputText)
        return false;
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CAltarGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CAltarGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CAltarGui::OnMouseUp));
    m_vecSlots.push_back(m_pBtnExit->SigClicked().Connect(this, &CAltarGui::OnClickExitBtn));
    // The icons aren't widgets of their own, so their drawing is hooked to the paint signal of the
    // exit button.
    m_vecSlots.push_back(m_pBtnExit->SigPaint().Connect(this, &CAltarGui::OnPaint));
    m_vecSlots.push_back(m_pBtnOK->SigClicked().Connect(this, &CAltarGui::OnClickOKBtn));
    m_vecSlots.push_back(m_pInKeyword->SigGotFocus().Connect(this, &CAltarGui::OnInputBoxGotFocus));
    m_vecSlots.push_back(m_pInKeyword->SigLostFocus().Connect(this, &CAltarGui::OnInputBoxLostFocus));
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CAltarGui::OnCaptureMouseDown));
    m_pZRXConcept = AltarConcept();
    // The label holds at most 31 characters.
    std::wstring label = L"[" + DisplayText("DST_ZRX_KEYWORD") + L"]";
    if (label.size() > 31)
        label.resize(31);
    m_pSttInputText->SetText(label.c_str());
    LinkMsg(g_EventZRXCheck_Res, nullptr, kAltarPriority);
    PlaceSlots();
    // Starts hidden; SwitchDialog shows it when the dialog is opened.
    Show(false);
    guis->AddUpdateFunc(this);
    return true;
}

void CAltarGui::Destroy()
{
    // The update callback and the message link go first, so neither can reach the window while its
    // components are being destroyed.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    UnLinkMsg(g_EventZRXCheck_Res);
    // The stored connections are dropped before the widgets they belong to.
    m_vecSlots.clear();
    for (auto& row : m_aAltarSlot)
        for (sAltarSlot& slot : row)
            slot.srfIcon.UnsetTexture();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Returns 0 both when no kind is chosen and when there is no concept. Callers index m_aAltarSlot
// with the result, so they must check it against kKinds.
std::uint8_t CAltarGui::GetKind() const
{
    CQelWorldConceptZRX* wishes = AltarConcept();
    return wishes ? wishes->GetWishgemType() : 0;
}

// Shows or hides the phrase row as one unit: its background, label, input and OK button.
void CAltarGui::ShowKeywordRow(bool show)
{
    m_pPnlInputBack->Show(show);
    m_pSttInputText->Show(show);
    m_pInKeyword->Show(show);
    m_pBtnOK->Show(show);
}

int CAltarGui::SwitchDialog(bool open)
{
    if (open) {
        if (CQelWorldConceptZRX* wishes = AltarConcept())
            wishes->ChangeState(kAltarOpenState);
        Show(true);
        Logic_PlayGUISound("System\\SYSTEM_WGM_OPEN.wav");
        ShowKeywordRow(false);
        for (gui::CPanel* light : m_apLight)
            light->Show(false);
        return 1;
    }
    Show(false);
    Logic_PlayGUISound("System\\SYSTEM_WGM_CLOSE.wav");
    // Only a close without a summon gives up the concept. SpawnDjinn sets m_bSpawned beforehand,
    // so after a successful check the concept stays.
    if (!m_bSpawned) {
        if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_ZRX);
        for (int i = 0; i < kSlots; ++i)
            RemoveWishgemSlot(i);
    }
    // Deletion waits for the next Update because this can run inside a click or message handler of
    // the same object, which goes on using its members afterwards.
    m_bDestroyPending = true;
    return 1;
}

void CAltarGui::Update(float elapsed)
{
    if (m_bDestroyPending) {
        // DeleteInstance destroys this very object, so the return must follow at once with no
        // member touched in between.
        if (m_pInstance == this)
            DeleteInstance();
        return;
    }
    // A full fade takes one second: at 0.02 seconds a frame the step is 5, out of 255.
    const int step = static_cast<int>(elapsed * 255.0f);
    const std::uint8_t kind = GetKind();
    for (int i = 0; i < kSlots; ++i) {
        gui::CPanel* light = m_apLight[i];
        if (!light->IsVisible())
            continue;
        const int alpha = light->GetAlpha();
        const bool filled = kind != 0 && kind < kKinds && m_aAltarSlot[kind][i].pItem;
        if (!filled) {
            // Hides the light once the step would use up the rest. With alpha 3 and step 5 the
            // subtraction would give -2, which wraps to 254 as a byte and flashes the light
            // bright.
            if (step >= alpha)
                light->Show(false);
            else
                light->SetAlpha(static_cast<std::uint8_t>(alpha - step), 1);
        } else if (alpha != 255) {
            // Capped before the narrowing cast: 253 plus 5 is 258, which would wrap to 2.
            light->SetAlpha(static_cast<std::uint8_t>(std::min(255, alpha + step)), 1);
        }
    }
}

// Handles the answer to the request sent by OnClickOKBtn. Any other result than success only
// prints its message and leaves the slots and phrase as they are, so the player can try again.
void CAltarGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventZRXCheck_Res || !msg.pData)
        return;
    const auto* reply = static_cast<const SQelEventZRX_Res*>(msg.pData);
    if (reply->wResult == kVyrResultOk) {
        if (CQelWorldConceptZRX* wishes = AltarConcept())
            wishes->ResetRemainTime();
        CZRXNarrationGui::CreateInstance();
        CZRXRewardGUI::CreateInstance();
        SpawnDjinn();
        return;
    }
    const std::string key = Logic_GetResultCodeString(reply->wResult, "");
    CQelSLEventGenerator::SysMsg(Logic_GetAvatarHandle(), key.c_str(), 1);
}

// Fills a slot with the item being dragged. The caller must already have set the kind on the
// concept, because the kind read here picks both the row and the icon file.
void CAltarGui::SetWishgemSlot(int slot, std::uint8_t number)
{
    m_apLight[slot]->Show(true);
    // Starts from transparent; Update then fades the light in while the slot holds an item.
    m_apLight[slot]->SetAlpha(0, 1);
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    // The item is found through the drag's source serial, so this has to come before IconMoveEnd()
    // ends the drag.
    auto* item = icons ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(icons->GetSrcSerial())) : nullptr;
    AltarItemEvent(kAltarPlaceEvent, item);
    CQelWorldConceptZRX* wishes = AltarConcept();
    if (wishes && item)
        wishes->AddWishgem(item);
    const std::uint8_t kind = GetKind();
    if (kind < 1 || kind > 4) {
        RWS_ASSERT(false, "Not Wishgem Type");
        return;
    }
    sAltarSlot& target = m_aAltarSlot[kind][slot];
    char file[64];
    std::snprintf(file, sizeof file, kAltarIconFiles[kind], number);
    target.srfIcon.UnsetTexture();
    // The file names carry their folder.
    if (gui::CTexture* texture = Logic_CreateTexture(file, TEXTTYPE_FOLDER, ""))
        target.srfIcon.SetTexture(texture, 1);
    target.nNumber = number;
    target.pItem = item;
    // The test sees the count before the increment: the seventh item finds 6 and passes, while an
    // eighth would find 7 and trip the assertion.
    if (m_nPlacedCount++ >= kSlots)
        RWS_ASSERT(false, "Wishgem Count is Over 7");
    if (icons)
        icons->IconMoveEnd();
    // The last item reveals the phrase row and fills in the default phrase for this kind from the
    // text table. If a table or entry is missing, the input is left empty and the player has to
    // type one.
    if (m_nPlacedCount == kSlots) {
        ShowKeywordRow(true);
        std::wstring text;
        CWishgemTable* sets = AltarWishgems();
        CTableContainer* tables = API_GetTableContainer();
        CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
        CTextTable* words = texts ? texts->GetTextTable(kAltarWishTextCategory) : nullptr;
        if (const sWISHGEM_TBLDAT* set = sets ? sets->GetWGMTbldat(kind) : nullptr; set && words)
            text = words->GetText(set->dwDefault_Summon_Chat);
        m_pInKeyword->SetText(text.c_str());
    } else {
        m_pPnlInputBack->Show(false);
        m_pInKeyword->Show(false);
        m_pBtnOK->Show(false);
        m_pInKeyword->Clear();
    }
}

// Empties a slot and tells both the concept and the interface. It can be called for an empty slot,
// which leaves the count alone but still hides the phrase row, since the set is no longer taken as
// complete.
void CAltarGui::RemoveWishgemSlot(int slot)
{
    const std::uint8_t kind = GetKind();
    if (kind >= kKinds)
        return;
    sAltarSlot& target = m_aAltarSlot[kind][slot];
    target.srfIcon.UnsetTexture();
    target.nNumber = 0;
    // The concept and the event both need the item, so the pointer is cleared only after them. The
    // count drops only for a slot that held one.
    if (target.pItem) {
        if (CQelWorldConceptZRX* wishes = AltarConcept())
            wishes->RemoveWishgem(target.pItem);
        AltarItemEvent(kAltarTakeEvent, target.pItem);
        target.pItem = nullptr;
        --m_nPlacedCount;
    }
    m_nPlacedCount = std::max(m_nPlacedCount, 0);
    // Taking out the last item clears the kind, so the next drop may be of a different one. Until
    // then OnMouseUp refuses other kinds.
    if (m_nPlacedCount == 0)
        if (CQelWorldConceptZRX* wishes = AltarConcept())
            wishes->SetWishgemType(0);
    ShowKeywordRow(false);
    m_pInKeyword->Clear();
}

// Looks for the number in the current kind's row, whatever the slot. Empty slots hold 0, so the
// answer is meaningful only for numbers above 0.
bool CAltarGui::IsExistSameType(std::uint8_t number) const
{
    const std::uint8_t kind = GetKind();
    if (kind >= kKinds)
        return false;
    return std::any_of(std::begin(m_aAltarSlot[kind]), std::end(m_aAltarSlot[kind]),
                       [number](const sAltarSlot& slot) { return slot.nNumber == number; });
}

// Takes dialog coordinates and tests the 42 by 42 rectangles for every kind. The point (160, 90)
// gives slot 0, and a point outside all seven gives -1.
int CAltarGui::GetChildSlotIdx(int x, int y)
{
    for (int i = 0; i < kSlots; ++i)
        if (kAltarLargeSlots[i].PtInRect(x, y))
            return i;
    return -1;
}

void CAltarGui::SpawnDjinn()
{
    // Set before the dialogs are closed below, because SwitchDialog reads it to decide whether the
    // concept is kept.
    m_bSpawned = true;
    const wchar_t* keyword = m_pInKeyword->GetText();
    std::wstring said = keyword ? keyword : L"";
    if (CFilterManager* filter = CFilterManager::GetInstance())
        said = filter->Filtering(said);
    // A shout carries at most 256 characters.
    if (said.size() > 256)
        said.resize(256);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CChatPacketGenerator* chat = global ? global->GetChatPacketGenerator() : nullptr)
        chat->SendChatMsgShout(said.c_str());
    if (CQelWorldConceptZRX* wishes = AltarConcept()) {
        wishes->ChangeState(kAltarSummonState);
        wishes->SetSummoned(true);
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseNotDefaultDialog();
}

// rtHit stays relative to the dialog, while the icon surface needs screen coordinates. With the
// dialog at (100, 50), slot 0 of kind 1 draws at (260, 138). The icons don't follow the dialog by
// themselves, so OnMove repeats this.
void CAltarGui::PlaceSlots()
{
    const CRectangle at = m_pRoot->GetScreenRect();
    for (int kind = 0; kind < kKinds; ++kind)
        for (int i = 0; i < kSlots; ++i) {
            sAltarSlot& slot = m_aAltarSlot[kind][i];
            slot.rtHit = kind == 3 ? kAltarLargeSlots[i] : kAltarSmallSlots[i];
            slot.srfIcon.SetRectWH(at.left + slot.rtHit.left, at.top + slot.rtHit.top, kAltarIconSize, kAltarIconSize);
        }
}

void CAltarGui::OnMove(int, int)
{
    PlaceSlots();
}

void CAltarGui::OnMouseDown(const CKey&) {}

// A right click cancels a drag, or empties the slot when nothing is dragged. A left release places
// the dragged item if the slot is free, and each check below must pass before anything is changed,
// so a refused drop leaves the altar as it was.
void CAltarGui::OnMouseUp(const CKey& key)
{
    // The release comes in the dialog's own coordinates, as the slots stand.
    const int slot = GetChildSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0)
        return;
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    const bool dragging = icons && icons->IsPickedUp();
    if (key.m_nID == kAltarRightButton) {
        if (dragging)
            icons->IconMoveEnd();
        else
            RemoveWishgemSlot(slot);
        return;
    }
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // A drop is also ignored while the dialog manager is in any special mode.
    if (key.m_nID != kAltarLeftButton || !dragging ||
        (dialogs && dialogs->GetMode() != CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    const std::uint8_t current = GetKind();
    if (current != 0 && current < kKinds && m_aAltarSlot[current][slot].pItem)
        return;
    const std::uint32_t serial = icons->GetSrcSerial();
    // A drag without a valid source serial skips the lookup and gets the same message as an item
    // that doesn't belong here.
    const sITEM_TBLDAT* record =
        serial == CIconMoveManager::INVALID_SERIAL ? nullptr : Logic_GetItemDataFromSob(serial);
    if (!record) {
        AltarAlarm("DST_ZRX_NOT_WISHGEM");
        return;
    }
    CWishgemTable* sets = AltarWishgems();
    if (!sets)
        return;
    std::uint8_t kind = 0, number = 0;
    // The table turns the item into its kind and number; an item it doesn't list is refused.
    if (!sets->GetType(record->tblidx, kind, number)) {
        AltarAlarm("DST_ZRX_NOT_WISHGEM");
        return;
    }
    // The first item fixes the kind. With kind 2 on the altar an item of kind 3 is refused, while
    // kind 0 accepts any.
    if (current != 0 && current != kind) {
        AltarAlarm("DST_ZRX_NOT_SAME");
        return;
    }
    if (IsExistSameType(number)) {
        AltarAlarm("DST_ZRX_NOT_SAME_NUMBER");
        return;
    }
    if (CQelWorldConceptZRX* wishes = AltarConcept())
        wishes->SetWishgemType(kind);
    SetWishgemSlot(slot, number);
    Logic_PlayGUISound("System\\SYSTEM_WGM_REG.wav");
    Logic_PlayGUISound("System\\SYSTEM_WGM_LIGHT.wav");
}

void CAltarGui::OnPaint()
{
    const std::uint8_t kind = GetKind();
    if (kind == 0 || kind >= kKinds)
        return;
    // Only the current kind's row is drawn, since the other rows hold no items of this set.
    for (sAltarSlot& slot : m_aAltarSlot[kind])
        if (slot.pItem)
            slot.srfIcon.Render();
}

void CAltarGui::OnClickExitBtn(gui::CComponent*)
{
    // An unanswered check must not block the next one.
    if (CQelPacketLockManager* locks = AltarLocks()) {
        locks->Lock(kCheckReply);
        locks->Unlock(kCheckReply);
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
    // Still works on this object although the dialog has been closed, because SwitchDialog defers
    // the deletion to Update.
    for (int i = 0; i < kSlots; ++i)
        RemoveWishgemSlot(i);
}

void CAltarGui::OnClickOKBtn(gui::CComponent*)
{
    // While a reply is awaited, further clicks are ignored, so one set isn't sent twice.
    if (CQelPacketLockManager* locks = AltarLocks(); locks && locks->IsLock(kCheckReply))
        return;
    if (m_nPlacedCount < kSlots) {
        AltarAlarm("DST_ZRX_NOT_ENOUGH");
        return;
    }
    if (m_pInKeyword->GetLength() <= 0) {
        AltarAlarm("DST_ZRX_NOT_KEYWORD");
        return;
    }
    const std::uint8_t kind = GetKind();
    if (kind >= kKinds)
        return;
    sITEM_POSITION_DATA items[kSlots] = {};
    for (int i = 0; i < kSlots; ++i) {
        const CQelSobItem* item = m_aAltarSlot[kind][i].pItem;
        // An empty slot is sent with all bits set in each field. A filled one sends its bag slot
        // plus one, so bag slot 0 becomes place 1, while the position inside the bag goes
        // unchanged.
        items[i].hItem = item ? item->GetSerialID() : 0xFFFFFFFF;
        items[i].byPlace = item ? static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1) : 0xFF;
        items[i].byPos = item ? static_cast<std::uint8_t>(item->GetItemSlotIdx()) : 0xFF;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CQelWorldConceptZRX* wishes = AltarConcept();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendZRXCheckReq(wishes ? wishes->GetAltarSerial() : 0xFFFFFFFF, items);
}

void CAltarGui::OnInputBoxGotFocus() {}

void CAltarGui::OnInputBoxLostFocus() {}

void CAltarGui::OnCaptureMouseDown(const CKey& key)
{
    // Passes each captured press on with this dialog's id, so that the press can be matched to the
    // window under it.
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
