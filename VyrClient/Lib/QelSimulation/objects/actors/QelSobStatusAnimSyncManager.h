// Holds back the life-point losses of the avatar's selected target so that
// its gauge drops blow by blow with the attack animation and ends on the
// server's value.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>

class CQelSobStatusAnimSyncContainer;

// While false the targets' life points change as the server reports them.
extern std::int32_t g_bActiveAnimSync;

class CQelSobStatusAnimSyncManager
{
public:
    static constexpr std::uint32_t kNoUnit = 0xFFFFFFFF;

    CQelSobStatusAnimSyncManager();
    ~CQelSobStatusAnimSyncManager();
    CQelSobStatusAnimSyncManager(const CQelSobStatusAnimSyncManager&) = delete;
    CQelSobStatusAnimSyncManager& operator=(const CQelSobStatusAnimSyncManager&) = delete;

    void AddAnimSyncTarget(std::uint32_t target);
    void RemoveAnimSyncTarget(std::uint32_t target);
    bool IsExistTarget(std::uint32_t target) const;
    std::uint32_t AddLPAnimSyncUnit(std::uint32_t target, std::uint32_t syncId, int value);
    void PopLPAnimSyncUnit(std::uint32_t target, std::uint32_t syncId);
    void SetLPAnimSyncUnitLifeTime(std::uint32_t target, std::uint32_t syncId, float lifeTime);
    void SetFinialServerSyncUnit(std::uint32_t target, std::uint32_t syncId, int lp, int maxLp);
    void RemoveLPAnimSyncContainer(std::uint32_t target);
    void Update(float elapsed);

    CQelSobStatusAnimSyncContainer* FindContainer(std::uint32_t target) const;
    int GetContainerCount() const { return static_cast<int>(m_mapContainer.size()); }

private:
    CQelSobStatusAnimSyncContainer& FindOrAddContainer(std::uint32_t target);

    std::map<std::uint32_t, std::unique_ptr<CQelSobStatusAnimSyncContainer>> m_mapContainer;
    std::list<std::uint32_t> m_listTarget;
};
