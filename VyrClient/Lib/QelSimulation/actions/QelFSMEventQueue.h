// Messages an actor's state kept for its successor: each a copy of the
// payload in a fixed buffer, replayed in order.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "core/RwsMsg.h"

#include <cstdint>
#include <deque>
#include <memory>

struct CQelFSMEventData {
    QEL_DECLARE_FREELIST(CQelFSMEventData)
public:
    static constexpr std::int32_t kBufferSize = 1024;

    RWS::CRegisteredMsgs* pMsgId = nullptr;
    void* pData = nullptr;
    std::int32_t iLen = 0;
    std::uint8_t chBuffer[kBufferSize] = {};
};

class CQelFSMEventQueue
{
    QEL_DECLARE_FREELIST(CQelFSMEventQueue)
public:
    CQelFSMEventQueue();
    ~CQelFSMEventQueue();

    // A message whose payload does not fit the buffer is not kept: replayed
    // without it, its receiver would read what is not there.
    bool Push(RWS::CMsg& msg, const void* data, std::int32_t length);
    std::unique_ptr<CQelFSMEventData> Pop();
    void RemoveAll() { m_listEvent.clear(); }
    bool IsEventExist() const { return !m_listEvent.empty(); }

private:
    std::deque<std::unique_ptr<CQelFSMEventData>> m_listEvent;
};
