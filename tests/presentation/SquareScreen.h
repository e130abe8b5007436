// What the tests that draw one textured square through a render path share:
// small two-row textures, reading the picture back into a PNG, and comparing
// colours within the renderer's rounding.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RwCamera.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"
#include "tests/support/BgraPng.h"

namespace square_screen {

using Rgb = std::array<int, 3>;
using Texel = std::array<std::uint8_t, 4>; // red, green, blue, alpha

// A 4 by 4 texture whose top two rows are `top` and bottom two `bottom`, sampled nearest.
inline RwTexture* TwoRows(Texel top, Texel bottom)
{
    RwRaster* raster = RwRasterCreate(4, 4, 32, int32_t{rwRASTERTYPETEXTURE} | int32_t{rwRASTERFORMAT8888});
    std::uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Texel& c = y < 2 ? top : bottom;
            std::uint8_t* p = texels + y * raster->stride + x * 4;
            p[0] = c[2], p[1] = c[1], p[2] = c[0], p[3] = c[3];
        }
    RwRasterUnlock(raster);
    RwTexture* texture = RwTextureCreate(raster);
    RwTextureSetFilterMode(texture, rwFILTERNEAREST);
    return texture;
}

// Draws `atomic` over a dark blue background, culling off and the blend at
// source alpha over inverse, and checks the render path gave that blend back.
// The camera's update stays open for ReadBack.
inline void DrawOverBlue(RwCamera* camera, RpAtomic* atomic, const std::string& name)
{
    const RwRGBA background{0, 0, 60, 255};
    RwCameraClear(camera, const_cast<RwRGBA*>(&background), rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1))); // no culling
    BgfxSetRenderState(10, reinterpret_cast<void*>(std::uintptr_t(5)));
    BgfxSetRenderState(11, reinterpret_cast<void*>(std::uintptr_t(6)));
    atomic->renderCallBack(atomic);
    std::uint32_t src = 0, dest = 0;
    BgfxGetRenderState(10, &src);
    BgfxGetRenderState(11, &dest);
    EXPECT_EQ(src, 5u) << name << ": the source blend is back";
    EXPECT_EQ(dest, 6u) << name << ": the destination blend is back";
}

// Ends the camera's update, reads the back buffer into `pixels` (BGRA) and writes it as `png`.
inline void ReadBack(RwCamera* camera, int side, std::vector<std::uint8_t>& pixels, const std::string& png)
{
    RwCameraEndUpdate(camera);
    pixels.assign(std::size_t(side) * std::size_t(side) * 4, 0);
    const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, pixels.data(), 0);
    RwCameraShowRaster(camera, nullptr, 0);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    writeBgraPng(png.c_str(), pixels, side, side);
}

inline Rgb At(const std::vector<std::uint8_t>& pixels, int side, int x, int y)
{
    const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(side) + std::size_t(x)) * 4];
    return {p[2], p[1], p[0]};
}

// Channels within 3 of each other (the renderer's rounding).
inline bool Close(const Rgb& got, const Rgb& want)
{
    for (std::size_t c = 0; c < 3; ++c)
        if (std::abs(got[c] - want[c]) > 3)
            return false;
    return true;
}

// Close, with the two colours in the message: for a check, not for a search over the pixels.
inline ::testing::AssertionResult Near(const Rgb& got, const Rgb& want)
{
    if (Close(got, want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got[0] << "," << got[1] << "," << got[2] << ") is not (" << want[0]
                                         << "," << want[1] << "," << want[2] << ")";
}

} // namespace square_screen
