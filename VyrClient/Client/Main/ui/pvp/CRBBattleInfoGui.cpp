/*
 * Drives the rank battle side dialog from linked battle events, on top of the form, rows and
 * scores that MatchMemberDialog supplies. A state update that makes a stage ready fills in the
 * enemy rows and, at stage 0, also zeroes the scores, marks the avatar's team label and opens the
 * dialog. Player state events then change single rows, and a stage finish copies the scores over.
 * Both stage handlers read the avatar's rank battle object afresh and do nothing when there is
 * none.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBBattleInfoGui.h"

#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/widgets/CStaticBox.h"

#include <optional>

namespace crbbattleinfo_detail {
constexpr unsigned int kPriority = 0x8000;
// A member in this state gets no row: StageReady skips it, and HandleEvents hands the result of
// the same test to UpdateRow.
constexpr std::uint8_t kGone = 6;
const MatchSideDialog::Message kLinked[] = {{&g_EventRBBattlePlayerState, kPriority},
                                            {&g_EventRBBattleStateUpdate, kPriority},
                                            {&g_EventRBBattleStageFinish, kPriority},
                                            {&g_EventRBBattleMatchFinish, kPriority}};

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}

// Still in the stage, fainted, out of the arena or gave up; other states keep the colour.
std::optional<unsigned int> Colour(std::uint8_t state)
{
    // States 0 to 2 count as fighting and 3 to 5 as down. StageReady repeats the split at 3 when
    // it picks a row's first colour, so the two places must change together.
    if (state < 3)
        return CRBBattleInfoGui::kFightingColour;
    if (state <= 5)
        return CRBBattleInfoGui::kDownColour;
    return std::nullopt;
}
} // namespace crbbattleinfo_detail

CRBBattleInfoGui::CRBBattleInfoGui(const char* name)
    : MatchMemberDialog(name, kSideDialogId, crbbattleinfo_detail::kLinked, 0)
{}

CRBBattleInfoGui::~CRBBattleInfoGui() = default;

int CRBBattleInfoGui::Create()
{
    const Names names{"gui\\RankBattleInfo.srf", "gui\\RankBattleInfo.frm", "stbMyTeamName", "stbEnemyTeamName"};
    if (!CreateForm(names, m_pMyTeamName, m_pEnemyTeamName))
        return 0;
    m_pMyTeamName->SetTextColor(kMyTeamColour, 1);
    m_pEnemyTeamName->SetTextColor(kEnemyTeamColour, 1);
    m_pMyTeamName->SetEffectColor(kFightingColour, 1);
    m_pEnemyTeamName->SetEffectColor(kFightingColour, 1);
    SetCaptions("DST_SIDEDLG_TITLE_RANKBATTLEINFO");
    if (!CreateScores())
        return 0;
    PlaceScores(m_numBlueScore, m_numRedScore);
    Start();
    return 1;
}

void CRBBattleInfoGui::Destroy()
{
    DestroyDialog();
}

int CRBBattleInfoGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CRBBattleInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRBBattlePlayerState.GetRegisteredMsgs()) {
        const auto& state = *static_cast<const SQelEventRBBattlePlayerState*>(msg.pData);
        UpdateRow(state.hSerialId, crbbattleinfo_detail::Colour(state.byState),
                  state.byState == crbbattleinfo_detail::kGone);
    } else if (msg.Id == g_EventRBBattleStateUpdate.GetRegisteredMsgs()) {
        const auto& update = *static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData);
        if (update.byBattleState == 3)
            StageReady(update.byStage);
    } else if (msg.Id == g_EventRBBattleStageFinish.GetRegisteredMsgs()) {
        StageFinish();
    }
}

void CRBBattleInfoGui::StageReady(std::uint8_t stage)
{
    CQelRankBattle* rb = crbbattleinfo_detail::RankBattle();
    if (!rb)
        return;
    // Later stages skip this block, so the scores and the label highlight set at stage 0 carry on
    // through the battle.
    if (stage == 0) {
        SetScores(0, 0);
        // Despite its name, m_pMyTeamName is the label of team 1. When the avatar fights for team
        // 2, m_pEnemyTeamName is the one highlighted.
        gui::CStaticBox* mine = rb->IsMyTeamIsTeam1() ? m_pMyTeamName : m_pEnemyTeamName;
        gui::CStaticBox* other = mine == m_pMyTeamName ? m_pEnemyTeamName : m_pMyTeamName;
        mine->SetEffectMode(2, 1);
        mine->SetEffectValue(2, 1);
        other->SetEffectValue(0, 1);
        OpenSide();
    }
    std::size_t at = 0;
    for (const auto& [handle, member] : rb->GetEnemyTeam()) {
        if (member.byState == crbbattleinfo_detail::kGone)
            continue;
        if (!AddRow(at, handle, member.byClass, member.wstrName.c_str(),
                    member.byState < 3 ? kFightingColour : kDownColour))
            break;
    }
    PlaceIcons();
}

void CRBBattleInfoGui::StageFinish()
{
    CQelRankBattle* rb = crbbattleinfo_detail::RankBattle();
    if (!rb)
        return;
    // Scores are passed in team order, team 1 first, not in order of mine and theirs. An avatar on
    // team 2 with 2 points against 1 therefore gives SetScores(1, 2), which matches the labels.
    const bool team1 = rb->IsMyTeamIsTeam1();
    SetScores(team1 ? rb->GetMyTeamScore() : rb->GetEnemyTeamScore(),
              team1 ? rb->GetEnemyTeamScore() : rb->GetMyTeamScore());
}

void CRBBattleInfoGui::OnMove(int, int)
{
    FollowMove();
}

void CRBBattleInfoGui::OnPostPaint()
{
    // Rows without a member are passed over, so no class icon is drawn for them.
    for (SEnemyMember& row : m_aEnemyMember)
        if (row.m_hMember != kNoMember)
            row.m_surClassIcon->Render();
}

void CRBBattleInfoGui::OnPaint()
{
    RenderScores();
}
