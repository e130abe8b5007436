// Sound node: plays its file as an interface sound and keeps it at the spot.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeSound.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "shared/io/QelSerializer.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

// Plays one sound file and holds its handle while it lasts. The controller loads the node and sets
// its position before Create, so SetPosition stores the place and moves a sound only if one is
// held. Create stops any former sound, starts the new one and sends it the stored position;
// Destory stops it, and the destructor does the same.
CQelSLCENodeSound::~CQelSLCENodeSound()
{
    Destory();
}

void CQelSLCENodeSound::Create()
{
    if (m_strSoundFile.empty()) {
        RWS_ASSERT(false, "[CQelSLCENodeSound] Not Load Data");
        return;
    }
    Destory();
    m_hSound = Logic_PlayGUISound(m_strSoundFile.c_str());
    SetPosition(m_vPos);
}

void CQelSLCENodeSound::Destory()
{
    if (m_hSound != INVALID_SOUND_HANDLE)
        if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
            sounds->Stop(m_hSound);
    m_hSound = INVALID_SOUND_HANDLE;
}

bool CQelSLCENodeSound::Load(CQelSerializer& in)
{
    // Read past so that the flag after it comes from the right bytes; Save fills this slot with
    // the current position.
    RwV3d unused{};
    // The file's own position gives way to the controller's spot.
    return CQelSLCENode::Load(in) && Read(in, m_strSoundFile) && Read(in, m_iValue) && Read(in, unused) &&
           Read(in, m_byFlag);
}

void CQelSLCENodeSound::Save(CQelSerializer& out) const
{
    CQelSLCENode::Save(out);
    out << m_strSoundFile.c_str() << static_cast<int>(m_iValue) << m_vPos.x << m_vPos.y << m_vPos.z << m_byFlag;
}

void CQelSLCENodeSound::SetPosition(const RwV3d& pos)
{
    m_vPos = {pos.x + m_vOffset.x, pos.y + m_vOffset.y, pos.z + m_vOffset.z};
    if (m_hSound == INVALID_SOUND_HANDLE)
        return;
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
        sounds->SetSoundPosition(m_hSound, m_vPos.x, m_vPos.y, m_vPos.z);
}
