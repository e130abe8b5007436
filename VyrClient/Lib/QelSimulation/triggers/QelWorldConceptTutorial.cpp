// The tutorial concept.
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSystem.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

namespace {

// Runs the tutorial world from two owned objects: the timeline in m_pTLSystem, which exists only
// after the script has loaded, and the condition check, made in the constructor, which decides the
// input locks. Frames and messages go to both, timeline first. Client state 1 loads the script,
// and while either object is missing its part is skipped: without the check, input is allowed.
constexpr unsigned int kPickMouseKind = 51;

} // namespace

void CQelWorldConceptTutorial::LinkMaker()
{
    // The lambda captures nothing, so it depends on no tutorial object existing yet.
    CQelWorldConcept::LinkTutorialMaker(
        []() -> std::unique_ptr<CQelWorldConceptController> { return std::make_unique<CQelWorldConceptTutorial>(); });
}

CQelWorldConceptTutorial::CQelWorldConceptTutorial()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->SetHaveTutorialWorldConcept(true);
    // The rule stays linked for this object's lifetime; the destructor sets it back to null.
    Logic_LinkTutorialAttackRule(&Logic_CanAttack_in_Tutorial);
    m_pConditionCheck = std::make_unique<CVyrTLConditionCheck>();
    if (!m_pConditionCheck->Create()) {
        QelLogFilePrint("Creating TL conditon check failed");
        // A check that failed to create is dropped, so the Can functions then allow everything.
        m_pConditionCheck.reset();
    }
}

CQelWorldConceptTutorial::~CQelWorldConceptTutorial()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->SetHaveTutorialWorldConcept(false);
    Logic_LinkTutorialAttackRule(nullptr);
}

void CQelWorldConceptTutorial::Update(float dt)
{
    CQelWorldConceptController::Update(dt);
    if (m_pTLSystem)
        m_pTLSystem->Update(dt);
    if (m_pConditionCheck)
        m_pConditionCheck->Update(dt);
}

bool CQelWorldConceptTutorial::IsEnableAction(EAvatarAction action)
{
    // Attacks take the way through the logic function, so a refusal is told to the player; the
    // pick actions below ask the check directly and are refused silently.
    if (action == E_ACTION_ATTACK)
        return Logic_CanAttack_in_Tutorial(ETL_ATTACK_TYPE_NORMAL);
    if (action == E_ACTION_PICK_WORLD || action == E_ACTION_PICK_OBJECT)
        return CanMouseInput(static_cast<ETL_MOUSE_INPUT_TYPE>(kPickMouseKind));
    return true;
}

void CQelWorldConceptTutorial::HandleEvents(RWS::CMsg& msg)
{
    if (m_pTLSystem)
        m_pTLSystem->HandleEvents(msg);
    if (m_pConditionCheck)
        m_pConditionCheck->HandleEvents(msg);
    // Nothing in this class sets the flag back, so the minimap stays disabled for the life of the
    // concept.
    if (msg.Id == g_EventTLDisableMinimap)
        m_bDisableMinimap = true;
}

bool CQelWorldConceptTutorial::CanMouseInput(ETL_MOUSE_INPUT_TYPE kind) const
{
    return !m_pConditionCheck || m_pConditionCheck->CanMouseInput(kind);
}

bool CQelWorldConceptTutorial::CanKeybaordInput(ETL_KEYBOARD_INPUT_TYPE kind) const
{
    return !m_pConditionCheck || m_pConditionCheck->CanKeybaordInput(kind);
}

bool CQelWorldConceptTutorial::CanAttack(ETL_ATTACK_TYPE kind) const
{
    return !m_pConditionCheck || m_pConditionCheck->CanAttack(kind);
}

bool CQelWorldConceptTutorial::IsStepSkipping() const
{
    return m_pTLSystem && m_pTLSystem->IsSkipping();
}

void CQelWorldConceptTutorial::NextStep()
{
    if (m_pTLSystem)
        m_pTLSystem->Skip();
}

void CQelWorldConceptTutorial::AnnounceClientState()
{
    CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TUTORIAL, m_byClientState);
    // Reached on every announcement of state 1, so announcing it again starts a fresh timeline.
    // The update with 0.0f runs the timeline once at once, without advancing its time.
    if (m_byClientState == 1) {
        LoadScript();
        if (m_pTLSystem)
            m_pTLSystem->Update(0.0f);
    }
}

void CQelWorldConceptTutorial::SetVURState(eTIMEQUEST_GAME_STATE state)
{
    // Server state 0 stays 0, 1 becomes 2 and 10 becomes 11. Client state 1 is therefore never set
    // from here, only through SetVURState_from_Cleint. A state above 10 keeps the old client
    // state, which is then announced again.
    if (state <= 10)
        m_byClientState = state == 0 ? 0 : static_cast<std::uint8_t>(state + 1);
    else
        RWS_ASSERT(false, "Can not treat server vur state : " << int(state));
    AnnounceClientState();
}

void CQelWorldConceptTutorial::SetVURState_from_Cleint(std::uint8_t state)
{
    m_byClientState = state;
    AnnounceClientState();
}

void CQelWorldConceptTutorial::LoadScript()
{
    // The old timeline is destroyed here, before the new one is created; if that fails, the
    // tutorial goes on with none.
    m_pTLSystem = std::make_unique<CVyrTLSystem>();
    if (m_pTLSystem->Create()) {
        m_pTLSystem->SetActive(1);
    } else {
        QelLogFilePrint("Creating TL System failed");
        m_pTLSystem.reset();
    }
}
