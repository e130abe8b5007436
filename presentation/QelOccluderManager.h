// CQelOccluderManager: the occluders that take part in occlusion and the
// answers it caches in the proxies' slots, so a proxy is not re-tested every frame.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "presentation/QelWorldSingleInstance.h"

class COccluderProxy;
class CQelPLOccluder_Quad;

class CQelOccluderManager : public CQelWorldSingleInstance<CQelOccluderManager>
{
public:
    // An occluded answer is checked again this soon, so a proxy shows as soon as it comes out.
    static constexpr float kOccludedRetest = 0.01f;

    int Create();
    void Update(float fElapsed);
    void Destroy();

    void RegisterOccluder(CQelPLOccluder_Quad* pOccluder);
    // The proxies it hid are tested again at their next query.
    void UnRegisterOccluder(CQelPLOccluder_Quad* pOccluder);
    void UnRegisterProxyInOccluder(COccluderProxy* pProxy);

    // Nonzero when the proxy's slot says occluded; the slot holds the answer for the proxy's interval.
    int OccluderQuery(COccluderProxy* pProxy, unsigned int uiKind, unsigned int uiFlags, void* pData,
                      unsigned int uiSlot);
    // With (0, 2, a sphere, 1): true when a registered occluder hides the sphere.
    int OccluderQuery(unsigned int uiKind, unsigned int uiFlags, void* pData, signed char cMode);

    std::size_t GetOccluderCount() const { return m_vecOccluders.size(); }

private:
    CQelPLOccluder_Quad* FindHider(unsigned int uiKind, unsigned int uiFlags, void* pData) const;

    int m_bCreated = 0;
    float m_fElapsed = 0.0f;
    std::vector<CQelPLOccluder_Quad*> m_vecOccluders;
    std::map<CQelPLOccluder_Quad*, std::set<COccluderProxy*>> m_mapHidden;
};
