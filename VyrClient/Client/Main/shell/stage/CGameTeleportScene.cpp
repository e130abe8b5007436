// The teleport scenes.
#include "VyrClient/Client/Main/shell/stage/CGameTeleportScene.h"

#include "VyrClient/Client/Main/shell/stage/CLoadingDialogLink.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEntityAlphaWeightBlend.h"
#include "shared/lua/QelLuaState.h"
#include "shared/tables/DirectionLinkTable.h"
#include "shared/tables/DungeonTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TimeQuestTable.h"
#include "shared/tables/WorldTable.h"
#include "sound/QelSoundManager.h"

namespace cgameteleportscene_detail {

// Covers a teleport with a loading page and, for some worlds, an opening cinematic.
// CGameTeleportScene picks one node from the world's rule type and forwards updates, rendering,
// state changes and loading events to it. The caller drives the node with SetState and Update,
// then polls IsAvatarReadySend and IsFinish. Normal scenes fade the page out, direction scenes
// also start and follow a cinematic, and the VUR scene plays a loading movie first and steps
// through its own sequence. Cinematics are found through table records that end in the name of a
// Lua function.
constexpr float kBlendSeconds = 0.15f;
// Updates in state 3 before the page starts to fade (and before the VUR dialog goes).
constexpr int kDirectionFrames = 21;
constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;
constexpr std::uint32_t kQWXJDirectionLink = 1074;
constexpr std::uint8_t kRuleTimeMachine = 6;
constexpr std::uint8_t kRuleZQH = 12;
constexpr std::uint8_t kRuleQWXJ = 14;

// Gives null when the container, the table or the record is missing, so callers test only the
// result. The cast is unchecked: Record must be the type that the table named by id really holds.
template <class Record>
Record* FindRecord(CTableContainer::eTABLE id, std::uint32_t index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* table = tables ? tables->GetTable(id) : nullptr;
    return table ? static_cast<Record*>(table->FindData(index)) : nullptr;
}

bool IsCinematicRunning()
{
    // Without a manager this says not running, so a scene waiting for the end of a cinematic moves
    // on instead of waiting forever.
    const CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    return cinematic && cinematic->IsRunning();
}

} // namespace cgameteleportscene_detail

using namespace cgameteleportscene_detail;

// Departure [direction-by-function-name]: a direction's name from the tables is called as a function and must
// be a plain identifier, where the name with "()" appended is run as Lua text, which let a table value run any code.
bool CGameTeleportSceneNode::RunDirectionFunction(CQelLuaState* lua, const char* functionName)
{
    if (!lua || !CQelLuaState::IsIdentifier(functionName)) {
        RWS_WARNING(false, "Direction function name refused: " << (functionName ? functionName : "(null)"));
        return false;
    }
    return lua->CallFunction(functionName);
}

bool CGameTeleportSceneNode::RunDirectionLink(std::uint32_t directionLinkIndex)
{
    // kNoRecord marks a record that names no direction. It gives false like a failed lookup, and
    // callers treat both as having no cinematic to play.
    if (directionLinkIndex == kNoRecord)
        return false;
    const auto* link = FindRecord<sDIRECTION_LINK_TBLDAT>(CTableContainer::TABLE_DIRECTION_LINK, directionLinkIndex);
    return link && RunDirectionFunction(GetLuaState(), link->szFunction_Name);
}

CGameNormalTeleportScene::CGameNormalTeleportScene(bool withDialog)
{
    if (!withDialog)
        return;
    m_pDialog = CLoadingDialogLink::MakeCreated();
    if (m_pDialog)
        m_pDialog->Load_LoadingPage(0);
    m_pBlend = std::make_unique<CQelPLEntityAlphaWeightBlend>();
    // The blend is prepared here but stands still until UpdateBlend advances it, so the page keeps
    // its alpha while loading goes on.
    m_pBlend->SetWeight(1.0f, 0.0f, kBlendSeconds, kBlendSeconds, 0);
}

CGameNormalTeleportScene::~CGameNormalTeleportScene()
{
    m_pBlend.reset();
    if (m_pDialog)
        m_pDialog->Destroy();
}

void CGameNormalTeleportScene::SetState(ECharTeleportState state)
{
    m_eState = state;
    if (state == CHAR_TELEPORT_STATE_FINISH)
        m_fTime = 0.0f;
}

void CGameNormalTeleportScene::UpdateBlend(float elapsed)
{
    if (!m_pBlend)
        return;
    // The weight from 0 to 1 becomes an alpha from 0 to 255 with the fraction cut off: 0.5 gives
    // 127.5 and so 127. The last weight is applied before the finish test drops the blend, and
    // m_bFinish then stops further updates of a normal scene.
    m_pBlend->Update(elapsed);
    if (m_pDialog)
        m_pDialog->SetAlpha(static_cast<unsigned char>(static_cast<int>(m_pBlend->GetWeightValue() * 255.0f)));
    if (m_pBlend->IsFinish()) {
        m_pBlend.reset();
        m_bFinish = 1;
    }
}

void CGameNormalTeleportScene::Update(float elapsed)
{
    if (m_bFinish)
        return;
    if (m_pDialog)
        m_pDialog->Update(elapsed);
    m_fTime += elapsed;
    if (m_eState == CHAR_TELEPORT_STATE_FINISH)
        UpdateBlend(elapsed);
}

void CGameNormalTeleportScene::Render()
{
    if (m_pDialog)
        m_pDialog->Render();
}

void CGameDirectionTeleportScene::StartDirection()
{
    // The state is set to playing before LoadCinematic runs and falls back to done when nothing
    // could be started, so Update never waits for a cinematic that does not exist.
    m_iDirectionState = DIRECTION_PLAYING;
    if (!LoadCinematic())
        m_iDirectionState = DIRECTION_DONE;
}

void CGameDirectionTeleportScene::Update(float elapsed)
{
    if (!m_bFinish) {
        if (m_pDialog)
            m_pDialog->Update(elapsed);
        m_fTime += elapsed;
        // The state is tested first, so only updates in the load-end state are counted. The first
        // 20 leave the page as it is, and the 21st starts the fade.
        if (m_eState == CHAR_TELEPORT_STATE_LOAD_END && ++m_iFrameCount >= kDirectionFrames)
            UpdateBlend(elapsed);
        return;
    }
    // Reached only once the page is gone. A direction that SetState has not started yet starts
    // here; one already playing is done when no cinematic runs any more.
    if (m_iDirectionState == DIRECTION_NONE)
        StartDirection();
    else if (m_iDirectionState == DIRECTION_PLAYING && !IsCinematicRunning())
        m_iDirectionState = DIRECTION_DONE;
}

void CGameDirectionTeleportScene::Render()
{
    if (!m_bFinish)
        CGameNormalTeleportScene::Render();
}

void CGameZQHTeleportScene::SetState(ECharTeleportState state)
{
    m_eState = state;
    if (state != CHAR_TELEPORT_STATE_FINISH)
        return;
    // This scene starts its direction at the finish state, while the QWXJ scene already does so at
    // load end.
    m_fTime = 0.0f;
    StartDirection();
}

bool CGameZQHTeleportScene::LoadCinematic()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    if (!info || info->byRuleType != kRuleZQH)
        return false;
    // The rule type is checked in the active world's info and again in its table record, because
    // worldRuleTbldx is used as a dungeon index only under this rule. The path runs from world to
    // dungeon to direction link, and a gap anywhere gives false.
    const auto* world = FindRecord<sWORLD_TBLDAT>(CTableContainer::TABLE_WORLD, info->tblidx);
    if (!world || world->byWorldRuleType != kRuleZQH)
        return false;
    const auto* dungeon = FindRecord<sDUNGEON_TBLDAT>(CTableContainer::TABLE_DUNGEON, world->worldRuleTbldx);
    return dungeon && RunDirectionLink(dungeon->dwOpen_Cine);
}

void CGameQWXJTeleportScene::SetState(ECharTeleportState state)
{
    m_eState = state;
    if (state == CHAR_TELEPORT_STATE_LOAD_END)
        StartDirection();
    else if (state == CHAR_TELEPORT_STATE_FINISH)
        m_fTime = 0.0f;
}

bool CGameQWXJTeleportScene::LoadCinematic()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    return info && info->byRuleType == kRuleQWXJ && RunDirectionLink(kQWXJDirectionLink);
}

CGameVURTeleportScene::CGameVURTeleportScene()
{
    m_pDialog = CLoadingDialogLink::MakeCreated();
    if (m_pDialog)
        m_pDialog->Load_LoadingPage(0);
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    // Each group's volume is saved under the group's own index before it is muted. The destructor
    // walks the same list to put the volumes back, so the scene's lifetime is the length of the
    // silence.
    for (std::size_t i = 0; sound && i < std::size(kMutedGroups); ++i) {
        m_afVolume[i] = sound->GetGroupVolume(kMutedGroups[i]);
        sound->SetGroupVolume(kMutedGroups[i], 0.0f);
    }
}

CGameVURTeleportScene::~CGameVURTeleportScene()
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    for (std::size_t i = 0; sound && i < std::size(kMutedGroups); ++i)
        sound->SetGroupVolume(kMutedGroups[i], m_afVolume[i]);
    if (m_pDialog)
        m_pDialog->Destroy();
}

void CGameVURTeleportScene::SetState(ECharTeleportState state)
{
    m_eState = state;
    if (state != CHAR_TELEPORT_STATE_LOAD_END)
        return;
    // The step must be set before the branch below: without a dialog, OnLoadingEvent runs at once
    // and moves on to STEP_COUNT_FRAMES, which a later assignment would overwrite.
    m_byDirectionStep = STEP_MOVIE;
    if (m_pDialog)
        m_pDialog->Load_LoadingPage(1);
    else
        // Departure [teleport-without-dialog-skips-movie]: no dialog, no movie and no end of one to wait for, so
        // the direction goes on at once instead of holding the teleport for good.
        OnLoadingEvent(1);
}

void CGameVURTeleportScene::OnLoadingEvent(unsigned char event)
{
    if (event != 1)
        return;
    // The result of LoadCinematic is not needed: if nothing started, the frame count still runs
    // out and STEP_WAIT_CINEMATIC passes at its first look.
    m_byDirectionStep = STEP_COUNT_FRAMES;
    LoadCinematic();
}

bool CGameVURTeleportScene::LoadCinematic()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    if (!info || info->byRuleType != kRuleTimeMachine)
        return false;
    const auto* quest = FindRecord<sTIMEQUEST_TBLDAT>(CTableContainer::TABLE_TIMEQUEST, info->dwRuleIndex);
    return quest && RunDirectionLink(quest->openCine);
}

void CGameVURTeleportScene::FinishConcept()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* worldConcept =
        concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
    // The concept type decides which class the pointer is cast to, since static_cast checks
    // nothing itself. Any other type, or no concept, only raises the assertion, and Update still
    // marks the scene finished.
    if (worldConcept && worldConcept->GetConceptType() == WORLD_PLAY_TIME_MACHINE)
        static_cast<CQelWorldConceptVUR*>(worldConcept)->SetVURState_from_Cleint(1);
    else if (worldConcept && worldConcept->GetConceptType() == WORLD_PLAY_TUTORIAL)
        static_cast<CQelWorldConceptTutorial*>(worldConcept)->SetVURState_from_Cleint(1);
    else if (worldConcept)
        RWS_ASSERT(false, "CGameVURTeleportScene::Update, Wrong world concept : " << worldConcept->GetConceptType());
    else
        RWS_ASSERT(false, "CGameVURTeleportScene::Update, Wrong world concept : ");
}

void CGameVURTeleportScene::UpdateDirection()
{
    // One step at most is taken per update. Counting from the loading event with no cinematic
    // running, the 21st update drops the dialog, the 22nd reaches STEP_DONE and the 23rd sets
    // m_bAvatarReadySend. STEP_MOVIE falls to the default and waits for OnLoadingEvent.
    switch (m_byDirectionStep) {
    case STEP_COUNT_FRAMES:
        if (++m_byFrameCount < kDirectionFrames)
            break;
        m_byDirectionStep = STEP_WAIT_CINEMATIC;
        m_byFrameCount = 0;
        if (m_pDialog)
            m_pDialog->Destroy();
        // Emptying the pointer makes Update and Render skip the dialog and keeps the destructor
        // from calling Destroy a second time.
        m_pDialog.reset();
        break;
    case STEP_WAIT_CINEMATIC:
        if (!IsCinematicRunning())
            m_byDirectionStep = STEP_DONE;
        break;
    case STEP_DONE: m_bAvatarReadySend = 1; break;
    default: break;
    }
}

void CGameVURTeleportScene::Update(float elapsed)
{
    if (m_bFinish)
        return;
    // The finish state overrides whatever step the direction has reached. Setting m_bFinish here
    // makes FinishConcept run once, as later updates return at the top.
    if (m_eState == CHAR_TELEPORT_STATE_FINISH) {
        FinishConcept();
        m_bFinish = 1;
        return;
    }
    if (m_pDialog)
        m_pDialog->Update(elapsed);
    UpdateDirection();
}

void CGameVURTeleportScene::Render()
{
    if (m_pDialog)
        m_pDialog->Render();
}

CGameTeleportScene::CGameTeleportScene(std::int32_t worldChanged)
{
    // Paired with the call in the destructor that passes 0, so the prohibition lasts as long as
    // this object.
    if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
        sound->SetProhibition(0, 1);
    m_byRuleType = Logic_GetActiveWorldRuleType();
    // Within the same world the rule type is ignored: a teleport under rule 12 with worldChanged 0
    // gets the normal scene, not the ZQH one.
    if (!worldChanged)
        m_pNode = std::make_unique<CGameNormalTeleportScene>(true);
    else if (m_byRuleType == kRuleQWXJ)
        m_pNode = std::make_unique<CGameQWXJTeleportScene>();
    else if (m_byRuleType == kRuleZQH)
        m_pNode = std::make_unique<CGameZQHTeleportScene>();
    else if (m_byRuleType == kRuleTimeMachine)
        m_pNode = std::make_unique<CGameVURTeleportScene>();
    else
        m_pNode = std::make_unique<CGameNormalTeleportScene>(true);
}

CGameTeleportScene::~CGameTeleportScene()
{
    if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
        sound->SetProhibition(0, 0);
}

void CGameTeleportScene::Update(float elapsed)
{
    if (m_pNode)
        m_pNode->Update(elapsed);
}

void CGameTeleportScene::Render()
{
    if (m_pNode)
        m_pNode->Render();
}

void CGameTeleportScene::SetState(ECharTeleportState state)
{
    if (m_pNode)
        m_pNode->SetState(state);
}

ECharTeleportState CGameTeleportScene::GetState() const
{
    return m_pNode ? m_pNode->GetState() : CHAR_TELEPORT_STATE_START;
}

bool CGameTeleportScene::IsAvatarReadySend() const
{
    // Without a node both this and IsFinish answer true, so a caller polling them is not held up
    // by a scene that is not there.
    return !m_pNode || m_pNode->IsAvatarReadySend();
}

bool CGameTeleportScene::IsFinish() const
{
    return !m_pNode || m_pNode->IsFinish();
}

void CGameTeleportScene::OnLoadingEvent(unsigned char event)
{
    if (m_pNode)
        m_pNode->OnLoadingEvent(event);
}
