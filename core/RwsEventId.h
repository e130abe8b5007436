// A message type: one global per message, registered once by name and format.
#pragma once

#include <cstdint>

namespace RWS {

class CRegisteredMsgs;

class CEventId
{
public:
    CEventId() = default;
    CEventId(const CEventId&) = delete;
    CEventId& operator=(const CEventId&) = delete;

    // Replaces the record; reports first when moving away from a record that
    // still has links or registrations counted through this id.
    CEventId& operator=(CRegisteredMsgs* record);

    CRegisteredMsgs* GetRegisteredMsgs() const { return m_pRegisteredMsgs; }
    void Forget() { m_pRegisteredMsgs = nullptr; }

    void Inc_linked_count() { ++m_linked_count; }
    void Dec_linked_count();
    void Inc_registered_count() { ++m_registered_count; }
    void Dec_registered_count();

    std::uint16_t m_linked_count = 0;
    std::uint16_t m_registered_count = 0;

private:
    CRegisteredMsgs* m_pRegisteredMsgs = nullptr;
};

inline bool operator==(const CRegisteredMsgs* record, const CEventId& id)
{
    return record == id.GetRegisteredMsgs();
}

} // namespace RWS
