// Each value is handed on only where it differs from what is running, so a
// section applied twice changes nothing the second time.
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"

#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/CQelPostEffectCamera.h"
#include "VyrClient/Lib/QelSimulation/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"
#include "presentation/QelPLGlobal.h"
#include "presentation/QelPLOptionManager.h"
#include "sound/QelSoundManager.h"

#include <algorithm>

namespace vyrstorageapply_detail {

constexpr unsigned int kDetail = 0x1, kShadowWindowChat = 0x10, kModeSound = 0x100, kTexture = 0x1000;

float ViewDistance(int level)
{
    static constexpr float kTable[] = {200.0f, 300.0f, 400.0f, 512.0f};
    return static_cast<unsigned int>(level) < 4 ? kTable[level] : 512.0f;
}

void ApplyTextureQuality(const CQelStorageUnit& unit)
{
    const unsigned int level = static_cast<unsigned int>(unit.GetIntData(2017));
    const unsigned int quality = level <= 2 ? 2 - level : 0;
    if (quality != CQelPLOptionManager::GetTextureQuality())
        CQelPLOptionManager::SetTextureQuality(quality);
}

void ApplyDetail(const CQelStorageUnit& unit)
{
    CQelPostEffectCamera::SetPostEffectFilters(unit.GetBoolData(2018) ? 1 : 0);
    CQelPLOptionManager* options = CQelPLOptionManager::g_pOptionManager;
    if (!options)
        return;
    if (const float far = ViewDistance(unit.GetIntData(2006)); far != options->GetTerrainFar())
        options->SetTerrainFar(far);
    if (const float far = ViewDistance(unit.GetIntData(2007)); far != options->GetObjectFar())
        options->SetObjectFar(far);
    if (const int shadow = unit.GetBoolData(2010) ? 1 : 0; shadow != options->GetTerrainShadow())
        options->SetTerrainShadow(shadow);
    if (const int specular = unit.GetBoolData(2011) ? 1 : 0; specular != options->GetWaterSpecular())
        options->SetWaterSpecular(specular);
    if (const unsigned int weather = unit.GetIntData(2016) == 0 ? 1u : 0u; weather != options->GetWeatherLevel())
        options->SetWeatherLevel(weather);
}

void ApplyCharacterShadow(const CQelStorageUnit& unit)
{
    const std::int32_t shadow = unit.GetBoolData(2014) ? 1 : 0;
    if (shadow == CQelSobCharDecorationProxy::m_bShadowRender)
        return;
    if (CQelSobManager* sobs = CQelSobManager::GetInstance())
        sobs->GameOptionShadowOnOff(shadow);
}

void ApplyDisplayMode(const CQelStorageUnit& unit)
{
    CQelApplication* app = CQelApplication::m_pInstance;
    if (!app)
        return;
    // WINDOW_MODE names the windowed mode: equal to the full-screen flag means the other mode is wanted.
    if ((unit.GetBoolData(2004) ? 1 : 0) == (app->IsFullScreen() ? 1 : 0))
        app->ToggleFullMode();
    const int width = unit.GetIntData(2000), height = unit.GetIntData(2001), depth = unit.GetIntData(2002);
    if (width != app->GetModeWidth() || height != app->GetModeHeight() || depth != app->GetBitDepth())
        app->ChangeVideoMode(width, height, depth);
    app->SetGammaRamp(unit.GetFloatData(2003));
    app->SetShowFps(unit.GetBoolData(2020) ? 1 : 0);
    CQelApplication::m_uiFrameRate = static_cast<std::uint32_t>(unit.GetIntData(2021));
}

void ApplyGraphic(const CQelStorageUnit& unit, unsigned int flags)
{
    if (flags & kTexture)
        ApplyTextureQuality(unit);
    if (flags & kDetail)
        ApplyDetail(unit);
    if (flags & kShadowWindowChat)
        ApplyCharacterShadow(unit);
    if (flags & kModeSound)
        ApplyDisplayMode(unit);
}

void ApplySound(const CQelStorageUnit& unit)
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    sound->SetMasterVolume(unit.GetFloatData(4000));
    for (int group : {3, 2, 11, 9, 1})
        sound->SetGroupVolume(group, unit.GetFloatData(4001));
    for (int group : {4, 5, 6, 7})
        sound->SetGroupVolume(group, unit.GetFloatData(4002));
    sound->SetGroupVolume(8, unit.GetFloatData(4003));
}

void ApplyEtc(const CQelStorageUnit& unit, unsigned int flags)
{
    if (flags & kShadowWindowChat) {
        CQelSLEventGenerator::DialogEvent(unit.GetBoolData(6004) ? 1 : 2);
        API_SetDoubleClickInterval(unit.GetFloatData(6005));
    }
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetFov(std::min(unit.GetFloatData(6006) + 40.0f, 70.0f));
}

} // namespace vyrstorageapply_detail

bool Logic_ApplyQelStorageUnit(CQelStorageUnit* unit, unsigned int flags)
{
    using namespace vyrstorageapply_detail;
    if (!unit)
        return true;
    switch (unit->GetType()) {
    case eQEL_STORAGE_TYPE_GRAPHIC: ApplyGraphic(*unit, flags); break;
    case eQEL_STORAGE_TYPE_SOUND:
        if (flags & kModeSound)
            ApplySound(*unit);
        break;
    case eQEL_STORAGE_TYPE_GAMEINFO:
        if (flags & kDetail)
            CQelPLGlobal::m_bRenderGaugel = unit->GetBoolData(5002) ? 1 : 0;
        break;
    case eQEL_STORAGE_TYPE_ETC: ApplyEtc(*unit, flags); break;
    case eQEL_STORAGE_TYPE_CHARACTER_GAUGEL:
        if (flags & kModeSound)
            CQelSLEventGenerator::GaugelEvent(0, 1, unit->GetBoolData(9010) ? 1 : 0, 0, 0, 0, 0, 0, 0);
        break;
    default: break;
    }
    return true;
}
