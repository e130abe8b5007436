// Whether the avatar may use its passive movement skills now: the dash, charging,
// blocking and flight, as the avatar controller asks before raising them.
#pragma once
#include <cstdint>

struct RwV2d;

// The passive-dash value when the dash may be used, else 0; a dash the
// avatar cannot pay for says so.
std::uint32_t Logic_IsPassiveDashUsePossible();
bool Logic_IsPassiveChargingUsePossible();
bool Logic_IsPassiveBlockingUsePossible();
// The guard has recovered since the last block.
bool Logic_IsPassiveBlockingUsePossibleCoolTime();
// The avatar flies now.
bool Logic_IsAirMode();
// Flight is learned, or a buff lends it.
bool Logic_IsAirPossible();
bool Logic_IsAirDashPossible();
// The avatar may take off now: a jump that may fly; each refusal the player
// could act on says why.
bool Logic_IsPassiveAirPossible();
// The same without a word and without the state tests, for the flight button.
bool Logic_IsPassiveAirPossibleUi();
// The two points lie farther apart than `length`.
bool IsV2MoreLength(const RwV2d* a, const RwV2d* b, float length);
