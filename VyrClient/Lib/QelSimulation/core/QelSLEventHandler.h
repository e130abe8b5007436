// Registration of every simulation message with the message framework, and
// the payload sizes the state machines' event queue copies.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <span>

class CQelSLEventHandler : public RWS::CEventHandler
{
public:
    CQelSLEventHandler() = default;
    ~CQelSLEventHandler() override = default;

    void HandleEvents(RWS::CMsg& msg) override;

    bool Create();
    void Destroy();
};

// One message of the registry as it is registered.
struct SQelSLEventEntry {
    RWS::CEventId* pId;
    const char* pszIdName; // the global's own name
    const char* pszName;
    const char* pszFormat; // null: registered with no format
};

// The whole registry, in list order.
std::span<const SQelSLEventEntry> Helper_GetSLEventEntries();

// Bytes of payload a queued copy of the message needs; -1 for messages that
// are not queued with a payload.
std::int32_t Helper_GetSLEventDataSize(RWS::CMsg& msg);
