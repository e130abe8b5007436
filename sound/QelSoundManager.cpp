// The sound manager: set-up of the FMOD system and the groups, the play
// request, channel hand-over when all channels are busy, and the per-frame update.
#include "sound/QelSoundManager.h"

#include "core/RwsDebugStream.h"
#include "port/audio/fmod.hpp"
#include "sound/QelBGMGroup.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelJingleGroup.h"
#include "sound/QelMusicGroup.h"
#include "sound/QelObjectGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundDSP.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundLogic.h"
#include "sound/QelSoundSubSystem.h"
#include "sound/QelWeatherGroup.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Turns play requests into FMOD channels and looks after them frame by frame. Init brings up the
// system, then the fade and event services, then one group object per row of kGroups. Play vets a
// request through CanPlay, opens the file in the manner its row names, starts the channel paused
// and lets the group's StoreSound decide whether it is heard. Update lets the groups do their work
// and offers the channels that came free to waiting object sounds. The system pointer, root path,
// master volume and playing handles are shared through CQelSoundGlobal, and a null system pointer
// means that sound is off.
constexpr unsigned int kRequiredVersion = 0x11010;
// Used twice: as the channel count given to FMOD in Init and as the level at which CanPlay starts
// taking channels from other groups. The two must stay equal.
constexpr int kMaxChannels = 512;
// Caps the voice and effect groups taken together. Object music is 3D as well but is not counted
// against it.
constexpr int kMax3DChannels = 40;
constexpr unsigned int kMode2D = FMOD_2D;
constexpr unsigned int kMode3D = FMOD_3D | FMOD_3D_WORLDRELATIVE | FMOD_3D_LINEARROLLOFF;

// Picks the class MakeGroup builds. Several casts in this class depend on it: the object music row
// must stay GROUP_OBJECT, and a group that answers with a fade-out recovery must be GROUP_WEATHER.
enum eGroupClass {
    GROUP_PLAIN,
    GROUP_JINGLE,
    GROUP_MUSIC,
    GROUP_BGM,
    GROUP_OBJECT,
    GROUP_WEATHER,
};

// Tells OpenForGroup how to open a group's files: fully loaded or streamed, flat or placed in
// space. OPEN_NEVER falls to its error branch.
enum eOpenAs {
    OPEN_SOUND_2D,
    OPEN_STREAM_2D,
    OPEN_SOUND_3D,
    OPEN_STREAM_3D,
    OPEN_NEVER,
};

// The fixed traits of one group. The name goes to FMOD and comes back through GetGroupName; the
// duplication value is handed unchanged to the group's Create.
struct sGroupEntry {
    const char* pcName;
    eGroupClass eClass;
    unsigned int uiDuplication;
    eOpenAs eOpen;
};

// One row per eChannelGroupType, in index order.
constexpr sGroupEntry kGroups[NUM_CHANNEL_GROUP] = {
    {"CHANNEL_GROUP_UI_SOUND", GROUP_PLAIN, 0, OPEN_SOUND_2D},
    {"CHANNEL_GROUP_JINGLE_MUSIC", GROUP_JINGLE, 0, OPEN_STREAM_2D},
    {"CHANNEL_GROUP_FLASH_MUSIC", GROUP_MUSIC, 1, OPEN_NEVER},
    {"CHANNEL_GROUP_BGM", GROUP_BGM, 1, OPEN_STREAM_2D},
    {"CHANNEL_GROUP_AVATAR_VOICE_SOUND", GROUP_PLAIN, 3, OPEN_SOUND_3D},
    {"CHANNEL_GROUP_AVATAR_EFFECT_SOUND", GROUP_PLAIN, 3, OPEN_SOUND_3D},
    {"CHANNEL_GROUP_VOICE_SOUND", GROUP_PLAIN, 3, OPEN_SOUND_3D},
    {"CHANNEL_GROUP_EFFECT_SOUND", GROUP_PLAIN, 3, OPEN_SOUND_3D},
    {"CHANNEL_GROUP_OBJECT_MUSIC", GROUP_OBJECT, 0, OPEN_STREAM_3D},
    {"CHANNEL_GROUP_AMBIENT_MUSIC", GROUP_MUSIC, 1, OPEN_STREAM_2D},
    {"CHANNEL_GROUP_WEATHER_EFFECT_SOUND", GROUP_PLAIN, 0, OPEN_SOUND_2D},
    {"CHANNEL_GROUP_WEATHER_MUSIC", GROUP_WEATHER, 1, OPEN_STREAM_2D},
    {"CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE", GROUP_PLAIN, 0, OPEN_SOUND_2D},
};

// The caller owns the new group; CreateChannelGroups stores it and Release deletes it. GROUP_PLAIN
// has no case of its own and is served by the default.
CQelChannelGroup* MakeGroup(int index)
{
    switch (kGroups[index].eClass) {
    case GROUP_JINGLE: return new CQelJingleGroup(index);
    case GROUP_MUSIC: return new CQelMusicGroup(index);
    case GROUP_BGM: return new CQelBGMGroup(index);
    case GROUP_OBJECT: return new CQelObjectGroup(index);
    case GROUP_WEATHER: return new CQelWeatherGroup(index);
    default: return new CQelChannelGroup(index);
    }
}

// The test is a plain index range, so the 3D groups must stay next to each other. It has to agree
// with the rows of kGroups that open in 3D, because Play calls Place3D for just the groups named
// here.
bool Is3DGroup(int group)
{
    return group >= CHANNEL_GROUP_AVATAR_VOICE_SOUND && group <= CHANNEL_GROUP_OBJECT_MUSIC;
}

// Backs the pointer GetGroupName returns, so each call overwrites the name given out by the one
// before.
char s_chGroupName[256];

// Marks that OpenForGroup has not finished the request. SOUNDRESULT_OK cannot serve for this,
// since a sound put to sleep ends the request with that very code.
constexpr unsigned int kNotEnded = 0xFFFFFFFF;

} // namespace

// Runs for the single static instance at program exit. Release may already have been called by
// then, which does no harm because it clears each pointer it frees.
CQelSoundManager::~CQelSoundManager()
{
    Release();
}

CQelSoundManager* CQelSoundManager::GetInstance()
{
    static CQelSoundManager instance;
    return &instance;
}

bool CQelSoundManager::IsUsableSound()
{
    return CQelSoundGlobal::m_pFMODSystem != nullptr;
}

// Each step that later code cannot do without ends in Release and false on failure, so a failed
// Init leaves the system pointer null and IsUsableSound false. The stream buffer and 3D settings
// are only logged when they fail, and playing goes on without them.
bool CQelSoundManager::Init(const char* root, float masterVolume, float dopplerScale, float distanceFactor,
                            float rolloffScale)
{
    // File names are appended to this root with nothing in between, so the root has to bring its
    // own trailing separator. A null root becomes an empty one.
    CQelSoundGlobal::m_strFilePath = root ? root : "";
    FMOD::System* system = nullptr;
    FMOD_RESULT result = FMOD::System_Create(&system);
    if (result != FMOD_OK) {
        Logic_QelSoundLog("CQelSoundManager::Init, FMOD Ex system fail to create", result);
        Release();
        return false;
    }
    // Published before the remaining steps, so that Release can find the system and close it if
    // one of them fails.
    CQelSoundGlobal::m_pFMODSystem = system;

    unsigned int version = 0;
    system->getVersion(&version);
    // The version is a packed hexadecimal number that grows with newer releases, so a plain
    // comparison is enough.
    if (version < kRequiredVersion) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "Error!  You are using an old version of FMOD %08x.  This program requires %08x\n", version,
                      kRequiredVersion);
        Logic_QelSoundLog(text);
        Release();
        return false;
    }
    if (system->init(kMaxChannels, FMOD_INIT_NORMAL, nullptr) != FMOD_OK) {
        Logic_QelSoundLog("CQelSoundManager::Init, fail to init FMOD system");
        Release();
        return false;
    }
    // Has to come before any stream is opened, as FMOD applies the size to streams opened
    // afterwards. The unit makes it 100 milliseconds of audio rather than a byte count.
    if (system->setStreamBufferSize(100, FMOD_TIMEUNIT_MS) != FMOD_OK)
        Logic_QelSoundLog("CQelSoundManager::Init, fail to set stream buffer size");
    if (system->set3DSettings(dopplerScale, distanceFactor, rolloffScale) != FMOD_OK)
        Logic_QelSoundLog("CQelSoundManager::Init, fail to set 3D setting");
    // Fatal when it fails, because the volume call below and CreateChannelGroups both use this
    // pointer unchecked.
    if (system->getMasterChannelGroup(&m_pMasterChannelGroup) != FMOD_OK) {
        Logic_QelSoundLog("CQelSoundManager::Init, fail to get master channel group");
        Release();
        return false;
    }
    CQelSoundGlobal::m_tMasterVolume.fVolume = Logic_GetFMODValidVolume(masterVolume);
    m_pMasterChannelGroup->setVolume(CQelSoundGlobal::m_tMasterVolume.fVolume);

    m_pSubSystem = new CQelSoundSubSystem();
    if (!m_pSubSystem->Create()) {
        Logic_QelSoundLog("CQelSoundManager::Init, fail to create sub system");
        Release();
        return false;
    }
    // The groups come after the sub-system, so the fade manager exists before any group can store
    // or stop a sound. Release takes them down in the opposite order.
    CreateChannelGroups();
    m_pDSP = new CQelSoundDSP();
    return true;
}

void CQelSoundManager::CreateChannelGroups()
{
    FMOD::System* system = CQelSoundGlobal::m_pFMODSystem;
    for (int index = 0; index < NUM_CHANNEL_GROUP; ++index) {
        m_apChannelGroup[index] = MakeGroup(index);
        FMOD::ChannelGroup* fmodGroup = nullptr;
        system->createChannelGroup(kGroups[index].pcName, &fmodGroup);
        // FMOD may fail to give a group. The group object is created all the same with a null FMOD
        // group, so the slot is never empty and the loops over m_apChannelGroup need no null
        // check.
        if (fmodGroup)
            m_pMasterChannelGroup->addGroup(fmodGroup);
        m_apChannelGroup[index]->Create(fmodGroup, kGroups[index].uiDuplication);
    }
}

// Tears down in the reverse order of Init and skips what is not there, which lets Init call it
// from any half-built state. The result is that of releasing the FMOD system, or FMOD_OK when
// there was none.
FMOD_RESULT CQelSoundManager::Release()
{
    if (m_pDSP) {
        m_pDSP->Destroy();
        delete m_pDSP;
        m_pDSP = nullptr;
    }
    // The loop variable is a reference to the slot, so setting it to null clears the array entry
    // itself and a second Release passes over it.
    for (CQelChannelGroup*& group : m_apChannelGroup) {
        if (group) {
            group->Destory();
            delete group;
            group = nullptr;
        }
    }
    if (m_pSubSystem) {
        m_pSubSystem->Destroy();
        delete m_pSubSystem;
        m_pSubSystem = nullptr;
    }
    if (m_pMasterChannelGroup)
        m_pMasterChannelGroup->release();
    m_pMasterChannelGroup = nullptr;
    // Done while the FMOD system is still open; the system goes last because the sounds, groups
    // and channels belong to it.
    CQelSound::Shutdown();
    FMOD_RESULT result = FMOD_OK;
    if (FMOD::System* system = CQelSoundGlobal::m_pFMODSystem) {
        system->close();
        result = system->release();
        CQelSoundGlobal::m_pFMODSystem = nullptr;
    }
    return result;
}

// The order matters: the groups run first so that channels can come free, waiting sounds are then
// offered those channels, fades move next, and FMOD's own update closes the frame with all those
// changes made.
void CQelSoundManager::Update(float elapsedSeconds)
{
    FMOD::System* system = CQelSoundGlobal::m_pFMODSystem;
    if (!system)
        return;
    // The channel count is taken on both sides of the group updates; the drop between them says
    // how many waiting sounds may try to return. With 12 channels before and 9 after, up to three
    // rounds run. If the count stayed level or rose, none does.
    int before = 0;
    system->getChannelsPlaying(&before, nullptr);
    for (CQelChannelGroup* group : m_apChannelGroup)
        group->Update(elapsedSeconds);
    int after = 0;
    system->getChannelsPlaying(&after, nullptr);
    auto* objects = static_cast<CQelObjectGroup*>(m_apChannelGroup[CHANNEL_GROUP_OBJECT_MUSIC]);
    for (int round = 0; round < before - after; ++round) {
        CQelSound* waiting = objects->GetReleasedSoundbyPriority();
        if (!waiting)
            continue;
        // Out of the list first: a replay either stores it, releases it, or
        // leaves it to wait again. Any answer but success ends the round.
        // Departure [environment-sound-waits-out-of-range]: a sound the replay did not take goes back to wait;
        // one the group refused was released by the replay and is gone.
        objects->SuccessRelay();
        unsigned int result = ReplayEnvironmentSound(waiting);
        if (result != SOUNDRESULT_OK) {
            if (result != SOUNDRESULT_REFUSED_BY_GROUP)
                objects->StoreReleasedSound(waiting);
            break;
        }
    }
    FMOD_VECTOR listener{};
    system->get3DListenerAttributes(0, &listener, nullptr, nullptr, nullptr);
    // FMOD holds the listener with x mirrored, so the sign is turned back before the object group
    // gets the position in the game's own coordinates.
    objects->PostUpdate(-listener.x, listener.y, listener.z);
    if (CQelFadeInOut* fade = CQelFadeInOut::GetInstance())
        fade->Update();
    system->update();
}

// Releases the sound and passes the code through, so a failing path fits in one return. The caller
// must not touch the sound afterwards.
unsigned int CQelSoundManager::FailRelease(CQelSound* sound, unsigned int code)
{
    sound->Release();
    return code;
}

// Adds up the four voice and effect groups and stops short of object music, which is why its upper
// bound is lower than that of Is3DGroup.
int CQelSoundManager::PlayingChannelsOf3DGroups()
{
    int total = 0;
    for (int group = CHANNEL_GROUP_AVATAR_VOICE_SOUND; group <= CHANNEL_GROUP_EFFECT_SOUND; ++group)
        total += m_apChannelGroup[group]->GetPlayingChannels();
    return total;
}

// Needs a live channel opened in 3D mode. The minus on x converts to FMOD's mirrored axis, and the
// requested distances are applied again because each new channel starts without them.
void CQelSoundManager::Place3D(CQelSound* sound)
{
    FMOD_VECTOR position{-sound->m_fXPos, sound->m_fYPos, sound->m_fZPos};
    FMOD_VECTOR velocity{0, 0, 0};
    sound->m_pFMODChannel->set3DAttributes(&position, &velocity);
    sound->SetMinMax(sound->m_fRequestedMinDistance, sound->m_fRequestedMaxDistance);
}

// On success the handle is written to request->hHandle and the result is SOUNDRESULT_OK. The same
// code comes back when sound is off, but then the handle is left as it was, so a caller should set
// it to a known value beforehand.
unsigned int CQelSoundManager::Play(sQelSoundPlayParameta* request)
{
    if (!IsUsableSound())
        return SOUNDRESULT_OK;
    int group = request->iChannelGroup;
    if (!IsValidChannelGroup(group)) {
        Logic_QelSoundLog("CQelSoundManager::CanPlay, Not exist channel group", group);
        return SOUNDRESULT_INVALID_CHANNEL_GROUP;
    }
    // Asked before CanPlay, because CanPlay is more than a question: it can take a channel from
    // another group or bring a fading weather sound back.
    if (m_apChannelGroup[group]->IsProhibition())
        return SOUNDRESULT_PROHIBITED_GROUP;
    if (group == CHANNEL_GROUP_FLASH_MUSIC)
        return SOUNDRESULT_FLASH_MUSIC_GROUP;
    unsigned int can = CanPlay(request);
    // The same file was still fading out in the weather group and has been turned round there. No
    // new sound is made; the caller gets the handle of the one already playing.
    if (can == SOUNDRESULT_RECOVERY_FROM_FADE_OUT) {
        request->hHandle = static_cast<CQelWeatherGroup*>(m_apChannelGroup[group])->GetRecoverySoundHandle();
        return SOUNDRESULT_OK;
    }
    if (can != SOUNDRESULT_OK)
        return can;
    // FMOD needs the minimum distance below the maximum. With both at 10 the test 10.0001 < 10
    // fails, and the minimum becomes 9.9999. The request itself is changed, so the caller sees the
    // corrected value too.
    if (!(request->fMinDistance + 0.0001f < request->fMaxDistance)) {
        Logic_QelSoundLog("CQelSoundManager::Play, The min distance is longer far than max distacne", group,
                          request->pcFileName);
        request->fMinDistance = request->fMaxDistance - 0.0001f;
    }
    std::string path = CQelSoundGlobal::m_strFilePath + request->pcFileName;

    auto* sound = new CQelSound(Logic_GetNewSoundHandle(), request->pcFileName);
    sound->m_iChannelGroup = group;
    sound->m_eState = SOUND_STATE_PLAYING;
    sound->m_bLoop = request->bLoop;
    sound->m_tVolume.fVolume = Logic_GetFMODValidVolume(request->fVolume);
    sound->m_fXPos = request->fXPos;
    sound->m_fYPos = request->fYPos;
    sound->m_fZPos = request->fZPos;
    // Kept on the sound because an object sound may lose its channel or sleep;
    // ReplayEnvironmentSound later measures against these values and Place3D sets them on the new
    // channel.
    sound->m_fRequestedMinDistance = request->fMinDistance;
    sound->m_fRequestedMaxDistance = request->fMaxDistance;

    unsigned int ended = kNotEnded;
    FMOD_RESULT result = OpenForGroup(sound, request, path, ended);
    // By now the sound is either released or in the object group's sleeping list, so it must not
    // be touched here any more.
    if (ended != kNotEnded)
        return ended;
    if (result != FMOD_OK) {
        sound->FreeMemoryData();
        Logic_QelSoundLog("CQelSoundManager::Play, fail to create sound or stream", result, request->pcFileName);
        return FailRelease(sound, SOUNDRESULT_FAIL_CREATE_SOUND);
    }
    // Started paused, so that position, distances and volume are in place before the first sample
    // is heard. Without that a 3D sound could begin at the wrong place or loudness.
    result = CQelSoundGlobal::m_pFMODSystem->playSound(sound->m_pFMODSound, nullptr, true, &sound->m_pFMODChannel);
    if (result != FMOD_OK) {
        sound->FreeMemoryData();
        Logic_QelSoundLog("CQelSoundManager::Play, fail to play sound", result, request->pcFileName);
        return FailRelease(sound, SOUNDRESULT_FAIL_PLAY);
    }
    if (Is3DGroup(group))
        Place3D(sound);
    sound->m_pFMODChannel->setVolume(Logic_CalcPlayVolume(&sound->m_tVolume));

    // The group has the last word. Only a stored sound is unpaused and entered in the set of
    // playing handles; a queued or refused one gives up the channel just opened.
    int stored = m_apChannelGroup[group]->StoreSound(sound, request);
    switch (stored) {
    case STORE_RESULT_STORED: sound->m_pFMODChannel->setPaused(false); break;
    // The handle is copied before the release, as the sound may not be read after it. The caller
    // gets a handle and success although nothing plays yet.
    case STORE_RESULT_QUEUED: request->hHandle = sound->m_hHandle; return FailRelease(sound, SOUNDRESULT_OK);
    case STORE_RESULT_REFUSED: return FailRelease(sound, SOUNDRESULT_REFUSED_BY_GROUP);
    default: RWS_ASSERT(false, "CQelSoundManager::Play, Invalid eStoreResult type"); break;
    }
    request->hHandle = sound->m_hHandle;
    CQelSoundGlobal::m_setPlayingSoundHandle.insert(sound->m_hHandle);
    return SOUNDRESULT_OK;
}

// Opens the sound as its group wants it. `ended` gets the result when the
// request ends here: refused (the sound released), or a sleeping object sound.
FMOD_RESULT CQelSoundManager::OpenForGroup(CQelSound* sound, sQelSoundPlayParameta* request, std::string& path,
                                           unsigned int& ended)
{
    switch (kGroups[request->iChannelGroup].eOpen) {
    case OPEN_SOUND_2D: return API_Create_Sound(sound, request, kMode2D, path);
    case OPEN_STREAM_2D: return API_Create_Stream(sound, request, kMode2D, path);
    case OPEN_SOUND_3D:
        // With 39 channels playing the next sound still opens and becomes the fortieth; at 40 the
        // request is refused rather than taking a channel from a sound already playing.
        if (PlayingChannelsOf3DGroups() >= kMax3DChannels) {
            ended = FailRelease(sound, SOUNDRESULT_FULL_3D_CHANNELS);
            return FMOD_OK;
        }
        return API_Create_Sound(sound, request, kMode3D, path);
    case OPEN_STREAM_3D: {
        float distance = LengthFromListenerToSound(request->fXPos, request->fYPos, request->fZPos);
        // A sound exactly at its maximum distance still counts as in range. Beyond it no stream is
        // opened and the sound is put to sleep until it can be replayed.
        if (distance <= request->fMaxDistance)
            return API_Create_Stream(sound, request, kMode3D, path);
        // A sleeping sound opens nothing, so a missing file would go unnoticed here. The check
        // reports it now instead of handing out a handle for a sound that could never start.
        if (Logic_IsExistFile(path.c_str())) {
            static_cast<CQelObjectGroup*>(m_apChannelGroup[CHANNEL_GROUP_OBJECT_MUSIC])->StoreSleepingSound(sound);
            request->hHandle = sound->m_hHandle;
            // Success without a channel: Play returns this at once, and the handle is not added to
            // the playing set until a replay stores the sound.
            ended = SOUNDRESULT_OK;
            return FMOD_OK;
        }
        Logic_QelSoundLog("CQelSoundManager::Play, Not exist sound file", CHANNEL_GROUP_OBJECT_MUSIC,
                          request->pcFileName);
        ended = FailRelease(sound, SOUNDRESULT_NOT_EXIST_FILE);
        return FMOD_OK;
    }
    // Reached only by a row marked OPEN_NEVER. Play turns the flash music group away earlier, so
    // this guards against a change to the table or to that check.
    default:
        Logic_QelSoundLog("CQelSoundManager::Play, Invalid channel group", request->pcFileName);
        ended = FailRelease(sound, SOUNDRESULT_INVALID_CHANNEL_GROUP);
        return FMOD_OK;
    }
}

unsigned int CQelSoundManager::CanPlay(sQelSoundPlayParameta* request)
{
    return CanPlay(request->iChannelGroup, request->pcFileName, request->fXPos, request->fYPos, request->fZPos);
}

// The tests run from cheap to costly, and the first failing one decides. The call can change
// things: a weather sound may be brought back from its fade, and a lower group may lose a channel,
// so it should be made only when a play is to follow.
unsigned int CQelSoundManager::CanPlay(int group, const char* file, float x, float y, float z)
{
    if (!IsUsableSound())
        return SOUNDRESULT_OK;
    if (!IsValidChannelGroup(group)) {
        Logic_QelSoundLog("CQelSoundManager::CanPlay, Not exist channel group", group);
        return SOUNDRESULT_INVALID_CHANNEL_GROUP;
    }
    if (!file || !*file) {
        Logic_QelSoundLog("CQelSoundManager::CanPlay, Empty sound file name", group);
        return SOUNDRESULT_EMPTY_FILENAME;
    }
    if (!IsValidGroupRange(group, x, y, z))
        return SOUNDRESULT_OUT_OF_GROUP_RANGE;
    // Any nonzero answer ends the check, including the weather group's recovery code, which Play
    // treats as a success.
    if (unsigned int result = m_apChannelGroup[group]->CanPlay(file))
        return result;
    int playing = 0;
    CQelSoundGlobal::m_pFMODSystem->getChannelsPlaying(&playing, nullptr);
    if (playing >= kMaxChannels) {
        // Tried in this order, and a group may take only from donors with a higher index than its
        // own. UI sound can take from all three, weather music only from the jingles without fade,
        // and that last group from none. The walk stops at the first donor that really gives up a
        // channel.
        const int donors[] = {CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE, CHANNEL_GROUP_WEATHER_MUSIC,
                              CHANNEL_GROUP_WEATHER_EFFECT_SOUND};
        for (int donor : donors) {
            if (group >= donor)
                continue;
            CQelChannelGroup* from = m_apChannelGroup[donor];
            if (from->GetPlayingChannels() > 0 && from->ReleaseLowRankChannel())
                break;
        }
    }
    // Also the answer when no donor had a channel to give; the start is then still attempted, and
    // playSound has the final say.
    return SOUNDRESULT_OK;
}

// Starts a sound that is already open on a new channel, unpaused, leaving volume and position
// alone. If FMOD refuses, the sound is released, so the caller must drop its pointer on
// SOUNDRESULT_FAIL_PLAY.
unsigned int CQelSoundManager::Replay(CQelSound* sound)
{
    if (!sound)
        return SOUNDRESULT_NOT_EXIST_SOUND;
    if (!IsUsableSound())
        return SOUNDRESULT_OK;
    sound->m_pFMODChannel = nullptr;
    FMOD_RESULT result =
        CQelSoundGlobal::m_pFMODSystem->playSound(sound->m_pFMODSound, nullptr, false, &sound->m_pFMODChannel);
    if (result != FMOD_OK) {
        Logic_QelSoundLog("CQelSoundManager::Replay, fail to play", result, sound->m_strFileName.c_str());
        return FailRelease(sound, SOUNDRESULT_FAIL_PLAY);
    }
    CQelSoundGlobal::m_setPlayingSoundHandle.insert(sound->m_hHandle);
    return SOUNDRESULT_OK;
}

// Brings a sleeping or cut-off object sound back with its old handle. The caller must have taken
// it off the waiting lists first. Ownership depends on the answer: after
// SOUNDRESULT_REFUSED_BY_GROUP the sound is gone, after success it is stored or already released,
// and after other failures it is intact and can be put back to wait.
unsigned int CQelSoundManager::ReplayEnvironmentSound(CQelSound* sound)
{
    if (!sound)
        return SOUNDRESULT_NOT_EXIST_SOUND;
    if (unsigned int result = CanPlay(CHANNEL_GROUP_OBJECT_MUSIC, sound->m_strFileName.c_str(), sound->m_fXPos,
                                      sound->m_fYPos, sound->m_fZPos))
        return result;
    if (!IsUsableSound())
        return SOUNDRESULT_OK;
    float distance = LengthFromListenerToSound(sound->m_fXPos, sound->m_fYPos, sound->m_fZPos);
    // Checked before the stream is opened, so a sound still out of range costs no file access when
    // it is tried again.
    if (sound->m_fRequestedMaxDistance < distance)
        return SOUNDRESULT_OUT_OF_RANGE;

    std::string path = CQelSoundGlobal::m_strFilePath + sound->m_strFileName;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_OBJECT_MUSIC;
    // Points into the sound's own string, so the request may not be used once the sound is
    // released.
    request.pcFileName = sound->m_strFileName.c_str();
    request.bLoop = sound->m_bLoop;
    // Departure [environment-replay-through-packs]: the stream is opened as Play opens it, through the pack hook
    // when one is linked, where the design opens the path directly; a sound kept in a pack would otherwise never
    // come back once it has slept or lost its channel.
    FMOD_RESULT result = API_Create_Stream(sound, &request, kMode3D, path);
    if (result != FMOD_OK) {
        sound->FreeMemoryData();
        Logic_QelSoundLog("CQelSoundManager::ReplayEnvironmentSound, fail to create environment sound", result,
                          sound->m_strFileName.c_str());
        // Unlike Play, this keeps the sound, because both callers put it back among the waiting
        // ones after this answer.
        return SOUNDRESULT_FAIL_CREATE_SOUND;
    }
    result = CQelSoundGlobal::m_pFMODSystem->playSound(sound->m_pFMODSound, nullptr, true, &sound->m_pFMODChannel);
    if (result != FMOD_OK) {
        sound->FreeMemoryData();
        // Departure [environment-replay-frees-stream]: the stream opened for the replay is released when its channel
        // cannot start, where the design keeps it open and the next replay opens another over it.
        sound->m_pFMODSound->release();
        // Cleared because the sound lives on in a waiting list; a stale pointer would make it look
        // as if it still had a stream and a channel.
        sound->m_pFMODSound = nullptr;
        sound->m_pFMODChannel = nullptr;
        Logic_QelSoundLog("CQelSoundManager::ReplayEnvironmentSound, fail to play environment sound", result);
        return SOUNDRESULT_FAIL_PLAY;
    }
    Place3D(sound);
    sound->m_pFMODChannel->setVolume(Logic_CalcPlayVolume(&sound->m_tVolume));
    sound->m_iChannelGroup = CHANNEL_GROUP_OBJECT_MUSIC;

    int stored = m_apChannelGroup[CHANNEL_GROUP_OBJECT_MUSIC]->StoreSound(sound, &request);
    switch (stored) {
    case STORE_RESULT_STORED:
        sound->m_pFMODChannel->setPaused(false);
        sound->m_eState = SOUND_STATE_PLAYING;
        CQelSoundGlobal::m_setPlayingSoundHandle.insert(sound->m_hHandle);
        break;
    // The group took the request into its queue, so this sound object is no longer needed. The
    // result is still success, which keeps the callers from storing the released sound again.
    case STORE_RESULT_QUEUED: sound->Release(); break;
    case STORE_RESULT_REFUSED: return FailRelease(sound, SOUNDRESULT_REFUSED_BY_GROUP);
    default:
        RWS_ASSERT(false, "CQelSoundManager::ReplayEnvironmentSound, Invalid eStoreResult type");
        sound->m_eState = SOUND_STATE_PLAYING;
        CQelSoundGlobal::m_setPlayingSoundHandle.insert(sound->m_hHandle);
        break;
    }
    return SOUNDRESULT_OK;
}

// The caller's handle is reset in any case, even when no group knew it or a weather sound is still
// fading out. The search ends at the first group that claims the handle.
void CQelSoundManager::Stop(unsigned int& handle)
{
    if (handle == INVALID_SOUND_HANDLE)
        return;
    if (IsUsableSound())
        for (CQelChannelGroup* group : m_apChannelGroup)
            if (group->Stop(handle))
                break;
    handle = INVALID_SOUND_HANDLE;
}

// Asks the groups in index order and gives null for an unknown handle. A sound found may have no
// channel, as sleeping object sounds are found too, so callers must check m_pFMODChannel before
// using it.
CQelSound* CQelSoundManager::GetSound(unsigned int handle)
{
    if (!IsUsableSound())
        return nullptr;
    for (CQelChannelGroup* group : m_apChannelGroup)
        if (CQelSound* sound = group->GetSound(handle))
            return sound;
    return nullptr;
}

// The pointer belongs to the sound and is good only as long as the sound lives.
const char* CQelSoundManager::GetSoundName(unsigned int handle)
{
    CQelSound* sound = GetSound(handle);
    return sound ? sound->m_strFileName.c_str() : nullptr;
}

unsigned int CQelSoundManager::SetSoundPosition(unsigned int handle, float x, float y, float z)
{
    if (!IsUsableSound())
        return SOUNDRESULT_OK;
    CQelSound* sound = GetSound(handle);
    if (!sound)
        return SOUNDRESULT_NOT_EXIST_SOUND;
    // A waiting sound has no channel to move. The new position is stored, and a replay is tried at
    // once in case the move brought it into range.
    if (sound->m_iChannelGroup == CHANNEL_GROUP_OBJECT_MUSIC && sound->m_eState == SOUND_STATE_WAITING) {
        sound->m_fXPos = x;
        sound->m_fYPos = y;
        sound->m_fZPos = z;
        auto* objects = static_cast<CQelObjectGroup*>(m_apChannelGroup[CHANNEL_GROUP_OBJECT_MUSIC]);
        // Out of its waiting list first, so a replayed sound is never listed
        // twice; back to sleep unless the replay took it.
        objects->DetachWaitingSound(handle);
        unsigned int result = ReplayEnvironmentSound(sound);
        if (result != SOUNDRESULT_OK && result != SOUNDRESULT_REFUSED_BY_GROUP)
            objects->StoreSleepingSound(sound);
        return SOUNDRESULT_NOT_EXIST_SOUND;
    }
    if (!sound->m_pFMODChannel)
        return SOUNDRESULT_NOT_EXIST_SOUND;
    sound->m_fXPos = x;
    sound->m_fYPos = y;
    sound->m_fZPos = z;
    // The same x mirroring as in Place3D. Each place that hands FMOD a position has to do this, or
    // left and right would be swapped for some sounds only.
    FMOD_VECTOR position{-x, y, z};
    FMOD_VECTOR velocity{0, 0, 0};
    sound->m_pFMODChannel->set3DAttributes(&position, &velocity);
    return SOUNDRESULT_OK;
}

void CQelSoundManager::SetMinMaxDistance(unsigned int handle, float minDistance, float maxDistance)
{
    if (CQelSound* sound = GetSound(handle))
        sound->SetMinMax(minDistance, maxDistance);
}

// Moves the listener alone; the null arguments leave its velocity and orientation as they were.
void CQelSoundManager::SetListenerPosition(float x, float y, float z)
{
    if (!IsUsableSound())
        return;
    FMOD_VECTOR position{-x, y, z};
    CQelSoundGlobal::m_pFMODSystem->set3DListenerAttributes(0, &position, nullptr, nullptr, nullptr);
}

// Position, forward and up are all mirrored in x. Turning round just one of them would leave the
// listener facing a different way from the world around it.
void CQelSoundManager::SetListenerPosition(float px, float py, float pz, float fx, float fy, float fz, float ux,
                                           float uy, float uz)
{
    if (!IsUsableSound())
        return;
    FMOD_VECTOR position{-px, py, pz};
    FMOD_VECTOR forward{-fx, fy, fz};
    FMOD_VECTOR up{-ux, uy, uz};
    CQelSoundGlobal::m_pFMODSystem->set3DListenerAttributes(0, &position, nullptr, &forward, &up);
}

float CQelSoundManager::LengthFromListenerToSound(float x, float y, float z)
{
    if (!IsUsableSound())
        return 0.0f;
    FMOD_VECTOR listener{};
    CQelSoundGlobal::m_pFMODSystem->get3DListenerAttributes(0, &listener, nullptr, nullptr, nullptr);
    // Undoes the mirroring before comparing. A listener at (10, 0, 0) is held as (-10, 0, 0); for
    // a sound at (13, 4, 0) the differences are -3, -4 and 0, and the length is 5.
    float dx = -listener.x - x, dy = listener.y - y, dz = listener.z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CQelSoundManager::SetMasterVolume(float volume)
{
    if (!IsUsableSound() || !m_pMasterChannelGroup)
        return;
    CQelSoundGlobal::m_tMasterVolume.fVolume = Logic_GetFMODValidVolume(volume);
    m_pMasterChannelGroup->setVolume(Logic_CalcPlayVolume(&CQelSoundGlobal::m_tMasterVolume));
}

void CQelSoundManager::SetGroupVolume(int group, float volume)
{
    if (CQelChannelGroup* channelGroup = GetChannelGroup(group))
        channelGroup->SetGroupVolume(volume);
}

float CQelSoundManager::GetGroupVolume(int group)
{
    CQelChannelGroup* channelGroup = GetChannelGroup(group);
    // An unknown group, or sound being off, reads as full volume rather than silence.
    return channelGroup ? channelGroup->GetGroupVolume() : 1.0f;
}

void CQelSoundManager::SetChannelVolume(unsigned int handle, float volume)
{
    if (!IsUsableSound())
        return;
    for (CQelChannelGroup* group : m_apChannelGroup)
        if (group->SetChannelVolume(handle, volume))
            return;
}

void CQelSoundManager::SetChannelEffect(unsigned int handle, FMOD_DSP_TYPE type)
{
    CQelSound* sound = GetSound(handle);
    if (!sound || !sound->m_pFMODChannel)
        return;
    if (FMOD::DSP* dsp = sound->m_pDSP->CreateDSP(type))
        sound->m_pFMODChannel->addDSP(sound->m_iChannelGroup, dsp);
}

bool CQelSoundManager::IsValidGroupRange(int group, float, float, float)
{
    if (!IsUsableSound())
        return false;
    // The groups' ranges are kept but not consulted; a bad group is only reported, CanPlay refuses it before.
    if (!IsValidChannelGroup(group))
        RWS_ASSERT(false, "CQelSoundManager::IsValidGroupRange, Invalid sound channel group type : " << group);
    return true;
}

void CQelSoundManager::FadeIn(int group, float volume, unsigned int milliseconds)
{
    CQelFadeInOut* fade = CQelFadeInOut::GetInstance();
    // The fade manager is created by the sub-system, so both it and the group may be absent when
    // sound is off; the request is then dropped.
    if (CQelChannelGroup* channelGroup = GetChannelGroup(group); channelGroup && fade)
        fade->FadeIn(channelGroup, volume, milliseconds);
}

void CQelSoundManager::FadeOut(int group, float volume, unsigned int milliseconds)
{
    CQelFadeInOut* fade = CQelFadeInOut::GetInstance();
    if (CQelChannelGroup* channelGroup = GetChannelGroup(group); channelGroup && fade)
        fade->FadeOut(channelGroup, volume, milliseconds);
}

void CQelSoundManager::SetProhibition(int group, int prohibited)
{
    if (CQelChannelGroup* channelGroup = GetChannelGroup(group))
        channelGroup->SetProhibition(prohibited);
}

// The one guarded way to a group: null when sound is off or the index is out of range. The volume,
// fade, prohibition and name calls rely on it instead of checking for themselves.
CQelChannelGroup* CQelSoundManager::GetChannelGroup(int group)
{
    if (!IsUsableSound() || !IsValidChannelGroup(group))
        return nullptr;
    return m_apChannelGroup[group];
}

const char* CQelSoundManager::GetGroupName(int group)
{
    // Emptied first, so that an unknown group, or one without an FMOD group, gives an empty string
    // and not the name from an earlier call.
    s_chGroupName[0] = '\0';
    CQelChannelGroup* channelGroup = GetChannelGroup(group);
    if (channelGroup && channelGroup->GetFMODChannelGroup())
        channelGroup->GetFMODChannelGroup()->getName(s_chGroupName, sizeof s_chGroupName);
    return s_chGroupName;
}

void CQelSoundManager::Suspend()
{
    if (IsUsableSound())
        FMODSHIM_System_SetSuspended(CQelSoundGlobal::m_pFMODSystem, true);
}

void CQelSoundManager::Resume()
{
    if (IsUsableSound())
        FMODSHIM_System_SetSuspended(CQelSoundGlobal::m_pFMODSystem, false);
}
