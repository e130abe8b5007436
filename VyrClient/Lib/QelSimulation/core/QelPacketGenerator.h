// Base of every request builder: holds the net sender its requests leave by.
#pragma once

#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

class CQelNetSender;

// What became of a request: it left, it was held back because an earlier one
// of its lock group still waits for its reply, or it could not be sent.
enum class ESendResult {
    Sent,
    Held,
    Failed,
};

inline ESendResult SendResultOf(bool sent)
{
    return sent ? ESendResult::Sent : ESendResult::Failed;
}
inline ESendResult SendResultOf(ESendResult result)
{
    return result;
}

class CQelPacketGenerator
{
public:
    explicit CQelPacketGenerator(CQelNetSender* sender) : m_pNetSender(sender) {}
    virtual ~CQelPacketGenerator() = default;

    CQelNetSender* GetNetSender() const { return m_pNetSender; }

protected:
    // Sends only while no earlier request waits for the same reply. The lock
    // is taken before the send, so a reply the send itself brings in finds it
    // to release; a send that fails leaves it held (the connection is gone
    // with it) until the lock manager's own timeout frees it.
    template <class Send>
    static ESendResult SendUnderLock(CQelPacketLockManager* locks, int reply, Send send)
    {
        if (locks && locks->IsLock(reply))
            return ESendResult::Held;
        if (locks)
            locks->Lock(reply);
        return SendResultOf(send()) == ESendResult::Sent ? ESendResult::Sent : ESendResult::Failed;
    }

    CQelNetSender* m_pNetSender;
};
