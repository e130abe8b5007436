// The orders an actor's current state carries out, shared by its agent, its
// states and its behaviours. Only the control record is kept so far: the
// movement, hit, skill and attack records join with the states that use them.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

#include <cstdint>

// The object the actor acts on, and one state's own values.
struct SCtrlStuff {
    std::uint32_t uiCtrlWord;
    std::uint32_t hTargetSerialId;
    float fTargetRange;
    union {
        // Riding a bus or a vehicle: the serial of what carries the actor.
        struct {
            std::uint32_t hTargetSerialId;
        } sRide;
    } uExtra;
    std::uint32_t hExtraSerialId;
};

// Zero-filled when it is made (value-initialised from its pool).
class CQelBeCharData
{
    QEL_DECLARE_FREELIST(CQelBeCharData)
public:
    SCtrlStuff sCtrlStuff;
};
