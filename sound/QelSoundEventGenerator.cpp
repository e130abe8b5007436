// Sound messages go out synchronously, and only while sound is usable.
#include "sound/QelSoundEventGenerator.h"

#include "core/RwsMsg.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"

namespace {

// Packs each message's arguments into a payload and passes it to Send, which drops it while sound
// is unusable and otherwise delivers it before returning. Many payloads are addresses of
// parameters or locals, so they live only as long as the call; a receiver that needs the data
// later must copy it.
void Send(RWS::CEventId& id, void* payload)
{
    if (!CQelSoundManager::IsUsableSound())
        return;
    RWS::CMsg msg(id, payload);
    RWS::_SendMsg(msg);
}

} // namespace

void CQelSoundEventGenerator::SendReleaseSound(CQelSound* sound)
{
    // The sound itself is the payload, not the address of the pointer.
    Send(g_EventSoundReleaseSound, sound);
}

void CQelSoundEventGenerator::SendFinishFade(sFadeInOut& fade)
{
    Send(g_EventSoundFinishFade, &fade);
}

void CQelSoundEventGenerator::SendEventMusic(unsigned char code)
{
    Send(g_EventSoundEventMusic, &code);
}

void CQelSoundEventGenerator::SendMusicRestItem(unsigned char group, float seconds, unsigned char bgmType)
{
    sQelSoundRestTime item{group, seconds, bgmType};
    Send(g_EventSoundRestTime, &item);
}

void CQelSoundEventGenerator::SendKnockdown(int on)
{
    // The receiver reads an int here, whereas the music code is read as one unsigned char.
    Send(g_EventSoundKnockdown, &on);
}

void CQelSoundEventGenerator::SendRangeBGM_AddList(unsigned int* key, const char* file, float radius, RwV3d* position)
{
    sQelSoundRangeBGM_AddList item{key, file, radius, position};
    Send(g_EventSoundAddListRangeBGM, &item);
}

void CQelSoundEventGenerator::SendRangeBGM_DelList(unsigned int key)
{
    Send(g_EventSoundDelListRangeBGM, &key);
}

void CQelSoundEventGenerator::SendRangeBGM_ChangeParam(unsigned int key, const char* file, float radius,
                                                       RwV3d* position)
{
    sQelSoundRangeBGM_ChangeParam item{key, file, radius, position};
    Send(g_EventSoundChangeListRangeBGM, &item);
}

void CQelSoundEventGenerator::SendShareBGM_AddList(const char* file)
{
    // A null name sends no message at all.
    if (!file)
        return;
    // The payload is the address of the pointer, so a receiver gets a const char** and must
    // dereference it once to reach the name.
    Send(g_EventSoundAddListShareBGM, &file);
}

void CQelSoundEventGenerator::SendShareBGM_DeleteAllList()
{
    Send(g_EventSoundDeleteAllListShareBGM, nullptr);
}

void CQelSoundEventGenerator::SendReleaseObjectGroup()
{
    Send(g_EventSoundReleaseObjectGroup, nullptr);
}
