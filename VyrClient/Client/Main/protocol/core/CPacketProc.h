// The per-frame receive pump: the transport's connection events first, then
// the packets of the login, character, chat and game connections in that
// order. While popping is off, server packets wait in the transport and
// client-made (virtual) packets wait here, to follow in order once it is on.
// Departure [spawns-per-frame]: a frame takes a bounded number of object
// spawns where every queued packet would be handled at once: a flood of them
// goes over the next frames, and so does every packet after it, so the
// server's order holds and no frame stalls.
#pragma once
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

class CPacketProc
{
public:
    // The largest virtual body: what one transport packet carries.
    static constexpr int kMaxVirtualLength = 4093;
    // Spawns a frame takes: a few milliseconds of object making, well past
    // what an ordinary frame brings.
    static constexpr int kDefaultSpawnsPerFrame = 256;

    static CPacketProc* GetInstance();

    void RecvPacketProc();
    // data: a byte count, then that many body bytes (opcode first).
    void RecvVirualPackProc(void* data);
    void ActivePop(int on);
    void PopVirutalPacket();

    bool IsActivePop() const { return m_bActive != 0; }
    std::size_t GetVirtualPacketCount() const { return m_listVirtualPacket.size(); }

    void SetSpawnsPerFrame(int count) { m_iSpawnsPerFrame = count < 1 ? 1 : count; }
    int GetSpawnsPerFrame() const { return m_iSpawnsPerFrame; }
    // A server body was handed out: counts it when it is a spawn. False once
    // the frame has taken its spawns, so the transport keeps what follows.
    bool CountReceived(const void* body, int length);
    bool HasSpawnRoom() const { return m_iSpawnsThisFrame < m_iSpawnsPerFrame; }
    // Server bodies of that opcode handed out so far: what a scripted user waits on for an answer.
    std::uint64_t ReceivedCount(std::uint16_t opcode) const
    {
        const auto it = m_received.find(opcode);
        return it == m_received.end() ? 0 : it->second;
    }

private:
    CPacketProc() = default;

    std::int32_t m_bActive = 1;
    int m_iSpawnsPerFrame = kDefaultSpawnsPerFrame;
    int m_iSpawnsThisFrame = 0;
    std::deque<std::vector<std::uint8_t>> m_listVirtualPacket;
    std::unordered_map<std::uint16_t, std::uint64_t> m_received;
};
