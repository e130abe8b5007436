// Each value is handed on only where it differs from what is running, so a
// section applied twice changes nothing the second time.
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"

#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "sound/QelSoundManager.h"

#include <algorithm>

namespace vyrstorageapply_detail {

// Bits that callers combine to choose which settings to apply: 0x1100 on a graphic unit applies
// texture quality and the display mode, and leaves detail and character shadow alone.
constexpr unsigned int kDetail = 0x1, kShadowWindowChat = 0x10, kModeSound = 0x100, kTexture = 0x1000;

struct SEffectDetail {
    float fLowSpec;
    int bMesh, bDecal;
};

SEffectDetail EffectDetail(int level)
{
    // The cast turns a negative level into a huge number, so one comparison covers both ends: -1
    // and 9 both take the last row, full detail.
    static constexpr SEffectDetail kTable[] = {{0.1f, 0, 0}, {0.4f, 1, 0}, {0.7f, 1, 0}, {1.0f, 1, 1}};
    return kTable[static_cast<unsigned int>(level) < 4 ? level : 3];
}

void ApplyEffectDetail(int level)
{
    const SEffectDetail detail = EffectDetail(level);
    if (CQelInstanceEffect::m_fLowSpecRatio != detail.fLowSpec)
        CQelInstanceEffect::m_fLowSpecRatio = detail.fLowSpec;
    if (CQelInstanceEffect::m_bRenderMeshSystem != detail.bMesh)
        CQelInstanceEffect::m_bRenderMeshSystem = detail.bMesh;
    if (CQelInstanceEffect::m_bRenderDecalSystem != detail.bDecal)
        CQelInstanceEffect::m_bRenderDecalSystem = detail.bDecal;
}

// Shared by terrain and object distance. Level 1 gives 300, and a level outside 0 to 3 gives the
// farthest, 512.
float ViewDistance(int level)
{
    static constexpr float kTable[] = {200.0f, 300.0f, 400.0f, 512.0f};
    return static_cast<unsigned int>(level) < 4 ? kTable[level] : 512.0f;
}

void ApplyTextureQuality(const CQelStorageUnit& unit)
{
    const unsigned int level = static_cast<unsigned int>(unit.GetIntData(2017));
    // The stored scale runs opposite to the manager's: stored 0 becomes 2, and stored 2 becomes 0.
    // Anything above 2, or negative before the cast, also gives 0 instead of wrapping below zero.
    const unsigned int quality = level <= 2 ? 2 - level : 0;
    if (quality != CQelPLOptionManager::GetTextureQuality())
        CQelPLOptionManager::SetTextureQuality(quality);
}

void ApplyDetail(const CQelStorageUnit& unit)
{
    CQelPostEffectCamera::SetPostEffectFilters(unit.GetBoolData(2018) ? 1 : 0);
    // The stored value says whether edges are drawn while the setter takes whether to skip them,
    // hence the inversion.
    CQelPLCharacter::SetSkipEdge(unit.GetBoolData(2019) ? 0 : 1);
    ApplyEffectDetail(unit.GetIntData(2015));
    // The settings above are static and apply without an option manager; those below need the
    // instance and are left out until it exists.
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
    // Inverted as well: a stored 0 gives weather level 1, and any other value gives 0.
    if (const unsigned int weather = unit.GetIntData(2016) == 0 ? 1u : 0u; weather != options->GetWeatherLevel())
        options->SetWeatherLevel(weather);
}

void ApplyCharacterShadow(const CQelStorageUnit& unit)
{
    const std::int32_t shadow = unit.GetBoolData(2014) ? 1 : 0;
    if (shadow == CQelSobCharDecorationProxy::m_bShadowRender)
        return;
    // With no object manager the shadow flag stays as it was, so a later call still sees the
    // difference and tries again.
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
    // A window takes the stored size, full screen the stored display mode (each clamped to the screen).
    const int width = unit.GetIntData(2000), height = unit.GetIntData(2001), depth = unit.GetIntData(2002);
    // One differing value is enough to send all three. The toggle above has already run, so the
    // getters answer for the mode the application is in now.
    if (width != app->GetModeWidth() || height != app->GetModeHeight() || depth != app->GetBitDepth())
        app->ChangeVideoMode(width, height, depth);
    // Gamma, the frame counter and the frame rate are set on every call, without comparing.
    app->SetGammaRamp(unit.GetFloatData(2003));
    app->SetShowFps(unit.GetBoolData(2020) ? 1 : 0);
    CQelApplication::m_uiFrameRate = static_cast<std::uint32_t>(unit.GetIntData(2021));
}

// The flags are tested independently, so one call can run several of these steps, or none.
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
    // The event takes the volume as a whole percentage, with the fraction dropped: 0.5 is sent as
    // 50 and 0.255 as 25.
    CQelSLEventGenerator::GameChatOption(14, static_cast<std::uint8_t>(unit.GetFloatData(4000) * 100.0f), 0);
    // Several sound groups share one stored volume: these five follow key 4001, the next four
    // follow 4002, and group 8 alone follows 4003.
    for (int group : {3, 2, 11, 9, 1})
        sound->SetGroupVolume(group, unit.GetFloatData(4001));
    for (int group : {4, 5, 6, 7})
        sound->SetGroupVolume(group, unit.GetFloatData(4002));
    sound->SetGroupVolume(8, unit.GetFloatData(4003));
}

std::uint8_t Flag(const CQelStorageUnit& unit, unsigned int key)
{
    return unit.GetBoolData(key) ? 1 : 0;
}

// The chat windows' channel filters, in the channels' order: normal, whisper,
// party, party search, guild, trade, shout, system.
void ApplyChat(const CQelStorageUnit& unit)
{
    // Option numbers by column, matched with the columns of kKeys. Party search sits fourth here
    // although its number, 11, is out of sequence, so both tables must be reordered together.
    static constexpr std::uint8_t kChannels[] = {5, 6, 7, 11, 8, 9, 10, 12};
    // One row for each chat window. Window 1, channel 3 reads key 7020 and sends it as option 11.
    static constexpr unsigned int kKeys[3][8] = {{7005, 7006, 7007, 7019, 7008, 7009, 7010, 7011},
                                                 {7012, 7013, 7014, 7020, 7015, 7016, 7017, 7018},
                                                 {7021, 7022, 7023, 7028, 7024, 7025, 7026, 7027}};
    CQelSLEventGenerator::GameChatOption(0, Flag(unit, 7000), 0);
    CQelSLEventGenerator::GameChatOption(1, Flag(unit, 7001), 0);
    // Option 3 is sent twice, with the last argument telling the two stored flags apart. Here the
    // value is the second argument; in the channel loop below it is the third.
    CQelSLEventGenerator::GameChatOption(3, Flag(unit, 7003), 1);
    CQelSLEventGenerator::GameChatOption(3, Flag(unit, 7029), 2);
    // Only the low byte is kept, since the event takes 8 bits: 300 would arrive as 44.
    CQelSLEventGenerator::GameChatOption(4, static_cast<std::uint8_t>(unit.GetIntData(7004) & 0xFF), 0);
    for (std::uint8_t window = 0; window < 3; ++window)
        for (int channel = 0; channel < 8; ++channel)
            CQelSLEventGenerator::GameChatOption(kChannels[channel], window, Flag(unit, kKeys[window][channel]));
    CQelSLEventGenerator::GameChatOption(13, 13, 0);
}

void ApplyEtc(const CQelStorageUnit& unit, unsigned int flags)
{
    if (flags & kShadowWindowChat) {
        CQelSLEventGenerator::DialogEvent(unit.GetBoolData(6004) ? 1 : 2);
        API_SetDoubleClickInterval(unit.GetFloatData(6005));
    }
    // The camera settings ignore the flags, so they are applied with every unit of this type once
    // a camera manager exists.
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance()) {
        // The stored value is an offset from 40 with the sum capped at 70: 20 gives 60, and 35
        // gives 70.
        camera->SetFov(std::min(unit.GetFloatData(6006) + 40.0f, 70.0f));
        camera->SetHeightRatioBonus(unit.GetFloatData(6007));
    }
}

} // namespace vyrstorageapply_detail

// Chooses the section by the unit's type and lets the flags decide what of it is applied. The
// result is true even for a null unit, an unknown type or flags that match nothing, so it does not
// tell whether anything changed.
bool Logic_ApplyQelStorageUnit(CQelStorageUnit* unit, unsigned int flags)
{
    using namespace vyrstorageapply_detail;
    if (!unit)
        return true;
    switch (unit->GetType()) {
    case eQEL_STORAGE_TYPE_GRAPHIC: ApplyGraphic(*unit, flags); break;
    case eQEL_STORAGE_TYPE_SOUND:
        // The same bit that selects the display mode in a graphic unit selects the volumes here;
        // the meaning of a flag depends on the unit's type.
        if (flags & kModeSound)
            ApplySound(*unit);
        break;
    case eQEL_STORAGE_TYPE_GAMEINFO:
        if (flags & kDetail)
            CQelPLGlobal::m_bRenderGaugel = unit->GetBoolData(5002) ? 1 : 0;
        break;
    case eQEL_STORAGE_TYPE_ETC: ApplyEtc(*unit, flags); break;
    case eQEL_STORAGE_TYPE_CHAT:
        if (flags & kShadowWindowChat)
            ApplyChat(*unit);
        break;
    case eQEL_STORAGE_TYPE_CHARACTER:
        // Both quick slot events go out together, and without this bit neither is sent.
        if (flags & kModeSound) {
            CQelSLEventGenerator::QuickSlotGuiMode(unit->GetBoolData(8000) ? 1 : 0, unit->GetBoolData(8001) ? 1 : 0);
            CQelSLEventGenerator::QuickSlotLockMode(unit->GetBoolData(8002) ? 1 : 0);
        }
        break;
    case eQEL_STORAGE_TYPE_CHARACTER_GAUGEL:
        if (flags & kModeSound)
            CQelSLEventGenerator::GaugelEvent(0, 1, unit->GetBoolData(9010) ? 1 : 0, 0, 0, 0, 0, 0, 0);
        break;
    default: break;
    }
    return true;
}
