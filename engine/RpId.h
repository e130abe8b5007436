// Object ids: a 32-bit identifier on geometries, frames, cameras, lights,
// materials and textures that an exporter may assign, kept through streams
// and copies so that files carrying it load and write back unchanged.
#pragma once

#include <cstdint>

#include "engine/RwPluginOffset.h"

enum : uint32_t { rwID_IDPLUGIN = 0x137 };

int32_t RpIdPluginAttach();
// The identifier kept on `object` of the kind registered at `offset`.
uint32_t* _rpIdOf(void* object, int32_t offset);
// Offsets of the identifier on each kind (-1 until attached), in
// registration order: geometry, frame, camera, light, material, texture.
struct rpIdOffsets {
    RwPluginOffset geometry, sector, frame, camera, light, material, texture;
};
const rpIdOffsets& _rpIdGetOffsets();
