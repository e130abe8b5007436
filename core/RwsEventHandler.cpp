// Registration, linking and unlinking of messages, the framework ids and the
// pools of records and links.
#include "core/RwsEventHandler.h"

#include "core/RwsCoreReport.h"
#include "core/RwsFrameworkLock.h"
#include "core/RwsRegisteredMsgs.h"
#include "core/RwsStreamHandler.h"

#include <cstring>
#include <string>

namespace RWS {

// Keeps one record per message name in a list behind pRMsgs, and in each record a list of links to
// the handlers that want it. The registering and linking methods take the framework mutex and pass
// the work to the Locked helpers, which rely on it being held. That mutex is not recursive, so
// code holding it must not call those methods or _SendMsg. Open makes the pools and so comes
// first; messages are then registered, linked, unlinked and unregistered in that order, and Close
// releases what remains.
RWS_FRAMEWORK_EVENT_IDS(RWS_EVENT_ID_DEFINE)
CEventId ERROR_NOT_A_VALID_MESSAGE_ID;

namespace rwseventhandler_detail {

const SEventIdRow kFrameworkEventIds[] = {RWS_FRAMEWORK_EVENT_IDS(RWS_EVENT_ID_ROW)};

constexpr unsigned kTestEventChunkId = 0x712;

// The hash is only a quick rejection; strcmp decides, because different texts can share a hash.
// With GenerateUIntIdFromString, "ab" gives (97 << 1) ^ 98 = 160 and "bd" gives (98 << 1) ^ 100 =
// 160.
bool SameText(std::uint32_t hashA, const char* a, std::uint32_t hashB, const char* b)
{
    return hashA == hashB && std::strcmp(a, b) == 0;
}

const char* OrNull(const char* text)
{
    return text ? text : "NULL";
}

CRegisteredMsgs* FindRecord(const char* name, std::uint32_t hash)
{
    for (CRegisteredMsgs* record = pRMsgs.m_pNext; record; record = record->m_pNext)
        if (record->GetName() && SameText(record->m_nameHash, record->GetName(), hash, name))
            return record;
    return nullptr;
}

// A link emptied during a delivery has a null handler and no longer matches, so a handler that
// unlinks and links again inside that delivery gets a fresh link.
CLinkedMsg* FindLink(CRegisteredMsgs& record, const CEventHandler* handler)
{
    for (CLinkedMsg* link = record.GetFirstLink(); link; link = link->m_pNext)
        if (link->m_pEventHandler == handler)
            return link;
    return nullptr;
}

void InsertByPriority(CRegisteredMsgs& record, CLinkedMsg& link)
{
    // In front of the first link of lower or equal priority: among equals the
    // newest comes first.
    CLinkedMsg* before = &record.m_head;
    // With links at 30, 20 and 10, a new 20 stops behind the 30 and lands before the old 20. The
    // head is a sentinel, so an empty list needs no case of its own.
    while (before->m_pNext && before->m_pNext->m_priority > link.m_priority)
        before = before->m_pNext;
    link.m_pNext = before->m_pNext;
    link.m_pPrev = before;
    if (before->m_pNext)
        before->m_pNext->m_pPrev = &link;
    before->m_pNext = &link;
}

// Every link has a predecessor, the record's head at least, so m_pPrev needs no null test. No
// delivery of the record may be running, as _SendMsg reads the link's next pointer after the
// handler returns.
void RemoveLink(CLinkedMsg& link)
{
    link.m_pPrev->m_pNext = link.m_pNext;
    if (link.m_pNext)
        link.m_pNext->m_pPrev = link.m_pPrev;
    delete &link;
}

void RemoveRecord(CRegisteredMsgs& record)
{
    if (record.m_pPrev)
        record.m_pPrev->m_pNext = record.m_pNext;
    if (record.m_pNext)
        record.m_pNext->m_pPrev = record.m_pPrev;
    delete &record;
}

// Takes the format of a call for a record that has none.
void AdoptFormat(CRegisteredMsgs& record, const char* format)
{
    if (format && !record.GetFormat())
        record.SetFormat(format);
}

CRegisteredMsgs* NewRecord(const char* name, const char* format)
{
    auto* record = new CRegisteredMsgs;
    // The class's operator new is noexcept, so on failure the expression yields null and the
    // constructor is skipped.
    if (!record)
        return nullptr;
    record->SetName(name);
    record->SetFormat(format);
    record->m_pPrev = &pRMsgs;
    record->m_pNext = pRMsgs.m_pNext;
    if (pRMsgs.m_pNext)
        pRMsgs.m_pNext->m_pPrev = record;
    pRMsgs.m_pNext = record;
    return record;
}

// A mismatch of name or format is reported but does not stop the registration; a record keeps the
// format it already has.
void RegisterLocked(CEventId& id, const char* name, const char* format)
{
    if (!name)
        CoreAssertReport("CEventHandler::RegisterMsg", __LINE__, "CEventHandler::RegisterMsg p_msgname = 0");
    if (!name || !*name) {
        id = nullptr;
        return;
    }
    const std::uint32_t nameHash = GenerateUIntIdFromString(name);
    const std::uint32_t formatHash = format ? GenerateUIntIdFromString(format) : 0;

    CRegisteredMsgs* held = id.GetRegisteredMsgs();
    if (held && static_cast<std::int16_t>(id.m_registered_count) >= 1) {
        const char* heldName = held->GetName() ? held->GetName() : "";
        if (!SameText(held->m_nameHash, heldName, nameHash, name)) {
            CoreAssertReport("CEventHandler::RegisterMsg", __LINE__,
                             std::string("CEventHandler::RegisterMsg CEventId Already registered with a different "
                                         "event name, previous name ") +
                                 heldName + " new name " + name);
        } else if (format && held->GetFormat()) {
            if (!SameText(held->m_formatHash, held->GetFormat(), formatHash, format)) {
                CoreAssertReport("CEventHandler::RegisterMsg", __LINE__,
                                 std::string("CEventHandler::RegisterMsg CEventId Already registered with a "
                                             "different format string, previous format ") +
                                     held->GetFormat() + " new format " + format);
            } else {
                // Same name and format through the same id: both counts rise without a list
                // search, and the call needs its own UnRegisterMsg.
                ++held->m_ref_count;
                id.Inc_registered_count();
                return;
            }
        } else {
            AdoptFormat(*held, format);
        }
    }

    CRegisteredMsgs* record = FindRecord(name, nameHash);
    if (record) {
        if (format && record->GetFormat() && !SameText(record->m_formatHash, record->GetFormat(), formatHash, format))
            CoreAssertReport("CEventHandler::RegisterMsg", __LINE__,
                             std::string("RegisterMsg: ") + name + " Message Format Does Not Match " +
                                 OrNull(record->GetFormat()) + " != " + OrNull(format));
        AdoptFormat(*record, format);
    } else {
        record = NewRecord(name, format);
        if (!record)
            return;
    }
    id = record;
    ++record->m_ref_count;
    id.Inc_registered_count();
}

void UnRegisterLocked(CEventId& id)
{
    CRegisteredMsgs* record = id.GetRegisteredMsgs();
    if (!record)
        return;
    if (id.m_registered_count == 0) {
        id = nullptr;
        return;
    }
    --record->m_ref_count;
    // Taken before the decrement: an id registered twice goes from 2 to 1 and keeps its record,
    // and the next call finds 1 and forgets it. Unlink first, because UnLinkMsg finds no record
    // through a forgotten id.
    const bool last = id.m_registered_count == 1;
    id.Dec_registered_count();
    if (last)
        id.Forget();
    if (record->m_ref_count < 0) {
        CoreAssertReport("CEventHandler::UnRegisterMsg", __LINE__, "CEventHandler::UnRegisterMsg pRMsg->ref count<0");
        return;
    }
    if (record->m_ref_count > 0)
        return;
    // Links unlinked during a delivery still sit in the list until it ends.
    if (record->GetFirstLink()) {
        // The record stays in the list at count zero, where a later registration of the name finds
        // it again or Close releases it.
        CoreAssertReport("CEventHandler::UnRegisterMsg", __LINE__,
                         std::string("CEventHandler::UnRegisterMsg ") + OrNull(record->GetName()) +
                             " Is still linked to CEventHandlers cannot unregister");
        return;
    }
    RemoveRecord(*record);
}

// False is returned for a format mismatch alone; a null handler, an id without a record and a
// failed allocation all give true, so true does not prove that a link exists.
bool LinkLocked(CEventHandler* handler, CEventId& id, const char* format, unsigned short priority)
{
    if (!handler) {
        CoreAssertReport("CEventHandler::LinkMsgToEventHandler", __LINE__, "Failed PRE-condition: pCEventHandler");
        return true;
    }
    CRegisteredMsgs* record = id.GetRegisteredMsgs();
    if (!record)
        return true;
    id.Inc_linked_count();

    if (CLinkedMsg* existing = FindLink(*record, handler)) {
        if (existing->m_priority != priority)
            CoreAssertReport("CEventHandler::LinkMsgToEventHandler", __LINE__,
                             "CEventHandler::LinkMsgToEventHandler has been called to link to an event, that this "
                             "event handler is already linked to but with a different priority. Prev Priority " +
                                 std::to_string(existing->m_priority) + " New Priority " + std::to_string(priority));
        // A handler that links again only raises the count of its link, and the first priority
        // stays in force. Two LinkMsg calls therefore need two UnLinkMsg calls.
        ++existing->m_ref_count;
        return true;
    }

    // Checked only for a new link, and only when both sides name a format: null on either side is
    // accepted.
    if (format && record->GetFormat() &&
        !SameText(record->m_formatHash, record->GetFormat(), GenerateUIntIdFromString(format), format)) {
        CoreAssertReport("CEventHandler::LinkMsgToEventHandler", __LINE__,
                         std::string("CEventHandler::LinkMsgToEntity Message Format for event ") +
                             OrNull(record->GetName()) + " does not match " + record->GetFormat() + "!=" + format);
        return false;
    }

    auto* link = new CLinkedMsg;
    if (!link)
        return true;
    link->m_pEventHandler = handler;
    link->m_ref_count = 1;
    link->m_priority = priority;
    InsertByPriority(*record, *link);
    return true;
}

void UnLinkLocked(CEventHandler* handler, CEventId& id)
{
    CRegisteredMsgs* record = id.GetRegisteredMsgs();
    if (!record || id.m_linked_count == 0 || !record->GetName())
        return;
    CLinkedMsg* link = FindLink(*record, handler);
    if (!link)
        return;
    id.Dec_linked_count();
    if (link->m_ref_count <= 0) {
        CoreAssertReport("CEventHandler::UnLinkMsg", __LINE__, "CEventHandler::UnLinkMsg pErm->ref count<0");
        return;
    }
    if (--link->m_ref_count > 0)
        return;
    // A delivery may be standing on this link with the lock released, so the link is only emptied.
    // _SendMsg skips empty links and purges them when the outermost delivery ends.
    if (record->m_deliveryDepth > 0) {
        link->m_pEventHandler = nullptr;
        record->m_purgePending = 1;
        return;
    }
    RemoveLink(*link);
}

// Takes the name of a test event from a stream chunk. Reading the chunk needs
// the engine's streams, which sit above the core; nothing calls this handler.
void TestEventChunkHandler(RwChunkHeaderInfo&, RwStream*) {}

// Releases every record and link left at close, so none outlives its pool.
void ReleaseAllRecords()
{
    while (CRegisteredMsgs* record = pRMsgs.m_pNext) {
        while (CLinkedMsg* link = record->GetFirstLink())
            RemoveLink(*link);
        RemoveRecord(*record);
    }
}

} // namespace rwseventhandler_detail

// Listeners get the address of the dying handler, whose derived part is already destroyed, so they
// must not use it as its derived type. Only two framework messages are unlinked here; a derived
// class has to drop its other links itself, or records would keep pointing at the dead object.
CEventHandler::~CEventHandler()
{
    CMsg dying(iMsgOnDeleteEntity, this);
    _SendMsg(dying);
    UnLinkMsg(iMsgDeleteEventHandler);
    UnLinkMsg(iMsgDeleteEntity);
}

void CEventHandler::Open(unsigned linksPerBlock, unsigned recordsPerBlock)
{
    {
        // The lock ends with this block because RegisterMsgs takes the same mutex again for each
        // row; the pools have to exist by then.
        std::lock_guard lock(FrameworkMutex());
        CLinkedMsg::InitMemHandler(linksPerBlock);
        CRegisteredMsgs::InitMemHandler(recordsPerBlock);
    }
    RegisterMsgs(rwseventhandler_detail::kFrameworkEventIds);
}

// Unregistering comes before the lock, since each row locks for itself. Links and records are then
// deleted while their pools still exist, as operator delete needs them.
void CEventHandler::Close()
{
    UnRegisterMsgs(rwseventhandler_detail::kFrameworkEventIds);
    std::lock_guard lock(FrameworkMutex());
    rwseventhandler_detail::ReleaseAllRecords();
    CLinkedMsg::CloseMemHandler();
    CRegisteredMsgs::CloseMemHandler();
}

void CEventHandler::RegisterMsg(CEventId& id, const char* name, const char* format)
{
    std::lock_guard lock(FrameworkMutex());
    rwseventhandler_detail::RegisterLocked(id, name, format);
}

void CEventHandler::UnRegisterMsg(CEventId& id)
{
    std::lock_guard lock(FrameworkMutex());
    rwseventhandler_detail::UnRegisterLocked(id);
}

void CEventHandler::LinkMsg(CEventId& id, const char* format, unsigned short priority)
{
    std::lock_guard lock(FrameworkMutex());
    if (id.GetRegisteredMsgs())
        rwseventhandler_detail::LinkLocked(this, id, format, priority);
}

bool CEventHandler::LinkMsgToEventHandler(CEventHandler* handler, CEventId& id, const char* format,
                                          unsigned short priority)
{
    std::lock_guard lock(FrameworkMutex());
    return rwseventhandler_detail::LinkLocked(handler, id, format, priority);
}

void CEventHandler::UnLinkMsg(CEventId& id)
{
    std::lock_guard lock(FrameworkMutex());
    rwseventhandler_detail::UnLinkLocked(this, id);
}

void CEventHandler::RegisterStreamChunkHandlers()
{
    CStreamHandler::RegisterChunkHandler(rwseventhandler_detail::kTestEventChunkId,
                                         rwseventhandler_detail::TestEventChunkHandler);
}

void CEventHandler::UnRegisterStreamChunkHandlers()
{
    // Has to name the same chunk id as the registration above.
    CStreamHandler::UnRegisterChunkHandler(rwseventhandler_detail::kTestEventChunkId);
}

} // namespace RWS
