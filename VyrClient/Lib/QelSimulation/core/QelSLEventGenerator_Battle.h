// The senders of the movement, standing, battle, party, dungeon and play messages of the objects;
// payloads in QelSLBattleEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "engine/types/RwV3d.h"
#include "shared/rules/VyrCharState.h"

#include <array>
#include <cstdint>

enum EObserverCameraType : std::int32_t;
enum eQMI_TARGET_TYPE : std::uint32_t;
struct SHitStuff;
struct sQuestMark_Key;
struct sVYR_LP_EP_RECOVERED;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Battle.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// Movement, standing, attack, hit, jump and sit.
void SobMove(std::uint32_t serial, std::uint8_t moveFlags, std::uint8_t form, RwV3d pos, RwV3d dir, std::uint32_t time);
void SobDestMove(std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest, std::uint32_t time,
                 std::uint8_t nodeCount, RwV3d* nodes);
void SobMoveStop(std::uint32_t serial, RwV3d pos, RwV3d dir, std::uint32_t time);
// Delivered after the current message; the state must outlive the delivery.
void SobServerUpdateStatePostMsg(std::uint32_t serial, sCHARSTATE* state);
void TolvarTrevikInfoRes(std::uint16_t result, std::uint8_t count, const sTOLVAR_TREVIK_INFO* areas);
void SobAttack(std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target, std::int32_t flagBit,
               std::uint8_t flagRest, std::uint8_t seq, std::uint8_t blocking, std::uint32_t damage,
               std::uint32_t absorbed, std::uint32_t reflected, sVYR_LP_EP_RECOVERED& lpEp, std::uint32_t last);
void SobHit(std::uint32_t serial, const SHitStuff* hit);
void CharRefreshBattleAttributeModifier(std::uint32_t serial, const std::array<float, 10>& modifiers);

} // namespace CQelSLEventGenerator
