// The engine's lights on the device: each light keeps one record slot across
// frames, the lights that touch an object are queued and committed as device
// lights 0 to 7, and ambient lights sum into one colour.
#pragma once

#include <cstdint>
#include <span>

struct RpLight;
struct RpWorld;
struct D3DLIGHT9;

// The light plug-in data, 16 bytes.
struct BgfxLightData {
    int32_t index; // -1 until first enabled
    float constant;
    float linear;
    float quadratic;
};

extern "C" {

int32_t _rpD3D9LightPluginAttach(void);
int32_t _rwD3D9LightsOpen(void);
void _rwD3D9LightsClose(void);
int32_t _rwD3D9LightDirectionalEnable(RpLight* light);
int32_t _rwD3D9LightLocalEnable(RpLight* light);
void _rwD3D9LightsEnable(int32_t enable, int32_t kind);
int32_t _rwD3D9LightsGlobalEnable(uint32_t mask);

extern float AmbientSaturated[4];

} // extern "C"

// The global-light pass over a world's list of global lights: directional
// lights are queued, ambient ones summed; 0 (and ambient render state 0)
// when none shares a bit of the mask.
int32_t BgfxD3D9LightsGlobalEnableFrom(std::span<RpLight* const> globalLights, uint32_t mask);
// The same pass over a world's own list of global lights; without
// `directionals` the directional lights are neither queued nor counted (an
// object without normals takes only the ambient ones).
int32_t BgfxD3D9LightsGlobalEnableIn(RpWorld* world, uint32_t mask, bool directionals);
// The plug-in data of a light (null before the plug-in is attached).
BgfxLightData* BgfxLightDataOf(RpLight* light);
// The record kept for a device record index (null when none).
const D3DLIGHT9* BgfxDeviceLightRecord(int32_t index);
