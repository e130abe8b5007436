// The events both client agencies take. The last twelve, kinds 13 to 24 (bind stone to party), carry
// nothing, and each starts the agency's first quest or trigger of its kind. One list, so the two agencies
// cannot drift apart.
#pragma once

#include <span>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

namespace RWS {
class CEventId;
class CRegisteredMsgs;
}

namespace vyrtsc_plain {
// The kind a plain event (a message id) stands for; false when it is not one of them.
bool PlainEventKind(const RWS::CRegisteredMsgs* id, eEVENT_GEN_TYPE& kind);
// Every message both agencies link at construction and unlink at destruction, the plain ones last.
std::span<RWS::CEventId* const> AgencyMessages();
} // namespace vyrtsc_plain
