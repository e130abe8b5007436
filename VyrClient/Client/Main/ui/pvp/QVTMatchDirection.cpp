/*
 * Turns match messages into Flash movies: banners, the score and the two team panels. CreateFrom
 * binds the flashes and starts the messages, and HandleEvents sends each one to the state
 * handling, the score, the team panels or the cinematic commands. The match concept is looked up
 * anew whenever it is needed, so no pointer to it is kept between messages. Destroy takes the team
 * infos off before the flashes they were created on go away.
 */
#include "VyrClient/Client/Main/ui/pvp/QVTMatchDirection.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"

#include <string_view>

// HandleEvents picks messages by their place in this array: 0 is the stage finish, 1 the state
// update and 2 the team info. Changing the order here means changing the indices there.
QVTMatchDirection::QVTMatchDirection(const char* name, const Messages& messages, const char* noConcept,
                                     const char* stageNoConcept)
    : CQVTMainCommonDirectionGui(name), m_aMessages{messages.stageFinish, messages.stateUpdate, messages.teamInfo,
                                                    &g_EventCinematicGuiCommand, &g_EventResize},
      m_pcNoConcept(noConcept), m_pcStageNoConcept(stageNoConcept)
{}

QVTMatchDirection::~QVTMatchDirection() = default;

// Null when there is no concept manager, no controller for this concept, or a controller of
// another type, so callers have to test the result.
CQelWorldConceptQVT* QVTMatchDirection::Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

int QVTMatchDirection::CreateFrom(const char* script)
{
    if (!CreateForm(script))
        return 0;
    m_stBlueTeam.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaBlueTeam")));
    m_stRedTeam.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaRedTeam")));
    m_stScore.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaScore")));
    Start(m_aMessages);
    m_stScore.LoadFlash("QVT_Normal_Round_Counter.swf");
    return 1;
}

void QVTMatchDirection::Destroy()
{
    m_stOneLine.Destroy();
    m_stTwoLine.Destroy();
    m_stScore.Destroy();
    // The infos were created on the teams' flashes, so they are detached while those flashes still
    // exist. The flashes come from the form's components, which are therefore destroyed later.
    m_stBlueTeam.SetMemberInfo(nullptr);
    m_stRedTeam.SetMemberInfo(nullptr);
    m_stBlueTeam.Destroy();
    m_stRedTeam.Destroy();
    Stop();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void QVTMatchDirection::HandleEvents(RWS::CMsg& msg)
{
    // The branches below cast and read the payload without a further test. A team info message
    // without a payload is dropped here too, although its branch reads none.
    if (!msg.pData)
        return;
    // Both rounds' messages carry the same payloads.
    if (msg.Id == *m_aMessages[1]) {
        const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
        MatchState(update.byMatchState, update.byStage, update.bFlag != 0);
    } else if (msg.Id == *m_aMessages[0]) {
        const auto& finish = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
        // A finish with the flag set shows no score movie at all.
        if (finish.bFlag)
            return;
        if (!Match())
            RWS_ASSERT(false, m_pcStageNoConcept);
        m_stScore.StartMovie();
        // The score is optional: without one the movie still plays, with no new numbers set.
        if (finish.pScore)
            m_stScore.SetScore(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    } else if (msg.Id == *m_aMessages[2]) {
        TeamInfo();
    } else if (msg.Id == g_EventCinematicGuiCommand) {
        const auto& command = *static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        CinematicCommand(command.pcCommand, command.bShow != 0);
    } else if (msg.Id == g_EventResize) {
        CQVTMainCommonDirectionGui::HandleEvents(msg);
    }
}

// True means the state belongs here, even if nothing was done, as when state 5 is left. False
// leaves the state to the caller.
bool QVTMatchDirection::CommonState(std::uint8_t state, bool enter)
{
    switch (state) {
    case 1:
        if (enter) {
            m_stOneLine.LoadFlash("QVT_Pleasewait.swf", 0);
            m_stOneLine.StartMovie();
        } else {
            m_stOneLine.EndMovie();
        }
        return true;
    case 5:
        if (enter)
            m_stTwoLine.StartSecondMovie();
        return true;
    case 6:
        // The score movie starts on the stage finish message, not on entering this state; leaving
        // the state ends it.
        if (!enter)
            m_stScore.EndMovie();
        return true;
    default: return false;
    }
}

void QVTMatchDirection::DepthBanner(bool enter, int finalLayer)
{
    // Leaving comes before the match lookup, so the banner still ends when the match concept is
    // already gone.
    if (!enter) {
        m_stOneLine.EndMovie();
        return;
    }
    CQelWorldConceptQVT* match = Match();
    if (!match) {
        RWS_ASSERT(false, m_pcNoConcept);
        return;
    }
    const std::uint8_t depth = match->GetMatchDepth();
    // `finalLayer` counts at depth 0 alone; a depth of 2, for example, loads its flash on layer 1.
    m_stOneLine.LoadFlash(GetQVTFlashName()->GetDepth(depth), depth != 0 ? 1 : finalLayer);
    m_stOneLine.StartMovie();
}

void QVTMatchDirection::TeamInfo()
{
    CQelWorldConceptQVT* match = Match();
    if (!match) {
        RWS_ASSERT(false, m_pcNoConcept);
        return;
    }
    // Both panels are tested before anything is allocated, so this early return leaves no info
    // object behind.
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
    // Each info is bound to its team's flash before the team receives it. The raw pointers are
    // handed over through SetMemberInfo and not deleted here.
    blue->Create(m_stBlueTeam.pFlash);
    red->Create(m_stRedTeam.pFlash);
    m_stBlueTeam.SetMemberInfo(blue);
    m_stRedTeam.SetMemberInfo(red);
}

void QVTMatchDirection::CinematicCommand(const char* name, bool show)
{
    // A string_view must not be built from a null pointer, so this test has to come first.
    if (!name)
        return;
    const std::string_view command(name);
    // The match is exact and case-sensitive; another name gives null, and the command is ignored.
    stMEMBERINFO* team = command == "GorvanTeamInfoGui"  ? &m_stBlueTeam
                         : command == "EmsilTeamInfoGui" ? &m_stRedTeam
                                                         : nullptr;
    if (!team || !team->enabled)
        return;
    // Hiding calls the flash's own CloseScroll function instead of ending the movie from here.
    if (show)
        team->StartMovie();
    else
        team->pFlash->Invoke("CloseScroll", "");
}
