// The item upgrade dialog's rules: which piece fits which slot, the states
// from empty to the shown verdict, the one request and its reply; and the
// desktop form's slots, which take a dragged bag piece and tell what they hold.
#include "VyrClient/Client/Main/ui/item/CItemUpgradeGui.h"
#include "VyrClient/Client/Main/ui/item/NpcItemWindow.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace citemupgradegui_detail {

// SetItemSlot takes pieces only from kPlaceBag and treats kPlaceThisDialog as a piece that already
// lies here; other source places are ignored. kPlaceThisDialog also names this dialog in the bag's
// lock notices and when a drag is ended.
constexpr std::uint32_t kPlaceBag = 2;
constexpr std::uint32_t kPlaceThisDialog = 12;
// Sent as both the bag and the slot of the guard when the guard slot is empty.
constexpr std::uint8_t kNoGuard = 255;
// A bit, not a value: an update type of 6 contains it (6 & 4 is 4), a type of 3 does not.
constexpr std::uint32_t kInfoUpdateStack = 4;

// Create links and Destroy unlinks by walking this one list, so an event added here is covered on
// both sides. The delete and resize events are linked by hand and need their own pair of lines.
RWS::CEventId* const kMessages[] = {&g_EventItemUpgradeResult,  &g_EventNPCDialogOpen, &g_EventDialog,
                                    &g_EventSobInfoUpdate,      &g_EventIconMoveClick, &g_EventRegisterItemUpgrade,
                                    &g_EventGameServerChangeOut};

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Passes null through, as Record does, so a chain such as Record(AttrOf(Piece(serial))) gives null
// for an empty slot and needs no test in between.
CQelSobItemAttr* AttrOf(const CQelSobItem* item)
{
    return item ? item->GetItemAttr() : nullptr;
}

// Identified and with a table record: what every piece must be first.
const sITEM_TBLDAT* Record(const CQelSobItemAttr* attr)
{
    return attr && !attr->IsNeedToIdentify() ? attr->GetItemTbl() : nullptr;
}

bool IsQuiboType(std::uint8_t type)
{
    // Both ends count: 73 and 76 are stones, 72 and 77 are not.
    return type >= 73 && type <= 76;
}

bool IsGuardType(std::uint8_t type)
{
    return type == 60 || type == 61 || type == 64;
}

// The slot kind a bag item would take, or SLOT_NONE.
int Classify(const sITEM_TBLDAT* record)
{
    if (!record)
        return CItemUpgradeGui::SLOT_NONE;
    // The equip type is tested first, so it wins over the item type. The limit has to agree with
    // IsValidUpgradeItem: 0, 1 and 2 go to the item slot, 3 does not. Otherwise a piece would be
    // routed to a slot that then refuses it.
    if (record->byEquip_Type < 3)
        return CItemUpgradeGui::SLOT_ITEM;
    if (IsQuiboType(record->byItem_Type))
        return CItemUpgradeGui::SLOT_STONE;
    if (IsGuardType(record->byItem_Type))
        return CItemUpgradeGui::SLOT_GUARD;
    return CItemUpgradeGui::SLOT_NONE;
}

gui::CSurface CommonSurface(const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    // Without a manager the caller gets a default surface instead of a null to test for.
    return surfaces ? surfaces->GetSurface("GameCommon.srf", name) : gui::CSurface();
}

gui::CTexture* Icon(const CQelSobItem* item)
{
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return icon ? icon->GetImage() : nullptr;
}

gui::CGUIManager* Gui()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetGuiManager() : nullptr;
}

// The text the information window shows over an empty slot, by slot kind.
constexpr const char* kEmptySlotTexts[3] = {"DST_ITEMUPGRADE_EX_STONE_SLOT", "DST_ITEMUPGRADE_EX_GUARD_STONE_SLOT",
                                            "DST_ITEMUPGRADE_EX_ITEM_SLOT"};

bool IsDragging()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    return drag && drag->IsPickedUp();
}

} // namespace citemupgradegui_detail

namespace ciu = citemupgradegui_detail;

CItemUpgradeGui::CItemUpgradeGui(const char* name) : CQelPLGui(name)
{
    // An empty touch cell is marked by kNoSerial; left at zero, the cells would seem to hold the
    // piece with serial 0.
    m_auiTouchCell.fill(kNoSerial);
}

CItemUpgradeGui::~CItemUpgradeGui() = default;

// Loads the form, looks up every part, connects the signals, sets the starting look and links the
// events last. A missing part ends it before anything is connected or linked, so the handlers can
// count on the parts checked below.
bool CItemUpgradeGui::Create()
{
    if (!CQelPLGui::Create("gui\\ItemUpgrade.rsr", "gui\\ItemUpgrade.srf", "gui\\ItemUpgrade.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pRoot = m_pDlgMain;
    m_pInfoTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfoTitle"));
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pSelect = dynamic_cast<gui::CButton*>(GetComponent("btnSelect"));
    m_apSlotPanel[SLOT_ITEM] = dynamic_cast<gui::CPanel*>(GetComponent("pnlUpgradedItemSlot"));
    m_apSlotPanel[SLOT_GUARD] = dynamic_cast<gui::CPanel*>(GetComponent("pnlUpgradedGuardStoneSlot"));
    m_apSlotPanel[SLOT_STONE] = dynamic_cast<gui::CPanel*>(GetComponent("pnlUpgradedStoneSlot"));
    m_pInfo = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlUpgradeInfo"));
    m_pResult = GetComponent("dlgResult");
    m_pResultMovie = dynamic_cast<gui::CFlash*>(GetComponent("flsResult"));
    m_pCloseResult = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    // A dynamic_cast to the wrong widget type also gives null, so this catches a part of the wrong
    // kind as well as an absent one.
    if (!m_pDlgMain || !m_pInfoTitle || !m_pExit || !m_pSelect || !m_apSlotPanel[0] || !m_apSlotPanel[1] ||
        !m_apSlotPanel[2] || !m_pInfo || !m_pResult || !m_pResultMovie || !m_pCloseResult)
        return false;
    using Self = CItemUpgradeGui;
    // The returned connections are kept in m_vecSlots, and Destroy cuts them all by clearing it. A
    // connection left out of the vector would escape that.
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &Self::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &Self::OnPaint));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &Self::OnMove));
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &Self::OnClickExitBtn));
    m_vecSlots.push_back(m_pSelect->SigClicked().Connect(this, &Self::OnClickCompoundBtn));
    // This one hangs on the GUI manager and not on a part of the form, so it has to be cut by
    // clearing m_vecSlots; destroying the components does not reach its source.
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &Self::OnCaptureMouseDown));
    m_vecSlots.push_back(m_pInfo->SigMouseWheel().Connect(this, &Self::OnCaptureMouseWheel));
    gui::CPanel* item = m_apSlotPanel[SLOT_ITEM];
    gui::CPanel* guard = m_apSlotPanel[SLOT_GUARD];
    gui::CPanel* stone = m_apSlotPanel[SLOT_STONE];
    m_vecSlots.push_back(item->SigMouseEnter().Connect(this, &Self::OnUpgradeItemIconMouseEnter));
    m_vecSlots.push_back(item->SigMouseLeave().Connect(this, &Self::OnUpgradeItemIconMouseLeave));
    m_vecSlots.push_back(item->SigMouseDown().Connect(this, &Self::OnUpgradeItemIconMouseDown));
    m_vecSlots.push_back(guard->SigMouseEnter().Connect(this, &Self::OnGuardItemIconMouseEnter));
    m_vecSlots.push_back(guard->SigMouseLeave().Connect(this, &Self::OnGuardItemIconMouseLeave));
    m_vecSlots.push_back(guard->SigMouseDown().Connect(this, &Self::OnGuardItemIconMouseDown));
    m_vecSlots.push_back(stone->SigMouseEnter().Connect(this, &Self::OnStoneItemIconMouseEnter));
    m_vecSlots.push_back(stone->SigMouseLeave().Connect(this, &Self::OnStoneItemIconMouseLeave));
    m_vecSlots.push_back(stone->SigMouseDown().Connect(this, &Self::OnStoneItemIconMouseDown));
    m_vecSlots.push_back(m_pResultMovie->SigMovieEnd().Connect(this, &Self::OnUpgradeResultEffectEnd));
    m_vecSlots.push_back(m_pCloseResult->SigClicked().Connect(this, &Self::OnClickCloseResult));
    // Needs the slot panels found above, because it reads their screen positions.
    SetSlotRectHardCode();
    SetBasicUISetting();
    m_pResult->Raise();
    Show(false);
    m_pResult->Show(false);
    MovilCrear();
    for (RWS::CEventId* id : ciu::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    LinkMsg(g_EventSobItemDelete, nullptr, 0x9000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Set only after every link is made. Destroy unlinks only when this is true, so it can follow
    // a Create that stopped early.
    m_bLinked = true;
    return true;
}

// Takes things down in the reverse sense of Create: events first, so no message arrives for parts
// that are going, then the connections, then the components.
void CItemUpgradeGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : ciu::kMessages)
            UnLinkMsg(*id);
        UnLinkMsg(g_EventSobItemDelete);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    MovilLiberarTex();
    m_vecSlots.clear();
    // The labels are children of the slot panels, so the pointers are only forgotten here, before
    // the components go. A stale pointer would make CreateStackNumber write to a dead label after
    // the next Create.
    m_apStackLabel = {};
    DestroyComponents();
    m_bTouchCreated = false;
    CQelPLGui::Destroy();
}

void CItemUpgradeGui::Update(float elapsed)
{
    // Changes only set the dirty flag, so several in one frame cost one refresh. While the dialog
    // is hidden or the touch layout is off, the flag stays set and the refresh waits.
    if (m_bTouchDirty && m_bTouchActive && IsShow())
        MovilRefrescar();
    // The verdict movie advances only in STATE_RESULT; its end signal leads to
    // OnUpgradeResultEffectEnd.
    if (m_eState == STATE_RESULT && m_pResultMovie)
        m_pResultMovie->Update(elapsed);
}

void CItemUpgradeGui::SetSlotRectHardCode()
{
    for (int k = 0; k < 3; ++k) {
        m_asurFocus[k].SetSurface(ciu::CommonSurface("srfSlotFocusEffect"));
        m_asurDisable[k].SetSurface(ciu::CommonSurface("srfSlotDisableEffect"));
        m_asurIcon[k].Show(false);
    }
    // The arguments are ignored by OnMove, so this call simply places the surfaces for the first
    // time.
    OnMove(0, 0);
}

void CItemUpgradeGui::OnMove(int, int)
{
    for (int k = 0; k < 3; ++k) {
        if (!m_apSlotPanel[k])
            continue;
        // The surfaces are drawn at screen coordinates and do not follow the panel by themselves,
        // so every move of the dialog has to read the panel position again. Only the corner is
        // used; the size is fixed at 32 by 32.
        const CRectangle at = m_apSlotPanel[k]->GetScreenRect();
        for (CSurfaceGui* s : {&m_asurIcon[k], &m_asurFocus[k], &m_asurDisable[k]})
            s->SetRectWH(at.left, at.top, 32, 32);
    }
}

// The touch layout is the face while it is on: then the form draws nothing of its own.
void CItemUpgradeGui::OnPaint()
{
    if (m_bTouchActive)
        return;
    // The order is the layering: the icon at the bottom, the focus frame over it, the disabled
    // veil on top. Hover and drop mark share one frame, so a slot that has both draws it once.
    for (int k = 0; k < 3; ++k) {
        m_asurIcon[k].Render();
        if (m_abFocus[k] || m_abDropMark[k])
            m_asurFocus[k].Render();
        if (m_abDisabled[k])
            m_asurDisable[k].Render();
    }
}

void CItemUpgradeGui::ShowIconDestination(int on)
{
    // Cleared before any test, so each early return below also takes away the marks of the last
    // drag.
    m_abDropMark = {};
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (!on || !drag || !drag->IsPickedUp() || drag->GetSrcPlace() != ciu::kPlaceBag || m_eState == STATE_REQUESTED ||
        m_eState == STATE_RESULT)
        return;
    CQelSobItem* item = Piece(drag->GetSrcSerial());
    if (!item) {
        RWS_ASSERT(false, "CItemUpgradeGui::ShowIconDestination : pSobItem is must be present!");
        return;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (!attr) {
        RWS_ASSERT(false, "CItemUpgradeGui::ShowIconDestination : pSobItemAttr is must be present!");
        return;
    }
    // The rules run with their alarms off, since this is only a hint. Each piece lights at most
    // one slot, and only an empty one. A guard lights its slot only when an item above grade 0
    // already lies in the item slot, because IsValidProtectionStone asks for that.
    if (IsValidUpgradeItem(attr, false)) {
        m_abDropMark[SLOT_ITEM] = m_hItem == kNoSerial;
    } else if (IsValidQuiboStone(attr, false)) {
        m_abDropMark[SLOT_STONE] = m_hStone == kNoSerial;
    } else if (IsValidProtectionStone(attr, false)) {
        m_abDropMark[SLOT_GUARD] = m_hGuard == kNoSerial;
    }
}

bool CItemUpgradeGui::IsValidIconPickup(int slotKind)
{
    // From the request until the verdict is dismissed the slots are frozen, so what the server
    // judges and what is shown stay the same pieces. IsValidRightBtnProc and SetItemSlot hold the
    // same rule.
    if (m_eState == STATE_REQUESTED || m_eState == STATE_RESULT) {
        ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return false;
    }
    switch (slotKind) {
    case SLOT_STONE: return m_hStone != kNoSerial;
    case SLOT_GUARD: return m_hGuard != kNoSerial;
    case SLOT_ITEM:
        // The item never leaves by a left press. With an item in the slot the player is told so;
        // an empty slot refuses silently. A right click takes the item out through
        // DeleteUpgradeItem.
        if (m_hItem != kNoSerial)
            ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_PICKUP_UPGRADE_ITEM");
        return false;
    default: return true;
    }
}

// A press only notes which slot it hit; OnMouseUp does the work on release. The left button drops
// a dragged piece, the right button takes a piece out.
void CItemUpgradeGui::SlotMouseDown(int slotKind, const CKey& key)
{
    if (m_abDisabled[slotKind])
        return;
    const bool dragging = ciu::IsDragging();
    // Ordered by slot kind: stone 0, guard 1, item 2. The same order is repeated in the other
    // local tables and in kEmptySlotTexts, so changing the slot values means changing them all.
    const std::uint32_t pieces[] = {m_hStone, m_hGuard, m_hItem};
    if (key.m_nID == 1) {
        if (!dragging && IsValidRightBtnProc(slotKind) && pieces[slotKind] != kNoSerial)
            m_iPendingRight = slotKind;
    } else if (key.m_nID == 0) {
        // While dragging, the press is a drop and the pickup rules do not apply. The short circuit
        // also keeps their alarms quiet.
        if (dragging || IsValidIconPickup(slotKind))
            m_iPendingLeft = slotKind;
    }
    gui::CGUIManager* manager = ciu::Gui();
    // With the mouse captured by the main dialog, the release reaches OnMouseUp even when the
    // pointer has left the slot panel.
    if (manager)
        manager->GuiCaptureMouse(m_pDlgMain);
    // Pressing one button while the other is still pending cancels both. A left press on the stone
    // followed by a right press on the guard therefore does nothing on either release.
    if (m_iPendingLeft != SLOT_NONE && m_iPendingRight != SLOT_NONE) {
        m_iPendingLeft = m_iPendingRight = SLOT_NONE;
        if (manager)
            manager->GuiReleaseMouse();
    }
}

void CItemUpgradeGui::OnMouseUp(const CKey& key)
{
    // Undoes the capture taken in SlotMouseDown, before any early return, so the mouse cannot stay
    // bound to a dialog that was hidden between press and release.
    if (gui::CGUIManager* manager = ciu::Gui())
        manager->GuiReleaseMouse();
    if (!IsShow()) {
        m_iPendingLeft = m_iPendingRight = SLOT_NONE;
        return;
    }
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const bool dragging = drag && drag->IsPickedUp();
    if (key.m_nID == 1) {
        // A right release during a drag removes nothing, but the pending slot is still cleared
        // below, so it cannot act on a later release.
        if (!dragging) {
            switch (m_iPendingRight) {
            case SLOT_STONE: DeleteQuiboStone(); break;
            case SLOT_GUARD: DeleteGuardStone(); break;
            case SLOT_ITEM: DeleteUpgradeItem(); break;
            default: break;
            }
        }
        m_iPendingRight = SLOT_NONE;
    } else if (key.m_nID == 0) {
        // The piece is dropped into the slot that was pressed, not the one under the pointer at
        // release. It is looked up again here because it may have been deleted during the drag.
        if (dragging && m_iPendingLeft != SLOT_NONE && Piece(drag->GetSrcSerial()))
            SetItemSlot(drag->GetSrcSerial(), drag->GetSrcPlace(), drag->GetSrcSlotIdx(),
                        static_cast<std::uint32_t>(m_iPendingLeft), 1);
        m_iPendingLeft = SLOT_NONE;
    }
}

void CItemUpgradeGui::SlotMouseEnter(int slotKind)
{
    m_abFocus[slotKind] = true;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    gui::CPanel* panel = m_apSlotPanel[slotKind];
    if (!info || !panel)
        return;
    const CRectangle at = panel->GetScreenRect();
    const std::uint32_t pieces[] = {m_hStone, m_hGuard, m_hItem};
    // A serial whose piece no longer exists is treated like an empty slot and falls through to the
    // help text.
    if (CQelSobItem* piece = Piece(pieces[slotKind])) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, at.left, at.top, piece, kDialogId);
        return;
    }
    // The window keeps the pointer it is given until it is hidden.
    static std::array<std::wstring, 3> texts;
    texts[slotKind] = DisplayText(ciu::kEmptySlotTexts[slotKind]);
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, at.left, at.top, texts[slotKind].data(),
                         kDialogId);
}

void CItemUpgradeGui::SlotMouseLeave(int slotKind)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The information window is shared between dialogs, so it is hidden only when this dialog was
    // the last to ask for it; otherwise another dialog's window would vanish.
    if (!info || info->GetRequestGui() != kDialogId)
        return;
    info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
    m_abFocus[slotKind] = false;
}

void CItemUpgradeGui::OnUpgradeItemIconMouseEnter(gui::CComponent*)
{
    SlotMouseEnter(SLOT_ITEM);
}

void CItemUpgradeGui::OnUpgradeItemIconMouseLeave(gui::CComponent*)
{
    SlotMouseLeave(SLOT_ITEM);
}

void CItemUpgradeGui::OnUpgradeItemIconMouseDown(const CKey& key)
{
    SlotMouseDown(SLOT_ITEM, key);
}

void CItemUpgradeGui::OnGuardItemIconMouseEnter(gui::CComponent*)
{
    SlotMouseEnter(SLOT_GUARD);
}

void CItemUpgradeGui::OnGuardItemIconMouseLeave(gui::CComponent*)
{
    SlotMouseLeave(SLOT_GUARD);
}

void CItemUpgradeGui::OnGuardItemIconMouseDown(const CKey& key)
{
    SlotMouseDown(SLOT_GUARD, key);
}

void CItemUpgradeGui::OnStoneItemIconMouseEnter(gui::CComponent*)
{
    SlotMouseEnter(SLOT_STONE);
}

void CItemUpgradeGui::OnStoneItemIconMouseLeave(gui::CComponent*)
{
    SlotMouseLeave(SLOT_STONE);
}

void CItemUpgradeGui::OnStoneItemIconMouseDown(const CKey& key)
{
    SlotMouseDown(SLOT_STONE, key);
}

void CItemUpgradeGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CItemUpgradeGui::OnCaptureMouseWheel(int, short delta, CPos&)
{
    NpcItemWindow::ScrollInfo(m_pInfo, delta);
}

void CItemUpgradeGui::OnUpgradeResultEffectEnd(gui::CComponent*)
{
    // Asking for STATE_READY is enough even when the stone was used up: SetState turns it into
    // STATE_NEEDSTONE or STATE_UNUPGRADABLE where that applies.
    SetState(m_hItem != kNoSerial ? STATE_READY : STATE_EMPTY);
    m_pResult->Show(false);
}

int CItemUpgradeGui::SwitchDialog(bool open)
{
    if (open) {
        // Opening starts from empty slots. The explicit STATE_EMPTY is needed because ReleaseAll
        // changes no state when nothing was held, and none while a request is out.
        NpcItemWindow::Open(*this, [this] {
            ReleaseAll();
            SetState(STATE_EMPTY);
            TouchClosePicker();
            m_bTouchConfirm = false;
            // The touch routes off, the desktop form answers, as the other windows' do.
            CDialogManager* dialogs = CDialogManager::GetInstance();
            TouchActivate(dialogs && dialogs->GetTouchLayer());
            MovilUbicar();
        });
        return 1;
    }
    // Closing gives the held pieces back to the bag through ReleaseAll; without it they would stay
    // locked there after the dialog is gone.
    NpcItemWindow::Close(*this, ciu::kPlaceThisDialog, [this] {
        m_pResult->Show(false);
        Show(false);
        ReleaseAll();
        MovilLiberarTex();
    });
    return 1;
}

// The guard is not named because it cannot be in its slot without an item: IsValidProtectionStone
// demands one, and DeleteUpgradeItem takes the guard out with it.
void CItemUpgradeGui::ReleaseAll()
{
    DeleteQuiboStone();
    DeleteUpgradeItem();
}

CQelSobItem* CItemUpgradeGui::Piece(std::uint32_t serial) const
{
    // Serials are looked up on each use instead of keeping pointers, so a deleted piece shows up
    // as null. An object that is not an item also gives null.
    return serial == kNoSerial ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// Accepts an identified piece of equip type 0 to 2, below the top grade, whose level the stone
// already in place can serve. With notify off it answers without alarms, as the drop marks need.
bool CItemUpgradeGui::IsValidUpgradeItem(const CQelSobItemAttr* attr, bool notify)
{
    const auto refuse = [notify](const char* key) {
        if (notify)
            ciu::Alarm(key);
        return false;
    };
    const sITEM_TBLDAT* record = ciu::Record(attr);
    if (!record || record->byEquip_Type > 2)
        return refuse("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM");
    if (attr->m_byGrade >= kTopGrade)
        return refuse("DST_ITEMUPGRADE_ITEMSLOT_ERROR");
    // The stone's maximum has to reach the item's level: a stone for up to 30 takes an item of
    // level 30 and refuses one of level 31. With no stone in place the test is skipped, and
    // IsValidQuiboStone makes it when the stone arrives. Either order of insertion is thus
    // covered.
    if (const sITEM_TBLDAT* stone = ciu::Record(ciu::AttrOf(Piece(m_hStone))))
        if (stone->byNeed_Max_Level < record->byNeed_Level)
            return refuse("DST_ITEMUPGRADE_STONELEVEL");
    return true;
}

bool CItemUpgradeGui::IsValidQuiboStone(const CQelSobItemAttr* attr, bool notify)
{
    const auto refuse = [notify](const char* key) {
        if (notify)
            ciu::Alarm(key);
        return false;
    };
    const sITEM_TBLDAT* record = ciu::Record(attr);
    if (!record || !ciu::IsQuiboType(record->byItem_Type))
        return refuse("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_QUIBOSTONE");
    // The mirror of the level test in IsValidUpgradeItem, for a stone that comes second. Keep the
    // two alike, or the result would depend on which piece went in first.
    if (const sITEM_TBLDAT* item = ciu::Record(ciu::AttrOf(Piece(m_hItem))))
        if (record->byNeed_Max_Level < item->byNeed_Level)
            return refuse("DST_ITEMUPGRADE_STONELEVEL");
    return true;
}

bool CItemUpgradeGui::IsValidProtectionStone(const CQelSobItemAttr* attr, bool notify)
{
    const auto refuse = [notify](const char* key) {
        if (notify)
            ciu::Alarm(key);
        return false;
    };
    const sITEM_TBLDAT* record = ciu::Record(attr);
    if (!record || !ciu::IsGuardType(record->byItem_Type))
        return refuse("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_CORESTONE");
    // The guard is judged against the item, so the item has to come first. The item's own check
    // needs no guard test, since taking the item out also empties the guard slot.
    const CQelSobItemAttr* itemAttr = ciu::AttrOf(Piece(m_hItem));
    if (!itemAttr)
        return refuse("DST_ITEMUPGRADE_ITEM_TOOTLP");
    // An item at grade 0 refuses a guard; from grade 1 on it may have one.
    if (itemAttr->m_byGrade == 0)
        return refuse("DST_ITEMUPGRADE_GUARDSTONE_NOT_NEED");
    const sITEM_TBLDAT* item = itemAttr->GetItemTbl();
    if (item && record->byNeed_Max_Level < item->byNeed_Level)
        return refuse("GAME_ITEM_UPGRADE_MUST_USE_PROPER_LEVEL_CORE_STONE");
    return true;
}

bool CItemUpgradeGui::IsValidRightBtnProc(int slotKind)
{
    if (m_eState == STATE_REQUESTED || m_eState == STATE_RESULT) {
        ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return false;
    }
    if (slotKind > SLOT_ITEM)
        return true;
    const std::uint32_t pieces[] = {m_hStone, m_hGuard, m_hItem};
    return slotKind >= 0 && pieces[slotKind] != kNoSerial;
}

// The one way into the slots, used by drops and by the register event. It checks the state, the
// source, whether the slot is free and whether the piece fits, then stores, locks and redraws. A
// refusal returns before endTheDrag, so a dragged icon is not released here and the player can try
// another slot.
void CItemUpgradeGui::SetItemSlot(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t srcSlot,
                                  std::uint32_t slotKind, int endDrag)
{
    if (m_eState == STATE_REQUESTED || m_eState == STATE_RESULT) {
        ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return;
    }
    CQelSobItem* item = Piece(serial);
    if (!item) {
        RWS_ASSERT(false, "CItemUpgradeGui::SetITemSlot : pItem is must be present!");
        return;
    }
    CQelSobItemAttr* attr = item->GetItemAttr();
    const auto endTheDrag = [endDrag] {
        if (endDrag)
            if (CIconMoveManager* drag = CIconMoveManager::GetInstance())
                drag->IconMoveEnd();
    };
    // The piece was picked up from this dialog and dropped back on it. Nothing moves between
    // slots; the drag just ends.
    if (srcPlace == ciu::kPlaceThisDialog) {
        if (srcSlot != slotKind)
            RefreshStackNumbers();
        endTheDrag();
        return;
    }
    if (srcPlace != ciu::kPlaceBag || !attr)
        return;
    const int stack = attr->m_byStackCount;
    // Nothing can be added to an item at its top grade. The player has to take it out first, which
    // leads back to STATE_EMPTY.
    if (m_eState == STATE_UNUPGRADABLE)
        return;
    // STATE_READY means that stone and item are both in place, so only the optional guard may
    // still be added.
    if (m_eState == STATE_READY && slotKind != SLOT_GUARD) {
        ciu::Alarm(slotKind == SLOT_ITEM ? "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX"
                                         : "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_QUIBOSTONE");
        return;
    }
    switch (slotKind) {
    case SLOT_STONE:
        if (m_hStone != kNoSerial) {
            ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_QUIBOSTONE");
            return;
        }
        if (!IsValidQuiboStone(attr, true))
            return;
        SetQuiboStone(stack, item);
        break;
    case SLOT_GUARD:
        if (m_hGuard != kNoSerial) {
            ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_GUARDSTONE");
            return;
        }
        if (!IsValidProtectionStone(attr, true))
            return;
        SetGuardStone(stack, item);
        break;
    case SLOT_ITEM:
        if (m_hItem != kNoSerial) {
            ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX");
            return;
        }
        if (!IsValidUpgradeItem(attr, true))
            return;
        SetUpgradeItem(item);
        break;
    default: return;
    }
    // The step to ready is taken by whichever of the two required pieces comes second. A guard
    // added in STATE_READY skips it, so the ready alarm is not repeated.
    if (m_eState != STATE_READY && m_hItem != kNoSerial && m_hStone != kNoSerial)
        SetState(STATE_READY);
    // Locked only once the piece is stored, so a refused piece never stays locked.
    // DeleteQuiboStone, DeleteGuardStone and DeleteUpgradeItem send the matching release.
    LockInBag(item, true);
    RefreshStackNumbers();
    endTheDrag();
    MarkDirty();
}

void CItemUpgradeGui::LockInBag(CQelSobItem* item, bool lock)
{
    // A piece that has already been deleted comes in as null from Piece, and then no notice is
    // sent.
    if (!item)
        return;
    // Dialog event 3 locks and 4 releases. The bag position is read from the piece at this moment,
    // not remembered from when it was inserted.
    CVyrEventGenerator::DialogEvent(lock ? 3 : 4, static_cast<int>(citemupgradegui_detail::kPlaceThisDialog), 2,
                                    static_cast<int>(item->GetParentItemSlotIdx()),
                                    static_cast<int>(item->GetItemSlotIdx()), 0xFFFFFFFF, 0xFFFFFFFF);
}

// Stores the serial and shows the icon, nothing more. The checks, the state change and the bag
// lock belong to SetItemSlot, so calling this directly skips them.
void CItemUpgradeGui::SetUpgradeItem(CQelSobItem* item)
{
    if (!item) {
        RWS_ASSERT(false, "CItemUpgradeGui::SetUpgrade : Slot Fail or Invalid Icon");
        return;
    }
    m_hItem = item->GetSerialID();
    m_asurIcon[SLOT_ITEM].SetTexture(ciu::Icon(item), 0);
    m_asurIcon[SLOT_ITEM].Show(true);
}

void CItemUpgradeGui::SetQuiboStone(int count, CQelSobItem* item)
{
    if (!item) {
        RWS_ASSERT(false, "CItemUpgradeGui::SetQuiboStone : Slot Fail or Invalid Icon");
        return;
    }
    m_hStone = item->GetSerialID();
    m_iStoneCount = count;
    m_asurIcon[SLOT_STONE].SetTexture(ciu::Icon(item), 0);
    m_asurIcon[SLOT_STONE].Show(true);
    // Index 0 is the stone's number and 1 the guard's. The item slot has no number.
    CreateStackNumber(0, count);
}

void CItemUpgradeGui::SetGuardStone(int count, CQelSobItem* item)
{
    if (!item) {
        RWS_ASSERT(false, "CItemUpgradeGui::SetGuardStone : Slot Fail or Invalid Icon");
        return;
    }
    m_hGuard = item->GetSerialID();
    m_iGuardCount = count;
    m_asurIcon[SLOT_GUARD].SetTexture(ciu::Icon(item), 0);
    m_asurIcon[SLOT_GUARD].Show(true);
    CreateStackNumber(1, count);
}

// Creates the label on first use and afterwards only changes its text, so it can be called for
// every new count. The shown count is recorded first and is set even when there is no panel to
// carry a label.
void CItemUpgradeGui::CreateStackNumber(int index, int count)
{
    m_aiShownCount[index] = count;
    const std::wstring number = std::to_wstring(count);
    if (gui::CStaticBox* label = m_apStackLabel[index]) {
        label->SetText(number.c_str());
        return;
    }
    gui::CPanel* panel = m_apSlotPanel[index == 0 ? SLOT_STONE : SLOT_GUARD];
    if (!panel)
        return;
    auto* label = new gui::CStaticBox(CRectangle(1, 0, 33, 32), panel,
                                      CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 132, 0);
    label->CreateFontStd(const_cast<char*>("detail"), 75, 0);
    label->SetEffectMode(2, 1);
    label->SetText(number.c_str());
    // Disabled because it covers the whole slot panel and would otherwise stand between the mouse
    // and the panel's enter, leave and press handlers.
    label->Enable(false);
    m_apStackLabel[index] = label;
}

void CItemUpgradeGui::RefreshStackNumbers()
{
    // Reads the live counts from the pieces. An empty slot or a deleted piece gives null and is
    // passed over, so its old number is left alone here.
    if (const CQelSobItemAttr* stone = ciu::AttrOf(Piece(m_hStone)))
        CreateStackNumber(0, stone->m_byStackCount);
    if (const CQelSobItemAttr* guard = ciu::AttrOf(Piece(m_hGuard)))
        CreateStackNumber(1, guard->m_byStackCount);
}

void CItemUpgradeGui::DeleteQuiboStone(bool)
{
    if (m_hStone != kNoSerial) {
        // The release has to come before the serial is cleared, because the serial is what finds
        // the piece.
        LockInBag(Piece(m_hStone), false);
        m_hStone = kNoSerial;
        m_iStoneCount = 0;
        m_aiShownCount[0] = 0;
        // Deleted rather than emptied, and the pointer set to null, so CreateStackNumber builds a
        // new label for the next stone.
        delete m_apStackLabel[0];
        m_apStackLabel[0] = nullptr;
        m_asurIcon[SLOT_STONE].UnsetTexture();
        m_asurIcon[SLOT_STONE].Show(false);
        MarkDirty();
        // While a request is out the state must hold until the reply. SetResult itself calls this
        // for a used-up stone and then moves to STATE_RESULT; a jump to STATE_EMPTY in between
        // would unfreeze the slots.
        if (m_eState != STATE_REQUESTED)
            SetState(STATE_EMPTY);
    }
    // Runs even when the stone slot was already empty.
    if (m_pSelect)
        m_pSelect->SetText(DisplayText("DST_ITEMUPGRADE_BTN_COMPOUND").c_str());
}

// Unlike the other two removals this leaves the state alone: the guard is optional, so whether an
// upgrade can start does not depend on it.
void CItemUpgradeGui::DeleteGuardStone(bool)
{
    if (m_hGuard == kNoSerial)
        return;
    LockInBag(Piece(m_hGuard), false);
    m_hGuard = kNoSerial;
    m_iGuardCount = 0;
    m_aiShownCount[1] = 0;
    delete m_apStackLabel[1];
    m_apStackLabel[1] = nullptr;
    m_asurIcon[SLOT_GUARD].UnsetTexture();
    m_asurIcon[SLOT_GUARD].Show(false);
    MarkDirty();
}

void CItemUpgradeGui::DeleteUpgradeItem()
{
    if (m_hItem == kNoSerial)
        return;
    LockInBag(Piece(m_hItem), false);
    m_hItem = kNoSerial;
    m_asurIcon[SLOT_ITEM].UnsetTexture();
    m_asurIcon[SLOT_ITEM].Show(false);
    MarkDirty();
    // The guard was accepted for this item's grade and level, so it must not stay behind for the
    // next one.
    DeleteGuardStone();
    // If the item disappears while a request is out, STATE_REQUESTED remains, and SetResult sorts
    // it out when the reply finds no item.
    if (m_eState != STATE_REQUESTED)
        SetState(STATE_EMPTY);
}

// Puts the buttons and veils back to a neutral look, then applies what the new state needs. The
// state asked for is not always the one stored, since STATE_READY is checked first. Asking for
// STATE_REQUESTED also sends the packet.
void CItemUpgradeGui::SetState(STATE state)
{
    if (m_pExit)
        m_pExit->ClickEnable(true);
    if (m_pSelect)
        m_pSelect->ClickEnable(false);
    m_abDisabled = {};
    // A missing stone is tested before the grade, so an item at its top grade with no stone gives
    // STATE_NEEDSTONE, not STATE_UNUPGRADABLE.
    if (state == STATE_READY) {
        const CQelSobItemAttr* item = ciu::AttrOf(Piece(m_hItem));
        if (m_hStone == kNoSerial)
            state = STATE_NEEDSTONE;
        else if (item && item->m_byGrade >= kTopGrade)
            state = STATE_UNUPGRADABLE;
    }
    switch (state) {
    case STATE_EMPTY:
        SetBasicUISetting();
        // The drop marks depend on which slots are free, so a drag in progress needs them worked
        // out again once a slot has been emptied.
        if (ciu::IsDragging())
            ShowIconDestination(1);
        break;
    case STATE_UNUPGRADABLE: SetInfoHtml(DisplayText("DST_ITEMUPGRADE_MSG_UNUPGRADABLE_ITEM")); break;
    case STATE_NEEDSTONE: SetInfoHtml(DisplayText("DST_ITEMUPGRADE_NOTIFY_NEED_TO_REGISTER_QUIBOSTONE")); break;
    case STATE_READY:
        // Only these two states replace the general help text, so only after them does it have to
        // be restored.
        if (m_eState == STATE_UNUPGRADABLE || m_eState == STATE_NEEDSTONE)
            SetBasicUISetting();
        ciu::Alarm("DST_ITEMUPGRADE_BTNCLICK");
        if (m_pSelect)
            m_pSelect->ClickEnable(true);
        break;
    case STATE_REQUESTED:
        m_abDisabled.fill(true);
        if (m_pExit)
            m_pExit->ClickEnable(false);
        // Stored before sending, not just at the end, so code that runs during the send already
        // sees the slots as frozen.
        m_eState = state;
        SendUpgradePacket();
        break;
    case STATE_RESULT: m_abDisabled.fill(true); break;
    }
    m_eState = state;
    m_bTouchConfirm = false;
    MarkDirty();
}

// Sends positions in the bag, not serials. Stone and item are required; the guard may be missing.
// SetState calls this on entering STATE_REQUESTED, so going through SetState is what keeps state
// and packet together.
void CItemUpgradeGui::SendUpgradePacket()
{
    CQelSobItem* item = Piece(m_hItem);
    CQelSobItem* stone = Piece(m_hStone);
    CQelSobItem* guard = Piece(m_hGuard);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (item && stone && game) {
        const auto bag = [](const CQelSobItem* piece) {
            // The bag number goes out one higher than the client's index: parent slot 0 is sent as
            // 1. The slot inside the bag is sent unchanged, so a piece in parent slot 0, slot 5
            // goes out as 1 and 5.
            return static_cast<std::uint8_t>(piece->GetParentItemSlotIdx() + 1);
        };
        const auto slot = [](const CQelSobItem* piece) { return static_cast<std::uint8_t>(piece->GetItemSlotIdx()); };
        game->SendItemUpgradeReq(m_hNPC, bag(item), slot(item), bag(stone), slot(stone),
                                 guard ? bag(guard) : ciu::kNoGuard, guard ? slot(guard) : ciu::kNoGuard);
    }
    if (m_pSelect)
        m_pSelect->ClickEnable(false);
    if (m_pExit)
        m_pExit->ClickEnable(false);
    m_abDisabled.fill(true);
}

// Takes the reply apart in order: no item left, request refused, then the verdict with its
// messages and the remaining counts. The pieces are still in their slots at the start, and the
// messages are made before used-up ones are removed.
void CItemUpgradeGui::SetResult(std::uint16_t resultCode, std::uint8_t grade, std::uint16_t resultType,
                                std::uint8_t stoneCount, std::uint8_t guardCount)
{
    const CQelSobItemAttr* item = ciu::AttrOf(Piece(m_hItem));
    if (!item) {
        // The item left while the request was out: nothing of it to show.
        RWS_ASSERT(false, "CItemUpgradeGui::HandleEvents : UpgradeItem Must be Present!");
        // A late reply in another state changes nothing.
        if (m_eState == STATE_REQUESTED)
            SetState(m_hStone == kNoSerial ? STATE_NEEDSTONE : STATE_EMPTY);
        return;
    }
    // A refused request is not a failed upgrade: the pieces stay and SetState checks again whether
    // another try is possible.
    if (resultCode != kVyrResultOk) {
        SetState(STATE_READY);
        return;
    }
    m_wResultType = resultType;
    m_byResultGrade = grade;
    // Remembered now, because a guard that was used up is removed from its slot below and could
    // not be told from one that was never there.
    m_bResultGuard = m_hGuard != kNoSerial;
    switch (resultType) {
    case 0: ciu::Alarm("DST_ITEMUPGRADE_SUCCESS"); break;
    case 1: ciu::Alarm("DST_ITEMUPGRADE_FAIL"); break;
    // Results 2 and 3 read the same when a guard was used. Without one, 2 is reported as a plain
    // failure and 3 as a failure that destroyed the item.
    case 2: ciu::Alarm(m_bResultGuard ? "GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE" : "DST_ITEMUPGRADE_FAIL"); break;
    case 3:
        ciu::Alarm(m_bResultGuard ? "GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE" : "GAME_ITEM_UPGRADE_FAIL_AND_DEL");
        break;
    default: break;
    }
    if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
        const sITEM_TBLDAT* record = item->GetItemTbl();
        const wchar_t* name = record ? Logic_GetItemName(record->tblidx) : nullptr;
        alarms->FormattedAlarmMessage("DST_ITEMUPGRADE_TEXTDATA", 0, nullptr, name ? name : L"",
                                      static_cast<int>(grade));
    }
    // The remaining counts come from the reply, not from the pieces, whose own counts may not be
    // updated yet. Zero means the stack is used up and empties the slot. The guard below works the
    // same way, and with no guard in place its removal does nothing.
    if (stoneCount != 0)
        CreateStackNumber(0, stoneCount);
    else
        DeleteQuiboStone();
    if (guardCount != 0)
        CreateStackNumber(1, guardCount);
    else
        DeleteGuardStone();
    // Comes last, so the removals above still run under STATE_REQUESTED and cannot reset the
    // state.
    SetState(STATE_RESULT);
}

void CItemUpgradeGui::Acknowledge()
{
    if (m_hStone == kNoSerial) {
        SetState(STATE_NEEDSTONE);
        return;
    }
    if (m_hItem != kNoSerial) {
        // The item is checked again because its grade may have changed: one that has just reached
        // the top grade now fails and goes to STATE_UNUPGRADABLE. The checks run without alarms,
        // since the player has inserted nothing.
        if (!IsValidUpgradeItem(ciu::AttrOf(Piece(m_hItem)), false))
            SetState(STATE_UNUPGRADABLE);
        else if (IsValidQuiboStone(ciu::AttrOf(Piece(m_hStone)), false))
            SetState(STATE_READY);
    } else {
        SetState(STATE_EMPTY);
    }
    m_pResult->Show(false);
}

void CItemUpgradeGui::OnClickExitBtn(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CItemUpgradeGui::OnClickCompoundBtn(gui::CComponent*)
{
    // Entering STATE_REQUESTED leaves this state at once, so a second click cannot send a second
    // request.
    if (m_eState != STATE_READY)
        return;
    SetState(STATE_REQUESTED);
    // A drag that began in this dialog would outlive the freeze of the slots, so it is ended with
    // the request.
    NpcItemWindow::EndDrag(ciu::kPlaceThisDialog);
}

void CItemUpgradeGui::OnClickCloseResult(gui::CComponent*)
{
    Acknowledge();
}

void CItemUpgradeGui::SetBasicUISetting()
{
    if (m_pInfoTitle)
        m_pInfoTitle->SetText(DisplayText("DST_ITEMUPGRADE_DLGTITLE").c_str());
    std::wstring html;
    // A part that starts with a bracket is markup and is copied as it stands; the others are keys
    // of display texts. The copy widens character by character, which suits plain ASCII markup
    // only.
    for (const char* part : {"DST_ITEMUPGRADE_MAINTITLE", "[br]", "DST_ITEMUPGRADE_INFO", "[br][br]",
                             "DST_ITEMUPGRADE_SUBTITLE_01", "[br]", "DST_ITEMUPGRADE_ITEMDATAINFO", "[br][br]",
                             "DST_ITEMUPGRADE_SUBTITLE_02", "[br]", "DST_ITEMUPGRADE_ITEMGUARDINFO"})
        html += part[0] == '[' ? std::wstring(part, part + std::char_traits<char>::length(part)) : DisplayText(part);
    SetInfoHtml(html);
}

void CItemUpgradeGui::SetInfoHtml(const std::wstring& text)
{
    if (m_pInfo)
        m_pInfo->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
}

void CItemUpgradeGui::MarkDirty()
{
    m_bTouchDirty = true;
}

// Routes each linked event to the method that handles it. The type behind pData depends on the
// event, so each branch must cast to the structure of its own event.
void CItemUpgradeGui::HandleEvents(RWS::CMsg& msg)
{
    // Done for every message, so no branch has to remember it. Update then refreshes the touch
    // layout at most once per frame.
    MarkDirty();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (msg.Id == g_EventItemUpgradeResult) {
        const auto& r = *static_cast<const SVyrItemUpgradeResult*>(msg.pData);
        SetResult(r.wResultCode, r.byGrade, r.wResultMessageCode, r.byStoneCount, r.byGuardCount);
    } else if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        // The event is shared by all NPC dialogs, so openings meant for another dialog are passed
        // over.
        if (!open || open->eDialog != kDialogId || !dialogs)
            return;
        dialogs->OpenDialog(kDialogId, CQelSLGlobal::FindAvatarSerial(), 1);
        // Kept for the request: SendUpgradePacket sends it along with the positions of the pieces.
        m_hNPC = open->hSerial;
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog && dialog->iType == DIALOG_EVENT_CLOSE_REQUEST && dialog->iDestDialog == kDialogId && dialogs)
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates of other characters, and those of the player that do not carry the stack bit,
        // leave the numbers alone.
        if (info && info->hSerialId == CQelSLGlobal::FindAvatarSerial() && (info->uiUpdateType & ciu::kInfoUpdateStack))
            RefreshStackNumbers();
    } else if (msg.Id == g_EventIconMoveClick) {
        // The flag travels in the message's pointer itself.
        ShowIconDestination(static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)));
    } else if (msg.Id == g_EventSobItemDelete) {
        const auto* gone = static_cast<const SQelEventSobItemDelete*>(msg.pData);
        if (!gone)
            return;
        // The icons of the touch cells are hidden at once, before the next refresh, because one of
        // them may show the piece that is being deleted.
        for (STouchCell& cell : m_aTouchCell)
            if (cell.pIcon)
                cell.pIcon->Show(false);
        // The match is by serial, so it works whether or not the piece can still be looked up.
        // Losing the item also empties the guard slot.
        if (gone->hItemSerialId == m_hItem)
            DeleteUpgradeItem();
        else if (gone->hItemSerialId == m_hStone)
            DeleteQuiboStone();
        else if (gone->hItemSerialId == m_hGuard)
            DeleteGuardStone();
    } else if (msg.Id == g_EventRegisterItemUpgrade) {
        const auto* reg = static_cast<const SVyrRegisterItemUpgrade*>(msg.pData);
        CQelSobItem* item = reg ? Piece(reg->hItem) : nullptr;
        if (!item)
            return;
        // This event names no slot, so the slot is worked out from the piece. An unidentified
        // piece has no record here and ends as SLOT_NONE with the alarm.
        const int kind = ciu::Classify(ciu::Record(item->GetItemAttr()));
        if (kind == SLOT_NONE) {
            ciu::Alarm("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEITEM_OR_QUIBOSTONE");
            return;
        }
        // The last argument is 0 because no drag is involved. All the rules of a drop still apply,
        // including the refusal of a slot that is already taken.
        SetItemSlot(reg->hItem, reg->uiPlace, reg->uiSlot, static_cast<std::uint32_t>(kind), 0);
        RaiseTop();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventResize) {
        // A hidden dialog needs no placing now, since SwitchDialog places the touch layout
        // whenever it opens.
        if (IsShow())
            MovilUbicar();
    }
}
