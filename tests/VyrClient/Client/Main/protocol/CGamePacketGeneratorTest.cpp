// Game-server requests leave as their opcode and packed little-endian body.
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

class GamePacketRecordingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
};

TEST(GamePacketGeneratorTest, RequestsCarryTheirOpcodeAndBody)
{
    struct RequestCase {
        const char* name;
        std::function<bool(CGamePacketGenerator&)> send;
        std::vector<std::uint8_t> bytes;
    };
    const RequestCase cases[] = {
        {"war fog update", [](CGamePacketGenerator& g) { return g.SendWarFogUpdateReq(0x01020304); },
         {0x2F, 0x10, 0x04, 0x03, 0x02, 0x01}},
    };
    for (const RequestCase& c : cases) {
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        EXPECT_TRUE(c.send(generator)) << c.name;
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.packets[0], c.bytes) << c.name;
    }
}

TEST(GamePacketGeneratorTest, NoSenderSendsNothingAndSaysSo)
{
    CGamePacketGenerator generator(nullptr);
    EXPECT_FALSE(generator.SendWarFogUpdateReq(1));
}

} // namespace
