// The world-sector all-in-one node: instances a sector's static vertices once
// per mesh-header serial number, lights it from the current world's lights
// and hands its meshes to the render callback with the world's flags.
#pragma once

#include <cstdint>

#include "port/device/BgfxD3D9ResEntry.h"

struct RxNodeDefinition;

extern "C" {

RxNodeDefinition* RxNodeDefinitionGetD3D9WorldSectorAllInOne(void);
int32_t D3D9WorldSectorDefaultInstanceCallback(void* sector, RxD3D9ResEntryHeader* header, int32_t reinstance);
void D3D9WorldSectorDefaultLightingCallback(void* sector);

} // extern "C"
