// Requests checked byte for byte with the reply each locks: the bytes a
// request should carry, a sender that notes whether the lock was taken
// before the send, and the check of a table of requests.
#pragma once

#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace request_layout {

// Little-endian bytes as a request lays them out.
class Wire
{
public:
    explicit Wire(std::uint16_t opcode) { U16(opcode); }
    Wire& U8(std::uint8_t v)
    {
        m_b.push_back(v);
        return *this;
    }
    Wire& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Wire& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Wire& U64(std::uint64_t v) { return U32(static_cast<std::uint32_t>(v)).U32(static_cast<std::uint32_t>(v >> 32)); }
    // A text of basic-plane characters in a field of `units`, zeros after it.
    Wire& Text(const std::u16string& text, std::size_t units)
    {
        for (std::size_t i = 0; i < units; ++i)
            U16(i < text.size() ? text[i] : 0);
        return *this;
    }
    Wire& Zeros(std::size_t n)
    {
        m_b.insert(m_b.end(), n, 0);
        return *this;
    }
    operator std::vector<std::uint8_t>() const { return m_b; }

private:
    std::vector<std::uint8_t> m_b;
};

// Notes, at each send, whether the reply's lock was already taken.
class LockNotingSender : public CQelNetSender
{
public:
    LockNotingSender(CQelPacketLockManager& locks, int reply) : m_locks(locks), m_reply(reply) {}
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        lockedAtSend.push_back(m_reply != 0 && m_locks.IsLock(m_reply) != 0);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
    std::vector<bool> lockedAtSend;

private:
    CQelPacketLockManager& m_locks;
    int m_reply;
};

class RequestLayoutFixture : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
};

using G = CGamePacketGenerator;

struct RequestCase {
    const char* name;
    std::function<ESendResult(G&)> send;
    std::vector<std::uint8_t> bytes;
    int reply;  // 0: no lock
    int groups; // the reply's lock groups
};

inline void CheckRequests(CQelPacketLockManager& locks, const std::vector<RequestCase>& cases)
{
    for (const RequestCase& c : cases) {
        locks = CQelPacketLockManager{};
        LockNotingSender sender(locks, c.reply);
        G generator(&sender);
        ASSERT_EQ(c.send(generator), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.packets[0], c.bytes) << c.name;
        for (int group = 1; group <= 128; group <<= 1)
            EXPECT_EQ(locks.IsLockType(group) != 0, (c.groups & group) != 0) << c.name << ", group " << group;
        if (c.reply == 0) {
            EXPECT_EQ(c.send(generator), ESendResult::Sent) << c.name << ": nothing holds it back";
            continue;
        }
        EXPECT_TRUE(sender.lockedAtSend[0]) << c.name << ": the reply's lock is taken before the send";
        EXPECT_EQ(c.send(generator), ESendResult::Held) << c.name;
        EXPECT_EQ(sender.packets.size(), 1u) << c.name << ": a held request sends nothing";
    }
}

} // namespace request_layout
