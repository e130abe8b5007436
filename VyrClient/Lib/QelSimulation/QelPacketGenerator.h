// Base of every request builder: holds the net sender its requests leave by.
#pragma once

class CQelNetSender;

class CQelPacketGenerator
{
public:
    explicit CQelPacketGenerator(CQelNetSender* sender) : m_pNetSender(sender) {}
    virtual ~CQelPacketGenerator() = default;

    CQelNetSender* GetNetSender() const { return m_pNetSender; }

protected:
    CQelNetSender* m_pNetSender;
};
