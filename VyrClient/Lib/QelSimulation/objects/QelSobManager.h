// Owns every simulation object: creates them on the creation message, keeps
// them by serial and class, drives their tick, routes the messages that name
// one object to it, and is the only place objects are deleted.
#pragma once
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CQelFrameSkipScheduler;
class CQelSob;
class CQelSobAvatar;
class CQelSobCharPerfController;
class CQelSobEntityQueue;
class CQelSobGroup;
class CQelSobProxySystemEffect;
class CQelSobStatusAnimSyncManager;
class CQelSobWorldItem;
struct SQelEventSobCreate;

class CQelSobManager : public RWS::CEventHandler
{
public:
    enum ESobGroupVisibleFilter {
        SOB_GROUP_VISIBLE_FILTER_NONE,
        SOB_GROUP_VISIBLE_FILTER_CINEMATIC,
        SOB_GROUP_VISIBLE_FILTER_CAMERA,
        SOB_GROUP_VISIBLE_FILTER_PRIVATESHOP,
        SOB_GROUP_VISIBLE_FILTER_COUNT
    };

    CQelSobManager();
    ~CQelSobManager() override;

    static CQelSobManager* GetInstance() { return m_pInstance; }
    // The object of a serial; null without one or without a manager.
    static CQelSob* Find(std::uint32_t serial) { return m_pInstance ? m_pInstance->GetSobObject(serial) : nullptr; }
    // The frame-skip scheduler of the object manager, or none without one.
    static CQelFrameSkipScheduler* FindFrameSkipScheduler()
    {
        return m_pInstance ? m_pInstance->GetFrameSkipScheduler() : nullptr;
    }
    // The avatar by its serial, or null when that serial is no avatar.
    static CQelSobAvatar* FindAvatar(std::uint32_t serial);

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

    CQelSob* GetSobObject(std::uint32_t serial) const;
    CQelSobGroup* GetSobGroup(int classId) const;
    int GetSobObjectCount(int classId) const;
    int GetObjectCount() const { return static_cast<int>(m_mapObject.size()); }
    int GetUpdateCount() const { return static_cast<int>(m_mapUpdate.size()); }
    CQelSobWorldItem* GetSobNearWorldItem(const RwV3d& pos);
    std::uint32_t GetNpcTriggerSerialFromId(std::uint32_t triggerId) const;
    std::uint32_t GetObjectTriggerSerialFromId(std::uint32_t triggerId) const;

    CQelSobStatusAnimSyncManager* GetStatusAnimSyncManager() const { return m_pStatusAnimSyncManager.get(); }
    CQelSobCharPerfController* GetCharPerfController() const { return m_pCharPerfController.get(); }
    CQelSobEntityQueue* GetEntityQueue() const { return m_pEntityQueue.get(); }
    CQelFrameSkipScheduler* GetFrameSkipScheduler() const { return m_pFrameSkipScheduler.get(); }

    void AddObject(int classId, CQelSob* sob);
    void RemoveObject(int classId, CQelSob* sob);
    void DeleteObject(CQelSob* sob);
    void RemoveAllObject();
    void AddUpdate(CQelSob* sob);
    void RemoveUpdateQueue(CQelSob* sob);
    void SetActive(int active) { m_bActive = active; }
    int IsActive() const { return m_bActive; }
    void AddTriggerIdMapping(int classId, CQelSob* sob);
    void RemoveTriggerIdMapping(int classId, CQelSob* sob);

    void Update(float elapsed);

    void VisibleAllObject(ESobGroupVisibleFilter filter, std::uint32_t classId, int visible);
    void RemoveGroupVisible(ESobGroupVisibleFilter filter, std::uint32_t serial);
    int GetGroupVisibleCount(ESobGroupVisibleFilter filter) const
    {
        return static_cast<int>(m_aVisibleFilter[filter].size());
    }
    void GameOptionShadowOnOff(int enable);

private:
    static void ForgetAvatar(const CQelSob* sob);
    using Handler = void (CQelSobManager::*)(RWS::CMsg&);
    void SobCreateEventHandler(RWS::CMsg& msg);
    static void RefuseCreateInUse(const SQelEventSobCreate& create, const CQelSob& held);
    void SobDeleteEventHandler(RWS::CMsg& msg);
    void UpdateTickEventHandler(RWS::CMsg& msg);
    void SobEventForwardHandler(RWS::CMsg& msg);
    void CreateWorldEventHandler(RWS::CMsg& msg);
    void SobCondAvatarOwnedHandler(RWS::CMsg& msg);
    void ShareTargetReleaseEventHandler(RWS::CMsg& msg);
    void ChangeCharNameEventHandler(RWS::CMsg& msg);
    void SobPlayerChangeGuildEmblemHandler(RWS::CMsg& msg);
    void AnimFootStepEventHandler(RWS::CMsg& msg);
    void AlphaEventHandler(RWS::CMsg& msg);
    void AnimVUREventHandler(RWS::CMsg& msg);
    void ExplosionEventHandler(RWS::CMsg& msg);
    void AnimPostEffectEventHandler(RWS::CMsg& msg);
    void ShowPlayerNameEventHandler(RWS::CMsg& msg);
    void AnimDirectEventHandler(RWS::CMsg& msg);
    void TriDoodadsEventHandler(RWS::CMsg& msg);
    void PrivateShopStateEventHandler(RWS::CMsg& msg);
    void CreateEventObjectEventHandler(RWS::CMsg& msg);
    void ThreadLoadingCompleteEventHandler(RWS::CMsg& msg);
    // The object whose serial heads the payload.
    CQelSob* PayloadSob(const RWS::CMsg& msg) const;

    static CQelSobManager* m_pInstance;

    std::int32_t m_bActive = 1;
    std::map<std::uint32_t, CQelSob*> m_mapObject;
    std::map<std::uint32_t, CQelSob*> m_mapUpdate;
    std::map<std::uint32_t, std::unique_ptr<CQelSobGroup>> m_mapGroup;
    std::vector<std::uint32_t> m_vecRemoveUpdate;
    std::map<std::uint32_t, std::uint32_t> m_mapNpcTrigger;
    std::map<std::uint32_t, std::uint32_t> m_mapObjectTrigger;
    std::map<const void*, Handler> m_mapHandler;
    std::vector<RWS::CEventId*> m_vecLinked;
    std::map<std::uint32_t, CQelSobProxySystemEffect*> m_aVisibleFilter[SOB_GROUP_VISIBLE_FILTER_COUNT];
    std::unique_ptr<CQelSobStatusAnimSyncManager> m_pStatusAnimSyncManager;
    std::unique_ptr<CQelSobCharPerfController> m_pCharPerfController;
    std::unique_ptr<CQelSobEntityQueue> m_pEntityQueue;
    std::unique_ptr<CQelFrameSkipScheduler> m_pFrameSkipScheduler;
    // The update set again as a flat array in serial order, so the tick walks
    // it without chasing tree nodes. Appends keep it current; any other change
    // marks it stale and the next tick rebuilds it. Bumped on every erase or
    // replacement in the update set: while it holds still during a tick, every
    // entry taken at the tick's start is still the one in the set.
    void SetUpdateEntry(std::uint32_t serial, CQelSob* sob);
    void EraseUpdateEntry(std::map<std::uint32_t, CQelSob*>::iterator it);
    std::vector<std::pair<std::uint32_t, CQelSob*>> m_vecUpdateOrder;
    bool m_bUpdateOrderStale = false;
    std::uint64_t m_uiUpdateSetChanges = 0;
    // Bumped when every object goes at once: a tick under way stops.
    std::uint64_t m_uiUpdateSetClears = 0;
};
