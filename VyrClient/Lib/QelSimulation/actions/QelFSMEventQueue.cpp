// The queued messages' copies.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMEventQueue.h"

#include "core/RwsDebugStream.h"

#include <cstring>

// Keeps messages for later in the order they came. Push copies the payload into the record's own
// buffer, so the caller's memory may go away, and Pop hands the oldest record to the caller, or
// null when the queue is empty.
QEL_DEFINE_FREELIST(CQelFSMEventData)
QEL_DEFINE_FREELIST(CQelFSMEventQueue)

CQelFSMEventQueue::CQelFSMEventQueue() = default;

CQelFSMEventQueue::~CQelFSMEventQueue() = default;

bool CQelFSMEventQueue::Push(RWS::CMsg& msg, const void* data, std::int32_t length)
{
    RWS_ASSERT(length < CQelFSMEventData::kBufferSize, "iLen < 1024 Failed");
    // A length equal to the buffer size is refused too.
    if (length < 0 || length >= CQelFSMEventData::kBufferSize)
        return false;
    auto record = std::make_unique<CQelFSMEventData>();
    record->pMsgId = msg.Id;
    record->pData = record->chBuffer;
    if (data && length > 0) {
        std::memcpy(record->chBuffer, data, static_cast<std::size_t>(length));
        record->iLen = length;
    }
    m_listEvent.push_back(std::move(record));
    return true;
}

std::unique_ptr<CQelFSMEventData> CQelFSMEventQueue::Pop()
{
    if (m_listEvent.empty())
        return nullptr;
    std::unique_ptr<CQelFSMEventData> record = std::move(m_listEvent.front());
    m_listEvent.pop_front();
    return record;
}
