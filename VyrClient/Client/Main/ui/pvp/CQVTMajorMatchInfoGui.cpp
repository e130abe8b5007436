/*
 * Lists the enemy team for a fighter in a knock-out match and keeps the rows and the stage scores
 * current. Three match events drive it: entering a stage fills the rows, a player's new state
 * recolours one row, and a stage's finish brings new scores. The dialog opens itself at the first
 * stage and closes at state 7, while SwitchDialog lets it be opened by request only during a
 * stage. Without a team of the avatar's own, neither path opens it.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorMatchInfoGui.h"

#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CStaticBox.h"

#include <optional>

namespace qvtmajorinfo_detail {
constexpr unsigned int kPriority = 0x7000;
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";
// A member in this state gets no row when the list is filled; a later change to it reaches
// UpdateRow as a separate flag beside the colour.
constexpr std::uint8_t kNotPresent = 5;
const MatchSideDialog::Message kLinked[] = {{&g_EventMajorMatchStateUpdate, kPriority},
                                            {&g_EventMajorMatchPlayerState, kPriority},
                                            {&g_EventMajorMatchStageFinish, kPriority}};

// Out of the fight or still in it; other states keep the colour.
std::optional<unsigned int> Colour(std::uint8_t state)
{
    if (qvt_matchinfo::IsOut(state))
        return CQVTMajorMatchInfoGui::kDownColour;
    if (state <= 1)
        return CQVTMajorMatchInfoGui::kOtherColour;
    return std::nullopt;
}

} // namespace qvtmajorinfo_detail

namespace qmajorinfo = qvtmajorinfo_detail;

CQVTMajorMatchInfoGui::CQVTMajorMatchInfoGui(const char* name)
    : MatchMemberDialog(name, kSideDialogId, qmajorinfo::kLinked, -1)
{}

CQVTMajorMatchInfoGui::~CQVTMajorMatchInfoGui() = default;

int CQVTMajorMatchInfoGui::Create()
{
    const Names names{"gui\\TolvarMatchInfo.srf", "gui\\TolvarMajorMatchInfo.frm", "stbBlueTeamName", "stbRedTeamName"};
    if (!CreateForm(names, m_pBlueTeamName, m_pRedTeamName))
        return 0;
    SetCaptions("DST_TOLVAR_REQUEST_MAJOR");
    if (!CreateScores())
        return 0;
    // The move handler is run once by hand so that what follows the dialog has its place before
    // the first real move. Start comes last, so a form or score that fails to load returns 0 with
    // the dialog not started.
    OnMove(0, 0);
    Start();
    return 1;
}

void CQVTMajorMatchInfoGui::Destroy()
{
    DestroyDialog();
}

// Closing always succeeds with 1. Opening gives -1 unless the match concept exists, the avatar has
// a team and the state is 4, 5 or 6; in state 3 or 7, for example, the request is refused.
int CQVTMajorMatchInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        Show(false);
        return 1;
    }
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qmajorinfo::kNoConcept);
    if (!match)
        return -1;
    const std::uint8_t state = match->GetQVTState();
    if (!match->GetMyTeam() || state < 4 || state > 6)
        return -1;
    Show(true);
    return 1;
}

void CQVTMajorMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMajorMatchStateUpdate) {
        const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
        StateUpdate(update.byMatchState, update.byStage, update.bFlag != 0);
    } else if (msg.Id == g_EventMajorMatchPlayerState) {
        const auto& player = *static_cast<const SQelMajorMatchPlayerState*>(msg.pData);
        UpdateRow(player.hPlayer, qmajorinfo::Colour(player.byPlayerState),
                  player.byPlayerState == qmajorinfo::kNotPresent);
    } else if (msg.Id == g_EventMajorMatchStageFinish) {
        const auto& finish = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
        // The flag marks a finish whose score is not to be shown.
        if (finish.pScore && !finish.bFlag)
            SetScores(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    }
}

void CQVTMajorMatchInfoGui::StateUpdate(std::uint8_t state, std::uint8_t stage, bool enter)
{
    using namespace qmajorinfo;
    if (!enter)
        return;
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(kNoConcept);
    if (!match)
        return;
    if (!match->GetMyTeam())
        return;
    if (state == 7) {
        CloseSide();
        return;
    }
    if (state != 4)
        return;
    // Only the first stage resets the scores, colours the sides and opens the dialog. Stage 1 and
    // later skip this, so the score reached so far stays, and just refresh the enemy rows below.
    if (stage == 0) {
        SetScores(0, 0);
        ColourTeams(match->MyTeamIsBlue(), kOwnSideColour, kOtherColour);
        OpenSide();
    }
    const stTTolvarTeam* enemy = match->GetEnemyTeam();
    if (!enemy)
        return;
    std::size_t at = 0;
    for (const stTTolvarMember* member : enemy->vecMember) {
        if (!member || member->byState == kNotPresent)
            continue;
        // A false return ends the filling early; the icons are still placed afterwards for the
        // rows that were made.
        if (!AddRow(at, member->hSerial, member->byClass, member->wstrName.c_str(), Colour(member->byState)))
            break;
    }
    PlaceIcons();
}

void CQVTMajorMatchInfoGui::OnMove(int, int)
{
    FollowMove();
}

void CQVTMajorMatchInfoGui::OnPostPaint()
{
    // The class icons are drawn in the post-paint pass, and only those currently shown, so rows
    // without a visible icon cost nothing.
    for (SEnemyMember& row : m_aEnemyMember)
        if (row.m_surClassIcon->IsShow())
            row.m_surClassIcon->Render();
}

void CQVTMajorMatchInfoGui::OnPaint()
{
    RenderScores();
}
