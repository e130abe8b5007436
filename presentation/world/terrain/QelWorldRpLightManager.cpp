// CQelWorldRpLightManager: lights without lighting flags stay in the world
// from their creation; the others compete for the 8 places each frame.
#include "presentation/world/terrain/QelWorldRpLightManager.h"

#include <cfloat>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpLight.h"
#include "engine/RpWorldObject.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/terrain/QelWorldRpLightProxy.h"

// Shares out the engine world's light places. A created light without lighting flags goes into the
// world at once, while a flagged one is only listed and competes after RequestAddRpLight. Update
// sorts the active and requested lists by proxy value, walks the requests, admits lights while
// places are free and asks the proxies of lights ranked too low to give theirs up. The lists own
// neither lights nor proxies, so an owner must call RequestDestroyRpLight before it destroys a
// light, or the lists keep a dangling pointer.
CQelWorldRpLightManager* CQelWorldRpLightManager::g_pQelWorldRpLightManager = nullptr;

namespace {

bool HasLightingFlags(const RpLight* pLight)
{
    // Either flag is enough: a light that lights only atomics competes for a place just like one
    // that lights only world sectors.
    return (pLight->object.object.objectFlags & (LightLightsAtomics | LightLightsWorld)) != 0;
}

bool IsGlobalLight(const RpLight* pLight)
{
    const int32_t type = RpLightGetType(pLight);
    return type == LightDirectional || type == LightAmbient;
}

// A light without a proxy has no priority to give: it sorts last.
float LightValue(const CQelWorldRpLightManager::SRpLightData& data)
{
    return data.pProxy != nullptr ? data.pProxy->GetLightValue() : FLT_MAX;
}

} // namespace

void CQelWorldRpLightManager::CreateInstance()
{
    if (g_pQelWorldRpLightManager != nullptr)
        return;
    g_pQelWorldRpLightManager = new CQelWorldRpLightManager;
    g_pQelWorldRpLightManager->SetEnabled(1);
    g_pQelWorldRpLightManager->LinkMsg(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY, nullptr, 0x8000);
}

void CQelWorldRpLightManager::DestroyInstance()
{
    if (g_pQelWorldRpLightManager == nullptr)
        return;
    // Destroy unlinks the message and checks the lists, which needs the object alive, so it comes
    // before the delete.
    g_pQelWorldRpLightManager->Destroy();
    delete g_pQelWorldRpLightManager;
    g_pQelWorldRpLightManager = nullptr;
}

CQelWorldRpLightManager::~CQelWorldRpLightManager() = default;

void CQelWorldRpLightManager::Destroy()
{
    UnLinkMsg(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY);
    // A light still listed here was not withdrawn by its owner; the first non-empty list is
    // reported and ends the check, and the lights stay untouched.
    for (const LightList* list :
         {&m_listActiveRpLight, &m_listRequestRpLight, &m_listCreateLocalRpLight, &m_listCreateLocalNoFlagRpLight,
          &m_listCreateGlobalRpLight, &m_listCreateGlobalNoFlagRpLight})
        if (!list->empty()) {
            RWS_ASSERT(false, "light not empty.");
            return;
        }
}

bool CQelWorldRpLightManager::IsListed(const LightList& list, const RpLight* pLight) const
{
    for (const SRpLightData& data : list)
        if (data.pRpLight == pLight)
            return true;
    return false;
}

CQelWorldRpLightManager::LightList::iterator CQelWorldRpLightManager::FindRpLightList(LightList& list, RpLight* pLight)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return list.end();
    }
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->pRpLight == pLight)
            return it;
    return list.end();
}

int CQelWorldRpLightManager::AddRpLightList(LightList& list, RpLight* pLight, CQelWorldRpLightProxy* pProxy)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return 0;
    }
    // A light is entered once per list; a repeated request changes nothing, not even the proxy
    // kept with the first entry.
    if (IsListed(list, pLight))
        return 0;
    // Directional and ambient lights enter at the front. The list's sort is stable, so among equal
    // values this lead carries through Update.
    if (IsGlobalLight(pLight))
        list.push_front(SRpLightData{pLight, pProxy});
    else
        list.push_back(SRpLightData{pLight, pProxy});
    return 1;
}

void CQelWorldRpLightManager::RemoveRpLightList(LightList& list, RpLight* pLight)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return;
    }
    list.remove_if([pLight](const SRpLightData& data) { return data.pRpLight == pLight; });
}

void CQelWorldRpLightManager::RequestCreateRpLight(RpLight* pLight, CQelWorldRpLightProxy* pProxy)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return;
    }
    const bool global = IsGlobalLight(pLight);
    if (HasLightingFlags(pLight)) {
        AddRpLightList(global ? m_listCreateGlobalRpLight : m_listCreateLocalRpLight, pLight, pProxy);
        return;
    }
    // A light that is in a world already is not added twice. Without an active world it is only
    // listed, and Update does not go through the no-flag lists to add it later.
    if (CQelPLGlobal::m_pRpWorld != nullptr && RpLightGetWorld(pLight) == nullptr)
        RpWorldAddLight(CQelPLGlobal::m_pRpWorld, pLight);
    AddRpLightList(global ? m_listCreateGlobalNoFlagRpLight : m_listCreateLocalNoFlagRpLight, pLight, pProxy);
}

void CQelWorldRpLightManager::RequestDestroyRpLight(RpLight* pLight)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return;
    }
    if (RpWorld* pWorld = RpLightGetWorld(pLight))
        RpWorldRemoveLight(pWorld, pLight);
    // All six lists are searched because one light can be in a create list, the request list and
    // the active list at once.
    for (LightList* list :
         {&m_listActiveRpLight, &m_listRequestRpLight, &m_listCreateLocalRpLight, &m_listCreateLocalNoFlagRpLight,
          &m_listCreateGlobalRpLight, &m_listCreateGlobalNoFlagRpLight})
        RemoveRpLightList(*list, pLight);
}

void CQelWorldRpLightManager::RequestAddRpLight(RpLight* pLight, CQelWorldRpLightProxy* pProxy)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return;
    }
    if (HasLightingFlags(pLight))
        AddRpLightList(m_listRequestRpLight, pLight, pProxy);
}

void CQelWorldRpLightManager::RequestRemoveRpLight(RpLight* pLight)
{
    if (pLight == nullptr) {
        RWS_ASSERT(false, "Parameter invalid.");
        return;
    }
    if (!HasLightingFlags(pLight))
        return;
    auto active = FindRpLightList(m_listActiveRpLight, pLight);
    if (active != m_listActiveRpLight.end()) {
        // The proxy is copied out first: the iterator is not used after this, so the callback may
        // take entries off the lists.
        CQelWorldRpLightProxy* pProxy = active->pProxy;
        // Only an active light that is in a world is reported to its proxy; one that was merely
        // requested just leaves the lists.
        if (RpWorld* pWorld = RpLightGetWorld(pLight)) {
            RpWorldRemoveLight(pWorld, pLight);
            if (pProxy != nullptr)
                pProxy->OnRemoveRpLight(pLight);
        }
    }
    RemoveRpLightList(m_listActiveRpLight, pLight);
    RemoveRpLightList(m_listRequestRpLight, pLight);
}

bool CQelWorldRpLightManager::Compare_RpLight_Dist(const SRpLightData& a, const SRpLightData& b)
{
    const float fa = LightValue(a), fb = LightValue(b);
    // FLT_MIN means first, yet 0 and negative values are smaller, so a plain comparison would not
    // do: a = FLT_MIN against b = -5 must still give true. Two FLT_MIN values give false both
    // ways, as the sort's strict ordering requires.
    if (fa != FLT_MIN && fb != FLT_MIN)
        return fa < fb;
    return fa == FLT_MIN && fb != FLT_MIN;
}

void CQelWorldRpLightManager::AdmitRpLight(const SRpLightData& data)
{
    // The proxy hears OnAddRpLight only when the light really enters the world here, not when it
    // was in one already.
    if (RpLightGetWorld(data.pRpLight) == nullptr) {
        RpWorldAddLight(CQelPLGlobal::m_pRpWorld, data.pRpLight);
        if (data.pProxy != nullptr)
            data.pProxy->OnAddRpLight(data.pRpLight);
    }
    AddRpLightList(m_listActiveRpLight, data.pRpLight, data.pProxy);
}

void CQelWorldRpLightManager::Update(float fElapsed)
{
    // The proxies may add, remove or destroy lights while they are told.
    const std::vector<SRpLightData> locals(m_listCreateLocalRpLight.begin(), m_listCreateLocalRpLight.end());
    // Local lights are updated whether or not they hold a place. The list check skips a light that
    // an earlier proxy in this loop destroyed.
    for (const SRpLightData& data : locals)
        if (data.pProxy != nullptr && IsListed(m_listCreateLocalRpLight, data.pRpLight))
            data.pProxy->OnUpdate(data.pRpLight, fElapsed);

    // Sorting the active list puts the light of lowest priority at its back, where the walk below
    // looks for one to give up.
    m_listActiveRpLight.sort(Compare_RpLight_Dist);
    m_listRequestRpLight.sort(Compare_RpLight_Dist);
    if (CQelPLGlobal::m_pRpWorld == nullptr)
        return;

    // A snapshot again: a proxy told here may remove or destroy its light, the current one included.
    const std::vector<SRpLightData> requests(m_listRequestRpLight.begin(), m_listRequestRpLight.end());
    int i = 0;
    for (const SRpLightData& data : requests) {
        if (!IsListed(m_listRequestRpLight, data.pRpLight))
            continue;
        // Only lights still listed are counted, so one removed during the walk does not use up a
        // rank.
        const int position = i++;
        if (RpLightGetWorld(data.pRpLight) != nullptr) {
            // Ranks 0 to 7 may stay. A light at rank 8 or later is only asked to leave and holds
            // its place until RequestRemoveRpLight is called, so a newcomer may have to wait.
            if (position >= kMaxActiveLights && data.pProxy != nullptr)
                data.pProxy->OnRequestRemoveRpLight(data.pRpLight);
            continue;
        }
        if (position >= kMaxActiveLights)
            continue;
        if (IsGlobalLight(data.pRpLight)) {
            // A global light does not wait: with 8 lights active the last one is removed at once
            // to make room. A local light is admitted only while fewer than 8 are active.
            if (m_listActiveRpLight.size() >= static_cast<std::size_t>(kMaxActiveLights))
                RequestRemoveRpLight(m_listActiveRpLight.back().pRpLight);
            AdmitRpLight(data);
        } else if (m_listActiveRpLight.size() < static_cast<std::size_t>(kMaxActiveLights)) {
            AdmitRpLight(data);
        }
    }
}
