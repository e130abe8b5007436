// The world play concepts.
#include "VyrClient/Lib/QelSimulation/QelWorldConcept.h"

#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptDirect.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptNPCCOMMU.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptPartyDungeon.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptPrivateShopVisitor.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptQWXJ.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptZQH.h"
#include "VyrClient/Lib/QelSimulation/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/QelPLEntity.h"
#include "presentation/QelPLSceneManager.h"
#include "presentation/QelPLSceneManagerFactory.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>

namespace {

RWS::CEventId* const kLinkedEvents[] = {
    &g_EventNightEffect,          &g_EventTLCondition,     &g_EventDirectionNfy,
    &g_EventTLMouseInputLockUnlock, &g_EventTLKeyboardInputLockUnlock, &g_EventTLAttackLockUnlock,
    &g_EventSobTargetInfoUpdate,  &g_EventSobAttack,       &g_EventSobSkillAction,
    &g_EventTLDisableMinimap,     &g_EventTLEnableSkip,    &g_EventDojo,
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
}

CQelWorldConcept::~CQelWorldConcept()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
    m_controllers.clear();
}

bool CQelWorldConcept::Create()
{
    for (RWS::CEventId* id : kLinkedEvents)
        LinkMsg(*id, nullptr, 0x8000);
    return true;
}

void CQelWorldConcept::Destroy()
{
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
    {WORLD_PLAY_TUTORIAL, Make<CQelWorldConceptTutorial>},
    {WORLD_PLAY_TIME_MACHINE, Make<CQelWorldConceptVUR>},
    {WORLD_PLAY_RANK_BATTLE, nullptr},
    {WORLD_PLAY_TOLVAR, nullptr},
    {WORLD_PLAY_PARTY_DUNGEON, Make<CQelWorldConceptPartyDungeon>},
    {WORLD_PLAY_ZQH, Make<CQelWorldConceptZQH>},
    {WORLD_PLAY_DOJO_SCRAMBLE, nullptr},
    {WORLD_PLAY_QWXJ, Make<CQelWorldConceptQWXJ>},
    {WORLD_PLAY_FREEBATTLE, nullptr},
    {WORLD_PLAY_NPC_COMMU, Make<CQelWorldConceptNPCCOMMU>},
    {WORLD_PLAY_TRADE, Make<CQelWorldConceptTrade>},
    {WORLD_PLAY_ZRX, Make<CQelWorldConceptZRX>},
    {WORLD_PLAY_PRIVATESHOP, Make<CQelWorldConceptPrivateShop>},
    {WORLD_PLAY_PRIVATESHOP_VISITOR, Make<CQelWorldConceptPrivateShopVisitor>},
    {WORLD_PLAY_DIRECT, Make<CQelWorldConceptDirect>},
    {WORLD_PLAY_FREEPVP_ZONE, nullptr},
};

} // namespace

std::unique_ptr<CQelWorldConceptController> CQelWorldConcept::MakeController(EWorldPlayConcept id)
{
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
    return std::all_of(m_controllers.begin(), m_controllers.end(), [&](const auto& controller) {
        return controller->CanUseSkill(targetSerial, resultCode);
    });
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

bool CQelWorldConcept::IsEnemyTargetFromAvatarActor(CQelSobActor*, CQelSob* target) const
{
    constexpr std::uint32_t kMonster = 4;
    // Pets and players are enemies only as a running duel, free PvP, rank
    // battle, tournament or scramble decides; none of those runs yet.
    return target && target->GetClassID() == kMonster;
}

// The fight concepts pick their own nearest enemy; none of them runs here yet,
// so the ordinary automatic target stands.
CQelSobActor* CQelWorldConcept::FindNearEnemyFromAvatarActor(CQelSobActor*) const
{
    return nullptr;
}

void CQelWorldConcept::OnNightEffect(const RWS::CMsg& msg)
{
    const bool on = msg.pData && static_cast<const SQelEventNightEffect*>(msg.pData)->bOn != 0;
    if (on && !m_bWishSky) {
        DjinnSky(true);
        m_bWishSky = true;
    } else if (!on && m_bWishSky) {
        DjinnSky(false);
        m_bWishSky = false;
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
