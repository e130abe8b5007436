// The world play concepts.
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptDirect.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptFreePvpZone.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptNPCCOMMU.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPartyDungeon.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShopVisitor.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPVP.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQWXJ.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptRB.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptScramble.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZQH.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "sound/QelSoundEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include <algorithm>

namespace {

RWS::CEventId* const kLinkedEvents[] = {
    &g_EventNightEffect,
    &g_EventTLCondition,
    &g_EventDirectionNfy,
    &g_EventTLMouseInputLockUnlock,
    &g_EventTLKeyboardInputLockUnlock,
    &g_EventTLAttackLockUnlock,
    &g_EventSobTargetInfoUpdate,
    &g_EventSobAttack,
    &g_EventSobSkillAction,
    &g_EventTLDisableMinimap,
    &g_EventTLEnableSkip,
    &g_EventDojo,
};

void DjinnSky(bool appear)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (CQelPLEntity* world = scene ? scene->GetWorld() : nullptr)
        world->OnDjinnSkyAppearence(appear ? 1 : 0);
}

} // namespace

CQelWorldConcept::CQelWorldConcept()
{
    if (m_pInstance)
        RWS_ASSERT(false, "CQelWorldConcept::CQelWorldConcept");
    m_pInstance = this;
    Logic_LinkMoveableAreaRule([](CQelSobActor* actor, const RwV3d* from, const RwV3d* to) {
        return !m_pInstance || m_pInstance->IsMoveableArea(actor, from, to);
    });
    Logic_LinkEnemyTargetRule([](CQelSobActor* actor, unsigned int serial) {
        return m_pInstance && m_pInstance->IsEnemyTargetFromAvatarActor(actor, serial);
    });
    Logic_LinkSkillUseRule([](unsigned int target, unsigned int& resultCode) {
        return !m_pInstance || m_pInstance->CanUseSkill(target, resultCode);
    });
    Logic_LinkWishSummonEndRule([] {
        CQelWorldConceptController* controller =
            m_pInstance ? m_pInstance->GetWorldConceptController(WORLD_PLAY_ZRX) : nullptr;
        if (auto* wishes = dynamic_cast<CQelWorldConceptZRX*>(controller))
            wishes->SetSummoned(false);
    });
    Logic_LinkPlayConceptRule([](unsigned int playConcept) {
        return m_pInstance && m_pInstance->IsActivePlayConcept(static_cast<EWorldPlayConcept>(playConcept));
    });
}

CQelWorldConcept::~CQelWorldConcept()
{
    if (m_pInstance == this) {
        m_pInstance = nullptr;
        Logic_LinkMoveableAreaRule(nullptr);
        Logic_LinkEnemyTargetRule(nullptr);
        Logic_LinkSkillUseRule(nullptr);
        Logic_LinkWishSummonEndRule(nullptr);
        Logic_LinkPlayConceptRule(nullptr);
    }
    m_controllers.clear();
}

bool CQelWorldConcept::Create()
{
    for (RWS::CEventId* id : kLinkedEvents)
        LinkMsg(*id, nullptr, 0x8000);
    CQelDojo::LinkScrambleEndHook([] {
        CQelWorldConcept* concepts = GetInstance();
        if (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
            concepts->DeleteGradeWorldPlayConcept(0x10000);
    });
    return true;
}

void CQelWorldConcept::Destroy()
{
    CQelDojo::LinkScrambleEndHook(nullptr);
    for (RWS::CEventId* id : kLinkedEvents)
        UnLinkMsg(*id);
}

namespace {

template <class T>
std::unique_ptr<CQelWorldConceptController> Make()
{
    return std::make_unique<T>();
}

struct SConceptMaker {
    EWorldPlayConcept id;
    std::unique_ptr<CQelWorldConceptController> (*make)();
};

// The concepts that have a controller; a row without a maker is known but
// creates nothing yet.
constexpr SConceptMaker kConceptMakers[] = {
    {WORLD_PLAY_TUTORIAL, nullptr},
    {WORLD_PLAY_TIME_MACHINE, Make<CQelWorldConceptVUR>},
    {WORLD_PLAY_RANK_BATTLE, Make<CQelWorldConceptRB>},
    {WORLD_PLAY_TOLVAR, Make<CQelWorldConceptQVT>},
    {WORLD_PLAY_PARTY_DUNGEON, Make<CQelWorldConceptPartyDungeon>},
    {WORLD_PLAY_ZQH, Make<CQelWorldConceptZQH>},
    {WORLD_PLAY_DOJO_SCRAMBLE, Make<CQelWorldConceptScramble>},
    {WORLD_PLAY_QWXJ, Make<CQelWorldConceptQWXJ>},
    {WORLD_PLAY_FREEBATTLE, Make<CQelWorldConceptPVP>},
    {WORLD_PLAY_NPC_COMMU, Make<CQelWorldConceptNPCCOMMU>},
    {WORLD_PLAY_TRADE, Make<CQelWorldConceptTrade>},
    {WORLD_PLAY_ZRX, Make<CQelWorldConceptZRX>},
    {WORLD_PLAY_PRIVATESHOP, Make<CQelWorldConceptPrivateShop>},
    {WORLD_PLAY_PRIVATESHOP_VISITOR, Make<CQelWorldConceptPrivateShopVisitor>},
    {WORLD_PLAY_DIRECT, Make<CQelWorldConceptDirect>},
    {WORLD_PLAY_FREEPVP_ZONE, Make<CQelWorldConceptFreePvpZone>},
};

} // namespace

std::unique_ptr<CQelWorldConceptController> CQelWorldConcept::MakeController(EWorldPlayConcept id)
{
    if (id == WORLD_PLAY_TUTORIAL)
        return m_pfnMakeTutorial ? m_pfnMakeTutorial() : nullptr;
    for (const SConceptMaker& row : kConceptMakers)
        if (row.id == id)
            return row.make ? row.make() : nullptr;
    return nullptr;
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

// The state events a controller raises may reach handlers that add or end
// concepts, so the list is walked by index and the controller found again.
bool CQelWorldConcept::DeleteIfFinished(const CQelWorldConceptController* controller, bool always)
{
    auto it = std::find_if(m_controllers.begin(), m_controllers.end(),
                           [controller](const auto& held) { return held.get() == controller; });
    if (it == m_controllers.end())
        return true;
    if (!always && controller->GetState() != 0)
        return false;
    m_controllers.erase(it);
    return true;
}

void CQelWorldConcept::RemoveWorldPlayConcept(EWorldPlayConcept id)
{
    for (std::size_t i = 0; i < m_controllers.size();) {
        CQelWorldConceptController* controller = m_controllers[i].get();
        if (controller->GetConceptType() != id) {
            ++i;
            continue;
        }
        controller->ChangeState(3);
        if (!DeleteIfFinished(controller, false))
            ++i;
    }
}

void CQelWorldConcept::DeleteGradeWorldPlayConcept(unsigned int id)
{
    for (std::size_t i = 0; i < m_controllers.size();) {
        CQelWorldConceptController* controller = m_controllers[i].get();
        if (!IsSameGrade(controller->GetConceptType(), id)) {
            ++i;
            continue;
        }
        controller->ChangeState(3);
        DeleteIfFinished(controller, true);
    }
}

void CQelWorldConcept::Update(float dt)
{
    for (std::size_t i = 0; i < m_controllers.size();) {
        CQelWorldConceptController* controller = m_controllers[i].get();
        controller->Update(dt);
        if (!DeleteIfFinished(controller, false))
            ++i;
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

bool CQelWorldConcept::CanUseSkill(unsigned int targetSerial, unsigned int& resultCode) const
{
    return std::all_of(m_controllers.begin(), m_controllers.end(),
                       [&](const auto& controller) { return controller->CanUseSkill(targetSerial, resultCode); });
}

bool CQelWorldConcept::IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to) const
{
    CQelWorldConceptController* mode = FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE);
    return !mode || mode->IsMoveableArea(actor, from, to);
}

bool CQelWorldConcept::IsVisiblePCInCinematic() const
{
    for (unsigned int grade : {WORLD_CONCEPT_FIRST_GRADE, WORLD_CONCEPT_SECOND_GRADE, WORLD_CONCEPT_THIRD_GRADE})
        if (CQelWorldConceptController* controller = FindGradeExtController(grade))
            return controller->IsVisiblePCInCinematic();
    return false;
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

namespace {

constexpr std::uint32_t kConceptPlayer = 2;
constexpr std::uint32_t kConceptMonster = 4;
constexpr std::uint32_t kConceptPet = 5;
constexpr unsigned int kStateFainting = 40;
constexpr unsigned int kStateDie = 41;
constexpr std::uint32_t kScrambleFight = 6;

bool InFreePvpZone(CQelSob* target)
{
    auto* actor = dynamic_cast<CQelSobActor*>(target);
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(target->GetSobAttr());
    const unsigned int state = Logic_GetActorStateId(actor);
    return attr && attr->m_byFreePvpZone && state != kStateFainting && state != kStateDie;
}

template <typename T>
T* Running(const CQelWorldConcept& concepts, EWorldPlayConcept id)
{
    return static_cast<T*>(concepts.GetWorldConceptController(id));
}

bool IsScrambleEnemy(const CQelWorldConcept& concepts, std::uint32_t serial)
{
    auto* scramble = Running<CQelWorldConceptScramble>(concepts, WORLD_PLAY_DOJO_SCRAMBLE);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return scramble && avatar && avatar->GetDojo()->GetScramble()->uiState == kScrambleFight &&
           scramble->GetState() == 2 && scramble->IsAttackableEnemy(serial);
}

// One fight concept judges a player or a pet's owner: the duel, the rank
// battle, the tournament match and the dojo scramble, in that order.
bool IsFightEnemy(const CQelWorldConcept& concepts, std::uint32_t owner, std::uint32_t target)
{
    if (auto* duel = Running<CQelWorldConceptPVP>(concepts, WORLD_PLAY_FREEBATTLE))
        return duel->GetState() == 2 && duel->GetFreePvpTarget() == owner;
    if (concepts.IsActivePlayConcept(WORLD_PLAY_RANK_BATTLE)) {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        // Departure [avatar-without-rank-battle]: no record names no enemy.
        return avatar && avatar->GetRankBattle() && avatar->GetRankBattle()->IsAttackableEnemy(owner);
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
        return target->GetOwnerID() != 0xFFFFFFFF && IsFightEnemy(*this, target->GetOwnerID(), target->GetSerialID());
    case kConceptPlayer:
        if (auto* zone = Running<CQelWorldConceptFreePvpZone>(*this, WORLD_PLAY_FREEPVP_ZONE))
            return zone->GetState() == 2 && InFreePvpZone(target);
        return IsFightEnemy(*this, target->GetSerialID(), target->GetSerialID());
    default: return false;
    }
}

bool CQelWorldConcept::IsFightConceptRunning() const
{
    for (EWorldPlayConcept id : {WORLD_PLAY_FREEPVP_ZONE, WORLD_PLAY_FREEBATTLE, WORLD_PLAY_RANK_BATTLE,
                                 WORLD_PLAY_TOLVAR, WORLD_PLAY_DOJO_SCRAMBLE})
        if (IsActivePlayConcept(id))
            return true;
    return false;
}

CQelSobActor* CQelWorldConcept::FindNearEnemyFromAvatarActor(CQelSobActor* actor) const
{
    if (auto* zone = Running<CQelWorldConceptFreePvpZone>(*this, WORLD_PLAY_FREEPVP_ZONE))
        return zone->GetState() == 2 ? zone->GetNearAttackableEnemy(actor) : nullptr;
    if (auto* duel = Running<CQelWorldConceptPVP>(*this, WORLD_PLAY_FREEBATTLE))
        return duel->GetState() == 2 ? dynamic_cast<CQelSobActor*>(CQelSobManager::Find(duel->GetFreePvpTarget()))
                                     : nullptr;
    if (IsActivePlayConcept(WORLD_PLAY_RANK_BATTLE)) {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        return avatar && avatar->GetRankBattle() ? avatar->GetRankBattle()->GetNearAttackableEnemy(actor) : nullptr;
    }
    if (auto* match = Running<CQelWorldConceptQVT>(*this, WORLD_PLAY_TOLVAR))
        return match->GetState() == 2 ? match->GetNearAttackableEnemy(actor) : nullptr;
    if (auto* scramble = Running<CQelWorldConceptScramble>(*this, WORLD_PLAY_DOJO_SCRAMBLE))
        return scramble->GetState() == 2 ? scramble->GetNearAttackableEnemy(actor) : nullptr;
    // The ordinary automatic target belongs to the targeting rules.
    return nullptr;
}

void CQelWorldConcept::OnNightEffect(const RWS::CMsg& msg)
{
    const bool on = msg.pData && static_cast<const SQelEventNightEffect*>(msg.pData)->bOn != 0;
    if (on && !m_bWishSky) {
        DjinnSky(true);
        m_bWishSky = true;
        // The script queues the darkening.
        if (m_pfnNightEnter)
            m_pfnNightEnter();
    } else if (!on && m_bWishSky) {
        DjinnSky(false);
        m_bWishSky = false;
        // From whatever level the night reached, back to day in three seconds.
        CQelDNController::GetInstance()->AddDNNodeCurrentStart(0.0f, 3.0f, 0, 1.0f);
    }
}

void CQelWorldConcept::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventNightEffect)
        OnNightEffect(msg);
    // A controller may end others while it answers; walk by index.
    for (std::size_t i = 0; i < m_controllers.size(); ++i)
        m_controllers[i]->HandleEvents(msg);
}
