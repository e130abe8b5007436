// The events both client agencies take as kinds 13 to 24 (bind stone to party): they carry nothing, and each
// starts the agency's first quest or trigger of its kind. One list, so the two agencies cannot drift apart.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

namespace RWS {
class CRegisteredMsgs;
}

namespace vyrtsc_plain {
// The kind a plain event (a message id) stands for; false when it is not one of them.
bool PlainEventKind(const RWS::CRegisteredMsgs* id, eEVENT_GEN_TYPE& kind);
} // namespace vyrtsc_plain
