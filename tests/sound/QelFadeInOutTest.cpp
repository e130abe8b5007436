// Fades over the frame-count clock: tick counts, finish messages, short
// fades, kept fade factors and the 32-bit clock wrapping.
#include "sound/QelChannelGroup.h"
#include "sound/QelFadeInOut.h"
#include "sound/QelSound.h"
#include "tests/sound/SoundTestSupport.h"

using soundtest::SoundManagerTest;

namespace {

// Collects finish messages for as long as it lives: it links itself on construction and unlinks on
// destruction, so a test must create it before the fade it wants to observe ends.
class FinishRecorder : public RWS::CEventHandler
{
public:
    FinishRecorder() { LinkMsg(g_EventSoundFinishFade, nullptr, 0x9000); }
    ~FinishRecorder() override { UnLinkMsg(g_EventSoundFinishFade); }
    // The message only points at the sender's fade, so a copy is stored that stays readable after
    // the handler returns.
    void HandleEvents(RWS::CMsg& msg) override { fades.push_back(*static_cast<sFadeInOut*>(msg.pData)); }
    std::vector<sFadeInOut> fades;
};

class FadeTest : public SoundManagerTest
{
protected:
    // Uses EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
    // void. The default length of 10 s outlasts the fades under test.
    CQelSound* StartUi(float seconds = 10.0)
    {
        Wave("long.wav", seconds);
        EXPECT_TRUE(Start());
        unsigned int handle;
        EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "long.wav", 0, true, &handle), SOUNDRESULT_OK);
        return manager->GetSound(handle);
    }

    // One manager update per 100 ms tick; returns the ticks until the fade left the list.
    int TicksUntilFinished(FinishRecorder& finished, int limit = 100)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            Run(0.1, 0.1);
            if (!finished.fades.empty())
                return tick;
        }
        return -1;
    }
};

} // namespace

TEST_F(FadeTest, TwoSecondFadeOutEndsAtZeroOnTheTwentyFirstTick)
{
    CQelSound* sound = StartUi();
    ASSERT_NE(sound, nullptr);
    FinishRecorder finished;
    CQelFadeInOut::GetInstance()->FadeOut(sound, 0.0f, 2000);
    EXPECT_EQ(sound->m_eState, SOUND_STATE_FADE_OUT);
    // 2000 ms at 100 ms a tick is 20 steps, and the fade is reported finished one tick later, on
    // the 21st.
    EXPECT_EQ(TicksUntilFinished(finished), 21);
    ASSERT_EQ(finished.fades.size(), 1u);
    EXPECT_EQ(finished.fades[0].eFadeType, FADE_OUT);
    EXPECT_EQ(sound->m_tVolume.fFadeVolume, 0.0f);
    // A finished fade to zero leaves the sound playing silently; fading alone does not stop it.
    EXPECT_EQ(sound->m_eState, SOUND_STATE_PLAYING);
    // Ten more ticks must bring no second message: the fade has left the list.
    Run(1.0, 0.1);
    EXPECT_EQ(finished.fades.size(), 1u);
}

TEST_F(FadeTest, RepeatedAndPointlessFadesAreIgnored)
{
    CQelSound* sound = StartUi();
    FinishRecorder finished;
    CQelFadeInOut* fades = CQelFadeInOut::GetInstance();
    fades->FadeIn(sound, 1.0f, 1000); // already at 1.0
    EXPECT_EQ(sound->m_eState, SOUND_STATE_PLAYING);
    fades->FadeOut(sound, 0.0f, 1000);
    Run(0.5, 0.1);
    float halfway = sound->m_tVolume.fFadeVolume;
    // Five of ten ticks put the factor near 0.5; the tolerance allows for one step of 0.1 either
    // way.
    EXPECT_NEAR(halfway, 0.5f, 0.11f);
    fades->FadeOut(sound, 0.0f, 200); // ignored while the first runs
    Run(0.1, 0.1);
    // One tick takes 0.1, the step of the running 1000-ms fade. Had the 200-ms request replaced
    // it, the drop would have been far larger.
    EXPECT_NEAR(sound->m_tVolume.fFadeVolume, halfway - 0.1f, 0.001f);
    // A fade-in during a fade-out is taken, from where the factor stands.
    fades->StopImmdiately(sound->m_pFMODChannel, 1);
    float kept = sound->m_tVolume.fFadeVolume;
    fades->FadeIn(sound, 1.0f, 1000);
    // Starting a fade does not touch the factor; it moves at the next tick.
    EXPECT_EQ(sound->m_tVolume.fFadeVolume, kept);
    Run(0.1, 0.1);
    EXPECT_GT(sound->m_tVolume.fFadeVolume, kept);
    EXPECT_TRUE(finished.fades.empty()) << "silent cancelling sends nothing";
}

TEST_F(FadeTest, FadesShorterThanOneTickFinishAtTheFirstTick)
{
    CQelSound* sound = StartUi();
    FinishRecorder finished;
    CQelFadeInOut::GetInstance()->FadeOut(sound, 0.25f, 40);
    // The whole 40 ms pass within the first 100-ms tick, and the factor must land on the target of
    // 0.25 without overshooting to 0.
    EXPECT_EQ(TicksUntilFinished(finished, 5), 1);
    EXPECT_FLOAT_EQ(sound->m_tVolume.fFadeVolume, 0.25f);
    CQelFadeInOut::GetInstance()->FadeIn(sound, 1.0f, 0);
    // Without this the first fade's message would still be there and the count of 1 below would
    // prove nothing about the zero-length fade.
    finished.fades.clear();
    EXPECT_EQ(TicksUntilFinished(finished, 5), 1);
    EXPECT_FLOAT_EQ(sound->m_tVolume.fFadeVolume, 1.0f);
}

TEST_F(FadeTest, TicksAreCountedAcrossTheClockWrap)
{
    CQelSound* sound = StartUi();
    // 200 ms before the 32-bit millisecond clock wraps.
    vyr_time_detail::frames = (std::uint64_t(1) << 32) - 3'600'000 - 200;
    FinishRecorder finished;
    CQelFadeInOut::GetInstance()->FadeOut(sound, 0.0f, 1000);
    // 1000 ms is ten ticks plus the closing one, as without a wrap. The clock wraps around the
    // second tick, so the elapsed time has to come out right across it.
    EXPECT_EQ(TicksUntilFinished(finished), 11);
}

TEST_F(FadeTest, ReleasingAFadingSoundLeavesNothingBehind)
{
    CQelSound* sound = StartUi();
    FinishRecorder finished;
    CQelFadeInOut::GetInstance()->FadeOut(sound, 0.0f, 2000);
    Run(0.3, 0.1);
    // A copy, because Stop writes to its argument and the sound must not be read after it.
    unsigned int handle = sound->m_hHandle;
    manager->Stop(handle);
    // Longer than the 1.7 s the fade had left. A silent recorder shows that the fade went with its
    // sound instead of running on against a released one.
    Run(3.0, 0.1);
    EXPECT_TRUE(finished.fades.empty());
}

TEST_F(FadeTest, GroupFadesDriveTheGroupVolume)
{
    ASSERT_TRUE(Start());
    CQelChannelGroup* bgm = manager->GetChannelGroup(CHANNEL_GROUP_BGM);
    manager->FadeOut(CHANNEL_GROUP_BGM, 0.0f, 1000);
    Run(0.5, 0.1);
    // A group fade steps its own volume as a sound's fade does: five of ten ticks give 0.5, and
    // the FMOD group must show the same value.
    EXPECT_NEAR(bgm->GetQelVolume()->fFadeVolume, 0.5f, 0.001f);
    float volume = -1;
    bgm->GetFMODChannelGroup()->getVolume(&volume);
    EXPECT_NEAR(volume, 0.5f, 0.001f);
    // Code 0 then code 1 within the fade: the first is cancelled silently and
    // the group comes back from where it stood.
    unsigned char code = 1;
    RWS::CMsg msg(g_EventSoundEventMusic, &code);
    RWS::_SendMsg(msg);
    // One tick is enough to tell a rise from 0.5 from a fade that restarted at 0 or kept falling.
    Run(0.1, 0.1);
    EXPECT_GT(bgm->GetQelVolume()->fFadeVolume, 0.5f);
    Run(3.5, 0.1);
    EXPECT_EQ(bgm->GetQelVolume()->fFadeVolume, 1.0f);
}
