// Synchronous delivery, the name hash and the framework's lock.
#include "core/RwsMsg.h"

#include "core/RwsEventHandler.h"
#include "core/RwsFrameworkLock.h"
#include "core/RwsRegisteredMsgs.h"

namespace RWS {

namespace rwsmsg_detail {

// Releases the links unlinked during deliveries; under the lock, depth 0.
void PurgeUnlinked(CRegisteredMsgs& record)
{
    CLinkedMsg* link = record.GetFirstLink();
    while (link) {
        CLinkedMsg* next = link->m_pNext;
        if (!link->m_pEventHandler) {
            link->m_pPrev->m_pNext = next;
            if (next)
                next->m_pPrev = link->m_pPrev;
            delete link;
        }
        link = next;
    }
    record.m_purgePending = 0;
}

} // namespace rwsmsg_detail

std::mutex& FrameworkMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool _SendMsg(CMsg& msg)
{
    CRegisteredMsgs* record = msg.Id;
    std::unique_lock lock(FrameworkMutex());
    if (!record || !record->GetFirstLink())
        return false;
    ++record->m_deliveryDepth;
    for (CLinkedMsg* link = record->GetFirstLink(); link; link = link->m_pNext) {
        CEventHandler* handler = link->m_pEventHandler;
        if (!handler || !handler->IsEnabled())
            continue;
        // The link stays in its list while the depth is above 0, so its next
        // pointer is still valid when the handler returns.
        // Departure [delivery-depth-count]: only the outermost delivery purges.
        lock.unlock();
        handler->HandleEvents(msg);
        lock.lock();
    }
    if (--record->m_deliveryDepth == 0 && record->m_purgePending)
        rwsmsg_detail::PurgeUnlinked(*record);
    return true;
}

std::uint32_t GenerateUIntIdFromString(const char* text)
{
    std::uint32_t hash = 0;
    if (!text)
        return 0;
    for (const char* p = text; *p; ++p)
        hash = (hash << 1) ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(*p)));
    return hash;
}

int _GetCallDepth()
{
    return 0;
}

} // namespace RWS
