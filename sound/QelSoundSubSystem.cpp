// The sound sub-system.
#include "sound/QelSoundSubSystem.h"

#include "sound/QelFMODSoundPool.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelSoundEventHandler.h"

// Starts the event handler, fade manager and sound pool in that order and takes them down in
// reverse.
CQelSoundSubSystem::~CQelSoundSubSystem() = default;

bool CQelSoundSubSystem::Create()
{
    m_pEventHandler = new CQelSoundEventHandler();
    // Failure leaves the earlier services standing; the caller must call Destroy, as Init does
    // through Release.
    if (!m_pEventHandler->Create())
        return false;
    if (!CQelFadeInOut::CreateInstance())
        return false;
    return CQelFMODSoundPool::CreateInstance();
}

void CQelSoundSubSystem::Destroy()
{
    CQelFMODSoundPool::DestroyInstance();
    CQelFadeInOut::DestroyInstance();
    if (m_pEventHandler) {
        m_pEventHandler->Destroy();
        delete m_pEventHandler;
        m_pEventHandler = nullptr;
    }
}
