// Base of every request builder: holds the net sender its requests leave by.
#pragma once

class CQelNetSender;

// What became of a request: it left, it was held back because an earlier one
// of its lock group still waits for its reply, or it could not be sent.
enum class ESendResult
{
    Sent,
    Held,
    Failed,
};

class CQelPacketGenerator
{
public:
    explicit CQelPacketGenerator(CQelNetSender* sender) : m_pNetSender(sender) {}
    virtual ~CQelPacketGenerator() = default;

    CQelNetSender* GetNetSender() const { return m_pNetSender; }

protected:
    CQelNetSender* m_pNetSender;
};
