// A message in flight, and synchronous delivery to the linked handlers.
#pragma once

#include "core/RwsEventId.h"

#include <cstdint>

namespace RWS {

class CMsg
{
public:
    CMsg() = default;
    CMsg(CEventId& id, void* data = nullptr) : Id(id.GetRegisteredMsgs()), pData(data) {}

    CRegisteredMsgs* Id = nullptr; // the record of its id when the message was built
    void* pData = nullptr;         // owned by the sender for the duration of the call
};

// Delivers in descending priority; false when the message had no link.
bool _SendMsg(CMsg& msg);

std::uint32_t GenerateUIntIdFromString(const char* text);

// The framework keeps no call depth.
int _GetCallDepth();

} // namespace RWS
