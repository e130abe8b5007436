// What the rank battle hub and the tournament hub have alike: the direction
// mode around the scripted parts and the hub's counter at the bottom left.
#pragma once

class CCounterGui;

namespace pvp_hub {

// Enters (non-zero) or leaves the direction mode; `directAdded` keeps whether
// entering added the direct play concept, which only then is taken off again.
void DirectionMode(int enter, bool& directAdded);
// The counter runs down from `seconds`, shown at the screen's bottom left.
void StartCounter(CCounterGui* counter, float seconds);
void StopCounter(CCounterGui* counter);
bool CounterShown(CCounterGui* counter);

} // namespace pvp_hub
