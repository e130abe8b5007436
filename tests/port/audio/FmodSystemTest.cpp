// The FMOD-API system and its sounds on the silent output: set-up, version,
// file and memory sounds, format recognition, the WAVE fix-up and modes.
#include "port/audio/FmodSoundData.h"
#include "tests/port/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

using audiotest::NullSystem;

namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// function returns.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Walks the RIFF chunks from byte 12, behind the file's own header, and returns the size the data
// chunk declares, or 0 when there is none.
std::uint32_t DataChunkSize(const std::vector<std::uint8_t>& wave)
{
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        // The top byte is widened to unsigned first, because shifting a value of 0x80 or more by
        // 24 would run into the sign bit of an int.
        std::uint32_t size = wave[at + 4] | wave[at + 5] << 8 | wave[at + 6] << 16 | std::uint32_t(wave[at + 7]) << 24;
        if (std::equal(wave.begin() + at, wave.begin() + at + 4, "data"))
            return size;
        // Chunks of odd size are followed by a pad byte: a size of 3 moves the walk by 8 + 3 + 1 =
        // 12.
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Sets or unsets an environment variable for one scope and puts the former state back afterwards.
// The name is kept as a pointer, so it must outlive the object, as the literals used here do.
class EnvVar
{
public:
    EnvVar(const char* name, const char* value) : m_name(name)
    {
        // The old text is copied before the change, since the pointer from getenv may not survive
        // it. The flag tells a variable that was empty from one that was not set.
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(FmodSystem, AFolderWhereASoundShouldBeIsNoSound)
{
    TempFolder folder;
    std::filesystem::create_directories("BGM/theme.wav");
    std::vector<std::uint8_t> bytes;
    // Existing is not enough, the path has to be a regular file: on Linux a folder can be opened
    // too and fails only when it is read.
    EXPECT_FALSE(fmodshim::leerArchivo("BGM\\theme.wav", 0, 0, bytes));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    EXPECT_NE(s.system->createSound("BGM\\theme.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    EXPECT_EQ(sound, nullptr);
}

} // namespace

TEST(FmodSystem, InitTwiceAndBadCount)
{
    FMOD::System* system = nullptr;
    ASSERT_EQ(FMOD::System_Create(&system), FMOD_OK);
    // A refused init leaves the system uninitialised, so the calls that need it fail and a later
    // init with a good count still works.
    EXPECT_EQ(system->init(0, 0, nullptr), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(system->update(), FMOD_ERR_UNINITIALIZED);
    FMOD::ChannelGroup* master = nullptr;
    EXPECT_EQ(system->getMasterChannelGroup(&master), FMOD_ERR_UNINITIALIZED);
    ASSERT_EQ(system->init(512, 0, nullptr), FMOD_OK);
    EXPECT_EQ(system->init(512, 0, nullptr), FMOD_ERR_INITIALIZED);
    EXPECT_EQ(system->getMasterChannelGroup(&master), FMOD_OK);
    char name[64];
    ASSERT_EQ(master->getName(name, sizeof name), FMOD_OK);
    EXPECT_STREQ(name, "FMOD master group");
    // Closing only goes back to the state before init and keeps the handle valid; release is what
    // gives it up.
    EXPECT_EQ(system->close(), FMOD_OK);
    EXPECT_EQ(system->update(), FMOD_ERR_UNINITIALIZED);
    // A closed system can be opened again.
    EXPECT_EQ(system->init(8, 0, nullptr), FMOD_OK);
    EXPECT_EQ(system->release(), FMOD_OK);
    EXPECT_EQ(FMOD::System_Create(nullptr), FMOD_ERR_INVALID_PARAM);
}

TEST(FmodSystem, VersionOverride)
{
    struct Case {
        // The text is read as hexadecimal, so 20000 means 0x20000. Empty text and 0 give the same
        // default as an unset variable.
        const char* value;
        unsigned int expected;
    } cases[] = {{nullptr, 0x00011010}, {"20000", 0x20000}, {"", 0x00011010}, {"10000", 0x10000}, {"0", 0x00011010}};
    for (const Case& c : cases) {
        // Set before the system is created and restored at the end of each round, so no case sees
        // the value of the one before.
        EnvVar fake("FMODSHIM_FAKE_VERSION", c.value);
        FMOD::System* system = nullptr;
        ASSERT_EQ(FMOD::System_Create(&system), FMOD_OK);
        unsigned int version = 0;
        EXPECT_EQ(system->getVersion(&version), FMOD_OK);
        EXPECT_EQ(version, c.expected) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(system->getVersion(nullptr), FMOD_ERR_INVALID_PARAM);
        system->release();
    }
}

TEST(FmodSystem, FailingDeviceFallsBackToSilentWithOneLine)
{
    // Unset, so that an output chosen in the environment of the test run cannot keep the device
    // from being tried.
    EnvVar output("FMODSHIM_OUTPUT", nullptr);
    FMOD::System* system = nullptr;
    ASSERT_EQ(FMOD::System_Create(&system), FMOD_OK);
    // Has to come before init, which is where the device is opened. The code given here is the one
    // that must appear in the message.
    FMODSHIM_System_FailDevice(system, -3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(system->init(512, 0, nullptr), FMOD_OK);
    std::string err = testing::internal::GetCapturedStderr();
    // Comparing the whole text also catches a second line or noise from elsewhere.
    EXPECT_EQ(err, "fmodshim: no se pudo abrir el dispositivo (-3); uso salida nula\n");
    bool silent = false;
    EXPECT_EQ(FMODSHIM_System_IsSilent(system, &silent), FMOD_OK);
    EXPECT_TRUE(silent);
    EXPECT_EQ(system->update(), FMOD_OK);
    system->release();
}

// A real probe that finds no card: the sound library's own failed probes write nothing; only the system's
// one line may say the output went silent.
TEST(FmodSystem, AProbeWithoutACardWritesOnlyTheSystemsOwnLine)
{
    EnvVar output("FMODSHIM_OUTPUT", nullptr);
    // A card name that does not exist makes ALSA's default device fail to open, whatever hardware
    // the machine has.
    EnvVar card("ALSA_CARD", "vyr_no_such_card");
    FMOD::System* system = nullptr;
    ASSERT_EQ(FMOD::System_Create(&system), FMOD_OK);
    testing::internal::CaptureStderr();
    EXPECT_EQ(system->init(512, 0, nullptr), FMOD_OK);
    const std::string err = testing::internal::GetCapturedStderr();
    std::size_t start = 0;
    // Takes the captured text line by line, including a last line without a newline. No output at
    // all passes too, so the test also holds where the probe finds another way to play.
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Searching backwards from position 0 can match only there, which makes this a starts-with
        // test.
        EXPECT_EQ(line.rfind("fmodshim: ", 0), 0u) << line;
        start = end == std::string::npos ? err.size() : end + 1;
    }
    system->release();
}

TEST(FmodSystem, SettingsAreChecked)
{
    NullSystem s;
    EXPECT_EQ(s.system->setStreamBufferSize(100, FMOD_TIMEUNIT_MS), FMOD_OK);
    EXPECT_EQ(s.system->setStreamBufferSize(100, 3), FMOD_ERR_FORMAT);
    // The second setting may not be 0 and the first may not be negative. As with the channels, NaN
    // and infinity have an error code of their own.
    EXPECT_EQ(s.system->set3DSettings(1, 0, 1), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(s.system->set3DSettings(-1, 1, 1), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(s.system->set3DSettings(1, 1, NAN), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(s.system->set3DSettings(INFINITY, 1, 1), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(s.system->set3DSettings(1, 1, 0.5f), FMOD_OK);
    FMOD_VECTOR pos{1, 2, 3}, got{};
    // There is one listener, number 0, and any other index is refused.
    EXPECT_EQ(s.system->set3DListenerAttributes(1, &pos, nullptr, nullptr, nullptr), FMOD_ERR_INVALID_PARAM);
    FMOD_VECTOR bad{NAN, 0, 0};
    EXPECT_EQ(s.system->set3DListenerAttributes(0, &bad, nullptr, nullptr, nullptr), FMOD_ERR_INVALID_FLOAT);
    EXPECT_EQ(s.system->set3DListenerAttributes(0, &pos, nullptr, nullptr, nullptr), FMOD_OK);
    FMOD_VECTOR forward{}, up{};
    // The orientation was passed as null and so keeps its default, forward along +z and up along
    // +y, while the position is the one just set.
    EXPECT_EQ(s.system->get3DListenerAttributes(0, &got, nullptr, &forward, &up), FMOD_OK);
    EXPECT_EQ(got.z, 3.0f);
    EXPECT_EQ(forward.z, 1.0f);
    EXPECT_EQ(up.y, 1.0f);
}

TEST(FmodSystem, FileSoundsAreReadWholeWithSlashesForBackslashes)
{
    TempFolder folder;
    std::filesystem::create_directory("BGM");
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    ASSERT_TRUE(vyrtools::WriteWave("BGM/short.wav", spec));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    EXPECT_EQ(s.system->createSound("BGM\\short.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->release(), FMOD_OK);
    // The variable still holds the released sound, so the null check below proves that a failed
    // create clears it.
    EXPECT_EQ(s.system->createSound("BGM\\missing.wav", FMOD_2D, nullptr, &sound), FMOD_ERR_FILE_NOTFOUND);
    EXPECT_EQ(sound, nullptr);
}

TEST(FmodSystem, RefusedAndMalformedData)
{
    TempFolder folder;
    // One byte short of the twelve that hold RIFF, the size and WAVE, so it must be refused
    // without reading past the end. The next file is cut inside its four-byte mark.
    WriteBytes("eleven.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'});
    WriteBytes("three.ogg", {'O', 'g', 'g'});
    // The mark is right but no real page follows, so recognising the first bytes must not be
    // enough to accept the file.
    WriteBytes("fakeogg.ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8});
    vyrtools::WaveSpec empty;
    // A well-formed header with no frames behind it. It fails with another code than the malformed
    // files, and the three unsupported modes are refused for the same file with a third one.
    empty.frames = 0;
    ASSERT_TRUE(vyrtools::WriteWave("empty.wav", empty));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    struct Case {
        const char* file;
        unsigned int mode;
        FMOD_RESULT expected;
    } cases[] = {
        {"eleven.wav", FMOD_2D, FMOD_ERR_FORMAT},
        {"three.ogg", FMOD_2D, FMOD_ERR_FORMAT},
        {"fakeogg.ogg", FMOD_2D, FMOD_ERR_FORMAT},
        {"empty.wav", FMOD_2D, FMOD_ERR_PLUGIN},
        {"empty.wav", FMOD_OPENUSER, FMOD_ERR_UNSUPPORTED},
        {"empty.wav", FMOD_OPENRAW, FMOD_ERR_UNSUPPORTED},
        {"empty.wav", FMOD_NONBLOCKING, FMOD_ERR_UNSUPPORTED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.system->createSound(c.file, c.mode, nullptr, &sound), c.expected) << c.file << " " << c.mode;
        EXPECT_EQ(sound, nullptr);
    }
    EXPECT_EQ(s.system->createSound(nullptr, FMOD_2D, nullptr, &sound), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(s.system->createSound("x", FMOD_2D, nullptr, nullptr), FMOD_ERR_INVALID_PARAM);
    FMOD_CREATESOUNDEXINFO info{};
    // The size field must match the structure the library was built with, and 100 does not.
    info.cbsize = 100;
    EXPECT_EQ(s.system->createSound("empty.wav", FMOD_2D, &info, &sound), FMOD_ERR_INVALID_PARAM);
}

TEST(FmodSystem, MemorySoundsAreCopiedFromTheOffset)
{
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    std::vector<std::uint8_t> wave = vyrtools::MakeWave(spec);
    // The filler in front is no sound format, so reading from the start of the block instead of
    // the offset would fail.
    std::vector<std::uint8_t> block(16 + wave.size(), 0xEE);
    std::copy(wave.begin(), wave.end(), block.begin() + 16);
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    // The length is still 0 here. A memory sound is a bare pointer, so without a length the call
    // has to be refused.
    EXPECT_EQ(s.system->createSound(reinterpret_cast<const char*>(block.data()), FMOD_OPENMEMORY, &info, &sound),
              FMOD_ERR_INVALID_PARAM);
    info.length = static_cast<unsigned int>(wave.size());
    info.fileoffset = 16;
    ASSERT_EQ(s.system->createSound(reinterpret_cast<const char*>(block.data()), FMOD_OPENMEMORY, &info, &sound),
              FMOD_OK);
    // The block may go as soon as the call returns.
    block.assign(block.size(), 0);
    FMOD::Channel* channel = nullptr;
    ASSERT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_OK);
    s.Run(0.05);
    // An audible level after the block was zeroed shows that the sound plays from its own copy.
    EXPECT_GT(s.Rms(0), 0.1);
    sound->release();
}

TEST(FmodSystem, WaveFixUpCutsTheDataChunkToWholeBlocks)
{
    vyrtools::WaveSpec spec;
    spec.channels = 2;
    spec.frames = 2000;
    // Three sizes that disagree: the header promises 10000 bytes, 4001 are there, and a 16-bit
    // stereo block is 4 bytes. The fix-up keeps 4000 and returns the 6000 that are missing from
    // the promise.
    spec.declaredDataSize = 10000;
    spec.writtenDataBytes = 4001;
    spec.listChunkBytes = 3; // an odd chunk before the data, padded
    std::vector<std::uint8_t> wave = vyrtools::MakeWave(spec);
    // Copied before the fix-up, so the file written below is still the damaged one and createSound
    // has to mend it by itself.
    std::vector<std::uint8_t> whole = wave;
    EXPECT_EQ(fmodshim::ajustarDataWav(wave), 6000u) << "declared 10000, kept 4000";
    EXPECT_EQ(DataChunkSize(wave), 4000u);

    // Consistent files and files without data are left as they are.
    std::vector<std::uint8_t> good = vyrtools::MakeWave(vyrtools::WaveSpec{});
    std::vector<std::uint8_t> copy = good;
    fmodshim::ajustarDataWav(copy);
    EXPECT_EQ(copy, good);
    // 36 bytes are the RIFF header of 12 and the format chunk of 8 + 16, so the file stops just
    // where the data chunk would begin.
    std::vector<std::uint8_t> noData(good.begin(), good.begin() + 36);
    copy = noData;
    fmodshim::ajustarDataWav(copy);
    EXPECT_EQ(copy, noData);

    // A chunk claiming nearly 4 GiB ends the walk instead of wrapping it.
    std::vector<std::uint8_t> huge = good;
    // These four bytes are the size of the first chunk, which starts at 12. In 32 bits, 8 +
    // 0xFFFFFFFF + 1 wraps to 8, and the walk would go on inside the chunk.
    huge[16] = huge[17] = huge[18] = huge[19] = 0xFF;
    copy = huge;
    fmodshim::ajustarDataWav(copy);
    EXPECT_EQ(copy, huge);

    TempFolder folder;
    WriteBytes("short.wav", whole);
    WriteBytes("good.wav", good);
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    testing::internal::CaptureStderr();
    FMOD::Sound* goodSound = nullptr;
    ASSERT_EQ(s.system->createSound("good.wav", FMOD_2D, nullptr, &goodSound), FMOD_OK);
    goodSound->release();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a whole sound says nothing";
    testing::internal::CaptureStderr();
    ASSERT_EQ(s.system->createSound("short.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    const std::string said = testing::internal::GetCapturedStderr();
    // Looks for the sentence anywhere in the output, so a prefix or line end around it does not
    // matter. The count is the one the fix-up returned.
    EXPECT_NE(said.find("sound short.wav is cut short: 6000 bytes of its data are missing"), std::string::npos) << said;
    FMOD::Channel* channel = nullptr;
    ASSERT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_OK);
    s.Run(0.1);
    // 1000 frames at 48 kHz: ended and reaped well within 0.1 s.
    int playing = -1;
    s.system->getChannelsPlaying(&playing, nullptr);
    EXPECT_EQ(playing, 0);
}

TEST(FmodSystem, SoxWaveAndFreedesktopVorbisAreRecognised)
{
    VYR_SKIP_UNLESS_INSTALLED(audiotest::HaveSox() && audiotest::HaveFreedesktopSounds(),
                              "sox or sound-theme-freedesktop not installed");
    TempFolder folder;
    ASSERT_TRUE(audiotest::Sox("-n -r 44100 -c 2 -b 16 tone.wav synth 0.5 sine 440"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(fmodshim::leerArchivo("tone.wav", 0, 0, bytes));
    EXPECT_EQ(fmodshim::RecognizeFormat(bytes), fmodshim::SoundFormat::Wave);
    std::string oga = audiotest::FreedesktopSound("bell.oga");
    ASSERT_TRUE(fmodshim::leerArchivo(oga.c_str(), 0, 0, bytes));
    // The bare number is compared, so renumbering the enumeration fails here even if the names
    // still fit.
    EXPECT_EQ(int(fmodshim::RecognizeFormat(bytes)), 10);

    NullSystem s;
    for (const std::string& file : {std::string("tone.wav"), oga}) {
        FMOD::Sound* sound = nullptr;
        ASSERT_EQ(s.system->createStream(file.c_str(), FMOD_2D, nullptr, &sound), FMOD_OK) << file;
        unsigned int mode = 0;
        sound->getMode(&mode);
        // Only 2-D was asked for: the missing loop flag is filled in as loop-off, and createStream
        // adds its own flag.
        EXPECT_EQ(mode, FMOD_2D | FMOD_LOOP_OFF | FMOD_CREATESTREAM);
        FMOD::Channel* channel = nullptr;
        ASSERT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_OK);
        // Drops the samples of the file before, which would otherwise pass the level check for
        // this one.
        s.mixed.clear();
        s.Run(0.2);
        EXPECT_GT(s.Rms(0) + s.Rms(1), 0.001) << file;
        channel->stop();
        sound->release();
    }
}

TEST(FmodSystem, SetModeReplacesOnlyTheGroupsGiven)
{
    TempFolder folder;
    ASSERT_TRUE(vyrtools::WriteWave("a.wav", vyrtools::WaveSpec{}));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    ASSERT_EQ(s.system->createSound("a.wav", 0, nullptr, &sound), FMOD_OK);
    unsigned int mode = 0;
    sound->getMode(&mode);
    // Mode 0 gets the defaults filled in: loop-off, 0x1, and 2-D, 0x8.
    EXPECT_EQ(mode, 0x9u);
    sound->release();
    ASSERT_EQ(s.system->createSound("a.wav", FMOD_LOOP_OFF | FMOD_3D, nullptr, &sound), FMOD_OK);
    // Loop flags replace each other, while the 3-D flag from the other group stays: 0x2 | 0x10 =
    // 0x12. A mode of 0 names no group and changes nothing.
    sound->setMode(FMOD_LOOP_NORMAL);
    sound->getMode(&mode);
    EXPECT_EQ(mode, 0x12u);
    sound->setMode(0);
    sound->getMode(&mode);
    EXPECT_EQ(mode, 0x12u);
    // The roll-off is a group that can be set later; the open-memory flag only matters when a
    // sound is created and is dropped.
    sound->setMode(FMOD_3D_LINEARROLLOFF | FMOD_OPENMEMORY);
    sound->getMode(&mode);
    EXPECT_EQ(mode, 0x12u | FMOD_3D_LINEARROLLOFF);
    EXPECT_EQ(sound->getMode(nullptr), FMOD_ERR_INVALID_PARAM);
    sound->release();
}

TEST(FmodSystem, SoundOutlivesItsSystem)
{
    TempFolder folder;
    ASSERT_TRUE(vyrtools::WriteWave("a.wav", vyrtools::WaveSpec{}));
    // On the heap, so that the system can be released in the middle of the test while the sound is
    // still held.
    auto* s = new NullSystem();
    FMOD::Sound* sound = nullptr;
    ASSERT_EQ(s->system->createSound("a.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    delete s;
    unsigned int mode = 0;
    EXPECT_EQ(sound->getMode(&mode), FMOD_OK);
    EXPECT_EQ(sound->release(), FMOD_OK);
    // The released handle is stale now.
    EXPECT_EQ(sound->release(), FMOD_ERR_INVALID_HANDLE);
}

TEST(FmodSystem, TwoSecondSoundIsReapedAfterTwoSecondsOfUpdates)
{
    TempFolder folder;
    vyrtools::WaveSpec spec;
    spec.frames = 2 * 48000;
    ASSERT_TRUE(vyrtools::WriteWave("two.wav", spec));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    ASSERT_EQ(s.system->createSound("two.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    FMOD::Channel* channel = nullptr;
    ASSERT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_OK);
    s.Run(1.0);
    bool playing = false;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_OK);
    EXPECT_TRUE(playing);
    // Now at 1.95 s of a 2 s sound, which must still be alive. The next 0.1 s crosses the end, and
    // the handle goes stale with no call to stop.
    s.Run(0.95);
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_OK);
    s.Run(0.1);
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_FALSE(playing);
    int count = -1;
    s.system->getChannelsPlaying(&count, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(FmodSystem, SuspendedSystemHoldsEverything)
{
    TempFolder folder;
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    ASSERT_TRUE(vyrtools::WriteWave("a.wav", spec));
    NullSystem s;
    FMOD::Sound* sound = nullptr;
    ASSERT_EQ(s.system->createSound("a.wav", FMOD_2D, nullptr, &sound), FMOD_OK);
    FMOD::Channel* channel = nullptr;
    ASSERT_EQ(s.system->playSound(sound, nullptr, false, &channel), FMOD_OK);
    // Suspended before the first update, so the position must stay exactly 0 through a second in
    // which this 0.1 s sound would have ended long ago.
    EXPECT_EQ(FMODSHIM_System_SetSuspended(s.system, true), FMOD_OK);
    // Suspending twice is no error and is not counted: the single resume below is enough to set
    // the channel going again.
    EXPECT_EQ(FMODSHIM_System_SetSuspended(s.system, true), FMOD_OK);
    s.Run(1.0);
    unsigned int position = 1;
    EXPECT_EQ(channel->getPosition(&position, FMOD_TIMEUNIT_PCM), FMOD_OK);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(FMODSHIM_System_SetSuspended(s.system, false), FMOD_OK);
    s.Run(0.2);
    bool playing = true;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(FMODSHIM_System_SetSuspended(nullptr, true), FMOD_ERR_INVALID_PARAM);
}

TEST(FmodVorbis, HugeCommentCountIsRefusedBeforeTheDecoder)
{
    VYR_SKIP_UNLESS_INSTALLED(audiotest::HaveFreedesktopSounds(), "sound-theme-freedesktop not installed");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(fmodshim::leerArchivo(audiotest::FreedesktopSound("bell.oga").c_str(), 0, 0, bytes));
    EXPECT_TRUE(fmodshim::PlausibleVorbisHeader(bytes));
    // The mark of the comment header, a byte 3 and the word vorbis. The search takes seven bytes
    // and so leaves out the literal's terminating zero.
    const char marker[] = "\x03vorbis";
    auto at = std::search(bytes.begin(), bytes.end(), marker, marker + 7);
    ASSERT_NE(at, bytes.end());
    std::size_t header = std::size_t(at - bytes.begin());
    // After the mark come a 32-bit little-endian length and the vendor text of that length, then
    // the number of comments. That number therefore starts at 7 + 4 + vendor bytes from the mark.
    std::uint32_t vendor =
        bytes[header + 7] | bytes[header + 8] << 8 | bytes[header + 9] << 16 | std::uint32_t(bytes[header + 10]) << 24;
    std::size_t count = header + 11 + vendor;
    // Writes 0x3FFFFFFF low byte first, over a thousand million comments, far more than the file
    // has bytes for. The size of the file is unchanged, so only the count can give it away.
    for (int i = 0; i < 4; ++i)
        bytes[count + i] = i == 3 ? 0x3F : 0xFF;
    EXPECT_FALSE(fmodshim::PlausibleVorbisHeader(bytes));

    NullSystem s;
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.length = static_cast<unsigned int>(bytes.size());
    FMOD::Sound* sound = nullptr;
    // The same bytes through the public call: the header check has to turn into a format error and
    // no sound.
    EXPECT_EQ(s.system->createSound(reinterpret_cast<const char*>(bytes.data()), FMOD_OPENMEMORY, &info, &sound),
              FMOD_ERR_FORMAT);
    EXPECT_EQ(sound, nullptr);

    // Pages cut short before the comment header, or no header at all.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(header + 5));
    EXPECT_FALSE(fmodshim::PlausibleVorbisHeader(cut));
    // A lone Ogg page header of 27 bytes whose last byte, the number of segments, is 0: a page
    // that carries nothing.
    std::vector<std::uint8_t> bare = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(fmodshim::PlausibleVorbisHeader(bare));
}
