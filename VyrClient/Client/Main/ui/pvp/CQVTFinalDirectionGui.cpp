#include "VyrClient/Client/Main/ui/pvp/CQVTFinalDirectionGui.h"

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

namespace qvtfinal_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr const char* kNoConcept = "CQVTFinalDirectionGui::HandleEvents : must World concept is valid";
constexpr float kAwardingDelay = 2.0f;

RWS::CEventId* const kMessages[] = {&g_EventFinalMatchStageFinish, &g_EventFinalMatchStateUpdate,
                                    &g_EventFinalMatchTeamInfo, &g_EventCinematicGuiCommand, &g_EventResize};

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

void Run(const char* chunk)
{
    if (CQelLuaState* lua = GetLuaState())
        lua->RunString(chunk);
}
} // namespace qvtfinal_detail

namespace qfinal = qvtfinal_detail;

CQVTFinalDirectionGui::CQVTFinalDirectionGui(const char* name) : CQVTMainCommonDirectionGui(name) {}

CQVTFinalDirectionGui::~CQVTFinalDirectionGui() = default;

int CQVTFinalDirectionGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\TolvarFinalDirection.frm"))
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
    for (RWS::CEventId* id : qfinal::kMessages)
        LinkMsg(*id, nullptr, qfinal::kPriority);
    m_bLinked = true;
    ReCalcPosition(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(true);
    // It only plays movies over the arena: the fight's clicks go through.
    m_pRoot->Enable(false);
    m_stScore.LoadFlash("QVT_Normal_Round_Counter.swf");
    return 1;
}

void CQVTFinalDirectionGui::Destroy()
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
        for (RWS::CEventId* id : qfinal::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTFinalDirectionGui::Update(float elapsed)
{
    CQVTMainCommonDirectionGui::Update(elapsed);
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

void CQVTFinalDirectionGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFinalMatchStateUpdate) {
        const auto& update = *static_cast<const SQelFinalMatchStateUpdate*>(msg.pData);
        MatchState(update.byMatchState, update.byStage, update.bFlag != 0);
    } else if (msg.Id == g_EventFinalMatchStageFinish) {
        const auto& finish = *static_cast<const SQelFinalMatchStageFinish*>(msg.pData);
        if (finish.bFlag)
            return;
        if (!qfinal::Match())
            RWS_ASSERT(false, qfinal::kNoConcept);
        m_stScore.StartMovie();
        if (finish.pScore)
            m_stScore.SetScore(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    } else if (msg.Id == g_EventFinalMatchTeamInfo) {
        TeamInfo();
    } else if (msg.Id == g_EventCinematicGuiCommand) {
        const auto& command = *static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        CinematicCommand(command.pcCommand, command.bShow != 0);
    } else if (msg.Id == g_EventResize) {
        CQVTMainCommonDirectionGui::HandleEvents(msg);
    }
}

void CQVTFinalDirectionGui::TitlesAndScript(bool final)
{
    if (!qfinal::Match())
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
    case 8:
        if (enter)
            TitlesAndScript(state == 8);
        break;
    case 3:
        if (enter) {
            CQelWorldConceptQVT* match = qfinal::Match();
            if (!match) {
                RWS_ASSERT(false, qfinal::kNoConcept);
                break;
            }
            const std::uint8_t depth = match->GetMatchDepth();
            m_stOneLine.LoadFlash(names->GetDepth(depth), depth != 0 ? 1 : 4);
            m_stOneLine.StartMovie();
        } else {
            m_stOneLine.EndMovie();
        }
        break;
    case 4:
        if (enter) {
            CQelWorldConceptQVT* match = qfinal::Match();
            if (!match) {
                RWS_ASSERT(false, qfinal::kNoConcept);
                break;
            }
            const auto round = static_cast<unsigned char>(stage + 1);
            if (match->GetMatchDepth() != 0)
                m_stTwoLine.LoadFlash(names->GetNormalRound(round), "QVT_Normal_Round_start.swf", 2, 0);
            else
                m_stTwoLine.LoadFlash(names->GetSpecialRound(round), "QVT_Special_Round_start.swf", 2, 0);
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
    case 9:
        if (enter)
            m_fAwardingTime = qfinal::kAwardingDelay;
        break;
    case 10:
        if (enter)
            Show(false);
        break;
    default:
        break;
    }
}

void CQVTFinalDirectionGui::TeamInfo()
{
    CQelWorldConceptQVT* match = qfinal::Match();
    if (!match) {
        RWS_ASSERT(false, qfinal::kNoConcept);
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

void CQVTFinalDirectionGui::CinematicCommand(const char* name, bool show)
{
    if (!name)
        return;
    // The same scroll commands as the knock-out's: the direction scripts share them.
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
