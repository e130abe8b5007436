/*
 * Turns the match's states into the final's screen direction. MatchState first offers a state to
 * CommonState and handles the rest itself: titles, depth banner, round movies, awarding and
 * hiding, partly through Lua scripts. Entering the awarding state just arms a countdown; Update
 * takes the elapsed time from it and runs the awarding script when it reaches zero.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalDirectionGui.h"

#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"

namespace qvtfinal_detail {
constexpr const char* kNoConcept = "CQVTFinalDirectionGui::HandleEvents : must World concept is valid";
constexpr float kAwardingDelay = 2.0f;

// Without a Lua state the chunk is dropped silently, so callers need no check of their own.
void Run(const char* chunk)
{
    if (CQelLuaState* lua = GetLuaState())
        lua->RunString(chunk);
}
} // namespace qvtfinal_detail

namespace qfinal = qvtfinal_detail;

CQVTFinalDirectionGui::CQVTFinalDirectionGui(const char* name)
    : QVTMatchDirection(name,
                        {&g_EventFinalMatchStageFinish, &g_EventFinalMatchStateUpdate, &g_EventFinalMatchTeamInfo},
                        qfinal::kNoConcept, qfinal::kNoConcept)
{}

CQVTFinalDirectionGui::~CQVTFinalDirectionGui() = default;

int CQVTFinalDirectionGui::Create()
{
    return CreateFrom("gui\\TolvarFinalDirection.frm");
}

void CQVTFinalDirectionGui::Update(float elapsed)
{
    // Stays ahead of the early return below: behind it, the base class would be updated only while
    // an awarding is pending.
    CQVTMainCommonDirectionGui::Update(elapsed);
    // Zero or less means that nothing is pending. This also makes the script run once: the frame
    // that takes the countdown from 2.0 to zero or below runs it, and the next frame returns here.
    if (m_fAwardingTime <= 0.0f)
        return;
    m_fAwardingTime -= elapsed;
    if (m_fAwardingTime <= 0.0f)
        qfinal::Run("Oskaru_AwardingPrizes()");
}

void CQVTFinalDirectionGui::ReCalcPosition(int width, int height)
{
    CQVTMainCommonDirectionGui::ReCalcPosition(width, height);
}

void CQVTFinalDirectionGui::TitlesAndScript(bool final)
{
    if (!Match())
        RWS_ASSERT(false, qfinal::kNoConcept);
    if (m_stBlueTeam.pMemberInfo)
        m_stBlueTeam.pMemberInfo->SetBluePos();
    if (m_stRedTeam.pMemberInfo)
        m_stRedTeam.pMemberInfo->SetRedPos();
    m_stBlueTeam.LoadFlash(final ? "QVT_Special_Title_Blue.swf" : "QVT_Normal_Title_Blue.swf");
    m_stRedTeam.LoadFlash(final ? "QVT_Special_Title_Red.swf" : "QVT_Normal_Title_Red.swf");
    qfinal::Run(final ? "Oskaru_Final()" : "Oskaru_preFinal()");
    if (final)
        m_stScore.LoadFlash("QVT_Special_Round_Counter.swf");
}

void CQVTFinalDirectionGui::MatchState(std::uint8_t state, std::uint8_t stage, bool enter)
{
    // A state that CommonState has dealt with never reaches the switch.
    if (CommonState(state, enter))
        return;
    CQVTFlashName* names = GetQVTFlashName();
    switch (state) {
    case 2:
    case 8:
        // State 8 gets the special titles and the round counter, state 2 the normal titles.
        if (enter)
            TitlesAndScript(state == 8);
        break;
    case 3: DepthBanner(enter, 4); break;
    case 4:
        if (enter) {
            CQelWorldConceptQVT* match = Match();
            if (!match) {
                RWS_ASSERT(false, qfinal::kNoConcept);
                break;
            }
            // Stages count from zero, round movies from one: stage 0 loads round 1.
            const auto round = static_cast<unsigned char>(stage + 1);
            if (match->GetMatchDepth() != 0)
                m_stTwoLine.LoadFlash(names->GetNormalRound(round), "QVT_Normal_Round_start.swf", 2, 0);
            else
                m_stTwoLine.LoadFlash(names->GetSpecialRound(round), "QVT_Special_Round_start.swf", 2, 0);
            m_stTwoLine.StartFirstMovie();
        }
        break;
    case 9:
        if (enter)
            m_fAwardingTime = qfinal::kAwardingDelay;
        break;
    case 10:
        if (enter)
            Show(false);
        break;
    default: break;
    }
}
