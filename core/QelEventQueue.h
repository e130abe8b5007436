// The delayed message queue: copies of messages delivered after their delay,
// in posting order, with a per-pass filter of ids whose due messages are dropped.
#pragma once

#include "core/RwsEventId.h"
#include "core/RwsMsg.h"

#include <cstdint>

class CQelEventQueueSlot;

class CQelEventQueue
{
public:
    static constexpr int MAX_FILTER_MSG = 10;

    static CQelEventQueue* GetInstance();

    static bool Create();
    static void Destroy();

    void Post(RWS::CMsg& msg, void* data, int dataLen, float delay);
    void Process(float elapsed);
    void CurrentProcessFilterMsg(RWS::CEventId& id);

    int GetQueuedCount() const;

private:
    CQelEventQueue() = default;
    bool IsFiltered(const RWS::CRegisteredMsgs* record) const;
    void DiscardAll();

    CQelEventQueueSlot* m_pHead = nullptr;
    CQelEventQueueSlot* m_pTail = nullptr;
    RWS::CRegisteredMsgs* m_FilterMsgs[MAX_FILTER_MSG] = {};
    int m_iFilterCount = 0;
};

void PostMsg(RWS::CMsg& msg, void* data, int dataLen, float delay);
void EventQueueCurrentProcessFilterMsg(RWS::CEventId& id);
