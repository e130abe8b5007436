// Delivery on the pumping thread: connection events and log lines, and the
// received packets of one connection handed to a receive processor. No
// callback runs with the engine lock held.
#include "network/ClientNetImp.h"

#include "network/QelClientNet.h"
#include "network/QelPacket.h"
#include "network/RecvPacketProcess.h"

bool CClientNetImp::TakeDeliverable(SEvent& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const NetTimePoint now = Now();
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        // A disconnect waits (a little) for the packets that came before it.
        if (it->kind == 0 && it->code == EVENT_DISCONNECTED && now - it->time <= kHoldBackTime) {
            const auto conn = m_conns.find(it->handle);
            if (conn != m_conns.end() && !conn->second->recvPackets.empty())
                continue;
        }
        event = std::move(*it);
        m_events.erase(it);
        return true;
    }
    return false;
}

void CClientNetImp::Drain()
{
    SEvent event;
    while (TakeDeliverable(event)) {
        if (event.kind == 1) {
            if (m_logCallback)
                m_logCallback(event.text.c_str());
            continue;
        }
        const int code = static_cast<int>(event.code);
        if (m_eventCallback)
            m_eventCallback(event.handle, code);
        else if (m_pOwner)
            m_pOwner->OnNetEventProc(static_cast<unsigned long>(event.handle), code);
        if (code != EVENT_CONNECTED) {
            std::shared_ptr<SConn> dying;
            std::lock_guard<std::mutex> guard(m_lock);
            const auto it = m_conns.find(event.handle);
            if (it != m_conns.end()) {
                // The record (and its packets) dies outside the lock.
                dying = it->second;
                Unlist(event.handle);
            }
        }
    }
}

void CClientNetImp::RecvPacketProcess(CRecvPacketProcess& processor)
{
    Drain();
    std::shared_ptr<SConn> record;
    if (processor.IsActivePop()) {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto it = m_conns.find(processor.GetHandle());
        if (it != m_conns.end())
            record = it->second;
    }
    bool wake = false;
    while (record) {
        CQelPacket* packet = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (record->recvPackets.empty())
                break;
            packet = record->recvPackets.front();
        }
        const int goOn = processor.RecvPacketProcess(packet->GetPacketData(), packet->GetPacketDataSize());
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!record->recvPackets.empty() && record->recvPackets.front() == packet) {
                record->recvPackets.pop_front();
                record->recvQueuedBytes -= packet->GetQueuedCost();
                if (record->recvPaused && !record->RecvFull())
                    wake = true;
            } else {
                // Someone else took it (a nested pass from inside the processor).
                packet = nullptr;
            }
        }
        delete packet;
        if (goOn == 0 || !processor.IsActivePop())
            break;
    }
    record.reset();
    if (wake)
        Wake();
    Drain();
}
