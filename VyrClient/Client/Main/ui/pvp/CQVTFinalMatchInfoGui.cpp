/*
 * Keeps the final's side dialog in step with the match events. A state update opens it through
 * MatchStart, which rebuilds the rival rows from the match's enemy team, or closes it at the end;
 * player states recolour single rows in between, and stage results set the scores. SwitchDialog is
 * the outside way in and refuses to open when the match is not in a fitting state.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalMatchInfoGui.h"

#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CStaticBox.h"

#include <optional>

namespace qvtfinalinfo_detail {
constexpr unsigned int kPriority = 0x7000;
constexpr std::uint8_t kStageReady = 4, kMatchFinish = 7, kLeft = 5;
const MatchSideDialog::Message kLinked[] = {{&g_EventFinalMatchPlayerState, kPriority},
                                            {&g_EventFinalMatchStateUpdate, kPriority},
                                            {&g_EventFinalMatchStageFinish, kPriority}};

// States 0 and 1 both count as fighting.
bool Fighting(std::uint8_t state)
{
    return state <= 1;
}

// Still fighting or out of the fight; other states keep the colour.
std::optional<unsigned int> Colour(std::uint8_t state)
{
    if (Fighting(state))
        return CQVTFinalMatchInfoGui::kFightingColour;
    if (qvt_matchinfo::IsOut(state))
        return CQVTFinalMatchInfoGui::kDownColour;
    return std::nullopt;
}

} // namespace qvtfinalinfo_detail

namespace qfinalinfo = qvtfinalinfo_detail;

CQVTFinalMatchInfoGui::CQVTFinalMatchInfoGui(const char* name)
    : MatchMemberDialog(name, kSideDialogId, qfinalinfo::kLinked, 0)
{}

CQVTFinalMatchInfoGui::~CQVTFinalMatchInfoGui() = default;

int CQVTFinalMatchInfoGui::Create()
{
    const Names names{"gui\\TolvarMatchInfo.srf", "gui\\TolvarFinalMatchInfo.frm", "stbBlueTeamName", "stbRedTeamName"};
    if (!CreateForm(names, m_pBlueTeamName, m_pRedTeamName))
        return 0;
    SetCaptions("DST_TOLVAR_REQUEST_FINAL");
    if (!CreateScores())
        return 0;
    PlaceScores(m_numBlueScore, m_numRedScore);
    // Comes last, so that a form or score display that could not be made ends Create with 0 before
    // the dialog is started.
    Start();
    return 1;
}

void CQVTFinalMatchInfoGui::Destroy()
{
    DestroyDialog();
}

int CQVTFinalMatchInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        Show(false);
        return 1;
    }
    CQelWorldConceptQVT* match =
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::SwitchDialog : must World concept is valid");
    // Someone without a team in this match is refused as well, just as HandleEvents ignores state
    // updates for them.
    if (!match || !match->GetMyTeam())
        return -1;
    const std::uint8_t state = match->GetQVTState();
    // States 4 to 6 may open the dialog, from a stage being ready up to just before the match
    // finish: 3 and 7 both give -1.
    if (state < 4 || state > 6)
        return -1;
    Show(true);
    return 1;
}

void CQVTFinalMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    // Each branch below casts pData without a further test.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFinalMatchPlayerState) {
        const auto& state = *static_cast<const SQelFinalMatchPlayerState*>(msg.pData);
        // The last argument is true for state 5, the same state that MatchStart leaves out when it
        // fills the rows.
        UpdateRow(state.hPlayer, qfinalinfo::Colour(state.byPlayerState), state.byPlayerState == qfinalinfo::kLeft);
    } else if (msg.Id == g_EventFinalMatchStateUpdate) {
        const auto& update = *static_cast<const SQelFinalMatchStateUpdate*>(msg.pData);
        if (!update.bFlag)
            return;
        CQelWorldConceptQVT* match =
            qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
        if (!match || !match->GetMyTeam())
            return;
        if (update.byMatchState == qfinalinfo::kMatchFinish) {
            // Stage 0 alone rebuilds the dialog. When stage 1 of the same match gets ready, the
            // rows, their colours and the scores stay as they are.
            CloseSide();
        } else if (update.byMatchState == qfinalinfo::kStageReady && update.byStage == 0) {
            MatchStart();
        }
    } else if (msg.Id == g_EventFinalMatchStageFinish) {
        const auto& finish = *static_cast<const SQelFinalMatchStageFinish*>(msg.pData);
        // The flag is read the other way round from the state update above: here a set flag drops
        // the message.
        if (finish.bFlag)
            return;
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
        // A result without scores leaves the shown ones in place.
        if (finish.pScore)
            SetScores(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    }
}

void CQVTFinalMatchInfoGui::MatchStart()
{
    CQelWorldConceptQVT* match =
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
    if (!match)
        return;
    // The rows are reused from match to match, so each is emptied first; otherwise a smaller rival
    // team would leave names and icons of the previous one below its own.
    for (SEnemyMember& row : m_aEnemyMember) {
        row.m_hMember = kNoMember;
        row.m_surClassIcon->UnsetTexture();
        row.m_surClassIcon->Show(false);
        row.m_pstbName->Show(false);
    }
    SetScores(0, 0);
    ColourTeams(match->MyTeamIsBlue(), kMyTeamColour, kOtherTeamColour);
    std::size_t at = 0;
    if (const stTTolvarTeam* enemy = match->GetEnemyTeam()) {
        for (const stTTolvarMember* member : enemy->vecMember) {
            // Skipped members take no row: of three members with the second in state 5, the first
            // and third are handed to AddRow.
            if (!member || member->byState == qfinalinfo::kLeft)
                continue;
            // A false from AddRow ends the filling, and the members after it are not listed.
            if (!AddRow(at, member->hSerial, member->byClass, member->wstrName.c_str(),
                        qfinalinfo::Colour(member->byState)))
                break;
        }
    }
    PlaceIcons();
    m_pEnemyMember->Show(true);
    OpenSide();
}

void CQVTFinalMatchInfoGui::OnMove(int, int)
{
    FollowMove();
}

// The class icons are drawn here by hand, after the dialog's own painting. The visible name
// decides whether a row is in use, so rows hidden by MatchStart draw no icon.
void CQVTFinalMatchInfoGui::OnPostPaint()
{
    for (SEnemyMember& row : m_aEnemyMember)
        if (row.m_pstbName->IsVisible())
            row.m_surClassIcon->Render();
}

void CQVTFinalMatchInfoGui::OnPaint()
{
    RenderScores();
}
