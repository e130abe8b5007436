/*
 * Holds one sound until its delay has passed, then plays it from Update and finishes in the same
 * call, so it is started once.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSoundNode.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "sound/QelSoundDefine.h"

QEL_DEFINE_FREELIST(CQelDTCinematicSoundNode)

void CQelDTCinematicSoundNode::SetData(unsigned char group, const char* file, RwV3d* position, float delay, int value)
{
    m_byChannelGroup = group;
    m_strFile = file ? file : "";
    // Without a position the stored one stays, which is the origin by default.
    if (position)
        m_vPos = *position;
    m_fDelay = delay;
    m_iValue = value;
}

void CQelDTCinematicSoundNode::Update(float time)
{
    if (!DelayPassed(m_fElapsed, time, m_fDelay))
        return;
    // A scene's music is the cinematic's: it outranks the world's themes.
    Logic_PlaySound(m_byChannelGroup, m_strFile.c_str(), m_vPos,
                    m_byChannelGroup == kGroupBGM ? BGM_TYPE_CINEMATIC : BGM_TYPE_LOCAL_THEME);
    Finish();
}
