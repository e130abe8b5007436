// The world play concepts.
#include "VyrClient/Lib/QelSimulation/QelWorldConcept.h"

#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptFreePvpZone.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptPVP.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptRB.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptScramble.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptVUR.h"
#include "core/RwsDebugStream.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>

// The object made last becomes the one GetInstance returns, even if another was registered.
CQelWorldConcept::CQelWorldConcept()
{
    if (m_pInstance)
        RWS_ASSERT(false, "CQelWorldConcept::CQelWorldConcept");
    m_pInstance = this;
}

CQelWorldConcept::~CQelWorldConcept()
{
    // An object that has been replaced as the instance must not clear the pointer of its
    // successor.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Controllers of the concepts whose content exists; the others come with theirs.
std::unique_ptr<CQelWorldConceptController> CQelWorldConcept::MakeController(EWorldPlayConcept id)
{
    switch (id) {
    case WORLD_PLAY_TUTORIAL: return std::make_unique<CQelWorldConceptTutorial>();
    case WORLD_PLAY_TIME_MACHINE: return std::make_unique<CQelWorldConceptVUR>();
    case WORLD_PLAY_RANK_BATTLE: return std::make_unique<CQelWorldConceptRB>();
    case WORLD_PLAY_TOLVAR: return std::make_unique<CQelWorldConceptQVT>();
    case WORLD_PLAY_DOJO_SCRAMBLE: return std::make_unique<CQelWorldConceptScramble>();
    case WORLD_PLAY_FREEBATTLE: return std::make_unique<CQelWorldConceptPVP>();
    case WORLD_PLAY_FREEPVP_ZONE: return std::make_unique<CQelWorldConceptFreePvpZone>();
    // Ids without a controller give null, which AddWorldPlayConcept reports without adding
    // anything to the list.
    default: return nullptr;
    }
}

void CQelWorldConcept::AddWorldPlayConcept(EWorldPlayConcept id)
{
    // The grade compared here is the id shifted right by 16. WORLD_PLAY_RANK_BATTLE (0x10003) and
    // WORLD_PLAY_TOLVAR (0x10004) both give 1 and collide, while WORLD_PLAY_FREEBATTLE (0x20000)
    // gives 2 and can run beside either of them.
    if (FindGradeExtController(id))
        RWS_ASSERT(false, "CQelWorldConcept::AddWorldPlayConcept : same grade controller is exist !!!" << id);
    std::unique_ptr<CQelWorldConceptController> controller = MakeController(id);
    if (!controller) {
        RWS_ASSERT(false, "CQelWorldConcept::AddWorldPlayConcept : find not id !!!");
        return;
    }
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // controller is in the list and has its type before its state changes, so a lookup made during
    // ChangeState already finds it.
    CQelWorldConceptController* added = controller.get();
    m_controllers.push_back(std::move(controller));
    added->SetConceptType(id);
    added->ChangeState(1);
    // The first grade is bit 0x10000: 0x10003 shares it and sends the music event, 0x20000 does
    // not.
    if (IsGrade(WORLD_CONCEPT_FIRST_GRADE, id) && id != WORLD_PLAY_TUTORIAL)
        CQelSoundEventGenerator::SendEventMusic(2);
}

// Ending can take time. State 3 is requested, and a controller that does not report state 0 at
// once stays in the list, still counts as active, and is erased by a later Update.
void CQelWorldConcept::RemoveWorldPlayConcept(EWorldPlayConcept id)
{
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if ((*it)->GetConceptType() != id) {
            ++it;
            continue;
        }
        (*it)->ChangeState(3);
        // Erasing shifts the elements behind, so the loop goes on from the iterator that erase
        // returns and steps forward only when nothing was removed.
        it = (*it)->GetState() == 0 ? m_controllers.erase(it) : it + 1;
    }
}

// Unlike RemoveWorldPlayConcept, this erases the controllers without waiting for state 0. Any id
// of the grade will do: 0x10000 and 0x10003 both select the first grade.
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
    // The state is read after the controller's own update, so one that finishes in this frame is
    // gone before the next. Pointers handed out by the lookups below end with it and should not be
    // kept across frames.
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

// The id may be a bare grade value or a concept's id, as only its upper bits are compared. The
// oldest match is returned, or null.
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
    // Every running concept has to agree, and the first refusal ends the search. With no concept
    // running the answer is true.
    return std::all_of(m_controllers.begin(), m_controllers.end(),
                       [action](const auto& controller) { return controller->IsEnableAction(action); });
}

// The serial is resolved to an object first; with no avatar or no such object nothing counts as an
// enemy. The decision itself is left to the overload that takes the object.
bool CQelWorldConcept::IsEnemyTargetFromAvatarActor(CQelSobActor* actor, unsigned int serial) const
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* target = manager ? manager->GetSobObject(serial) : nullptr;
    if (!global || !global->GetSobAvatar() || !target)
        return false;
    return IsEnemyTargetFromAvatarActor(actor, target);
}

namespace {

constexpr std::uint32_t kConceptPlayer = 2;
constexpr std::uint32_t kConceptMonster = 4;
constexpr std::uint32_t kConceptPet = 5;
constexpr unsigned int kStateFainting = 40;
constexpr unsigned int kStateDie = 41;
constexpr std::uint32_t kScrambleFight = 6;

CQelSobAvatar* ConceptAvatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

// The target must not be null, since its attributes are read straight away. A player who has
// fainted or died is no enemy even with the zone flag set.
bool InFreePvpZone(CQelSob* target)
{
    auto* actor = dynamic_cast<CQelSobActor*>(target);
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(target->GetSobAttr());
    const unsigned int state = Logic_GetActorStateId(actor);
    return attr && attr->m_byFreePvpZone && state != kStateFainting && state != kStateDie;
}

// The cast is unchecked, so T must be the class MakeController builds for this id. A concept that
// is not running gives null.
template <typename T>
T* Running(const CQelWorldConcept& concepts, EWorldPlayConcept id)
{
    return static_cast<T*>(concepts.GetWorldConceptController(id));
}

// Both sides must be in the fight: the avatar's scramble data in its fight state and the
// controller in state 2. Only then is the serial looked up.
bool IsScrambleEnemy(const CQelWorldConcept& concepts, std::uint32_t serial)
{
    auto* scramble = Running<CQelWorldConceptScramble>(concepts, WORLD_PLAY_DOJO_SCRAMBLE);
    CQelSobAvatar* avatar = ConceptAvatar();
    return scramble && avatar && avatar->GetDojo()->GetScramble()->uiState == kScrambleFight &&
           scramble->GetState() == 2 && scramble->IsAttackableEnemy(serial);
}

// One fight concept judges a player or a pet's owner: the duel, the rank
// battle, the tournament match and the dojo scramble, in that order.
bool IsFightEnemy(const CQelWorldConcept& concepts, std::uint32_t owner, std::uint32_t target)
{
    // The first concept found running gives the final answer. A duel that is not yet in state 2
    // returns false and does not pass the question on, which matters because a duel can run beside
    // a first-grade concept such as the rank battle.
    if (auto* duel = Running<CQelWorldConceptPVP>(concepts, WORLD_PLAY_FREEBATTLE))
        return duel->GetState() == 2 && duel->GetFreePvpTarget() == owner;
    if (concepts.IsActivePlayConcept(WORLD_PLAY_RANK_BATTLE)) {
        CQelSobAvatar* avatar = ConceptAvatar();
        return avatar && avatar->GetRankBattle()->IsAttackableEnemy(owner);
    }
    if (auto* match = Running<CQelWorldConceptQVT>(concepts, WORLD_PLAY_TOLVAR))
        return match->GetState() == 2 && match->IsAttackableEnemy(owner);
    if (concepts.IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
        return IsScrambleEnemy(concepts, target);
    return false;
}

} // namespace

bool CQelWorldConcept::IsEnemyTargetFromAvatarActor(CQelSobActor*, CQelSob* target) const
{
    if (!target)
        return false;
    switch (target->GetClassID()) {
    case kConceptMonster: return true;
    case kConceptPet:
        // An owner id of 0xFFFFFFFF means the pet has no owner, so there is nobody to judge it by.
        return target->GetOwnerID() != 0xFFFFFFFF && IsFightEnemy(*this, target->GetOwnerID(), target->GetSerialID());
    case kConceptPlayer:
        // A running free PvP zone decides alone for players, and the duel and match rules are then
        // not asked.
        if (auto* zone = Running<CQelWorldConceptFreePvpZone>(*this, WORLD_PLAY_FREEPVP_ZONE))
            return zone->GetState() == 2 && InFreePvpZone(target);
        // A player stands for itself, so its serial is passed both as owner and as target.
        return IsFightEnemy(*this, target->GetSerialID(), target->GetSerialID());
    default: return false;
    }
}

// The concepts are asked in the same order as for the enemy test, zone first, so the target picked
// comes from the concept that also judges it. One that runs but is not in state 2 yields null
// instead of letting the next one choose.
CQelSobActor* CQelWorldConcept::FindNearEnemyFromAvatarActor(CQelSobActor* actor) const
{
    if (auto* zone = Running<CQelWorldConceptFreePvpZone>(*this, WORLD_PLAY_FREEPVP_ZONE))
        return zone->GetState() == 2 ? zone->GetNearAttackableEnemy(actor) : nullptr;
    // A duel has a single opponent, so no search by distance is needed; an object that is not an
    // actor becomes null through the cast.
    if (auto* duel = Running<CQelWorldConceptPVP>(*this, WORLD_PLAY_FREEBATTLE))
        return duel->GetState() == 2 ? dynamic_cast<CQelSobActor*>(CQelSobManager::Find(duel->GetFreePvpTarget()))
                                     : nullptr;
    if (IsActivePlayConcept(WORLD_PLAY_RANK_BATTLE)) {
        CQelSobAvatar* avatar = ConceptAvatar();
        return avatar ? avatar->GetRankBattle()->GetNearAttackableEnemy(actor) : nullptr;
    }
    if (auto* match = Running<CQelWorldConceptQVT>(*this, WORLD_PLAY_TOLVAR))
        return match->GetState() == 2 ? match->GetNearAttackableEnemy(actor) : nullptr;
    if (auto* scramble = Running<CQelWorldConceptScramble>(*this, WORLD_PLAY_DOJO_SCRAMBLE))
        return scramble->GetState() == 2 ? scramble->GetNearAttackableEnemy(actor) : nullptr;
    // The ordinary automatic target belongs to the targeting rules.
    return nullptr;
}
