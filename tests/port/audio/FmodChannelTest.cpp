// FMOD-API channels, groups and 3-D on the silent output, measured on the
// mixed samples where the result is audible.
#include "port/audio/FmodSysImpl.h"
#include "tests/port/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"

using audiotest::NullSystem;

namespace {

// A folder with a 2-s constant-level tone and a silent system over it.
class FmodChannels : public testing::Test
{
protected:
    // Writes the two files the tests share. The spec is reused, so the second file keeps the
    // amplitude of 0.5 and changes only what is set again: one second of a 440 Hz stereo tone at
    // 44.1 kHz.
    void SetUp() override
    {
        vyrtools::WaveSpec spec;
        spec.frames = 2 * 48000;
        spec.frequency = 0; // a constant level: RMS equals the gain
        spec.amplitude = 0.5;
        ASSERT_TRUE(vyrtools::WriteWave("level.wav", spec));
        spec.frequency = 440;
        spec.sampleRate = 44100;
        spec.channels = 2;
        spec.frames = 44100;
        ASSERT_TRUE(vyrtools::WriteWave("stereo44.wav", spec));
    }

    FMOD::Sound* Load(const char* file, unsigned int mode)
    {
        FMOD::Sound* sound = nullptr;
        EXPECT_EQ(s.system->createSound(file, mode, nullptr, &sound), FMOD_OK);
        return sound;
    }

    // A null group puts the channel in the master group. Starting paused lets a test set
    // distances, position or pitch before any sample is mixed.
    FMOD::Channel* Start(FMOD::Sound* sound, FMOD::ChannelGroup* group = nullptr, bool paused = false)
    {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(s.system->playSound(sound, group, paused, &channel), FMOD_OK);
        return channel;
    }

    // The position in frames of the sound's own rate. A stale handle gives 0 as well, so a zero
    // alone does not prove that the channel is still alive.
    unsigned int Frames(FMOD::Channel* channel)
    {
        unsigned int frames = 0;
        channel->getPosition(&frames, FMOD_TIMEUNIT_PCM);
        return frames;
    }

    // Declared before the system, so the system is released first and the folder goes last.
    TempFolder folder;
    NullSystem s;
};

} // namespace

TEST_F(FmodChannels, The513thChannelIsRefusedUntilOneIsReaped)
{
    vyrtools::WaveSpec shortSpec;
    shortSpec.frames = 480;
    ASSERT_TRUE(vyrtools::WriteWave("short.wav", shortSpec));
    FMOD::Sound* longSound = Load("level.wav", FMOD_2D);
    FMOD::Sound* shortSound = Load("short.wav", FMOD_2D);
    FMOD::Channel* brief = Start(shortSound);
    // With the brief one this makes 512 channels, all that the fixture's system was opened with.
    // The others are paused, so none of them can end and free a place by itself.
    for (int i = 1; i < 512; ++i)
        Start(longSound, nullptr, true);
    FMOD::Channel* channel = nullptr;
    EXPECT_EQ(s.system->playSound(longSound, nullptr, true, &channel), FMOD_ERR_CHANNEL_ALLOC);
    EXPECT_EQ(channel, nullptr);
    // The short sound lasts 480 frames, 10 ms, so one update of 50 ms carries it past its end and
    // reaps it. That frees exactly the one place the next start needs.
    s.Run(0.05);
    bool playing = true;
    EXPECT_EQ(brief->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(s.system->playSound(longSound, nullptr, true, &channel), FMOD_OK);
}

TEST_F(FmodChannels, EndedChannelsMakeRoomBeforeTheNextUpdate)
{
    vyrtools::WaveSpec shortSpec;
    shortSpec.frames = 480;
    ASSERT_TRUE(vyrtools::WriteWave("short.wav", shortSpec));
    FMOD::Sound* longSound = Load("level.wav", FMOD_2D);
    FMOD::Channel* brief = Start(Load("short.wav", FMOD_2D));
    for (int i = 1; i < 512; ++i)
        Start(longSound, nullptr, true);
    // Inside the update's mixing, after the short channel has ended and before
    // the update reaps it: the start must still find room.
    FMOD_RESULT started = FMOD_ERR_INTERNAL;
    // The tap runs in the middle of an update, which makes it the one place in this test where a
    // channel can be seen ended but not yet reaped.
    FMODSHIM_System_SetMixTap(s.system, [&](const float*, std::uint64_t, std::uint32_t) {
        bool playing = true;
        // A valid handle that is no longer playing marks that moment. The starting value of the
        // result works as a latch, so that only one start is tried however often the tap is
        // called.
        if (started == FMOD_ERR_INTERNAL && brief->isPlaying(&playing) == FMOD_OK && !playing) {
            FMOD::Channel* channel = nullptr;
            started = s.system->playSound(longSound, nullptr, true, &channel);
        }
    });
    // The step equals the whole time, so there is a single update, and a start that works must
    // have found its room inside it.
    s.Run(0.05, 0.05);
    EXPECT_EQ(started, FMOD_OK);
}

TEST_F(FmodChannels, StoppedAndFreedHandlesAnswerInvalidHandle)
{
    FMOD::Sound* sound = Load("level.wav", FMOD_2D);
    FMOD::Channel* channel = Start(sound, nullptr, true);
    EXPECT_EQ(channel->stop(), FMOD_OK);
    EXPECT_EQ(channel->stop(), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel->setVolume(0.5f), FMOD_ERR_INVALID_HANDLE);
    bool playing = true;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    // The out value is written even when the call fails: playing becomes false here, and the 7 put
    // into the position below becomes 0.
    EXPECT_FALSE(playing);
    unsigned int position = 7;
    EXPECT_EQ(channel->getPosition(&position, FMOD_TIMEUNIT_MS), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(position, 0u);
    // Push the first channel out of the retired queue: its handle stays safe.
    for (std::size_t i = 0; i < fmodshim::SysImpl::kMaxRetired + 10; ++i)
        Start(sound, nullptr, true)->stop();
    // More channels have been stopped since than the retired queue holds, and the oldest handle
    // must still get the same answer instead of reaching a channel that is gone.
    EXPECT_EQ(channel->stop(), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel->setPaused(false), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel->setChannelGroup(nullptr), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(FmodChannels, ValuesAreCheckedBeforeTheyAreStored)
{
    FMOD::Channel* channel = Start(Load("level.wav", FMOD_2D), nullptr, true);
    float value = 0;
    EXPECT_EQ(channel->setVolume(INFINITY), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(channel->setVolume(NAN), FMOD_ERR_INVALID_FLOAT);
    // A finite negative volume is legal and is kept as given, while a negative pitch below is
    // accepted but stored as 0.
    EXPECT_EQ(channel->setVolume(-1.0f), FMOD_OK);
    channel->getVolume(&value);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(channel->setPitch(NAN), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(channel->setPitch(-2.0f), FMOD_OK);
    channel->getPitch(&value);
    EXPECT_EQ(value, 0.0f);
    FMOD_VECTOR bad{0, INFINITY, 0};
    EXPECT_EQ(channel->set3DAttributes(&bad, nullptr), FMOD_ERR_INVALID_FLOAT);
    // The two error codes keep two faults apart: a number that is not finite is an invalid float,
    // while a finite distance that is negative, or a minimum above the maximum, is an invalid
    // parameter.
    EXPECT_EQ(channel->set3DMinMaxDistance(NAN, 10), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(channel->set3DMinMaxDistance(-1, 10), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(channel->set3DMinMaxDistance(10, 5), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(channel->addDSP(-3, nullptr), FMOD_ERR_INVALID_PARAM);
    FMOD::DSP* dsp = nullptr;
    EXPECT_EQ(s.system->createDSPByType(0, &dsp), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(s.system->createDSPByType(37, &dsp), FMOD_ERR_INVALID_PARAM);
    ASSERT_EQ(s.system->createDSPByType(1, &dsp), FMOD_OK);
    // The same index failed above only because the DSP was null. It is also the lowest one
    // accepted, since -4 is refused with a good DSP.
    EXPECT_EQ(channel->addDSP(-3, dsp), FMOD_OK);
    EXPECT_EQ(channel->addDSP(-4, dsp), FMOD_ERR_INVALID_PARAM);
    // The DSP is still attached to the channel here, and its release succeeds all the same; only
    // the second release finds a stale handle.
    EXPECT_EQ(dsp->release(), FMOD_OK);
    EXPECT_EQ(dsp->release(), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(FmodChannels, PausedChannelAndPitchZeroHoldTheirPlace)
{
    FMOD::Channel* channel = Start(Load("level.wav", FMOD_2D), nullptr, true);
    // Half a second of updates must neither move a paused channel nor reap it.
    s.Run(0.5);
    bool playing = false;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_OK);
    EXPECT_TRUE(playing);
    EXPECT_EQ(Frames(channel), 0u);
    channel->setPaused(false);
    s.Run(0.5);
    unsigned int ran = Frames(channel);
    // Half a second at 48 kHz is 24000 frames. The 300 frames of slack, about 6 ms, allow for the
    // position not falling exactly on the clock.
    EXPECT_NEAR(double(ran), 24000.0, 300.0);
    // Stored as pitch 0, which stops the cursor without ending the channel, so the position is
    // compared exactly and not with a tolerance.
    channel->setPitch(-2.0f);
    s.Run(0.5);
    EXPECT_EQ(Frames(channel), ran);
    channel->setPitch(1.0f);
    s.Run(0.25);
    EXPECT_NEAR(double(Frames(channel)), ran + 12000.0, 300.0);
}

TEST_F(FmodChannels, PausedGroupHoldsChildrenAndPitchMultipliesAlongTheChain)
{
    FMOD::ChannelGroup* parent = nullptr;
    FMOD::ChannelGroup* child = nullptr;
    ASSERT_EQ(s.system->createChannelGroup("parent", &parent), FMOD_OK);
    ASSERT_EQ(s.system->createChannelGroup("child", &child), FMOD_OK);
    ASSERT_EQ(parent->addGroup(child), FMOD_OK);
    FMOD::Sound* sound = Load("level.wav", FMOD_2D);
    FMOD::Channel* inChild = Start(sound, child);
    FMOD::Channel* inParent = Start(sound, parent);
    // The channels were started running, but no update has come between, so both must still stand
    // at frame 0 afterwards.
    parent->setPaused(true);
    s.Run(0.3);
    EXPECT_EQ(Frames(inChild), 0u);
    EXPECT_EQ(Frames(inParent), 0u);
    parent->setPaused(false);
    parent->setPitch(0.5f);
    inChild->setPitch(2.0f);
    s.Run(0.5);
    // Pitches multiply from the channel up to the root: 2.0 * 1.0 * 0.5 = 1.0 gives 24000 frames
    // in half a second, while the channel directly in the parent runs at 0.5 and gives 12000.
    EXPECT_NEAR(double(Frames(inChild)), 24000.0, 400.0);
    EXPECT_NEAR(double(Frames(inParent)), 12000.0, 400.0);

    int count = -1;
    // Only a group's direct channels are counted: the parent has one although its child holds
    // another, and the master has none.
    parent->getNumChannels(&count);
    EXPECT_EQ(count, 1);
    FMOD::ChannelGroup* master = nullptr;
    s.system->getMasterChannelGroup(&master);
    master->getNumChannels(&count);
    EXPECT_EQ(count, 0);
    bool playing = false;
    parent->isPlaying(&playing);
    EXPECT_TRUE(playing);
}

TEST_F(FmodChannels, GroupTreeRefusesCyclesAndReleasesIntoTheMaster)
{
    FMOD::ChannelGroup* master = nullptr;
    FMOD::ChannelGroup* a = nullptr;
    FMOD::ChannelGroup* b = nullptr;
    s.system->getMasterChannelGroup(&master);
    ASSERT_EQ(s.system->createChannelGroup("CHANNEL_GROUP_UI_SOUND", &a), FMOD_OK);
    ASSERT_EQ(s.system->createChannelGroup("b", &b), FMOD_OK);
    // A group may not take in the master, itself, null or one of its own ancestors. With b under
    // a, adding a to b would close a ring that a walk up the chain could never leave.
    EXPECT_EQ(a->addGroup(master), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(a->addGroup(a), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(a->addGroup(nullptr), FMOD_ERR_INVALID_PARAM);
    ASSERT_EQ(a->addGroup(b), FMOD_OK);
    EXPECT_EQ(b->addGroup(a), FMOD_ERR_INVALID_PARAM);
    // Eight bytes hold seven letters and the terminator, so the long name comes back cut to
    // CHANNEL and still answers OK. A size of 0 has no room even for the terminator and is
    // refused.
    char name[8];
    EXPECT_EQ(a->getName(name, sizeof name), FMOD_OK);
    EXPECT_STREQ(name, "CHANNEL");
    EXPECT_EQ(a->getName(name, 0), FMOD_ERR_INVALID_PARAM);

    FMOD::Channel* channel = Start(Load("level.wav", FMOD_2D), a);
    // The pause is what makes the release visible: if the channel still hung on the group, its
    // position would not move.
    a->setPaused(true);
    EXPECT_EQ(a->release(), FMOD_OK);
    int count = 0;
    master->getNumChannels(&count);
    EXPECT_EQ(count, 1);
    s.Run(0.2);
    // 0.2 s is 9600 frames, and the limit leaves 600 of slack.
    EXPECT_GT(Frames(channel), 9000u); // no longer held by the released group
    EXPECT_EQ(master->release(), FMOD_OK);
    EXPECT_EQ(b->addGroup(nullptr), FMOD_ERR_INVALID_PARAM);
    b->release();
}

TEST_F(FmodChannels, GroupsOutliveTheirClosedSystem)
{
    FMOD::ChannelGroup* group = nullptr;
    ASSERT_EQ(s.system->createChannelGroup("g", &group), FMOD_OK);
    FMOD::Channel* channel = Start(Load("level.wav", FMOD_2D), group);
    // Closing ends the channels but leaves the group object to its holder, who still has to
    // release it. Until then its volume can be set, while pausing, stopping and asking whether it
    // plays are answered as for a dead handle.
    ASSERT_EQ(s.system->close(), FMOD_OK);
    bool playing = true;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(group->setVolume(0.5f), FMOD_OK);
    EXPECT_EQ(group->setPaused(true), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(group->stop(), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(group->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(group->release(), FMOD_OK);
}

TEST_F(FmodChannels, PositionInEachTimeUnit)
{
    FMOD::Channel* channel = Start(Load("stereo44.wav", FMOD_2D));
    s.Run(0.5);
    unsigned int ms = 0, pcm = 0, bytes = 0, raw = 0;
    ASSERT_EQ(channel->getPosition(&pcm, FMOD_TIMEUNIT_PCM), FMOD_OK);
    channel->getPosition(&ms, FMOD_TIMEUNIT_MS);
    channel->getPosition(&bytes, FMOD_TIMEUNIT_PCMBYTES);
    // The position counts frames of the file, so half a second is 22050 at 44.1 kHz and not the
    // 24000 frames the output made.
    EXPECT_NEAR(double(pcm), 22050.0, 300.0);
    // The units derive from the same cursor with integer division: 22050 * 1000 / 44100 = 500 ms.
    // A 16-bit stereo frame has 4 bytes.
    EXPECT_EQ(ms, pcm * 1000u / 44100u);
    EXPECT_EQ(bytes, pcm * 4u);
    EXPECT_EQ(channel->getPosition(&raw, FMOD_TIMEUNIT_RAWBYTES), FMOD_ERR_FORMAT);
    EXPECT_EQ(channel->getPosition(nullptr, FMOD_TIMEUNIT_MS), FMOD_ERR_INVALID_PARAM);
}

TEST_F(FmodChannels, SoundReleaseRetiresItsChannels)
{
    FMOD::Sound* sound = Load("level.wav", FMOD_2D);
    FMOD::Channel* one = Start(sound);
    FMOD::Channel* two = Start(sound);
    // The channels go with the sound at once; no update is needed before their handles turn stale.
    EXPECT_EQ(sound->release(), FMOD_OK);
    bool playing = true;
    EXPECT_EQ(one->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(two->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    FMOD::Channel* channel = nullptr;
    EXPECT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(FmodChannels, LinearGainAtThirtyUnitsIsHalfOnTheMixedSamples)
{
    // Plays the constant level at one place and returns the left output's RMS. The channel stays
    // paused until distances and position are set, so no sample is mixed with the wrong gain.
    auto measure = [&](unsigned int mode, FMOD_VECTOR where) {
        FMOD::Channel* channel = Start(Load("level.wav", mode), nullptr, true);
        channel->set3DMinMaxDistance(10, 50);
        channel->set3DAttributes(&where, nullptr);
        channel->setPaused(false);
        s.Run(0.02); // past the first block
        // Drops what was captured so far, including the earlier measurements, so the mean covers
        // only this sound's settled level.
        s.mixed.clear();
        s.Run(0.2);
        channel->stop();
        return s.Rms(0);
    };
    unsigned int linear = FMOD_3D | FMOD_3D_LINEARROLLOFF;
    // Distance 5 is inside the minimum of 10, so this is the unreduced level. Dividing the others
    // by it cancels the file's amplitude and any constant factor in the mixing.
    double full = measure(linear, {0, 0, 5});
    ASSERT_GT(full, 0.4);
    // Linear gain is (50 - 30) / (50 - 10) = 0.5, and the square roll-off below gives 0.5 * 0.5 =
    // 0.25. Each tolerance is one percent of its value.
    EXPECT_NEAR(measure(linear, {0, 0, 30}) / full, 0.5, 0.005);
    EXPECT_NEAR(measure(FMOD_3D | FMOD_3D_LINEARSQUAREROLLOFF, {0, 0, 30}) / full, 0.25, 0.0025);
    EXPECT_LT(measure(linear, {0, 0, 60}), 1e-6);
    // A 2-D channel ignores its position.
    EXPECT_NEAR(measure(FMOD_2D, {0, 0, 60}) / full, 1.0, 0.005);
}

TEST_F(FmodChannels, SourceOnTheRightPansFullyRight)
{
    FMOD::Channel* channel = Start(Load("level.wav", FMOD_3D | FMOD_3D_LINEARROLLOFF), nullptr, true);
    channel->set3DMinMaxDistance(10, 50);
    // Distance 10 is exactly the minimum, so the roll-off takes nothing away and only the pan can
    // silence the left side.
    FMOD_VECTOR right{10, 0, 0};
    channel->set3DAttributes(&right, nullptr);
    channel->setPaused(false);
    s.Run(0.02);
    s.mixed.clear();
    s.Run(0.2);
    EXPECT_LT(s.Rms(0), 1e-4);
    EXPECT_GT(s.Rms(1), 0.4);
}

TEST(Fmod3D, GainAndPanFollowTheRollOffAndTheListener)
{
    NullSystem s;
    auto* system = fmodshim::SysImpl::From(s.system);
    // The plain 3-D mode is the inverse roll-off, min / distance: 1 / 4 = 0.25. The custom row
    // gives 0.5 because distance 9 is held at the maximum of 2. At (-5, 0, 5) the distance is the
    // root of 50, so the gain is about 0.141 and the pan -5 / 7.07. A source right on the listener
    // has no direction and gets pan 0.
    struct Case {
        unsigned int mode;
        float min, max;
        FMOD_VECTOR position;
        float gain, pan;
    } cases[] = {
        {FMOD_3D | FMOD_3D_LINEARROLLOFF, 10, 50, {0, 0, 5}, 1.0f, 0.0f},
        {FMOD_3D | FMOD_3D_LINEARROLLOFF, 10, 50, {0, 0, 30}, 0.5f, 0.0f},
        {FMOD_3D | FMOD_3D_LINEARROLLOFF, 10, 50, {0, 0, 60}, 0.0f, 0.0f},
        {FMOD_3D | FMOD_3D_LINEARSQUAREROLLOFF, 10, 50, {0, 0, 30}, 0.25f, 0.0f},
        {FMOD_3D, 1, 10000, {0, 0, 4}, 0.25f, 0.0f},
        {FMOD_3D | FMOD_3D_CUSTOMROLLOFF, 1, 2, {0, 0, 9}, 0.5f, 0.0f},
        {FMOD_3D, 1, 10000, {10, 0, 0}, 0.1f, 1.0f},
        {FMOD_3D, 1, 10000, {-5, 0, 5}, 1.0f / (1 + std::sqrt(50.0f) - 1), -0.70710678f},
        {FMOD_3D, 1, 10000, {0, 0, 0}, 1.0f, 0.0f},
        {FMOD_2D, 1, 10000, {10, 0, 0}, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A bare channel without a sound is enough, since the calculation reads only these fields
        // and the listener.
        fmodshim::ChanImpl channel;
        channel.mode = c.mode;
        channel.minDistance = c.min;
        channel.maxDistance = c.max;
        channel.position = c.position;
        system->calc3D(&channel);
        EXPECT_NEAR(channel.gain3D, c.gain, 1e-5) << c.mode << " at " << c.position.x << "," << c.position.z;
        EXPECT_NEAR(channel.pan, c.pan, 1e-5) << c.mode << " at " << c.position.x << "," << c.position.z;
    }
    // Head-relative sources ignore where the listener is.
    FMOD_VECTOR far{100, 0, 0};
    s.system->set3DListenerAttributes(0, &far, nullptr, nullptr, nullptr);
    fmodshim::ChanImpl relative;
    relative.mode = FMOD_3D | FMOD_3D_HEADRELATIVE | FMOD_3D_LINEARROLLOFF;
    relative.minDistance = 10;
    relative.maxDistance = 50;
    relative.position = {0, 0, 5};
    // Taken against the listener at x = 100, the source would be about 100 units away, beyond the
    // maximum and so silent. Taken as relative it is at distance 5, with full gain.
    system->calc3D(&relative);
    EXPECT_EQ(relative.gain3D, 1.0f);
    EXPECT_EQ(relative.pan, 0.0f);
}
