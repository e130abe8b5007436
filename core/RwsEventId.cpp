// Message ids: record assignment and the two counts.
#include "core/RwsEventId.h"

#include "core/RwsCoreReport.h"
#include "core/RwsRegisteredMsgs.h"

#include <string>

namespace RWS {

namespace rwseventid_detail {

// Guards the moves of an id from one record to another and the lowering of its two counts. The
// code here reports when a lowered count falls below zero, or when an id leaves a record while its
// counts are not zero. A report does not stop the operation. NameOf gives the reports a printable
// name even without a record.
std::string NameOf(const CRegisteredMsgs* record)
{
    return record && record->GetName() ? record->GetName() : "NULL";
}

} // namespace rwseventid_detail

CEventId& CEventId::operator=(CRegisteredMsgs* record)
{
    using rwseventid_detail::NameOf;
    // Assigning the record already held passes in silence, which repeated registration through one
    // id relies on.
    if (record != m_pRegisteredMsgs) {
        if (m_linked_count != 0)
            CoreAssertReport("CEventId::operator=", __LINE__,
                             "CEventId::CEventId &operator= m_linked_count != 0,\nAssigning an CEventId to another "
                             "where the first hasn't been completely unlinked would result in memory fragmentation. "
                             "Link count " +
                                 std::to_string(m_linked_count) + " Event Name " + NameOf(m_pRegisteredMsgs));
        if (m_registered_count != 0)
            CoreAssertReport("CEventId::operator=", __LINE__,
                             "CEventId::CEventId &operator= m_registered_count != 0,\nAssigning an CEventId to "
                             "another where the first hasn't been completely unregistered would result in memory "
                             "fragmentation. Registered count " +
                                 std::to_string(m_registered_count) + " Event Name " + NameOf(m_pRegisteredMsgs));
    }
    m_pRegisteredMsgs = record;
    return *this;
}

void CEventId::Dec_linked_count()
{
    --m_linked_count;
    // The count is unsigned, so one decrement too many turns 0 into 65535; read as a signed 16-bit
    // value that is -1 and is reported. Counts above 32767 would read as negative too.
    if (static_cast<std::int16_t>(m_linked_count) < 0)
        CoreAssertReport("CEventId::Dec_linked_count", __LINE__,
                         "CEventId::Dec_linked_count m_linked_count < 0 for ( " +
                             rwseventid_detail::NameOf(m_pRegisteredMsgs) + ")");
}

void CEventId::Dec_registered_count()
{
    --m_registered_count;
    if (static_cast<std::int16_t>(m_registered_count) < 0)
        CoreAssertReport("CEventId::Dec_registered_count", __LINE__,
                         "CEventId::Dec_registered_count CEventId unregistered more times than it has been "
                         "registered.");
}

} // namespace RWS
