// The events both client agencies take. The last twelve, kinds 13 to 24 (bind stone to party), carry
// nothing, and each starts the agency's first quest or trigger of its kind; the use, get and equip events
// carry what the agency matches, read here once. One list, so the two agencies cannot drift apart.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CQelSob;
struct sMOB_TBLDAT;

namespace RWS {
class CEventId;
class CMsg;
class CRegisteredMsgs;
} // namespace RWS

namespace vyrtsc_plain {
// The kind a plain event (a message id) stands for; false when it is not one of them.
bool PlainEventKind(const RWS::CRegisteredMsgs* id, eEVENT_GEN_TYPE& kind);
// Every message both agencies link at construction and unlink at destruction, the plain ones last.
std::span<RWS::CEventId* const> AgencyMessages();
// For an item use, get or equip, a scout or skill use or a rank battle: `run` with the event's kind, its id
// and what it carries, and true (an item use without its action packet runs nothing); false for the rest.
bool GameEvent(const RWS::CMsg& msg,
               const std::function<void(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)>& run);
// The table record of a monster the avatar clicked, whose group is the click's id; null for anything else.
const sMOB_TBLDAT* ClickedMob(CQelSob& sob);
} // namespace vyrtsc_plain
