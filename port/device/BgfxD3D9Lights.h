// Fixed-function light records of the Direct3D 9 interface: a record is sent
// to the GPU layer only when something the lighting uses has changed.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

// The Direct3D 9 light record (104 bytes).
struct D3DLIGHT9 {
    uint32_t Type; // 1 point, 2 spot, 3 directional
    float Diffuse[4];
    float Specular[4];
    float Ambient[4];
    float Position[3];
    float Direction[3];
    float Range;
    float Falloff;
    float Attenuation0, Attenuation1, Attenuation2;
    float Theta, Phi;
};
static_assert(sizeof(D3DLIGHT9) == 104);

extern "C" {

int RwD3D9SetLight(DWORD index, const D3DLIGHT9* light);
int RwD3D9EnableLight(DWORD index, int enable);

} // extern "C"

// Device start forgets every defined light.
void BgfxD3D9LightsReset();
// The number of light records defined since the reset.
uint32_t BgfxD3D9LightCount();
