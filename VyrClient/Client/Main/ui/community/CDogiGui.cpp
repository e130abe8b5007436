// Guild mode takes as many palette rows as the item's colour count allows;
// dojo mode all four. Everything is painted on the avatar's preview model: the
// uniform replaces what the model wore in slot 6 until the window lets go.
// Nothing acts on the confirmation's answer; the server's acceptance of a
// uniform (guild notice 23) ends the lock.
#include "VyrClient/Client/Main/ui/community/CDogiGui.h"

#include <cstring>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NPCTable.h"

namespace cdogi_detail {

constexpr unsigned int kDogiPriority = 0x8000;
// Types of a dialog event aimed at this window that make it close; other types are ignored.
constexpr std::int32_t kDogiLeaveNpc = 0, kDogiRefused = 7;
constexpr std::uint8_t kDogiJobGuild = 14, kDogiJobDojo = 40;
constexpr std::uint8_t kDogiDojoLost = 5;
constexpr std::int32_t kDogiAccepted = 23;
constexpr std::uint32_t kDogiItemBit = 4;
// Places as the icon events number them: the bag an item is dragged from, this window's slot as
// the target of a direct move, and the place whose enable event switches the lock.
constexpr int kDogiBagPlace = 2, kDogiSlotPlace = 18, kDogiLockPlace = 17;
// Measured from the window's corner. The slot's position, the hit test and the tooltip all use
// this pair, while the focus frame is set by hand two pixels further up and left, at 48, 351.
constexpr int kDogiSlotX = 50, kDogiSlotY = 353;
// Cells are 16 pixels wide at a step of 19, which leaves a gap of 3 that belongs to no cell.
// Column 3 starts at 137 + 3 * 19 = 194 and ends at 209.
constexpr int kDogiCellX = 137, kDogiCellY = 334, kDogiCellStep = 19, kDogiCellSize = 16;
constexpr int kDogiPreviewX = 94, kDogiPreviewY = 99, kDogiPreviewW = 132, kDogiPreviewH = 176;
constexpr const char* kDogiAskGuild = "DST_DOGI_ASK_APPLY_CHANGE";
constexpr const char* kDogiAskDojo = "DST_DOJO_DOGI_ASK_APPLY_CHANGE";

// Create links this list, and Destroy or the destructor unlinks it. A message added here also
// needs its branch in HandleEvents.
RWS::CEventId* const kDogiMessages[] = {&g_EventNPCDialogOpen, &g_EventCharObjDelete, &g_EventDirectMoveIcon,
                                        &g_EventDialog,        &g_EventIconMoveClick, &g_EventDojoNotify,
                                        &g_EventSobInfoUpdate, &g_EventNotifyGuild,   &g_EventEnableItemIcon};

// Falls back to an empty surface when the manager is not there, so callers can pass the result on
// without a test.
gui::CSurface DogiSurface(const char* page, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Null both when the name is unknown and when the component is of another class; Create checks for
// that once, for all widgets.
template <class T>
T* DogiComponent(CQelPLGui* gui, const char* name)
{
    return dynamic_cast<T*>(gui->GetComponent(name));
}

// Asks the dialog manager instead of a flag of the window, so the answer is the manager's own view
// of what is open.
bool DogiIsOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(CDogiGui::kDialogId);
}

// Null without an avatar, for instance while the world is not entered, and also when the avatar's
// proxy is of another class. Callers have to allow for both.
CQelSobCharProxy* DogiProxy()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy()) : nullptr;
}

CQelSobCharEquipProxy* DogiPreviewEquip()
{
    CQelSobCharProxy* proxy = DogiProxy();
    return proxy ? proxy->GetUIDogiEquipProxy() : nullptr;
}

// The preview model loads at once: a colour set while it streams would be lost.
void DogiPutOn(CQelSobCharEquipProxy* equip, std::uint32_t tblidx, std::uint8_t grade)
{
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // The flag is shared by the whole resource manager, so its former value is kept and put back
    // below instead of being set to 1.
    const int scheduling = resources ? resources->m_bLoadScheduling : 0;
    if (resources)
        resources->m_bLoadScheduling = 0;
    // The slot is emptied first in either case. With kNone nothing is created afterwards, which
    // makes the same call serve for taking a piece off.
    equip->DeleteEquipItem(CDogiGui::kPreviewSlot);
    if (tblidx != CDogiGui::kNone)
        equip->CreateEquipItem(tblidx, CDogiGui::kPreviewSlot, grade);
    if (resources)
        resources->m_bLoadScheduling = scheduling;
}

// The preview wears the uniform in the slot the window dressed; the world's
// and the status window's models keep theirs in the uniform slot.
void DogiPaintPreview(unsigned char index)
{
    CQelSobCharEquipProxy* equip = DogiPreviewEquip();
    SEquipItem* worn = equip ? equip->GetEquipItem(CDogiGui::kPreviewSlot) : nullptr;
    CQelPLPalette* palette = CQelPLPalette::GetInstance();
    // Nothing worn, a model not there yet or no palette leaves the preview as it is, without a
    // report.
    if (!worn || !worn->pPLItem || !palette)
        return;
    const unsigned int value = palette->GetColor(PALETTETYPE_DOGI, index);
    // The palette value carries red in its lowest byte, then green, then blue. 0x00804020 gives
    // red 0x20, green 0x40 and blue 0x80; the top byte is dropped and the colour is made opaque.
    RwRGBA colour{static_cast<RwUInt8>(value & 0xFF), static_cast<RwUInt8>((value >> 8) & 0xFF),
                  static_cast<RwUInt8>((value >> 16) & 0xFF), 255};
    worn->pPLItem->SetDogiEditedColor(colour);
}

} // namespace cdogi_detail

using namespace cdogi_detail;

CDogiGui::CDogiGui(const char* name) : CQelPLGui(name) {}

// Covers a window deleted without Destroy. Destroy clears both flags, so nothing is unlinked or
// removed twice, and neither the message system nor the manager keeps a pointer to a dead object.
CDogiGui::~CDogiGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : kDogiMessages)
            UnLinkMsg(*id);
    if (m_bBeforeCamera)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
}

// Returns false as soon as the layout or a widget is missing. Messages are linked near the end, so
// a window that failed halfway does not receive events.
bool CDogiGui::Create()
{
    if (!CQelPLGui::Create("gui\\Dogi.rsr", "gui\\Dogi.srf", "gui\\Dogi.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pHelpButton = DogiComponent<gui::CButton>(this, "btnHelp");
    m_pExitButton = DogiComponent<gui::CButton>(this, "btnExit");
    m_pLeftArrow = DogiComponent<gui::CButton>(this, "btnLeftArrow");
    m_pRightArrow = DogiComponent<gui::CButton>(this, "btnRightArrow");
    m_pOKButton = DogiComponent<gui::CButton>(this, "btnOK");
    m_pCancelButton = DogiComponent<gui::CButton>(this, "btnCancel");
    m_pTitle = DogiComponent<gui::CStaticBox>(this, "stbTitle");
    m_pPreviewTitle = DogiComponent<gui::CStaticBox>(this, "stbPreviewDogi");
    m_pSetupTitle = DogiComponent<gui::CStaticBox>(this, "stbSetupDogi");
    // The lines below use these pointers without further tests, so all ten have to be present
    // before any text is set or signal connected.
    if (!m_pRoot || !m_pHelpButton || !m_pExitButton || !m_pLeftArrow || !m_pRightArrow || !m_pOKButton ||
        !m_pCancelButton || !m_pTitle || !m_pPreviewTitle || !m_pSetupTitle)
        return false;

    m_srfBar[0].SetSurface(DogiSurface("GameCommon.srf", "srfBar"));
    m_srfBar[0].SetPositionfromParent(10, 35);
    m_srfBar[1].SetSurface(DogiSurface("GameCommon.srf", "srfBar"));
    m_srfBar[1].SetPositionfromParent(10, 300);
    m_srfCharacterBack.SetSurface(DogiSurface("Dogi.srf", "srfCharacterBackground"));
    m_srfCharacterBack.SetPositionfromParent(50, 71);
    m_srfDogiBack.SetSurface(DogiSurface("Dogi.srf", "srfDogiBackground"));
    m_srfDogiBack.SetPositionfromParent(15, 318);
    m_srfSlotFocus.SetSurface(DogiSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_srfSlotFocus.SetPositionfromParent(48, 351);
    m_srfPreview.SetSize(kDogiPreviewW, kDogiPreviewH);
    for (int row = 0; row < kPaletteRows; ++row) {
        m_srfRowCover[static_cast<std::size_t>(row)].SetSurface(DogiSurface("Dogi.srf", "srfColorDiable"));
        // A cover starts one pixel up and left of its row of cells: row 2 is covered from y 333 +
        // 38 = 371, while its cells start at 372.
        m_srfRowCover[static_cast<std::size_t>(row)].SetPositionfromParent(136, 333 + kDogiCellStep * row);
    }
    // The slot can fail to be created without failing the window. The result is kept because
    // SetDogi, UnsetDogi, OnPaint and others test it before they touch the slot.
    m_bSlotMade = m_DogiSlot.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_SOB, 0) != 0;
    m_DogiSlot.SetPosition_fromParent(kDogiSlotX, kDogiSlotY);

    m_pTitle->SetPosition(30, 2);
    m_pTitle->SetText(DisplayText("DST_DOGI_SETUP").c_str());
    m_pPreviewTitle->SetText(DisplayText("DST_DOGI_PREVIEW").c_str());
    m_pSetupTitle->SetText(DisplayText("DST_DOGI_COLOR").c_str());
    m_pOKButton->SetText(DisplayText("DST_MSG_BTN_OK").c_str());
    m_pCancelButton->SetText(DisplayText("DST_MSG_BTN_CANCEL").c_str());

    m_vecSlots.push_back(m_pHelpButton->SigClicked().Connect(this, &CDogiGui::OnClicked_HelpButton));
    m_vecSlots.push_back(m_pExitButton->SigClicked().Connect(this, &CDogiGui::OnClicked_ExitButton));
    m_vecSlots.push_back(m_pLeftArrow->SigPressed().Connect(this, &CDogiGui::OnPressed_LeftArrow));
    m_vecSlots.push_back(m_pLeftArrow->SigReleased().Connect(this, &CDogiGui::OnReleased_Arrow));
    m_vecSlots.push_back(m_pRightArrow->SigPressed().Connect(this, &CDogiGui::OnPressed_RightArrow));
    m_vecSlots.push_back(m_pRightArrow->SigReleased().Connect(this, &CDogiGui::OnReleased_Arrow));
    m_vecSlots.push_back(m_pOKButton->SigClicked().Connect(this, &CDogiGui::OnClicked_OKButton));
    // Cancel shares the exit button's handler, so both leave through Close and its cleanup.
    m_vecSlots.push_back(m_pCancelButton->SigClicked().Connect(this, &CDogiGui::OnClicked_ExitButton));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CDogiGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CDogiGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CDogiGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CDogiGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CDogiGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CDogiGui::OnPaint));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        this, &CDogiGui::OnCaptureMouseDown));
    // The surfaces know just their offset from the window so far. This first call gives them a
    // screen position before any move signal comes.
    OnMove(0, 0);
    for (RWS::CEventId* id : kDogiMessages)
        LinkMsg(*id, nullptr, kDogiPriority);
    m_bLinked = true;
    // The window stays linked while hidden, since it is a message, the opening of an NPC dialog,
    // that brings it up.
    Show(false);
    return true;
}

// The order matters: the update callback and the slot, which was created on the root component, go
// first, then the signal connections, and the components last. Each flag is cleared after its
// step, so a second call skips it.
void CDogiGui::Destroy()
{
    if (m_bBeforeCamera) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
        m_bBeforeCamera = false;
    }
    if (m_bSlotMade)
        m_DogiSlot.Destroy();
    m_bSlotMade = false;
    if (m_bLinked)
        for (RWS::CEventId* id : kDogiMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    m_srfPreview.UnsetTexture();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Goes through the dialog manager instead of hiding the window directly, so that DogiIsOpen and
// the screen agree.
void CDogiGui::Close()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// The info window is shared by the whole interface. It is hidden here just when this dialog asked
// for it, so another window's tooltip stays up.
void CDogiGui::HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Returns 1 when the window was opened or closed and -1 when it can't open. Opening relies on
// m_hNPCSerial, which HandleEvents stores before it asks the manager.
int CDogiGui::SwitchDialog(bool open)
{
    if (!open) {
        Clear();
        Logic_CancelNpcFacing();
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance()) {
            // Clear has already reset the mode and the NPC, so it is no longer known which
            // question was asked; both are deleted by their keys.
            boxes->DeleteMsgBox(kDogiAskGuild);
            boxes->DeleteMsgBox(kDogiAskDojo);
        }
        Show(false);
        return 1;
    }
    // The flag keeps the callback from being registered twice when the window is opened while it
    // is already open.
    if (!m_bBeforeCamera)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance()) {
            guis->AddUpdateBeforeFunc(this);
            m_bBeforeCamera = true;
        }
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const sNPC_TBLDAT* npc = m_hNPCSerial == kNone ? nullptr : Logic_GetNPCDataFromSob(m_hNPCSerial);
    // The window needs an avatar to dress and an NPC of one of the two jobs. The serial is tested
    // against kNone first, so no lookup is made without an NPC.
    if (!avatar || !npc || (npc->byJob != kDogiJobGuild && npc->byJob != kDogiJobDojo)) {
        if (!avatar)
            RWS_WARNING(false, "Not exist sob avatar instance");
        else if (!npc)
            RWS_WARNING(false, "Not exist npc table of handle : " << m_hNPCSerial);
        else
            RWS_WARNING(false, "Wrong npc job type");
        // The callback was added before the checks, so a refused opening has to take it out again.
        if (m_bBeforeCamera) {
            CQelPLGuiManager::GetInstance()->RemoveUpdateBeforeFuncWithoutRefCheck(this);
            m_bBeforeCamera = false;
        }
        Logic_CancelNpcFacing();
        return -1;
    }
    m_bDojoMode = npc->byJob == kDogiJobDojo;
    // Guild mode starts with no usable row; SetDogi raises the number once it knows the item's
    // colour count.
    m_iUsableRows = m_bDojoMode ? kPaletteRows : 0;
    // Remembered before anything is painted, because Clear needs it to set the avatar's colour
    // back.
    m_byStartColor = Logic_GetDogiItemColor(avatar, true);
    m_uiDojoIndex = npc->contentsTblidx;
    Show(true);
    return 1;
}

// Runs while the window is registered with the manager, from SwitchDialog(true) to Clear. It
// fetches the freshly rendered model and hands it to the preview surface; when the render or the
// load gives nothing, the surface keeps the texture it has.
void CDogiGui::UpdateBeforeCamera(float)
{
    CQelSobCharProxy* proxy = DogiProxy();
    if (!proxy) {
        RWS_ASSERT(false, "Not exist avatar proxy");
        return;
    }
    if (RwTexture* render = proxy->UIPcDogiWndRender(); render && m_texPreview.Load(render))
        m_srfPreview.SetTexture(&m_texPreview, 0);
}

// Puts an item into the slot and dresses the preview in it, returning true if that worked. It
// refuses while the lock is on. The former item is released first, so a failure further down
// leaves the slot empty and does not bring the former one back.
bool CDogiGui::SetDogi(unsigned int serial)
{
    if (m_bLock || !m_bSlotMade)
        return false;
    UnsetDogi();
    if (!m_DogiSlot.SetIcon(serial, 1)) {
        RWS_ASSERT(false, "Can not register dogi item");
        return false;
    }
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!item || !attr) {
        RWS_ASSERT(false, "Invalid item pointer");
        UnsetDogi();
        return false;
    }
    // Greys the item out in the bag while it lies in the slot. The failures below call UnsetDogi,
    // which sends the opposite event, so the icon does not stay disabled.
    CVyrEventGenerator::EnableItemIcon(0, kDogiBagPlace, item->GetItemSlotIdx(),
                                       static_cast<int>(item->GetParentItemSlotIdx()));
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "Not exist item table");
        UnsetDogi();
        return false;
    }
    // Dojo mode skips the count, since SwitchDialog already opened all rows.
    if (!m_bDojoMode) {
        const int colours = record->byDogi_Color_Count;
        // Just whole rows are accepted. With eight columns a count of 24 gives 24 / 8 = 3 rows,
        // and the fourth stays covered; a count such as 12 is refused, as it would leave a row
        // half usable.
        if (colours != 8 && colours != 16 && colours != 24 && colours != 32) {
            RWS_ASSERT(false, "Invalid dogi color type");
            UnsetDogi();
            return false;
        }
        m_iUsableRows = colours / kPaletteColumns;
    }
    RegisterDogiItem(attr->GetTblIdx(), attr->m_byGrade);
    return true;
}

// Undoes SetDogi: the bag icon is enabled again, the slot emptied and the preview handed to
// UnregisterDogiIem. An item that no longer exists just skips the icon event.
void CDogiGui::UnsetDogi()
{
    if (!m_bSlotMade)
        return;
    if (auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_DogiSlot.GetSerial())))
        CVyrEventGenerator::EnableItemIcon(1, kDogiBagPlace, item->GetItemSlotIdx(),
                                           static_cast<int>(item->GetParentItemSlotIdx()));
    // Has to follow the lookup above, which reads the serial from the slot.
    m_DogiSlot.Clear();
    UnregisterDogiIem();
}

void CDogiGui::RegisterDogiItem(unsigned int tblidx, unsigned char grade)
{
    UnregisterDogiIem();
    CQelSobCharEquipProxy* equip = DogiPreviewEquip();
    if (!equip) {
        RWS_ASSERT(false, "Not exist avatar proxy");
        return;
    }
    const SEquipItem* worn = equip->GetEquipItem(kPreviewSlot);
    // Id and grade are copied before DogiPutOn runs, because that call deletes the worn piece.
    // kNone records an empty slot.
    m_uiOldTblidx = worn ? worn->uiItemTblId : kNone;
    m_byOldGrade = worn ? worn->byGrade : 0;
    DogiPutOn(equip, tblidx, grade);
}

void CDogiGui::UnregisterDogiIem()
{
    if (CQelSobCharEquipProxy* equip = DogiPreviewEquip()) {
        const SEquipItem* worn = equip->GetEquipItem(kPreviewSlot);
        const std::uint32_t now = worn ? worn->uiItemTblId : kNone;
        // The model is rebuilt just when the ids differ, which spares the immediate load when the
        // right piece is already worn.
        if (now != m_uiOldTblidx)
            DogiPutOn(equip, m_uiOldTblidx, m_byOldGrade);
    }
    m_uiOldTblidx = kNone;
    m_byOldGrade = 0;
}

// Paints the preview and remembers the index for the OK button; nothing is sent to the server
// here.
void CDogiGui::SelectColor(unsigned char index)
{
    // Both limits count cells. With two usable rows of eight, index 15 passes and 16 is dropped.
    // In guild mode the rows are zero until a uniform is registered, so the click ends here
    // silently; in dojo mode it gets as far as the message below.
    if (index >= kPaletteRows * kPaletteColumns || index >= m_iUsableRows * kPaletteColumns)
        return;
    if (!m_bSlotMade || m_DogiSlot.GetSerial() == kNone) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_DOGI_MUST_REGI_DOGI_SLOT");
        return;
    }
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist sob avatar instance");
        return;
    }
    DogiPaintPreview(index);
    m_bySelectedColor = index;
}

// Brings the window back to its state before opening. The steps come before the fields are reset
// because they still read them: UnsetDogi the slot, the colour restore both indexes.
void CDogiGui::Clear()
{
    if (m_bBeforeCamera) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
        m_bBeforeCamera = false;
    }
    HideOwnTooltip();
    UnsetDogi();
    // Without a start colour there is nothing to go back to. If no colour was picked, the selected
    // index is still kNoIndex, which differs from a real start colour, so the restore runs then
    // too.
    if (m_byStartColor != kNoIndex && m_bySelectedColor != m_byStartColor)
        if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
            Logic_SetDogiItemColor(avatar, m_byStartColor, true, false);
    m_bFocus = m_bDragFocus = m_bLock = false;
    m_byLeftPress = m_byRightPress = kNoIndex;
    m_hNPCSerial = kNone;
    m_bySelectedColor = m_byStartColor = kNoIndex;
    m_uiDojoIndex = kNone;
    m_bDojoMode = false;
    m_iUsableRows = 0;
}

// Called on mouse moves over the slot. It asks for the tooltip once: while an item tooltip is up
// or this dialog holds the info window, it returns early.
void CDogiGui::CheckInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || !m_bSlotMade || m_DogiSlot.GetSerial() == kNone)
        return;
    if (info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_ITEM || info->GetRequestGui() == kDialogId)
        return;
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_DogiSlot.GetSerial()));
    if (!item)
        return;
    // The info window wants screen coordinates, so the slot's offset is added to the window's
    // corner.
    const CRectangle s = m_pRoot->GetScreenRect();
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, s.left + kDogiSlotX, s.top + kDogiSlotY, item,
                         kDialogId);
}

// Turns a point measured from the window's corner into a palette index, kSlotHit or kNoIndex. With
// eight columns, 160, 355 lies in column 1 (156 to 171) and row 1 (353 to 368) and gives 1 * 8 + 1
// = 9. A point at x 154 falls into the gap between two columns and hits nothing.
std::uint8_t CDogiGui::PtinSlot(int x, int y) const
{
    for (int row = 0; row < kPaletteRows; ++row)
        for (int column = 0; column < kPaletteColumns; ++column) {
            const int left = kDogiCellX + kDogiCellStep * column, top = kDogiCellY + kDogiCellStep * row;
            if (x >= left && x < left + kDogiCellSize && y >= top && y < top + kDogiCellSize)
                return static_cast<std::uint8_t>(row * kPaletteColumns + column);
        }
    if (x >= kDogiSlotX && x < kDogiSlotX + m_DogiSlot.GetWidth() && y >= kDogiSlotY &&
        y < kDogiSlotY + m_DogiSlot.GetHeight())
        return kSlotHit;
    return kNoIndex;
}

// Tells OnPaint which rows to grey out. In guild mode that is all of them without a uniform; with
// one of 16 colours, rows 0 and 1 are free and 2 and 3 covered. Dojo mode covers none.
bool CDogiGui::IsRowCovered(int row) const
{
    if (m_bDojoMode || row < 0 || row >= kPaletteRows)
        return false;
    const bool registered = m_bSlotMade && m_DogiSlot.GetSerial() != kNone;
    return !registered || row >= m_iUsableRows;
}

void CDogiGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled ahead of the null test below, because here empty data has a meaning: nothing is
    // being carried, and the slot's highlight has to go out.
    if (msg.Id == g_EventIconMoveClick) {
        CIconMoveManager* icons = CIconMoveManager::GetInstance();
        const bool picked = msg.pData != nullptr && icons && icons->IsPickedUp() &&
                            icons->GetSrcPlace() == static_cast<std::uint32_t>(kDogiBagPlace);
        const sITEM_TBLDAT* record = picked ? Logic_GetItemDataFromSob(icons->GetSrcSerial()) : nullptr;
        if (picked && !record)
            RWS_ASSERT(false, "Not exist item table of handle : " << icons->GetSrcSerial());
        // The slot lights up just for a uniform taken from the bag, the same two conditions
        // OnMouseUp sets for a drop.
        m_bDragFocus = record && record->byItem_Type == kDogiType;
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (open->eDialog != kDialogId)
            return;
        if (m_hNPCSerial != kNone && open->hSerial != m_hNPCSerial) {
            // Another NPC: the player talks to it again once this window is gone.
            Close();
            return;
        }
        // Stored before OpenDialog, as SwitchDialog looks the NPC up by this serial. If the
        // manager does not answer 1, it is taken back, or the next NPC would be treated as a
        // second one and refused.
        m_hNPCSerial = open->hSerial;
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (!dialogs || dialogs->OpenDialog(kDialogId, m_hNPCSerial, 1) != 1)
            m_hNPCSerial = kNone;
    } else if (msg.Id == g_EventCharObjDelete) {
        // The NPC this window belongs to has left the world, so there is nobody left to apply the
        // colour.
        if (m_hNPCSerial != kNone && static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hNPCSerial)
            Close();
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iDestDialog == kDialogId && (dialog->iType == kDogiLeaveNpc || dialog->iType == kDogiRefused))
            Close();
    } else if (msg.Id == g_EventDirectMoveIcon) {
        const auto* move = static_cast<const SVyrEventDirectMoveIcon*>(msg.pData);
        if (DogiIsOpen() && move->uiDestPlace == static_cast<std::uint32_t>(kDogiSlotPlace)) {
            // The tooltip may still show the item now being replaced. SetDogi would not hide it,
            // so this comes first.
            HideOwnTooltip();
            SetDogi(move->uiSrcSerial);
        }
    } else if (msg.Id == g_EventDojoNotify) {
        const auto& e = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        if (DogiIsOpen() && e.byDojoEventType == kDogiDojoLost && e.uiParam == m_uiDojoIndex)
            Clear();
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Passes just changes of the avatar's own items while the window is in use; other objects'
        // updates arrive through the same message.
        if (!DogiIsOpen() || m_hNPCSerial == kNone || update->hSerialId != Logic_GetAvatarHandle() ||
            !Logic_IsUpdateType(kDogiItemBit, update))
            return;
        // The registered item is gone, for instance used up or dropped. The slot is cleared
        // directly instead of through UnsetDogi, since there is no item left whose bag icon could
        // be enabled.
        if (m_bSlotMade && m_DogiSlot.GetSerial() != kNone && !CQelSobManager::Find(m_DogiSlot.GetSerial())) {
            HideOwnTooltip();
            m_DogiSlot.Clear();
            UnregisterDogiIem();
        }
    } else if (msg.Id == g_EventNotifyGuild) {
        if (static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType == kDogiAccepted)
            m_bLock = false;
    } else if (msg.Id == g_EventEnableItemIcon) {
        const auto* icon = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        // The flag is inverted: a disabling event for this place sets the lock and an enabling one
        // lifts it.
        if (DogiIsOpen() && icon->ePlace == kDogiLockPlace)
            m_bLock = !icon->bEnable;
    }
}

void CDogiGui::OnClicked_HelpButton(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CDogiGui::OnClicked_ExitButton(gui::CComponent*)
{
    Close();
}

// The left arrow turns the model right and the right arrow turns it left. The turn goes on from
// press to release, so these handlers hang on the pressed signal and not on clicked.
void CDogiGui::OnPressed_LeftArrow(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = DogiProxy())
        proxy->PcDogiRotateRight();
    else
        RWS_ASSERT(false, "Not exist avatar proxy");
}

void CDogiGui::OnPressed_RightArrow(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = DogiProxy())
        proxy->PcDogiRotateLeft();
    else
        RWS_ASSERT(false, "Not exist avatar proxy");
}

// Serves both arrows, as stopping does not depend on the direction.
void CDogiGui::OnReleased_Arrow(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = DogiProxy())
        proxy->PcDogiRotateStop();
    else
        RWS_ASSERT(false, "Not exist avatar proxy");
}

void CDogiGui::OnClicked_OKButton(gui::CComponent*)
{
    const sNPC_TBLDAT* npc = m_hNPCSerial == kNone ? nullptr : Logic_GetNPCDataFromSob(m_hNPCSerial);
    if (!npc) {
        RWS_ASSERT(false, "Not exist npc table of handle : " << m_hNPCSerial);
        return;
    }
    // The question follows the NPC's job as it is now, read again from its table. Any other job
    // gives null and ends in the assertion below.
    const char* key = npc->byJob == kDogiJobDojo ? kDogiAskDojo : npc->byJob == kDogiJobGuild ? kDogiAskGuild : nullptr;
    if (!key) {
        RWS_ASSERT(false, "Wrong npc job type");
        return;
    }
    sMsgBoxData data;
    sMsgDogiColor chosen;
    chosen.hItem = GetDogiSerial();
    chosen.byColorIndex = m_bySelectedColor;
    chosen.Write(data);
    data.hNPCHandle = m_hNPCSerial;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!alarms)
        return;
    alarms->AlarmMessage(key, 0, &data);
    // The lock is set just when the question is really on screen. Without this test, an alarm that
    // opened no box would lock the slot with nothing to answer.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance(); boxes && boxes->GetMsgBox(key))
        m_bLock = true;
}

void CDogiGui::OnMouseDown(const CKey& key)
{
    // Button 0 is kept as the left press and button 1 as the right one; other buttons are ignored.
    if (key.m_nID != 0 && key.m_nID != 1)
        return;
    const std::uint8_t hit = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (hit == kNoIndex)
        return;
    (key.m_nID == 0 ? m_byLeftPress : m_byRightPress) = hit;
    // Captured so that the release reaches this window even if the mouse has left it by then.
    // Without that the remembered press would stay behind.
    m_pRoot->CaptureMouse();
}

// A release acts just when it hits the same cell or slot as the press did, so a press can be
// called off by moving away before letting go.
void CDogiGui::OnMouseUp(const CKey& key)
{
    m_pRoot->ReleaseMouse();
    const std::uint8_t hit = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    const bool dragging = icons && icons->IsPickedUp();
    if (key.m_nID == 1 && hit != kNoIndex && hit == m_byRightPress && !dragging) {
        HideOwnTooltip();
        UnsetDogi();
        // Guild mode takes its rows from the item, so they go with it. Dojo mode keeps all of
        // them.
        if (!m_bDojoMode)
            m_iUsableRows = 0;
    } else if (key.m_nID == 0 && hit != kNoIndex && hit == m_byLeftPress) {
        // A drop counts just for icons carried from the bag; one from any other place stays on the
        // cursor.
        if (hit == kSlotHit && dragging && icons->GetSrcPlace() == static_cast<std::uint32_t>(kDogiBagPlace)) {
            const std::uint32_t serial = icons->GetSrcSerial();
            const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(serial);
            if (!record) {
                RWS_ASSERT(false, "Not exist ITEM TABLE of handle : " << serial);
            } else if (record->byItem_Type != kDogiType) {
                if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                    alarms->AlarmMessage("DST_DOGI_ONLY_REGISTER_DOGI_ITEM");
            } else if (SetDogi(serial)) {
                icons->IconMoveEnd();
            }
        } else if (hit < kPaletteRows * kPaletteColumns && !dragging) {
            SelectColor(hit);
        }
    }
    m_byLeftPress = m_byRightPress = kNoIndex;
}

// The arguments are ignored; the position is read from the root component, which lets Create call
// this with zeros.
void CDogiGui::OnMove(int, int)
{
    const CRectangle s = m_pRoot->GetScreenRect();
    for (CSurfaceGui* single : {&m_srfBar[0], &m_srfBar[1], &m_srfCharacterBack, &m_srfDogiBack, &m_srfSlotFocus})
        single->SetPositionbyParent(s.left, s.top);
    for (CSurfaceGui& cover : m_srfRowCover)
        cover.SetPositionbyParent(s.left, s.top);
    // The preview gets a finished screen position, as it has no stored offset. With the window at
    // 100, 200 it lands at 194, 299.
    m_srfPreview.SetPosition(s.left + kDogiPreviewX, s.top + kDogiPreviewY);
    if (m_bSlotMade)
        m_DogiSlot.SetParentPosition(s.left, s.top);
}

// Keeps the slot's highlight in step with the mouse and shows the item's tooltip while the pointer
// is over it.
void CDogiGui::OnMouseMove(int, int x, int y)
{
    if (PtinSlot(x, y) == kSlotHit) {
        m_bFocus = true;
        CheckInfoWindow();
        return;
    }
    m_bFocus = false;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CDogiGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Later surfaces cover earlier ones: backgrounds, then the model, then the row covers, the slot
// and its focus frame.
void CDogiGui::OnPaint()
{
    for (CSurfaceGui* single : {&m_srfBar[0], &m_srfBar[1], &m_srfCharacterBack, &m_srfDogiBack})
        single->Render();
    // There is no texture until UpdateBeforeCamera has delivered a first render, so the preview
    // area shows just its background until then.
    if (m_srfPreview.GetTexture())
        m_srfPreview.Render();
    for (int row = 0; row < kPaletteRows; ++row)
        if (IsRowCovered(row))
            m_srfRowCover[static_cast<std::size_t>(row)].Render();
    if (m_bSlotMade)
        m_DogiSlot.Paint(false);
    // Drawn last so that it lies on top of the item's icon. Hovering and carrying a uniform light
    // it independently of each other.
    if (m_bFocus || m_bDragFocus)
        m_srfSlotFocus.Render();
}

void CDogiGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
