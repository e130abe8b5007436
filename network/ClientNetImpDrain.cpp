// Delivery on the pumping thread: connection events and log lines, and the
// received packets of one connection handed to a receive processor. No
// callback runs with the engine lock held.
#include "network/ClientNetImp.h"

#include "network/QelClientNet.h"
#include "network/QelPacket.h"
#include "network/RecvPacketProcess.h"

#include <algorithm>

bool CClientNetImp::TakeDeliverable(SEvent& event)
{
    if (!m_eventsWaiting.load(std::memory_order_acquire))
        return false;
    std::lock_guard<CNetLock> guard(m_lock);
    if (m_events.empty()) {
        m_eventsWaiting.store(false, std::memory_order_relaxed);
        return false;
    }
    const NetTimePoint now = Now();
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        // Departure [disconnect-waits-while-taken]: a disconnect waits for the packets that
        // came before it while they are being taken, and gives up only when none was taken
        // for the hold-back, where a fixed second from its queuing would discard packets a
        // busy client is still working through.
        if (it->kind == 0 && it->code == EVENT_DISCONNECTED) {
            const auto conn = m_conns.find(it->handle);
            if (conn != m_conns.end() &&
                (!conn->second->recvPackets.empty() || conn->second->rawFrameCount > 0) &&
                now - std::max(it->time, conn->second->lastPop) <= kHoldBackTime)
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
            std::lock_guard<CNetLock> guard(m_lock);
            const auto it = m_conns.find(event.handle);
            if (it != m_conns.end()) {
                // The record (and its packets) dies outside the lock.
                dying = it->second;
                Unlist(event.handle);
            }
        }
    }
}

bool CClientNetImp::PopDelivered(SConn& record, std::uint64_t count, std::vector<CQelPacket*>& dead) const
{
    if (count > 0)
        record.lastPop = Now();
    for (std::uint64_t i = 0; i < count && !record.recvPackets.empty(); ++i) {
        CQelPacket* packet = record.recvPackets.front();
        record.recvPackets.pop_front();
        ++record.recvPopped;
        record.recvQueuedBytes -= packet->GetQueuedCost();
        if (std::find(record.inHand.begin(), record.inHand.end(), packet) != record.inHand.end())
            record.poppedInHand.push_back(packet);
        else if (CQelPacket* unkept = KeepPacket(record, packet))
            dead.push_back(unkept);
    }
    return count > 0 && record.recvPaused && !record.RecvFull();
}

std::size_t CClientNetImp::TakeBatch(SConn& record, std::array<CQelPacket*, kDeliveryBatch>& batch)
{
    const std::size_t count = std::min(batch.size(), record.recvPackets.size());
    std::copy_n(record.recvPackets.begin(), count, batch.begin());
    return count;
}

// Packets are handed out from a batch copied under one lock round trip; the
// queue keeps them until the batch ends, a processor stops, or a nested pass
// from inside a processor pops them, so every pass sees the queue as if each
// packet had left it right after its call.
void CClientNetImp::RecvPacketProcess(CRecvPacketProcess& processor)
{
    Drain();
    std::shared_ptr<SConn> record;
    std::array<CQelPacket*, kDeliveryBatch> batch{};
    std::size_t count = 0;
    std::uint64_t base = 0;
    bool wake = false;
    std::vector<CQelPacket*> dead;
    if (processor.IsActivePop()) {
        std::lock_guard<CNetLock> guard(m_lock);
        const auto it = m_conns.find(processor.GetHandle());
        if (it != m_conns.end() && (!it->second->recvPackets.empty() || it->second->rawFrameCount > 0)) {
            record = it->second;
            if (record->owedPops > 0 && record->owedBase == record->recvPopped)
                wake = PopDelivered(*record, record->owedPops, dead) || wake;
            record->owedPops = 0;
            MakePackets(*record, kDeliveryBatch);
            count = TakeBatch(*record, batch);
            base = record->recvPopped;
        }
    }
    std::size_t next = 0;
    while (next < count) {
        CQelPacket* packet = batch[next];
        record->owedBase = base;
        record->owedPops = next;
        record->inHand.push_back(packet);
        const int goOn = processor.RecvPacketProcess(packet->GetPacketData(), packet->GetPacketDataSize());
        record->inHand.pop_back();
        const bool more = goOn != 0 && processor.IsActivePop();
        // A moved count: a nested pass popped this packet and those before it.
        const bool nested = record->recvPopped != base;
        ++next;
        if (!nested && more && next < count)
            continue;
        std::lock_guard<CNetLock> guard(m_lock);
        if (!nested)
            wake = PopDelivered(*record, next, dead) || wake;
        // A nested pass popped the packet just handed out: its handler is done with it now, unless an outer
        // pass is still in its call on it too.
        const auto done = std::find(record->poppedInHand.begin(), record->poppedInHand.end(), packet);
        if (done != record->poppedInHand.end() &&
            std::find(record->inHand.begin(), record->inHand.end(), packet) == record->inHand.end()) {
            record->poppedInHand.erase(done);
            if (CQelPacket* unkept = KeepPacket(*record, packet))
                dead.push_back(unkept);
        }
        record->owedPops = 0;
        count = 0;
        next = 0;
        if (more)
            MakePackets(*record, kDeliveryBatch);
        if (more && !record->recvPackets.empty()) {
            count = TakeBatch(*record, batch);
            base = record->recvPopped;
        }
    }
    record.reset();
    for (CQelPacket* packet : dead)
        delete packet;
    if (wake)
        Wake();
    Drain();
}
