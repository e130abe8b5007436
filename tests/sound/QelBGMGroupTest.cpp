// Scripted music scenarios over fake time: BGM priorities, replays after
// rests, jingle ducking, the music group's rest and the weather recovery.
#include "sound/QelBGMGroup.h"
#include "sound/QelBGMPlayList.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelWeatherGroup.h"
#include "tests/sound/SoundTestSupport.h"

#include <cstdlib>

using soundtest::SoundManagerTest;

namespace {

// The manager is already running when a test body begins, so a test adds just the wave files it
// needs beyond the four made here.
class BgmTest : public SoundManagerTest
{
protected:
    // The base SetUp must run first, because Wave and Start build on it. If Start fails, the fatal
    // assertion makes gtest skip the test body, so no test uses bgm while it is null.
    void SetUp() override
    {
        SoundManagerTest::SetUp();
        Wave("BGM\\BGM_FIELD.wav", 3.0);
        Wave("BGM\\BGM_PVP.ogg", 30.0);
        Wave("BGM\\BGM_MAIN_THEME.ogg", 30.0);
        Wave("BGM\\SHARE_A.wav", 3.0);
        ASSERT_TRUE(Start());
        bgm = static_cast<CQelBGMGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_BGM));
    }

    // An unknown or invalid current handle gives an empty string, so a comparison fails with a
    // readable message instead of reading through null. The pointer belongs to the sound and lasts
    // no longer than its name does.
    const char* CurrentFile()
    {
        CQelSound* sound = manager->GetSound(bgm->GetCurrentHandle());
        return sound ? sound->m_strFileName.c_str() : "";
    }

    // The message carries the address of the local parameter, valid only during this call. That is
    // enough, as the handlers run before _SendMsg returns: the tests check the new state on their
    // next line.
    void Music(unsigned char code)
    {
        RWS::CMsg msg(g_EventSoundEventMusic, &code);
        RWS::_SendMsg(msg);
    }

    CQelBGMGroup* bgm = nullptr;
};

} // namespace

TEST_F(BgmTest, PvpOutranksMainThemeAndHoldsTheFieldMusicBack)
{
    Music(3); // PVP, type 4
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_PVP);
    EXPECT_STREQ(CurrentFile(), "BGM\\BGM_PVP.ogg");
    unsigned int pvp = bgm->GetCurrentHandle();

    // Two lower requests meet different fates while PVP plays: the main theme is refused outright,
    // whereas the local theme is accepted and kept for later.
    EXPECT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\BGM_MAIN_THEME.ogg", BGM_TYPE_MAIN_THEME), SOUNDRESULT_REFUSED_BY_GROUP);
    EXPECT_EQ(bgm->GetCurrentHandle(), pvp);
    // Preset to the invalid value, so the check below proves that Play handed out a handle even
    // though no sound exists behind it yet.
    unsigned int field = INVALID_SOUND_HANDLE;
    EXPECT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\BGM_FIELD.wav", BGM_TYPE_LOCAL_THEME, false, &field), SOUNDRESULT_OK);
    EXPECT_NE(field, INVALID_SOUND_HANDLE);
    EXPECT_EQ(manager->GetSound(field), nullptr) << "queued, not played";
    EXPECT_EQ(bgm->GetPlayList()->GetList(BGM_TYPE_LOCAL_THEME).front(), "BGM\\BGM_FIELD.wav");
    EXPECT_EQ(bgm->GetCurrentHandle(), pvp);

    // Stopping PVP fades it out over 2 s; its 10-s rest runs meanwhile, then
    // the field music kept in list 1 plays.
    Music(4);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    // Longer than the 2-s fade, so the sound must be gone, while about 7.8 s of the rest remain.
    Run(2.2, 0.1);
    EXPECT_EQ(manager->GetSound(pvp), nullptr) << "released at the end of its fade";
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    std::srand(1); // the share list is empty: no draw can pick from it
    // 2.2 + 7.7 = 9.9 s since the stop, just short of the 10-s rest. The next 0.2 s bring it to
    // 10.1 s and the queued music must start.
    Run(7.7, 0.1);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    Run(0.2, 0.1);
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_LOCAL_THEME);
    EXPECT_STREQ(CurrentFile(), "BGM\\BGM_FIELD.wav");
}

TEST_F(BgmTest, ShareMusicStillReplacesPvp)
{
    Music(3);
    unsigned int pvp = bgm->GetCurrentHandle();
    ASSERT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\SHARE_A.wav", BGM_TYPE_SHARE_THEME), SOUNDRESULT_OK);
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_SHARE_THEME);
    // The replaced piece stays reachable as the previous handle although its list entry is gone,
    // so it will not come back after the share music.
    EXPECT_EQ(bgm->GetPreviousHandle(), pvp);
    EXPECT_TRUE(bgm->GetPlayList()->IsEmpty(BGM_TYPE_PVP)) << "the interrupted piece is dropped";
}

TEST_F(BgmTest, FieldMusicComesBackAfterItsRest)
{
    // Sets the rest of the local theme list to 120 s before the piece starts; the timing below
    // depends on it.
    CQelSoundEventGenerator::SendMusicRestItem(CHANNEL_GROUP_BGM, 120.0f, BGM_TYPE_LOCAL_THEME);
    ASSERT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\BGM_FIELD.wav", BGM_TYPE_LOCAL_THEME), SOUNDRESULT_OK);
    unsigned int first = bgm->GetCurrentHandle();
    Run(3.2, 0.1); // the 3-s piece ends by itself and stays in list 1
    EXPECT_EQ(manager->GetSound(first), nullptr);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    EXPECT_FALSE(bgm->GetPlayList()->IsEmpty(BGM_TYPE_LOCAL_THEME));
    // The rest counts from the end of the piece.
    Run(119.0, 0.5);
    // The piece ended at 3.0 s, so the rest has run 0.2 + 119.0 = 119.2 s here. One more second
    // makes 120.2 s and passes the limit.
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    Run(1.0, 0.5);
    EXPECT_NE(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    // A replay is a new sound with a new handle, so the old handle must not be kept to follow the
    // music.
    EXPECT_NE(bgm->GetCurrentHandle(), first);
    EXPECT_STREQ(CurrentFile(), "BGM\\BGM_FIELD.wav");
}

TEST_F(BgmTest, MainThemeCodeIsIgnoredWhileItPlays)
{
    Music(10);
    unsigned int theme = bgm->GetCurrentHandle();
    ASSERT_NE(theme, INVALID_SOUND_HANDLE);
    // A second request for the running theme must not restart it; an unchanged handle shows that
    // the same sound plays on.
    Music(10);
    EXPECT_EQ(bgm->GetCurrentHandle(), theme);
    recorder.codes.clear();
    Music(26); // no range piece: nothing happens, nothing is sent
    // The recorder also hears the code sent by the test itself, so a lone 26 means that handling
    // it sent no further code.
    EXPECT_EQ(recorder.codes, std::vector<int>{26});
    Music(12);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
}

TEST_F(BgmTest, JingleDucksTheBgmGroupWhileItPlays)
{
    Wave("jingle.wav", 1.0);
    Music(10);
    // Drops the 10 sent just above, so the recorder holds only what the jingles cause.
    recorder.codes.clear();
    ASSERT_EQ(Play(CHANNEL_GROUP_JINGLE_MUSIC, "jingle.wav"), SOUNDRESULT_OK);
    ASSERT_EQ(Play(CHANNEL_GROUP_JINGLE_MUSIC, "jingle.wav"), SOUNDRESULT_OK);
    EXPECT_EQ(recorder.codes, std::vector<int>{0}) << "only the first jingle ducks";
    sQelVolume* volume = bgm->GetQelVolume();
    std::vector<float> levels;
    // Twelve samples half a second apart: levels[0] is taken at 0.5 s, levels[1] at 1.0 s and the
    // last at 6.0 s, late enough for the 3-s return to be complete.
    for (int i = 0; i < 12; ++i) {
        Run(0.5, 0.1);
        levels.push_back(volume->fFadeVolume);
    }
    // Down over the jingle's second, back up over 3 s once both have ended.
    EXPECT_NEAR(levels[1], 1.0f - 10 * (1.0f / 30), 0.02f);
    // Two jingles give one duck and one return, not a pair of codes each.
    EXPECT_EQ(recorder.codes, (std::vector<int>{0, 1}));
    // At 1.5 s the group may already be rising, so the bound leaves room for a small climb but not
    // for a jump back to full volume.
    EXPECT_LT(levels[2], levels[1] + 0.2f);
    EXPECT_EQ(levels.back(), 1.0f);
    for (std::size_t i = 3; i < levels.size(); ++i)
        EXPECT_GE(levels[i], levels[i - 1]);
}

TEST_F(BgmTest, ShareDrawIsUniformOverTheRate)
{
    // A list of its own, apart from the one in the group, so no music playing there affects the
    // draws.
    CQelBGMPlayList list;
    list.AddBGMList(BGM_TYPE_SHARE_THEME, "a.ogg");
    list.AddBGMList(BGM_TYPE_SHARE_THEME, "b.ogg");
    list.AddBGMList(BGM_TYPE_LOCAL_THEME, "field.ogg");
    // Type 9 has no list: adding to it and setting its rest are both ignored, and its rest reads
    // as 0.
    list.AddBGMList(9, "ignored.ogg");
    list.SetRestTime(9, 1.0f);
    EXPECT_EQ(list.GetRestTime(9), 0.0f);
    std::srand(7);
    int share = 0;
    // With both lists filled, the share list should win about 3,000 of 10,000 draws. The standard
    // deviation is near 0.005, so a tolerance of 0.02 is about four times that; the fixed seed
    // makes the result repeatable.
    for (int i = 0; i < 10000; ++i)
        share += list.GetBGM_TopPriority()->eType == BGM_TYPE_SHARE_THEME;
    EXPECT_NEAR(share / 10000.0, 0.3, 0.02);
    // A rate above 1 makes the share list win the draw, yet the range list added next still comes
    // before it.
    list.SetShareBGMSelectRate(5.0f);
    EXPECT_EQ(list.GetBGM_TopPriority()->eType, BGM_TYPE_SHARE_THEME);
    list.AddBGMList(BGM_TYPE_RANGE, "range.ogg");
    sPLAY_BGM_PARAMETA* top = list.GetBGM_TopPriority();
    EXPECT_EQ(top->eType, BGM_TYPE_RANGE);
    EXPECT_EQ(top->strFileName, "range.ogg");
    EXPECT_TRUE(list.IsExistMorePriorityBGM(BGM_TYPE_LOCAL_THEME));
    // A type does not outrank itself: with range music as the top entry, asking from the range
    // type answers no, while -1 lies below the filled lists.
    EXPECT_FALSE(list.IsExistMorePriorityBGM(BGM_TYPE_RANGE));
    EXPECT_TRUE(list.IsExistMorePriorityBGM(-1));
}

TEST_F(BgmTest, AmbientPieceRestsThenPlaysAgain)
{
    Wave("amb.wav", 1.0);
    CQelChannelGroup* ambient = manager->GetChannelGroup(CHANNEL_GROUP_AMBIENT_MUSIC);
    unsigned int handle;
    ASSERT_EQ(Play(CHANNEL_GROUP_AMBIENT_MUSIC, "amb.wav", 0, false, &handle), SOUNDRESULT_OK);
    EXPECT_EQ(Play(CHANNEL_GROUP_AMBIENT_MUSIC, "amb.wav"), SOUNDRESULT_ALREADY_PLAYING);
    // The 1-s piece has ended, but unlike field music its sound object and handle are kept; only
    // the channel goes.
    Run(1.2, 0.1);
    CQelSound* piece = manager->GetSound(handle);
    ASSERT_NE(piece, nullptr) << "the only piece stays";
    EXPECT_EQ(piece->m_pFMODChannel, nullptr);
    // About 0.2 + 119.0 = 119.2 s of rest have passed, still too few. The next second makes 120.2
    // s and the same object gets a channel again.
    Run(119.0, 0.5);
    EXPECT_EQ(piece->m_pFMODChannel, nullptr);
    Run(1.0, 0.5);
    EXPECT_NE(piece->m_pFMODChannel, nullptr);
    EXPECT_EQ(ambient->GetPlayingChannels(), 1);
}

TEST_F(BgmTest, WeatherRequestForAFadingPieceBringsItBack)
{
    Wave("rain.wav", 20.0);
    auto* weather = static_cast<CQelWeatherGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_WEATHER_MUSIC));
    unsigned int rain;
    ASSERT_EQ(Play(CHANNEL_GROUP_WEATHER_MUSIC, "rain.wav", 0, true, &rain), SOUNDRESULT_OK);
    EXPECT_EQ(Play(CHANNEL_GROUP_WEATHER_MUSIC, "rain.wav"), SOUNDRESULT_ALREADY_PLAYING);
    // Stop overwrites the handle it is given with the invalid value, so a copy is passed and rain
    // can still be looked up.
    unsigned int stop = rain;
    manager->Stop(stop);
    Run(1.0, 0.1);
    CQelSound* sound = manager->GetSound(rain);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_eState, SOUND_STATE_FADE_OUT);
    unsigned int again = INVALID_SOUND_HANDLE;
    // The same file was refused as already playing before the stop. During its fade-out the
    // request is accepted instead and answers with the old handle.
    EXPECT_EQ(Play(CHANNEL_GROUP_WEATHER_MUSIC, "rain.wav", 0, true, &again), SOUNDRESULT_OK);
    EXPECT_EQ(again, rain);
    EXPECT_EQ(weather->GetRecoverySoundHandle(), rain);
    Run(3.0, 0.1);
    // The same object, not a new sound under the old number. Once the factor is back at exactly
    // 1.0 the group forgets the recovery handle.
    EXPECT_EQ(manager->GetSound(rain), sound);
    EXPECT_EQ(sound->m_tVolume.fFadeVolume, 1.0f);
    EXPECT_EQ(weather->GetRecoverySoundHandle(), INVALID_SOUND_HANDLE);
}
