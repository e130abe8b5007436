// The sound layer's messages and their payloads.
#pragma once

#include "core/RwsEventId.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

// Declares the message ids, the registration table and the payload layouts that senders and
// receivers share. A message carries its payload as an untyped pointer, so both sides must agree
// on the type that belongs to each id.
extern RWS::CEventId g_EventSoundReleaseSound;
extern RWS::CEventId g_EventSoundFinishFade;
extern RWS::CEventId g_EventSoundEventMusic;
extern RWS::CEventId g_EventSoundRestTime;
extern RWS::CEventId g_EventSoundKnockdown;
extern RWS::CEventId g_EventSoundMinMaxRate;
extern RWS::CEventId g_EventSoundAddListRangeBGM;
extern RWS::CEventId g_EventSoundDelListRangeBGM;
extern RWS::CEventId g_EventSoundChangeListRangeBGM;
extern RWS::CEventId g_EventSoundAddListShareBGM;
extern RWS::CEventId g_EventSoundDeleteAllListShareBGM;
extern RWS::CEventId g_EventSoundShareBGMPlayRate;
extern RWS::CEventId g_EventSoundReleaseObjectGroup;

// Every sound message with its two registration strings.
struct sSoundEventEntry {
    // Points at the global id itself, so registration works on the object that senders and
    // handlers use.
    RWS::CEventId* pId;
    const char* pcName;
    const char* pcFormat;
};
extern const sSoundEventEntry g_aSoundEvents[13];

// Music codes carried by g_EventSoundEventMusic.
enum eSoundMusicCode : std::uint8_t {
    // Travels as a single byte. CQelSoundEventHandler acts on 0, 1, 14 and 15 and lets the other
    // codes pass.
    SOUND_MUSIC_FADE_OUT_BGM = 0,
    SOUND_MUSIC_FADE_IN_BGM = 1,
    SOUND_MUSIC_MUTE_ALL = 14,
    SOUND_MUSIC_UNMUTE_ALL = 15,
    SOUND_MUSIC_STOP_THEME = 16,
    SOUND_MUSIC_THEME_ONCE = 17,
    SOUND_MUSIC_THEME_LOOP = 18,
    SOUND_MUSIC_STOP_SERVER = 19,
    SOUND_MUSIC_END_RANGE = 26,
    SOUND_MUSIC_RANGE_ENDED = 27,
};

struct sQelSoundRestTime {
    // The generator fills this by position, so the field order must match its initializer.
    std::uint8_t byChannelGroup;
    float fRestTime;
    std::uint8_t byBGMType;
};

struct sQelSoundRangeBGM_AddList {
    // Address of the sender's own variable, passed through uncopied.
    unsigned int* phResultHandle;
    const char* pcFileName;
    float fRadius;
    RwV3d* pPosition;
};

struct sQelSoundRangeBGM_ChangeParam {
    unsigned int hHandle;
    const char* pcFileName;
    float fRadius;
    // The sender's pointer, not a copy of the position.
    RwV3d* pPosition;
};
