/*
 * Fills the side dialog of a preliminary match from the world concept and keeps it current.
 * HandleEvents asks on each message with a payload whether the avatar is a member of the match and
 * takes the fighter's or the watcher's path. Rebuild fills the rows afresh and opens the dialog;
 * PlayerState and SortAndRefresh then update it piece by piece. m_listEnemyTeam holds the keys of
 * all the listed teams, while the rows show the first kRows of them. The left counter shows who is
 * still alive, the right one the own score for a fighter or the total of members for a watcher.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchInfoGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

#include <algorithm>
#include <string>

namespace qvtminorinfo_detail {
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";
constexpr std::uint8_t kStageReady = 5, kStageRun = 6, kStageFinish = 8, kMatchFinish = 9;
const MatchSideDialog::Message kLinked[] = {{&g_EventMinorMatchTeamInfo, 0x8000},
                                            {&g_EventMinorMatchStateUpdate, 0x7000},
                                            {&g_EventMinorMatchPlayerState, 0x7000},
                                            {&g_EventMinorMatchUpdateScore, 0x7000}};

bool ObserverShows(std::uint8_t state)
{
    // State 7 is not among them, so a watcher's dialog closes between 6 and 8.
    return state == kStageReady || state == kStageRun || state == kStageFinish;
}
} // namespace qvtminorinfo_detail

namespace qminorinfo = qvtminorinfo_detail;

CQVTMinorMatchInfoGui::CQVTMinorMatchInfoGui(const char* name)
    : MatchSideDialog(name, kSideDialogId, qminorinfo::kLinked)
{}

CQVTMinorMatchInfoGui::~CQVTMinorMatchInfoGui() = default;

int CQVTMinorMatchInfoGui::Create()
{
    if (!LoadForm("gui\\TolvarMatchInfo.srf", "gui\\TolvarMinorMatchInfo.frm"))
        return 0;
    for (int i = 0; i < kRows; ++i) {
        CQVTMinorMatchEnemyInfoItem& row = m_aEnemyItem[static_cast<std::size_t>(i)];
        // The form numbers its widgets from 1, so row 0 uses stbName1, stbKillCount1 and so on.
        const std::string n = std::to_string(i + 1);
        row.m_pstbName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName" + n));
        row.m_pstbKillCount = dynamic_cast<gui::CStaticBox*>(GetComponent("stbKillCount" + n));
        row.m_ppgbTeamMember = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbTeamMember" + n));
        row.m_ppgbKilledTeamMember = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbKilledTeamMember" + n));
        // One missing widget fails the whole Create, which lets the rest of the code use these
        // pointers without checks.
        if (!row.m_pstbName || !row.m_pstbKillCount || !row.m_ppgbTeamMember || !row.m_ppgbKilledTeamMember)
            return 0;
        row.m_pstbName->Clear();
        row.m_pstbKillCount->Clear();
        for (gui::CProgressBar* bar : {row.m_ppgbTeamMember, row.m_ppgbKilledTeamMember}) {
            // SetMemberState sets plain head counts as positions, so with this range one member is
            // one fifth of the bar.
            bar->SetRange(0, 5);
            bar->SetPos(0);
        }
        row.Show(false);
    }
    m_pEnemyMemberTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEnemyMemberTitle"));
    m_pKOCountTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbKOCountTitle"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pSurvivedEnemy = dynamic_cast<gui::CPanel*>(GetComponent("pnlSurvivedEnemy"));
    m_pKilledEnemy = dynamic_cast<gui::CPanel*>(GetComponent("pnlKilledEnemy"));
    m_pSurvivedPlayer = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSurvivedPlayer"));
    m_pAllPlayer = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAllPlayer"));
    if (!m_pEnemyMemberTitle || !m_pKOCountTitle || !m_pTitle || !m_pMinimize || !m_pSurvivedEnemy || !m_pKilledEnemy ||
        !m_pSurvivedPlayer || !m_pAllPlayer)
        return 0;
    m_pTitle->SetText(DisplayText("DST_TOLVAR_MINORMATCH_INFO_TITLE").c_str());
    m_pEnemyMemberTitle->SetText(DisplayText("DST_TOLVAR_MINORMATCH_ENEMY_NAME_TITLE").c_str());
    m_pKOCountTitle->SetText(DisplayText("DST_TOLVAR_MINORMATCH_KOCOUNTER_TITLE").c_str());
    m_pSurvivedPlayer->SetText(DisplayText("DST_TOLVAR_MINORMATCH_ALIVE_TITLE").c_str());
    m_pAllPlayer->SetText(DisplayText("DST_TOLVAR_MINORMATCH_TOTAL_TITLE").c_str());
    if (!qvt_matchinfo::MakeCounter(m_numLeft, "srfGaugelAvatarPower_", 0, 38, 68) ||
        !qvt_matchinfo::MakeCounter(m_numRight, "srfGaugelAvatarPower_", 0, 127, 68))
        return 0;
    // Places the counters once by hand, as they need a position before the dialog is first moved.
    OnMove(0, 0);
    // Messages start after the last step that can fail, so the handlers find the widgets and
    // counters ready.
    Start();
    return 1;
}

void CQVTMinorMatchInfoGui::Destroy()
{
    // Messages stop first, so that no handler runs while the counters and widgets are being taken
    // down.
    Stop();
    m_listEnemyTeam.clear();
    m_numLeft.Destroy();
    m_numRight.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CQVTMinorMatchInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        Show(false);
        return 1;
    }
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    // Opening is refused with -1 outside states 5, 6 and 8, and nothing changes then. Fighters are
    // held to the same states here, although their dialog opens by itself in 5 and stays until 9.
    // Closing works in any state.
    if (!match || !qminorinfo::ObserverShows(match->GetQVTState()))
        return -1;
    Show(true);
    return 1;
}

bool CQVTMinorMatchInfoGui::IsEntrance() const
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match("CQelTTolvar::HandleEvents : must world concept is valid");
    // Asked anew for each message, so joining or leaving the match takes effect with the next one.
    // Without a match the answer is false and the watcher's path is taken.
    return match && match->FindMember(CQelSLGlobal::FindAvatarSerial());
}

void CQVTMinorMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const bool entrance = IsEntrance();
    if (msg.Id == g_EventMinorMatchTeamInfo) {
        // Each role hides the captions of the other. The watcher's counters are filled here as
        // well, ahead of the first stage.
        if (entrance) {
            m_pAllPlayer->Show(false);
            m_pSurvivedPlayer->Show(false);
        } else {
            m_pKilledEnemy->Show(false);
            m_pSurvivedEnemy->Show(false);
            SetLeft(GetAliveCount());
            SetRight(GetTotalMemberCount());
        }
    } else if (msg.Id == g_EventMinorMatchStateUpdate) {
        entrance ? HandleEventEntranceMatchStateUpdate(msg) : HandleEventObserverMatchStateUpdate(msg);
    } else if (msg.Id == g_EventMinorMatchPlayerState) {
        entrance ? HandleEventEntranceMinorMatchPlayerState(msg) : HandleEventObserverMinorMatchPlayerState(msg);
    } else if (msg.Id == g_EventMinorMatchUpdateScore) {
        entrance ? HandleEventEntranceUpdateScore(msg) : HandleEventObserverUpdateScore(msg);
    }
}

void CQVTMinorMatchInfoGui::HandleEventEntranceMatchStateUpdate(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
    // A state being left says nothing to a fighter.
    if (!update.bFlag)
        return;
    // Between these two states a fighter's dialog is left as it is: 6, 7 and 8 neither rebuild nor
    // close it.
    if (update.byMatchState == qminorinfo::kMatchFinish)
        CloseSide();
    else if (update.byMatchState == qminorinfo::kStageReady)
        Rebuild(true);
}

void CQVTMinorMatchInfoGui::HandleEventObserverMatchStateUpdate(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
    // bFlag is not looked at here: a message about state 5, 6 or 8 rebuilds the rows whether the
    // state is entered or left, and one about another state closes the dialog.
    if (qminorinfo::ObserverShows(update.byMatchState))
        Rebuild(false);
    else
        CloseSide();
}

void CQVTMinorMatchInfoGui::HandleEventEntranceMinorMatchPlayerState(RWS::CMsg& msg)
{
    PlayerState(msg, true);
}

void CQVTMinorMatchInfoGui::HandleEventObserverMinorMatchPlayerState(RWS::CMsg& msg)
{
    PlayerState(msg, false);
}

void CQVTMinorMatchInfoGui::PlayerState(RWS::CMsg& msg, bool entrance)
{
    const auto& player = *static_cast<const SQelMinorMatchPlayerState*>(msg.pData);
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    const stTTolvarMember* member = match ? match->FindMember(player.hPlayer) : nullptr;
    if (!member || !member->pTeam)
        return;
    for (CQVTMinorMatchEnemyInfoItem& row : m_aEnemyItem)
        if (row.m_wTeamKey == member->pTeam->wTeamIndex) {
            row.SetMemberState(row.m_wTeamKey);
            break;
        }
    // Before state 5 the left counter is left alone; Rebuild sets it when that state comes.
    if (match->GetQVTState() >= qminorinfo::kStageReady)
        SetLeft(entrance ? GetAliveEnemyCount() : GetAliveCount());
}

void CQVTMinorMatchInfoGui::HandleEventEntranceUpdateScore(RWS::CMsg& msg)
{
    const auto& score = *static_cast<const SQelMinorMatchUpdateScore*>(msg.pData);
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    const stTTolvarTeam* own = match ? match->GetMyTeam() : nullptr;
    if (!own)
        return;
    // The own score is not in the rows, so it goes to the right counter and needs no sorting;
    // another team's score may change the order.
    if (score.wTeam == own->wTeamIndex)
        SetRight(score.byScore);
    else
        SortAndRefresh();
}

void CQVTMinorMatchInfoGui::HandleEventObserverUpdateScore(RWS::CMsg&)
{
    if (qvt_matchinfo::Match("CQVTMinorMatchInfoGui::HandleEventObserverUpdateScore : must World concept is valid"))
        SortAndRefresh();
}

void CQVTMinorMatchInfoGui::Rebuild(bool entrance)
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    if (!match)
        return;
    for (CQVTMinorMatchEnemyInfoItem& row : m_aEnemyItem)
        row.Show(false);
    const stTTolvarTeam* own = match->GetMyTeam();
    if (entrance) {
        SetLeft(GetAliveEnemyCount());
        SetRight(0);
        // The own team's key is needed below to leave that team out. Without one the counters are
        // set, but the rows stay hidden and the dialog is not opened from here.
        if (!own)
            return;
    } else {
        SetLeft(GetAliveCount());
        SetRight(GetTotalMemberCount());
    }
    m_listEnemyTeam.clear();
    std::size_t filled = 0;
    for (const auto& [key, team] : match->GetTeams()) {
        if (entrance && key == own->wTeamIndex)
            continue;
        // Teams beyond the last row are still put on the list, so a later sort can bring them up
        // into view. Until the first score arrives the order is that of GetTeams().
        if (filled < m_aEnemyItem.size())
            FillRow(m_aEnemyItem[filled++], *team, true);
        m_listEnemyTeam.push_back(key);
    }
    OpenSide();
}

void CQVTMinorMatchInfoGui::FillRow(CQVTMinorMatchEnemyInfoItem& row, const stTTolvarTeam& team, bool show)
{
    row.m_pstbName->SetText(team.wstrTeamName.c_str());
    row.SetMemberState(team.wTeamIndex);
    row.m_pstbKillCount->SetText(static_cast<unsigned int>(team.byScore));
    row.m_wTeamKey = team.wTeamIndex;
    // SortAndRefresh passes false, since the rows it refills were already shown by Rebuild.
    if (show)
        row.Show(true);
}

void CQVTMinorMatchInfoGui::SortAndRefresh()
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    if (!match)
        return;
    std::vector<const stTTolvarTeam*> teams;
    // Keys and not pointers are kept between messages, so a team that has gone since then just
    // drops out of the list.
    for (std::uint16_t key : m_listEnemyTeam)
        if (const stTTolvarTeam* team = match->FindTeam(key))
            teams.push_back(team);
    // A stable sort keeps teams with equal scores in their present order, so rows do not swap
    // without cause: A 3, B 5, C 3 becomes B, A, C.
    std::stable_sort(teams.begin(), teams.end(), &CQVTMinorMatchInfoGui::EnemyTeamSortByKillCount);
    m_listEnemyTeam.clear();
    for (const stTTolvarTeam* team : teams)
        m_listEnemyTeam.push_back(team->wTeamIndex);
    for (std::size_t i = 0; i < teams.size() && i < m_aEnemyItem.size(); ++i) {
        CQVTMinorMatchEnemyInfoItem& row = m_aEnemyItem[i];
        // A row that keeps its team needs just the new kill count; its bars are kept up by
        // PlayerState. A row that changes team is filled again in full.
        if (row.m_wTeamKey == teams[i]->wTeamIndex)
            row.m_pstbKillCount->SetText(static_cast<unsigned int>(teams[i]->byScore));
        else
            FillRow(row, *teams[i], false);
    }
}

bool CQVTMinorMatchInfoGui::EnemyTeamSortByKillCount(const stTTolvarTeam* first, const stTTolvarTeam* second)
{
    // The comparison must be strict, as the standard sorts require: with >= two equal teams would
    // each come before the other.
    return first->byScore > second->byScore;
}

unsigned int CQVTMinorMatchInfoGui::GetAliveEnemyCount() const
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    if (!match)
        return 0;
    const stTTolvarTeam* own = match->GetMyTeam();
    if (!own)
        return static_cast<unsigned int>(match->GetMembers().size());
    unsigned int alive = 0;
    // A member without a team counts as an enemy. With ten members in two teams of five and two of
    // the other team out, the result is 3.
    for (const auto& [serial, member] : match->GetMembers())
        if (member->byState == 1 && (!member->pTeam || member->pTeam->wTeamIndex != own->wTeamIndex))
            ++alive;
    return alive;
}

unsigned int CQVTMinorMatchInfoGui::GetAliveCount() const
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    if (!match)
        return 0;
    unsigned int alive = 0;
    // Both sides count here, the avatar's team included, as a watcher has no enemies.
    for (const auto& [serial, member] : match->GetMembers())
        if (member->byState == 1)
            ++alive;
    return alive;
}

unsigned int CQVTMinorMatchInfoGui::GetTotalMemberCount() const
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qminorinfo::kNoConcept);
    if (!match)
        return 0;
    std::size_t total = 0;
    // Counted from the team lists whatever the members' state, so the total does not fall as
    // fighters go out.
    for (const auto& [key, team] : match->GetTeams())
        total += team->vecMember.size();
    return static_cast<unsigned int>(total);
}

void CQVTMinorMatchInfoGui::SetLeft(long long value)
{
    // The value is kept beside the counter because OnPaint has to hand both to RenderScores.
    m_llLeft = value;
    m_numLeft.SetNumber(value);
}

void CQVTMinorMatchInfoGui::SetRight(long long value)
{
    m_llRight = value;
    m_numRight.SetNumber(value);
}

void CQVTMinorMatchInfoGui::OnMove(int, int)
{
    // The arguments are not used, which is why Create can call this with zeros.
    PlaceScores(m_numLeft, m_numRight);
}

void CQVTMinorMatchInfoGui::OnPaint()
{
    RenderScores(m_numLeft, m_llLeft, m_numRight, m_llRight);
}
