// The simulation message registry: every id of QelSLEventList.h registered
// by its name and format; the queued payload sizes in one table.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"

#include <array>

namespace {

// Holds the registry of simulation messages and the byte sizes used when the event queue copies a
// payload. Create and Destroy walk the same table, so the ids registered are exactly the ids
// unregistered. Both tables store the address of each id global rather than its value, which lets
// them be compile-time constants while the ids are read at the time of each call. The size lookup
// is separate: it covers only the few messages listed for it and answers -1 for the others.
constexpr SQelSLEventEntry kEvents[] = {
#define VYR_SL_EVENT(Name, Registered, Format, Payload) {&Name, #Name, Registered, Format},
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#undef VYR_SL_EVENT
};
// Adding or removing a line in the event list stops the build here until the count is updated too.
static_assert(std::size(kEvents) == 473);

// Pairs an id with the bytes to copy. A size of 0 is a real answer, a queued message without
// payload bytes, and differs from having no entry at all.
struct SDataSize {
    RWS::CEventId* pId;
    std::int32_t iSize;
};

// Payloads the event queue copies. Four queue less than they carry: the
// creation keeps only its common head, the send error nothing of its sender
// and the two jumps nothing of their direction code.
constexpr SDataSize kDataSizes[] = {
    {&g_EventNetSendError, 0},
    {&g_EventCameraShake, sizeof(SQelEventCameraShake)},
    {&g_EventActionMapJump, 0},
    {&g_EventActionMapAirJump, 0},
    {&g_EventActionMapSitAndStand, 0},
    {&g_EventActionMapSkillUse, 28},
    {&g_EventActionMapQZBUse, 20},
    {&g_EventActionMapItemUse, 20},
    {&g_EventTerrainClick, 16},
    {&g_EventKeyboardMove, 12},
    {&g_EventKeyboardMoveStop, 0},
    {&g_EventSobTargetSelect, 12},
    {&g_EventSobTargetSelectRelease, 4},
    {&g_EventSobAttackSelect, 16},
    {&g_EventSobGotFocus, 4},
    {&g_EventSobLostFocus, 4},
    {&g_EventSobCreate, sizeof(SQelEventSobCreate)},
    {&g_EventSobDelete, sizeof(SQelEventSobDelete)},
    {&g_EventSobMove, sizeof(SQelEventSobMove)},
    {&g_EventSobSecondDestMove, sizeof(SQelEventSobSecondDestMove)},
    {&g_EventSobMoveStop, sizeof(SQelEventSobMoveStop)},
    {&g_EventSobFollowMove, sizeof(SQelEventSobFollowMove)},
    {&g_EventSobAdjustMove, sizeof(SQelEventSobAdjustMove)},
    {&g_EventSobAirJump, 20},
    {&g_EventSobAirAccel, 32},
    {&g_EventSobItemMove, 20},
    {&g_EventSobAttack, sizeof(SQelEventSobAttack)},
    {&g_EventSobSpecialAttack, sizeof(SQelEventSobSpecialAttack)},
    {&g_EventSobHit, sizeof(SQelEventSobHit)},
    {&g_EventSobAttackFollow, sizeof(SQelEventSobAttackFollow)},
    {&g_EventSobAttackMode, sizeof(SQelEventSobAttackMode)},
    {&g_EventSobJump, sizeof(SQelEventSobJump)},
    {&g_EventSobSit, sizeof(SQelEventSobSit)},
    {&g_EventSobAnimPlay, 16},
    {&g_EventSobSkillCancel, 8},
    {&g_EventSobSkillCasting, 20},
    {&g_EventSobSkillAction, 48},
    {&g_EventSobInfoUpdate, sizeof(SQelEventSobInfoUpdate)},
    {&g_EventSobNpcCommunity, 16},
    {&g_EventSobTargetInfoUpdate, 8},
    {&g_EventSobVehicleEngine, 12},
};
// Guards against an entry being dropped or added unnoticed; a missing one would make the lookup
// return -1 for that message.
static_assert(std::size(kDataSizes) == 41);

} // namespace

// The class only registers ids, so it ignores any message delivered to it.
void CQelSLEventHandler::HandleEvents(RWS::CMsg&) {}

bool CQelSLEventHandler::Create()
{
    // Goes in list order and hands over the id global itself. A null format, as
    // g_EventActionFuncAssist has, is passed on unchanged.
    for (const SQelSLEventEntry& entry : kEvents)
        RWS::CEventHandler::RegisterMsg(*entry.pId, entry.pszName, entry.pszFormat);
    // The result is constant, so it tells the caller nothing about individual registrations.
    return true;
}

void CQelSLEventHandler::Destroy()
{
    for (const SQelSLEventEntry& entry : kEvents)
        RWS::CEventHandler::UnRegisterMsg(*entry.pId);
}

std::span<const SQelSLEventEntry> Helper_GetSLEventEntries()
{
    // The span views a static array, so it stays valid for the whole run and needs no release.
    return kEvents;
}

std::int32_t Helper_GetSLEventDataSize(RWS::CMsg& msg)
{
    // Linear search by id value. For example, g_EventActionMapSkillUse gives 28,
    // g_EventActionMapJump gives 0, and g_EventCameraDash, which has no entry, falls through to
    // -1. The null test keeps a message without an id from matching an entry whose own id is still
    // null.
    for (const SDataSize& entry : kDataSizes)
        if (msg.Id != nullptr && msg.Id == *entry.pId)
            return entry.iSize;
    return -1;
}
