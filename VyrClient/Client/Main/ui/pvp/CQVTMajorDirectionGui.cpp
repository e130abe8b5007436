/*
 * Plays the full-screen direction of a knock-out match from the states handed to the MatchState
 * override. Each state is offered first to the shared CommonState, and only those it does not take
 * reach the switch, which prepares the team titles, the stage banner and the round banner. Form
 * loading, the per-frame update and repositioning are passed on to the base classes.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorDirectionGui.h"

#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"

namespace qvtmajor_detail {
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";
} // namespace qvtmajor_detail

namespace qmajor = qvtmajor_detail;

CQVTMajorDirectionGui::CQVTMajorDirectionGui(const char* name)
    : QVTMatchDirection(name,
                        {&g_EventMajorMatchStageFinish, &g_EventMajorMatchStateUpdate, &g_EventMajorMatchTeamInfo},
                        qmajor::kNoConcept, "CQVTMajorDirectionGui::HandleEvents : must World concept is valid")
{}

CQVTMajorDirectionGui::~CQVTMajorDirectionGui() = default;

int CQVTMajorDirectionGui::Create()
{
    return CreateFrom("gui\\TolvarMajorDirection.frm");
}

void CQVTMajorDirectionGui::Update(float elapsed)
{
    CQVTMainCommonDirectionGui::Update(elapsed);
}

void CQVTMajorDirectionGui::ReCalcPosition(int width, int height)
{
    CQVTMainCommonDirectionGui::ReCalcPosition(width, height);
}

void CQVTMajorDirectionGui::MatchState(std::uint8_t state, std::uint8_t stage, bool enter)
{
    if (CommonState(state, enter))
        return;
    switch (state) {
    case 2:
        if (!enter)
            break;
        // The concept is only checked here, not used: the steps below work on the Lua state and
        // the two team panels.
        if (!Match())
            RWS_ASSERT(false, qmajor::kNoConcept);
        if (CQelLuaState* lua = GetLuaState())
            lua->RunString("Oskaru_preFinal()");
        // Either side may have no member panel, so each is placed only when present; both title
        // movies are loaded regardless.
        if (m_stBlueTeam.pMemberInfo)
            m_stBlueTeam.pMemberInfo->SetBluePos();
        if (m_stRedTeam.pMemberInfo)
            m_stRedTeam.pMemberInfo->SetRedPos();
        m_stBlueTeam.LoadFlash("QVT_Normal_Title_Blue.swf");
        m_stRedTeam.LoadFlash("QVT_Normal_Title_Red.swf");
        break;
    case 3: DepthBanner(enter, 1); break;
    case 4:
        if (enter) {
            // The stage counts from zero, so stage 0 asks for the movie of round 1. The cast is
            // needed because the addition yields an int.
            m_stTwoLine.LoadFlash(GetQVTFlashName()->GetNormalRound(static_cast<unsigned char>(stage + 1)),
                                  "QVT_Normal_Round_start.swf", 2, 0);
            m_stTwoLine.StartFirstMovie();
        }
        break;
    default: break;
    }
}
