// Net senders: push to the transport, tell the send hook and the listeners.
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelVirtualNetSender.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

CQelNetSender::NotifySendPacketFunc CQelNetSender::m_fnSendPacket = nullptr;
CQelVirtualNetSender::NetCallbackFunc CQelVirtualNetSender::m_fnNetCallback = nullptr;

void CQelNetSender::SetData(unsigned long handle, CQelClientNet* net, int)
{
    m_hSocket = handle;
    m_pNet = net;
}

bool CQelNetSender::SendPacket(int size, void* data)
{
    if (!IsBound())
        return false;
    // Departure [empty-body-not-sent]: a call without a body (a builder's own fault, not the connection's)
    // is refused before the transport and keeps the binding, instead of handing the transport nothing.
    if (data == nullptr || size < static_cast<int>(sizeof(std::uint16_t))) {
        RWS_ASSERT(false, "CQelNetSender::SendPacket : no packet body, size " << size);
        return false;
    }
    const bool pushed = m_pNet->PushPacket(m_hSocket, data, size);
    if (m_fnSendPacket)
        m_fnSendPacket(data);
    CQelSLEventGenerator::NotifySendPacket(data);
    if (pushed)
        return true;
    CQelSLEventGenerator::NetSendError(this);
    SetData(kUnbound, nullptr, 0);
    return false;
}

void CQelNetSender::LinkNotifySendPacketFunc(NotifySendPacketFunc fn)
{
    RWS_ASSERT(m_fnSendPacket == nullptr, "CQelNetSender::LinkNotifySendPacketFunc");
    m_fnSendPacket = fn;
}

void CQelNetSender::UnLinkNotifySendPacket()
{
    m_fnSendPacket = nullptr;
}

bool CQelVirtualNetSender::SendPacket(int size, void* data)
{
    if (m_fnSendPacket)
        m_fnSendPacket(data);
    if (m_fnNetCallback)
        return m_fnNetCallback(size, static_cast<char*>(data)) != 0;
    return true;
}
