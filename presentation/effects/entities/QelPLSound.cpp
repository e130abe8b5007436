// CQelPLSound: changing the minimum distance replays the sound, since a
// playing sound takes a new maximum but not a new minimum from the layer.
#include "presentation/effects/entities/QelPLSound.h"

#include <algorithm>

#include "presentation/core/QelWorldParam.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

// Holds the name, volume and distances of one sound and turns them into play requests for the
// sound manager. Create only places the entity; PlaySound or PlayEffectSound starts playback and
// stores the handle, through which later moves, volume changes and Destroy reach the sound.
CQelPLSound::CQelPLSound()
{
    m_uiClassType = PLENTITY_SOUND;
    m_uiLayer = 8;
    m_uiFlags = 0x20;
}

CQelPLSound::~CQelPLSound()
{
    Destroy();
}

int CQelPLSound::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    // The record is the plain one: the reader sets volume and distances once the sound is made.
    CQelPLPlaced<CQelPLEntity>::SetPosition(pParam->pPos);
    return 1;
}

void CQelPLSound::Destroy()
{
    if (m_hSound != kNoHandle)
        CQelSoundManager::GetInstance()->Stop(m_hSound);
    // Clearing the handle lets Destroy run again, as the destructor does, without stopping the
    // sound a second time.
    m_hSound = kNoHandle;
}

void CQelPLSound::SetPosition(const RwV3d* pPos)
{
    CQelPLPlaced<CQelPLEntity>::SetPosition(pPos);
    if (pPos != nullptr && m_hSound != kNoHandle)
        CQelSoundManager::GetInstance()->SetSoundPosition(m_hSound, pPos->x, pPos->y, pPos->z);
}

float CQelPLSound::ClampToSector(float fValue)
{
    const float fSector = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    // The inner maximum keeps the upper limit at 1 or more, so a sector size of 0 gives 1. With a
    // size of 64, 80 becomes 64 and 0.2 becomes 1.
    return std::max(1.0f, std::min(fValue, std::max(1.0f, fSector)));
}

unsigned int CQelPLSound::PlayEnvironment()
{
    // The request holds only a pointer to the characters, so this string has to outlive the Play
    // call.
    const std::string file = "Environment\\" + m_strName;
    const RwV3d pos = GetPlacedPosition();
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_OBJECT_MUSIC;
    request.pcFileName = file.c_str();
    request.eBGM_Type = 1;
    request.bLoop = 1;
    request.fVolume = m_fVolume;
    request.fXPos = pos.x;
    request.fYPos = pos.y;
    request.fZPos = pos.z;
    request.fMinDistance = m_fMinRadius;
    request.fMaxDistance = m_fMaxRadius;
    const unsigned int uiResult = CQelSoundManager::GetInstance()->Play(&request);
    // Play hands the handle back inside the request; its return value is only the result code.
    m_hSound = request.hHandle;
    return uiResult;
}

unsigned int CQelPLSound::PlaySound(const char* pName)
{
    StoreName(pName != nullptr ? pName : "");
    return PlayEnvironment();
}

unsigned int CQelPLSound::PlayEffectSound(const char* pName, int bLoop, int iVolumePercent, float fMinDistance,
                                          float fMaxDistance, float fPitch)
{
    // The folder becomes part of the stored name and uses 7 of its 127 characters, whereas
    // PlayEnvironment adds its folder only for the request.
    StoreName(std::string("Effect\\") + (pName != nullptr ? pName : ""));
    m_fVolume = static_cast<float>(iVolumePercent) / 100.0f;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_EFFECT_SOUND;
    request.pcFileName = m_strName.c_str();
    request.eBGM_Type = 1;
    request.bLoop = bLoop != 0 ? 1 : 0;
    request.fVolume = m_fVolume;
    request.fSecondFactor = fPitch;
    // The distances go into this request alone; the entity's own radii keep their values.
    request.fMinDistance = fMinDistance;
    request.fMaxDistance = fMaxDistance;
    const unsigned int uiResult = CQelSoundManager::GetInstance()->Play(&request);
    m_hSound = request.hHandle;
    return uiResult;
}

void CQelPLSound::ControlVolume(float fDelta)
{
    m_fVolume = std::clamp(m_fVolume + fDelta, 0.0f, 1.0f);
    CQelSoundManager::GetInstance()->SetChannelVolume(m_hSound, m_fVolume);
}

// Stops the sound, settles the new minimum and plays again, in that order, so that the new request
// carries the final value.
void CQelPLSound::ControlRadiusMin(float fDelta)
{
    if (m_hSound != kNoHandle)
        CQelSoundManager::GetInstance()->Stop(m_hSound);
    m_hSound = kNoHandle;
    m_fMinRadius += fDelta;
    if (m_fMinRadius > m_fMaxRadius)
        m_fMinRadius = m_fMaxRadius - 0.1f;
    m_fMinRadius = ClampToSector(m_fMinRadius);
    PlayEnvironment();
}

// Mirrors the minimum's rule without a restart: lowering 50 by 45 with a minimum of 10 gives 10.1,
// sent to the sound under its present handle.
void CQelPLSound::ControlRadiusMax(float fDelta)
{
    m_fMaxRadius += fDelta;
    if (m_fMaxRadius < m_fMinRadius)
        m_fMaxRadius = m_fMinRadius + 0.1f;
    m_fMaxRadius = ClampToSector(m_fMaxRadius);
    CQelSoundManager::GetInstance()->SetMinMaxDistance(m_hSound, m_fMinRadius, m_fMaxRadius);
}
