// The sound layer's shared vocabulary: channel groups, BGM types, play
// requests, volume and pitch factors and the numbered results callers see.
#pragma once

#include <cstdint>

constexpr unsigned int INVALID_SOUND_HANDLE = 0xFFFFFFFF;

enum eChannelGroupType {
    CHANNEL_GROUP_FIRST = 0,
    CHANNEL_GROUP_UI_SOUND = 0,
    CHANNEL_GROUP_JINGLE_MUSIC = 1,
    CHANNEL_GROUP_FLASH_MUSIC = 2,
    CHANNEL_GROUP_BGM = 3,
    CHANNEL_GROUP_AVATAR_VOICE_SOUND = 4,
    CHANNEL_GROUP_AVATAR_EFFECT_SOUND = 5,
    CHANNEL_GROUP_VOICE_SOUND = 6,
    CHANNEL_GROUP_EFFECT_SOUND = 7,
    CHANNEL_GROUP_OBJECT_MUSIC = 8,
    CHANNEL_GROUP_AMBIENT_MUSIC = 9,
    CHANNEL_GROUP_WEATHER_EFFECT_SOUND = 10,
    CHANNEL_GROUP_WEATHER_MUSIC = 11,
    CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE = 12,
    NUM_CHANNEL_GROUP = 13,
};

inline bool IsValidChannelGroup(int group)
{
    return group >= CHANNEL_GROUP_FIRST && group < NUM_CHANNEL_GROUP;
}

enum eBGMType {
    BGM_TYPE_SHARE_THEME = 0,
    BGM_TYPE_LOCAL_THEME = 1,
    BGM_TYPE_MAIN_THEME = 2,
    BGM_TYPE_RANGE = 3,
    BGM_TYPE_PVP = 4,
    BGM_TYPE_RANKBATTLE = 5,
    BGM_TYPE_THEME_BGM = 6,
    BGM_TYPE_SERVER_PLAYED = 7,
    BGM_TYPE_CINEMATIC = 8,
    NUM_BGM_TYPE = 9,
    BGM_TYPE_NONE = 10,
};

// Results of CQelSoundManager::Play and its relatives.
enum eSoundResult : unsigned int {
    SOUNDRESULT_OK = 0,
    SOUNDRESULT_RECOVERY_FROM_FADE_OUT = 1,
    SOUNDRESULT_FAIL_CREATE_SOUND = 2,
    SOUNDRESULT_FAIL_PLAY = 3,
    SOUNDRESULT_INVALID_CHANNEL_GROUP = 4,
    SOUNDRESULT_NOT_EXIST_SOUND = 5,
    SOUNDRESULT_OUT_OF_GROUP_RANGE = 6,
    SOUNDRESULT_MORE_THAN_DUPLICATION = 7,
    SOUNDRESULT_ALREADY_PLAYING = 8,
    SOUNDRESULT_EMPTY_FILENAME = 9,
    SOUNDRESULT_DUPLICATION_TOO_LATE = 10,
    SOUNDRESULT_FULL_3D_CHANNELS = 11,
    SOUNDRESULT_NOT_EXIST_FILE = 12,
    SOUNDRESULT_PROHIBITED_GROUP = 13,
    SOUNDRESULT_FLASH_MUSIC_GROUP = 14,
    SOUNDRESULT_REFUSED_BY_GROUP = 15,
    // The environment sound is still beyond its range: it stays where it waits.
    // Departure [environment-sound-waits-out-of-range]: this answer replaces the success the design gives for a
    // sound still out of range, after which the frame update would drop it from its waiting list and never replay it.
    SOUNDRESULT_OUT_OF_RANGE = 16,
};

enum eStoreResult {
    STORE_RESULT_STORED = 0,
    STORE_RESULT_QUEUED = 1,
    STORE_RESULT_REFUSED = 2,
};

enum eSoundState {
    SOUND_STATE_NEW = 0,
    SOUND_STATE_PLAYING = 1,
    SOUND_STATE_FADE_IN = 2,
    SOUND_STATE_FADE_OUT = 3,
    SOUND_STATE_WAITING = 4,
};

struct sQelVolume {
    float fVolume = 1.0f;
    float fFadeVolume = 1.0f;
    float fThirdVolume = 1.0f;
};

struct sQelPitch {
    float fPitch = 1.0f;
    float fSecondPitch = 1.0f;
    float fSlowMotionRate = 1.0f;
};

struct sQelSoundPlayParameta {
    unsigned int hHandle = INVALID_SOUND_HANDLE;
    int iChannelGroup = CHANNEL_GROUP_UI_SOUND;
    const char* pcFileName = nullptr;
    int eBGM_Type = BGM_TYPE_SHARE_THEME;
    std::uint8_t byFlag = 0;
    std::uint8_t bLoop = 0;
    float fVolume = 1.0f;
    float fSecondFactor = 1.0f;
    float fXPos = 0.0f;
    float fYPos = 0.0f;
    float fZPos = 0.0f;
    float fMinDistance = 10.0f;
    float fMaxDistance = 50.0f;
};
