// The battle-attribute change dialog: its six hit-tested slots, the fee's
// confirmation, the effect before the request, the reply's movie and the
// fading slot effects.
#include "VyrClient/Client/Main/ui/item/CItemChangeBattleAttributeGui.h"
#include "VyrClient/Client/Main/ui/item/NpcItemWindow.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/InfoWndPayloads.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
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
#include "gui/core/GuiUtility.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace citemchangebattleattributegui_detail {

// The two places an icon may be dragged from: the bag, or one of this dialog's own offer slots.
// SetItemSlot and ShowIconDestination turn down any other source.
constexpr std::uint32_t kPlaceBag = 2;
constexpr std::uint32_t kPlaceThisDialog = 12;
// Goes into each of the request's three offer fields when no offer lies in the dialog.
constexpr std::uint8_t kNone = 255;
constexpr std::uint32_t kInfoUpdateStack = 4;
// The centre picture has two layers, so that the old one can fade out while the new one fades in.
// They follow the five offer slots' effects, which use indices 0 to 4 of the same array.
constexpr int kItemEffect = 5, kItemEffectBack = 6;
constexpr const char* kPage = "ItemChangeBattleAtt.srf";

// Coordinates are relative to the dialog's top left corner. The first five rectangles are the
// offer slots and the last is the target in the middle. GetChildSlotIdx tests against them and
// OnMove turns them into screen positions.
const CRectangle kSlotRects[CItemChangeBattleAttributeGui::kSlots] = {{144, 201, 176, 233}, {179, 327, 211, 359},
                                                                      {211, 263, 243, 295}, {109, 327, 141, 359},
                                                                      {76, 263, 108, 295},  {144, 267, 176, 299}};
// Same order as the slot rectangles. Effects are larger than their slots, so these serve for
// drawing only and not for hit tests.
const CRectangle kEffectRects[CItemChangeBattleAttributeGui::kSlots] = {{126, 171, 190, 243}, {168, 317, 261, 393},
                                                                        {200, 244, 281, 306}, {61, 317, 151, 398},
                                                                        {36, 239, 120, 305},  {110, 236, 211, 328}};
// Indexed by offer slot. The order has to match kItemEffects below, because one slot number picks
// both the glow at the slot and the picture over the target.
constexpr const char* kSlotEffects[5] = {"srfEffectHonest", "srfEffectStrange", "srfEffectWild", "srfEffectElegant",
                                         "srfEffectFunny"};
constexpr const char* kItemEffects[5] = {"srfItemEffectHonest", "srfItemEffectStrange", "srfItemEffectWild",
                                         "srfItemEffectElegant", "srfItemEffectFunny"};
constexpr const char* kItemEffectNone = "srfItemEffectNone";

// Create links this list and Destroy unlinks it, so a message added here is handled in both.
// g_EventSobItemDelete is missing on purpose of its different link value, 0x9000 against 0x8000,
// and both methods treat it separately.
RWS::CEventId* const kMessages[] = {&g_EventItemChangeBattleAttributeResult,
                                    &g_EventNPCDialogOpen,
                                    &g_EventDialog,
                                    &g_EventSobInfoUpdate,
                                    &g_EventIconMoveClick,
                                    &g_EventRegisterItemChangeBattleAttribute,
                                    &g_EventGameServerChangeOut,
                                    &g_EventMsgBoxResult};

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Gives null for a missing attribute and for an item that still has to be identified, so both
// validity checks reject such items through one null test.
const sITEM_TBLDAT* Record(const CQelSobItemAttr* attr)
{
    return attr && !attr->IsNeedToIdentify() ? attr->GetItemTbl() : nullptr;
}

// Falls back to an empty surface when a manager is missing, so callers can pass the result on
// without a test.
gui::CSurface Surface(const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(kPage, name) : gui::CSurface();
}

gui::CSurface CommonSurface(const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface("GameCommon.srf", name) : gui::CSurface();
}

gui::CTexture* Icon(const CQelSobItem* item)
{
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return icon ? icon->GetImage() : nullptr;
}

// Returns the manager only while an icon is being carried. A non-null result therefore means that
// a drag is under way, and callers use it as that test.
CIconMoveManager* Drag()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    return drag && drag->IsPickedUp() ? drag : nullptr;
}

} // namespace citemchangebattleattributegui_detail

namespace cba = citemchangebattleattributegui_detail;

// Restarts the fade from its beginning whatever the effect was doing: a fade in starts at alpha 0,
// a fade out at 255. Update does the rest.
void stSLOTEFFECT::Start(int fade)
{
    iFade = fade;
    fTime = 0.0f;
    surface.Show(true);
    surface.SetAlpha(fade == FADE_IN ? 0 : 255);
}

// Hides the effect at once, with no fade.
void stSLOTEFFECT::Reset()
{
    iFade = FADE_IDLE;
    fTime = 0.0f;
    surface.Show(false);
}

// Runs a fade over a total elapsed time of 1.0. A fade in that has reached 0.25 stands at an alpha
// of about 63, a fade out at about 191. Idle and fully shown effects need no work and return
// early.
void stSLOTEFFECT::Update(float elapsed)
{
    if (iFade == FADE_IDLE || iFade == FADE_SHOWN)
        return;
    fTime += elapsed;
    const bool in = iFade == FADE_IN;
    if (fTime < 1.0f) {
        surface.SetAlpha(static_cast<unsigned char>(
            gui::GetResultLineInterpolation(fTime, 1.0f, in ? 0.0f : 255.0f, in ? 255.0f : 0.0f)));
        return;
    }
    // A frame rarely lands exactly on 1.0, so the end values are set outright. A fade in stays
    // visible as FADE_SHOWN until Start or Reset is called; a fade out is hidden and returns to
    // idle.
    surface.SetAlpha(in ? 255 : 0);
    surface.Show(in);
    iFade = in ? FADE_SHOWN : FADE_IDLE;
    fTime = 0.0f;
}

CItemChangeBattleAttributeGui::CItemChangeBattleAttributeGui(const char* name) : CQelPLGui(name) {}

CItemChangeBattleAttributeGui::~CItemChangeBattleAttributeGui() = default;

// Loads the layout, looks up the widgets, connects their signals and finally links the messages. A
// failure returns before anything is connected or linked.
bool CItemChangeBattleAttributeGui::Create()
{
    if (!CQelPLGui::Create("gui\\ItemChangeBattleAtt.rsr", "gui\\ItemChangeBattleAtt.srf",
                           "gui\\ItemChangeBattleAtt.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pRoot = m_pDlgMain;
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pInfoTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfoTitle"));
    m_pUpgradeEffect = dynamic_cast<gui::CFlash*>(GetComponent("flsUpgradeEffect"));
    m_pInfo = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlUpgradeInfo"));
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pCompound = dynamic_cast<gui::CButton*>(GetComponent("btnCompound"));
    m_pResult = GetComponent("dlgResult");
    m_pResultMovie = dynamic_cast<gui::CFlash*>(GetComponent("flsResult"));
    m_pCloseResult = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    // The other methods use these pointers without testing them, so a single absent widget, or one
    // of another type for which dynamic_cast gives null, makes creation fail.
    if (!m_pDlgMain || !m_pTitle || !m_pInfoTitle || !m_pUpgradeEffect || !m_pInfo || !m_pExit || !m_pCompound ||
        !m_pResult || !m_pResultMovie || !m_pCloseResult)
        return false;
    // The connections are kept in m_vecSlots so that Destroy can drop them together.
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CItemChangeBattleAttributeGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CItemChangeBattleAttributeGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CItemChangeBattleAttributeGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CItemChangeBattleAttributeGui::OnMouseOut));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CItemChangeBattleAttributeGui::OnPaint));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemChangeBattleAttributeGui::OnMove));
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CItemChangeBattleAttributeGui::OnClickExitBtn));
    m_vecSlots.push_back(m_pCompound->SigClicked().Connect(this, &CItemChangeBattleAttributeGui::OnClickCompoundBtn));
    m_vecSlots.push_back(
        m_pCloseResult->SigClicked().Connect(this, &CItemChangeBattleAttributeGui::OnClickCloseResult));
    m_vecSlots.push_back(
        m_pUpgradeEffect->SigMovieEnd().Connect(this, &CItemChangeBattleAttributeGui::OnChangeAttributeEffectEnd));
    m_vecSlots.push_back(
        m_pResultMovie->SigMovieEnd().Connect(this, &CItemChangeBattleAttributeGui::OnChangeAttributeResultEffectEnd));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CItemChangeBattleAttributeGui::OnCaptureMouseDown));
    m_vecSlots.push_back(m_pInfo->SigMouseWheel().Connect(this, &CItemChangeBattleAttributeGui::OnCaptureMouseWheel));
    m_pResult->Raise();
    // Needs m_pDlgMain, since it ends by placing all surfaces at the dialog's screen position.
    SetSlotRectHardCode();
    SetBasicUISetting();
    Show(false);
    m_pResult->Show(false);
    for (RWS::CEventId* id : cba::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    LinkMsg(g_EventSobItemDelete, nullptr, 0x9000);
    // Tells Destroy that there are links to undo. It stays false when creation fails early, and
    // Destroy then skips the unlinking.
    m_bLinked = true;
    m_pDlgMain->SetPriority(0x7FFF);
    return true;
}

// May be called after a failed Create or a second time, as the flag guards the unlinking. The
// signal connections go before the components that emit them.
void CItemChangeBattleAttributeGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : cba::kMessages)
            UnLinkMsg(*id);
        UnLinkMsg(g_EventSobItemDelete);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Gives each surface its picture and rectangle, and starts with the icons and effects hidden.
void CItemChangeBattleAttributeGui::SetSlotRectHardCode()
{
    for (int i = 0; i < kSlots; ++i) {
        m_artSlot[i] = cba::kSlotRects[i];
        m_asurFocus[i].SetSurface(cba::CommonSurface("srfSlotFocusEffect"));
        m_asurDisable[i].SetSurface(cba::CommonSurface("srfSlotDisableEffect"));
        m_asurIcon[i].Show(false);
    }
    for (int i = 0; i < 5; ++i) {
        m_aEffect[i].rtRect = cba::kEffectRects[i];
        m_aEffect[i].surface.SetSurface(cba::Surface(cba::kSlotEffects[i]));
        m_aEffect[i].Reset();
    }
    // Remembers the name of the centre picture last put up. SetAttributeSlotEffect needs it later
    // to know which picture has to fade out.
    m_pcItemImage = cba::kItemEffectNone;
    // Both centre layers get the target slot's rectangle, so that a cross-fade happens in one
    // spot.
    for (int i : {cba::kItemEffect, cba::kItemEffectBack}) {
        m_aEffect[i].rtRect = cba::kEffectRects[kTargetSlot];
        m_aEffect[i].surface.SetSurface(cba::Surface(cba::kItemEffectNone));
        m_aEffect[i].Reset();
    }
    OnMove(0, 0);
}

void CItemChangeBattleAttributeGui::SetBasicUISetting()
{
    m_pTitle->SetText(DisplayText("DST_ITEMPROPERTY_TRANSFER").c_str());
    m_pInfoTitle->SetText(DisplayText("DST_ITEMPROPERTY_TRANSFER_INFOTITLE").c_str());
    m_pCompound->SetText(DisplayText("DST_ITEMPROPERTY_TRANSFER").c_str());
}

void CItemChangeBattleAttributeGui::SetInfo(const char* key)
{
    const std::wstring text = DisplayText(key);
    m_pInfo->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
}

void CItemChangeBattleAttributeGui::ResetEffects()
{
    for (stSLOTEFFECT& effect : m_aEffect)
        effect.Reset();
}

// Items are kept by serial and looked up again at each use, because an item can disappear while
// the dialog is open. Callers have to expect null.
CQelSobItem* CItemChangeBattleAttributeGui::Piece(std::uint32_t serial) const
{
    return serial == kNoSerial ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// A target must be identified, have a table record and carry equip type 0.
bool CItemChangeBattleAttributeGui::IsValidTarget(const CQelSobItemAttr* attr) const
{
    const sITEM_TBLDAT* record = cba::Record(attr);
    return record && record->byEquip_Type == 0;
}

// An offer must need at least the target's level, have at least its rank, share its equip type and
// have grade 0. For a target of level 60 and rank 3, an offer of level 62, rank 3 and grade 0
// passes; level 58 or grade 1 fails.
bool CItemChangeBattleAttributeGui::IsValidOfferItem(const CQelSobItemAttr* attr)
{
    const CQelSobItem* target = Piece(m_hTarget);
    const CQelSobItemAttr* targetAttr = target ? target->GetItemAttr() : nullptr;
    // With no target there is nothing to compare with, so the answer is true. SetItemSlot
    // therefore checks for a target itself before it asks.
    if (!targetAttr)
        return true;
    const sITEM_TBLDAT* offer = cba::Record(attr);
    const sITEM_TBLDAT* record = targetAttr->GetItemTbl();
    // The test of offer comes first for a reason: it is null when attr is null, and the short
    // circuit then keeps attr from being dereferenced.
    return offer && record && offer->byNeed_Level >= record->byNeed_Level && attr->m_byRank >= targetAttr->m_byRank &&
           offer->byEquip_Type == record->byEquip_Type && attr->m_byGrade == 0;
}

// Only the offer can be picked up and dragged. The target leaves by a right click, so an attempt
// to drag it raises a notice.
bool CItemChangeBattleAttributeGui::IsValidIconPickup(int slot)
{
    // This comparison, used in several methods, covers the effect, the pending request and the
    // result. It relies on the enum listing those states after the others.
    if (m_eState >= STATE_EFFECT) {
        cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return false;
    }
    if (slot == kTargetSlot) {
        if (m_hTarget != kNoSerial)
            cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_PICKUP_UPGRADE_ITEM");
        return false;
    }
    // m_iChosenSlot is -1 when there is no offer, so the lower bound keeps a slot of -1 from
    // matching it.
    return slot >= 0 && slot == m_iChosenSlot;
}

// Decides whether a right click may take something out: the target if there is one, or the offer
// at its own slot.
bool CItemChangeBattleAttributeGui::IsValidRightBtnProc(int slot)
{
    if (m_eState >= STATE_EFFECT) {
        cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return false;
    }
    if (slot == kTargetSlot)
        return m_hTarget != kNoSerial;
    return slot >= 0 && slot == m_iChosenSlot;
}

// Takes coordinates relative to the dialog. Left and top edges belong to a slot, right and bottom
// edges do not: for the first slot x = 175 is inside and x = 176 is outside. The point (160, 280)
// gives 5, the target; a miss gives -1.
int CItemChangeBattleAttributeGui::GetChildSlotIdx(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle& r = m_artSlot[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

// Sends a dialog event about the bag slot an item came from, 3 to lock and 4 to unlock. Every lock
// needs its unlock, which DeleteOfferItem and DeleteUpgradeItem send.
void CItemChangeBattleAttributeGui::LockInBag(std::uint32_t bag, std::uint32_t slot, bool lock)
{
    CVyrEventGenerator::DialogEvent(lock ? 3 : 4, static_cast<int>(cba::kPlaceThisDialog), 2, static_cast<int>(bag),
                                    static_cast<int>(slot), 0xFFFFFFFF, 0xFFFFFFFF);
}

// The one entry for putting an item into a slot, used by drops and by the register event. It
// returns true only when the item ends up in place, and ends the drag only then, so a refused icon
// stays on the pointer.
bool CItemChangeBattleAttributeGui::SetItemSlot(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t,
                                                std::uint32_t slot, int endDrag)
{
    if (m_eState >= STATE_EFFECT) {
        cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return false;
    }
    CQelSobItem* item = Piece(serial);
    if (!item) {
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::SetITemSlot : pItem is must be present!");
        return false;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    const auto endTheDrag = [endDrag] {
        if (CIconMoveManager* drag = cba::Drag(); drag && endDrag)
            drag->IconMoveEnd();
    };
    // The offer is being moved from one slot of this dialog to another. It still lies in the same
    // bag slot, so the lock stays as it is.
    if (srcPlace == cba::kPlaceThisDialog) {
        if (static_cast<int>(slot) == m_iChosenSlot) {
            endTheDrag();
            return true;
        }
        if (slot == kTargetSlot) {
            cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM");
            return false;
        }
        // slot is unsigned, so this also rejects a negative index converted by the caller. The
        // serial must be that of the current offer.
        if (slot >= kTargetSlot || m_hOffer != serial)
            return false;
        SetOfferItem(static_cast<int>(slot), item);
        // Entering the same state again refreshes the info text and the button.
        if (m_eState == STATE_ITEMIN)
            SetState(STATE_ITEMIN);
        // The window under the pointer may be the slot the offer just left or reached.
        if (m_iHovered >= 0)
            ShowInfoWnd(1, m_iHovered);
        endTheDrag();
        return true;
    }
    if (srcPlace != cba::kPlaceBag || slot > kTargetSlot)
        return false;
    // While the fee is being confirmed the items must stay as they are, because the amount shown
    // was worked out from the target.
    if (m_eState == STATE_CONFIRM) {
        cba::Alarm(slot == kTargetSlot ? "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX"
                                       : "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_QUIBOSTONE");
        return false;
    }
    if (slot == kTargetSlot) {
        // In this state a target is already in place. It is not swapped: the player has to take it
        // out first, and the notice depends on whether the new item would have qualified.
        if (m_eState == STATE_ITEMIN) {
            cba::Alarm(IsValidTarget(attr) ? "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX"
                                           : "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM");
            return false;
        }
        if (!IsValidTarget(attr)) {
            cba::Alarm("DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM");
            return false;
        }
        SetUpgradeItem(item);
        SetState(STATE_ITEMIN);
    } else {
        if (m_hTarget == kNoSerial) {
            cba::Alarm("DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NONE");
            return false;
        }
        if (!IsValidOfferItem(attr)) {
            cba::Alarm("DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR");
            return false;
        }
        // The previous offer goes first, so that its bag slot is unlocked before SetOfferItem
        // overwrites the stored bag address. The text is left alone because SetState writes it
        // below.
        DeleteOfferItem(true);
        SetOfferItem(static_cast<int>(slot), item);
    }
    // Reached by target and offer alike, and only after all checks have passed, so a refused item
    // is never locked.
    LockInBag(item->GetParentItemSlotIdx(), item->GetItemSlotIdx(), true);
    if (m_iHovered >= 0)
        ShowInfoWnd(1, m_iHovered);
    if (m_eState == STATE_ITEMIN)
        SetState(STATE_ITEMIN);
    endTheDrag();
    return true;
}

// Records the target and fades in its centre picture. The caller locks the bag slot and changes
// the state.
void CItemChangeBattleAttributeGui::SetUpgradeItem(CQelSobItem* item)
{
    if (!item) {
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::SetUpgrade : Slot Fail or Invalid Icon");
        return;
    }
    m_hTarget = item->GetSerialID();
    m_asurIcon[kTargetSlot].SetTexture(cba::Icon(item), 0);
    m_asurIcon[kTargetSlot].Show(true);
    SetAttributeSlotEffect(kTargetSlot, 1);
}

// Places the offer in a slot, or moves it there from another one. Bag address, serial and chosen
// slot are set together, since the request is built from all of them.
void CItemChangeBattleAttributeGui::SetOfferItem(int slot, CQelSobItem* item)
{
    if (slot < 0 || slot >= kSlots || !item) {
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::SetOfferItem : Slot Fail or Invalid Icon");
        return;
    }
    // Runs only for a move inside the dialog; for a new item from the bag DeleteOfferItem has
    // already cleared the old offer. The slot being left loses its icon and fades out.
    if (m_hOffer != kNoSerial && m_iChosenSlot >= 0) {
        m_asurIcon[m_iChosenSlot].UnsetTexture();
        m_asurIcon[m_iChosenSlot].Show(false);
        m_aEffect[m_iChosenSlot].Start(stSLOTEFFECT::FADE_OUT);
    }
    m_hOffer = item->GetSerialID();
    m_uiOfferBag = item->GetParentItemSlotIdx();
    m_uiOfferSlot = item->GetItemSlotIdx();
    m_iChosenSlot = slot;
    m_asurIcon[slot].SetTexture(cba::Icon(item), 0);
    m_asurIcon[slot].Show(true);
    SetAttributeSlotEffect(slot, 1);
    Logic_PlayGUISound("System\\SYSTEM_ITEM_UPGRADE.wav");
}

// Starts the fades for a slot that is being filled or emptied. A change at an offer slot also
// changes the picture over the target, since that picture shows which slot was chosen.
void CItemChangeBattleAttributeGui::SetAttributeSlotEffect(int slot, int on)
{
    if (slot < 0 || slot >= kSlots)
        return;
    stSLOTEFFECT& item = m_aEffect[cba::kItemEffect];
    const auto chosenImage = [this] {
        return m_iChosenSlot >= 0 && m_iChosenSlot < 5 && m_hOffer != kNoSerial ? cba::kItemEffects[m_iChosenSlot]
                                                                                : cba::kItemEffectNone;
    };
    // The target's own picture simply fades in or out. If no offer is present, the neutral picture
    // is used.
    if (slot == kTargetSlot) {
        if (on) {
            m_pcItemImage = chosenImage();
            item.surface.SetSurface(cba::Surface(m_pcItemImage));
            item.Start(stSLOTEFFECT::FADE_IN);
        } else {
            item.Start(stSLOTEFFECT::FADE_OUT);
        }
        OnMove(0, 0);
        return;
    }
    const bool target = m_hTarget != kNoSerial;
    // The centre picture changes when an offer arrives, or when the last one has gone while the
    // target remains. Moving an offer from slot 0 to slot 2 fades srfItemEffectHonest out on the
    // back layer while srfItemEffectWild fades in on the front layer.
    if ((on && target) || (!on && target && m_hOffer == kNoSerial)) {
        stSLOTEFFECT& back = m_aEffect[cba::kItemEffectBack];
        // The chosen slot has already moved on, so the picture that fades out is the one last put up.
        back.surface.SetSurface(cba::Surface(m_pcItemImage));
        back.Start(stSLOTEFFECT::FADE_OUT);
        m_pcItemImage = on ? cba::kItemEffects[slot] : cba::kItemEffectNone;
        item.surface.SetSurface(cba::Surface(m_pcItemImage));
        item.Start(stSLOTEFFECT::FADE_IN);
    }
    m_aEffect[slot].Start(on ? stSLOTEFFECT::FADE_IN : stSLOTEFFECT::FADE_OUT);
    OnMove(0, 0);
}

// Takes the offer out and unlocks its bag slot. It does nothing without an offer, so callers need
// not check. Pass true for keepText when the caller sets the info text itself.
void CItemChangeBattleAttributeGui::DeleteOfferItem(bool keepText)
{
    if (m_hOffer == kNoSerial)
        return;
    // Uses the stored bag address and not the item, which may already be gone when a delete event
    // leads here.
    LockInBag(m_uiOfferBag, m_uiOfferSlot, false);
    // The fields are cleared before the effect is started, because SetAttributeSlotEffect returns
    // to the neutral centre picture only when m_hOffer is already empty. The slot number is kept
    // locally for that call.
    const int slot = m_iChosenSlot;
    m_hOffer = kNoSerial;
    m_uiOfferBag = m_uiOfferSlot = kNoSerial;
    m_iChosenSlot = -1;
    if (slot >= 0) {
        SetAttributeSlotEffect(slot, 0);
        m_asurIcon[slot].UnsetTexture();
        m_asurIcon[slot].Show(false);
    }
    if (m_hTarget != kNoSerial && !keepText)
        SetInfo("DST_ITEMUPGRADE_MSG_MAXLEVEL_ITEM_IN");
}

// Takes the target out and leaves any offer alone, so callers that empty the dialog call
// DeleteOfferItem as well.
void CItemChangeBattleAttributeGui::DeleteUpgradeItem()
{
    if (m_hTarget == kNoSerial)
        return;
    if (CQelSobItem* item = Piece(m_hTarget))
        LockInBag(item->GetParentItemSlotIdx(), item->GetItemSlotIdx(), false);
    m_asurIcon[kTargetSlot].UnsetTexture();
    m_asurIcon[kTargetSlot].Show(false);
    m_hTarget = kNoSerial;
    SetAttributeSlotEffect(kTargetSlot, 0);
    // While the result is showing, the state is kept so that the movie can go on. EndResult then
    // finds no target and goes to the empty state.
    if (m_eState != STATE_RESULT)
        SetState(STATE_EMPTY);
}

// Worked out from the target's rank and required level; the offer has no influence. Both the
// confirmation text and the later check of the player's money call it, so they agree. Without a
// target it is 0.
std::uint32_t CItemChangeBattleAttributeGui::Fee() const
{
    const CQelSobItem* item = Piece(m_hTarget);
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
    return record ? Vyr_GetChargeItemBattleAttributeChange(attr->m_byRank, record->byNeed_Level) : 0;
}

// Applies everything a state implies for buttons, overlays and text. It first sets the common
// defaults, exit enabled, compound disabled and overlays hidden, and each case then changes what
// differs. Calling it again with the current state is a plain refresh.
void CItemChangeBattleAttributeGui::SetState(STATE state)
{
    m_pExit->ClickEnable(true);
    m_pCompound->ClickEnable(false);
    for (int i = 0; i < kSlots; ++i)
        m_asurDisable[i].Show(false);
    // The overlays also block input, since OnMouseDown ignores a press on a slot whose overlay is
    // showing.
    const auto disable = [this] {
        for (int i = 0; i < kSlots; ++i)
            m_asurDisable[i].Show(true);
    };
    switch (state) {
    case STATE_EMPTY:
        SetInfo("DST_ITEMUPGRADE_MSG_SLOT_IS_EMPTY");
        if (cba::Drag())
            ShowIconDestination(1);
        break;
    case STATE_ITEMIN:
        SetInfo(m_hOffer == kNoSerial ? "DST_ITEMUPGRADE_MSG_MAXLEVEL_ITEM_IN"
                                      : "DST_ITEMUPGRADE_MSG_BLACK_QUIBOSTONE_IN");
        m_pCompound->ClickEnable(true);
        break;
    case STATE_CONFIRM:
        disable();
        // The key names the question, with one for a change without an offer and one with it. The
        // answer returns as g_EventMsgBoxResult carrying the same key.
        if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
            const std::wstring fee = Logic_FormatKold(Fee());
            if (m_hOffer == kNoSerial)
                alarms->FormattedAlarmMessage(kConfirmOne, 0, nullptr, fee.c_str(), 20);
            else
                alarms->FormattedAlarmMessage(kConfirmTwo, 0, nullptr, fee.c_str(), 50);
        }
        break;
    case STATE_EFFECT:
        disable();
        // Set early because the call below may move on to STATE_REQUESTED before this case has
        // finished.
        m_eState = state;
        // Departure [battle-attribute-effect-missing]: when the effect movie cannot be loaded the request goes
        // at once, where the dialog would wait for the end of a movie that never plays.
        if (!m_pUpgradeEffect->Load("ItemUpgrade_Effect.swf", 0)) {
            OnChangeAttributeEffectEnd();
            // Returning here skips the assignment at the end, which would put STATE_EFFECT back
            // over STATE_REQUESTED.
            return;
        }
        m_pUpgradeEffect->RestartMovie();
        m_pUpgradeEffect->Show(true);
        break;
    case STATE_REQUESTED:
        disable();
        // The dialog has to stay until the server answers. SwitchDialog refuses to close in this
        // state as well.
        m_pExit->ClickEnable(false);
        break;
    case STATE_RESULT:
        disable();
        m_pResult->Show(true);
        break;
    }
    m_eState = state;
}

// Sends the request once the effect movie has ended, then waits for the reply that SetResult
// handles.
void CItemChangeBattleAttributeGui::SendItemChangeBattleAttributePacket()
{
    m_pUpgradeEffect->Show(false);
    CQelSobItem* item = Piece(m_hTarget);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (item && game) {
        const bool offer = m_hOffer != kNoSerial;
        // Bags and offer slots count from 0 here and from 1 in the request, while positions inside
        // a bag are sent unchanged. An offer in bag 0, position 7, chosen slot 2 goes out as 1, 7
        // and 3.
        game->SendItemChangeBattleAttributeReq(m_hNPC, static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1),
                                               static_cast<std::uint8_t>(item->GetItemSlotIdx()),
                                               offer ? static_cast<std::uint8_t>(m_uiOfferBag + 1) : cba::kNone,
                                               offer ? static_cast<std::uint8_t>(m_uiOfferSlot) : cba::kNone,
                                               offer ? static_cast<std::uint8_t>(m_iChosenSlot + 1) : cba::kNone);
    }
    SetState(STATE_REQUESTED);
    m_pCompound->ClickEnable(false);
}

void CItemChangeBattleAttributeGui::OnChangeAttributeEffectEnd(gui::CComponent*)
{
    SendItemChangeBattleAttributePacket();
}

// Handles the server's reply. A refusal leaves target and offer in place and returns to the state
// before the confirmation.
void CItemChangeBattleAttributeGui::SetResult(std::uint16_t resultCode, std::uint8_t attribute)
{
    if (m_hTarget == kNoSerial)
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::HandleEvents : UpgradeItem Must be Present!");
    if (resultCode != kVyrResultOk) {
        SetState(m_hTarget == kNoSerial ? STATE_EMPTY : STATE_ITEMIN);
        return;
    }
    // Without an offer any non-zero attribute counts as success. With one it must be the chosen
    // attribute: slot 2 expects 3, and a 4 plays the failure movie. This has to be decided before
    // DeleteOfferItem resets m_iChosenSlot to -1.
    const bool success =
        attribute != 0 && (m_hOffer == kNoSerial || attribute == static_cast<std::uint8_t>(m_iChosenSlot + 1));
    m_strResultMovie = success ? "ItemUpgrade_Success.swf" : "ItemUpgrade_Fail.swf";
    const bool loaded = m_pResultMovie->Load(m_strResultMovie.c_str(), 0) != 0;
    if (loaded)
        m_pResultMovie->PlayMovie(1);
    // The server has spent the offer.
    DeleteOfferItem(false);
    SetState(STATE_RESULT);
    m_pExit->ClickEnable(true);
    m_pCompound->ClickEnable(false);
}

// Reached from the end of the movie and from the close button. The target stays in place after a
// change, so the player can go on with another one straight away.
void CItemChangeBattleAttributeGui::EndResult()
{
    SetState(m_hTarget != kNoSerial ? STATE_ITEMIN : STATE_EMPTY);
    m_pResult->Show(false);
    m_pResultMovie->PlayMovie(0);
}

void CItemChangeBattleAttributeGui::OnChangeAttributeResultEffectEnd(gui::CComponent*)
{
    EndResult();
}

void CItemChangeBattleAttributeGui::OnClickCloseResult(gui::CComponent*)
{
    EndResult();
}

// Asks for confirmation and sends nothing yet. Outside STATE_ITEMIN a click has no effect.
void CItemChangeBattleAttributeGui::OnClickCompoundBtn(gui::CComponent*)
{
    if (m_eState != STATE_ITEMIN)
        return;
    SetState(STATE_CONFIRM);
    // An offer icon still on the pointer could otherwise be dropped while the question is open.
    NpcItemWindow::EndDrag(cba::kPlaceThisDialog);
}

void CItemChangeBattleAttributeGui::OnClickExitBtn(gui::CComponent*)
{
    if (m_eState == STATE_REQUESTED)
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

// Opening and closing both empty the slots, so no lock in the bag and no item carries over to the
// next use. Closing is refused with -1 while a request is pending.
int CItemChangeBattleAttributeGui::SwitchDialog(bool open)
{
    if (open) {
        NpcItemWindow::Open(*this, [this] {
            // The offer goes before the target, so the neutral picture can return while the target
            // is still there. ResetEffects comes last because both removals start fades that
            // should not be seen on a fresh dialog.
            DeleteOfferItem(false);
            DeleteUpgradeItem();
            SetState(STATE_EMPTY);
            ResetEffects();
            m_pUpgradeEffect->Show(false);
        });
        return 1;
    }
    if (m_eState == STATE_REQUESTED)
        return -1;
    NpcItemWindow::Close(*this, cba::kPlaceThisDialog, [this] {
        if (m_pResult->IsVisible()) {
            m_pResult->Show(false);
            m_pResultMovie->PlayMovie(0);
        }
        Show(false);
        DeleteOfferItem(false);
        DeleteUpgradeItem();
        ResetEffects();
        m_pUpgradeEffect->Unload();
    });
    return 1;
}

// Each movie advances only in its own state, while the slot effects advance in all of them.
void CItemChangeBattleAttributeGui::Update(float elapsed)
{
    if (m_eState == STATE_EFFECT)
        m_pUpgradeEffect->Update(elapsed);
    else if (m_eState == STATE_RESULT)
        m_pResultMovie->Update(elapsed);
    for (stSLOTEFFECT& effect : m_aEffect)
        effect.Update(elapsed);
}

// The order of drawing matters: icons lie at the bottom, then highlight, disabled overlay and slot
// effect, and the two centre layers come last.
void CItemChangeBattleAttributeGui::OnPaint()
{
    if (m_hTarget != kNoSerial)
        m_asurIcon[kTargetSlot].Render();
    if (m_iChosenSlot >= 0)
        m_asurIcon[m_iChosenSlot].Render();
    for (int i = 0; i < kSlots; ++i) {
        // Bit 1 marks a slot where the dragged icon may go and bit 2 the slot under the pointer.
        // Either one shows the highlight.
        if (m_auiFlags[i] != 0)
            m_asurFocus[i].Render();
        m_asurDisable[i].Render();
        // Index 5 of the effects is the front centre layer and not a slot's own effect; it is
        // drawn after the loop.
        if (i < 5)
            m_aEffect[i].surface.Render();
    }
    m_aEffect[cba::kItemEffect].surface.Render();
    m_aEffect[cba::kItemEffectBack].surface.Render();
}

// Ignores its arguments and reads the dialog's present position, so other methods call it with
// zeros to lay everything out again. With the dialog at (100, 50) the first icon covers (244, 251)
// to (276, 283). This also restores an icon that a press has shrunk.
void CItemChangeBattleAttributeGui::OnMove(int, int)
{
    if (!m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle& r = m_artSlot[i];
        for (CSurfaceGui* s : {&m_asurIcon[i], &m_asurFocus[i], &m_asurDisable[i]})
            s->SetRect(at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom);
    }
    for (stSLOTEFFECT& effect : m_aEffect)
        effect.surface.SetRect(at.left + effect.rtRect.left, at.top + effect.rtRect.top, at.left + effect.rtRect.right,
                               at.top + effect.rtRect.bottom);
}

void CItemChangeBattleAttributeGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CItemChangeBattleAttributeGui::OnCaptureMouseWheel(int, short delta, CPos&)
{
    NpcItemWindow::ScrollInfo(m_pInfo, delta);
}

// Highlights the slots that would suit the icon being dragged. The old marks are cleared first, so
// a call with 0, or without a drag, just removes them. The hover bit is left untouched.
void CItemChangeBattleAttributeGui::ShowIconDestination(int on)
{
    for (unsigned int& flags : m_auiFlags)
        flags &= ~1u;
    CIconMoveManager* drag = cba::Drag();
    if (!on || !drag || m_eState >= STATE_EFFECT)
        return;
    // An offer already in the dialog may move to any of the five offer slots and needs no new
    // check.
    if (drag->GetSrcPlace() == cba::kPlaceThisDialog) {
        for (int i = 0; i < 5; ++i)
            m_auiFlags[i] |= 1u;
        return;
    }
    if (drag->GetSrcPlace() != cba::kPlaceBag)
        return;
    CQelSobItem* item = Piece(drag->GetSrcSerial());
    if (!item) {
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::ShowIconDestination : pSobItem is must be present!");
        return;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (!attr) {
        RWS_ASSERT(false, "CItemChangeBattleAttributeGui::ShowIconDestination : pSobItemAttr is must be present!");
        return;
    }
    // While there is no target, an item fit to be one lights only the centre slot. Otherwise the
    // offer slots light up if the item passes as an offer.
    if (m_hTarget == kNoSerial && IsValidTarget(attr))
        m_auiFlags[kTargetSlot] |= 1u;
    else if (IsValidOfferItem(attr))
        for (int i = 0; i < 5; ++i)
            m_auiFlags[i] |= 1u;
}

// Shows the window that belongs to a slot: the target or a hint at the centre, the offer's item,
// or the attribute a free slot stands for.
void CItemChangeBattleAttributeGui::ShowInfoWnd(int show, int slot)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || slot < 0 || slot >= kSlots)
        return;
    if (!show) {
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
        return;
    }
    const CRectangle at = m_pDlgMain->GetScreenRect();
    const int x = at.left + m_artSlot[slot].left, y = at.top + m_artSlot[slot].top;
    if (slot == kTargetSlot) {
        if (CQelSobItem* item = Piece(m_hTarget)) {
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, x, y, item, kDialogId);
        } else {
            // Static, because the info window is given a bare pointer to the text, and that has to
            // remain valid after this method returns. The attribute record further down is static
            // for the same reason.
            static std::wstring text;
            text = DisplayText("DST_ITEMUPGRADE_INFO_ITEM_SLOT");
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, x, y, text.data(), kDialogId);
        }
        return;
    }
    if (m_eState >= STATE_EFFECT)
        return;
    if (m_hOffer != kNoSerial) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, x, y,
                             slot == m_iChosenSlot ? Piece(m_hOffer) : nullptr, kDialogId);
        return;
    }
    static stINFOWND_BATTLEATTR attribute;
    attribute.eDisplayKind = stINFOWND_BATTLEATTR::DISPLAY_UPGRADE;
    // Slots count from 0 and attributes from 1, so slot 2 describes attribute 3. The request and
    // SetResult use the same numbering.
    attribute.byBattleAttribute = static_cast<std::uint8_t>(slot + 1);
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_BATTLEATTR, x, y, &attribute, kDialogId);
}

// A press only notes what is intended; OnMouseUp acts on it if the button is released over the
// same slot.
void CItemChangeBattleAttributeGui::OnMouseDown(const CKey& key)
{
    const int slot = GetChildSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0)
        return;
    const bool dragging = cba::Drag() != nullptr;
    if (!dragging) {
        const CRectangle& r = m_artSlot[slot];
        const CRectangle at = m_pDlgMain->GetScreenRect();
        // Shrinks the icon by two pixels on each side to look pressed, so 32 by 32 becomes 28 by
        // 28. OnMove brings back the full size.
        m_asurIcon[slot].SetRect(at.left + r.left + 2, at.top + r.top + 2, at.left + r.right - 2,
                                 at.top + r.bottom - 2);
        m_iPressed = slot;
    }
    if (m_asurDisable[slot].IsShow())
        return;
    // Button 1 takes an item out and is ignored during a drag. Button 0 picks up the offer, or
    // drops the icon that is being carried.
    if (key.m_nID == 1 && !dragging && IsValidRightBtnProc(slot))
        m_iPendingRight = slot;
    else if (key.m_nID == 0 && (dragging || IsValidIconPickup(slot)))
        m_iPendingLeft = slot;
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (manager)
        manager->GuiCaptureMouse(m_pDlgMain);
    // Pressing both buttons cancels both intentions and gives up the mouse capture.
    if (m_iPendingLeft >= 0 && m_iPendingRight >= 0) {
        m_iPendingLeft = m_iPendingRight = -1;
        if (manager)
            manager->GuiReleaseMouse();
        OnMove(0, 0);
        m_iPressed = -1;
    }
}

// Completes or drops what OnMouseDown noted. The pressed look and the capture are undone first, so
// that they end on every path.
void CItemChangeBattleAttributeGui::OnMouseUp(const CKey& key)
{
    OnMove(0, 0);
    m_iPressed = -1;
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager())
        manager->GuiReleaseMouse();
    const int slot = GetChildSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    // A release outside the slots, or after the dialog was hidden, cancels the click.
    if (slot < 0 || !IsShow()) {
        m_iPendingLeft = m_iPendingRight = -1;
        return;
    }
    CIconMoveManager* drag = cba::Drag();
    if (key.m_nID == 1 && slot == m_iPendingRight && !drag) {
        // Taking out the target takes the offer with it, as an offer can only be judged against a
        // target. At an offer slot only the offer goes.
        if (slot == kTargetSlot)
            DeleteUpgradeItem();
        DeleteOfferItem(false);
        if (m_iHovered >= 0)
            ShowInfoWnd(1, m_iHovered);
    } else if (key.m_nID == 0 && slot == m_iPendingLeft) {
        // A first click on the offer picks it up and a second one over a slot drops it, so the
        // same button does both, depending on whether an icon is being carried.
        if (!drag) {
            if (slot == m_iChosenSlot)
                if (CIconMoveManager* icons = CIconMoveManager::GetInstance())
                    icons->IconMovePickUp(m_hOffer, cba::kPlaceThisDialog, static_cast<std::uint32_t>(slot), 1,
                                          m_asurIcon[slot].GetTexture());
        } else {
            SetItemSlot(drag->GetSrcSerial(), drag->GetSrcPlace(), drag->GetSrcSlotIdx(),
                        static_cast<std::uint32_t>(slot), 1);
        }
    }
    m_iPendingLeft = m_iPendingRight = -1;
}

// Keeps the hover mark and the info window on the slot under the pointer. The window is requested
// only when the slot changes, not at each movement.
void CItemChangeBattleAttributeGui::OnMouseMove(int, int x, int y)
{
    const int slot = GetChildSlotIdx(x, y);
    // Leaving the pressed slot ends its pressed look, but the noted click remains and still counts
    // if the pointer returns before release.
    if (m_iPressed >= 0 && slot != m_iPressed) {
        OnMove(0, 0);
        m_iPressed = -1;
    }
    if (slot < 0) {
        OnMouseOut(nullptr);
        return;
    }
    m_auiFlags[slot] |= 2u;
    if (slot != m_iHovered) {
        if (m_iHovered >= 0)
            m_auiFlags[m_iHovered] &= ~2u;
        m_iHovered = slot;
        ShowInfoWnd(1, slot);
    }
}

void CItemChangeBattleAttributeGui::OnMouseOut(gui::CComponent*)
{
    if (m_iHovered >= 0)
        m_auiFlags[m_iHovered] &= ~2u;
    m_iHovered = -1;
    if (m_iPressed >= 0) {
        OnMove(0, 0);
        m_iPressed = -1;
    }
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared between dialogs, so it is closed only if this one asked for it.
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
}

// Receives the messages linked in Create and hands them to the methods above. Several cases do
// nothing unless the message names this dialog, the player's avatar or an item held here.
void CItemChangeBattleAttributeGui::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (msg.Id == g_EventItemChangeBattleAttributeResult) {
        const auto& r = *static_cast<const SVyrItemChangeBattleAttributeResult*>(msg.pData);
        SetResult(r.wResultCode, r.byBattleAttribute);
    } else if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (!open || open->eDialog != kDialogId || !dialogs)
            return;
        dialogs->OpenDialog(kDialogId, CQelSLGlobal::FindAvatarSerial(), 1);
        dialogs->SwitchBag(true);
        // Kept for the request, which has to name the NPC through which the dialog was opened.
        m_hNPC = open->hSerial;
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog && dialog->iType == DIALOG_EVENT_CLOSE_REQUEST && dialog->iDestDialog == kDialogId && dialogs)
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Only a change to the avatar's own item stacks matters here. The type is a bit mask, so 6
        // contains the stack bit 4 and passes, while 3 does not.
        if (!info || info->hSerialId != CQelSLGlobal::FindAvatarSerial() ||
            !(info->uiUpdateType & cba::kInfoUpdateStack))
            return;
        CInfoWndManager* window = CInfoWndManager::GetInstance();
        if (window && window->GetRequestGui() == kDialogId && m_iHovered >= 0)
            ShowInfoWnd(1, m_iHovered);
        if (m_eState == STATE_ITEMIN)
            SetState(STATE_ITEMIN);
    } else if (msg.Id == g_EventIconMoveClick) {
        // The flag travels in the message's pointer itself.
        ShowIconDestination(static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)));
    } else if (msg.Id == g_EventSobItemDelete) {
        const auto* gone = static_cast<const SQelEventSobItemDelete*>(msg.pData);
        if (!gone)
            return;
        // Losing the offer leaves the target in place, whereas losing the target empties the
        // dialog.
        if (gone->hItemSerialId == m_hOffer) {
            DeleteOfferItem(false);
        } else if (gone->hItemSerialId == m_hTarget) {
            // Let a deleted target go as if the player had taken it out.
            DeleteOfferItem(false);
            DeleteUpgradeItem();
        }
    } else if (msg.Id == g_EventRegisterItemChangeBattleAttribute) {
        const auto* reg = static_cast<const SVyrRegisterItemUpgrade*>(msg.pData);
        CQelSobItem* item = reg ? Piece(reg->hItem) : nullptr;
        if (!item)
            return;
        bool placed = false;
        // Registering an item without a drag fills the target first. Once there is a target, the
        // item goes to offer slot 0 and replaces any offer present, even one in another slot.
        if (m_hTarget == kNoSerial) {
            if (IsValidTarget(item->GetItemAttr()))
                placed = SetItemSlot(reg->hItem, reg->uiPlace, reg->uiSlot, kTargetSlot, 0);
        } else {
            placed = SetItemSlot(reg->hItem, reg->uiPlace, reg->uiSlot, 0, 0);
        }
        if (placed)
            RaiseTop();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventMsgBoxResult) {
        const auto* answer = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        if (!answer || !answer->pcKey)
            return;
        const std::string key = answer->pcKey;
        // Message box answers reach all listeners, so those to other questions are dropped here by
        // their key.
        if (key != kConfirmOne && key != kConfirmTwo)
            return;
        // Any answer other than 1 counts as a no and gives the controls back with the items still
        // in place.
        if (answer->iResult != 1) {
            SetState(STATE_ITEMIN);
            return;
        }
        // The target may have been deleted while the question was open, which also changes the
        // state. A late yes is then ignored.
        if (m_hTarget == kNoSerial || m_eState != STATE_CONFIRM)
            return;
        // The fee is worked out again and compared with the money held now, since that can have
        // changed while the question was open. Having exactly the fee is enough.
        if (Logic_GetKolda() < Fee()) {
            cba::Alarm("DST_LACK_OF_KOLDA");
            SetState(STATE_ITEMIN);
            return;
        }
        // Starts the effect movie; the request itself follows when the movie ends.
        SetState(STATE_EFFECT);
    }
}
