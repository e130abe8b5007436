// The desktop slot list: filled and free slots from the lobby, the selected
// slot made unclickable, and the per-frame deletion countdown.
#include "VyrClient/Client/Main/ui/lobby/CCharSelecterGui.h"

#include <string>
#include <string_view>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFrame.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/text/VyrText.h"

namespace {

// Shows the selected lobby's characters in fixed slots where the slot number equals the lobby
// index. Lobby messages drive it: 4 and 5 rebuild the slots through Refresh, and 6 moves the
// selection and switches between Delete and Recover. Clicking a filled slot stores the index and
// sends message 6, which updates this list in turn, while clicking a free one starts character
// creation. Every slot has two buttons on the same spot, a normal one and one for a character
// awaiting deletion, and byButton records which is in use. Update rewrites the remaining time for
// the latter, and the pictures are painted by hand in OnPaint and OnPostPaint.
constexpr const char* kSelecterPage = "CharSelecter.srf";
constexpr std::uint32_t kSelecterEmpty = 0xFFFFFFFF;

// The lobby must not be null. A true result only says that the index is in range and the lobby is
// not empty, so callers that need the record still check it.
bool SelecterUsable(CLobby* lobby, std::uint8_t index)
{
    return Logic_IsUsableIndex(index, VYR_MAX_LOBBY_CHARACTER, 255) && lobby->GetCharacterCount() > 0;
}

gui::CStaticBox* SelecterLabel(gui::CComponent* parent, const CRectangle& rect, unsigned int style, int size)
{
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    box->CreateFontStd(face, size, 0);
    box->Enable(false);
    return box;
}

gui::CButton* SelecterSlotButton(gui::CComponent* parent, const CRectangle& rect, const char* up, const char* down,
                                 const char* focus)
{
    auto* button = new gui::CButton(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    button->AddSurfaceUp(vyr_lobby::PageSurface(kSelecterPage, up));
    button->AddSurfaceDown(vyr_lobby::PageSurface(kSelecterPage, down));
    // The focus picture also serves as the disabled one, so those two states look the same.
    button->AddSurfaceDisabled(vyr_lobby::PageSurface(kSelecterPage, focus));
    button->AddSurfaceFocus(vyr_lobby::PageSurface(kSelecterPage, focus));
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0x1DD2FF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(0xFFFFFF);
    button->SetTextDownCoordDiff(2, 2);
    return button;
}

} // namespace

CCharSelecterGui::CCharSelecterGui(const char* name) : CQelPLGui(name) {}

// Covers an owner that never called Destroy; after an explicit call m_bLinked is false and nothing
// is repeated.
CCharSelecterGui::~CCharSelecterGui()
{
    if (m_bLinked)
        Destroy();
}

int CCharSelecterGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CharSelecter.srf", "gui\\CharSelecter.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast gives null both when the component is missing and when it is not a button, and the
    // check below turns either into a failed Create.
    m_pDelButton = dynamic_cast<gui::CButton*>(GetComponent("btnCharDel"));
    m_pRecoveryButton = dynamic_cast<gui::CButton*>(GetComponent("btnCharRecovery"));
    if (!m_pRoot || !m_pDelButton || !m_pRecoveryButton)
        return 0;
    vyr_lobby::Backboard(m_Background, "CharMakePart.srf", 233, 605);
    m_srfBar.SetSurface(vyr_lobby::PageSurface("CharSelect_CharInfo.srf", "srfBar"));
    m_pTitle = SelecterLabel(m_pRoot, CRectangle(52, 6, 172, 26), gui::CStaticBox::TEXT_STYLE_LEFT, 90);
    m_pTitle->SetText(DisplayText("DST_LOBBY_CHARACTER_LIST").c_str());

    for (int i = 0; i < kSlots; ++i) {
        sCharSlot& slot = m_aSlot[i];
        // Slots are 54 high with a pitch of 58, leaving gaps of 4. Slot 2 spans 166 to 220, and
        // its text starts at 181, 15 below the top.
        const int top = 50 + 58 * i;
        const int line = 65 + 58 * i;
        const CRectangle rect(13, top, 211, top + 54);
        slot.pBtnChar =
            SelecterSlotButton(m_pRoot, rect, "srfCharSlotBtnUp", "srfCharSlotBtnDown", "srfCharSlotBtnFoc");
        // Shares the rectangle of the normal button, so the two must not be visible together;
        // RefreshSlot and Refresh show one and hide the other.
        slot.pBtnReservated = SelecterSlotButton(m_pRoot, rect, "srfCharReservatedDelSlotBtnUp",
                                                 "srfCharReservatedDelSlotBtnDown", "srfCharReservatedDelSlotBtnFoc");
        // Both buttons report to the same handlers, which find the slot by comparing with InUse,
        // so the callers need no case of their own.
        slot.slotClick = slot.pBtnChar->SigClicked().Connect(this, &CCharSelecterGui::OnClickCharButton);
        slot.slotMove = slot.pBtnChar->SigMouseMove().Connect(this, &CCharSelecterGui::OnMouseButtonMove);
        slot.slotLeave = slot.pBtnChar->SigMouseLeave().Connect(this, &CCharSelecterGui::OnMouseButtonLeave);
        slot.slotResClick = slot.pBtnReservated->SigClicked().Connect(this, &CCharSelecterGui::OnClickCharButton);
        slot.slotResMove = slot.pBtnReservated->SigMouseMove().Connect(this, &CCharSelecterGui::OnMouseButtonMove);
        slot.slotResLeave = slot.pBtnReservated->SigMouseLeave().Connect(this, &CCharSelecterGui::OnMouseButtonLeave);
        slot.pMakeCaption =
            SelecterLabel(m_pRoot, CRectangle(60, line, 180, line + 25), gui::CStaticBox::TEXT_STYLE_CENTER, 90);
        slot.pMakeCaption->SetText(DisplayText("DST_LOBBY_CHARACTER_MAKE").c_str());
        slot.pName =
            SelecterLabel(m_pRoot, CRectangle(75, line, 195, line + 14), gui::CStaticBox::TEXT_STYLE_CENTER, 105);
        slot.pName->SetTextColor(0xFFFFFF, 1);
        slot.pDetail =
            SelecterLabel(m_pRoot, CRectangle(0, line + 17, 200, line + 31), gui::CStaticBox::TEXT_STYLE_RIGHT, 90);
        slot.pDetail->SetTextColor(0xFFFFFF, 1);
        slot.surNewChar.SetSurface(vyr_lobby::PageSurface(kSelecterPage, "srfNewCharacter"));
        slot.surNewCharFoc.SetSurface(vyr_lobby::PageSurface(kSelecterPage, "srfNewCharacter_Foc"));
    }
    m_pDelButton->SetText(DisplayText("DST_LOBBY_DEL_CHAR").c_str());
    m_slotDel = m_pDelButton->SigClicked().Connect(this, &CCharSelecterGui::OnClickDelCharButton);
    m_pRecoveryButton->SetText(DisplayText("DST_LOBBY_RECOVERY_CHAR_INFO").c_str());
    m_slotRecovery = m_pRecoveryButton->SigClicked().Connect(this, &CCharSelecterGui::OnClickRecoveryCharButton);
    // Made after the slots so that it paints after them.
    m_pPostPaintFrame =
        new gui::CFrame(CRectangle(0, 0, 0, 0), m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    // The race and new-character pictures are plain surfaces drawn by this handler. Painting them
    // from the root's own signal would put them beneath the slot buttons.
    m_slotPostPaint = m_pPostPaintFrame->SigPaint().Connect(this, &CCharSelecterGui::OnPostPaint);
    // Makes Update run with the GUI; Destroy must remove it again before the object goes away.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCharSelecterGui::OnPaint);
    LinkMsg(g_EventLobbyMessage, nullptr, 0x8000);
    LinkMsg(g_EventCharStageStateEnter, nullptr, 0x8000);
    // Set once both messages are linked; Destroy and the destructor rely on it.
    m_bLinked = true;
    Show(false);
    return 1;
}

void CCharSelecterGui::Destroy()
{
    // Comes first, so that no update can reach slots whose widgets are being destroyed.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventLobbyMessage);
        UnLinkMsg(g_EventCharStageStateEnter);
        m_bLinked = false;
    }
    m_slotDel = m_slotRecovery = m_slotPaint = m_slotPostPaint = gui::CSlot();
    for (sCharSlot& s : m_aSlot)
        s.slotClick = s.slotMove = s.slotLeave = s.slotResClick = s.slotResMove = s.slotResLeave = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
    // SetPosition, SetDelButton and HandleEvents test these pointers, so they are cleared along
    // with the components.
    m_pRoot = nullptr;
    m_pDelButton = m_pRecoveryButton = nullptr;
}

void CCharSelecterGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    // The background, bar and slot pictures are not child components and do not move with the
    // root, so each gets absolute coordinates. With y = 48, the new-character picture of slot 1
    // sits at 48 + 70 + 58 = 176.
    m_Background.SetPosition(x, y);
    for (int i = 0; i < kSlots; ++i) {
        m_aSlot[i].surNewChar.SetPosition(x + 51, y + 70 + 58 * i);
        m_aSlot[i].surNewCharFoc.SetPosition(x + 51, y + 70 + 58 * i);
        m_aSlot[i].surRace.SetPosition(x + 25, y + 65 + 58 * i);
    }
    m_srfBar.SetPosition(x + 11, y + 519);
}

void CCharSelecterGui::SelectSlot(unsigned char index)
{
    for (int i = 0; i < kSlots; ++i) {
        // The selected slot cannot be clicked again. An index of kSlots or more, such as 255 for
        // no selection, leaves every slot clickable.
        const bool clickable = index >= kSlots || i != index;
        m_aSlot[i].pBtnChar->ClickEnable(clickable);
        m_aSlot[i].pBtnReservated->ClickEnable(clickable);
    }
}

void CCharSelecterGui::SetDelButton()
{
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (!lobby || !m_pDelButton)
        return;
    const std::uint8_t s = lobby->GetSelectedCharacterIndex();
    // Recover appears only for an existing record marked for deletion. Delete is the default, even
    // when nothing is selected.
    bool recover = false;
    if (SelecterUsable(lobby, s)) {
        const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(s);
        recover = c && c->tSummary.charId != kSelecterEmpty && c->bReservatedDelete;
    }
    m_pDelButton->Show(!recover);
    m_pRecoveryButton->Show(recover);
}

// The record must not be null; Refresh checks that and the empty id before calling.
void CCharSelecterGui::RefreshSlot(int i, const sLOBBY_CHARACTER* c)
{
    sCharSlot& slot = m_aSlot[i];
    slot.pName->SetText(LobbyCharacterName(c->tSummary).c_str());
    const bool reserved = c->bReservatedDelete != 0;
    if (reserved) {
        slot.pDetail->SetTextColor(0x4F4FFF, 1);
        // No text is set for a reserved character: the value 1 makes Update write the countdown
        // into this label.
        slot.byButton = 1;
    } else {
        slot.pDetail->SetTextColor(0xFFFFFF, 1);
        slot.pDetail->SetText((std::to_wstring(c->tSummary.byLevel) + L" Lv").c_str());
        slot.byButton = 0;
    }
    slot.pBtnChar->Show(!reserved);
    slot.pBtnReservated->Show(reserved);
    static const char* const kRaces[3][2] = {
        {"srfHuman", "srfHuman_Del"}, {"srfVurevo", "srfVurevo_Del"}, {"srfGumeri", "srfGumeri_Del"}};
    if (c->tSummary.byRace < 3) {
        // The position is read before the picture is changed and put back with the new picture's
        // size, so the place given by SetPosition is kept. The row is the race and column 1 the
        // deletion variant.
        const CRectangle at = slot.surRace.GetRect();
        slot.surRace.SetSurface(vyr_lobby::PageSurface(kSelecterPage, kRaces[c->tSummary.byRace][reserved ? 1 : 0]));
        slot.surRace.SetRectWH(at.left, at.top, slot.surRace.GetWidth(), slot.surRace.GetHeight());
    } else {
        RWS_ASSERT(false, "LMT_UPDATE_CHARACTER_LIST, Invalid race type : " << static_cast<int>(c->tSummary.byRace));
    }
    slot.bHaveChar = 1;
    slot.pMakeCaption->Show(false);
}

// Fills slots up to the character count and turns the rest back into free ones. Without a lobby,
// the slots keep what they show.
void CCharSelecterGui::Refresh()
{
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (!lobby)
        return;
    const int count = lobby->GetCharacterCount();
    for (int i = 0; i < kSlots; ++i) {
        sCharSlot& slot = m_aSlot[i];
        if (i < count) {
            const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(i));
            if (!c || c->tSummary.charId == kSelecterEmpty) {
                RWS_ASSERT(false, "Not exist character of index : " << i);
                continue;
            }
            RefreshSlot(i, c);
            continue;
        }
        slot.pName->SetText(L"");
        slot.pDetail->SetText(L"");
        // With this cleared, OnPostPaint stops drawing the old race picture and a click leads to
        // character creation.
        slot.bHaveChar = 0;
        slot.byButton = 0;
        // A free slot goes back to the normal button, in case it last held a character awaiting
        // deletion.
        slot.pBtnChar->Show(true);
        slot.pBtnReservated->Show(false);
        slot.pMakeCaption->Show(true);
    }
    SetDelButton();
}

void CCharSelecterGui::Update(float)
{
    CLobby* lobby = nullptr;
    bool fetched = false;
    for (int i = 0; i < kSlots; ++i) {
        sCharSlot& slot = m_aSlot[i];
        // Slots without a pending deletion cost nothing here, and the lobby is looked up at most
        // once per call, when the first such slot is met.
        if (!slot.bHaveChar || slot.byButton != 1)
            continue;
        if (!fetched) {
            CLobbyManager* lobbies = CLobbyManager::GetInstance();
            lobby = lobbies ? lobbies->GetLobby(lobbies->GetSelectedServerHandle()) : nullptr;
            fetched = true;
        }
        if (!lobby)
            return;
        const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(i));
        // The slot's flags date from the last refresh while the record is current, so the record
        // is checked again before its time is used.
        if (!c || c->tSummary.charId == kSelecterEmpty || !c->bReservatedDelete)
            continue;
        SLobbyCountdown left = LobbyCountdown(c->fTime_util_Deletion);
        // The list rounds the minutes up, unlike the information panel.
        if (std::string_view(left.pcUnitKey) == "DST_TIME_MINUTE")
            ++left.iNumber;
        const std::wstring text = DisplayText("DST_LOBBY_LEFT_DELETE_TIME") + L" " + std::to_wstring(left.iNumber) +
                                  L" " + DisplayText(left.pcUnitKey);
        slot.pDetail->SetText(text.c_str());
    }
}

void CCharSelecterGui::OnPaint()
{
    m_Background.Render();
    m_srfBar.Render();
}

void CCharSelecterGui::OnPostPaint()
{
    // A filled slot shows its race picture; a free one shows one of two new-character pictures,
    // depending on whether the mouse is over it.
    for (int i = 0; i < kSlots; ++i) {
        sCharSlot& slot = m_aSlot[i];
        if (slot.bHaveChar)
            slot.surRace.Render();
        else if (i == m_byMouseOverSlot)
            slot.surNewChar.Render();
        else
            slot.surNewCharFoc.Render();
    }
}

void CCharSelecterGui::OnClickCharButton(gui::CComponent* component)
{
    for (int i = 0; i < kSlots; ++i) {
        // InUse gives the button currently standing for the slot, so a reserved character's click
        // is matched as well.
        if (m_aSlot[i].InUse() != component)
            continue;
        if (!m_aSlot[i].bHaveChar) {
            // The destination has to be reserved before the exit begins, since the exit handling
            // reads it.
            Vyr_CharStageReservateState(CHAR_STAGE_STATE_MAKE_ENTER);
            Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
            return;
        }
        if (CLobby* lobby = vyr_lobby::SelectedLobby()) {
            lobby->SetSelectedCharacterIndex(static_cast<std::uint8_t>(i));
            // The message comes back through HandleEvents, which then locks this slot and picks
            // Delete or Recover, so neither is done here.
            CVyrEventGenerator::LobbyEvent(6, static_cast<float>(i), 0);
        }
        return;
    }
}

void CCharSelecterGui::OnMouseButtonMove(int, int, int)
{
    // Cleared before the search so that no old slot stays highlighted. The coordinates are not
    // used; each visible button is asked in turn and the first hit wins.
    m_byMouseOverSlot = 255;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].InUse() && m_aSlot[i].InUse()->HasMouseOver()) {
            m_byMouseOverSlot = static_cast<std::uint8_t>(i);
            return;
        }
}

void CCharSelecterGui::OnMouseButtonLeave(gui::CComponent*)
{
    m_byMouseOverSlot = 255;
}

// Works only in the idle stage with a usable selection, and does no more than raise the alarm
// text.
void CCharSelecterGui::OnClickDelCharButton(gui::CComponent*)
{
    if (Vyr_CharStageCurrentState() != CHAR_STAGE_STATE_SELECT_IDLE)
        return;
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (lobby && SelecterUsable(lobby, lobby->GetSelectedCharacterIndex()))
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_DEL_CHARACTER");
}

void CCharSelecterGui::OnClickRecoveryCharButton(gui::CComponent*)
{
    if (Vyr_CharStageCurrentState() != CHAR_STAGE_STATE_SELECT_IDLE)
        return;
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (lobby && SelecterUsable(lobby, lobby->GetSelectedCharacterIndex()))
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_RECOVERY_CHAR");
}

void CCharSelecterGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        // Delete and Recover can be clicked only while the stage is idle; entering any other stage
        // turns both off.
        const int idle =
            static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState == CHAR_STAGE_STATE_SELECT_IDLE ? 1 : 0;
        if (m_pDelButton)
            m_pDelButton->ClickEnable(idle);
        if (m_pRecoveryButton)
            m_pRecoveryButton->ClickEnable(idle);
        return;
    }
    if (msg.Id != g_EventLobbyMessage.GetRegisteredMsgs())
        return;
    const auto* m = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
    // Messages 4 and 5 rebuild the slots but leave their clickability alone; message 6 changes the
    // selection without rebuilding them.
    if (m->byMessage == 4 || m->byMessage == 5) {
        Refresh();
    } else if (m->byMessage == 6) {
        SetDelButton();
        // The index travels as a float. Values outside 0 to 255 become 255, which frees every
        // slot: 3 locks slot 3, while -1 locks none.
        const int index = static_cast<int>(m->fValue);
        SelectSlot(index < 0 || index > 255 ? 255 : static_cast<unsigned char>(index));
    }
}
