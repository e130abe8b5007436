// Sends the sound messages; silent while sound is unusable.
#pragma once

#include "engine/types/RwV3d.h"

// Lets the rest of the sound layer send messages without knowing their ids or payload layouts. The
// calls are static and keep no state.
class CQelSound;
struct sFadeInOut;

class CQelSoundEventGenerator
{
public:
    static void SendReleaseSound(CQelSound* sound);
    static void SendFinishFade(sFadeInOut& fade);
    static void SendEventMusic(unsigned char code);
    static void SendMusicRestItem(unsigned char group, float seconds, unsigned char bgmType);
    // Nonzero turns slow motion on, zero turns it off.
    static void SendKnockdown(int on);
    // The pointers are handed on as they are and must stay valid throughout the call.
    static void SendRangeBGM_AddList(unsigned int* key, const char* file, float radius, RwV3d* position);
    static void SendRangeBGM_DelList(unsigned int key);
    static void SendRangeBGM_ChangeParam(unsigned int key, const char* file, float radius, RwV3d* position);
    static void SendShareBGM_AddList(const char* file);
    static void SendShareBGM_DeleteAllList();
    static void SendReleaseObjectGroup();
};
