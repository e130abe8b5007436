// Transforms and material over the GPU layer's shadow: a matrix or material
// is sent only when it differs from what the layer holds.
#include "port/device/BgfxD3D9Transforms.h"

#include <cstring>

#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9transforms_detail {

// Converts engine matrices, surfaces and clip planes into GPU layer calls, and tests spheres and
// boxes against a camera's frustum planes. Matrices are compared with the layer's shadow, but a
// surface is compared with a private record of the last inputs, because its material also folds in
// the ambient colour. RwBgfxD3D9SetAmbientSaturated only stores that colour, and the next
// RwD3D9SetSurfaceProperties bakes it in, so the ambient has to be set first.
constexpr DWORD kRsAmbient = 139;
constexpr DWORD kRsColorVertex = 141;
constexpr DWORD kRsAmbientMaterialSource = 147;
constexpr DWORD kRsEmissiveMaterialSource = 148;
constexpr uint32_t kFlagPrelit = 0x08;
constexpr uint32_t kFlagModulate = 0x40;

// Holds the inputs of the last material, not its result. While valid is false nothing matches, so
// the next surface is sent.
struct LastSurface {
    bool valid = false;
    float diffuse = 0, ambient = 0;
    uint32_t colour = 0;
    uint32_t flags = 0;
    float ambientColour[3] = {};
};

struct Transforms {
    float ambient[4] = {0, 0, 0, 1};
    LastSurface last;
};

Transforms& transforms()
{
    static Transforms t;
    return t;
}

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Maps a Direct3D transform state to a layer slot: 256 gives 0, 2 and 3 give 1 and 2, and 16 to 23
// give 3 to 10. Other states give -1, which callers must test before using it as an index.
int gpuTransformOf(DWORD state)
{
    if (state == 256)
        return 0;
    if (state == 2 || state == 3)
        return int(state) - 1;
    if (state >= 16 && state <= 23)
        return int(state) - 13;
    return -1;
}

// The compare is bitwise over 64 bytes (16 floats), so 0.0 and -0.0 count as different and merely
// cause one more send.
void sendIfChanged(unsigned slot, const float* m)
{
    if (std::memcmp(rwgpuGetShadow()->transform[slot], m, 64) != 0)
        rwgpuSetTransform(slot, m);
}

// Gives alpha, red, green, blue from the top byte down: red 255, green 128, blue 0, alpha 255
// becomes 0xFFFF8000.
uint32_t packed(const RwRGBA& c)
{
    return uint32_t(c.alpha) << 24 | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
}

void set4(float* out, float r, float g, float b, float a)
{
    out[0] = r, out[1] = g, out[2] = b, out[3] = a;
}

// The ambient colour is part of the match because it is multiplied into the material; the same
// surface under a new ambient must be sent again.
bool sameAsLast(const RwSurfaceProperties& s, uint32_t colour, uint32_t flags)
{
    const LastSurface& l = transforms().last;
    const float* a = transforms().ambient;
    return l.valid && l.diffuse == s.diffuse && l.ambient == s.ambient && l.colour == colour && l.flags == flags &&
           l.ambientColour[0] == a[0] && l.ambientColour[1] == a[1] && l.ambientColour[2] == a[2];
}

void remember(const RwSurfaceProperties& s, uint32_t colour, uint32_t flags)
{
    LastSurface& l = transforms().last;
    const float* a = transforms().ambient;
    l = LastSurface{true, s.diffuse, s.ambient, colour, flags, {a[0], a[1], a[2]}};
}

void colourStates(DWORD ambient, DWORD colourVertex, DWORD ambientSource, DWORD emissiveSource)
{
    RwD3D9SetRenderState(kRsAmbient, ambient);
    RwD3D9SetRenderState(kRsColorVertex, colourVertex);
    RwD3D9SetRenderState(kRsAmbientMaterialSource, ambientSource);
    RwD3D9SetRenderState(kRsEmissiveMaterialSource, emissiveSource);
}

BgfxD3D9Caps makeCaps()
{
    BgfxD3D9Caps c{};
    // The record is a plain byte array, so memcpy writes each 32-bit field without relying on
    // alignment. Fields not listed stay zero.
    auto field = [&c](uint32_t offset, uint32_t v) { std::memcpy(c.bytes + offset, &v, 4); };
    field(0, 1);            // device type
    field(148, 8);          // maximum texture blend stages
    field(152, 8);          // maximum simultaneous textures
    field(160, 8);          // maximum active lights
    field(164, 6);          // maximum user clip planes
    field(188, 1);          // maximum streams
    field(196, 0xFFFE0000); // vertex shader version
    field(200, 256);        // maximum vertex shader constants
    field(204, 0xFFFF0000); // pixel shader version
    field(240, 4);          // simultaneous render targets
    return c;
}

} // namespace bgfxd3d9transforms_detail

using namespace bgfxd3d9transforms_detail;

void BgfxD3D9TransformsReset()
{
    transforms() = Transforms{};
}

// The offset is not checked: it must be at most 300 for four bytes to fit in the record.
uint32_t BgfxD3D9CapsField(uint32_t offset)
{
    uint32_t v = 0;
    std::memcpy(&v, RwD3D9GetCaps()->bytes + offset, 4);
    return v;
}

extern "C" {

int RwD3D9SetTransform(DWORD state, const float* matrix)
{
    BrwInit();
    const int slot = gpuTransformOf(state);
    if (slot < 0) {
        BgfxD3D9AddError();
        return 0;
    }
    sendIfChanged(unsigned(slot), matrix ? matrix : kIdentity);
    return 1;
}

int RwD3D9SetTransformWorld(const RwMatrixTag* m)
{
    BrwInit();
    if (!m || (m->flags & MatrixFlagIdentity)) {
        sendIfChanged(0, kIdentity);
        return 1;
    }
    // The axes and position become rows, with the translation in elements 12 to 14. The fourth
    // column is written out as 0, 0, 0, 1 instead of being read from the engine matrix.
    const float world[16] = {m->right.x, m->right.y, m->right.z, 0, m->up.x,  m->up.y,  m->up.z,  0,
                             m->at.x,    m->at.y,    m->at.z,    0, m->pos.x, m->pos.y, m->pos.z, 1};
    sendIfChanged(0, world);
    return 1;
}

int RwD3D9SetSurfaceProperties(const RwSurfaceProperties* surface, const RwRGBA* colour, uint32_t flags)
{
    BrwInit();
    if (!surface || !colour) {
        BgfxD3D9AddError();
        return 0;
    }
    // Other flag bits do not affect the material, so they are masked out and cannot cause a
    // resend.
    const uint32_t key = flags & (kFlagPrelit | kFlagModulate);
    const uint32_t rgba = packed(*colour);
    if (sameAsLast(*surface, rgba, key))
        return 1;
    remember(*surface, rgba, key);
    const float d = surface->diffuse, a = surface->ambient;
    const float* amb = transforms().ambient;
    const bool prelit = (flags & kFlagPrelit) != 0;
    RwGpuMaterial m{};
    // Opaque white would multiply by one, so it takes the plain branch. White with alpha 128 comes
    // in here, because its alpha must reach the diffuse colour.
    if ((flags & kFlagModulate) && rgba != 0xFFFFFFFFu) {
        const float r = colour->red / 255.0f, g = colour->green / 255.0f, b = colour->blue / 255.0f;
        set4(m.diffuse, r * d, g * d, b * d, colour->alpha / 255.0f);
        // A prelit, modulated surface swaps two terms: the ambient term becomes vertex colour
        // times material colour (source 1, ambient state rgba), and the engine's ambient light
        // moves to emissive, which is added unscaled.
        float* lit = prelit ? m.emissive : m.ambient;
        set4(prelit ? m.ambient : m.emissive, 0, 0, 0, 1);
        set4(lit, amb[0] * r * a, amb[1] * g * a, amb[2] * b * a, 1);
        if (prelit)
            colourStates(rgba, 1, 1, 0);
        else
            colourStates(0xFFFFFFFFu, 0, 0, 0);
    } else {
        set4(m.diffuse, d, d, d, 1);
        // Here the vertex colours of a prelit surface come in through emissive, and the white
        // ambient state leaves the material's ambient unscaled.
        colourStates(0xFFFFFFFFu, prelit ? 1 : 0, 0, prelit ? 1 : 0);
        set4(m.ambient, amb[0] * a, amb[1] * a, amb[2] * a, 1);
        set4(m.emissive, 0, 0, 0, 1);
    }
    set4(m.specular, 0, 0, 0, 1);
    m.power = 0;
    rwgpuSetMaterial(&m);
    return 1;
}

void RwBgfxD3D9SetAmbientSaturated(const float* colour)
{
    BrwInit();
    if (!colour) {
        BgfxD3D9AddError();
        return;
    }
    std::memcpy(transforms().ambient, colour, sizeof(float) * 4);
}

int RwD3D9SetClipPlane(DWORD index, const float* plane)
{
    BrwInit();
    if (index > 5 || !plane) {
        BgfxD3D9AddError();
        return 0;
    }
    return rwgpuSetClipPlane(index, plane);
}

const BgfxD3D9Caps* RwD3D9GetCaps(void)
{
    BrwInit();
    static const BgfxD3D9Caps caps = makeCaps();
    return &caps;
}

int RwD3D9CameraIsSphereFullyInsideFrustum(const RwCamera* camera, const RwSphere* sphere)
{
    if (!camera || !sphere) {
        BgfxD3D9AddError();
        return 0;
    }
    for (const RwFrustumPlane& p : camera->frustumPlanes) {
        const RwV3d& n = p.plane.normal;
        const RwV3d& c = sphere->center;
        // Normals point out of the frustum. With plane distance 10 and radius 1, a centre at 8
        // passes (-2 is not above -1) and one at 9.5 fails; touching the plane still counts as
        // inside.
        if (n.x * c.x + n.y * c.y + n.z * c.z - p.plane.distance > -sphere->radius)
            return 0;
    }
    return 1;
}

int RwD3D9CameraIsBBoxFullyInsideFrustum(const RwCamera* camera, const RwBBox* box)
{
    if (!camera || !box) {
        BgfxD3D9AddError();
        return 0;
    }
    for (const RwFrustumPlane& p : camera->frustumPlanes) {
        const RwV3d& n = p.plane.normal;
        // One corner stands for the whole box, which holds when the flags pick the corner furthest
        // along the outward normal.
        const float x = p.closestX ? box->sup.x : box->inf.x;
        const float y = p.closestY ? box->sup.y : box->inf.y;
        const float z = p.closestZ ? box->sup.z : box->inf.z;
        if (n.x * x + n.y * y + n.z * z > p.plane.distance)
            return 0;
    }
    return 1;
}

} // extern "C"
