// CQelWorldRpLightManager: decides which engine lights are in the active
// engine world. Entities register their lights and ask for them to be added
// or removed; each frame the manager keeps at most 8 requested lights in the
// world, chosen by the priorities their proxies give.
#pragma once

#include <list>

#include "core/RwsEventHandler.h"

struct RpLight;
class CQelWorldRpLightProxy;

class CQelWorldRpLightManager : public RWS::CEventHandler
{
public:
    struct SRpLightData {
        RpLight* pRpLight;
        CQelWorldRpLightProxy* pProxy;
    };
    using LightList = std::list<SRpLightData>;

    static constexpr int kMaxActiveLights = 8;

    static CQelWorldRpLightManager* g_pQelWorldRpLightManager;
    static void CreateInstance();
    static void DestroyInstance();
    static CQelWorldRpLightManager* GetInstance() { return g_pQelWorldRpLightManager; }

    // The lists are emptied without touching the lights.
    ~CQelWorldRpLightManager() override;

    void Destroy();
    void HandleEvents(RWS::CMsg&) override {}
    void SaveSwap() {}
    void LoadSwap() {}

    void RequestCreateRpLight(RpLight* pLight, CQelWorldRpLightProxy* pProxy);
    // The caller destroys the light afterwards; no proxy is told.
    void RequestDestroyRpLight(RpLight* pLight);
    void RequestAddRpLight(RpLight* pLight, CQelWorldRpLightProxy* pProxy);
    void RequestRemoveRpLight(RpLight* pLight);
    void Update(float fElapsed);

    // 1 when the light was entered, 0 when it was there already.
    int AddRpLightList(LightList& list, RpLight* pLight, CQelWorldRpLightProxy* pProxy);
    LightList::iterator FindRpLightList(LightList& list, RpLight* pLight);
    void RemoveRpLightList(LightList& list, RpLight* pLight);

    // True when a comes strictly before b.
    static bool Compare_RpLight_Dist(const SRpLightData& a, const SRpLightData& b);

    LightList m_listActiveRpLight;
    LightList m_listRequestRpLight;
    LightList m_listCreateLocalRpLight;
    LightList m_listCreateLocalNoFlagRpLight;
    LightList m_listCreateGlobalRpLight;
    LightList m_listCreateGlobalNoFlagRpLight;

private:
    CQelWorldRpLightManager() = default;
    bool IsListed(const LightList& list, const RpLight* pLight) const;
    void AdmitRpLight(const SRpLightData& data);
};
