// The delayed message queue. A message posted while a due one is delivered
// goes behind it and is visited in the same pass.
#include "core/QelEventQueue.h"

#include "core/QelEventQueueSlot.h"
#include "core/RwsCoreReport.h"

#include <cstring>

// Holds posted messages in a singly linked list until their delay has run out. Post copies the
// message and its payload into a slot at the tail; Process ages each slot, unlinks the due ones,
// sends them unless their id is filtered, and deletes them. Create has to run before the first
// Post because it sets up the slot pool, and Destroy empties the list before that pool goes.
CQelEventQueue* CQelEventQueue::GetInstance()
{
    static CQelEventQueue instance;
    return &instance;
}

bool CQelEventQueue::Create()
{
    CQelEventQueueSlot::AllocFreeList();
    return true;
}

void CQelEventQueue::Destroy()
{
    // Queued slots go with the pool; the list must not keep pointing at them.
    GetInstance()->DiscardAll();
    CQelEventQueueSlot::FreeFreeList();
}

void CQelEventQueue::DiscardAll()
{
    while (CQelEventQueueSlot* slot = m_pHead) {
        m_pHead = slot->m_pNext;
        delete slot;
    }
    m_pTail = nullptr;
    m_iFilterCount = 0;
}

void CQelEventQueue::Post(RWS::CMsg& msg, void* data, int dataLen, float delay)
{
    // Null data is reported, but with a length of 0 the message is still queued and carries a null
    // pData.
    if (!data) {
        RWS::CoreAssertReport("PostMsg", __LINE__, "Failed PRE-condition: pData");
        if (dataLen != 0)
            return;
    }
    if (dataLen >= CQelEventQueueSlot::MAX_EVENT_DATA_LEN || dataLen < 0) {
        RWS::CoreAssertReport("PostMsg", __LINE__, "iDataLen >= Event Queue MAX_EVENT_DATA_LEN");
        return;
    }
    auto* slot = new CQelEventQueueSlot;
    // The slot's operator new is noexcept and returns null when there is no pool or no memory; the
    // message is then dropped.
    if (!slot)
        return;
    slot->m_fAccumTime = 0.0f;
    slot->m_fDelay = delay;
    slot->m_Msg = msg;
    slot->m_iDataLen = dataLen;
    if (data) {
        std::memcpy(slot->m_chData, data, std::size_t(dataLen));
        // Points at the slot's own copy, so the caller's data may go once Post returns; receivers
        // must not keep this pointer, as the slot is deleted after delivery.
        slot->m_Msg.pData = slot->m_chData;
    } else {
        slot->m_Msg.pData = nullptr;
    }
    slot->m_pNext = nullptr;
    if (m_pTail)
        m_pTail->m_pNext = slot;
    else
        m_pHead = slot;
    m_pTail = slot;
}

bool CQelEventQueue::IsFiltered(const RWS::CRegisteredMsgs* record) const
{
    for (int i = 0; i < m_iFilterCount; ++i)
        if (m_FilterMsgs[i] == record)
            return true;
    return false;
}

void CQelEventQueue::Process(float elapsed)
{
    CQelEventQueueSlot* previous = nullptr;
    CQelEventQueueSlot* slot = m_pHead;
    while (slot) {
        // With a delay of 0.5 and passes of 0.2, the sum reaches 0.6 and the message goes out on
        // the third pass.
        slot->m_fAccumTime += elapsed;
        if (slot->m_fAccumTime < slot->m_fDelay) {
            previous = slot;
            slot = slot->m_pNext;
            continue;
        }
        // Out of the list before delivery: messages posted meanwhile append behind.
        if (previous)
            previous->m_pNext = slot->m_pNext;
        else
            m_pHead = slot->m_pNext;
        if (m_pTail == slot)
            m_pTail = previous;
        if (!IsFiltered(slot->m_Msg.Id) && slot->m_Msg.Id)
            RWS::_SendMsg(slot->m_Msg);
        delete slot;
        // The link is read only after delivery, so a message the handler has just appended is
        // found even when the delivered slot was the last.
        slot = previous ? previous->m_pNext : m_pHead;
    }
    m_iFilterCount = 0;
}

void CQelEventQueue::CurrentProcessFilterMsg(RWS::CEventId& id)
{
    if (m_iFilterCount >= MAX_FILTER_MSG) {
        RWS::CoreAssertReport("CQelEventQueue::CurrentProcessFilterMsg", __LINE__,
                              "CQelEventQueue::CurrentProcessFilterMsg");
        return;
    }
    // Filters are looked up slot by slot, so an id added by a handler during Process also drops
    // due messages further back in that pass.
    m_FilterMsgs[m_iFilterCount++] = id.GetRegisteredMsgs();
}

int CQelEventQueue::GetQueuedCount() const
{
    int count = 0;
    for (const CQelEventQueueSlot* slot = m_pHead; slot; slot = slot->m_pNext)
        ++count;
    return count;
}

void PostMsg(RWS::CMsg& msg, void* data, int dataLen, float delay)
{
    CQelEventQueue::GetInstance()->Post(msg, data, dataLen, delay);
}

void EventQueueCurrentProcessFilterMsg(RWS::CEventId& id)
{
    CQelEventQueue::GetInstance()->CurrentProcessFilterMsg(id);
}
