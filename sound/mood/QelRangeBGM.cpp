// Range music.
#include "sound/mood/QelRangeBGM.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "shared/maths/QelMath.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundLogic.h"
#include "sound/QelSoundManager.h"

namespace {

// Plays the music of one registered circle at a time, chosen by the avatar's distance from the
// centres. A check every 2 seconds first drops the playing circle if the avatar has left it, then
// looks for a new one if nothing plays. The playing state is held twice, in m_hPlayingHandle and
// in the hHandle of its circle, and the two must be set and cleared together. The end of a piece
// is sent out as a music event; no handle is stopped here.
constexpr float kRangeCheckSeconds = 2.0f;

unsigned int PlayRangeMusic(const std::string& file)
{
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_BGM;
    request.pcFileName = file.c_str();
    request.eBGM_Type = BGM_TYPE_RANGE;
    CQelSoundManager::GetInstance()->Play(&request);
    return request.hHandle;
}

} // namespace

CQelRangeBGM::~CQelRangeBGM()
{
    Destory();
}

bool CQelRangeBGM::Create()
{
    return true;
}

void CQelRangeBGM::Destory()
{
    for (auto& [key, range] : m_mapRange)
        delete range;
    m_mapRange.clear();
}

void CQelRangeBGM::Update(float elapsedSeconds)
{
    // The countdown starts at 0, so the first update checks at once. The reset drops any
    // overshoot: 0.5 left minus 0.7 elapsed gives -0.2, and the next check is again a full 2
    // seconds away.
    m_fUpdateCountdown -= elapsedSeconds;
    if (m_fUpdateCountdown > 0.0f)
        return;
    m_fUpdateCountdown = kRangeCheckSeconds;
    // Leaving comes before searching, so an avatar that steps from one circle into another gets
    // the new music in the same check.
    Update_PlayingRangeBGM(elapsedSeconds);
    Update_PlayableRangeBGM(elapsedSeconds);
}

void CQelRangeBGM::Update_PlayingRangeBGM(float)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (m_hPlayingHandle == 0xFFFFFFFF || !avatar)
        return;
    RwV3d at = avatar->GetPosition();
    for (auto& [key, range] : m_mapRange) {
        if (range->hHandle != m_hPlayingHandle)
            continue;
        // The edge counts as outside here and in the search below: with radius 10, distance 10
        // ends the piece and cannot start it again.
        if (CQelMath::GetLength(at, range->vPosition) >= range->fRadius) {
            m_hPlayingHandle = 0xFFFFFFFF;
            range->hHandle = 0xFFFFFFFF;
            CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_END_RANGE);
        }
        return;
    }
}

void CQelRangeBGM::Update_PlayableRangeBGM(float)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (m_hPlayingHandle != 0xFFFFFFFF || !avatar)
        return;
    RwV3d at = avatar->GetPosition();
    // Where circles overlap, the lowest key wins. A circle whose music does not start is passed
    // over and tried again at the next check.
    for (auto& [key, range] : m_mapRange) {
        if (!(range->fRadius > CQelMath::GetLength(at, range->vPosition)))
            continue;
        unsigned int handle = PlayRangeMusic(range->strFileName);
        if (handle == 0xFFFFFFFF)
            continue;
        m_hPlayingHandle = handle;
        range->hHandle = handle;
        return;
    }
}

void CQelRangeBGM::RangeBGM_Register(unsigned int key, const char* file, float radius, RwV3d* centre)
{
    if (m_mapRange.count(key)) {
        RWS_ASSERT(false, "Already exist same key : " << key);
        return;
    }
    // The map owns this entry. A null file becomes an empty name and a null centre the origin.
    auto* range = new sRANGE_BGM{0xFFFFFFFF, file ? file : "", radius, centre ? *centre : RwV3d{0, 0, 0}};
    m_mapRange[key] = range;
}

void CQelRangeBGM::RangeBGM_Unregister(unsigned int key)
{
    auto it = m_mapRange.find(key);
    if (it == m_mapRange.end())
        return;
    sRANGE_BGM* range = it->second;
    // An idle circle also holds 0xFFFFFFFF, so without the first test removing one while nothing
    // plays would send the end event.
    if (m_hPlayingHandle != 0xFFFFFFFF && range->hHandle == m_hPlayingHandle) {
        m_hPlayingHandle = 0xFFFFFFFF;
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_END_RANGE);
    }
    m_mapRange.erase(it);
    delete range;
}

void CQelRangeBGM::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSoundAddListRangeBGM) {
        auto* item = static_cast<sQelSoundRangeBGM_AddList*>(msg.pData);
        // The new key goes back to the requester, since the delete message must carry it to remove
        // the circle.
        unsigned int key = Logic_GetNewSoundHandle();
        if (item->phResultHandle)
            *item->phResultHandle = key;
        RangeBGM_Register(key, item->pcFileName, item->fRadius, item->pPosition);
    } else if (msg.Id == g_EventSoundDelListRangeBGM) {
        RangeBGM_Unregister(*static_cast<unsigned int*>(msg.pData));
    } else if (msg.Id == g_EventSoundEventMusic) {
        if (*static_cast<unsigned char*>(msg.pData) != SOUND_MUSIC_RANGE_ENDED || m_hPlayingHandle == 0xFFFFFFFF)
            return;
        // The piece has already ended, so both handles are forgotten without a further event; a
        // circle the avatar still stands in may start again at the next check.
        for (auto& [key, range] : m_mapRange) {
            if (range->hHandle == m_hPlayingHandle) {
                range->hHandle = 0xFFFFFFFF;
                break;
            }
        }
        m_hPlayingHandle = 0xFFFFFFFF;
    }
}
