// The per-frame receive pump: the transport's connection events first, then
// the packets of the login, character, chat and game connections in that
// order. While popping is off, server packets wait in the transport and
// client-made (virtual) packets wait here, to follow in order once it is on.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

class CPacketProc
{
public:
    // The largest virtual body: what one transport packet carries.
    static constexpr int kMaxVirtualLength = 4093;

    static CPacketProc* GetInstance();

    void RecvPacketProc();
    // data: a byte count, then that many body bytes (opcode first).
    void RecvVirualPackProc(void* data);
    void ActivePop(int on);
    void PopVirutalPacket();

    bool IsActivePop() const { return m_bActive != 0; }
    std::size_t GetVirtualPacketCount() const { return m_listVirtualPacket.size(); }

private:
    CPacketProc() = default;

    std::int32_t m_bActive = 1;
    std::deque<std::vector<std::uint8_t>> m_listVirtualPacket;
};
