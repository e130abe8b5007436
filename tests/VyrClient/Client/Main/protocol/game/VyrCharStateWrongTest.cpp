// The server's refusal of a request in the character's state: a chat line
// for a developer who asked to see them, nothing otherwise.
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "shared/rules/QelPacketName.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <string>
#include <vector>

namespace {

class CharStateWrongTest : public prottest::ProtocolFixture
{
protected:
    void TearDown() override
    {
        g_bDispServerMsg = false;
        ProtocolFixture::TearDown();
    }
};

TEST_F(CharStateWrongTest, ARefusalIsAChatLineOnlyWhileTheDeveloperViewIsOn)
{
    sltest::Recorder lines({&g_EventSayMessage});
    std::vector<std::wstring> seen;
    lines.onMessage = [&](RWS::CMsg& msg) {
        const auto* say = static_cast<const SVyrEventSayMessage*>(msg.pData);
        EXPECT_EQ(say->byMsgType, 7);
        seen.emplace_back(say->pwcMessage);
    };
    vyr::netpeer::Bytes refusal = prottest::Body(5015, 9);
    const std::uint16_t jump = 4006;
    const std::uint32_t handle = 66;
    std::memcpy(&refusal[2], &jump, sizeof jump);
    std::memcpy(&refusal[4], &handle, sizeof handle);
    refusal[8] = 10; // falling
    prottest::DispatchExact(refusal);
    EXPECT_TRUE(seen.empty()) << "off by default";
    g_bDispServerMsg = true;
    prottest::DispatchExact(refusal);
    ASSERT_EQ(seen.size(), 1u);
    // The reply's name as the name table gives it for 5015.
    const std::string reply = QelGetPacketName(5015);
    EXPECT_EQ(seen[0], L"opcode(" + std::wstring(reply.begin(), reply.end()) +
                           L" - 현 상태에서 처리할 수 없는 event), handle(66) => send "
                           L"opcode(UG_CHAR_JUMP), server current state(CHARSTATE_FALLING)");
}

} // namespace
