/*
 * Builds a scrolling list of buttons for the observer bar and carries out the one clicked.
 * PopupType clears the old records, adds those of the chosen kind and has FinishMenu add Cancel
 * and lay them out. Each record holds a value whose meaning depends on m_eType: a menu index, a
 * player handle or an index into the stored match list. SetTolvarInfo only stores that list, so it
 * must come before the PopupType call that shows it. A click acts on its value and then posts a
 * close.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CGMPopupGui.h"

#include <algorithm>
#include <SDL3/SDL_log.h>
#include <cstring>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cgmpopup_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
// A player's handle could equal this value too, so clicks test the record's bCancel flag and not
// the number.
constexpr std::uint32_t kCancelValue = 100;
constexpr int kLeft = 7;
constexpr int kTop = 16;
// Row k sits at 16 + 24 * k, so the third row is at 64.
constexpr int kStep = 24;
// Captions fit a buffer of 32 wide characters.
constexpr std::size_t kCaptionUnits = 31;
// These two captions also serve as commands: OnClicked_Buttons compares the button's text with
// them to choose the request.
const wchar_t* const kTolvarGate = L"Tolvar gate";
const wchar_t* const kWorld = L"World";

std::wstring Caption(std::wstring text)
{
    // Cut to 31 so that the closing zero still fits.
    if (text.size() > kCaptionUnits)
        text.resize(kCaptionUnits);
    return text;
}

std::wstring Numbered(const wchar_t* prefix, unsigned int n)
{
    return Caption(prefix + std::to_wstring(n));
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CQelWorldConceptQVT* RunningMatch()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

} // namespace cgmpopup_detail

CGMPopupGui::CGMPopupGui(const char* name) : CQelPLGui(name) {}

CGMPopupGui::~CGMPopupGui() = default;

bool CGMPopupGui::Create()
{
    if (!CQelPLGui::Create("gui\\Observer.rsr", "gui\\GMPopup.srf", "gui\\GMPopup.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    if (!m_pRoot || !m_pScroll)
        return false;
    m_pRoot->SetPriority(32567);
    m_slotScroll = m_pScroll->SigValueChanged().Connect(this, &CGMPopupGui::OnScrollChanged);
    m_slotSlider = m_pScroll->SigSliderMoved().Connect(this, &CGMPopupGui::OnScrollChanged);
    m_slotWheel = guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CGMPopupGui::OnCaptureWheelMove);
    Show(false);
    return true;
}

void CGMPopupGui::Destroy()
{
    // Comes first because it resets the scroll bar and deletes the buttons, which needs both
    // m_pScroll and the parent window still in place.
    RemoveAllMenu();
    m_slotScroll = gui::CSlot();
    m_slotSlider = gui::CSlot();
    m_slotWheel = gui::CSlot();
    DestroyComponents();
    m_pScroll = nullptr;
    CQelPLGui::Destroy();
}

int CGMPopupGui::SwitchDialog(bool bOpen)
{
    if (bOpen) {
        // Counts openings, so that a close posted from an earlier one can be told from the present
        // one.
        ++m_uiShowing;
        Show(true);
        return 1;
    }
    Show(false);
    // Closing discards the menu, so PopupType has to fill it again for the next opening.
    m_eType = POPUP_NONE;
    RemoveAllMenu();
    return 1;
}

// Creates a button at the top of the window; FinishMenu gives it its real row. The record receives
// the button and its click connection, and stays responsible for the button until RemoveAllMenu
// deletes it.
gui::CButton* CGMPopupGui::AddButton(sPopButton* record, const wchar_t* caption)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    auto* button = new gui::CButton(CRectangle(7, 0, 138, 23), m_pRoot, surfaces, false);
    const gui::CSurface up = surfaces->GetSurface("GMPopup.srf", "srfBtnButtonUp");
    button->AddSurfaceUp(up);
    button->AddSurfaceFocus(up);
    button->AddSurfaceDisabled(up);
    button->AddSurfaceDown(surfaces->GetSurface("GMPopup.srf", "srfBtnButtonDown"));
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0x1DD2FF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(0xB4B4B4);
    button->SetTextDownCoordDiff(2, 2);
    button->SetText(caption);
    record->pButton = button;
    record->slotClick = button->SigClicked().Connect(this, &CGMPopupGui::OnClicked_Buttons);
    return button;
}

void CGMPopupGui::Append(std::uint32_t value, const std::wstring& caption, bool clickable)
{
    auto record = std::make_unique<sPopButton>();
    record->uiValue = value;
    // The record lives on the heap, so the pointer passed here stays good when its owner is moved
    // into the list.
    gui::CButton* button = AddButton(record.get(), caption.c_str());
    if (!clickable)
        button->ClickEnable(0);
    m_listRecord.push_back(std::move(record));
}

void CGMPopupGui::AddCancelButton()
{
    Append(cgmpopup_detail::kCancelValue, DisplayText("DST_LOBBY_CANCLE2"));
    m_listRecord.back()->bCancel = 1;
}

void CGMPopupGui::RemoveAllMenu()
{
    for (auto& record : m_listRecord) {
        // The click connection is dropped before its button is deleted.
        record->slotClick = gui::CSlot();
        delete record->pButton;
    }
    m_listRecord.clear();
    // The scroll bar is null when Create failed before finding it, and Destroy still comes through
    // here.
    if (m_pScroll) {
        m_pScroll->SetMaxValue(0);
        m_pScroll->SetRange(0, 0);
    }
}

void CGMPopupGui::FinishMenu()
{
    using namespace cgmpopup_detail;
    AddCancelButton();
    // The number of rows that do not fit, Cancel included. It is negative for a short menu, which
    // OnCaptureWheelMove allows for.
    const int most = static_cast<int>(m_listRecord.size()) - kVisibleRecords;
    m_pScroll->SetMaxValue(most);
    m_pScroll->SetRange(0, most);
    int k = 0;
    for (auto& record : m_listRecord) {
        record->pButton->SetPosition(kLeft, kTop + kStep * k);
        record->pButton->Show(k < kVisibleRecords);
        ++k;
    }
}

void CGMPopupGui::BuildMatches()
{
    using namespace cgmpopup_detail;
    const bool team = m_eType == POPUP_TOLVAR_TEAM;
    static const wchar_t* const kTeam[] = {L"(Ready)Team ", L"(Run)Team ", L"(Finish)Team "};
    static const wchar_t* const kIndividual[] = {L"(Ready)Indiv ", L"(Run)Indiv ", L"(Finish)Indiv "};
    for (std::uint8_t i = 0; i < m_byCount; ++i) {
        // Byte 1 of a state is the progress and picks the caption; byte 0 is what is sent when the
        // match is entered.
        const std::uint8_t progress = m_asState[i].abyData[1];
        if (progress > 2) {
            RWS_ASSERT(false, "Invalid tolvar progress type : " << static_cast<char>(progress));
            // Skipping leaves a gap in the values, not in the rows. Progress bytes 0, 5, 2 give
            // two rows with values 0 and 2, so each value still indexes m_asState.
            continue;
        }
        // A finished match is listed but cannot be entered.
        Append(i, Numbered((team ? kTeam : kIndividual)[progress], i), progress != 2);
    }
}

void CGMPopupGui::PopupType(ePopupType kind)
{
    using namespace cgmpopup_detail;
    // Checked before the old menu is removed, so a bad kind leaves the present one as it was.
    if (static_cast<int>(kind) >= POPUP_NONE) {
        RWS_ASSERT(false, "Invalid type");
        return;
    }
    RemoveAllMenu();
    m_eType = kind;
    switch (kind) {
    case POPUP_PORTAL: {
        // Under rules 8 to 11 the first entry offers the way back to the world, otherwise the way
        // to the gate.
        const unsigned char rule = Logic_GetActiveWorldRuleType();
        Append(0, rule >= 8 && rule <= 11 ? kWorld : kTolvarGate);
        Append(1, L"Tolvar Team");
        Append(2, L"Tolvar Individual");
        Append(3, L"Leave Tolvar");
        break;
    }
    case POPUP_CAMERA_LOC:
        for (unsigned int i = 0; i < 3; ++i)
            Append(i, Numbered(L"Camera Loc ", i));
        break;
    case POPUP_CAMERA_MOVE:
        for (unsigned int i = 0; i < 4; ++i)
            Append(i, Numbered(L"Camera move ", i));
        break;
    case POPUP_PLAYER:
        // The member's handle becomes the record's value. With no match running the menu holds
        // only Cancel.
        if (CQelWorldConceptQVT* match = RunningMatch())
            for (const auto& [handle, member] : match->GetMembers())
                Append(handle, Caption(member->wstrName));
        break;
    case POPUP_TOLVAR_TEAM:
    case POPUP_TOLVAR_INDIVIDUAL: BuildMatches(); break;
    default: RWS_ASSERT(false, "Invalid Pop type"); return;
    }
    FinishMenu();
}

void CGMPopupGui::SetTolvarInfo(std::uint8_t matchType, std::uint8_t stage1, std::uint8_t stage2, std::uint8_t count,
                                const std::uint8_t* states)
{
    m_byMatchType = matchType;
    m_byStage1 = stage1;
    m_byStage2 = stage2;
    // The first 32 of a longer list.
    m_byCount = states ? std::min(count, kMaxStates) : 0;
    // Without states this copies zero bytes from the array itself, because memcpy must not be
    // given a null pointer even for a length of zero.
    std::memcpy(m_asState, states ? states : reinterpret_cast<const std::uint8_t*>(m_asState),
                states ? m_byCount * sizeof(sTOLVAR_GM_MATCH_PROGRESS_STATE) : 0);
    SDL_Log("VYR observer: %u matches", static_cast<unsigned>(m_byCount));
}

void CGMPopupGui::OnScrollChanged(int value)
{
    using namespace cgmpopup_detail;
    const int first = static_cast<std::uint8_t>(value);
    int i = 0;
    for (auto& record : m_listRecord) {
        // With the scroll at 2, records 0 and 1 are hidden, record 2 moves to the top row at 16
        // and record 3 to 40.
        const bool shown = first <= i && i < value + kVisibleRecords;
        if (shown)
            record->pButton->SetPosition(kLeft, kTop + kStep * (i - first));
        record->pButton->Show(shown);
        ++i;
    }
}

void CGMPopupGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pRoot || !m_pScroll)
        return;
    gui::CComponent* parent = m_pRoot->GetParent();
    // The wheel signal comes from the GUI manager and not from this window, so the popup scrolls
    // only when it is the component found under the pointer.
    if (!parent || parent->GetChildComponentReverseAt(pos.x, pos.y) != m_pRoot ||
        !m_pRoot->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    const int next = m_pScroll->GetValue() + (delta >= 0 ? -1 : 1);
    // The inner max lifts the negative maximum of a short menu to 0; std::clamp needs its upper
    // bound to be no less than its lower one.
    m_pScroll->SetValue(std::clamp(next, 0, std::max(0, m_pScroll->GetMaxValue())), 1);
}

void CGMPopupGui::OnClicked_Buttons(gui::CComponent* pComponent)
{
    using namespace cgmpopup_detail;
    const auto found = std::find_if(m_listRecord.begin(), m_listRecord.end(),
                                    [&](const auto& record) { return record->pButton == pComponent; });
    if (found == m_listRecord.end())
        return;
    const sPopButton& record = **found;
    // Cancel skips the actions and goes straight to the posted close, which the other buttons
    // reach as well.
    if (!record.bCancel) {
        CGamePacketGenerator* game = Game();
        switch (m_eType) {
        case POPUP_PORTAL:
            if (!game)
                break;
            if (record.uiValue == 0) {
                // The caption on the button decides, not the world rule at the time of the click,
                // so the request matches what the user read.
                gui::CStaticBox* text = record.pButton->GetTextComponent();
                const std::wstring caption = text ? text->GetText() : std::wstring();
                if (caption == kTolvarGate)
                    game->SendGMTolvarServerEnterReq();
                else if (caption == kWorld)
                    game->SendGMTolvarServerLeaveReq();
            } else if (record.uiValue == 1 || record.uiValue == 2) {
                // The bar waits for the list once it has been asked for.
                if (game->SendGMTolvarMatchProgressInfoReq(record.uiValue == 1 ? 1 : 0) == ESendResult::Sent)
                    CVyrEventGenerator::ObserverMenu(5, kNone, kNone, nullptr);
            } else if (record.uiValue == 3) {
                game->SendGMTolvarMatchArenaLeaveReq();
            }
            break;
        case POPUP_CAMERA_LOC:
            CQelSLEventGenerator::CameraObserver(OBSERVER_CAMERA_VIEWPOINT, static_cast<std::int32_t>(record.uiValue));
            break;
        case POPUP_CAMERA_MOVE:
            CQelSLEventGenerator::CameraObserver(OBSERVER_CAMERA_SCRIPT, static_cast<std::int32_t>(record.uiValue));
            break;
        case POPUP_PLAYER: CVyrEventGenerator::ObserverMenu(2, record.uiValue, kNone, nullptr); break;
        case POPUP_TOLVAR_TEAM:
        case POPUP_TOLVAR_INDIVIDUAL:
            // Tested against the current count, since a newer and shorter list may have been
            // stored after this menu was built.
            if (game && record.uiValue < m_byCount)
                game->SendGMTolvarMatchArenaEnterReq(m_byMatchType, m_byStage1, m_byStage2,
                                                     m_asState[record.uiValue].abyData[0]);
            break;
        default: RWS_ASSERT(false, "Invalid popup type"); break;
        }
    }
    // Departure [observer-popup-close-keeps-newer-menu]: the posted close carries the count of the popup's
    // openings and closes it only while it still shows the menu that was clicked, where any close would do;
    // a match list the server answered before the post arrived has opened it anew, and stays.
    CVyrEventGenerator::ObserverMenuPost(4, m_uiShowing, kNone);
}
