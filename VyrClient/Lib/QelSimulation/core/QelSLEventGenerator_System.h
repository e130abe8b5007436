// The senders of the system messages, network notices, the world, the player's input, the
// interface and object visibility; payloads in QelSLSystemEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "engine/types/RwV3d.h"
#include "shared/text/SVyrFormatArg.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class CQelSob;
class CQelSobActor;
struct sSHARETARGET_INFO;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_System.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
template <class... A>
void FormatSysMsg(std::uint32_t serial, const char* key, std::int32_t table, const A&... args)
{
    const std::array<SVyrFormatArg, sizeof...(A)> list{SVyrFormatArg(args)...};
    FormatSysMsgArgs(serial, key, table, list);
}
void NotifySendPacket(void* packet);
void NotifyReceivePacket(void* packet);
// Neither is raised while the avatar is in direct mode.
void KeyboardMove(std::uint8_t moveFlags, std::int32_t turning, float angle);
void KeyboardMoveStop();
// Without a destination the payload's is zero and `dest` is not read.
void AirDashMove(std::int32_t hasDest, const RwV3d* dest, std::uint32_t moveFlags, std::int32_t flag);
// A vehicle is selected through its driver; answers whether a receiver accepted.
std::int32_t SobTargetSelect(std::uint32_t serial, std::int32_t flag);
// The object becomes the avatar's target first.
void SobAttackSelect(std::uint32_t serial);
// What only the object layers know, linked in when they start.
struct SInputLink {
    bool (*pfnAvatarInDirectMode)() = nullptr;
    // The serial a selection goes to (a vehicle's driver for a vehicle).
    std::uint32_t (*pfnSelectionSerial)(std::uint32_t serial) = nullptr;
    // Makes the serial the avatar's target; the object, or null.
    CQelSob* (*pfnTargetForAttack)(std::uint32_t serial) = nullptr;
};
void LinkInput(const SInputLink& link);
// Whether the avatar's state took the turn comes back in `result`.
void InputChagneHeading(std::int32_t mode, float heading, bool flag, float delta, std::int32_t& result);
// Counts above the payload's 100 records are cut to 100.
void ActionMapLoadInfo(std::uint8_t count, const sSHORTCUT_DATA* bindings);
// The payload is the released serial (its one handler clears itself whatever the serial).
void CommuTargetRelease(std::uint32_t serial);
// Leaving passes false and the invalid serial: the listeners hear which skill's mode ended.
void ActionSkillSelectMode(bool on, std::uint32_t skillSerial);
// The screenshot just written, by its file name.
void ActionScreenShot(const std::string& fileName);

} // namespace CQelSLEventGenerator
