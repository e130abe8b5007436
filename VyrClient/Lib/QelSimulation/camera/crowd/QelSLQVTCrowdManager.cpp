// Tournament crowd direction: the direction file, the step table and the
// events that move the direction from step to step.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdController.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "shared/rules/VyrCharState.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/lua/QelLuaState.h"

#include <cstdio>
#include <memory>
#include <cstring>

// Plays crowd controllers in time with the tournament. Load fills a map of controllers by name;
// match and battle events become steps, each step calls a Lua function, and the script adds or
// removes controllers through the two glue functions at the end. The map owns the controllers and
// the play list merely points into it, so an entry must leave the list before its controller is
// freed. Ticks and animation ends are passed to the controllers in the list. The referee their
// nodes share is made on demand and held until Destroy.
CQelSLQVTCrowdManager* CQelSLQVTCrowdManager::m_pInstance = nullptr;

namespace {

// Indexed by the step's value, so the names must stand in the order of EQVTCrowdStepType.
constexpr const char* kStepFunction[QVT_CROWD_STEP_COUNT] = {
    "Oskaru_Basic_Step",   "Oskaru_Match_Ready",  "Oskaru_Stage_Ready", "Oskaru_Stage_Run",
    "Oskaru_Stage_Finish", "Oskaru_Match_Finish", "Oskaru_Award",       "Oskaru_End_Time",
    "Oskaru_QZB",          "Oskaru_Knock_Down",   "Oskaru_KO",          "Oskaru_FinalDirection",
};

struct SStateStep {
    unsigned char byState;
    EQVTCrowdStepType eStep;
};

// State numbers mean different things in each kind of match, hence a table for each: state 4 is
// match ready here but stage ready in the other two.
constexpr SStateStep kMinor[] = {{4, QVT_CROWD_STEP_MATCH_READY},  {5, QVT_CROWD_STEP_STAGE_READY},
                                 {6, QVT_CROWD_STEP_STAGE_RUN},    {7, QVT_CROWD_STEP_BASIC},
                                 {8, QVT_CROWD_STEP_STAGE_FINISH}, {9, QVT_CROWD_STEP_MATCH_FINISH},
                                 {10, QVT_CROWD_STEP_END_TIME}};
constexpr SStateStep kMajor[] = {{3, QVT_CROWD_STEP_MATCH_READY},  {4, QVT_CROWD_STEP_STAGE_READY},
                                 {5, QVT_CROWD_STEP_STAGE_RUN},    {6, QVT_CROWD_STEP_STAGE_FINISH},
                                 {7, QVT_CROWD_STEP_MATCH_FINISH}, {8, QVT_CROWD_STEP_END_TIME}};
// Agrees with the major table up to state 7; then 8 is the final direction rather than the end
// time, which moves to 10, after the award.
constexpr SStateStep kFinal[] = {{3, QVT_CROWD_STEP_MATCH_READY},  {4, QVT_CROWD_STEP_STAGE_READY},
                                 {5, QVT_CROWD_STEP_STAGE_RUN},    {6, QVT_CROWD_STEP_STAGE_FINISH},
                                 {7, QVT_CROWD_STEP_MATCH_FINISH}, {8, QVT_CROWD_STEP_FINAL_DIRECTION},
                                 {9, QVT_CROWD_STEP_AWARD},        {10, QVT_CROWD_STEP_END_TIME}};

// The hit record's attack result: bits 6-9.
constexpr unsigned int kAttackResultShift = 6;
// A hit word of 0x80 shifted right by 6 gives 2, a knock-down; 0xC0 gives 3 and adds no step.
constexpr unsigned int kAttackResultMask = 0xF;
constexpr unsigned int kAttackResultKnockDown = 2;

constexpr unsigned short kTickPriority = 11;
constexpr unsigned short kPriority = 0x8000;

// Also false while there is no world concept object. AddPlayController asks this, so outside the
// tournament a step's script still runs but puts nothing on the play list.
bool TournamentRuns()
{
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TOLVAR);
}

} // namespace

// Each event linked here needs its UnLinkMsg in Destroy; m_bLinked records that the links stand,
// so that they are undone once.
CQelSLQVTCrowdManager::CQelSLQVTCrowdManager()
{
    LinkMsg(g_EventUpdateTick, nullptr, kTickPriority);
    LinkMsg(g_EventMinorMatchStateUpdate, nullptr, kPriority);
    LinkMsg(g_EventMajorMatchStateUpdate, nullptr, kPriority);
    LinkMsg(g_EventFinalMatchStateUpdate, nullptr, kPriority);
    LinkMsg(g_EventSobQZBSkillAction, nullptr, kPriority);
    LinkMsg(g_EventKnockDownNfy, nullptr, kPriority);
    LinkMsg(g_EventSobHit, nullptr, kPriority);
    LinkMsg(g_EventSobFainting, nullptr, kPriority);
    LinkMsg(g_EventWorldChange, nullptr, kPriority);
    LinkMsg(g_EventAnimEnd, nullptr, kPriority);
    m_bLinked = true;
}

CQelSLQVTCrowdManager::~CQelSLQVTCrowdManager()
{
    Destroy();
}

// Makes the manager on first use, unlike CQelSLQVTCrowdControl::GetInstance, which the referee
// node calls and which gives null while there is none.
CQelSLQVTCrowdManager* CQelSLQVTCrowdManager::GetInstance()
{
    if (!m_pInstance)
        m_pInstance = new CQelSLQVTCrowdManager;
    return m_pInstance;
}

void CQelSLQVTCrowdManager::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Can be called again, as the destructor does, since each part is skipped or already empty the
// second time. The links are made in the constructor, so a manager that has run this gets no
// further events.
void CQelSLQVTCrowdManager::Destroy()
{
    if (m_pRefree) {
        CQelSLEventGenerator::SobDelete(m_pRefree->GetSerialID());
        m_pRefree = nullptr;
    }
    // The list goes before the map it points into. Freeing the controllers is enough here: effect
    // and sound nodes release what they hold in their destructors, and a referee node does not
    // touch the object deleted above.
    m_listPlay.clear();
    m_mapController.clear();
    if (!m_bLinked)
        return;
    UnLinkMsg(g_EventUpdateTick);
    UnLinkMsg(g_EventMinorMatchStateUpdate);
    UnLinkMsg(g_EventMajorMatchStateUpdate);
    UnLinkMsg(g_EventFinalMatchStateUpdate);
    UnLinkMsg(g_EventSobQZBSkillAction);
    UnLinkMsg(g_EventKnockDownNfy);
    UnLinkMsg(g_EventSobHit);
    UnLinkMsg(g_EventSobFainting);
    UnLinkMsg(g_EventWorldChange);
    UnLinkMsg(g_EventAnimEnd);
    m_bLinked = false;
}

bool CQelSLQVTCrowdManager::Load(const char* file)
{
    CQelFileSerializer in(0x100000, 0x100000);
    if (!in.LoadFile(file, false, nullptr))
        return false;
    return Load(in);
}

bool CQelSLQVTCrowdManager::Load(CQelSerializer& in)
{
    float version = 0.0f;
    std::int32_t count = 0;
    if (!CQelSLCENode::Read(in, version) || !CQelSLCENode::Read(in, count) || count < 0)
        return false;
    // Must be set before any controller loads, because the referee node reads it to decide which
    // fields to expect.
    CQelSLCENode::m_Version[0] = CQelSLCENode::m_Version[1] = version;
    for (std::int32_t i = 0; i < count; ++i) {
        auto controller = std::make_unique<CQelSLQVTCrowdController>();
        const CQelSLQVTCrowdController::ELoad result = controller->Load(in);
        // An unknown node ends the file there; what was read before it stays.
        if (result == CQelSLQVTCrowdController::ELoad::UNKNOWN_NODE)
            return true;
        // The controllers read before the break stay in the map even though the load fails.
        if (result == CQelSLQVTCrowdController::ELoad::TRUNCATED)
            return false;
        const std::string name = controller->GetName();
        // A later record with the same name replaces the earlier one, which is freed by the
        // assignment below; if it is playing, its pointer must leave the list first or the next
        // tick would use freed memory. For a new name the map yields null and nothing is erased.
        std::erase(m_listPlay, m_mapController[name].get());
        m_mapController[name] = std::move(controller);
    }
    return true;
}

const CQelSLQVTCrowdController* CQelSLQVTCrowdManager::FindController(const std::string& name) const
{
    const auto it = m_mapController.find(name);
    return it == m_mapController.end() ? nullptr : it->second.get();
}

// Creates the nodes at once and lists the controller for ticks and animation ends. A name that was
// not loaded is ignored.
void CQelSLQVTCrowdManager::AddPlayController(const std::string& name)
{
    const auto it = m_mapController.find(name);
    if (it == m_mapController.end() || !TournamentRuns())
        return;
    it->second->Create();
    m_listPlay.push_back(it->second.get());
}

// Takes the first entry of that name off the list and destroys its nodes; the controller itself
// stays loaded in the map.
void CQelSLQVTCrowdManager::RemovePlayController(const std::string& name)
{
    for (auto it = m_listPlay.begin(); it != m_listPlay.end(); ++it) {
        if ((*it)->GetName() != name)
            continue;
        (*it)->Destroy();
        m_listPlay.erase(it);
        // Erasing ends the use of the iterator, so the loop must not go on.
        return;
    }
}

void CQelSLQVTCrowdManager::StopPlaying()
{
    for (CQelSLQVTCrowdController* controller : m_listPlay)
        controller->Destroy();
    m_listPlay.clear();
}

// Replaces whatever plays, while AddStep lays a step over it. The old controllers must be stopped
// before the script runs, or the ones it has just added would be stopped with them. The second
// round of Create leaves no doubles of effects and sounds, since those nodes drop their former
// entity or sound first.
void CQelSLQVTCrowdManager::ChangeStep(EQVTCrowdStepType step)
{
    StopPlaying();
    RunStep(step);
    // The script's additions were created once already; this creates them again.
    for (CQelSLQVTCrowdController* controller : m_listPlay)
        controller->Create();
}

void CQelSLQVTCrowdManager::AddStep(EQVTCrowdStepType step)
{
    RunStep(step);
}

void CQelSLQVTCrowdManager::RunStep(EQVTCrowdStepType step)
{
    // The longest name in the table has 21 characters, so with brackets and the ending null a call
    // takes at most 24 bytes.
    char call[64];
    if (GetLuaFuncName(step, call, sizeof call))
        LuaExec_DirectionStep(call);
}

// Builds the text of the call, so that the entry Oskaru_KO becomes "Oskaru_KO()". The buffer has
// to hold the name and 3 more bytes. An invalid step returns false and leaves an empty string.
bool CQelSLQVTCrowdManager::GetLuaFuncName(EQVTCrowdStepType step, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return false;
    buffer[0] = '\0';
    if (step < 0 || step >= QVT_CROWD_STEP_COUNT) {
        RWS_ASSERT(false, "CQelSLQVTCrowdManager::GetLuaFuncName, Invalid direction step : " << int(step));
        return false;
    }
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s()", kStepFunction[step]);
    return true;
}

// A state the table does not list falls back to the basic step. State 8, for instance, gives stage
// finish in a minor match, end time in a major one and the final direction in the final, while
// state 2 gives the basic step in all three.
EQVTCrowdStepType CQelSLQVTCrowdManager::MatchStateStep(EMatch match, unsigned char state)
{
    const auto find = [state](const auto& table) {
        for (const SStateStep& entry : table)
            if (entry.byState == state)
                return entry.eStep;
        return QVT_CROWD_STEP_BASIC;
    };
    switch (match) {
    case MATCH_MINOR: return find(kMinor);
    case MATCH_MAJOR: return find(kMajor);
    default: return find(kFinal);
    }
}

// Returns the referee already made, if there is one. If creation fails the pointer stays null, so
// the next request tries again.
CQelSob* CQelSLQVTCrowdManager::CreateSobRefree()
{
    // The referee is an NPC the client makes itself, under a serial of its own.
    static constexpr unsigned int kRefereeNpc = 3188101;
    static constexpr std::uint32_t kStateStanding = 2;
    if (m_pRefree)
        return m_pRefree;
    // Made at the origin; the referee node's Create moves it to the node's spot and turns it to
    // its heading.
    const RwV3d pos{0.0f, 0.0f, 0.0f}, dir{0.0f, 0.0f, 1.0f};
    sNPC_BRIEF brief{};
    Logic_MakeNPCBrief(&brief, kRefereeNpc);
    auto state = std::make_unique<sCHARSTATE>();
    Logic_MakeNPCSpawnState(state.get(), pos, dir);
    state->sCharStateBase.byStateID = kStateStanding;
    m_pRefree =
        CQelSLEventGenerator::SobNpcCreate(3, CQelSobFactory::AcquireSerailId(), pos, dir, &brief, state.get(), 0, 1);
    // Clears this one bit and leaves the other flags as they were.
    if (m_pRefree)
        m_pRefree->SetFlags(m_pRefree->GetFlags() & ~0x800u);
    return m_pRefree;
}

CQelSob* CQelSLQVTCrowdManager::GetRefreeActor()
{
    return m_pRefree ? m_pRefree : CreateSobRefree();
}

void CQelSLQVTCrowdManager::HandleMatchState(EMatch match, const RWS::CMsg& msg)
{
    // All three match events are read through this one struct, so their payloads must share its
    // layout; the caller has already ruled out a null payload.
    const auto* update = static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
    // An update with a zero flag leaves the present step playing.
    if (update->bFlag != 0)
        ChangeStep(MatchStateStep(match, update->byMatchState));
}

void CQelSLQVTCrowdManager::HandleHit(const RWS::CMsg& msg)
{
    const auto* event = static_cast<const SQelEventSobHit*>(msg.pData);
    const std::uint32_t serial = event->hDefenderSerialId;
    const std::uint64_t hit = event->sHitStuff.uiHitWord;
    // Hits on the player's own avatar add no step here; with no avatar, every hit goes on to the
    // test below.
    if (Logic_GetAvatarActor() && Logic_GetAvatarHandle() == serial)
        return;
    if (((hit >> kAttackResultShift) & kAttackResultMask) == kAttackResultKnockDown)
        AddStep(QVT_CROWD_STEP_KNOCK_DOWN);
}

// Match states change the step and so stop what was playing, whereas skills, knock-downs, hits and
// faints add a step on top of it. Branches that read a payload test it for null first.
void CQelSLQVTCrowdManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        // A tick without data counts as zero time, so timers stand still.
        const float dt = msg.pData ? *static_cast<const float*>(msg.pData) : 0.0f;
        for (CQelSLQVTCrowdController* controller : m_listPlay)
            controller->Update(dt);
    } else if (msg.Id == g_EventMinorMatchStateUpdate && msg.pData) {
        HandleMatchState(MATCH_MINOR, msg);
    } else if (msg.Id == g_EventMajorMatchStateUpdate && msg.pData) {
        HandleMatchState(MATCH_MAJOR, msg);
    } else if (msg.Id == g_EventFinalMatchStateUpdate && msg.pData) {
        HandleMatchState(MATCH_FINAL, msg);
    } else if (msg.Id == g_EventSobQZBSkillAction) {
        AddStep(QVT_CROWD_STEP_QZB);
    } else if (msg.Id == g_EventKnockDownNfy) {
        AddStep(QVT_CROWD_STEP_KNOCK_DOWN);
    } else if (msg.Id == g_EventSobHit && msg.pData) {
        HandleHit(msg);
    } else if (msg.Id == g_EventSobFainting) {
        AddStep(QVT_CROWD_STEP_KO);
    } else if (msg.Id == g_EventWorldChange) {
        // The referee is hidden but kept, and the next referee node that is created shows the same
        // object again.
        StopPlaying();
        if (m_pRefree)
            m_pRefree->EnableVisible(0);
    } else if (msg.Id == g_EventAnimEnd) {
        // Ends from any object are passed on; the referee node compares serials and picks out its
        // own.
        for (CQelSLQVTCrowdController* controller : m_listPlay)
            controller->HandleEvents(msg);
    }
}

namespace {

// The script's one argument, the controller's name; nothing without one.
int CallWithName(void (CQelSLQVTCrowdManager::*operation)(const std::string&))
{
    // Without a Lua state or a string argument the call does nothing, and the manager is not
    // created for it.
    CQelLuaState* lua = GetLuaState();
    if (const char* name = lua ? lua->GetStringArgument(1, nullptr) : nullptr)
        (CQelSLQVTCrowdManager::GetInstance()->*operation)(name);
    // Tells Lua that the function returns no values.
    return 0;
}

} // namespace

// Lets a script start a loaded controller by name. During ChangeStep this happens after the old
// controllers have been stopped, so what the script adds makes up the new step.
int LuaGlue_DTAddController(lua_State*)
{
    return CallWithName(&CQelSLQVTCrowdManager::AddPlayController);
}

// Lets a script end one controller without touching the others; a name that is not playing is
// ignored.
int LuaGlue_DTRemoveController(lua_State*)
{
    return CallWithName(&CQelSLQVTCrowdManager::RemovePlayController);
}
