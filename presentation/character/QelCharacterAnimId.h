// Keys of the character animation table that the simulation plays by name.
#pragma once

enum : unsigned int {
    NML_SPAWN = 1,
    NML_IDLE_LOOP = 2,
    NML_IDLE_01 = 3,
    NML_IDLE_02 = 4,
    TURN_LEFT = 20,
    TURN_RIGHT = 21,
    SWIM_IDLE = 22,
    NML_STAFF_IDLE_LOOP = 52,
    NML_STAFF_IDLE_01 = 53,
    NML_STAFF_IDLE_02 = 54,
    FLYING_IDLE_LOOP = 90,
    BTL_DEF_DODGE = 507,
    BTL_STAFF_DODGE = 546,
    GAMBLE_IDLE = 1500,
    TRANS_IDLE = 4500,
};
