// Transforms, the material made from an engine surface, the ambient colour,
// clip planes, the capability record and the two frustum tests of the
// Direct3D 9 interface.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

struct RwMatrixTag;
struct RwSurfaceProperties;
struct RwRGBA;
struct RwCamera;
struct RwSphere;
struct RwBBox;

// The Direct3D 9 capability record, in its 304-byte layout.
struct BgfxD3D9Caps {
    uint8_t bytes[304];
};

extern "C" {

int RwD3D9SetTransform(DWORD state, const float* matrix);
int RwD3D9SetTransformWorld(const RwMatrixTag* matrix);
int RwD3D9SetSurfaceProperties(const RwSurfaceProperties* surface, const RwRGBA* colour, uint32_t flags);
void RwBgfxD3D9SetAmbientSaturated(const float* colour);
int RwD3D9SetClipPlane(DWORD index, const float* plane);
const BgfxD3D9Caps* RwD3D9GetCaps(void);
int RwD3D9CameraIsSphereFullyInsideFrustum(const RwCamera* camera, const RwSphere* sphere);
int RwD3D9CameraIsBBoxFullyInsideFrustum(const RwCamera* camera, const RwBBox* box);

} // extern "C"

// Device start forgets the last surface and the ambient colour.
void BgfxD3D9TransformsReset();
// The 32-bit capability field at a byte offset of the record.
uint32_t BgfxD3D9CapsField(uint32_t offset);
