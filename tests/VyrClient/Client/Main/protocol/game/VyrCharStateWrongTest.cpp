// The server's refusal of a request in the character's state: a chat line
// for a developer who asked to see them, nothing otherwise.
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "shared/rules/QelPacketName.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <string>
#include <vector>

namespace {

// Checks the line a refused request leaves in the chat. The refusal is built by hand and
// dispatched, and a recorder on the say message collects the text. Whether a line appears depends
// on the global g_bDispServerMsg, which the tests switch on and the fixture switches off again,
// because it outlives the single test and would otherwise leak into the next one.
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
    // Nine bytes in all: the opcode, the refused request's opcode at 2, the handle at 4 and the
    // state at 8.
    vyr::netpeer::Bytes refusal = prottest::Body(5015, 9);
    const std::uint16_t jump = 4006;
    const std::uint32_t handle = 66;
    std::memcpy(&refusal[2], &jump, sizeof jump);
    std::memcpy(&refusal[4], &handle, sizeof handle);
    refusal[8] = 10; // falling
    // The same bytes go out twice and only the flag changes between them, so the flag alone
    // decides whether the line appears.
    prottest::DispatchExact(refusal);
    EXPECT_TRUE(seen.empty()) << "off by default";
    g_bDispServerMsg = true;
    prottest::DispatchExact(refusal);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], L"opcode(GU_CHAR_STATE_WRONG - 현 상태에서 처리할 수 없는 event), handle(66) => send "
                       L"opcode(UG_CHAR_JUMP), server current state(CHARSTATE_FALLING)");
}

// Both names come from the one opcode list: a number it does not hold is
// named "?", even one the older name tables know.
TEST_F(CharStateWrongTest, TheNamesAreTheOpcodeListsOwn)
{
    sltest::Recorder lines({&g_EventSayMessage});
    std::wstring seen;
    lines.onMessage = [&](RWS::CMsg& msg) { seen = static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage; };
    g_bDispServerMsg = true;
    ASSERT_STREQ(QelGetPacketName(4000), "UG_OPCODE_BEGIN");
    struct Case {
        std::uint16_t request;
        const wchar_t* name;
    };
    // 4000 is the telling case: QelGetPacketName knows it, as asserted above, but Vyr_FindOpcode
    // does not, so the line must show "?".
    for (const Case& c : {Case{4006, L"UG_CHAR_JUMP"}, Case{4000, L"?"}, Case{5015, L"GU_CHAR_STATE_WRONG"}}) {
        // Guards the table itself: if a number entered or left the opcode list, the case would
        // fail here and not in the text.
        ASSERT_EQ(Vyr_FindOpcode(c.request) != nullptr, std::wstring(c.name) != L"?") << c.request;
        vyr::netpeer::Bytes refusal = prottest::Body(5015, 9);
        std::memcpy(&refusal[2], &c.request, sizeof c.request);
        prottest::DispatchExact(refusal);
        // Only the request's name is searched for; the handle and the state are not set for these
        // cases.
        EXPECT_NE(seen.find(std::wstring(L"send opcode(") + c.name + L")"), std::wstring::npos) << seen;
    }
}

} // namespace
