// The saved session: the files (owner-only, refused without a private
// folder), the token request bytes, the retry schedule on a fixed clock, a
// rejected token removing the file.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

using vyr::netpeer::Bytes;

using prottest::CapturingSender;

// Drives the saved session through its whole life: a token reply writes the file, a token login
// reads it back, and a login reply decides whether to retry, give up or delete it. Files go to a
// temporary folder named by an environment variable, and requests end in a capturing sender. Time
// is this counter in milliseconds, which the session reads through `FixedClock` and which moves
// only when a test moves it, so waits are exact and take no real time.
std::uint64_t g_now = 0;
std::uint64_t FixedClock()
{
    return g_now;
}

// Opcode 1003 with the 32 token bytes at offset 4. Only the low byte of the result is stored, so
// results must stay below 256.
Bytes TokenReply(std::uint16_t result)
{
    Bytes body(40, 0);
    body[0] = 0xEB;
    body[1] = 0x03;
    body[2] = static_cast<std::uint8_t>(result);
    for (int i = 0; i < 32; ++i)
        body[4 + i] = static_cast<std::uint8_t>(0x40 + i);
    body[36] = 60;
    return body;
}

// Opcode 1001 and a head of 65 bytes whose server count, the last byte, is zero.
Bytes LoginReply(std::uint16_t result)
{
    Bytes body(65, 0);
    body[0] = 0xE9;
    body[1] = 0x03;
    body[2] = static_cast<std::uint8_t>(result);
    body[3] = static_cast<std::uint8_t>(result >> 8);
    return body;
}

class SessionTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        ::setenv("VYR_SESSION_DIR", folder.Path().c_str(), 1);
        global.SetLoginPacketGenerator(&login);
        VyrSession_SetClock(&FixedClock);
        VyrSession_Reset();
        g_now = 1000;
    }
    void TearDown() override
    {
        // The test clock is taken out again, so later tests do not run on a counter that stands
        // still.
        VyrSession_SetClock(nullptr);
        VyrSession_Reset();
        ::unsetenv("VYR_SESSION_DIR");
        global.SetLoginPacketGenerator(nullptr);
        ProtocolFixture::TearDown();
    }
    // Taken by value because the handler wants a writable buffer; the caller's bytes stay as they
    // were.
    static void Dispatch(Bytes body)
    {
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    }
    // The token reply has no user name in it, so the global one must be set before the dispatch
    // for the file to name the account.
    void SaveToken()
    {
        std::wcscpy(global.m_wchUserId, L"jugador");
        Dispatch(TokenReply(100));
    }
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    TempFolder folder{"vyr_sesion_", TempFolder::Stay};
    CapturingSender sender;
    CLoginPacketGenerator login{&sender};
};

TEST_F(SessionTest, TheTokenIsKeptPrivateAndLogsInAgain)
{
    SaveToken();
    ASSERT_EQ(std::filesystem::file_size(File("sesion.bin")), 104u);
    struct stat st {};
    ASSERT_EQ(::stat(File("sesion.bin").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    wchar_t user[17];
    ASSERT_TRUE(VyrSesion_Usuario(user, 17));
    EXPECT_STREQ(user, L"jugador");

    ASSERT_TRUE(VyrSesion_IntentarToken());
    ASSERT_EQ(sender.sent.size(), 1u);
    const Bytes request = sender.sent[0];
    // Opcode 2, name 34, token 32 at offset 36, device id 16 at 68, and two 16-bit numbers at 84
    // and 86: 88 bytes.
    ASSERT_EQ(request.size(), 88u);
    EXPECT_EQ(request[0] | (request[1] << 8), 103);
    EXPECT_EQ(request[2], 'j');
    EXPECT_EQ(request[36], 0x40);
    EXPECT_EQ(request[67], 0x40 + 31);
    EXPECT_EQ(request[84], 1);
    EXPECT_EQ(request[86], 20);
    // The device id is made once and sent the same each time.
    ASSERT_EQ(std::filesystem::file_size(File("dispositivo.bin")), 16u);
    ASSERT_EQ(::stat(File("dispositivo.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    VyrSesion_LoginOk();
    ASSERT_EQ(sender.sent.size(), 2u);
    // Two bytes of opcode, the 16-byte device id and one more byte. The id must equal the one in
    // the token login.
    EXPECT_EQ(sender.sent[1].size(), 19u);
    EXPECT_TRUE(std::equal(request.begin() + 68, request.begin() + 84, sender.sent[1].begin() + 2));
}

TEST_F(SessionTest, AnAccountStillConnectedIsRetriedAfterOneThenTwoSeconds)
{
    SaveToken();
    ASSERT_TRUE(VyrSesion_IntentarToken());
    EXPECT_FALSE(VyrSession_RetryDue()) << "no retry time set";
    sltest::Recorder alarms({&g_EventSysMsg});
    Dispatch(LoginReply(109));
    EXPECT_EQ(alarms.Count(g_EventSysMsg), 0) << "the token logic took the failure";
    // One millisecond short of the first wait; the attempt itself is refused too, not just the due
    // check. At exactly 1000 both go through.
    g_now += 999;
    EXPECT_FALSE(VyrSession_RetryDue());
    EXPECT_FALSE(VyrSesion_IntentarToken());
    g_now += 1;
    EXPECT_TRUE(VyrSession_RetryDue());
    ASSERT_TRUE(VyrSesion_IntentarToken());
    Dispatch(LoginReply(109));
    // The second wait counts from the second answer, at 2000 on the clock, so the next attempt is
    // allowed at 4000.
    g_now += 1999;
    EXPECT_FALSE(VyrSesion_IntentarToken());
    g_now += 1;
    EXPECT_TRUE(VyrSesion_IntentarToken());
}

TEST_F(SessionTest, TheSeventhStillConnectedAnswerIsShownAndTheCountStartsAgain)
{
    SaveToken();
    sltest::Recorder alarms({&g_EventSysMsg});
    // The wait grows by a second each time and stops at five. Each pass looks one millisecond
    // before the limit and then on it; the first answer, at 1000, is not due at 1999 and is due at
    // 2000.
    for (int delay : {1, 2, 3, 4, 5, 5}) {
        ASSERT_TRUE(VyrSesion_IntentarToken()) << delay;
        Dispatch(LoginReply(110));
        g_now += static_cast<std::uint64_t>(delay) * 1000u - 1;
        EXPECT_FALSE(VyrSession_RetryDue()) << delay;
        g_now += 1;
        EXPECT_TRUE(VyrSession_RetryDue()) << delay;
    }
    EXPECT_EQ(alarms.Count(g_EventSysMsg), 0);
    // Six retries are used up, so this answer reaches the user and sets no new time.
    ASSERT_TRUE(VyrSesion_IntentarToken());
    Dispatch(LoginReply(110));
    EXPECT_EQ(alarms.Count(g_EventSysMsg), 1);
    EXPECT_FALSE(VyrSession_RetryDue());
    // Counted from the start again: the next still-connected answer waits one second.
    ASSERT_TRUE(VyrSesion_IntentarToken());
    Dispatch(LoginReply(110));
    g_now += 1000;
    EXPECT_TRUE(VyrSession_RetryDue());
}

TEST_F(SessionTest, ARejectedTokenRemovesTheFile)
{
    SaveToken();
    ASSERT_TRUE(VyrSesion_IntentarToken());
    Dispatch(LoginReply(118));
    EXPECT_FALSE(std::filesystem::exists(File("sesion.bin")));
    // With no buffer the call just tells whether a usable session is saved.
    EXPECT_FALSE(VyrSesion_Usuario(nullptr, 0));
}

TEST_F(SessionTest, APasswordFailureIsShownAndSchedulesNothing)
{
    sltest::Recorder alarms({&g_EventSysMsg});
    // The code that is retried after a token login is shown at once here, because no token attempt
    // came before it.
    Dispatch(LoginReply(109));
    EXPECT_EQ(alarms.Count(g_EventSysMsg), 1);
    EXPECT_FALSE(VyrSession_RetryDue());
}

TEST_F(SessionTest, ShortOrForeignFilesAreIgnoredAndLongOnesReadByTheirHead)
{
    SaveToken();
    std::ifstream in(File("sesion.bin"), std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // One byte short of 104 is refused, and so is a file with other first four bytes. Sixteen
    // bytes too many are accepted, as the first 104 are enough.
    const struct {
        std::string content;
        bool valid;
    } cases[] = {
        {image.substr(0, 103), false}, {"XXXX" + image.substr(4), false}, {image + std::string(16, 'z'), true}};
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the next line reads it.
        std::ofstream(File("sesion.bin"), std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_EQ(VyrSesion_Usuario(nullptr, 0), c.valid) << c.content.size();
    }
}

TEST_F(SessionTest, WithoutAPrivateFolderNothingIsWrittenToTheWorkingDirectory)
{
    TempFolder cwd("vyr_cwd_");
    ::setenv("VYR_SESSION_DIR", "/proc/no-such-folder/x", 1);
    // No folder can be created under /proc, so the token has nowhere private to go.
    SaveToken();
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "sesion.bin"));
    // The temporary name is looked for as well, so a write that got no further than that would
    // show.
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "sesion.bin.tmp"));
    EXPECT_FALSE(VyrSesion_IntentarToken());
}

TEST_F(SessionTest, AFailedTokenReplyLeavesTheSavedFile)
{
    SaveToken();
    const auto before = std::filesystem::last_write_time(File("sesion.bin"));
    Dispatch(TokenReply(101));
    // This also fails if the file is gone, because asking for its time then throws.
    EXPECT_EQ(std::filesystem::last_write_time(File("sesion.bin")), before);
}

} // namespace
