// CQelPLSoundBGM: one radius serves as both distances.
#include "presentation/world/environment/QelPLSoundBGM.h"

#include <string>

#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"

// Registers a named piece of music with the range music and keeps the handle it gets back.
// PlaySound obtains m_hSound; moves and radius changes are then sent on through ChangeRange, which
// does nothing without a handle; Destroy gives the handle up.
CQelPLSoundBGM::CQelPLSoundBGM()
{
    m_uiClassType = PLENTITY_SOUND_BGM;
    m_uiLayer = 8;
    m_uiFlags = 0x20;
}

CQelPLSoundBGM::~CQelPLSoundBGM()
{
    Destroy();
}

int CQelPLSoundBGM::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    CQelPLPlaced<CQelPLEntity>::SetPosition(pParam->pPos);
    return 1;
}

void CQelPLSoundBGM::Destroy()
{
    // Clearing the handle afterwards lets the destructor call Destroy again without a second
    // removal.
    if (m_hSound != kNoHandle)
        CQelSoundEventGenerator::SendRangeBGM_DelList(m_hSound);
    m_hSound = kNoHandle;
}

void CQelPLSoundBGM::ChangeRange()
{
    if (m_hSound == kNoHandle)
        return;
    const std::string file = "BGM\\" + m_strName;
    RwV3d pos = GetPlacedPosition();
    CQelSoundEventGenerator::SendRangeBGM_ChangeParam(m_hSound, file.c_str(), m_fRadius, &pos);
}

void CQelPLSoundBGM::SetPosition(const RwV3d* pPos)
{
    CQelPLPlaced<CQelPLEntity>::SetPosition(pPos);
    ChangeRange();
}

void CQelPLSoundBGM::ControlRadiusMin(float fDelta)
{
    m_fRadius = ClampToSector(m_fRadius + fDelta);
    m_fMinRadius = m_fMaxRadius = m_fRadius;
    ChangeRange();
}

unsigned int CQelPLSoundBGM::PlaySound(const char* pName)
{
    // The name is kept even when sound is unusable and 2 is returned.
    StoreName(pName != nullptr ? pName : "");
    if (!CQelSoundManager::IsUsableSound())
        return 2;
    const std::string file = "BGM\\" + m_strName;
    RwV3d pos = GetPlacedPosition();
    // Preset so that an add which writes no handle reads as a failure.
    unsigned int hKey = kNoHandle;
    CQelSoundEventGenerator::SendRangeBGM_AddList(&hKey, file.c_str(), m_fRadius, &pos);
    m_hSound = hKey;
    return hKey != kNoHandle ? 0 : 2;
}
