// The sound manager on the silent output: start-up, refusals, the 3-D cap,
// channel hand-over, object sounds beyond their range and the log.
#include "sound/QelChannelGroup.h"
#include "sound/QelFMODSoundPool.h"
#include "sound/QelObjectGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundLogic.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"

#include <cstdlib>

using soundtest::SoundManagerTest;

namespace {

// Sets an environment variable for one scope. It keeps the name pointer without copying, so the
// name must outlive the object, and at the end it removes the variable rather than restoring an
// earlier value.
class EnvVar
{
public:
    EnvVar(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
    ~EnvVar() { unsetenv(m_name); }

private:
    const char* m_name;
};

} // namespace

TEST_F(SoundManagerTest, UnusableBeforeInitAndWithAnOldVersion)
{
    // Starts at an arbitrary 7 so that the change to the invalid handle is visible. Playing
    // without a usable system answers OK, and only the handle tells that no sound was made.
    unsigned int handle = 7;
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "a.wav", 0, false, &handle), SOUNDRESULT_OK);
    EXPECT_EQ(handle, INVALID_SOUND_HANDLE);
    EXPECT_EQ(manager->GetGroupVolume(CHANNEL_GROUP_BGM), 1.0f);
    EXPECT_EQ(Logic_GetNewSoundHandle(), INVALID_SOUND_HANDLE);
    {
        // Read as hexadecimal, the value is version 00010000, below the required 00011010, so Init
        // must refuse. The scope drops the variable again for later starts.
        EnvVar old("FMODSHIM_FAKE_VERSION", "10000");
        EXPECT_FALSE(manager->Init("sound\\"));
    }
    EXPECT_FALSE(CQelSoundManager::IsUsableSound());
    EXPECT_NE(LogText().find("[Sound] Condition : Error!  You are using an old version of FMOD 00010000.  This "
                             "program requires 00011010\n"),
              std::string::npos);
    // Stop clears the caller's handle even when sound is unusable, so callers need no check of
    // their own.
    unsigned int stop = 5;
    manager->Stop(stop);
    EXPECT_EQ(stop, INVALID_SOUND_HANDLE);
}

TEST_F(SoundManagerTest, ThirteenNamedGroupsUnderTheMaster)
{
    ASSERT_TRUE(Start());
    EXPECT_STREQ(manager->GetGroupName(CHANNEL_GROUP_UI_SOUND), "CHANNEL_GROUP_UI_SOUND");
    EXPECT_STREQ(manager->GetGroupName(CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE),
                 "CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE");
    // The number of copies a group tolerates is its own setting: 3 for effects, 1 for background
    // music.
    EXPECT_EQ(manager->GetChannelGroup(CHANNEL_GROUP_EFFECT_SOUND)->GetSoundDuplication(), 3u);
    EXPECT_EQ(manager->GetChannelGroup(CHANNEL_GROUP_BGM)->GetSoundDuplication(), 1u);
    // Indices outside 0-12 are refused, not used.
    EXPECT_EQ(manager->GetChannelGroup(13), nullptr);
    EXPECT_EQ(manager->GetChannelGroup(-1), nullptr);
    EXPECT_STREQ(manager->GetGroupName(99), "");
    manager->SetGroupVolume(13, 0.5f);
    // 1.0 is the neutral answer for a group that does not exist; the 0.5 set above went nowhere.
    EXPECT_EQ(manager->GetGroupVolume(13), 1.0f);
    // These two calls have no result to check; the test just has to survive them with indices
    // outside the table.
    manager->FadeOut(-4, 0.0f, 1000);
    manager->SetProhibition(200, 1);
    EXPECT_EQ(Play(13, "a.wav"), SOUNDRESULT_INVALID_CHANNEL_GROUP);
    EXPECT_EQ(Play(-1, "a.wav"), SOUNDRESULT_INVALID_CHANNEL_GROUP);
    EXPECT_NE(
        LogText().find("[Sound] Condition : CQelSoundManager::CanPlay, Not exist channel group, Channel group : 13\n"),
        std::string::npos);
}

TEST_F(SoundManagerTest, RequestsAreRefusedWithTheirCodes)
{
    Wave("ui.wav", 0.5);
    ASSERT_TRUE(Start());
    // The file exists, so it is the group itself that causes this refusal.
    EXPECT_EQ(Play(CHANNEL_GROUP_FLASH_MUSIC, "ui.wav"), SOUNDRESULT_FLASH_MUSIC_GROUP);
    // An empty name and a null pointer get the same code, before a file is looked for.
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, ""), SOUNDRESULT_EMPTY_FILENAME);
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, nullptr), SOUNDRESULT_EMPTY_FILENAME);
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "missing.wav"), SOUNDRESULT_FAIL_CREATE_SOUND);
    // The flag blocks the whole group until it is set back to 0, after which the same request
    // succeeds.
    manager->SetProhibition(CHANNEL_GROUP_UI_SOUND, 1);
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav"), SOUNDRESULT_PROHIBITED_GROUP);
    manager->SetProhibition(CHANNEL_GROUP_UI_SOUND, 0);
    unsigned int handle = INVALID_SOUND_HANDLE;
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav", 0, false, &handle), SOUNDRESULT_OK);
    EXPECT_NE(handle, INVALID_SOUND_HANDLE);
    EXPECT_STREQ(manager->GetSoundName(handle), "ui.wav");
    // A started sound is also listed in the global set of playing handles.
    EXPECT_EQ(CQelSoundGlobal::m_setPlayingSoundHandle.count(handle), 1u);
    manager->Stop(handle);
    EXPECT_EQ(handle, INVALID_SOUND_HANDLE);
    // A handle that matches no sound is reset just like a real one.
    unsigned int unknown = 123456;
    manager->Stop(unknown);
    EXPECT_EQ(unknown, INVALID_SOUND_HANDLE);
}

// The search for a handle goes through the groups in turn and must not end at the weather group,
// so a sound there and one in a later group play together.
TEST_F(SoundManagerTest, StopReachesEveryGroupPastTheWeatherGroup)
{
    Wave("rain.wav", 5.0);
    Wave("jingle.wav", 5.0);
    ASSERT_TRUE(Start());
    unsigned int rain, jingle;
    ASSERT_EQ(Play(CHANNEL_GROUP_WEATHER_MUSIC, "rain.wav", 0, true, &rain), SOUNDRESULT_OK);
    ASSERT_EQ(Play(CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE, "jingle.wav", 0, false, &jingle), SOUNDRESULT_OK);
    // The copy takes the invalid value from Stop, leaving jingle for the lookup that follows.
    unsigned int stop = jingle;
    manager->Stop(stop);
    EXPECT_EQ(manager->GetSound(jingle), nullptr);
    EXPECT_NE(manager->GetSound(rain), nullptr);
}

TEST_F(SoundManagerTest, MinAboveMaxIsPulledUnderIt)
{
    Wave("fx.wav", 1.0);
    ASSERT_TRUE(Start());
    sQelSoundPlayParameta request = Request(CHANNEL_GROUP_EFFECT_SOUND, "fx.wav");
    request.fMinDistance = 60.0f;
    request.fMaxDistance = 50.0f;
    ASSERT_EQ(manager->Play(&request), SOUNDRESULT_OK);
    // The minimum becomes the maximum less 0.0001, 50 - 0.0001 = 49.9999, and is written back into
    // the caller's request as well as into the sound.
    EXPECT_FLOAT_EQ(request.fMinDistance, 49.9999f);
    CQelSound* sound = manager->GetSound(request.hHandle);
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->m_fMinDistance, 49.9999f);
    std::string log = LogText();
    std::string line = "[Sound] Condition : CQelSoundManager::Play, The min distance is longer far than max distacne, "
                       "Channel group : CHANNEL_GROUP_EFFECT_SOUND, SoundFile : fx.wav\n";
    EXPECT_NE(log.find(line), std::string::npos);
    // The request was changed by Play, so the handle and the wrong distance are set again to
    // repeat the same mistake.
    request.hHandle = INVALID_SOUND_HANDLE;
    request.fMinDistance = 60.0f;
    manager->Play(&request);
    log = LogText();
    // One match, since the same text is logged a single time even though the second request was
    // corrected too.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "logged once";
}

TEST_F(SoundManagerTest, FortyFirst3DRequestIsRefusedWhileUiStillPlays)
{
    for (int i = 0; i < 41; ++i)
        Wave("v" + std::to_string(i) + ".wav", 2.0);
    Wave("ui.wav", 0.5);
    ASSERT_TRUE(Start());
    for (int i = 0; i < 40; ++i) {
        std::string file = "v" + std::to_string(i) + ".wav";
        // i % 4 spreads the forty sounds over four neighbouring groups, ten in each, which shows
        // that the cap counts them together and not per group.
        ASSERT_EQ(Play(CHANNEL_GROUP_AVATAR_VOICE_SOUND + i % 4, file.c_str()), SOUNDRESULT_OK) << i;
    }
    // Yet another group is refused as well, while the UI request passes because UI sounds do not
    // count towards the cap.
    EXPECT_EQ(Play(CHANNEL_GROUP_EFFECT_SOUND, "v40.wav"), SOUNDRESULT_FULL_3D_CHANNELS);
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav"), SOUNDRESULT_OK);
    // Once they end, room comes back.
    Run(2.2);
    EXPECT_EQ(Play(CHANNEL_GROUP_EFFECT_SOUND, "v40.wav"), SOUNDRESULT_OK);
}

TEST_F(SoundManagerTest, DuplicatesStopAboveTheLimitAndAfterFiveHundredMilliseconds)
{
    Wave("hit.wav", 2.0);
    ASSERT_TRUE(Start());
    // A limit of 3: a fourth copy is still let in, a fifth is more than the limit.
    for (int copy = 0; copy < 4; ++copy)
        EXPECT_EQ(Play(CHANNEL_GROUP_EFFECT_SOUND, "hit.wav"), SOUNDRESULT_OK) << copy;
    // The test is whether the copies already there exceed the limit: with 3 playing, 3 > 3 is
    // false and the fourth enters; with 4 playing, the fifth is refused.
    EXPECT_EQ(Play(CHANNEL_GROUP_EFFECT_SOUND, "hit.wav"), SOUNDRESULT_MORE_THAN_DUPLICATION);
    EXPECT_EQ(manager->GetChannelGroup(CHANNEL_GROUP_EFFECT_SOUND)->GetSoundCount(), 4u);

    CQelChannelGroup* group = manager->GetChannelGroup(CHANNEL_GROUP_VOICE_SOUND);
    EXPECT_EQ(Play(CHANNEL_GROUP_VOICE_SOUND, "hit.wav"), SOUNDRESULT_OK);
    // At 400 ms the first copy is still under the 500-ms limit, so a second one may join it.
    Run(0.4);
    EXPECT_EQ(Play(CHANNEL_GROUP_VOICE_SOUND, "hit.wav"), SOUNDRESULT_OK);
    Run(0.15);
    // The oldest copy has played 550 ms now.
    EXPECT_EQ(Play(CHANNEL_GROUP_VOICE_SOUND, "hit.wav"), SOUNDRESULT_DUPLICATION_TOO_LATE);
    EXPECT_EQ(group->GetSoundCount(), 2u);
    // 2.15 s after the first copy started it has ended at 2.0 s. The second has played 1.75 s and
    // is now the oldest, so a new request is still too late.
    Run(1.6);
    EXPECT_EQ(group->GetSoundCount(), 1u);
    EXPECT_EQ(Play(CHANNEL_GROUP_VOICE_SOUND, "hit.wav"), SOUNDRESULT_DUPLICATION_TOO_LATE);
    // At 2.65 s the second copy, which ended at 2.4 s, is gone too. With no copy left, the age
    // rule no longer applies.
    Run(0.5);
    EXPECT_EQ(Play(CHANNEL_GROUP_VOICE_SOUND, "hit.wav"), SOUNDRESULT_OK);
}

TEST_F(SoundManagerTest, BusyChannelsAreTakenFromLowerGroupsOldestFirst)
{
    Wave("long.wav", 0.5);
    Wave("ui.wav", 0.5);
    ASSERT_TRUE(Start());
    unsigned int oldestWeather = INVALID_SOUND_HANDLE;
    // The clock is not advanced in this test, so none of the half-second sounds ends by itself and
    // the channels stay busy.
    for (int i = 0; i < 256; ++i) {
        unsigned int handle;
        ASSERT_EQ(Play(CHANNEL_GROUP_WEATHER_EFFECT_SOUND, "long.wav", 0, false, &handle), SOUNDRESULT_OK);
        if (i == 0)
            oldestWeather = handle;
    }
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "long.wav"), SOUNDRESULT_OK);
    // 512 busy: a group-12 request frees nothing, so FMOD has no channel.
    EXPECT_EQ(Play(CHANNEL_GROUP_JINGLE_MUSIC_WITHOUT_FADE, "ui.wav"), SOUNDRESULT_FAIL_PLAY);
    // The failed request must not have cost another sound its channel.
    EXPECT_NE(manager->GetSound(oldestWeather), nullptr);
    // A UI request takes the oldest sound of group 10.
    EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav"), SOUNDRESULT_OK);
    // Just one channel was needed, and it came from the first weather effect started, not from a
    // newer one or from the UI group itself.
    EXPECT_EQ(manager->GetSound(oldestWeather), nullptr);
}

TEST_F(SoundManagerTest, ObjectSoundBeyondItsRangeSleepsAndWakesWhenTheListenerComes)
{
    Wave("fountain.wav", 3.0);
    ASSERT_TRUE(Start());
    sQelSoundPlayParameta request = Request(CHANNEL_GROUP_OBJECT_MUSIC, "fountain.wav", 0, true);
    // 100 units away with a range of 50: the request is accepted and gets a handle, but the sound
    // waits without a channel.
    request.fXPos = 100.0f;
    request.fMaxDistance = 50.0f;
    ASSERT_EQ(manager->Play(&request), SOUNDRESULT_OK);
    unsigned int handle = request.hHandle;
    ASSERT_NE(handle, INVALID_SOUND_HANDLE);
    auto* objects = static_cast<CQelObjectGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_OBJECT_MUSIC));
    CQelSound* sound = manager->GetSound(handle);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_eState, SOUND_STATE_WAITING);
    EXPECT_EQ(sound->m_pFMODChannel, nullptr);

    // Still beyond range: a direct replay says so and the sound stays listed.
    EXPECT_EQ(manager->ReplayEnvironmentSound(sound), SOUNDRESULT_OUT_OF_RANGE);
    Run(0.2);
    EXPECT_EQ(objects->GetSleepingCount(), 1u);

    // From 70 the distance is 30, inside the range, so the next update wakes the sound.
    manager->SetListenerPosition(70.0f, 0.0f, 0.0f);
    Run(0.1);
    EXPECT_EQ(objects->GetSleepingCount(), 0u);
    ASSERT_EQ(manager->GetSound(handle), sound);
    EXPECT_EQ(sound->m_eState, SOUND_STATE_PLAYING);
    ASSERT_NE(sound->m_pFMODChannel, nullptr);
    FMOD_VECTOR at{};
    sound->m_pFMODChannel->get3DAttributes(&at, nullptr);
    // The x axis is mirrored on the way to FMOD: the sound at 100 is placed at -100. Code that
    // reads positions back from a channel has to turn the sign.
    EXPECT_EQ(at.x, -100.0f);

    // Leaving the range puts it back to sleep, keeping its handle.
    manager->SetListenerPosition(0.0f, 0.0f, 0.0f);
    Run(0.1);
    EXPECT_EQ(objects->GetSleepingCount(), 1u);
    EXPECT_EQ(sound->m_pFMODChannel, nullptr);
    // Sleeping releases the FMOD sound along with the channel, so waking has to open the file
    // again.
    EXPECT_EQ(sound->m_pFMODSound, nullptr);

    // Moving a sleeping sound into range replays it and answers 5; it is listed once.
    EXPECT_EQ(manager->SetSoundPosition(handle, 10.0f, 0.0f, 0.0f), SOUNDRESULT_NOT_EXIST_SOUND);
    EXPECT_EQ(objects->GetSleepingCount(), 0u);
    EXPECT_NE(sound->m_pFMODChannel, nullptr);
    // Two more updates at most confirm the state: the sound, woken by the move and not by the
    // group, must not appear in the sleeping list again.
    Run(0.2);
    EXPECT_EQ(objects->GetSleepingCount(), 0u);
    manager->Stop(handle);
    // Stop cleared the local handle only; the request still holds the old number, which must no
    // longer lead to a sound.
    EXPECT_EQ(manager->GetSound(request.hHandle), nullptr);
}

TEST_F(SoundManagerTest, ObjectSoundWithoutFileIsRefused)
{
    ASSERT_TRUE(Start());
    sQelSoundPlayParameta request = Request(CHANNEL_GROUP_OBJECT_MUSIC, "none.wav");
    request.fXPos = 100.0f;
    // A missing file is noticed at the request itself, so no sleeping entry is left behind for a
    // sound that could not wake.
    EXPECT_EQ(manager->Play(&request), SOUNDRESULT_NOT_EXIST_FILE);
    EXPECT_EQ(request.hHandle, INVALID_SOUND_HANDLE);
}

TEST_F(SoundManagerTest, ResidentSoundsAreSharedAndOutliveEachRequest)
{
    // Must be written before Start, because the pool of resident sounds is loaded there.
    Wave("System\\SYSTEM_BUTTON_CLICK.wav", 0.3);
    ASSERT_TRUE(Start());
    unsigned int first, second;
    ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "System\\SYSTEM_BUTTON_CLICK.wav", 0, false, &first), SOUNDRESULT_OK);
    ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "System\\SYSTEM_BUTTON_CLICK.wav", 0, false, &second), SOUNDRESULT_OK);
    CQelSound* a = manager->GetSound(first);
    CQelSound* b = manager->GetSound(second);
    ASSERT_TRUE(a && b);
    // Both requests use the one FMOD sound held by the pool. The shared flag marks that it does
    // not belong to the single request, so ending one must not release it.
    EXPECT_EQ(a->m_pFMODSound, b->m_pFMODSound);
    EXPECT_TRUE(a->m_bSharedSound);
    // FMOD ends the channels of a sound when the sound is released. If stopping the first request
    // released the shared one, this channel would fall silent too.
    FMOD::Channel* other = b->m_pFMODChannel;
    manager->Stop(first);
    bool playing = false;
    EXPECT_EQ(other->isPlaying(&playing), FMOD_OK);
    EXPECT_TRUE(playing);
    // The four resident files that do not exist were logged by name and path, and left out.
    const std::string log = LogText();
    for (const char* missing : {"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_WINDOW_OPEN.wav",
                                "System\\SYSTEM_WINDOW_CLOSE.wav", "System\\GENERAL_TEXTINPUT.wav"}) {
        SCOPED_TRACE(missing);
        EXPECT_NE(log.find(std::string("CQelFMODSoundPool::LoadResidentPool, fail to create sound of name : ") +
                           missing + ", SoundFile : sound\\" + missing),
                  std::string::npos)
            << log;
        // A resident file that failed to load is answered with null, not with an entry holding an
        // empty sound.
        EXPECT_EQ(CQelFMODSoundPool::m_pInstance->GetFMODSound(missing), nullptr);
    }
    EXPECT_EQ(log.find("of name : ,"), std::string::npos) << "no line without its sound's name";
    EXPECT_EQ(log.find("SYSTEM_BUTTON_CLICK"), std::string::npos) << "the file that exists is not logged";
}

TEST_F(SoundManagerTest, MuteCodesSilenceByTheMasterAndKeepTheVolume)
{
    ASSERT_TRUE(Start());
    manager->SetMasterVolume(0.8f);
    // The message points at this variable, so it must live through the send; it is reused for the
    // second code.
    unsigned char code = 14;
    RWS::CMsg mute(g_EventSoundEventMusic, &code);
    RWS::_SendMsg(mute);
    FMOD::ChannelGroup* master = nullptr;
    CQelSoundGlobal::m_pFMODSystem->getMasterChannelGroup(&master);
    float volume = -1;
    master->getVolume(&volume);
    EXPECT_EQ(volume, 0.0f);
    // Muting sets only the FMOD master group to 0. The stored volume stays at 0.8, and that is
    // what code 15 puts back.
    EXPECT_FLOAT_EQ(CQelSoundGlobal::m_tMasterVolume.fVolume, 0.8f);
    code = 15;
    RWS::CMsg unmute(g_EventSoundEventMusic, &code);
    RWS::_SendMsg(unmute);
    master->getVolume(&volume);
    EXPECT_FLOAT_EQ(volume, 0.8f);
}

TEST_F(SoundManagerTest, SuspendHoldsTheOutput)
{
    Wave("ui.wav", 0.5);
    ASSERT_TRUE(Start());
    unsigned int handle;
    ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav", 0, false, &handle), SOUNDRESULT_OK);
    manager->Suspend();
    // Four times the length of the sound, yet it must still be there, since its position does not
    // advance while the output is held.
    Run(2.0);
    EXPECT_NE(manager->GetSound(handle), nullptr);
    manager->Resume();
    // With the output running again, one second covers the half second that was left to play.
    Run(1.0);
    EXPECT_EQ(manager->GetSound(handle), nullptr);
}

TEST_F(SoundManagerTest, FreedesktopVorbisPlaysAsMusicAndIsHeard)
{
    const char* oga = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    VYR_SKIP_UNLESS_INSTALLED(std::filesystem::exists(oga), "sound-theme-freedesktop not installed");
    // The link makes the installed file reachable below sound/, where the manager looks for names
    // such as BGM\complete.oga.
    std::filesystem::create_symlink(oga, "sound/BGM/complete.oga");
    ASSERT_TRUE(Start());
    double energy = 0;
    // Adds up the squares of the mixed samples. One frame holds a value for each channel, so count
    // * channels values are read; silence would leave the sum at 0.
    FMODSHIM_System_SetMixTap(CQelSoundGlobal::m_pFMODSystem,
                              [&](const float* frames, std::uint64_t count, std::uint32_t channels) {
                                  for (std::uint64_t i = 0; i < count * channels; ++i)
                                      energy += double(frames[i]) * frames[i];
                              });
    unsigned int handle;
    ASSERT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\complete.oga", BGM_TYPE_MAIN_THEME, false, &handle), SOUNDRESULT_OK);
    Run(0.5);
    // A handle alone does not prove sound: the sum must rise clearly above zero within half a
    // second, so the decoded music really reached the mix.
    EXPECT_GT(energy, 1.0);
    // The piece ends by itself and leaves the group.
    Run(10.0, 0.5);
    EXPECT_EQ(manager->GetSound(handle), nullptr);
}
