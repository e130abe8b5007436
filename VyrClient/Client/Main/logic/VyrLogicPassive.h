// Whether the avatar may use its passive movement skills now: the dash, charging,
// blocking and flight, as the avatar controller asks before raising them.
#pragma once
#include <cstdint>

// The passive-dash value when the dash may be used, else 0; a dash the
// avatar cannot pay for says so.
std::uint32_t Logic_IsPassiveDashUsePossible();
bool Logic_IsPassiveChargingUsePossible();
bool Logic_IsPassiveBlockingUsePossible();
// Flight is learned, or a buff lends it.
bool Logic_IsAirPossible();
bool Logic_IsAirDashPossible();
