#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSoundNode.h"

#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

QEL_DEFINE_FREELIST(CQelDTCinematicSoundNode)

void CQelDTCinematicSoundNode::SetData(unsigned char group, const char* file, RwV3d* position, float delay, int value)
{
    m_byChannelGroup = group;
    m_strFile = file ? file : "";
    if (position)
        m_vPos = *position;
    m_fDelay = delay;
    m_iValue = value;
}

void CQelDTCinematicSoundNode::Update(float time)
{
    if (!DelayPassed(m_fElapsed, time, m_fDelay))
        return;
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance(); sounds && !m_strFile.empty()) {
        sQelSoundPlayParameta request;
        request.hHandle = INVALID_SOUND_HANDLE;
        request.iChannelGroup = m_byChannelGroup;
        request.pcFileName = m_strFile.c_str();
        // A scene's music is the cinematic's: it outranks the world's themes.
        request.eBGM_Type = m_byChannelGroup == kGroupBGM ? BGM_TYPE_CINEMATIC : BGM_TYPE_LOCAL_THEME;
        request.byFlag = 0;
        request.bLoop = 0;
        request.fVolume = 1.0f;
        request.fSecondFactor = 1.0f;
        request.fXPos = m_vPos.x;
        request.fYPos = m_vPos.y;
        request.fZPos = m_vPos.z;
        request.fMinDistance = 10.0f;
        request.fMaxDistance = 50.0f;
        sounds->Play(&request);
    }
    Finish();
}
