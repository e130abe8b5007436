// The kinds of presentation entity; the factory, the scene manager and the
// property container file everything by these values.
#pragma once

#include <cstdint>

enum EQelPLEntityType : std::int32_t {
    PLENTITY_INVALID_TYPE = -1,
    PLENTITY_SKY = 0,
    PLENTITY_WORLD = 1,
    PLENTITY_DUMMY_WORLD = 2,
    PLENTITY_OCCLUDER = 3,
    PLENTITY_WATER = 4,
    PLENTITY_SHORELINE = 5,
    PLENTITY_OBJECT = 6,
    PLENTITY_CHARACTER = 7,
    PLENTITY_ITEM = 8,
    PLENTITY_EFFECT = 9,
    PLENTITY_WORLD_DECAL = 11,
    PLENTITY_PLAYER_NAME = 12,
    PLENTITY_DAMAGE_BOX = 13,
    PLENTITY_LIGHT = 14,
    PLENTITY_FOG = 15,
    PLENTITY_SOUND = 17,
    PLENTITY_SOUND_BGM = 18,
    PLENTITY_BLOOM = 19,
    PLENTITY_SUN = 20,
    PLENTITY_PLANET = 21,
    PLENTITY_PLANT = 22,
    PLENTITY_WORLD_LIGHT = 23,
    PLENTITY_WEATHER = 24,
    PLENTITY_HEATHAZE = 25,
    PLENTITY_LIGHT_OBJECT = 26,
    PLENTITY_GAME_PROPERTY = 27,
    PLENTITY_DECAL_VOLUME = 28,
    PLENTITY_DOJO = 29,
};
