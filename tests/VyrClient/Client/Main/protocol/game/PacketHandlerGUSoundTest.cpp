// The game server's play-BGM packet from the scripted peer reaches the mood
// music and plays the ordered piece as server music (BGM type 7); short or
// unterminated bodies are dropped.
#include "VyrClient/Client/Main/protocol/game/PacketHandlerGUSound.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/QelCoreApi.h"
#include "VyrShared/VyrWire/packets/VyrSoundPackets.h"
#include "sound/QelBGMGroup.h"
#include "sound/mood/QelSoundMoodManager.h"
#include "tests/network/NetTestFixture.h"
#include "tests/sound/SoundTestSupport.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <cstring>

namespace {

using namespace nettest;

// Hands every body to its handler by opcode, as the client's dispatch does.
class SoundDispatch : public CRecvPacketProcess
{
public:
    // Counts every body, including those the handler drops or that have another opcode, so a test
    // can wait until all it sent have been through.
    int RecvPacketProcess(void* body, int length) override
    {
        if (length >= 2 &&
            (static_cast<unsigned char*>(body)[0] | static_cast<unsigned char*>(body)[1] << 8) == GU_PLAY_BGM)
            PacketHandler_GUSoundPlayBGM(body, length);
        ++handled;
        return 1;
    }
    bool IsActivePop() override { return true; }
    int handled = 0;
};

// Builds the body by offset: opcode at 0, play at 2, delay at 5, file name from 10; bytes 3, 4 and
// 9 stay zero. "BGM\BGM_EVENT.ogg" has 17 characters, so the body is 28 bytes with its terminator
// and 27 without.
Bytes PlayBgm(std::uint8_t play, std::uint32_t delay, const char* file, bool terminated = true)
{
    std::size_t length = std::strlen(file) + (terminated ? 1 : 0);
    Bytes body(10 + length, 0);
    body[0] = GU_PLAY_BGM & 0xFF;
    body[1] = GU_PLAY_BGM >> 8;
    body[2] = play;
    // Copied bytewise because offset 5 is not aligned for a 32-bit value.
    std::memcpy(body.data() + 5, &delay, 4);
    std::memcpy(body.data() + 10, file, length);
    return body;
}

class PlayBgmFromPeer : public NetFixture
{
protected:
    // The event handler opens before any event is registered, and the wave file is written before
    // the sound manager starts. The clock is set only after Init, on the FMOD system.
    void SetUp() override
    {
        _rwMemoryOpen(nullptr);
        RWS::CEventHandler::Open(0, 0);
        API_SLRegisterShellEvents();
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        vyr_time_detail::num = 1;
        vyr_time_detail::den = 1000;
        std::filesystem::create_directories("sound/BGM");
        vyrtools::WaveSpec spec;
        spec.sampleRate = 8000;
        // Thirty seconds of sound at 8000 frames a second.
        spec.frames = 8000 * 30;
        ASSERT_TRUE(vyrtools::WriteWave("sound/BGM/BGM_EVENT.ogg", spec));
        ASSERT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
        FMODSHIM_System_SetClock(CQelSoundGlobal::m_pFMODSystem, &soundtest::FakeSeconds);
        ASSERT_TRUE(CQelSoundMoodManager::CreateInstance());
    }
    // Undoes SetUp in reverse, the mood manager going before the sound manager and the events
    // before their handler closes.
    void TearDown() override
    {
        CQelSoundMoodManager::DestroyInstance();
        CQelSoundManager::GetInstance()->Release();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        API_SLUnRegisterShellEvents();
        RWS::CEventHandler::Close();
        _rwMemoryClose();
        vyr_time_detail::num = 0;
    }

    // Built before SetUp and destroyed after TearDown, so it outlasts both sound managers.
    TempFolder folder;
};

} // namespace

TEST_F(PlayBgmFromPeer, Opcode5417PlaysTheServerPiece)
{
    StartNet();
    vyr::netpeer::ScriptedPeer peer;
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    // Three bodies that name no playable piece go first: one without its terminator, one with a
    // folder alone, one of three bytes. The good one comes last, so it must still play after them.
    ASSERT_TRUE(
        conn->SendBodies({PlayBgm(1, 5, "BGM\\BGM_EVENT.ogg", false), PlayBgm(1, 5, "BGM\\"),
                          Bytes{GU_PLAY_BGM & 0xFF, GU_PLAY_BGM >> 8, 1}, PlayBgm(1, 5, "BGM\\BGM_EVENT.ogg")}));
    SoundDispatch dispatch;
    dispatch.SetHandle(handle);
    ASSERT_TRUE(PumpUntil([&] { return dispatch.handled == 4; }, {&dispatch}));
    auto* bgm = static_cast<CQelBGMGroup*>(CQelSoundManager::GetInstance()->GetChannelGroup(CHANNEL_GROUP_BGM));
    unsigned int served = CQelSoundMoodManager::GetInstance()->GetServerMusicHandle();
    // Asserted first, because two invalid handles would also pass the equality check below.
    ASSERT_NE(served, INVALID_SOUND_HANDLE);
    EXPECT_EQ(bgm->GetCurrentHandle(), served);
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_SERVER_PLAYED);
    EXPECT_STREQ(CQelSoundManager::GetInstance()->GetSoundName(served), "BGM\\BGM_EVENT.ogg");

    // Play 0 stops the server's piece. The empty name still carries its terminator, which makes
    // the body 11 bytes.
    ASSERT_TRUE(conn->SendBody(PlayBgm(0, 0, "")));
    // The count starts over so that the wait ends on the stop order alone.
    dispatch.handled = 0;
    ASSERT_TRUE(PumpUntil([&] { return dispatch.handled == 1; }, {&dispatch}));
    EXPECT_EQ(CQelSoundMoodManager::GetInstance()->GetServerMusicHandle(), INVALID_SOUND_HANDLE);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
}
