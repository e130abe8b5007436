// A character grown up or back to a child, and a character's chosen title, as
// the server tells them: the simulation hears each, and the player reads its
// own growing up.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace invtest;
using vyr::netpeer::Bytes;

// Sends the character notices as raw bytes and checks the events they raise. Notice lays out the
// form they share: the opcode in bytes 0 and 1, the character's handle in bytes 2 to 5, then the
// low valueBytes of the value, which may be at most 4. The tests start their recorders before
// dispatching and copy each event out of the message, so the checks can run after delivery. The
// fixture supplies the avatar, which matters where the avatar's own notice is treated differently
// from another character's.
Bytes Notice(std::uint16_t opcode, std::uint32_t handle, std::uint32_t value, std::size_t valueBytes)
{
    Bytes b(6 + valueBytes, 0);
    std::memcpy(&b[0], &opcode, 2);
    std::memcpy(&b[2], &handle, 4);
    std::memcpy(&b[6], &value, valueBytes);
    return b;
}

class CharStatePacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        RegisterPacketHandler();
    }
    void TearDown() override
    {
        // The handler is unregistered before the inventory fixture is taken down, the reverse of
        // SetUp.
        UnRegisterPacketHandler();
        InventoryFixture::TearDown();
    }
};

} // namespace

TEST_F(CharStatePacketTest, GrowingUpIsHeardByTheSimulationAndToldToThePlayerOnlyOfTheAvatar)
{
    // Two recorders with a list each: the alarms can then be counted apart from the change events,
    // which is where the avatar and another character differ.
    sltest::Recorder told({&g_EventSysMsg});
    std::vector<std::string> alarms;
    told.onMessage = [&](RWS::CMsg& msg) { alarms.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg); };
    sltest::Recorder changes({&g_EventSobChangeAdult});
    std::vector<SqelEventSobChangeAdult> heard;
    changes.onMessage = [&](RWS::CMsg& msg) {
        heard.push_back(*static_cast<const SqelEventSobChangeAdult*>(msg.pData));
    };
    prottest::DispatchExact(Notice(5415, kAvatar, 1, 1));
    prottest::DispatchExact(Notice(5415, kAvatar, 0, 1));
    // A character other than the avatar. It adds a third change event but no third alarm.
    prottest::DispatchExact(Notice(5415, 0x51, 1, 1));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].hSerialId, kAvatar);
    EXPECT_EQ(heard[0].bAdult, 1);
    EXPECT_EQ(heard[1].bAdult, 0);
    EXPECT_EQ(heard[2].hSerialId, 0x51u);
    EXPECT_EQ(alarms, (std::vector<std::string>{"DST_CHAR_GROWN_UP", "DST_CHAR_GROWN_DOWN"}));
}

TEST_F(CharStatePacketTest, AChosenTitleNamesItsCharacterFirst)
{
    sltest::Recorder titles({&g_EventCharTitleSelectNfy});
    SVyrEventCharTitleSelectNfy heard{};
    titles.onMessage = [&](RWS::CMsg& msg) { heard = *static_cast<const SVyrEventCharTitleSelectNfy*>(msg.pData); };
    // The title's index takes four bytes here, against one byte for the grown-up flag. The handle
    // and the index differ, so reading them in the wrong order would fail.
    prottest::DispatchExact(Notice(5618, 0x51, 7, 4));
    ASSERT_EQ(titles.Count(g_EventCharTitleSelectNfy), 1);
    EXPECT_EQ(heard.hSerialId, 0x51u);
    EXPECT_EQ(heard.uiTitleTblidx, 7u);
}

TEST_F(CharStatePacketTest, TheBattleModifiersComeInTheirOrderAndTheRankResetWithNothing)
{
    sltest::Recorder heard({&g_EventCharRefreshBattleAttributeModifier, &g_EventCharRankPointResetNfy});
    SQelEventCharRefreshBattleAttributeModifier modifiers{};
    heard.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventCharRefreshBattleAttributeModifier)
            modifiers = *static_cast<const SQelEventCharRefreshBattleAttributeModifier*>(msg.pData);
    };
    // With no value bytes this is only the 6-byte head; the loop appends ten floats, which gives 6
    // + 10 * 4 = 46 bytes.
    Bytes notice = Notice(5432, 0x51, 0, 0);
    for (int i = 0; i < 10; ++i) {
        // The values run 0.5, 1.0, 1.5 up to 5.0. No two are alike, so modifiers in a changed
        // order are noticed.
        const float value = 0.5f * static_cast<float>(i + 1);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        notice.insert(notice.end(), bytes, bytes + sizeof value);
    }
    ASSERT_EQ(notice.size(), 46u);
    prottest::DispatchExact(notice);
    ASSERT_EQ(heard.Count(g_EventCharRefreshBattleAttributeModifier), 1);
    EXPECT_EQ(modifiers.hSerialId, 0x51u);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(modifiers.afModifier[i], 0.5f * static_cast<float>(i + 1)) << i;
    // The opcode alone, low byte first: 0x153A is 5434. The notice is complete without a body.
    prottest::DispatchExact(Bytes{0x3A, 0x15});
    EXPECT_EQ(heard.Count(g_EventCharRankPointResetNfy), 1);
}
