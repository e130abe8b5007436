// Light records over the GPU layer's eight: defining record n first switches
// off any enabled record below it that was never defined in this run.
#include "port/device/BgfxD3D9Lights.h"

#include <cstddef>
#include <cstring>

#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9lights_detail {

constexpr DWORD kLights = 8;

// Records below this count are taken as defined; those at or above it may still hold state from
// before the last reset.
uint32_t& lightCount()
{
    static uint32_t n = 0;
    return n;
}

bool equal3(const float* a, const float* b)
{
    // Exact comparison of three floats; for colours the fourth component is not looked at.
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Whether the record differs in what the lighting of its type uses.
bool differs(const RwGpuLight& held, const D3DLIGHT9& l)
{
    if (held.type != l.Type || !equal3(held.diffuse, l.Diffuse))
        return true;
    // A point light compares position and range, a spot light adds direction and cone angles, a
    // directional light only its direction. Specular, ambient, falloff and attenuation are not
    // compared, so a change in those alone sends nothing.
    switch (l.Type) {
    case 1: return !equal3(held.position, l.Position) || held.range != l.Range;
    case 2:
        return !equal3(held.position, l.Position) || !equal3(held.direction, l.Direction) || held.range != l.Range ||
               held.theta != l.Theta || held.phi != l.Phi;
    case 3: return !equal3(held.direction, l.Direction);
    default: return false;
    }
}

void copyFields(RwGpuLight& into, const D3DLIGHT9& l)
{
    // The enabled flag sits right behind the copied 104 bytes, so the copy leaves it as it was.
    static_assert(offsetof(RwGpuLight, enabled) == sizeof(D3DLIGHT9));
    std::memcpy(&into, &l, sizeof(D3DLIGHT9));
}

} // namespace bgfxd3d9lights_detail

using namespace bgfxd3d9lights_detail;

void BgfxD3D9LightsReset()
{
    // Only the count is dropped; the GPU layer's records stay until RwD3D9SetLight next defines
    // one at or above them.
    lightCount() = 0;
}

uint32_t BgfxD3D9LightCount()
{
    return lightCount();
}

extern "C" {

int RwD3D9SetLight(DWORD index, const D3DLIGHT9* light)
{
    BrwInit();
    if (index >= kLights || !light) {
        BgfxD3D9AddError();
        return 0;
    }
    RwGpuLight* held = rwgpuGetShadow()->light;
    if (index < lightCount()) {
        if (!differs(held[index], *light))
            return 1;
        // Starting from the held record keeps the light's enabled state through a redefinition.
        RwGpuLight r = held[index];
        copyFields(r, *light);
        rwgpuSetLight(index, &r);
        return 1;
    }
    // With 2 records defined, defining index 5 switches off 2, 3 and 4 where enabled, and the
    // count becomes 6. The skipped records then count as defined.
    for (uint32_t i = lightCount(); i < index; ++i) {
        if (held[i].enabled) {
            RwGpuLight off = held[i];
            off.enabled = 0;
            rwgpuSetLight(i, &off);
        }
    }
    lightCount() = index + 1;
    RwGpuLight r{};
    copyFields(r, *light);
    // A newly defined light stays off until RwD3D9EnableLight turns it on.
    r.enabled = 0;
    rwgpuSetLight(index, &r);
    return 1;
}

int RwD3D9EnableLight(DWORD index, int enable)
{
    BrwInit();
    if (index >= kLights) {
        BgfxD3D9AddError();
        return 0;
    }
    // Enabling a light that was never defined succeeds without any effect.
    if (index >= lightCount())
        return 1;
    RwGpuLight r = rwgpuGetShadow()->light[index];
    const uint32_t want = enable ? 1 : 0;
    if (r.enabled != want) {
        r.enabled = want;
        rwgpuSetLight(index, &r);
    }
    return 1;
}

} // extern "C"
