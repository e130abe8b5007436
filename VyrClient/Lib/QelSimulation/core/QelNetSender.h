// The road of every request: a net sender bound to one connection of the
// transport. An unbound sender refuses quietly; a failed push unbinds it.
#pragma once
#include <cstdint>

class CQelClientNet;

class CQelNetSender
{
public:
    using NotifySendPacketFunc = void (*)(void* data);

    CQelNetSender() = default;
    virtual ~CQelNetSender() = default;
    CQelNetSender(const CQelNetSender&) = delete;
    CQelNetSender& operator=(const CQelNetSender&) = delete;

    void SetData(unsigned long handle, CQelClientNet* net, int unused);
    virtual bool SendPacket(int size, void* data);

    unsigned long GetHandle() const { return m_hSocket; }
    CQelClientNet* GetNet() const { return m_pNet; }
    bool IsBound() const { return m_pNet != nullptr && m_hSocket != kUnbound; }

    static void LinkNotifySendPacketFunc(NotifySendPacketFunc fn);
    static void UnLinkNotifySendPacket();

    static constexpr unsigned long kUnbound = ~0ul;
    static NotifySendPacketFunc m_fnSendPacket;

private:
    unsigned long m_hSocket = kUnbound;
    CQelClientNet* m_pNet = nullptr;
};
