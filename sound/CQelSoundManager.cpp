// Request checks and the handles of started sounds.
#include "sound/CQelSoundManager.h"

// Checks a play request in a fixed order (file name, group range, prohibition, group 2) and
// records an accepted one in a map under a new handle, which goes back to the caller in the
// request. Stop erases that record and resets the caller's handle. One function-local instance
// holds the map, the handle counter and the prohibition flags.
CQelSoundManager* CQelSoundManager::GetInstance()
{
    static CQelSoundManager instance;
    return &instance;
}

int CQelSoundManager::Play(sQelSoundPlayParameta* request)
{
    if (!request || !request->szFileName || !*request->szFileName)
        return RESULT_NO_FILE_NAME;
    if (request->nChannelGroup < 0 || request->nChannelGroup >= kGroupCount)
        return RESULT_BAD_GROUP;
    if (m_bProhibited[request->nChannelGroup])
        return RESULT_GROUP_PROHIBITED;
    if (request->nChannelGroup == 2)
        return RESULT_GROUP_TWO;
    // Changes the caller's request: min 50 with max 10 becomes 9.99.
    if (request->fMinDistance >= request->fMaxDistance)
        request->fMinDistance = request->fMaxDistance - 0.01f;
    const unsigned int handle = m_nNextHandle++;
    // 0xFFFFFFFF means no sound to Stop, so it is never handed out.
    if (m_nNextHandle == 0xFFFFFFFF)
        m_nNextHandle = 1;
    m_Playing[handle] = Playing{request->szFileName, request->nChannelGroup, request->uLoop == 1};
    request->hHandle = handle;
    return RESULT_OK;
}

void CQelSoundManager::Stop(unsigned int& handle)
{
    if (handle == 0xFFFFFFFF)
        return;
    m_Playing.erase(handle);
    handle = 0xFFFFFFFF;
}

void CQelSoundManager::SetGroupProhibited(int group, bool prohibited)
{
    if (group >= 0 && group < kGroupCount)
        m_bProhibited[group] = prohibited;
}
