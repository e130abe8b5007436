// The device's part of the world plug-in: its own plug-ins (per-light device
// data, a usage-flags word on geometry and world sectors) and the default
// atomic and world-sector pipelines built from the all-in-one nodes, the
// atomic one brought up with the device lights and the transform-and-light
// layer.
#pragma once

#include <cstdint>

struct RpGeometry;
struct RpWorldSector;

extern "C" {

int32_t _rxWorldDevicePluginAttach(void);
int32_t _rpD3D9UsageFlagPluginAttach(void);
uint32_t RpD3D9GeometryGetUsageFlags(const RpGeometry* geometry);
uint32_t RpD3D9WorldSectorGetUsageFlags(const RpWorldSector* sector);
int32_t _rpCreatePlatformMaterialPipelines(void);
void _rpDestroyPlatformMaterialPipelines(void);
int32_t _rpCreatePlatformAtomicPipelines(void);
void _rpDestroyPlatformAtomicPipelines(void);
int32_t _rpCreatePlatformWorldSectorPipelines(void);
void _rpDestroyPlatformWorldSectorPipelines(void);

} // extern "C"

// Writable usage word of a geometry (null before the plug-in is attached).
uint32_t* BgfxGeometryUsageFlags(RpGeometry* geometry);
uint32_t* BgfxWorldSectorUsageFlags(RpWorldSector* sector);
// Opens and closes of the usage-flags engine plug-in.
int32_t BgfxUsageFlagModuleCount();
