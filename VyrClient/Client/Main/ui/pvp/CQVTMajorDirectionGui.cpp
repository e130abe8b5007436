#include "VyrClient/Client/Main/ui/pvp/CQVTMajorDirectionGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "shared/lua/QelLuaState.h"
#include "presentation/core/QelPLEvent.h"

#include <string_view>

namespace qvtmajor_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";

RWS::CEventId* const kMessages[] = {&g_EventMajorMatchStageFinish, &g_EventMajorMatchStateUpdate,
                                    &g_EventMajorMatchTeamInfo, &g_EventCinematicGuiCommand, &g_EventResize};

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}
} // namespace qvtmajor_detail

namespace qmajor = qvtmajor_detail;

CQVTMajorDirectionGui::CQVTMajorDirectionGui(const char* name) : CQVTMainCommonDirectionGui(name) {}

CQVTMajorDirectionGui::~CQVTMajorDirectionGui() = default;

int CQVTMajorDirectionGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\TolvarMajorDirection.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_stOneLine.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaOne")));
    if (m_stOneLine.enabled)
        m_stOneLine.pFlash->Show(false);
    m_stTwoLine.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaFirst")),
                       dynamic_cast<gui::CFlash*>(GetComponent("flaSecond")));
    m_stBlueTeam.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaBlueTeam")));
    m_stRedTeam.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaRedTeam")));
    m_stScore.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaScore")));
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    for (RWS::CEventId* id : qmajor::kMessages)
        LinkMsg(*id, nullptr, qmajor::kPriority);
    m_bLinked = true;
    ReCalcPosition(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(true);
    // It only plays movies over the arena: the fight's clicks go through.
    m_pRoot->Enable(false);
    m_stScore.LoadFlash("QVT_Normal_Round_Counter.swf");
    return 1;
}

void CQVTMajorDirectionGui::Destroy()
{
    m_stOneLine.Destroy();
    m_stTwoLine.Destroy();
    m_stScore.Destroy();
    m_stBlueTeam.SetMemberInfo(nullptr);
    m_stRedTeam.SetMemberInfo(nullptr);
    m_stBlueTeam.Destroy();
    m_stRedTeam.Destroy();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        for (RWS::CEventId* id : qmajor::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTMajorDirectionGui::Update(float elapsed)
{
    CQVTMainCommonDirectionGui::Update(elapsed);
}

void CQVTMajorDirectionGui::ReCalcPosition(int width, int height)
{
    CQVTMainCommonDirectionGui::ReCalcPosition(width, height);
}

void CQVTMajorDirectionGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMajorMatchStateUpdate) {
        const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
        MatchState(update.byMatchState, update.byStage, update.bFlag != 0);
    } else if (msg.Id == g_EventMajorMatchStageFinish) {
        const auto& finish = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
        if (finish.bFlag)
            return;
        if (!qmajor::Match())
            RWS_ASSERT(false, "CQVTMajorDirectionGui::HandleEvents : must World concept is valid");
        m_stScore.StartMovie();
        if (finish.pScore)
            m_stScore.SetScore(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    } else if (msg.Id == g_EventMajorMatchTeamInfo) {
        TeamInfo();
    } else if (msg.Id == g_EventCinematicGuiCommand) {
        const auto& command = *static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        CinematicCommand(command.pcCommand, command.bShow != 0);
    } else if (msg.Id == g_EventResize) {
        CQVTMainCommonDirectionGui::HandleEvents(msg);
    }
}

void CQVTMajorDirectionGui::MatchState(std::uint8_t state, std::uint8_t stage, bool enter)
{
    CQVTFlashName* names = GetQVTFlashName();
    switch (state) {
    case 1:
        if (enter) {
            m_stOneLine.LoadFlash("QVT_Pleasewait.swf", 0);
            m_stOneLine.StartMovie();
        } else {
            m_stOneLine.EndMovie();
        }
        break;
    case 2:
        if (!enter)
            break;
        if (!qmajor::Match())
            RWS_ASSERT(false, qmajor::kNoConcept);
        if (CQelLuaState* lua = GetLuaState())
            lua->RunString("Oskaru_preFinal()");
        if (m_stBlueTeam.pMemberInfo)
            m_stBlueTeam.pMemberInfo->SetBluePos();
        if (m_stRedTeam.pMemberInfo)
            m_stRedTeam.pMemberInfo->SetRedPos();
        m_stBlueTeam.LoadFlash("QVT_Normal_Title_Blue.swf");
        m_stRedTeam.LoadFlash("QVT_Normal_Title_Red.swf");
        break;
    case 3:
        if (enter) {
            CQelWorldConceptQVT* match = qmajor::Match();
            if (!match) {
                RWS_ASSERT(false, qmajor::kNoConcept);
                break;
            }
            m_stOneLine.LoadFlash(names->GetDepth(match->GetMatchDepth()), 1);
            m_stOneLine.StartMovie();
        } else {
            m_stOneLine.EndMovie();
        }
        break;
    case 4:
        if (enter) {
            m_stTwoLine.LoadFlash(names->GetNormalRound(static_cast<unsigned char>(stage + 1)),
                                  "QVT_Normal_Round_start.swf", 2, 0);
            m_stTwoLine.StartFirstMovie();
        }
        break;
    case 5:
        if (enter)
            m_stTwoLine.StartSecondMovie();
        break;
    case 6:
        if (!enter)
            m_stScore.EndMovie();
        break;
    default:
        break;
    }
}

void CQVTMajorDirectionGui::TeamInfo()
{
    CQelWorldConceptQVT* match = qmajor::Match();
    if (!match) {
        RWS_ASSERT(false, qmajor::kNoConcept);
        return;
    }
    if (!m_stBlueTeam.enabled || !m_stRedTeam.enabled)
        return;
    stCOMMONMEMBERINFO* blue = nullptr;
    stCOMMONMEMBERINFO* red = nullptr;
    if (match->IsPartyBattle()) {
        blue = new stPARTYINFO;
        red = new stPARTYINFO;
    } else {
        blue = new stINDIVIDUALINFO;
        red = new stINDIVIDUALINFO;
    }
    blue->Create(m_stBlueTeam.pFlash);
    red->Create(m_stRedTeam.pFlash);
    m_stBlueTeam.SetMemberInfo(blue);
    m_stRedTeam.SetMemberInfo(red);
}

void CQVTMajorDirectionGui::CinematicCommand(const char* name, bool show)
{
    if (!name)
        return;
    const std::string_view command(name);
    stMEMBERINFO* team = command == "GorvanTeamInfoGui"  ? &m_stBlueTeam
                         : command == "EmsilTeamInfoGui" ? &m_stRedTeam
                                                         : nullptr;
    if (!team || !team->enabled)
        return;
    if (show)
        team->StartMovie();
    else
        team->pFlash->Invoke("CloseScroll", "");
}
