// CQelOccluderManager: the occluders registered in the world, the ones that
// announced themselves this frame, and the answers cached in the askers'
// proxy slots, so that a visible asker searches the occluders only once per
// interval and a hidden one re-tests only its own occluder.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "presentation/world/environment/QelOccluderControl.h"
#include "presentation/world/terrain/QelWorldSingleInstance.h"

class COccluderProxy;
class CQelPLOccluder_Base;

class CQelOccluderManager : public CQelWorldSingleInstance<CQelOccluderManager>, public CQelOccluderControl
{
public:
    using CQelWorldSingleInstance<CQelOccluderManager>::GetInstance;

    // Test types of a query.
    static constexpr unsigned int kTestSphere = 0;
    static constexpr unsigned int kTestBox = 1;
    // A hidden answer is checked again this soon, so an asker shows as soon as it comes out.
    static constexpr float kOccludedRetest = 0.01f;

    int Create();
    // Empties the announced list; called each frame before the occluders update.
    void Update(float fElapsed);
    void Destroy();

    void AddOccluderVisiblity(CQelPLOccluder_Base* pOccluder) override;
    int RegisterOccluder(CQelPLOccluder_Base* pOccluder) override;
    void UnRegisterOccluder(CQelPLOccluder_Base* pOccluder) override;
    void UnRegisterProxyInOccluder(COccluderProxy* pProxy) override;

    // Nonzero when the asker's slot is hidden by an announced occluder of one of the kinds.
    int OccluderQuery(COccluderProxy* pProxy, unsigned int uiTestType, unsigned int uiKinds, void* pData,
                      unsigned int uiSlot) override;
    // Uncached: whether one announced occluder of the kinds hides every one of the items
    // (spheres 16 bytes apart, boxes 24).
    int OccluderQuery(unsigned int uiTestType, unsigned int uiKinds, void* pData, signed char cCount);

    void SetEnable(int bEnable) { m_bEnable = bEnable; }
    std::size_t GetOccluderCount() const { return m_mapOccluder.size(); }
    const std::vector<CQelPLOccluder_Base*>& GetVisibleOccluders() const { return m_vecVisible; }
    // The (asker, slot) pairs an occluder hides.
    std::size_t GetHiddenCount(CQelPLOccluder_Base* pOccluder) const;

private:
    static bool Hides(const CQelPLOccluder_Base& occluder, unsigned int uiTestType, const void* pData);

    int m_bEnable = 1;
    float m_fElapsed = 0.0f;
    std::vector<CQelPLOccluder_Base*> m_vecVisible;
    std::map<CQelPLOccluder_Base*, std::vector<std::pair<COccluderProxy*, unsigned int>>> m_mapOccluder;
};
