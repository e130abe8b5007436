// The object manager.
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharPerfController.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "core/QelCoreApi.h"
#include "core/QelTimer.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/rules/VyrSmallRules.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "presentation/core/QelTypeAnimData.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"

#include <cmath>
#include <cstring>
#include <sstream>

CQelSobManager* CQelSobManager::m_pInstance = nullptr;

namespace {

constexpr unsigned short kTickPriority = 9;
constexpr unsigned short kMessagePriority = 0x8000;
constexpr std::uint32_t kAvatarClass = 1;
constexpr std::uint32_t kNpcClass = 3;
constexpr std::uint32_t kMonsterClass = 4;
constexpr std::uint64_t kFootStepMuteCondition = 0x20;
constexpr std::uint32_t kWorldItemClass = 6;
constexpr std::uint32_t kTriggerObjectClass = 23;
constexpr std::uint32_t kNoTriggerId = 0xFFFFFFFF;
constexpr float kLootRange = 10.0f;

// Messages whose payload starts with the serial of the one object concerned.
RWS::CEventId* const kForwardedEvents[] = {
    &g_EventActionMapSkillUse,
    &g_EventSobTargetSelect,
    &g_EventSobTargetSelectRelease,
    &g_EventSobAttackMarkRelease,
    &g_EventSobTargetMarkSelect,
    &g_EventSobTargetMarkRelease,
    &g_EventSobGotFocus,
    &g_EventSobLostFocus,
    &g_EventSobAttackSelect,
    &g_EventSobSummonPetSpawnSync,
    &g_EventSobMove,
    &g_EventSobMoveSync,
    &g_EventSobSecondDestMove,
    &g_EventSobSplineMove,
    &g_EventSobAdjustMovePosition,
    &g_EventSobDash,
    &g_EventSobFollowMove,
    &g_EventSobMoveStop,
    &g_EventSobDirectionFloat,
    &g_EventSobAdjustMove,
    &g_EventSobStanding,
    &g_EventSobFightingMode,
    &g_EventSobAttack,
    &g_EventSobSpecialAttack,
    &g_EventSobSendAttackEnd,
    &g_EventSobAttacked,
    &g_EventSobPetBeginAttack,
    &g_EventSobHit,
    &g_EventSobAttackFollow,
    &g_EventSobJump,
    &g_EventSobJumpDirection,
    &g_EventSobJumpEnd,
    &g_EventSobSit,
    &g_EventSobPrivateShop,
    &g_EventSobConvertClass,
    &g_EventSobChangeAdult,
    &g_EventCharTitleSelectNfy,
    &g_EventSobDirectPlay,
    &g_EventSobAnimPlay,
    &g_EventShareTargetSelect,
    &g_EventOskaruMarking,
    &g_EventSobEventTitleEffect,
    &g_EventSobPushingNfy,
    &g_EventSobGuardCrush,
    &g_EventSobMovePatternSync,
    &g_EventSobAirJump,
    &g_EventSobAirAccel,
    &g_EventSobItemAdd,
    &g_EventSobItemDelete,
    &g_EventSobItemMove,
    &g_EventSobItemStackMove,
    &g_EventSobEquipChange,
    &g_EventSobItemUpdate,
    &g_EventSobItemUseAction,
    &g_EventSobItemCancel,
    &g_EventSobItemUseResFailed,
    &g_EventSobItemCasting,
    &g_EventChangeGuildName,
    &g_EventSobQuestItemAdd,
    &g_EventSobQuestItemDelete,
    &g_EventSobQuestItemMove,
    &g_EventSobQuestItemUpdate,
    &g_EventQuestMark,
    &g_EventSobSkillCancel,
    &g_EventSobSkillAffectingCancel,
    &g_EventSobSkillCasting,
    &g_EventSobSkillAction,
    &g_EventSobSkillActioned,
    &g_EventSobSkillAdd,
    &g_EventSobSkillUpgrade,
    &g_EventSobQZBSkillAdd,
    &g_EventSobQZBSkillAction,
    &g_EventSobSocialAction,
    &g_EventBotCaution_Nfy,
    &g_EventBotHelpMe_Nfy,
    &g_EventSobBuffAdd,
    &g_EventSobBuffDrop,
    &g_EventSobBuffRefreshAll,
    &g_EventSobBuffActivate,
    &g_EventSobBuffAutoRecover,
    &g_EventSobStateTransition,
    &g_EventSobServerUpdateState,
    &g_EventSobServerUpdateCondition,
    &g_EventSobServerUpdateAspect,
    &g_EventSobFainting,
    &g_EventSobUpdateLPStatusNfy,
    &g_EventSobGetState,
    &g_EventSobGetFightingMode,
    &g_EventSobGetAirMode,
    &g_EventAnimEnd,
    &g_EventAnimHit,
    &g_EventWeightTime,
    &g_EventSubWeaponActive,
    &g_EventSubWeaponDeActive,
    &g_EventSummon,
    &g_EventAnimColorChange,
    &g_EventAnimStretch,
    &g_EventAnimTrigger,
    &g_EventAnimSkillCancel,
    &g_EventTObjectUpdateState,
    &g_EventGambleAniStart,
    &g_EventChangeNickName,
    &g_EventTransform,
    &g_EventMobTransform,
    &g_EventTransformCandy,
    &g_EventSobVehicleStart,
    &g_EventSobVehicleEngine,
    &g_EventSobVehicleStunt,
    &g_EventDynamicObjectUpdateState,
    &g_EventSobTransformSequela,
    &g_EventCinematicScale,
};

} // namespace

void CQelSobGroup::Destroy()
{
    // The group does not own its objects, so clearing frees none of them. RemoveAllObject takes
    // each object out first, which is what makes the assertion hold.
    RWS_ASSERT(m_mapObject.empty(), "simulation entity group is not empty !!!");
    m_mapObject.clear();
}

void CQelSobGroup::AddEntity(CQelSob* sob)
{
    // emplace leaves an existing entry alone, so a duplicate serial is noticed here. The newer
    // object then takes the entry, and the older one is not deleted.
    auto [it, inserted] = m_mapObject.emplace(sob->GetSerialID(), sob);
    if (!inserted) {
        RWS_ASSERT(false, "Failed PRE-condition: !FindEntity(uiId)");
        it->second = sob;
    }
}

void CQelSobGroup::RemoveEntity(CQelSob* sob)
{
    // Erases by serial without comparing the pointer. An object that is being replaced must
    // therefore leave before its successor with the same serial is added.
    m_mapObject.erase(sob->GetSerialID());
}

CQelSobManager::CQelSobManager()
    : m_pStatusAnimSyncManager(std::make_unique<CQelSobStatusAnimSyncManager>()),
      m_pCharPerfController(std::make_unique<CQelSobCharPerfController>()),
      m_pEntityQueue(std::make_unique<CQelSobEntityQueue>()),
      m_pFrameSkipScheduler(std::make_unique<CQelFrameSkipScheduler>())
{
    RWS_ASSERT(m_pInstance == nullptr, "Simulaiton object manager instance is not NULL");
    m_pInstance = this;
    // Gives the globals a way to look up the avatar by serial through this manager.
    CQelSLGlobal::LinkAvatarFinder(&FindAvatar);
}

CQelSobAvatar* CQelSobManager::FindAvatar(std::uint32_t serial)
{
    CQelSob* sob = Find(serial);
    // The cast relies on the factory making a CQelSobAvatar for class 1 and on the create handler
    // storing that same class id.
    return sob && sob->GetClassID() == 1 ? static_cast<CQelSobAvatar*>(sob) : nullptr;
}

bool Sob_HasManager()
{
    return CQelSobManager::GetInstance() != nullptr;
}

CQelSob* Sob_Find(std::uint32_t serial)
{
    return CQelSobManager::Find(serial);
}

void Sob_AddUpdate(CQelSob* sob)
{
    // The object leaves the update set at the end of a manager Update, not at once.
    if (CQelSobManager* manager = CQelSobManager::GetInstance())
        manager->AddUpdate(sob);
}

void Sob_RemoveUpdate(CQelSob* sob)
{
    if (CQelSobManager* manager = CQelSobManager::GetInstance())
        manager->RemoveUpdateQueue(sob);
}

CQelSobEntityQueue* Sob_EntityQueue()
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetEntityQueue() : nullptr;
}

CQelSobManager::~CQelSobManager()
{
    // Only the manager that is registered clears the pointer, so the end of another one leaves it
    // in place.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

int CQelSobManager::Create()
{
    // Destroy sets the same switch to 1, so a manager created again after a Destroy has to put it
    // back to 0. The function pointer may be null.
    if (const auto setEnding = API_GetSobActions().pfnSetStatesEnding)
        setEnding(0);
    LinkMsg(g_EventUpdateTick, nullptr, kTickPriority);
    m_vecLinked.push_back(&g_EventUpdateTick);
    // The key is what GetRegisteredMsgs returns, and HandleEvents looks up msg.Id, so the two have
    // to be the same value.
    m_mapHandler[g_EventUpdateTick.GetRegisteredMsgs()] = &CQelSobManager::UpdateTickEventHandler;
    auto link = [this](RWS::CEventId& id, Handler handler) {
        // An event that is not registered has no key. It is neither linked nor noted for
        // unlinking, and the rest are linked as usual.
        if (!id.GetRegisteredMsgs())
            return;
        LinkMsg(id, nullptr, kMessagePriority);
        m_vecLinked.push_back(&id);
        m_mapHandler[id.GetRegisteredMsgs()] = handler;
    };
    link(g_EventSobCreate, &CQelSobManager::SobCreateEventHandler);
    link(g_EventSobDelete, &CQelSobManager::SobDeleteEventHandler);
    // An event belongs either in this table or among the single links, not both. A later link of
    // the same event would replace its handler in the map and link the message a second time.
    for (RWS::CEventId* id : kForwardedEvents)
        link(*id, &CQelSobManager::SobEventForwardHandler);
    link(g_EventCreateWorld, &CQelSobManager::CreateWorldEventHandler);
    link(g_EventSobCondConfused, &CQelSobManager::SobCondAvatarOwnedHandler);
    link(g_EventSobCondTerror, &CQelSobManager::SobCondAvatarOwnedHandler);
    link(g_EventShareTargetRelease, &CQelSobManager::ShareTargetReleaseEventHandler);
    link(g_EventChangeCharName, &CQelSobManager::ChangeCharNameEventHandler);
    link(g_EventChangeGuildEmblem, &CQelSobManager::SobPlayerChangeGuildEmblemHandler);
    link(g_EventAnimFootStep, &CQelSobManager::AnimFootStepEventHandler);
    link(g_EventAlpha, &CQelSobManager::AlphaEventHandler);
    link(g_EventAnimVUR, &CQelSobManager::AnimVUREventHandler);
    link(g_EventExplosion, &CQelSobManager::ExplosionEventHandler);
    link(g_EventAnimPostEffect, &CQelSobManager::AnimPostEffectEventHandler);
    link(g_EventShowPlayerName, &CQelSobManager::ShowPlayerNameEventHandler);
    link(g_EventAnimDirect, &CQelSobManager::AnimDirectEventHandler);
    link(g_EventTriDoodads, &CQelSobManager::TriDoodadsEventHandler);
    link(g_EventPrivateShopState, &CQelSobManager::PrivateShopStateEventHandler);
    link(g_EventCreateEventObject, &CQelSobManager::CreateEventObjectEventHandler);
    link(g_EventThreadLoadingComplete, &CQelSobManager::ThreadLoadingCompleteEventHandler);
    return 1;
}

void CQelSobManager::Destroy()
{
    if (const auto setEnding = API_GetSobActions().pfnSetStatesEnding)
        setEnding(1);
    // The handlers go before the objects. A message raised while an object is being destroyed then
    // finds no handler and cannot re-enter the create or delete path in the middle of
    // RemoveAllObject.
    m_mapHandler.clear();
    for (RWS::CEventId* id : m_vecLinked)
        UnLinkMsg(*id);
    m_vecLinked.clear();
    RemoveAllObject();
    // Cleared after the objects are gone, so a callback queued during their Destroy is dropped as
    // well.
    m_pEntityQueue->Clear();
}

void CQelSobManager::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    if (auto it = m_mapHandler.find(msg.Id); it != m_mapHandler.end())
        (this->*(it->second))(msg);
}

CQelSob* CQelSobManager::GetSobObject(std::uint32_t serial) const
{
    // The invalid serial is what objects carry before they get a real one, so it never matches an
    // object.
    if (serial == INVALID_SERIAL_ID)
        return nullptr;
    auto it = m_mapObject.find(serial);
    return it == m_mapObject.end() ? nullptr : it->second;
}

CQelSobGroup* CQelSobManager::GetSobGroup(int classId) const
{
    // Groups are made by the first AddObject of their class and stay when they become empty. Null
    // means that no object of the class was added since the last RemoveAllObject, so callers check
    // both for null and for a count of zero.
    auto it = m_mapGroup.find(static_cast<std::uint32_t>(classId));
    return it == m_mapGroup.end() ? nullptr : it->second.get();
}

int CQelSobManager::GetSobObjectCount(int classId) const
{
    CQelSobGroup* group = GetSobGroup(classId);
    return group ? group->GetCount() : 0;
}

void CQelSobManager::AddObject(int classId, CQelSob* sob)
{
    const std::uint32_t serial = sob->GetSerialID();
    if (CQelSob* old = GetSobObject(serial); old && old != sob) {
        // Departure [added-over-deletes-old]: creation refuses a serial in use
        // before it comes here; an object added over another still sends the
        // old one away, never leaves it behind without an owner.
        RWS_ASSERT(false, "Failed PRE-condition: pFindSobObj == __null");
        RWS_ASSERT(false, "it == m_mapObject.end() Failed");
        // The old object must be gone before the new one takes the serial. DeleteObject finds
        // groups, hidden entries and triggers by serial, and would otherwise remove what belongs
        // to the new object.
        DeleteObject(old);
    }
    m_mapObject[serial] = sob;
    // When an object is created by event, this runs before its Create. SLFLAG_ADD_UPDATE therefore
    // has to be set in the constructor to count here; an object that sets it later must go through
    // AddUpdate.
    if (sob->GetFlags() & SLFLAG_ADD_UPDATE)
        SetUpdateEntry(serial, sob);
    auto& group = m_mapGroup[static_cast<std::uint32_t>(classId)];
    if (!group) {
        group = std::make_unique<CQelSobGroup>();
        group->Create();
    }
    group->AddEntity(sob);
}

void CQelSobManager::RemoveObject(int classId, CQelSob* sob)
{
    const std::uint32_t serial = sob->GetSerialID();
    RWS_ASSERT(GetSobObject(serial) != nullptr, "Failed PRE-condition: FindEntity(uiClassId, uiSerialId)");
    // The trigger id is read from the object, so this has to happen while the object is still
    // alive.
    RemoveTriggerIdMapping(classId, sob);
    if (CQelSobGroup* group = GetSobGroup(classId))
        group->RemoveEntity(sob);
    else
        RWS_ASSERT(false, "Failed PRE-condition: pGroup");
    // The pointer is compared as well as the serial, so an entry that now belongs to another
    // object stays.
    if (auto it = m_mapObject.find(serial); it != m_mapObject.end() && it->second == sob)
        m_mapObject.erase(it);
}

void CQelSobManager::DeleteObject(CQelSob* sob)
{
    if (!sob) {
        RWS_ASSERT(false, "Failed PRE-condition: pObj");
        return;
    }
    // Every road out tells the performance controller, which keeps pointers.
    m_pCharPerfController->SobDelete(sob);
    // Done while the object can still be found by serial, because RemoveGroupVisible looks it up
    // to take the fade off its proxy. After RemoveObject the lookup would return null.
    for (int filter = 0; filter < SOB_GROUP_VISIBLE_FILTER_COUNT; ++filter)
        RemoveGroupVisible(static_cast<ESobGroupVisibleFilter>(filter), sob->GetSerialID());
    // Erased at once rather than through RemoveUpdateQueue. The change counter then makes a
    // running update pass check its remaining entries and skip this one.
    if (auto it = m_mapUpdate.find(sob->GetSerialID()); it != m_mapUpdate.end() && it->second == sob)
        EraseUpdateEntry(it);
    RemoveObject(static_cast<int>(sob->GetClassID()), sob);
    // By now no map of the manager leads to the object. The globals drop it next, then it is
    // destroyed, and its memory is freed last.
    ForgetAvatar(sob);
    sob->Destroy();
    CQelSobFactory::DeleteSobFactory(sob);
}

// The globals keep the avatar they found: a deleted one must not stay there.
void CQelSobManager::ForgetAvatar(const CQelSob* sob)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (global && sob && sob->GetClassID() == 1)
        global->ResetSobAvatar();
}

void CQelSobManager::RemoveAllObject()
{
    // The objects are moved into a local map, so nothing that an object's Destroy calls can find
    // or delete one of them a second time through the manager, and the loop's map cannot change
    // under it.
    auto objects = std::move(m_mapObject);
    m_mapObject.clear();
    m_mapUpdate.clear();
    m_vecUpdateOrder.clear();
    m_bUpdateOrderStale = false;
    ++m_uiUpdateSetChanges;
    // Stops an update pass that is running when everything is removed. That pass indexes
    // m_vecUpdateOrder, which has just been emptied.
    ++m_uiUpdateSetClears;
    for (auto& [serial, sob] : objects) {
        m_pCharPerfController->SobDelete(sob);
        ForgetAvatar(sob);
        if (CQelSobGroup* group = GetSobGroup(static_cast<int>(sob->GetClassID())))
            group->RemoveEntity(sob);
        else
            RWS_ASSERT(false, "Failed PRE-condition: pGroup");
        sob->Destroy();
        CQelSobFactory::DeleteSobFactory(sob);
    }
    // Comes after the loop, when every object has left its group; earlier, the assertion in the
    // group's Destroy would fail.
    for (auto& [classId, group] : m_mapGroup)
        group->Destroy();
    m_mapGroup.clear();
    m_vecRemoveUpdate.clear();
    m_mapNpcTrigger.clear();
    m_mapObjectTrigger.clear();
}

void CQelSobManager::AddUpdate(CQelSob* sob)
{
    if (!sob)
        return;
    RWS_ASSERT(sob->GetSerialID() != INVALID_SERIAL_ID, "CQelSobManager::AddUpdate");
    // Adding an object that is already in the set changes nothing, so callers need not check
    // first.
    SetUpdateEntry(sob->GetSerialID(), sob);
}

void CQelSobManager::SetUpdateEntry(std::uint32_t serial, CQelSob* sob)
{
    // The map is the truth, and m_vecUpdateOrder is a flat copy of it sorted by serial. A new
    // highest serial can be appended; any other marks the copy stale, and the next Update rebuilds
    // it. With 5 and 9 listed, adding 12 appends it, while adding 7 leaves the array as it is
    // until the rebuild gives 5, 7, 9, 12.
    auto [it, inserted] = m_mapUpdate.emplace(serial, sob);
    if (!inserted) {
        if (it->second == sob)
            return;
        it->second = sob;
        // The array still holds the old pointer for this serial. Counting the change makes a
        // running pass compare each entry with the map before using it.
        ++m_uiUpdateSetChanges;
        m_bUpdateOrderStale = true;
        return;
    }
    // A stale array is rebuilt from the map, which already holds the new entry, so appending would
    // gain nothing.
    if (m_bUpdateOrderStale)
        return;
    if (m_vecUpdateOrder.empty() || m_vecUpdateOrder.back().first < serial)
        m_vecUpdateOrder.emplace_back(serial, sob);
    else
        m_bUpdateOrderStale = true;
}

void CQelSobManager::EraseUpdateEntry(std::map<std::uint32_t, CQelSob*>::iterator it)
{
    m_mapUpdate.erase(it);
    // The array keeps its entry until the rebuild, and the object behind it may be freed next. A
    // running pass has to see this count move, or it would call through that pointer.
    ++m_uiUpdateSetChanges;
    m_bUpdateOrderStale = true;
}

void CQelSobManager::RemoveUpdateQueue(CQelSob* sob)
{
    // Only the serial is noted, so the object may be deleted before the queue is worked off. An
    // AddUpdate made in between does not cancel the removal: the serial still leaves the set at
    // the end of the pass.
    if (sob)
        m_vecRemoveUpdate.push_back(sob->GetSerialID());
}

void CQelSobManager::Update(float elapsed)
{
    // While inactive, nothing below runs. Queued entities and queued removals wait until the
    // manager is active again.
    if (!m_bActive)
        return;
    // Starts the queue's new frame. Entities that waited are made before any object is updated,
    // and spawns during the pass draw on what is left of the same budget.
    m_pEntityQueue->Update();
    m_pCharPerfController->Update(elapsed);
    m_pStatusAnimSyncManager->Update(elapsed);
    m_pFrameSkipScheduler->Update(CQelTimer::GetFps());
    // The array is rebuilt only here, before the pass takes its count, so entries do not shift
    // while the loop below indexes them.
    if (m_bUpdateOrderStale) {
        m_vecUpdateOrder.assign(m_mapUpdate.begin(), m_mapUpdate.end());
        m_bUpdateOrderStale = false;
    }
    // Objects that join during the pass are appended or mark the array stale;
    // neither moves the entries taken here, and neither is ticked this pass.
    const std::size_t count = m_vecUpdateOrder.size();
    // These two copies tell the loop what happened during the pass. While the first counter stands
    // still, no entry was erased or replaced and the map lookup is spared. When the second one
    // moves, the array was emptied and the pass ends.
    const std::uint64_t changes = m_uiUpdateSetChanges, clears = m_uiUpdateSetClears;
    std::vector<CQelSob*> finished;
    for (std::size_t i = 0; i < count && m_uiUpdateSetClears == clears; ++i) {
        // The pair is copied, because an object's Update may append to the array and so move its
        // storage.
        const auto [serial, sob] = m_vecUpdateOrder[i];
        // An object deleted by an earlier one's update in this pass is gone.
        if (m_uiUpdateSetChanges != changes) {
            // The serial alone is not enough, since it may have gone to another object during this
            // pass. The pointer is compared but not followed until the entry is known to be
            // current.
            auto it = m_mapUpdate.find(serial);
            if (it == m_mapUpdate.end() || it->second != sob)
                continue;
        }
        const std::uint32_t flags = sob->GetFlags();
        // A skipped object is not asked whether it has finished either, so it does not leave
        // through this pass.
        if (flags & SLFLAG_UPDATE_SKIP)
            continue;
        // The weight slows or speeds a single object. With 0.04 seconds elapsed and a weight of
        // 0.5, the object is updated by 0.02.
        const float weight = (flags & SLFLAG_WEIGHT_ELAPSED_TIME) ? sob->GetWeightElapsedTime() : 1.0f;
        sob->Update(elapsed * weight);
        // The object is used again right after its own Update, so it must not delete itself there.
        // It reports that it is done through IsFinish, and the loop after the pass deletes it.
        if (sob->IsFinish())
            finished.push_back(sob);
    }
    // Departure [finished-leave-after-pass]: finished objects leave after the
    // pass, through the one delete, so the pass never meets a freed object and
    // their hidden-group entries and the performance controller are cleared too.
    for (CQelSob* sob : finished)
        if (GetSobObject(sob->GetSerialID()) == sob)
            DeleteObject(sob);
    // Gets the plain elapsed time of the frame, without any object's weight.
    CQelSobElapsedControlManager::GetInstance()->Update(elapsed);
    // Worked off last, so that objects can ask to leave during the pass. A serial whose object has
    // been deleted meanwhile is no longer in the map and is passed over.
    for (std::uint32_t serial : m_vecRemoveUpdate)
        if (auto it = m_mapUpdate.find(serial); it != m_mapUpdate.end())
            EraseUpdateEntry(it);
    m_vecRemoveUpdate.clear();
}

void CQelSobManager::VisibleAllObject(ESobGroupVisibleFilter filter, std::uint32_t classId, int visible)
{
    auto& entries = m_aVisibleFilter[filter];
    // Hiding adds a fade to zero to each object of the class that has a proxy and keeps the
    // effect's handle under the object's serial. It covers the objects present at the call.
    // Calling it again picks up newcomers and passes over those already held, because a second
    // effect would overwrite the handle needed to remove the first.
    if (!visible) {
        CQelSobGroup* group = GetSobGroup(static_cast<int>(classId));
        if (!group)
            return;
        for (auto& [serial, sob] : group->GetObjects())
            if (!entries.count(serial) && sob->GetSobProxy())
                entries[serial] = sob->GetSobProxy()->AddVisualSystemEffectAlphaBlend(0.0f, 100000.0f, 1, 0);
        return;
    }
    for (auto it = entries.begin(); it != entries.end();) {
        CQelSob* sob = GetSobObject(it->first);
        // The object is gone and its effect with it, so only the entry is left to drop.
        if (!sob) {
            it = entries.erase(it);
            continue;
        }
        // One filter holds the entries of several classes. Those of other classes stay hidden
        // until they are shown by their own class id.
        if (sob->GetClassID() != classId) {
            ++it;
            continue;
        }
        if (sob->GetSobProxy())
            sob->GetSobProxy()->RemoveVisualSystemEffectAlpha(it->second);
        it = entries.erase(it);
    }
}

void CQelSobManager::RemoveGroupVisible(ESobGroupVisibleFilter filter, std::uint32_t serial)
{
    auto& entries = m_aVisibleFilter[filter];
    auto it = entries.find(serial);
    if (it == entries.end())
        return;
    // An object without a proxy, or one that can no longer be found, has no effect to take off,
    // but its entry goes all the same.
    if (CQelSob* sob = GetSobObject(serial); sob && sob->GetSobProxy())
        sob->GetSobProxy()->RemoveVisualSystemEffectAlpha(it->second);
    entries.erase(it);
}

CQelSobWorldItem* CQelSobManager::GetSobNearWorldItem(const RwV3d& pos)
{
    CQelSobGroup* group = GetSobGroup(static_cast<int>(kWorldItemClass));
    if (!group || group->GetCount() == 0)
        return nullptr;
    CQelSobWorldItem* nearest = nullptr;
    float nearestDistance = kLootRange;
    for (auto& [serial, sob] : group->GetObjects()) {
        auto* item = static_cast<CQelSobWorldItem*>(sob);
        // An item whose pick-up was already sent is passed over, so the next call offers another.
        // With items at distances 3 and 6, the first call gives the one at 3. Once that is marked
        // as sent, the next gives the one at 6. When both are marked, the call returns null and
        // clears the marks, and the one at 3 can be offered again.
        if (!item->IsEnableLoot() || item->IsLootSend())
            continue;
        const RwV3d at = item->GetPosition();
        const float dx = at.x - pos.x;
        const float dy = at.y - pos.y;
        const float dz = at.z - pos.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The range is inclusive: an item at exactly 10 still counts. Of two items equally near,
        // the one with the higher serial wins, because the map is walked in serial order.
        if (distance <= nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    if (nearest)
        return nearest;
    // A refused pick-up can be tried again.
    for (auto& [serial, sob] : group->GetObjects())
        static_cast<CQelSobWorldItem*>(sob)->SetLootSend(0);
    return nullptr;
}

std::uint32_t CQelSobManager::GetNpcTriggerSerialFromId(std::uint32_t triggerId) const
{
    auto it = m_mapNpcTrigger.find(triggerId);
    return it == m_mapNpcTrigger.end() ? INVALID_SERIAL_ID : it->second;
}

std::uint32_t CQelSobManager::GetObjectTriggerSerialFromId(std::uint32_t triggerId) const
{
    auto it = m_mapObjectTrigger.find(triggerId);
    return it == m_mapObjectTrigger.end() ? INVALID_SERIAL_ID : it->second;
}

void CQelSobManager::AddTriggerIdMapping(int classId, CQelSob* sob)
{
    // An object whose trigger is not active gets no entry, so a lookup by its trigger id returns
    // the invalid serial.
    if (!sob || !Logic_IsTriggerActive(sob))
        return;
    std::uint32_t triggerId = kNoTriggerId;
    std::map<std::uint32_t, std::uint32_t>* map = nullptr;
    if (static_cast<std::uint32_t>(classId) == kTriggerObjectClass) {
        triggerId = Logic_GetTriggerObjectId(sob);
        map = &m_mapObjectTrigger;
    } else if (static_cast<std::uint32_t>(classId) == kNpcClass && (sob->GetSerialID() & 0x80000000u) == 0) {
        // Reached only by NPCs whose serial has its top bit clear. One with serial 0x80000001, for
        // example, is not entered.
        triggerId = Logic_GetNPCTriggerId(sob);
        map = &m_mapNpcTrigger;
    }
    // The latest object with a trigger id takes the entry. RemoveTriggerIdMapping compares
    // serials, so that the older object does not remove it when it leaves.
    if (map && triggerId != kNoTriggerId)
        (*map)[triggerId] = sob->GetSerialID();
}

void CQelSobManager::RemoveTriggerIdMapping(int classId, CQelSob* sob)
{
    if (!sob)
        return;
    // Neither the active state nor the top bit of the serial is asked here. An object that was
    // never entered finds no entry with its own serial, and so removes nothing.
    std::uint32_t triggerId = kNoTriggerId;
    std::map<std::uint32_t, std::uint32_t>* map = nullptr;
    if (static_cast<std::uint32_t>(classId) == kTriggerObjectClass) {
        triggerId = Logic_GetTriggerObjectId(sob);
        map = &m_mapObjectTrigger;
    } else if (static_cast<std::uint32_t>(classId) == kNpcClass) {
        triggerId = Logic_GetNPCTriggerId(sob);
        map = &m_mapNpcTrigger;
    }
    if (!map)
        return;
    // A later object that took over the trigger id keeps its entry.
    if (auto it = map->find(triggerId); it != map->end() && it->second == sob->GetSerialID())
        map->erase(it);
}

void CQelSobManager::GameOptionShadowOnOff(int enable)
{
    // The static keeps the choice itself, while the loop switches the proxies that exist now.
    CQelSobCharDecorationProxy::m_bShadowRender = enable;
    for (auto& [serial, sob] : m_mapObject)
        if (CQelSobProxy* proxy = sob->GetSobProxy())
            proxy->EnableShadowRendering(enable);
}

void CQelSobManager::UpdateTickEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    float elapsed = 0.0f;
    // The payload is the bare float, so it has to be at least four bytes long. Copying it asks
    // nothing of its alignment.
    std::memcpy(&elapsed, msg.pData, sizeof elapsed);
    Update(elapsed);
}

void CQelSobManager::SobCreateEventHandler(RWS::CMsg& msg)
{
    auto* payload = static_cast<SQelEventSobCreate*>(msg.pData);
    if (!payload)
        return;
    // Departure [create-refuses-handle-in-use]: a server that names a handle
    // twice gets nothing made and a line naming the packet; replacing what is
    // there would leave the camera, the targets and the windows holding the old one.
    if (payload->hSerialId != INVALID_SERIAL_ID) {
        if (const CQelSob* held = GetSobObject(payload->hSerialId)) {
            RefuseCreateInUse(*payload, *held);
            return;
        }
    }
    CQelSob* sob = CQelSobFactory::CreateSobFactroy(payload->uiClassId);
    // A class id the factory does not know ends here, and pSobObj in the payload is left as the
    // sender set it. The same holds when the handle is refused above.
    if (!sob)
        return;
    sob->SetClassID(payload->uiClassId);
    std::uint32_t serial = payload->hSerialId;
    // Trigger objects draw from their own counter and all other classes from the client counter.
    // Class 23 first gets 0x1000001, for example, and class 24 gets 0x9000001.
    if (serial == INVALID_SERIAL_ID)
        serial = payload->uiClassId == kTriggerObjectClass ? CQelSobFactory::AcquireTriggerSerialId()
                                                           : CQelSobFactory::AcquireSerailId();
    sob->SetSerialID(serial);
    // The serial is set before this because every map is keyed by it. The object is added before
    // its Create, so it can already be found by serial from inside Create and its handlers.
    AddObject(static_cast<int>(payload->uiClassId), sob);
    sob->Create();
    // Written before the message is passed on, so handlers can read it, and the sender finds the
    // new object in its payload afterwards.
    payload->pSobObj = sob;
    // Called directly, since g_EventSobCreate is not among the forwarded events. PostCreate
    // follows only when the object has read its creation data.
    sob->HandleEvents(msg);
    sob->PostCreate();
    Logic_SetHeadNameColor(sob);
    Logic_SetNickNameColor(sob);
    // Comes after the creation data has been read, because the trigger state and id are taken from
    // the object.
    AddTriggerIdMapping(static_cast<int>(payload->uiClassId), sob);
    if (const int slot = Logic_isPartyShareTarget(serial); slot >= 0)
        CQelSLEventGenerator::ShareTargetMarking(serial, static_cast<std::uint8_t>(slot));
    // Pairs with the SobDelete calls in DeleteObject and RemoveAllObject.
    m_pCharPerfController->SobCreate(sob);
}

void CQelSobManager::RefuseCreateInUse(const SQelEventSobCreate& create, const CQelSob& held)
{
    const std::uint16_t opcode = CQelPacketHandler::HandlingOpcode();
    std::ostringstream line;
    line << "Object create refused, its handle is in use: handle " << create.hSerialId << ", ";
    // Opcode 0 means that no packet is being handled, so the creation came from the client itself.
    // The line then reads, for example: "Object create refused, its handle is in use: handle 42,
    // no packet (class 4 asked, class 3 there)".
    if (opcode)
        line << "opcode " << opcode << " " << Vyr_OpcodeName(opcode);
    else
        line << "no packet";
    line << " (class " << create.uiClassId << " asked, class " << held.GetClassID() << " there)";
    RWS_WARNING(false, line.str());
}

void CQelSobManager::SobDeleteEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const std::uint32_t serial = static_cast<SQelEventSobDelete*>(msg.pData)->hSerialId;
    // A serial that is unknown or already deleted is ignored, so a repeated delete does no harm.
    if (CQelSob* sob = GetSobObject(serial))
        DeleteObject(sob);
}

namespace {
std::uint32_t PayloadWord(const RWS::CMsg& msg, int index)
{
    std::uint32_t value = 0;
    // The index counts 32-bit words: 0 reads bytes 0 to 3, and 1 reads bytes 4 to 7. The caller
    // makes sure that there is a payload and that it is long enough.
    std::memcpy(&value, static_cast<const std::uint8_t*>(msg.pData) + index * sizeof value, sizeof value);
    return value;
}

} // namespace

void CQelSobManager::CreateWorldEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    // The two directions differ: creation puts only the avatar's proxy into the world, while
    // removal takes out the proxies of all objects. The objects themselves stay in the manager
    // either way.
    if (static_cast<SQelEventCreateWorld*>(msg.pData)->bCreate) {
        if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar(); avatar && avatar->GetSobProxy())
            avatar->GetSobProxy()->AddWorld();
        return;
    }
    for (auto& [serial, sob] : m_mapObject)
        if (sob->GetSobProxy())
            sob->GetSobProxy()->RemoveWorld();
}

void CQelSobManager::SobCondAvatarOwnedHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    // In these messages the object concerned is in the second word, which is why they have their
    // own handler and are not in the forwarded table.
    CQelSob* sob = GetSobObject(PayloadWord(msg, 1));
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!sob || !avatar)
        return;
    // Only the avatar and what it owns are driven by these conditions.
    if (sob == avatar || sob->GetOwnerID() == avatar->GetSerialID())
        sob->HandleEvents(msg);
}

void CQelSobManager::ShareTargetReleaseEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (CQelSob* sob = GetSobObject(PayloadWord(msg, 0)))
        sob->HandleEvents(msg);
    // The avatar's target is cleared even when the released object can no longer be found, so that
    // it does not keep a serial that leads nowhere.
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
        avatar->SetTargetID(INVALID_SERIAL_ID);
}

void CQelSobManager::ChangeCharNameEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const std::uint32_t charId = PayloadWord(msg, 0);
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar()) {
        // The avatar hears of every name change, also of other characters. The search goes on to
        // the players unless the character id is its own.
        avatar->HandleEvents(msg);
        if (avatar->GetCharID() == charId)
            return;
    }
    // Class 2 holds the other players and not the avatar, which is class 1. The factory makes a
    // CQelSobPlayer for class 2, and the cast below relies on it.
    if (CQelSobGroup* players = GetSobGroup(2))
        for (auto& [serial, sob] : players->GetObjects())
            if (static_cast<CQelSobPlayer*>(sob)->GetCharID() == charId) {
                sob->HandleEvents(msg);
                return;
            }
}

void CQelSobManager::SobPlayerChangeGuildEmblemHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& payload = *static_cast<const SQelEventChangeGuildEmblem*>(msg.pData);
    CQelSob* sob = GetSobObject(payload.hSerialId);
    if (!sob)
        return;
    const std::uint8_t* emblem = payload.abyEmblem;
    // Without a proxy the emblem is not applied here, but the name colour below is still
    // refreshed.
    if (CQelSobProxy* proxy = sob->GetSobProxy())
        proxy->SetEmblemFactor(emblem[0], emblem[1], emblem[2], emblem[3], emblem[4], emblem[5]);
    RWS_WARNING(false, "CQelSobManager::SobPlayerChangeGuildEmblemHandler");
    Logic_SetHeadNameColor(sob);
}

void CQelSobManager::AnimFootStepEventHandler(RWS::CMsg& msg)
{
    CQelSob* sob = PayloadSob(msg);
    if (!sob)
        return;
    // No footsteps while the condition of bit 5 holds.
    auto* actor = dynamic_cast<CQelSobActor*>(sob);
    // An object that is not an actor has no conditions to ask about, so its footsteps pass
    // through.
    if (!actor || !Logic_IsCondition(actor, kFootStepMuteCondition))
        sob->HandleEvents(msg);
}

void CQelSobManager::AlphaEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& payload = *static_cast<SQelPLEventAnimData*>(msg.pData);
    CQelSob* sob = GetSobObject(payload.uiSerialId);
    const auto* alpha = static_cast<const SEventAlpha*>(payload.pData);
    // Only alpha events of type 0 are carried out here.
    if (!sob || !alpha || alpha->eAlphaEventType != 0 || !sob->GetSobProxy())
        return;
    // The event gives alpha as 0 to 255 and the proxy takes 0 to 1, so 51 becomes 0.2. The cast
    // comes before the division, which would otherwise drop the fraction.
    sob->GetSobProxy()->AddVisualSystemEffectAlphaBlend(static_cast<float>(alpha->nStartAlpha) / 255.0f,
                                                        static_cast<float>(alpha->nDestAlpha) / 255.0f,
                                                        alpha->fFadeTime, alpha->fLifeTime, 0, 0);
}

void CQelSobManager::AnimVUREventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& payload = *static_cast<SQelPLEventVUR*>(msg.pData);
    if (payload.bIn != 0 && Logic_IsVURBoarding(CQelSLGlobal::FindAvatar()))
        CQelSLEventGenerator::CameraTimeMachine(payload.uiSerialId);
}

void CQelSobManager::ExplosionEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& payload = *static_cast<SQelPLEventAnimData*>(msg.pData);
    // The serial goes to the camera event as it came, without asking whether the object still
    // exists.
    if (const auto* explosion = static_cast<const SEventExplosion*>(payload.pData))
        CQelSLEventGenerator::CameraExplosion(payload.uiSerialId, static_cast<std::uint32_t>(explosion->eType));
}

void CQelSobManager::AnimDirectEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& payload = *static_cast<SQelPLEventAnimData*>(msg.pData);
    const auto* direct = static_cast<const SEventDirect*>(payload.pData);
    if (direct && direct->eType == 0)
        CQelSLEventGenerator::CameraShake(payload.uiSerialId, 1);
}

// A sector's trigger objects come and go with the sector.
void CQelSobManager::TriDoodadsEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& doodads = *static_cast<sQEL_EVENT_TRI_DOODADS*>(msg.pData);
    if (doodads.uiEventType == TRI_DOODADS_DELETE) {
        // The objects are removed by raising a delete event for each doodad's serial. One that has
        // no object in the manager is ignored by the delete handler.
        for (CQelPLObject* doodad : doodads.vecDoodads)
            if (doodad)
                CQelSLEventGenerator::SobDelete(doodad->GetSerialID());
        return;
    }
    if (doodads.uiEventType != TRI_DOODADS_CREATE)
        return;
    const sWORLD_INFO* world = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    // The table belongs to the active world. Without a world, tables or a table for it, no trigger
    // objects are made for the sector.
    CObjectTable* objects = world && tables ? tables->GetObjectTable(world->tblidx) : nullptr;
    if (!objects)
        return;
    for (CQelPLObject* doodad : doodads.vecDoodads) {
        const auto* record =
            doodad ? static_cast<sOBJECT_TBLDAT*>(objects->FindData(doodad->GetObjectSerialID())) : nullptr;
        // A doodad without a record in the world's object table is not a trigger object to create,
        // and the others go on.
        if (!record)
            continue;
        // The handle is built from the world's offset and the record's sequence, so the same
        // doodad gets the same handle each time its sector returns, and the client's trigger
        // counter is not used.
        CQelSLEventGenerator::SobTriggerObject(23,
                                               MakeTriggerObjectHandle(world->hTriggerObjectOffset, record->dwSequence),
                                               record->tblidx, doodad->GetPosition(), doodad);
    }
}

void CQelSobManager::PrivateShopStateEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& state = *static_cast<const SQelEventPrivateShopState*>(msg.pData);
    CQelSob* target = nullptr;
    if (state.bIsAvatarShop) {
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        target = global ? global->GetSobAvatar() : nullptr;
    } else if (state.pPrivateShopData) {
        std::uint32_t owner = 0xFFFFFFFF;
        // The shop data is expected to begin with its owner's serial. An invalid or unknown owner
        // leaves the target null, and the message is dropped.
        std::memcpy(&owner, state.pPrivateShopData, sizeof owner);
        target = owner == 0xFFFFFFFF ? nullptr : GetSobObject(owner);
    }
    if (target)
        target->HandleEvents(msg);
}

void CQelSobManager::CreateEventObjectEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto& event = *static_cast<const SQelPLEventEventObject*>(msg.pData);
    if (event.bCreate) {
        // The invalid serial makes the create handler take one from the client counter, since
        // class 24 is not the trigger class.
        CQelSLEventGenerator::SobEventObjectCreate(24, 0xFFFFFFFF, event.pData);
        return;
    }
    if (const auto* entity = static_cast<const CQelPLEntity*>(event.pData))
        CQelSLEventGenerator::SobDelete(entity->GetSerialID());
}

// A trigger object's presentation may load after it was turned: turn it again.
void CQelSobManager::ThreadLoadingCompleteEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    CQelSob* sob = GetSobObject(static_cast<const SQelPLEventSerial*>(msg.pData)->uiSerialId);
    if (!sob || sob->GetClassID() != 23 || !sob->GetSobProxy())
        return;
    const RwV3d dir = sob->GetSobProxy()->GetDirection();
    // The direction is read from the proxy and set again through the object, so that SetDirection
    // runs once more now that loading is complete.
    sob->SetDirection(&dir);
}

void CQelSobManager::AnimPostEffectEventHandler(RWS::CMsg& msg)
{
    CQelSob* sob = PayloadSob(msg);
    if (!sob)
        return;
    const std::uint32_t classId = sob->GetClassID();
    // Other classes, such as players and pets, do not receive this message.
    if (classId == kAvatarClass || classId == kNpcClass || classId == kMonsterClass)
        sob->HandleEvents(msg);
}

void CQelSobManager::ShowPlayerNameEventHandler(RWS::CMsg&) {}

CQelSob* CQelSobManager::PayloadSob(const RWS::CMsg& msg) const
{
    // Null stands for a missing payload as well as an unknown serial, so callers have one check to
    // make.
    return msg.pData ? GetSobObject(PayloadWord(msg, 0)) : nullptr;
}

// Departure [avatar-selection-once]: the avatar links its own selection
// messages; forwarded too, it would take each twice.
void CQelSobManager::SobEventForwardHandler(RWS::CMsg& msg)
{
    CQelSob* sob = PayloadSob(msg);
    if (!sob)
        return;
    const bool avatarsOwn =
        msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobTargetSelectRelease || msg.Id == g_EventSobAttackSelect;
    // Other objects still get these three messages, and the avatar still gets the rest of the
    // forwarded table.
    if (avatarsOwn && sob->GetClassID() == kAvatarClass)
        return;
    sob->HandleEvents(msg);
}
