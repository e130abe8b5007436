// The sound layer's helpers: pack hooks, the once-per-text log with its
// escaping and bound, volume and pitch rules, knock-down and the distance rate.
#include "sound/QelChannelGroup.h"
#include "sound/QelObjectGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundLogic.h"
#include "tests/sound/SoundTestSupport.h"

#include <cstring>
#include <filesystem>

using soundtest::SoundManagerTest;

namespace {

// A global because the hooks are plain functions without a context pointer. Tests set it to 0
// right before the calls they want to count.
int g_hookCalls = 0;

// Answers as a hook that has no data: a null buffer of size 0, which must make the play request
// fail.
void NoBuffer(const char*, void** data, int* size)
{
    ++g_hookCalls;
    *data = nullptr;
    *size = 0;
}

// Serves the files under sound/ as the packs would: a new[] copy.
void FromDisk(const char* path, void** data, int* size)
{
    ++g_hookCalls;
    std::string name(path);
    // The sound layer asks with backslashes, which are ordinary file name characters on Linux, so
    // they become slashes before opening.
    for (char& c : name)
        if (c == '\\')
            c = '/';
    std::ifstream in(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened leaves the stream failed and the bytes empty, and is answered
    // with no buffer. An existing empty file does not fail the stream and goes on with size 0.
    if (!in && bytes.empty()) {
        *data = nullptr;
        *size = 0;
        return;
    }
    // The caller takes ownership of this array, so it has to be allocated with new[] afresh for
    // each call.
    char* buffer = new char[bytes.size()];
    std::memcpy(buffer, bytes.data(), bytes.size());
    *data = buffer;
    *size = static_cast<int>(bytes.size());
}

// Serves the files as a pack would, from pack/ rather than sound/, where nothing is on the disk.
void FromPack(const char* path, void** data, int* size)
{
    std::string name(path);
    // Only the part after the last slash of either kind is kept: sound\fountain.wav is looked up
    // as pack/fountain.wav.
    const std::string::size_type slash = name.find_last_of("\\/");
    // The joined path is a temporary that lives until FromDisk returns, so its c_str() stays valid
    // for the whole call. The call is counted there too.
    FromDisk(("pack/" + (slash == std::string::npos ? name : name.substr(slash + 1))).c_str(), data, size);
}

// For tests that link a load hook. The hook is unlinked after each of them, ahead of the base
// tear-down, so later tests do not load through it.
class HookTest : public SoundManagerTest
{
protected:
    void TearDown() override
    {
        UnLinkLoadSound_from_Memory();
        SoundManagerTest::TearDown();
    }
};

} // namespace

// These rules need no running manager, hence a plain TEST without the fixture.
TEST(SoundLogic, VolumeAndPitchRules)
{
    // One input goes through both limits: volume is held to 0-1 and pitch to 0-10. So 1.5 becomes
    // volume 1.0 but stays 1.5 as a pitch, while 12.0 is cut to 1.0 and 10.0.
    struct Case {
        float in, volume, pitch;
    } cases[] = {{1.5f, 1.0f, 1.5f}, {-0.2f, 0.0f, 0.0f}, {12.0f, 1.0f, 10.0f}, {0.4f, 0.4f, 0.4f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Logic_GetFMODValidVolume(c.in), c.volume) << c.in;
        EXPECT_EQ(Logic_GetFMODValidPitch(c.in), c.pitch) << c.in;
    }
    sQelVolume volume{0.5f, 0.5f, 0.5f};
    // The three factors multiply: 0.5 * 0.5 * 0.5 = 0.125. A null pointer counts as the neutral
    // factor 1.0, and the pitch follows the same rule with 2.0 * 1.0 * 0.7 = 1.4.
    EXPECT_EQ(Logic_CalcPlayVolume(&volume), 0.125f);
    EXPECT_EQ(Logic_CalcPlayVolume(nullptr), 1.0f);
    sQelPitch pitch{2.0f, 1.0f, 0.7f};
    EXPECT_FLOAT_EQ(Logic_CalcPlayPitch(&pitch), 1.4f);
    EXPECT_EQ(Logic_CalcPlayPitch(nullptr), 1.0f);
    EXPECT_STREQ(Logic_FMODResultText(FMOD_ERR_FILE_NOTFOUND), "archivo no encontrado");
    // A result code without a text of its own gets the general message instead of null.
    EXPECT_STREQ(Logic_FMODResultText(FMOD_RESULT(5)), "error de FMOD (codigo sin texto en fmodshim)");
}

TEST_F(HookTest, HookWithoutBufferAnswersThatMemoryCannotBeUsed)
{
    Wave("ui.wav", 0.2);
    ASSERT_TRUE(Start());
    LinkLoadSound_from_Memory(&NoBuffer);
    g_hookCalls = 0;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav"), SOUNDRESULT_FAIL_CREATE_SOUND);
    // A failure is not remembered: each of the hundred requests asks the hook again, and only the
    // log line is held back.
    EXPECT_EQ(g_hookCalls, 100);
    std::string log = LogText();
    std::string line = "[Sound] Condition : CQelSoundManager::Play, fail to create sound or stream, FMOD log : "
                       "no se puede usar memoria directa (OPENMEMORY_POINT), SoundFile : ui.wav\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The first and the last match are the same only when the line occurs once. The assertion
    // above is needed, since both searches would also agree if it were missing.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "a hundred failures, one line";
}

TEST_F(HookTest, SoundsAndStreamsComeThroughTheHook)
{
    Wave("ui.wav", 0.2);
    Wave("BGM\\piece.wav", 5.0);
    ASSERT_TRUE(Start());
    LinkLoadSound_from_Memory(&FromDisk);
    g_hookCalls = 0;
    unsigned int ui, piece;
    ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "ui.wav", 0, false, &ui), SOUNDRESULT_OK);
    ASSERT_EQ(Play(CHANNEL_GROUP_BGM, "BGM\\piece.wav", BGM_TYPE_MAIN_THEME, false, &piece), SOUNDRESULT_OK);
    // One call for each file. A stream is decoded while it plays, so its buffer has to live as
    // long as the sound, whereas a loaded sound no longer needs it.
    EXPECT_EQ(g_hookCalls, 2);
    EXPECT_EQ(manager->GetSound(ui)->m_pMemoryData, nullptr) << "a sound frees the buffer at once";
    EXPECT_NE(manager->GetSound(piece)->m_pMemoryData, nullptr) << "a stream keeps it";
}

// A placed sound kept in a pack sleeps while the listener is away and plays again when it comes back: the
// replay opens it through the pack hook as its first play did.
TEST_F(HookTest, AnObjectSoundInAPackComesBackAfterSleeping)
{
    Wave("fountain.wav", 3.0);
    std::filesystem::create_directories("pack");
    // Moving the file away from sound/ leaves the hook as the one way to its data, so a replay
    // that went to the disk would fail.
    std::filesystem::rename("sound/fountain.wav", "pack/fountain.wav");
    ASSERT_TRUE(Start());
    LinkLoadSound_from_Memory(&FromPack);
    sQelSoundPlayParameta request = Request(CHANNEL_GROUP_OBJECT_MUSIC, "fountain.wav", 0, true);
    request.fXPos = 10.0f;
    request.fMaxDistance = 50.0f;
    ASSERT_EQ(manager->Play(&request), SOUNDRESULT_OK);
    CQelSound* sound = manager->GetSound(request.hHandle);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->m_pFMODChannel, nullptr);
    auto* objects = static_cast<CQelObjectGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_OBJECT_MUSIC));

    // The sound is at x 10 with a range of 50, so a listener at 200 is 190 away and the next
    // update puts it to sleep.
    manager->SetListenerPosition(200.0f, 0.0f, 0.0f);
    Run(0.1);
    EXPECT_EQ(objects->GetSleepingCount(), 1u);
    EXPECT_EQ(sound->m_pFMODChannel, nullptr);

    manager->SetListenerPosition(0.0f, 0.0f, 0.0f);
    // Back at 0 the distance is 10. The update must reopen the file and give a channel to the same
    // object under the same handle.
    Run(0.1);
    EXPECT_EQ(objects->GetSleepingCount(), 0u) << LogText();
    ASSERT_EQ(manager->GetSound(request.hHandle), sound);
    EXPECT_EQ(sound->m_eState, SOUND_STATE_PLAYING);
    EXPECT_NE(sound->m_pFMODChannel, nullptr);
    manager->Stop(request.hHandle);
}

// The groups' ranges are not consulted: the answer is yes whenever sound is usable, and a group outside
// 0-12 is only reported (the play request refuses it before it gets here).
TEST_F(SoundManagerTest, EveryGroupIsInRangeWhileSoundIsUsable)
{
    EXPECT_FALSE(manager->IsValidGroupRange(CHANNEL_GROUP_UI_SOUND, 0.0f, 0.0f, 0.0f)) << "before the start";
    ASSERT_TRUE(Start());
    // Even 1000 units away, and for the group numbers 13 and -1 that do not exist, the answer is
    // yes.
    for (int group : {int(CHANNEL_GROUP_UI_SOUND), int(CHANNEL_GROUP_OBJECT_MUSIC), 13, -1})
        EXPECT_TRUE(manager->IsValidGroupRange(group, 1000.0f, 0.0f, 0.0f)) << group;
    EXPECT_EQ(Play(13, "a.wav"), SOUNDRESULT_INVALID_CHANNEL_GROUP);
}

TEST_F(SoundManagerTest, FileNamesAreLoggedEscapedAndTheTextSetIsBounded)
{
    ASSERT_TRUE(Start());
    // The name holds a line feed and the bytes 01 and FF. Each is written as \x with two hex
    // digits, so a file name cannot split an entry or add a false line to the log.
    Logic_QelSoundLog("probe", "bad\nname\x01\xFF.wav");
    std::string log = LogText();
    EXPECT_NE(log.find("[Sound] Condition : probe, SoundFile : bad\\x0Aname\\x01\\xFF.wav\n"), std::string::npos)
        << log;
    for (int i = 0; i < 5000; ++i)
        Logic_QelSoundLog("flood", std::to_string(i).c_str());
    // 5000 different texts meet a limit of 4096. Once the set is full, new texts are not written
    // either, which is why number 4999 must be missing from the log.
    EXPECT_LE(CQelSoundGlobal::m_setMsgError.size(), 4096u);
    EXPECT_EQ(LogText().find("SoundFile : 4999\n"), std::string::npos);
}

TEST_F(SoundManagerTest, KnockdownSlowsEveryGroupAndRestores)
{
    Wave("fx.wav", 2.0);
    ASSERT_TRUE(Start());
    unsigned int handle;
    ASSERT_EQ(Play(CHANNEL_GROUP_UI_SOUND, "fx.wav", 0, false, &handle), SOUNDRESULT_OK);
    CQelSoundEventGenerator::SendKnockdown(1);
    float pitch = 0;
    // The slow-down is applied to each FMOD group rather than to single sounds, so sounds started
    // during it are slowed as well.
    for (int group = 0; group < NUM_CHANNEL_GROUP; ++group) {
        manager->GetChannelGroup(group)->GetFMODChannelGroup()->getPitch(&pitch);
        EXPECT_FLOAT_EQ(pitch, 0.7f) << group;
    }
    Run(1.0);
    unsigned int ms = 0;
    manager->GetSound(handle)->m_pFMODChannel->getPosition(&ms, FMOD_TIMEUNIT_MS);
    // At a pitch of 0.7 one second of clock time moves the sound on by 1.0 * 0.7 s = 700 ms.
    EXPECT_NEAR(double(ms), 700.0, 15.0);
    CQelSoundEventGenerator::SendKnockdown(0);
    manager->GetChannelGroup(CHANNEL_GROUP_BGM)->GetFMODChannelGroup()->getPitch(&pitch);
    EXPECT_EQ(pitch, 1.0f);
}

TEST_F(SoundManagerTest, DistanceRateReachesPlayingSounds)
{
    Wave("fx.wav", 2.0);
    ASSERT_TRUE(Start());
    unsigned int handle;
    ASSERT_EQ(Play(CHANNEL_GROUP_EFFECT_SOUND, "fx.wav", 0, false, &handle), SOUNDRESULT_OK);
    float rate = 2.0f;
    RWS::CMsg msg(g_EventSoundMinMaxRate, &rate);
    // The rate is sent after the sound has started: its channel must take the new distances at
    // once, not just sounds played later.
    RWS::_SendMsg(msg);
    float minDistance = 0, maxDistance = 0;
    manager->GetSound(handle)->m_pFMODChannel->get3DMinMaxDistance(&minDistance, &maxDistance);
    EXPECT_FLOAT_EQ(minDistance, 20.0f);
    EXPECT_FLOAT_EQ(maxDistance, 100.0f);
    // The rate is a static that outlives the manager, so it is put back to 1.0 or the next test
    // would start with doubled distances.
    CQelSoundGlobal::m_fMinMaxRate = 1.0f;
}

TEST_F(SoundManagerTest, HandlesCountUpAndSkipTheInvalidValue)
{
    ASSERT_TRUE(Start());
    // Needs a started manager, because before that the function answers with the invalid handle.
    unsigned int first = Logic_GetNewSoundHandle();
    unsigned int second = Logic_GetNewSoundHandle();
    EXPECT_EQ(second, first + 1);
    EXPECT_NE(second, INVALID_SOUND_HANDLE);
}

TEST_F(HookTest, ReplayedEnvironmentSoundsComeThroughTheHook)
{
    Wave("fountain.wav", 3.0);
    ASSERT_TRUE(Start());
    LinkLoadSound_from_Memory(&FromDisk);
    sQelSoundPlayParameta request = Request(CHANNEL_GROUP_OBJECT_MUSIC, "fountain.wav");
    request.fXPos = 100.0f;
    ASSERT_EQ(manager->Play(&request), SOUNDRESULT_OK);
    // Cleared after the request, so the count covers the replay alone.
    g_hookCalls = 0;
    manager->SetListenerPosition(90.0f, 0.0f, 0.0f);
    Run(0.1);
    // The listener is now 10 units from the sound. One update replays it with exactly one call to
    // the hook, and the new buffer stays with the sound.
    EXPECT_EQ(g_hookCalls, 1);
    CQelSound* sound = manager->GetSound(request.hHandle);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->m_pFMODChannel, nullptr);
    EXPECT_NE(sound->m_pMemoryData, nullptr);
}
