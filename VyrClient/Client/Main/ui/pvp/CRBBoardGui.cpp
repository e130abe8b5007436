/*
 * Shows the rank battle arenas in a scrolling list and sends the avatar's requests to join or
 * leave one. An NPC dialog event stores the NPC's handle, requests the list and opens the board;
 * the reply goes through SetBoardData into m_vecRows, and SetBoardItem copies the visible part
 * into the row widgets. The selection, m_tblidxSelected, is shared by clicks, refreshes and the
 * join request. Buttons are disabled when a player's action sends a list or join request and
 * enabled again by the answering event, while Update counts down the time and asks for fresh
 * lists.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBBoardGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/RankBattleTable.h"

#include <algorithm>
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrText.h"
#include "shared/text/VyrTextFormat.h"

#include <cstring>

namespace crbboard_detail {

constexpr unsigned int kPriority = 0x8000;
constexpr const char* kPage = "RBBoard.srf";
constexpr int kRowLeft = 8, kRowTop = 129, kRowStep = 24;
constexpr int kArenaInfoCategory = 13;
constexpr int kCloseRequest = 0;
// Any other kind of join event makes the board close.
constexpr std::uint32_t kJoined = 0, kJoinFailed = 1;

// Create links and Destroy unlinks from this one table, so an event added here is covered by both.
RWS::CEventId* const kMessages[] = {&g_EventRBBoardInfo,       &g_EventRBJoin,    &g_EventNPCDialogOpen, &g_EventDialog,
                                    &g_EventPartyLeaderChange, &g_EventPartyLeave};

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}

// A missing rank battle object reads as RB_STATE_NONE. A caller that has seen any other state can
// therefore rely on RankBattle() not being null.
std::uint32_t RBState()
{
    const CQelRankBattle* rb = RankBattle();
    return rb ? rb->GetRBState() : CQelRankBattle::RB_STATE_NONE;
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Closing goes through the dialog manager by id instead of calling SwitchDialog here, so the
// manager takes part in each close.
void CloseBoard()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(CRBBoardGui::kDialogId, 1);
}

// The length comes from the array itself, which bounds the read to the table's fixed-size name
// field.
std::wstring ArenaName(const sRANKBATTLE_TBLDAT& arena)
{
    return vyr_text::a_wstring(arena.wszName, std::size(arena.wszName));
}

// Falls back to an empty string when the table container, the text tables or this category is
// missing, so a row without a description still gets a tooltip text.
std::wstring InfoText(std::uint32_t index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextTable* texts =
        tables && tables->GetTextAllTable() ? tables->GetTextAllTable()->GetTextTable(kArenaInfoCategory) : nullptr;
    std::wstring text;
    if (texts)
        texts->GetText(index, &text);
    return text;
}

// The span only views the caller's argument list, which lives until the call is over. The result
// is a string of its own and may be kept.
std::wstring Formatted(const char* key, std::initializer_list<SVyrFormatArg> args)
{
    std::wstring out;
    VyrFormatText(DisplayText(key), std::span<const SVyrFormatArg>(args.begin(), args.size()), out);
    return out;
}

} // namespace crbboard_detail

namespace rbd = crbboard_detail;

// Must run before the other methods of the row, since SetItemData, Show and Enable use the widgets
// without a null check. The row starts hidden and appears when SetBoardItem gives it data.
void CRBBoardItem::Create(CRBBoardGui* owner, gui::CComponent* parent, gui::CSurfaceManager* surfaces, int index)
{
    m_pOwner = owner;
    m_nIndex = index;
    // Row 0 starts at 129 and each further row 24 lower, so row 3 spans 201 to 225. The focus
    // panel is placed with the same constants and has to stay in step with them.
    const int top = rbd::kRowTop + rbd::kRowStep * index;
    m_pButton = new gui::CButton(CRectangle(rbd::kRowLeft, top, 242, top + 24), parent, surfaces, false);
    // A row is picked in silence: passing over the list makes no sound.
    m_pButton->SetFocusSound("");
    m_pButton->Show(false);
    m_slotClick = m_pButton->SigClicked().Connect(this, &CRBBoardItem::OnClickItem);
    // The name and gauge rectangles are the same for each index because they are relative to the
    // row's button, their parent. These children are disabled; the click handler and the tooltip
    // both belong to the button.
    m_pName =
        new gui::CStaticBox(CRectangle(8, 5, 117, 20), m_pButton, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    char font[] = "detail";
    m_pName->CreateFontStd(font, 90, 0);
    m_pName->Enable(false);
    m_pGaugeBack = new gui::CPanel(CRectangle(122, 6, 227, 19), m_pButton, surfaces,
                                   surfaces->GetSurface(rbd::kPage, "srfRBGaugeBack"));
    m_pGaugeBack->Enable(false);
    m_pGauge = new gui::CProgressBar(CRectangle(122, 6, 227, 19), m_pButton, surfaces,
                                     surfaces->GetSurface(rbd::kPage, "srfRBGauge"));
    // The gauge is full at ten applicants.
    m_pGauge->SetRange(0, 10);
    m_pGauge->Enable(false);
}

void CRBBoardItem::SetItemData(unsigned int arena, const wchar_t* name, unsigned int applicants, const wchar_t* tooltip)
{
    m_tblidxArena = arena;
    m_pName->SetText(name ? name : L"");
    m_pGauge->SetPos(static_cast<int>(applicants));
    m_pButton->SetToolTip(std::wstring(tooltip ? tooltip : L""));
}

void CRBBoardItem::OnClickItem(gui::CComponent*)
{
    // Once an application is under way the selection is frozen, so that clicks on the list cannot
    // move the focus off the applied arena.
    if (rbd::RBState() == CQelRankBattle::RB_STATE_NONE)
        m_pOwner->SelectArena(m_tblidxArena, m_nIndex);
}

void CRBBoardItem::Show(bool show)
{
    m_pButton->Show(show);
}

bool CRBBoardItem::IsShown() const
{
    return m_pButton && m_pButton->IsVisible();
}

void CRBBoardItem::Enable(bool enable)
{
    m_pButton->Enable(enable);
}

std::wstring CRBBoardItem::GetName() const
{
    return m_pName ? m_pName->GetText() : std::wstring();
}

CRBBoardGui::CRBBoardGui(const char* name) : CQelPLGui(name) {}

CRBBoardGui::~CRBBoardGui() = default;

// Returns 0 as soon as the form or one of the checked widgets is missing. That happens before any
// signal or event is connected, so handlers never run on a partly found form.
int CRBBoardGui::Create()
{
    if (!CQelPLGui::Create("gui\\RBBoard.rsr", "gui\\RBBoard.srf", "gui\\RBBoard.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The casts give null for a widget of the wrong type as well as for a missing one, so the
    // single check below catches both.
    const auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    const auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    auto* title = box("sttTitle");
    m_pstbApplyTitle = box("stbBattleApplyTitle");
    m_pstbFieldTitle = box("stbBattleFieldTitle");
    m_pstbChallenger = box("stbAppliedChallenger");
    m_pstbInfo = box("stbInfo");
    m_pstbCount = box("stbRankBattleCount");
    m_pbtnIndividual = button("btnIndividual");
    m_pbtnParty = button("btnParty");
    m_pbtnRelay = button("btnRelay");
    m_pbtnPartyMatching = button("btnRequestPartyMatching");
    m_pbtnDirectEnter = button("btnDirectEnter");
    m_pbtnCancel = button("btnCancel");
    m_pbtnClose = button("btnClose");
    m_pbtnHelp = button("btnHelp");
    m_ppnlFocus = dynamic_cast<gui::CPanel*>(GetComponent("pnlFocus"));
    m_pscbScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    if (!m_pRoot || !title || !m_pstbApplyTitle || !m_pstbFieldTitle || !m_pstbChallenger || !m_pstbInfo ||
        !m_pstbCount || !m_pbtnIndividual || !m_pbtnParty || !m_pbtnRelay || !m_pbtnPartyMatching ||
        !m_pbtnDirectEnter || !m_pbtnCancel || !m_pbtnClose || !m_pbtnHelp || !m_ppnlFocus || !m_pscbScroll)
        return 0;
    title->SetText(DisplayText("DST_RANK_BATTLE").c_str());
    // The rows are built in code and not looked up in the form, and they need the root as parent,
    // so this has to follow the null check.
    for (int i = 0; i < kRows; ++i)
        m_aItems[static_cast<std::size_t>(i)].Create(this, m_pRoot, guis->GetSurfaceManager(), i);
    // The button of the list on show is made unclickable by SetBoardData, so this is the colour
    // its caption has while its list is displayed.
    m_pbtnIndividual->SetTextDisableColor(0xFFFFFF);
    m_pbtnParty->SetTextDisableColor(0xFFFFFF);
    // The slots are kept in m_vecSlots for as long as the board exists. Destroy clears them before
    // the widgets go.
    m_vecSlots.push_back(m_pbtnIndividual->SigClicked().Connect(this, &CRBBoardGui::OnClickIndividual));
    m_vecSlots.push_back(m_pbtnParty->SigClicked().Connect(this, &CRBBoardGui::OnClickParty));
    m_vecSlots.push_back(m_pbtnRelay->SigClicked().Connect(this, &CRBBoardGui::OnClickRelay));
    m_vecSlots.push_back(m_pbtnDirectEnter->SigClicked().Connect(this, &CRBBoardGui::OnClickChallenge));
    m_vecSlots.push_back(m_pbtnCancel->SigClicked().Connect(this, &CRBBoardGui::OnClickCancel));
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CRBBoardGui::OnClickClose));
    m_vecSlots.push_back(m_pbtnHelp->SigClicked().Connect(this, &CRBBoardGui::OnClickHelp));
    m_vecSlots.push_back(m_pscbScroll->SigValueChanged().Connect(this, &CRBBoardGui::OnScrollChanged));
    m_vecSlots.push_back(m_pscbScroll->SigSliderMoved().Connect(this, &CRBBoardGui::OnScrollChanged));
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // These two signals belong to the GUI manager and not to the board, so the handlers can be
    // called for input elsewhere on the screen; the wheel handler does its own check for that.
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CRBBoardGui::OnCaptureMouseDown));
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CRBBoardGui::OnCaptureWheelMove));
    SetBasicUISetting();
    m_pRoot->Show(false);
    m_ppnlFocus->Show(false);
    for (RWS::CEventId* id : rbd::kMessages)
        LinkMsg(*id, nullptr, rbd::kPriority);
    return 1;
}

// Undoes Create in an order that matters: updates, events and signal slots are dropped first, so
// nothing can call into the board while its components are being destroyed.
void CRBBoardGui::Destroy()
{
    // Repeats what closing does, which covers a board destroyed while it is still open.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    for (RWS::CEventId* id : rbd::kMessages)
        UnLinkMsg(*id);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CRBBoardGui::SetBasicUISetting()
{
    m_pstbApplyTitle->SetText(DisplayText("DST_RB_TITLE").c_str());
    m_pstbFieldTitle->SetText(DisplayText("DST_RB_FIELD").c_str());
    m_pstbChallenger->SetText(DisplayText("DST_RB_CHALLENGER_COUNT").c_str());
    m_pbtnIndividual->SetText(DisplayText("DST_RB_BTN_INDIVIDUAL").c_str());
    m_pbtnParty->SetText(DisplayText("DST_RB_BTN_PARTY").c_str());
    m_pbtnRelay->SetText(DisplayText("DST_RB_BTN_RELAY").c_str());
    m_pbtnPartyMatching->SetText(DisplayText("DST_PARTY_MATCHING_REGIST").c_str());
    m_pbtnDirectEnter->SetText(DisplayText("DST_RANKBATTLE_DIRECT_REGISTER").c_str());
    m_pbtnCancel->SetText(DisplayText("DST_RB_BTN_CANCEL").c_str());
}

int CRBBoardGui::SwitchDialog(bool open)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (open) {
        // Each opening starts without a selection. The first list to arrive then selects the
        // applied arena or, with no application, its first row.
        m_tblidxSelected = kNoArena;
        m_ppnlFocus->Show(false);
        StateApplySetting();
        // Centres the board on each opening: a width of 300 in a client area of 1024 gives a left
        // edge of 362.
        SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
        Show(true);
        if (guis)
            guis->AddUpdateFunc(this);
        return 1;
    }
    // The NPC handle is valid for one visit only. OnClickChallenge refuses to send a request while
    // it has this value.
    m_hNPC = 0xFFFFFFFF;
    Show(false);
    if (guis)
        guis->RemoveUpdateFunc(this);
    return 1;
}

// Fits the apply and cancel buttons to the current rank battle state. It runs on opening, after
// joining or asking to leave, and when the party's leader changes or a member leaves, because the
// right to cancel can change with the party.
void CRBBoardGui::StateApplySetting()
{
    const CQelRankBattle* rb = rbd::RankBattle();
    if (rbd::RBState() != CQelRankBattle::RB_STATE_NONE) {
        m_pbtnDirectEnter->ClickEnable(0);
        // Departure [rank-board-apply-hidden-while-applied]: the withdrawal takes the application's place and the
        // apply button is hidden as well as made unclickable, since both stand on the same spot of the form.
        m_pbtnDirectEnter->Show(false);
        m_pbtnCancel->Show(true);
        // An individual application can be withdrawn by the avatar alone, a party's only by the
        // party leader.
        m_pbtnCancel->ClickEnable((rb && !rb->IsPartyBattle()) || Logic_I_am_PartyLeader());
    } else {
        m_pbtnDirectEnter->ClickEnable(1);
        m_pbtnDirectEnter->Show(true);
        m_pbtnCancel->Show(false);
    }
    m_pstbCount->SetText(rbd::Formatted("DST_RB_COUNT_INFO", {SVyrFormatArg(0)}).c_str());
    SetInfoText();
}

void CRBBoardGui::SetInfoText()
{
    // Adding 0.99 lifts a started second to the next whole one: 12.01 seconds left are passed on
    // as 13.00.
    const std::wstring time = Logic_GetTimeString(m_fRemain + 0.99f);
    const CQelRankBattle* rb = rbd::RankBattle();
    if (rbd::RBState() != CQelRankBattle::RB_STATE_NONE) {
        const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
        const std::wstring kind = DisplayText(rb && rb->IsPartyBattle() ? "DST_RB_BTN_PARTY" : "DST_RB_BTN_INDIVIDUAL");
        const std::wstring name = arena ? rbd::ArenaName(*arena) : std::wstring();
        // kind, name and time are named locals, so the pointers handed over here stay valid while
        // the text is being formatted.
        m_pstbInfo->SetText(rbd::Formatted("DST_RB_INFO_2", {SVyrFormatArg(kind.c_str()), SVyrFormatArg(name.c_str()),
                                                             SVyrFormatArg(time.c_str())})
                                .c_str());
    } else {
        m_pstbInfo->SetText(rbd::Formatted("DST_RB_INFO_1", {SVyrFormatArg(time.c_str())}).c_str());
    }
}

// Gives the applied arena only when it belongs to the list asked for. With a party arena applied
// for, kind 0 yields kNoArena, and so does having no application or no table record.
std::uint32_t CRBBoardGui::GetAppliedID(unsigned char kind) const
{
    if (rbd::RBState() == CQelRankBattle::RB_STATE_NONE)
        return kNoArena;
    const CQelRankBattle* rb = rbd::RankBattle();
    const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
    if (!arena) {
        RWS_WARNING(false, "CRBBoardGui::GetAppliedID : Must have TableData at this RBState");
        return kNoArena;
    }
    return arena->byBattle_Mode == kind ? arena->tblidx : kNoArena;
}

// Replaces the whole list with the one received. Kind 0 is the individual list and any other value
// the party list. A null arenas pointer leaves the list empty.
void CRBBoardGui::SetBoardData(unsigned char kind, unsigned char count, const sRANKBATTLE_ARENA_INFO* arenas)
{
    const std::uint32_t applied = GetAppliedID(kind);
    m_vecRows.clear();
    m_nFirst = 0;
    // The applied arena overrides whatever was selected; otherwise the selection survives a
    // refresh and is looked up again among the new entries.
    if (applied != kNoArena)
        m_tblidxSelected = applied;
    // The button of the list on show is made unclickable and the other one clickable, so a click
    // always switches lists.
    m_pbtnIndividual->ClickEnable(kind != 0);
    m_pbtnParty->ClickEnable(kind == 0);
    m_byKind = kind;
    // The largest scroll value is the start of the last full page, and 0 when all entries fit.
    // Keeping it from going negative also gives OnCaptureWheelMove a valid range to clamp to.
    m_pscbScroll->SetRange(0, std::max(0, count - kRows));
    for (int i = 0; arenas && i < count; ++i) {
        // The entries lie in the reply's bytes, so each is copied out rather than read in place.
        sRANKBATTLE_ARENA_INFO entry{};
        std::memcpy(&entry, arenas + i, sizeof entry);
        const std::uint32_t id = entry.rankBattleTblidx;
        const std::uint16_t applicants = entry.wRegisterCount;
        const auto* arena = SLFindTableRecord<sRANKBATTLE_TBLDAT>(CTableContainer::TABLE_RANKBATTLE, id);
        if (!arena) {
            RWS_WARNING(false, "CRBBoardGui::SetBoardData : TableData is Invalid");
            continue;
        }
        m_vecRows.push_back({id, rbd::ArenaName(*arena), applicants, arena->dwInfo_Index});
        // Departure [rank-board-short-list-top]: a list shorter than the board starts at its first row; the
        // last page's start (count - 5) would be negative there and leave every row of a refresh hidden.
        if (id == m_tblidxSelected)
            m_nFirst = i < count - 4 ? i : std::max(0, count - kRows);
    }
    // Without an application or a selection the first arena is chosen. The list buttons clear the
    // selection for this reason, so the new list does not look for an arena of the old one.
    if (rbd::RBState() == CQelRankBattle::RB_STATE_NONE && !m_vecRows.empty() && m_tblidxSelected == kNoArena)
        m_tblidxSelected = m_vecRows.front().tblidxArena;
    m_pscbScroll->SetValue(m_nFirst, 0);
    // Called directly, so the rows are redrawn even when the scroll value is the same as before
    // the refresh.
    SetBoardItem(m_nFirst);
}

// Shows the part of the list that begins at entry first. All rows and the focus are hidden
// beforehand, so rows past the end of a short list do not keep old data on screen.
void CRBBoardGui::SetBoardItem(int first)
{
    m_nFirst = first;
    for (CRBBoardItem& item : m_aItems)
        item.Show(false);
    m_ppnlFocus->Show(false);
    // A negative start is rejected before the sum is cast to size_t, where it would turn into a
    // huge index.
    for (int w = 0; w < kRows && first >= 0 && static_cast<std::size_t>(first + w) < m_vecRows.size(); ++w) {
        const sRBBoardData& row = m_vecRows[static_cast<std::size_t>(first + w)];
        const std::wstring tip = rbd::InfoText(row.uiInfoIndex);
        CRBBoardItem& item = m_aItems[static_cast<std::size_t>(w)];
        item.SetItemData(row.tblidxArena, row.wstrName.c_str(), row.uiApplicants, tip.c_str());
        item.Show(true);
        // The focus comes back only if the selected arena is among the visible rows. Scrolling it
        // out of view hides the focus but keeps the selection.
        if (row.tblidxArena == m_tblidxSelected) {
            m_ppnlFocus->SetPosition(rbd::kRowLeft, rbd::kRowTop + rbd::kRowStep * w);
            m_ppnlFocus->Show(true);
        }
    }
}

// row is the position on screen, not the index in the list: the second visible row is 1 however
// far the list is scrolled, which puts the focus at 129 + 24 = 153.
void CRBBoardGui::SelectArena(std::uint32_t arena, int row)
{
    m_tblidxSelected = arena;
    m_ppnlFocus->SetPosition(rbd::kRowLeft, rbd::kRowTop + rbd::kRowStep * row);
    m_ppnlFocus->Show(true);
}

// Acts as a lock around a request: off once it is sent, on again when the answer arrives. Each new
// path that turns the buttons off needs an event that turns them on.
void CRBBoardGui::EnableButtons(bool on)
{
    m_pbtnIndividual->Enable(on);
    m_pbtnParty->Enable(on);
    m_pbtnCancel->Enable(on);
    m_pbtnClose->Enable(on);
    m_pscbScroll->Enable(on);
    for (CRBBoardItem& item : m_aItems)
        item.Enable(on);
    if (rbd::RBState() == CQelRankBattle::RB_STATE_APPLIED)
        m_pbtnDirectEnter->Enable(on);
}

void CRBBoardGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    m_fRefresh += elapsed;
    // The periodic request asks for the kind of list now on show and, unlike a click, leaves the
    // buttons enabled.
    if (m_fRefresh >= kRefreshSeconds) {
        if (CGamePacketGenerator* game = rbd::Game())
            game->SendRBInfoReq(m_byKind);
        m_fRefresh = 0.0f;
    }
    const int before = static_cast<int>(m_fRemain);
    m_fRemain -= elapsed;
    // The countdown starts over at 60 seconds when it runs out, until the next reply sets the real
    // value.
    if (m_fRemain < 0.0f)
        m_fRemain = 60.0f;
    // The text is rebuilt only when the whole second changes: going from 12.4 to 12.1 leaves it
    // alone, going on to 11.9 updates it.
    if (static_cast<int>(m_fRemain) != before)
        SetInfoText();
}

void CRBBoardGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled ahead of the data check because these two events need no data, only a fresh look at
    // the party.
    if (msg.Id == g_EventPartyLeaderChange.GetRegisteredMsgs() || msg.Id == g_EventPartyLeave.GetRegisteredMsgs()) {
        if (IsShow())
            StateApplySetting();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen.GetRegisteredMsgs()) {
        const auto& open = *static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (open.eDialog != kDialogId)
            return;
        const CQelRankBattle* rb = rbd::RankBattle();
        // The board stays shut while the rank battle object does not allow it, and the player gets
        // an alarm instead. Without such an object the board opens.
        if (rb && !rb->IsEnableRBBoard()) {
            rbd::Alarm("DST_RANKBATTLE_MATCH_READY");
            return;
        }
        // Stored before the board opens. SwitchDialog(true) leaves the handle alone, so it is
        // there for the join request later.
        m_hNPC = open.hSerial;
        if (CGamePacketGenerator* game = rbd::Game())
            game->SendRBInfoReq(0);
        EnableButtons(false);
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->OpenDialog(kDialogId, CQelSLGlobal::FindAvatarSerial(), 1);
    } else if (msg.Id == g_EventRBBoardInfo.GetRegisteredMsgs()) {
        const auto& info = *static_cast<const SQelEventRBBoardInfo*>(msg.pData);
        if (IsShow()) {
            m_fRefresh = 0.0f;
            m_fRemain = static_cast<float>(info.uiValue);
            SetBoardData(info.byMode, info.byArenaCount, static_cast<const sRANKBATTLE_ARENA_INFO*>(info.pArenaInfo));
        }
        // Done even when the board is hidden, so a reply that comes after closing still lifts the
        // lock.
        EnableButtons(true);
    } else if (msg.Id == g_EventRBJoin.GetRegisteredMsgs()) {
        const auto& join = *static_cast<const SQelEventRBBoardJoin*>(msg.pData);
        if (!IsShow())
            return;
        if (join.uiKind == rbd::kJoined) {
            StateApplySetting();
            m_fRemain = static_cast<float>(join.uiValue);
            // A join that is not the avatar's own updates only the button state and the time; the
            // arena list is read for an own join alone.
            if (!join.bOwn)
                return;
            m_fRefresh = 0.0f;
            const CQelRankBattle* rb = rbd::RankBattle();
            const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
            // The list is shown under the applied arena's mode, which may differ from the kind on
            // show. Without a table record the current kind is kept.
            SetBoardData(arena ? arena->byBattle_Mode : m_byKind, join.byArenaCount,
                         static_cast<const sRANKBATTLE_ARENA_INFO*>(join.pArenaInfo));
            EnableButtons(true);
        } else if (join.uiKind == rbd::kJoinFailed) {
            // The list and the selection stay as they were, so the player can try again at once.
            EnableButtons(true);
        } else {
            rbd::CloseBoard();
        }
    } else if (msg.Id == g_EventDialog.GetRegisteredMsgs()) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog.iType == rbd::kCloseRequest && dialog.iDestDialog == kDialogId)
            rbd::CloseBoard();
    }
}

void CRBBoardGui::OnClickIndividual(gui::CComponent*)
{
    if (CGamePacketGenerator* game = rbd::Game())
        game->SendRBInfoReq(0);
    EnableButtons(false);
    // The old selection belongs to the list being left. Clearing it lets SetBoardData choose from
    // the new one.
    m_tblidxSelected = kNoArena;
    m_ppnlFocus->Show(false);
}

void CRBBoardGui::OnClickParty(gui::CComponent*)
{
    if (CGamePacketGenerator* game = rbd::Game())
        game->SendRBInfoReq(1);
    EnableButtons(false);
    m_tblidxSelected = kNoArena;
    m_ppnlFocus->Show(false);
}

void CRBBoardGui::OnClickChallenge(gui::CComponent*)
{
    // Without the handle of the NPC that opened the board there is nobody to address the request
    // to.
    if (m_hNPC == 0xFFFFFFFF) {
        RWS_WARNING(false, "CRBBoardGui::OnClickChallenge : Must Have Object ID. It is applystate Error");
        return;
    }
    if (m_tblidxSelected == kNoArena) {
        rbd::Alarm("DST_RANKBATTLE_MUST_SELECT_ROOMID");
        return;
    }
    if (CGamePacketGenerator* game = rbd::Game())
        game->SendRBJoinReq(m_hNPC, m_tblidxSelected);
    // The buttons stay off until the join event arrives, which keeps a second click from sending
    // the request twice.
    EnableButtons(false);
}

void CRBBoardGui::OnClickCancel(gui::CComponent*)
{
    // This state implies a rank battle object, which is why rb can be used below without a check
    // when the table record is missing.
    if (rbd::RBState() != CQelRankBattle::RB_STATE_APPLIED)
        return;
    const CQelRankBattle* rb = rbd::RankBattle();
    const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
    if (CGamePacketGenerator* game = rbd::Game())
        game->SendRBLeaveReq(arena ? arena->tblidx : rb->GetArenaTblidx());
    StateApplySetting();
}

void CRBBoardGui::OnClickClose(gui::CComponent*)
{
    rbd::CloseBoard();
}

void CRBBoardGui::OnClickHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

// Connected to both the value and the slider signal, so the rows follow during a drag as well as
// after it.
void CRBBoardGui::OnScrollChanged(int value)
{
    SetBoardItem(value);
}

void CRBBoardGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// A notch (120) of the wheel over the board moves its rows by one.
void CRBBoardGui::OnCaptureWheelMove(int, short delta, CPos& position)
{
    if (!IsShow() || !Vyr_WheelReachesDialog(*this, m_pRoot, position))
        return;
    // The division drops fractions, so a delta of 60 moves nothing. Rolling up by 120 at value 3
    // gives 2 and rolling down by 240 gives 5, held between 0 and the last page's start.
    const int value = std::clamp(m_pscbScroll->GetValue() - delta / 120, 0, m_pscbScroll->GetMaxValue());
    m_pscbScroll->SetValue(value, 1);
}
