/*
 * Shows the panel that follows a dungeon stage, where each party member chooses between taking the
 * reward and going on. An init message resets and opens it, later messages set one member's choice
 * by serial, and a finish message closes it through the dialog manager. The local player's buttons
 * only send a request; the recorded choice changes when the answer comes back as a message and
 * reaches SelectState. Choices are also kept in a map by serial, so the rows can be rebuilt when a
 * member leaves. For the last stage the same window takes another layout, with a reward item and
 * an exit button in place of the party rows.
 */
#include "VyrClient/Client/Main/ui/event/CQWXJRewardGui.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"

namespace cqwxjreward_detail {

constexpr unsigned int kRewardPriority = 0x8000, kMemberDelPriority = 0x7999;
constexpr unsigned int kRewardMainPriority = 0x7FFF;
constexpr unsigned int kStageColour = 0x44A8FF;
constexpr std::uint8_t kSelectTypeBattleDungeon = 2;
constexpr float kChoiceSeconds = 30.0f;
constexpr int kRowLeft = 28, kRowTop = 192, kRowStep = 30;
constexpr int kSlotX = 115, kSlotY = 285, kSlotSize = 32, kTooltipRise = 20;
constexpr int kTableItemTooltip = 4;
constexpr const char* kPage = "QWXJRewardGui.srf";

RWS::CEventId* const kRewardMessages[] = {&g_EventPartySelectStateInit, &g_EventPartySelectState,
                                          &g_EventBattleDungeonRewardFinish};

gui::CSurface Surface(const std::string& name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(kPage, name) : gui::CSurface();
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CQelSobAvatar* Avatar()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    return sl ? sl->GetSobAvatar() : nullptr;
}

// A null result means there is no party to list, and the callers then empty every row.
const CQelSLCommunityGroup* Party()
{
    return Avatar_PartyMembers();
}

// Without an avatar this gives the serial that marks an empty row.
std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetSerialID() : CQWXJRewardGui::kEmptySerial;
}

// The local string has to outlive the call that reads its buffer; the size is counted in wide
// characters.
void SetHtml(gui::CHtmlBox* box, const char* key)
{
    const std::wstring text = DisplayText(key);
    box->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
}

} // namespace cqwxjreward_detail

using namespace cqwxjreward_detail;

CQWXJRewardGui::CQWXJRewardGui(const char* name) : CQelPLGui(name) {}

CQWXJRewardGui::~CQWXJRewardGui()
{
    // The rows are owned raw pointers. Destroy deletes them and clears the vector, so this loop
    // finds some only when Destroy has not run since they were made.
    for (sPARTY_MEMBER* row : m_vecPartyMember)
        delete row;
}

bool CQWXJRewardGui::Create()
{
    RWS_WARNING(false, "CQWXJRewardGui::Create");
    if (!CQelPLGui::Create("gui\\QWXJRewardGui.rsr", "gui\\QWXJRewardGui.srf", "gui\\QWXJRewardGui.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // Both helpers give null for a widget of the wrong type, so one check after the lookups covers
    // them together.
    auto box = [this](const std::string& name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name.c_str())); };
    auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    m_psttTitle = box("sttTitle");
    m_pstbRewardName = box("stbRewardName");
    gui::CStaticBox* timeLabel = box("stbLeftTimeStatic");
    m_pstbLeftTime = box("stbLeftTime");
    m_phbxExplain = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxExplain"));
    m_pstbCharName = box("stbCharName");
    m_pstbState = box("stbState");
    m_pstbRewardItem = box("stbRewardItem");
    m_pstbChoiceReward = box("stbChoiceReward");
    m_pbtnChoiceReward = button("btnChoiceReward");
    m_pbtnChallengeNext = button("btnChallengeNext");
    m_pbtnExit = button("btnExit");
    if (!m_pRoot || !m_psttTitle || !m_pstbRewardName || !timeLabel || !m_pstbLeftTime || !m_phbxExplain ||
        !m_pstbCharName || !m_pstbState || !m_pstbRewardItem || !m_pstbChoiceReward || !m_pbtnChoiceReward ||
        !m_pbtnChallengeNext || !m_pbtnExit)
        return false;
    m_psttTitle->SetText(DisplayText("DST_QWXJ_REWARD_TITLE").c_str());
    m_pstbRewardName->SetTextColor(kStageColour, 1);
    m_pstbLeftTime->SetTextColor(kStageColour, 1);
    m_pstbLeftTime->SetText(std::to_wstring(static_cast<int>(kChoiceSeconds)).c_str());
    SetHtml(m_phbxExplain, "DST_QWXJ_REWARD_EXPLAIN");
    m_pstbCharName->SetText(DisplayText("DST_QWXJ_AGREE_CHAR_NAME").c_str());
    m_pstbState->SetText(DisplayText("DST_QWXJ_AGREE_STATE").c_str());
    m_pstbRewardItem->SetText(DisplayText("DST_QWXJ_REWARD_ITEM").c_str());
    // This label and the exit button belong to the last-stage layout and stay hidden until Open
    // needs them.
    m_pstbRewardItem->Show(false);
    m_pstbChoiceReward->SetText(DisplayText("DST_QWXJ_REWARD_EXPLAIN2").c_str());
    m_pbtnChoiceReward->SetText(DisplayText("DST_QWXJ_REWARD_SELECT_REWARD").c_str());
    m_pbtnChallengeNext->SetText(DisplayText("DST_QWXJ_REWARD_SELECT_CHALLENGE").c_str());
    m_pbtnExit->SetText(DisplayText("DST_QWXJ_REWARD_SELECT_MOVE").c_str());
    m_pbtnExit->Show(false);

    m_srfNameBar.SetSurface(Surface("srfNameBar"));
    m_srfNameBar.SetPositionfromParent(0, 163);
    m_srfBackLast.SetSurface(Surface("srfQWXJBoardBack_Last"));
    m_srfBackLast.SetPositionfromParent(0, 372);
    m_srfChoiceBar.SetSurface(Surface("srfChoiceRewardBar"));
    m_srfChoiceBar.SetPositionfromParent(0, 349);
    for (int n = 1; n <= kRows; ++n) {
        auto* row = new sPARTY_MEMBER;
        // Stored before its widgets are checked, so a row is still owned and deleted later when
        // the check makes Create fail.
        m_vecPartyMember.push_back(row);
        row->pName = box("stbMemberName_" + std::to_string(n));
        row->pState = box("stbMemberState_" + std::to_string(n));
        if (!row->pName || !row->pState)
            return false;
        // One picture for each state, at the index that OnPaint reads by state; the surface names
        // count from 1, so index 0 uses srfCharState_1.
        for (int s = 0; s < 3; ++s) {
            row->srfState[s].SetSurface(Surface("srfCharState_" + std::to_string(s + 1)));
            // All three pictures of a row share one place. The third row lies at y = 192 + 30 * 2
            // = 252.
            row->srfState[s].SetPositionfromParent(kRowLeft, kRowTop + kRowStep * (n - 1));
        }
    }

    m_vecSlots.push_back(m_pbtnChoiceReward->SigClicked().Connect(this, &CQWXJRewardGui::OnClickedBtnChoiceReward));
    m_vecSlots.push_back(m_pbtnChallengeNext->SigClicked().Connect(this, &CQWXJRewardGui::OnClickedBtnChallengeNext));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQWXJRewardGui::OnClickedBtnExit));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQWXJRewardGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQWXJRewardGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CQWXJRewardGui::OnMouseMove));
    m_pRoot->SetPriority(kRewardMainPriority);
    for (RWS::CEventId* id : kRewardMessages)
        LinkMsg(*id, nullptr, kRewardPriority);
    // Linked with a priority of its own, so it is not in the table and needs its own unlink in
    // Destroy.
    LinkMsg(g_EventPartyMemberDel, nullptr, kMemberDelPriority);
    m_bLinked = true;
    Show(false);
    return true;
}

void CQWXJRewardGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : kRewardMessages)
            UnLinkMsg(*id);
        UnLinkMsg(g_EventPartyMemberDel);
        m_bLinked = false;
    }
    if (m_bUpdating) {
        // The manager must stop calling Update before this object goes away.
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        m_bUpdating = false;
    }
    for (sPARTY_MEMBER* row : m_vecPartyMember)
        delete row;
    m_vecPartyMember.clear();
    m_mapSelectState.clear();
    if (m_bSlotMade)
        m_slotItem.Destroy();
    m_bSlotMade = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQWXJRewardGui::HideOwnTooltip()
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // Two tests are needed: the flag says this panel put a tooltip up, the requester id says it is
    // still this panel's. The flag is cleared in any case, so the tooltip can be shown again.
    if (m_bShowInfo && tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    m_bShowInfo = false;
}

// Registers for updates only while open. The m_bUpdating flag keeps a repeated open from
// registering twice and a repeated close from removing twice.
int CQWXJRewardGui::SwitchDialog(bool open)
{
    if (open) {
        if (!m_bUpdating) {
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
            m_bUpdating = true;
        }
    } else {
        if (m_bUpdating) {
            CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
            m_bUpdating = false;
        }
        HideOwnTooltip();
        // Members keep their serials from one stage to the next, so choices left in the map could
        // turn up again in a later round.
        m_mapSelectState.clear();
    }
    Show(open);
    return 1;
}

void CQWXJRewardGui::ShowLeftTime()
{
    // The fraction is cut off: 29.9 shows as 29, and 0.4 already shows 0 although the buttons
    // still work until the time itself reaches zero.
    m_pstbLeftTime->SetText(std::to_wstring(static_cast<int>(m_fLeftTime)).c_str());
}

void CQWXJRewardGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    // Held at zero, which is the value the click handlers test. Running out blocks the buttons but
    // sends nothing from here.
    m_fLeftTime = std::max(0.0f, m_fLeftTime - elapsed);
    ShowLeftTime();
}

void CQWXJRewardGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventPartySelectStateInit && msg.pData) {
        const auto& init = *static_cast<const SQelEventPartySelectStateInit*>(msg.pData);
        // A second init would restart the timer and wipe the choices on show, so it is refused
        // while the panel is up.
        if (IsShow()) {
            RWS_WARNING(false, "Can not init qwxj reward because the reward is already visible");
            return;
        }
        // Other kinds of party selection share this message and are ignored. The flag in it
        // chooses the last-stage layout.
        if (init.byState == kSelectTypeBattleDungeon)
            Open(init.bFlag != 0);
    } else if (msg.Id == g_EventPartySelectState && msg.pData) {
        const auto& choice = *static_cast<const SQelEventPartySelectState*>(msg.pData);
        if (!IsShow()) {
            RWS_WARNING(false, "Can not process qwxj reward because the reward is not visible");
            return;
        }
        // The last-stage layout lists no members, so choices and departures do not touch the rows
        // there.
        if (!m_bLastStage)
            SelectState(choice.hSerialId, choice.byState);
    } else if (msg.Id == g_EventPartyMemberDel) {
        if (IsShow() && !m_bLastStage)
            ReloadPartyMember();
    } else if (msg.Id == g_EventBattleDungeonRewardFinish) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(kDialogId, 1);
    }
}

// Everything is prepared while the panel is still hidden, and the dialog manager is asked to open
// it as the last step.
void CQWXJRewardGui::Open(bool lastStage)
{
    m_fLeftTime = kChoiceSeconds;
    ShowLeftTime();
    m_bLastStage = false;
    m_byMyState = STATE_SELECTING;
    m_bShowInfo = false;
    if (lastStage) {
        m_bLastStage = true;
        for (gui::CComponent* hidden : std::initializer_list<gui::CComponent*>{
                 m_pbtnChoiceReward, m_pbtnChallengeNext, m_pstbChoiceReward, m_pstbCharName, m_pstbState})
            hidden->Show(false);
        m_pstbRewardItem->Show(true);
        m_pbtnExit->Show(true);
        m_pstbRewardName->SetText(DisplayText("DST_QWXJ_REWARD_LAST_LEVEL").c_str());
        m_psttTitle->SetText(DisplayText("DST_QWXJ_REWARD_TITLE_LAST").c_str());
        SetHtml(m_phbxExplain, "DST_QWXJ_REWARD_LAST_EXPLAIN");
        m_srfNameBar.SetPositionfromParent(0, 248);
        // The slot exists only once a last stage has been reached; painting, moving and the
        // tooltip all test this flag before using it.
        if (!m_bSlotMade) {
            m_slotItem.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
            m_bSlotMade = true;
        }
        m_slotItem.SetSize(kSlotSize);
        m_slotItem.SetPosition_fromParent(kSlotX, kSlotY);
        // This slot was made for a table item, so it takes an item table id, where the entry
        // board's slot takes the serial of a real object.
        m_slotItem.SetIcon(kFinalRewardItem, 1);
    } else {
        CQelSobAvatar* avatar = Avatar();
        // Falls back to 0 when there is no avatar or no dungeon record.
        const int stage = avatar && avatar->GetQWXJ() ? avatar->GetQWXJ()->GetStage() : 0;
        const std::vector<SVyrFormatArg> args{SVyrFormatArg(stage)};
        std::wstring line;
        VyrFormatText(DisplayText("DST_QWXJ_REWARD_LEVEL"), args, line);
        m_pstbRewardName->SetText(line.c_str());
        // A new round begins with everyone undecided, so the plain load is used and not the reload
        // that looks up stored choices.
        LoadPartyMembers();
    }
    // Has to follow the row and slot setup: OnMove stops at the first empty row and skips a slot
    // not yet made, so an earlier call would leave their pictures at old positions.
    OnMove(0, 0);
    SDL_Log("VYR dungeon reward: %s", lastStage ? "final" : "choice");
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
}

// The empty serial marks the end of the filled rows; OnPaint and OnMove stop at the first one they
// meet.
void CQWXJRewardGui::EmptyRow(sPARTY_MEMBER& row)
{
    row.state = STATE_SELECTING;
    row.serial = kEmptySerial;
    row.pName->Clear();
    row.pState->Clear();
}

// One counter runs through both loops, so members fill the rows from the top without gaps and the
// rest are emptied. With three members, rows 0 to 2 are filled. Members beyond the number of rows
// are not listed.
void CQWXJRewardGui::LoadPartyMembers()
{
    std::size_t n = 0;
    if (const CQelSLCommunityGroup* party = Party())
        for (auto it = party->Begin(); it != party->End() && n < m_vecPartyMember.size(); ++it, ++n) {
            sPARTY_MEMBER& row = *m_vecPartyMember[n];
            row.state = STATE_SELECTING;
            row.serial = (*it)->uiKey;
            row.pName->SetText((*it)->wszMemberName);
            SetStateText(row.pState, STATE_SELECTING);
        }
    for (; n < m_vecPartyMember.size(); ++n)
        EmptyRow(*m_vecPartyMember[n]);
}

// Rebuilds the rows from the current party and takes each choice from the map. If the second of
// three members leaves, the third moves up a row and keeps its choice, and a member without an
// entry counts as still selecting.
void CQWXJRewardGui::ReloadPartyMember()
{
    std::size_t n = 0;
    if (const CQelSLCommunityGroup* party = Party())
        for (auto it = party->Begin(); it != party->End() && n < m_vecPartyMember.size(); ++it, ++n) {
            sPARTY_MEMBER& row = *m_vecPartyMember[n];
            row.serial = (*it)->uiKey;
            const auto stored = m_mapSelectState.find(row.serial);
            // Giving both sides the same byte type keeps the conditional from widening to int.
            row.state = stored == m_mapSelectState.end() ? std::uint8_t{STATE_SELECTING} : stored->second;
            row.pName->SetText((*it)->wszMemberName);
            SetStateText(row.pState, row.state);
        }
    for (; n < m_vecPartyMember.size(); ++n)
        EmptyRow(*m_vecPartyMember[n]);
}

void CQWXJRewardGui::SetStateText(gui::CStaticBox* box, std::uint8_t state)
{
    // Indexed by state, so the order must match the state values. A state above the last one
    // leaves the old text standing.
    static constexpr const char* kTexts[] = {"DST_QWXJ_REWARD_STATE_SELECTING", "DST_QWXJ_REWARD_STATE_CHALLENGE_NEXT",
                                             "DST_QWXJ_REWARD_STATE_SELECTED_REWARD"};
    if (box && state <= STATE_SELECTED_REWARD)
        box->SetText(DisplayText(kTexts[state]).c_str());
}

// Flag and look change together. The flag is what Choose tests, so a pressed button is also a
// blocked one.
void CQWXJRewardGui::Press(gui::CButton* button, bool& pressed, bool down)
{
    pressed = down;
    button->SetDown(down);
}

// Applies a choice reported by message. A serial that is in no row is dropped before it reaches
// the map.
void CQWXJRewardGui::SelectState(std::uint32_t serial, std::uint8_t state)
{
    const auto row = std::find_if(m_vecPartyMember.begin(), m_vecPartyMember.end(),
                                  [serial](const sPARTY_MEMBER* r) { return r->serial == serial; });
    if (row == m_vecPartyMember.end())
        return;
    (*row)->state = state;
    SetStateText((*row)->pState, state);
    m_mapSelectState[serial] = state;
    if (serial != AvatarHandle())
        return;
    // Choose has pressed both buttons, and the answer releases the one not chosen. After a reward
    // answer the reward button stays down and the challenge button is free, so the player can
    // still switch.
    m_byMyState = state;
    if (state == STATE_SELECTED_REWARD)
        Press(m_pbtnChallengeNext, m_bChallengePressed, false);
    else if (state == STATE_CHALLENGE_NEXT)
        Press(m_pbtnChoiceReward, m_bRewardPressed, false);
}

// Sends the local player's choice. It is refused when that choice already stands, when time is up,
// or when the button is already down; the result is true only after a request has gone out.
bool CQWXJRewardGui::Choose(gui::CButton* button, bool& pressed, std::uint8_t state)
{
    if (m_byMyState == state || m_fLeftTime <= 0.0f || pressed) {
        // The click's own press and release must not undo what is shown.
        button->SetDown(pressed);
        return false;
    }
    CGamePacketGenerator* game = Game();
    // On a failed send neither flag changes, so the player can click again.
    if (!game || game->SendPartySelectStateReq(state) == ESendResult::Failed) {
        button->SetDown(pressed);
        return false;
    }
    // Both go down to block a second request until SelectState lets one of them up.
    Press(m_pbtnChoiceReward, m_bRewardPressed, true);
    Press(m_pbtnChallengeNext, m_bChallengePressed, true);
    return true;
}

void CQWXJRewardGui::OnClickedBtnChoiceReward(gui::CComponent*)
{
    Choose(m_pbtnChoiceReward, m_bRewardPressed, STATE_SELECTED_REWARD);
}

void CQWXJRewardGui::OnClickedBtnChallengeNext(gui::CComponent*)
{
    Choose(m_pbtnChallengeNext, m_bChallengePressed, STATE_CHALLENGE_NEXT);
}

void CQWXJRewardGui::OnClickedBtnExit(gui::CComponent*)
{
    // The exit works in the last-stage layout only, and only once: the pressed flag set below
    // makes later clicks just restore the button's look.
    if (!m_bLastStage || m_fLeftTime <= 0.0f || m_bExitPressed) {
        m_pbtnExit->SetDown(m_bExitPressed);
        return;
    }
    Press(m_pbtnExit, m_bExitPressed, true);
    if (CGamePacketGenerator* game = Game())
        game->SendBattleDungeonLeaveReq();
}

void CQWXJRewardGui::OnPaint()
{
    m_srfNameBar.Render();
    if (m_bLastStage) {
        if (m_bSlotMade)
            m_slotItem.Paint(false);
        // Drawn after the item but not over it: the slot ends at y = 285 + 32 = 317 and this
        // picture starts at 372.
        m_srfBackLast.Render();
        return;
    }
    m_srfChoiceBar.Render();
    for (sPARTY_MEMBER* row : m_vecPartyMember) {
        // Rows are filled from the top without gaps, so the first empty one ends the list.
        if (row->serial == kEmptySerial)
            break;
        // The state is stored as it came in the message, so it is checked before it is used as an
        // index; an unknown one draws no picture.
        if (row->state <= STATE_SELECTED_REWARD)
            row->srfState[row->state].Render();
    }
}

void CQWXJRewardGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    // The arguments are ignored and the screen rectangle is read afresh, which lets Open call this
    // with zeros.
    const CRectangle at = m_pRoot->GetScreenRect();
    m_srfNameBar.SetPositionbyParent(at.left, at.top);
    m_srfChoiceBar.SetPositionbyParent(at.left, at.top);
    for (sPARTY_MEMBER* row : m_vecPartyMember) {
        if (row->serial == kEmptySerial)
            break;
        for (CSurfaceGui& picture : row->srfState)
            picture.SetPositionbyParent(at.left, at.top);
    }
    if (m_bSlotMade)
        m_slotItem.SetParentPosition(at.left, at.top);
    m_srfBackLast.SetPositionbyParent(at.left, at.top);
}

void CQWXJRewardGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (!tips || !m_pRoot)
        return;
    // False until the slot has been made, so no tooltip appears before a last stage.
    const bool inside = m_bSlotMade && m_slotItem.PtInRect(x, y);
    // The flag makes this happen once on entering the slot and not on every mouse move; leaving it
    // takes the other branch, also once.
    if (inside && m_slotItem.GetItemTable() && !m_bShowInfo) {
        const CRectangle at = m_pRoot->GetScreenRect();
        // Placed just above the slot: with the panel at 400, 100 the tooltip goes to x = 400 + 115
        // = 515 and y = 100 + 285 - 20 = 365.
        tips->ShowInfoWindow(1, kTableItemTooltip, at.left + m_slotItem.GetX_fromParent(),
                             at.top + m_slotItem.GetY_fromParent() - kTooltipRise, m_slotItem.GetItemTable(),
                             kDialogId);
        m_bShowInfo = true;
    } else if (!inside && m_bShowInfo) {
        HideOwnTooltip();
    }
}
