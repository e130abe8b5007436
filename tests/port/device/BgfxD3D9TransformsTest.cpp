// Transforms, material from surfaces, light records, programs from token
// streams, constants, capabilities and the frustum tests of the Direct3D 9
// interface, on the no-op renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "port/device/BgfxD3D9Lights.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"

namespace {

// The device is opened and started directly through its system calls, without the engine around
// it. The no-op backend draws nothing, so the tests read results from the GPU layer's shadow state
// and from the error count.
class TransformsDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Backend and size must be set before the open call. TearDown undoes the two system calls
        // in reverse order, stop before close.
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMOPEN, nullptr, nullptr, 0), 1);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMSTART, nullptr, nullptr, 0), 1);
    }
    void TearDown() override
    {
        BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
        BgfxSystem(rwDEVICESYSTEMCLOSE, nullptr, nullptr, 0);
    }
    // The reference is writable, and tests use that: they plant an odd value in a field and see
    // afterwards whether a call sent the record again or left it alone.
    static RwGpuShadow& shadow() { return *rwgpuGetShadow(); }
    static DWORD errors() { return RwBgfxD3D9GetErrorCount(); }
    static DWORD renderState(DWORD s)
    {
        DWORD v = 0;
        RwD3D9GetRenderState(s, &v);
        return v;
    }
};

TEST_F(TransformsDevice, TransformsMapToTheGpuSlots)
{
    // A scale by 2 with the translation 1, 2, 3 in elements 12 to 14. State 2 lands in slot 1 and
    // state 17 in slot 4, so callers cannot use the Direct3D number as the slot.
    float m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1};
    EXPECT_TRUE(RwD3D9SetTransform(2, m));
    EXPECT_EQ(shadow().transform[1][12], 1.0f);
    EXPECT_TRUE(RwD3D9SetTransform(17, m));
    EXPECT_EQ(shadow().transform[4][0], 2.0f);
    EXPECT_TRUE(RwD3D9SetTransform(2, nullptr));
    EXPECT_EQ(shadow().transform[1][12], 0.0f) << "null is the identity";
    DWORD base = errors();
    EXPECT_FALSE(RwD3D9SetTransform(4, m));
    EXPECT_EQ(errors(), base + 1);

    // The vectors become the rows of a 4 x 4 matrix: up.z = 1 is element 1 * 4 + 2 = 6 and pos.y =
    // 6 is element 13. The engine matrix has no fourth column, so element 15 must be filled in as
    // 1.
    RwMatrixTag w{};
    w.right = {1, 0, 0};
    w.up = {0, 0, 1};
    w.at = {0, -1, 0};
    w.pos = {5, 6, 7};
    EXPECT_TRUE(RwD3D9SetTransformWorld(&w));
    EXPECT_EQ(shadow().transform[0][6], 1.0f);
    EXPECT_EQ(shadow().transform[0][13], 6.0f);
    EXPECT_EQ(shadow().transform[0][15], 1.0f);
    w.flags = MatrixFlagIdentity;
    EXPECT_TRUE(RwD3D9SetTransformWorld(&w));
    EXPECT_EQ(shadow().transform[0][13], 0.0f) << "the identity bit wins over the vectors";
}

TEST_F(TransformsDevice, SurfacesBecomeMaterialsOnlyWhenTheyChange)
{
    // The ambient factor is 0.5 and the diffuse factor 0.8. With the modulate bit 0x40, red gives
    // a diffuse of 0.8, 0, 0 and the alpha 128 / 255; the ambient part is the global colour times
    // its factor, 0.2 * 0.5.
    const RwSurfaceProperties s{0.5f, 0.0f, 0.8f};
    const RwRGBA red{255, 0, 0, 128};
    const float amb[4] = {0.2f, 0.4f, 0.6f, 1.0f};
    RwBgfxD3D9SetAmbientSaturated(amb);
    ASSERT_TRUE(RwD3D9SetSurfaceProperties(&s, &red, 0x40));
    EXPECT_FLOAT_EQ(shadow().material.diffuse[0], 0.8f);
    EXPECT_FLOAT_EQ(shadow().material.diffuse[1], 0.0f);
    EXPECT_FLOAT_EQ(shadow().material.diffuse[3], 128 / 255.0f);
    EXPECT_FLOAT_EQ(shadow().material.ambient[0], 0.2f * 0.5f);
    EXPECT_EQ(renderState(139), 0xFFFFFFFFu);
    EXPECT_EQ(renderState(141), 0u);

    // The planted power would be overwritten if the material were sent. It stays, although the
    // flags now also hold 0x1, so that bit does not count as a change.
    shadow().material.power = 77.0f;
    EXPECT_TRUE(RwD3D9SetSurfaceProperties(&s, &red, 0x40 | 0x1));
    EXPECT_EQ(shadow().material.power, 77.0f) << "the same surface is not sent again";

    // Bit 0x08 marks pre-lit geometry and moves the terms around: the material colour, alpha 0x80
    // and red 0xFF, becomes the ambient render state, the ambient light goes to the emissive term,
    // and the material's own ambient is zero.
    ASSERT_TRUE(RwD3D9SetSurfaceProperties(&s, &red, 0x48));
    EXPECT_EQ(renderState(139), 0x80FF0000u) << "pre-lit: the colour is the ambient";
    EXPECT_EQ(renderState(141), 1u);
    EXPECT_EQ(renderState(147), 1u);
    EXPECT_FLOAT_EQ(shadow().material.emissive[0], 0.2f * 0.5f);
    EXPECT_EQ(shadow().material.ambient[0], 0.0f);

    // The flags are the same as before, but opaque white has nothing to modulate, so the ambient
    // light returns to the material: 0.6 * 0.5 for blue.
    const RwRGBA white{255, 255, 255, 255};
    ASSERT_TRUE(RwD3D9SetSurfaceProperties(&s, &white, 0x48));
    EXPECT_FLOAT_EQ(shadow().material.diffuse[0], 0.8f) << "white does not modulate";
    EXPECT_FLOAT_EQ(shadow().material.diffuse[3], 1.0f);
    EXPECT_EQ(renderState(148), 1u);
    EXPECT_FLOAT_EQ(shadow().material.ambient[2], 0.6f * 0.5f);

    // Surface, colour and flags are unchanged here and only the global ambient differs, so the
    // check for changes must include it. The result is 1 * 0.5.
    const float other[4] = {1, 1, 1, 1};
    RwBgfxD3D9SetAmbientSaturated(other);
    ASSERT_TRUE(RwD3D9SetSurfaceProperties(&s, &white, 0x48));
    EXPECT_FLOAT_EQ(shadow().material.ambient[2], 0.5f) << "a new ambient colour resends";
    // The null surface and the null ambient colour count one error each.
    DWORD base = errors();
    EXPECT_FALSE(RwD3D9SetSurfaceProperties(nullptr, &white, 0));
    RwBgfxD3D9SetAmbientSaturated(nullptr);
    EXPECT_EQ(errors(), base + 2);
}

D3DLIGHT9 transformsTestPoint()
{
    // Zeroed first, so that copies of the record differ only in the field a test changes.
    D3DLIGHT9 l{};
    l.Type = 1;
    l.Diffuse[0] = 1;
    l.Diffuse[3] = 1;
    l.Position[1] = 4;
    l.Range = 10;
    l.Attenuation0 = 1;
    return l;
}

TEST_F(TransformsDevice, LightRecordsSkipUnusedDifferencesAndStartDisabled)
{
    // Light 1 is switched on straight in the GPU layer, behind the back of the light records.
    // Defining light 3 first must switch it off, and light 3 itself stays dark until it is
    // enabled.
    RwGpuLight on{};
    on.enabled = 1;
    rwgpuSetLight(1, &on);
    const D3DLIGHT9 l = transformsTestPoint();
    ASSERT_TRUE(RwD3D9SetLight(3, &l));
    EXPECT_EQ(shadow().light[1].enabled, 0u) << "a light below the first defined one is switched off";
    EXPECT_EQ(shadow().light[3].enabled, 0u);
    EXPECT_EQ(shadow().light[3].range, 10.0f);
    EXPECT_TRUE(RwD3D9EnableLight(3, 1));
    EXPECT_EQ(shadow().light[3].enabled, 1u);

    // The planted falloff shows whether the record is sent. A change of the specular colour alone
    // succeeds but sends nothing, while the moved position below does get through and leaves the
    // light on.
    shadow().light[3].falloff = 99.0f;
    D3DLIGHT9 specular = l;
    specular.Specular[0] = 1;
    ASSERT_TRUE(RwD3D9SetLight(3, &specular));
    EXPECT_EQ(shadow().light[3].falloff, 99.0f) << "the specular colour alone sends nothing";
    D3DLIGHT9 moved = l;
    moved.Position[1] = 5;
    ASSERT_TRUE(RwD3D9SetLight(3, &moved));
    EXPECT_EQ(shadow().light[3].position[1], 5.0f);
    EXPECT_EQ(shadow().light[3].enabled, 1u) << "a changed record keeps its switch";

    EXPECT_TRUE(RwD3D9EnableLight(6, 1)) << "not defined: nothing to do";
    EXPECT_EQ(shadow().light[6].enabled, 0u);
    DWORD base = errors();
    // Indices run from 0 to 7. The index 8, in both calls, and the null record are refused with
    // one error each.
    EXPECT_FALSE(RwD3D9SetLight(8, &l));
    EXPECT_FALSE(RwD3D9SetLight(0, nullptr));
    EXPECT_FALSE(RwD3D9EnableLight(8, 1));
    EXPECT_EQ(errors(), base + 3);
}

// vs_1_1 with a dcl (opcode 31, one parameter), a mov and the end token.
const std::vector<DWORD> kTransformsTestVs = {0xFFFE0101, 0x0000001F, 0x80000000, 0x900F0000,
                                              0x00000001, 0xC00F0000, 0x90E40000, 0x0000FFFF};

// The function returns the length in tokens, including the version and end tokens, or 0 for a
// stream it refuses. The first argument picks the kind: 0 expects the vertex marker 0xFFFE in the
// high half of the first token, 1 the pixel marker 0xFFFF.
TEST(BgfxShaderTokens, TheShapeOfTheStreamIsChecked)
{
    EXPECT_EQ(BgfxShaderTokenCount(0, kTransformsTestVs.data()), kTransformsTestVs.size());
    std::vector<DWORD> pixelMarker = kTransformsTestVs;
    pixelMarker[0] = 0xFFFF0101;
    EXPECT_EQ(BgfxShaderTokenCount(0, pixelMarker.data()), 0u);
    EXPECT_EQ(BgfxShaderTokenCount(1, pixelMarker.data()), kTransformsTestVs.size());
    // The high half of the comment token is its length, here 2. The two tokens after it are
    // skipped unread, and the end token makes five in all.
    const std::vector<DWORD> comment = {0xFFFE0200, 0x0002FFFE, 0xFFFFFFFF, 0x12345678, 0x0000FFFF};
    EXPECT_EQ(BgfxShaderTokenCount(0, comment.data()), 5u) << "comment tokens are skipped whatever they hold";
    // From shader model 2 on an instruction carries its parameter count in bits 24 to 27.
    // 0x02000001 takes two and ends well; with 0x03000001 the third parameter would be the end
    // token, so the stream is refused.
    const std::vector<DWORD> sm2 = {0xFFFE0200, 0x02000001, 0x800F0000, 0x90E40000, 0x0000FFFF};
    EXPECT_EQ(BgfxShaderTokenCount(0, sm2.data()), 5u);
    const std::vector<DWORD> sm2Short = {0xFFFE0200, 0x03000001, 0x800F0000, 0x90E40000, 0x0000FFFF};
    EXPECT_EQ(BgfxShaderTokenCount(0, sm2Short.data()), 0u) << "the end token is no parameter";
    const std::vector<DWORD> badOpcode = {0xFFFE0101, 0x00000061, 0x0000FFFF};
    EXPECT_EQ(BgfxShaderTokenCount(0, badOpcode.data()), 0u);
    // The end token sits at index 0x10000, one place past the 0x10000 tokens that are searched.
    std::vector<DWORD> endless(0x10001, 0x00000000);
    endless[0] = 0xFFFE0101;
    endless[0x10000] = 0x0000FFFF;
    EXPECT_EQ(BgfxShaderTokenCount(0, endless.data()), 0u) << "no end within 0x10000 tokens";
}

TEST_F(TransformsDevice, ProgramHandlesCarryTheirSerial)
{
    uintptr_t h = 0;
    ASSERT_TRUE(RwD3D9CreateVertexShader(kTransformsTestVs.data(), &h));
    // The low 16 bits name the record, counted from 1, and the bits above hold a serial, so the
    // first handle is 0x10001. A record can then be used again without old handles matching it.
    EXPECT_EQ(h & 0xFFFF, 1u);
    EXPECT_EQ(h >> 16, 1u);
    _rwD3D9SetVertexShader(h);
    EXPECT_NE(shadow().vertexProgram, 0u);
    DWORD base = errors();
    _rwD3D9SetPixelShader(h);
    EXPECT_EQ(errors(), base + 1) << "a vertex handle is no pixel program";
    RwD3D9DeleteVertexShader(h);
    EXPECT_EQ(shadow().vertexProgram, 0u) << "deleting the bound program unbinds it";
    uintptr_t again = 0;
    ASSERT_TRUE(RwD3D9CreateVertexShader(kTransformsTestVs.data(), &again));
    EXPECT_EQ(again & 0xFFFF, 1u) << "the record is reused";
    EXPECT_NE(again, h);
    // The old handle and the new one share a record and differ only in the serial. Deleting and
    // binding with the old one must each fail and count an error.
    base = errors();
    RwD3D9DeleteVertexShader(h);
    _rwD3D9SetVertexShader(h);
    EXPECT_EQ(errors(), base + 2) << "the stale handle is refused by delete and bind";
    std::vector<DWORD> wrong = kTransformsTestVs;
    wrong[0] = 0xFFFF0101;
    // Starts at a value other than 0, to show that a failed creation clears the handle.
    uintptr_t none = 7;
    EXPECT_FALSE(RwD3D9CreateVertexShader(wrong.data(), &none));
    EXPECT_EQ(none, 0u);
    RwD3D9DeleteVertexShader(again);
}

TEST_F(TransformsDevice, ConstantsClipPlanesAndCaps)
{
    float data[8 * 4] = {1, 2, 3, 4};
    DWORD base = errors();
    // Registers 250 to 257 would run past the 256 there are, so the call is refused whole.
    // Starting at 248, the last one is 255 and just fits.
    _rwD3D9SetVertexShaderConstant(250, data, 8);
    EXPECT_EQ(errors(), base + 1);
    _rwD3D9SetVertexShaderConstant(248, data, 8);
    EXPECT_EQ(shadow().vertexConstant[248][3], 4.0f);
    const float plane[4] = {0, 1, 0, -2};
    EXPECT_TRUE(RwD3D9SetClipPlane(5, plane));
    EXPECT_FALSE(RwD3D9SetClipPlane(6, plane));
    EXPECT_EQ(errors(), base + 2);
    EXPECT_EQ(BgfxD3D9CapsField(160), 8u) << "active lights";
    EXPECT_EQ(BgfxD3D9CapsField(164), 6u) << "clip planes";
    EXPECT_EQ(BgfxD3D9CapsField(196), 0xFFFE0000u);
    EXPECT_EQ(BgfxD3D9CapsField(240), 4u) << "render targets";
}

// Needs no device: the camera is a zeroed record in which only the frustum planes are filled.
TEST(BgfxFrustumTests, SpheresAndBoxesFullyInside)
{
    RwCamera camera{};
    // The unit cube around the origin, planes facing out.
    const RwV3d normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        RwFrustumPlane& p = camera.frustumPlanes[i];
        p.plane.normal = normals[i];
        p.plane.distance = 1.0f;
        // Each flag follows the sign of the normal's component and so picks the box corner that
        // reaches furthest towards the plane. If that corner is inside, the rest of the box is
        // too.
        p.closestX = normals[i].x >= 0;
        p.closestY = normals[i].y >= 0;
        p.closestZ = normals[i].z >= 0;
    }
    // A sphere is inside while its centre's distance along the normal plus its radius stays within
    // 1. At 0.5 + 0.5 = 1 it only touches the plane and still counts; 0.6 + 0.5 = 1.1 does not.
    const struct {
        RwSphere sphere;
        bool inside;
    } spheres[] = {{{{0, 0, 0}, 0.5f}, true}, {{{0.5f, 0, 0}, 0.5f}, true}, {{{0.6f, 0, 0}, 0.5f}, false}};
    for (const auto& s : spheres)
        EXPECT_EQ(RwD3D9CameraIsSphereFullyInsideFrustum(&camera, &s.sphere) != 0, s.inside) << s.sphere.center.x;
    // The upper corner comes first and the lower one second. The second box crosses only the plane
    // at x = 1, with 1.1, and that is enough to fail.
    const RwBBox in{{0.9f, 0.9f, 0.9f}, {-0.9f, -0.9f, -0.9f}};
    const RwBBox out{{1.1f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}};
    EXPECT_TRUE(RwD3D9CameraIsBBoxFullyInsideFrustum(&camera, &in));
    EXPECT_FALSE(RwD3D9CameraIsBBoxFullyInsideFrustum(&camera, &out));
    EXPECT_FALSE(RwD3D9CameraIsBBoxFullyInsideFrustum(nullptr, &in));
}

} // namespace
