// The Direct3D 9 texture entry. A texture's raster and its filter and
// address word come from the engine's texture record, which the device
// reaches once the engine's texture module is in the build; until then only
// unbinding is served and binding a texture counts as a refused call.
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"

extern "C" int RwD3D9SetTexture(void* texture, DWORD stage)
{
    BrwInit();
    if (stage > 7) {
        BgfxD3D9AddError();
        return 0;
    }
    if (_rwBgfxD3D9DispatchSetTexture(stage, texture))
        return 1;
    if (texture) {
        BgfxD3D9AddError();
        return 0;
    }
    if (stage == 0)
        BgfxSetRenderState(1, nullptr);
    else
        rwgpuSetTexture(stage, 0);
    return 1;
}
