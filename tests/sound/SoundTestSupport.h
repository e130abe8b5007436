// A started sound manager on the silent output inside a scratch data folder,
// driven by the frame-count clock (never real time), with the music codes and
// log lines it produces recorded.
#pragma once

#include "core/QelTimer.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/memory/RwMemory.h"
#include "port/audio/FmodShimHooks.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace soundtest {

// Records every music code sent while it is linked.
class MusicCodeRecorder : public RWS::CEventHandler
{
public:
    void Start() { LinkMsg(g_EventSoundEventMusic, nullptr, 0x9000); }
    void Stop() { UnLinkMsg(g_EventSoundEventMusic); }
    // The first payload byte is widened to an int, so a test can compare the recorded codes with a
    // plain list of numbers. The message must therefore carry at least one byte.
    void HandleEvents(RWS::CMsg& msg) override { codes.push_back(*static_cast<unsigned char*>(msg.pData)); }
    std::vector<int> codes;
};

inline double FakeSeconds()
{
    return double(vyr_time_detail::now_ns()) / 1e9;
}

// SetUp opens memory, messages and the clock but leaves the sound manager unstarted, so a test can
// put its data in place first and then call Start.
class SoundManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        _rwMemoryOpen(nullptr);
        RWS::CEventHandler::Open(0, 0);
        // One frame count stands for a millisecond here, which is the unit Run adds.
        vyr_time_detail::num = 1;
        vyr_time_detail::den = 1000;
        vyr_time_detail::frames = 0;
        std::filesystem::create_directories("sound/System");
        std::filesystem::create_directories("sound/BGM");
        // This set is static and would otherwise carry entries over from an earlier test in the
        // same process.
        CQelSoundGlobal::m_setMsgError.clear();
    }

    void TearDown() override
    {
        // Start may have failed or never been called, in which case the recorder was not linked.
        // Unlinking comes first, while the event system is still open.
        if (m_bRecording)
            recorder.Stop();
        manager->Release();
        RWS::CEventHandler::Close();
        _rwMemoryClose();
        vyr_time_detail::num = 0;
    }

    bool Start()
    {
        if (!manager->Init("sound\\"))
            return false;
        // The system pointer is read after Init, and the clock is replaced before any update runs,
        // so playback time follows the frame count.
        FMODSHIM_System_SetClock(CQelSoundGlobal::m_pFMODSystem, &FakeSeconds);
        recorder.Start();
        m_bRecording = true;
        return true;
    }

    // A 16-bit WAVE under sound/ (name with Windows separators).
    static void Wave(const std::string& name, double seconds, std::uint32_t rate = 48000)
    {
        vyrtools::WaveSpec spec;
        spec.sampleRate = rate;
        spec.frames = static_cast<std::uint32_t>(seconds * rate);
        std::string path = "sound/" + name;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // A fatal assertion here leaves this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(vyrtools::WriteWave(path, spec)) << path;
    }

    // Advances the frame clock and runs the manager's update, in frames of `step` seconds.
    void Run(double seconds, double step = 0.05)
    {
        // Repeated subtraction can leave a tiny remainder: taking 0.1 from 1.0 ten times leaves
        // about 1.4e-16. The threshold prevents an extra update for it. The step must be positive
        // or the loop never ends.
        while (seconds > 1e-9) {
            double dt = std::min(step, seconds);
            // Adding 0.5 rounds to the nearest millisecond, so 0.05 s adds 50. The clock moves
            // before Update, which then sees the new time.
            vyr_time_detail::frames += static_cast<std::uint64_t>(dt * 1000.0 + 0.5);
            seconds -= dt;
            manager->Update(static_cast<float>(dt));
        }
    }

    static sQelSoundPlayParameta Request(int group, const char* file, int bgmType = 0, bool loop = false)
    {
        sQelSoundPlayParameta request;
        request.iChannelGroup = group;
        request.pcFileName = file;
        request.eBGM_Type = bgmType;
        request.bLoop = loop ? 1 : 0;
        return request;
    }

    unsigned int Play(int group, const char* file, int bgmType = 0, bool loop = false, unsigned int* handle = nullptr)
    {
        sQelSoundPlayParameta request = Request(group, file, bgmType, loop);
        unsigned int result = manager->Play(&request);
        // The handle is copied out whatever the result code, so a test can look at it after a
        // refused request too.
        if (handle)
            *handle = request.hHandle;
        return result;
    }

    static std::string LogText()
    {
        std::ifstream in("vyrlog.txt");
        // A log that does not exist reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TempFolder folder;
    CQelSoundManager* manager = CQelSoundManager::GetInstance();
    MusicCodeRecorder recorder;

private:
    bool m_bRecording = false;
};

} // namespace soundtest
