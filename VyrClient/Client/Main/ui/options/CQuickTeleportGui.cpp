// The quick teleport dialog: the server's saved places in ten slots, the
// selection, the confirmations and the requests they send.
#include "VyrClient/Client/Main/ui/options/CQuickTeleportGui.h"

#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace cquickteleportgui_detail {

// Drives a dialog of ten places, from the event that opens it to the requests it sends. The
// opening event stores the item's serial and, until a list has been loaded, asks the server for
// it; the load reply fills the slots and opens the dialog. Save, delete and move don't send
// anything themselves: they raise a message box by key, and a later result event with that key
// sends the request with the stored item and selected slot. Those two members are therefore the
// state shared between a click and its answer, and closing through SwitchDialog clears both.
constexpr unsigned short kQuickTeleportPriority = 32767;
constexpr const char* kWriteBox = "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE";
constexpr const char* kOverwriteBox = "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE";
constexpr const char* kDeleteBox = "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE";
constexpr const char* kMoveBox = "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE";

// Slots count from 0 in the code but from 1 in the layout, so "btnPanel" with index 0 gives
// "btnPanel1".
std::string Numbered(const char* name, int index)
{
    return name + std::to_string(index + 1);
}

// Gives null while there is no global object, so callers test the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

std::wstring Formatted(const std::wstring& format, const std::vector<SVyrFormatArg>& args)
{
    std::wstring out;
    VyrFormatText(format, args, out);
    return out;
}

} // namespace cquickteleportgui_detail

using namespace cquickteleportgui_detail;

CQuickTeleportGui::CQuickTeleportGui(const char* name) : CQelPLGui(name) {}

CQuickTeleportGui::~CQuickTeleportGui() = default;

// Returns 1 only when the required components are found and the events are linked. A return of 0
// comes before the linking, so m_bLinked stays false and Destroy skips the unlinking.
int CQuickTeleportGui::Create()
{
    if (!CQelPLGui::Create("gui\\QuickTeleport.rsr", "gui\\QuickTeleport.srf", "gui\\QuickTeleport.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClipping = GetComponent("dlgClippingRect");
    m_pContents = GetComponent("dlgContentsScrolled");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pSave = dynamic_cast<gui::CButton*>(GetComponent("btnSave"));
    m_pMove = dynamic_cast<gui::CButton*>(GetComponent("btnMove"));
    m_pDelete = dynamic_cast<gui::CButton*>(GetComponent("btnDelete"));
    m_pScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    // dynamic_cast gives null for a missing component as well as for one of another type, so this
    // one test covers both.
    if (!m_pRoot || !m_pTitle || !m_pClipping || !m_pContents || !m_pClose || !m_pSave || !m_pMove || !m_pDelete ||
        !m_pScroll)
        return 0;
    m_pTitle->SetText(DisplayText("DST_QUICK_TELEPORT").c_str());
    m_pSave->SetText(DisplayText("DST_SAVE").c_str());
    m_pMove->SetText(DisplayText("DST_MOVE").c_str());
    m_pDelete->SetText(DisplayText("DST_DELETE").c_str());
    // The scroll value is used directly as the distance the contents move up, so the range's end
    // is the furthest shift.
    m_pScroll->SetRange(0, kScrollMax);
    // Value changes and slider drags share one handler. It sets an absolute position, so getting
    // the same value twice changes nothing.
    m_vecSlots.push_back(m_pScroll->SigValueChanged().Connect(this, &CQuickTeleportGui::OnScrollChanged));
    m_vecSlots.push_back(m_pScroll->SigSliderMoved().Connect(this, &CQuickTeleportGui::OnScrollChanged));
    // The wheel signal comes from the GUI manager and not from the list, so the handler has to
    // find out for itself whether the pointer is over the list.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CQuickTeleportGui::OnCaptureWheelMove));
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(i)];
        slot.pPanel = dynamic_cast<gui::CButton*>(GetComponent(Numbered("btnPanel", i)));
        slot.pIcon = GetComponent(Numbered("pnlSlotIcon", i));
        slot.pPosition = dynamic_cast<gui::CStaticBox*>(GetComponent(Numbered("stbPosition", i)));
        slot.pDate = dynamic_cast<gui::CStaticBox*>(GetComponent(Numbered("stbDate", i)));
        slot.pEmpty = dynamic_cast<gui::CStaticBox*>(GetComponent(Numbered("stbEmpty", i)));
        // The icon is not part of this test, so a layout without it still loads. The four others
        // are used later without a null check.
        if (!slot.pPanel || !slot.pPosition || !slot.pDate || !slot.pEmpty)
            return 0;
        // A plain button: a toggle's release never gives the click the selection hangs on, and the
        // selection keeps the chosen panel down itself.
        m_vecSlots.push_back(slot.pPanel->SigClicked().Connect(this, &CQuickTeleportGui::OnClickedBtnPanel));
        // Slot 0 holds the place of the last faint and gets a fixed caption if the layout has a
        // box for it. Slots 1 to 9 start with the "empty" text, matching bEmpty's initial value.
        if (i == 0) {
            if (auto* dead = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDeadPosition")))
                dead->SetText(DisplayText("DST_QUICK_TELEPORT_TO_FAINT_POS").c_str());
        } else {
            slot.pEmpty->SetText(DisplayText("DST_SLOT_EMPTY").c_str());
        }
    }
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CQuickTeleportGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pSave->SigClicked().Connect(this, &CQuickTeleportGui::OnClickedBtnSave));
    m_vecSlots.push_back(m_pMove->SigClicked().Connect(this, &CQuickTeleportGui::OnClickedBtnMove));
    m_vecSlots.push_back(m_pDelete->SigClicked().Connect(this, &CQuickTeleportGui::OnClickedBtnDelete));
    m_pRoot->SetPriority(kQuickTeleportPriority);
    Show(false);
    // Linked last, so that no event reaches slots whose components are not yet bound. Destroy
    // unlinks the same seven events; a new one has to be added to both lists.
    for (RWS::CEventId* id :
         {&g_EventOpenQuickTeleport, &g_EventQuickTeleportLoad, &g_EventQuickTeleportUpdate,
          &g_EventQuickTeleportDelete, &g_EventQuickTeleportMove, &g_EventGameServerChangeOut, &g_EventMsgBoxResult})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// The flag keeps a second call from unlinking again, and the pointers are cleared because the
// components they point to are gone after DestroyComponents.
void CQuickTeleportGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : {&g_EventOpenQuickTeleport, &g_EventQuickTeleportLoad, &g_EventQuickTeleportUpdate,
                                  &g_EventQuickTeleportDelete, &g_EventQuickTeleportMove, &g_EventGameServerChangeOut,
                                  &g_EventMsgBoxResult})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The signal connections are dropped while the components they were made on still exist.
    m_vecSlots.clear();
    DestroyComponents();
    m_aSlot = {};
    m_pTitle = nullptr;
    m_pClipping = m_pContents = nullptr;
    m_pClose = m_pSave = m_pMove = m_pDelete = nullptr;
    m_pScroll = nullptr;
    CQelPLGui::Destroy();
}

// Opening leaves m_hItem alone, because the opening event has stored it before the dialog is
// shown. Closing lifts the pressed panel and forgets selection and item, so the next opening
// starts with nothing chosen.
int CQuickTeleportGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        return 1;
    }
    // With nothing selected the index is 255, far outside the array, hence the test before the
    // access.
    if (m_bySelected < kSlots)
        m_aSlot[m_bySelected].pPanel->SetDown(false);
    m_bySelected = kNoSlot;
    m_hItem = 0xFFFFFFFF;
    Show(false);
    return 1;
}

void CQuickTeleportGui::Open()
{
    // Opening goes through the dialog manager by id; the panel is raised only if it is in fact
    // showing afterwards.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, CDialogManager::INVALID_SERIAL, 1);
    // Opened from the inventory the stone lies in: over it, not under it.
    if (m_pRoot && IsShow())
        m_pRoot->Raise();
}

void CQuickTeleportGui::FillSlot(const sQUICK_TELEPORT_INFO& info)
{
    // The slot number comes with the record and is used as an array index, so numbers from 10 up
    // are dropped.
    if (info.bySlotNum >= kSlots)
        return;
    SSlot& slot = m_aSlot[info.bySlotNum];
    // The record is copied, so the slot does not depend on the event's data after the handler
    // returns.
    slot.sInfo = info;
    slot.pEmpty->SetText(L"");
    std::wstring area;
    // A failed lookup and an empty name are treated alike: the slot is still filled, with a fixed
    // text for the area.
    if (!Logic_GetAreaNameFromTblIDX(info.uiMapNameIndex, area) || area.empty())
        area = L"Not exist terrain name";
    slot.pPosition->SetText(Formatted(DisplayText("DST_QUICK_TELEPORT_SAVE_POS"), {area}).c_str());
    // The arguments go in as year, month, day, hour, minute; the display string's placeholders
    // have to follow that order.
    slot.pDate->SetText(
        Formatted(DisplayText("DST_QUICK_TELEPORT_SAVE_TIME"),
                  {SVyrFormatArg(int(info.wYear)), SVyrFormatArg(int(info.byMonth)), SVyrFormatArg(int(info.byDay)),
                   SVyrFormatArg(int(info.byHour)), SVyrFormatArg(int(info.byMinute))})
            .c_str());
    // This flag, not the texts, decides later whether saving asks to write or to overwrite, and
    // whether delete and move are allowed.
    slot.bEmpty = false;
}

void CQuickTeleportGui::EmptySlot(std::uint8_t index)
{
    if (index >= kSlots)
        return;
    SSlot& slot = m_aSlot[index];
    // Only the slot number in the record is reset; its other fields keep their old values, so
    // bEmpty has to be tested before they are used.
    slot.sInfo.bySlotNum = kNoSlot;
    slot.pEmpty->SetText(DisplayText("DST_SLOT_EMPTY").c_str());
    slot.pPosition->SetText(L"");
    slot.pDate->SetText(L"");
    slot.bEmpty = true;
}

void CQuickTeleportGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventOpenQuickTeleport) {
        // The opening event carries the same record type as a mail attachment; just its serial is
        // read here, as the item's handle.
        const auto* open = static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        if (!open)
            return;
        // Stored before either path below, since the dialog may open at once or only when the load
        // reply arrives.
        m_hItem = open->uiSerial;
        if (m_bLoaded) {
            Open();
            return;
        }
        // The item object is needed just for its place in the bags. The cast turns away a serial
        // that belongs to something other than an item.
        CQelSobManager* sobs = CQelSobManager::GetInstance();
        auto* item = sobs ? dynamic_cast<CQelSobItem*>(sobs->GetSobObject(open->uiSerial)) : nullptr;
        if (!item)
            return;
        // The container goes out one higher than its index, so a parent index of 0 is sent as 1,
        // while the item's own index is sent unchanged. The dialog stays closed until the reply.
        if (CGamePacketGenerator* game = Game())
            game->SendQuickTeleportLoadReq(static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1),
                                           static_cast<std::uint8_t>(item->GetItemSlotIdx()));
    } else if (msg.Id == g_EventQuickTeleportLoad) {
        const auto* load = static_cast<const SVyrEventQuickTeleportLoad*>(msg.pData);
        if (!load)
            return;
        // A null list is skipped, and slots the reply does not name keep their state. Even an
        // empty reply counts as loaded and opens the dialog.
        for (std::uint8_t i = 0; load->pTeleportInfo && i < load->byCount; ++i)
            FillSlot(load->pTeleportInfo[i]);
        m_bLoaded = true;
        Open();
    } else if (msg.Id == g_EventQuickTeleportUpdate) {
        const auto* update = static_cast<const SVyrEventQuickTeleportUpdate*>(msg.pData);
        if (update && update->pTeleportInfo)
            FillSlot(*update->pTeleportInfo);
    } else if (msg.Id == g_EventQuickTeleportDelete) {
        if (const auto* del = static_cast<const SVyrEventQuickTeleportDeleteAndMove*>(msg.pData))
            EmptySlot(del->bySlot);
    } else if (msg.Id == g_EventQuickTeleportMove || msg.Id == g_EventGameServerChangeOut) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventMsgBoxResult) {
        HandleEventsSubMsgBox(msg);
    }
}

void CQuickTeleportGui::HandleEventsSubMsgBox(RWS::CMsg& msg)
{
    // Only a result of 1 goes on to a request; with another result, or without a key, nothing is
    // sent.
    const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
    if (!result || !result->pcKey || result->iResult != 1)
        return;
    CGamePacketGenerator* game = Game();
    if (!game)
        return;
    // Making a string of the key compares the characters, where comparing the two pointers would
    // not.
    const std::string key = result->pcKey;
    // Writing and overwriting differ just in the question asked; both send the same update
    // request.
    if (key == kWriteBox || key == kOverwriteBox)
        game->SendQuickTeleportUpdateReq(m_hItem, m_bySelected);
    else if (key == kDeleteBox)
        game->SendQuickTeleportDelReq(m_hItem, m_bySelected);
    else if (key == kMoveBox)
        game->SendQuickTeleportUseReq(m_hItem, m_bySelected);
}

void CQuickTeleportGui::OnClickedBtnPanel(gui::CComponent* panel)
{
    // The ten panels share this handler, so the slot is found by comparing pointers, and an
    // unknown component leaves the selection as it was.
    std::uint8_t clicked = kNoSlot;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[static_cast<std::size_t>(i)].pPanel == panel)
            clicked = static_cast<std::uint8_t>(i);
    if (clicked == kNoSlot)
        return;
    // A click on the chosen panel clears the choice. With slot 3 selected, clicking 3 gives 255,
    // which matches no index, so the loop lifts the ten panels; clicking 5 leaves just panel 5
    // down.
    m_bySelected = clicked == m_bySelected ? kNoSlot : clicked;
    for (int i = 0; i < kSlots; ++i)
        m_aSlot[static_cast<std::size_t>(i)].pPanel->SetDown(i == m_bySelected);
}

void CQuickTeleportGui::OnClickedBtnSave(gui::CComponent*)
{
    // Slot 0 can't be saved to by the player, so the lower bound is 1; the upper bound catches
    // kNoSlot.
    if (m_bySelected < 1 || m_bySelected >= kSlots)
        return;
    CAlarmManager::GetInstance()->AlarmMessage(m_aSlot[m_bySelected].bEmpty ? kWriteBox : kOverwriteBox);
}

void CQuickTeleportGui::OnClickedBtnDelete(gui::CComponent*)
{
    // The range tests come first, so the array is not read with kNoSlot.
    if (m_bySelected < 1 || m_bySelected >= kSlots || m_aSlot[m_bySelected].bEmpty)
        return;
    CAlarmManager::GetInstance()->AlarmMessage(kDeleteBox);
}

void CQuickTeleportGui::OnClickedBtnMove(gui::CComponent*)
{
    // Unlike save and delete, a move may use slot 0, as long as it holds a place.
    if (m_bySelected >= kSlots || m_aSlot[m_bySelected].bEmpty)
        return;
    CAlarmManager::GetInstance()->AlarmMessage(kMoveBox);
}

void CQuickTeleportGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CQuickTeleportGui::OnScrollChanged(int value)
{
    m_iScrollValue = value;
    if (!m_pContents)
        return;
    // The left edge is kept and the top becomes the negated value: a value of 100 puts the
    // contents' top at -100.
    const CRectangle r = m_pContents->GetPosition();
    m_pContents->SetPosition(r.left, -value);
}

void CQuickTeleportGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pClipping || !m_pContents || !m_pClipping->GetParent())
        return;
    // The parent's children stand in its own frame: the pointer is taken there first.
    gui::CComponent* parent = m_pClipping->GetParent();
    const CRectangle frame = parent->GetScreenRect();
    // The child found at the pointer has to be the clipping panel itself, and the pointer has to
    // be over the contents; otherwise the wheel is ignored.
    if (parent->GetChildComponentReverseAt(pos.x - frame.left, pos.y - frame.top) != m_pClipping ||
        !m_pContents->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    const int max = m_pScroll->GetMaxValue();
    // One notch moves a fifth of the range, and a positive delta scrolls up. With a maximum of 370
    // the fifth is 74, so a delta of 120 gives -74 and one of -60 gives 37. Multiplying before
    // dividing keeps such part notches.
    const int step = static_cast<int>(0.2 * max) * delta / -120;
    // The sum can pass either end: 330 plus 74 is 404, which is cut to 370.
    m_pScroll->SetValue(std::clamp(m_pScroll->GetValue() + step, 0, max), 1);
}
