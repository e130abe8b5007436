// The world play concepts.
#include "VyrClient/Lib/QelSimulation/QelWorldConcept.h"

#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptVUR.h"
#include "core/RwsDebugStream.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>

CQelWorldConcept::CQelWorldConcept()
{
    if (m_pInstance)
        RWS_ASSERT(false, "CQelWorldConcept::CQelWorldConcept");
    m_pInstance = this;
}

CQelWorldConcept::~CQelWorldConcept()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Controllers of the concepts whose content exists; the others come with theirs.
std::unique_ptr<CQelWorldConceptController> CQelWorldConcept::MakeController(EWorldPlayConcept id)
{
    switch (id) {
    case WORLD_PLAY_TUTORIAL: return std::make_unique<CQelWorldConceptTutorial>();
    case WORLD_PLAY_TIME_MACHINE: return std::make_unique<CQelWorldConceptVUR>();
    default: return nullptr;
    }
}

void CQelWorldConcept::AddWorldPlayConcept(EWorldPlayConcept id)
{
    if (FindGradeExtController(id))
        RWS_ASSERT(false, "CQelWorldConcept::AddWorldPlayConcept : same grade controller is exist !!!" << id);
    std::unique_ptr<CQelWorldConceptController> controller = MakeController(id);
    if (!controller) {
        RWS_ASSERT(false, "CQelWorldConcept::AddWorldPlayConcept : find not id !!!");
        return;
    }
    CQelWorldConceptController* added = controller.get();
    m_controllers.push_back(std::move(controller));
    added->SetConceptType(id);
    added->ChangeState(1);
    if (IsGrade(WORLD_CONCEPT_FIRST_GRADE, id) && id != WORLD_PLAY_TUTORIAL)
        CQelSoundEventGenerator::SendEventMusic(2);
}

void CQelWorldConcept::RemoveWorldPlayConcept(EWorldPlayConcept id)
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if ((*it)->GetConceptType() != id) {
            ++it;
            continue;
        }
        (*it)->ChangeState(3);
        it = (*it)->GetState() == 0 ? m_controllers.erase(it) : it + 1;
    }
}

void CQelWorldConcept::DeleteGradeWorldPlayConcept(unsigned int id)
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if (!IsSameGrade((*it)->GetConceptType(), id)) {
            ++it;
            continue;
        }
        (*it)->ChangeState(3);
        it = m_controllers.erase(it);
    }
}

void CQelWorldConcept::Update(float dt)
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        (*it)->Update(dt);
        it = (*it)->GetState() == 0 ? m_controllers.erase(it) : it + 1;
    }
}

CQelWorldConceptController* CQelWorldConcept::GetWorldConceptController(EWorldPlayConcept id) const
{
    auto it = std::find_if(m_controllers.begin(), m_controllers.end(),
                           [id](const auto& controller) { return controller->GetConceptType() == id; });
    return it == m_controllers.end() ? nullptr : it->get();
}

CQelWorldConceptController* CQelWorldConcept::FindGradeExtController(unsigned int id) const
{
    auto it = std::find_if(m_controllers.begin(), m_controllers.end(),
                           [id](const auto& controller) { return IsSameGrade(controller->GetConceptType(), id); });
    return it == m_controllers.end() ? nullptr : it->get();
}

bool CQelWorldConcept::IsEnableAction(EAvatarAction action, int) const
{
    if (!m_bActionEnable)
        return false;
    return std::all_of(m_controllers.begin(), m_controllers.end(),
                       [action](const auto& controller) { return controller->IsEnableAction(action); });
}

bool CQelWorldConcept::IsEnemyTargetFromAvatarActor(CQelSobActor* actor, unsigned int serial) const
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* target = manager ? manager->GetSobObject(serial) : nullptr;
    if (!global || !global->GetSobAvatar() || !target)
        return false;
    return IsEnemyTargetFromAvatarActor(actor, target);
}

bool CQelWorldConcept::IsEnemyTargetFromAvatarActor(CQelSobActor*, CQelSob* target) const
{
    constexpr std::uint32_t kMonster = 4;
    // Pets and players are enemies only as a running duel, free PvP, rank
    // battle, tournament or scramble decides; none of those runs yet.
    return target && target->GetClassID() == kMonster;
}
