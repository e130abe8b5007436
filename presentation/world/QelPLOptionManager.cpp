// CQelPLOptionManager: the options with their bounds.
#include "presentation/world/QelPLOptionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/RwTexture.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/world/weather/QelPLWeatherHandler.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"

// Holds the graphics options and keeps them in range, some when they are set and some when they
// are read. Draw distances, specular and weather level live in the single instance, while terrain
// shadows are a bit in the vision analyzer and texture quality is the texture loader's mipmap skip
// count.
CQelPLOptionManager* CQelPLOptionManager::g_pOptionManager = nullptr;
unsigned int CQelPLOptionManager::s_uiTextureQualityMin = 0;

namespace {

constexpr unsigned int kTerrainShadowBit = 0x400;
constexpr unsigned int kHighestLevel = 2;

} // namespace

void CQelPLOptionManager::CreateInstance()
{
    if (g_pOptionManager == nullptr)
        g_pOptionManager = new CQelPLOptionManager;
}

void CQelPLOptionManager::DestroyInstance()
{
    delete g_pOptionManager;
    g_pOptionManager = nullptr;
}

int CQelPLOptionManager::Update(const RwCamera*, float)
{
    return 1;
}

// Objects are never drawn beyond the terrain: 800 with terrain at 512 gives 512. The stored 800
// stays and counts again once the terrain distance is raised.
float CQelPLOptionManager::GetObjectFar() const
{
    return std::min(m_fObjectFar, m_fTerrainFar);
}

void CQelPLOptionManager::SetTerrainFar(float fFar)
{
    // NaN is tested by name because it fails every comparison and would pass through std::max; it
    // becomes 2048.
    if (std::isnan(fFar) || fFar >= 2048.0f)
        m_fTerrainFar = 2048.0f;
    else
        m_fTerrainFar = std::max(fFar, 50.0f);
}

void CQelPLOptionManager::SetTerrainShadow(int bEnable)
{
    CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(kTerrainShadowBit, bEnable != 0);
}

int CQelPLOptionManager::GetTerrainShadow() const
{
    return CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(kTerrainShadowBit) ? 1 : 0;
}

void CQelPLOptionManager::SetWeatherLevel(unsigned int uiLevel)
{
    // Stored before the refresh, so that weather rebuilt there can read the new level. Without a
    // world the level is just kept.
    m_uiWeatherLevel = std::min(uiLevel, kHighestLevel);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pWorld = pScene != nullptr ? dynamic_cast<CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    CQelWorldFieldManager* pFields = pWorld != nullptr ? pWorld->GetFieldManager() : nullptr;
    if (pFields != nullptr && pFields->m_pWeatherHandler != nullptr)
        pFields->m_pWeatherHandler->RefreshWeather();
}

// A higher number skips more mipmaps and so looks coarser; with a minimum of 1, asking for 0 gives
// 1.
void CQelPLOptionManager::SetTextureQuality(unsigned int uiQuality)
{
    SetQelDDSMipmapSkipCnt(static_cast<int32_t>(std::max(uiQuality, s_uiTextureQualityMin)));
}

unsigned int CQelPLOptionManager::GetTextureQuality()
{
    return static_cast<unsigned int>(GetQelDDSMipmapSkipCnt());
}

void CQelPLOptionManager::SetTextureQualityMin(unsigned int uiQuality)
{
    s_uiTextureQualityMin = std::min(uiQuality, kHighestLevel);
    // Raising the minimum lifts a lower current value at once; lowering it later does not bring
    // the old value back.
    if (GetTextureQuality() < s_uiTextureQualityMin)
        SetQelDDSMipmapSkipCnt(static_cast<int32_t>(s_uiTextureQualityMin));
}
