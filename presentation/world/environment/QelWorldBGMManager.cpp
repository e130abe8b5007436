// CQelWorldBGMManager: a failed request leaves the id at -1, so the next
// message with the same id tries again.
#include "presentation/world/environment/QelWorldBGMManager.h"

#include <string>

#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/environment/QelPLSoundFieldProp.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/core/QelFieldProp.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"

// Turns world-effect messages into sound requests. The constructor links the object to the world
// state control; HandleEvents then passes the music id and the environment id of a message through
// Change, which keeps, stops or replaces a sound, and rebuilds the shared list. One id and one
// handle per sound carry the state between messages and are set together. Delete resets them and
// unlinks, so when the destructor runs it again there is no sound left to stop and no link to
// undo.
CQelWorldBGMManager* g_pQelWorldBGMManager = nullptr;

CQelWorldBGMManager::CQelWorldBGMManager()
{
    CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
    m_bLinked = true;
}

CQelWorldBGMManager::~CQelWorldBGMManager()
{
    Delete();
}

void CQelWorldBGMManager::Delete()
{
    CQelSoundManager* pSound = CQelSoundManager::GetInstance();
    if (m_hMusic != kNoHandle)
        pSound->Stop(m_hMusic);
    if (m_hEnv != kNoHandle)
        pSound->Stop(m_hEnv);
    m_hMusic = m_hEnv = kNoHandle;
    m_iMusicId = m_iEnvId = -1;
    CQelSoundEventGenerator::SendShareBGM_DeleteAllList();
    if (m_bLinked)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    m_bLinked = false;
}

// The dynamic_cast gives null for a missing entry as well as for one of another property type, so
// callers need a single null check.
const CQelPLSoundFieldProp* CQelWorldBGMManager::Names(const char* pPropName)
{
    CQelPLPropertyContainer* pProperties = CQelPLPropertyContainer::GetInstance();
    return pProperties != nullptr
               ? dynamic_cast<const CQelPLSoundFieldProp*>(pProperties->GetProperty(PLENTITY_SOUND, pPropName))
               : nullptr;
}

void CQelWorldBGMManager::Change(std::int32_t iId, const char* pPropName, const char* pError, int iGroup, int bLoop,
                                 std::int32_t& iCurrent, unsigned int& hCurrent)
{
    // This also ends a repeated -1, because iCurrent is -1 while nothing plays.
    if (iId == iCurrent)
        return;
    const CQelPLSoundFieldProp* pNames = iId != -1 ? Names(pPropName) : nullptr;
    const char* pName = pNames != nullptr ? pNames->GetSoundName(iId) : nullptr;
    CQelSoundManager* pSound = CQelSoundManager::GetInstance();
    // Two cases meet here: id -1 asks for silence and is not reported, any other id without a name
    // gets a warning. Both stop the old sound.
    if (pName == nullptr) {
        if (iId != -1)
            RWS_WARNING(false, pError << iId << ")");
        if (hCurrent != kNoHandle)
            pSound->Stop(hCurrent);
        iCurrent = -1;
        hCurrent = kNoHandle;
        return;
    }
    // Its channel group replaces what it plays.
    const std::string file = std::string("BGM\\") + pName;
    sQelSoundPlayParameta request;
    request.iChannelGroup = iGroup;
    // Points into file, which therefore has to live until Play has returned.
    request.pcFileName = file.c_str();
    request.eBGM_Type = 1;
    request.bLoop = static_cast<std::uint8_t>(bLoop);
    // A result of 0 counts as success, and only then is request.hHandle kept.
    const bool bPlays = pSound->Play(&request) == 0;
    iCurrent = bPlays ? iId : -1;
    hCurrent = bPlays ? request.hHandle : kNoHandle;
}

void CQelWorldBGMManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const auto& prop = *static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    Change(prop.m_iBgmId, "FIELD_SOUND_BGM", "FIELD BGM ERROR.(", CHANNEL_GROUP_BGM, 0, m_iMusicId, m_hMusic);
    Change(prop.m_iEnvSoundId, "FIELD_SOUND_ENV", "FIELD ENV ERROR.(", CHANNEL_GROUP_AMBIENT_MUSIC, 1, m_iEnvId,
           m_hEnv);
    // Emptied before the adds so that no entry of the previous area remains. Unlike the two
    // sounds, the list is rebuilt on each accepted message, even when its ids are the same.
    CQelSoundEventGenerator::SendShareBGM_DeleteAllList();
    const CQelPLSoundFieldProp* pShared = Names("FIELD_SOUND_SHARE");
    for (const std::int32_t iId : prop.m_aiShareBgmId) {
        if (iId == -1)
            continue;
        const char* pName = pShared != nullptr ? pShared->GetSoundName(iId) : nullptr;
        if (pName == nullptr) {
            RWS_WARNING(false, "FIELD SHARE ERROR.(" << iId << ")");
            continue;
        }
        const std::string file = std::string("BGM\\") + pName;
        CQelSoundEventGenerator::SendShareBGM_AddList(file.c_str());
    }
}
