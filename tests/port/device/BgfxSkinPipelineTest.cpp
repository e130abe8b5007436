// Skinned atomics through the skin pipeline: the instanced weights and
// palette slots and the fallbacks on the no-op renderer; on the OpenGL
// renderer a grid deformed by two bones with the skinning program matches,
// pixel for pixel, the same deformation by 49 bones, which the CPU path
// draws.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <stb_image_write.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpSkin.h"
#include "engine/RpWorld.h"
#include "engine/RtAnim.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxSkin.h"
#include "port/device/BgfxTnl.h"
#include "port/gpu/rwgpu.h"
#include "tools/engine/EngineStreamWriter.h"

namespace {

// The window, the camera's rasters and the read-back share this size, so a frame is 64 * 64 * 4 =
// 16384 bytes with its rows packed.
constexpr int kSkinViewSize = 64;
// An odd side leaves one column in the middle: columns 0 to 2 are left, 3 is the middle, 4 to 6
// are right.
constexpr int kSkinGridSide = 7; // 49 vertices
constexpr float kSkinShiftX = 0.6f, kSkinShiftY = 0.5f;

enum class SkinColumn { Left, Middle, Right };

// Takes the column as the remainder by the side, so vertex 10 is in column 3, the middle.
// skinnedAtomic also passes bone numbers, which works because with a bone per vertex bone b
// belongs to vertex b.
SkinColumn skinColumnOf(int vertex)
{
    const int c = vertex % kSkinGridSide;
    return c < 3 ? SkinColumn::Left : c == 3 ? SkinColumn::Middle : SkinColumn::Right;
}

std::array<float, 16> skinIdentity16()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The grid's skin: the left columns stay, the right ones move by the shift,
// the middle one goes half way. With `perVertexBones` every vertex has its
// own bone (49 in all) that moves as its column does; otherwise bone 0
// stays and bone 1 moves.
vyr::tools::StreamSkin skinOfGrid(bool perVertexBones)
{
    vyr::tools::StreamSkin s;
    const int vertices = kSkinGridSide * kSkinGridSide;
    // The middle column needs a moving bone to lean on. With a bone per vertex that is bone 6, the
    // last of the top row (6 % 7 = 6, right), which skinnedAtomic shifts along with the other
    // right-hand bones.
    const uint8_t moving = perVertexBones ? uint8_t(kSkinGridSide - 1) : 1; // vertex 6 is on the right
    s.numBones = perVertexBones ? uint8_t(vertices) : 2;
    s.maxWeights = 2;
    for (int v = 0; v < vertices; ++v) {
        // For a middle vertex this is the bone that stays: bone 0 of two, or its own bone, which
        // skinnedAtomic leaves unshifted.
        const uint8_t own = perVertexBones ? uint8_t(v) : (skinColumnOf(v) == SkinColumn::Right ? 1 : 0);
        if (skinColumnOf(v) == SkinColumn::Middle) {
            // Vertex 3 becomes {0, 1} with two bones and {3, 6} with 49. Both pairs are one still
            // and one moving bone at half weight, so both skins give the same position.
            s.indices.push_back({own, moving, 0, 0});
            s.weights.push_back({0.5f, 0.5f, 0, 0});
        } else {
            s.indices.push_back({own, 0, 0, 0});
            s.weights.push_back({1, 0, 0, 0});
        }
    }
    // With identity matrices in the skin, the movement comes from the hierarchy's matrices alone.
    for (int b = 0; b < s.numBones; ++b)
        s.matrices.push_back(skinIdentity16());
    // Here the used bones are the whole range in order, so a bone's place in this list equals its
    // number; skinnedQuadOf covers the case where the two differ.
    for (int b = 0; b < s.numBones; ++b)
        s.usedBones.push_back(uint8_t(b));
    return s;
}

// Builds the geometry by writing it as a stream in memory and reading that back, so the skin
// arrives through the plugin's stream reader. The skin plugin must therefore be attached already.
// Any extensions the argument had are replaced. Returns null when no geometry chunk is found or
// the read fails; otherwise the caller owns the result.
RpGeometry* skinnedGeometry(vyr::tools::StreamGeometry g, const vyr::tools::StreamSkin& skin)
{
    g.extensions = {vyr::tools::StreamExtensions::Skin(skin)};
    vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().Geometry(g);
    // The memory block points into the byte buffer, which has to stay alive until the stream is
    // closed.
    RwMemory memory{bytes.data(), uint32_t(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpGeometry* geometry = nullptr;
    // Finding the chunk consumes its header and leaves the stream at the contents, where the
    // geometry reader expects to start.
    if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
        geometry = RpGeometryStreamRead(stream);
    RwStreamClose(stream, &memory);
    return geometry;
}

RpGeometry* skinnedGrid(bool perVertexBones)
{
    vyr::tools::StreamGeometry g;
    g.flags = 0x02 | 0x08; // positions, prelit
    g.numVertices = kSkinGridSide * kSkinGridSide;
    vyr::tools::StreamMorphTarget mt;
    // The sphere also has to hold the deformed grid: the shift takes the corner (1.5, 1.5) to
    // (2.1, 2.0), which is 2.9 from the centre, just inside the radius of 3.
    mt.sphere = {0, 0, 5, 3};
    for (int v = 0; v < kSkinGridSide * kSkinGridSide; ++v) {
        // Vertices run row by row, 0.5 apart, from (-1.5, -1.5) for vertex 0 to (1.5, 1.5) for
        // vertex 48, on the plane z = 5.
        mt.positions.push_back({float(v % kSkinGridSide) * 0.5f - 1.5f, float(v / kSkinGridSide) * 0.5f - 1.5f, 5});
        g.prelit.push_back({200, 120, 40, 255});
    }
    g.morphTargets = {mt};
    for (int r = 0; r + 1 < kSkinGridSide; ++r)
        for (int c = 0; c + 1 < kSkinGridSide; ++c) {
            // The corners of a cell: the first cell has a = 0, b = 1, d = 7 and e = 8 and gives
            // the triangles 0 1 7 and 1 8 7. The 36 cells make 72 triangles.
            const auto a = uint16_t(r * kSkinGridSide + c), b = uint16_t(a + 1), d = uint16_t(a + kSkinGridSide),
                       e = uint16_t(d + 1);
            g.triangles.push_back({a, b, d, 0});
            g.triangles.push_back({b, e, d, 0});
        }
    // An entry of -1 means the material itself follows in the list, instead of a reference to an
    // earlier one.
    g.materialEntries = {-1};
    g.materials = {vyr::tools::StreamMaterial{}};
    return skinnedGeometry(g, skinOfGrid(perVertexBones));
}

// A quad of four vertices whose skin uses bones 3 and 7 of eight: vertices
// 0 and 1 on bone 3, 2 and 3 shared as given.
RpGeometry* skinnedQuadOf(uint32_t flags, std::array<float, 4> shared)
{
    vyr::tools::StreamGeometry g;
    g.flags = flags;
    g.numVertices = 4;
    g.triangles = {{0, 1, 2, 0}, {2, 1, 3, 0}};
    vyr::tools::StreamMorphTarget mt;
    mt.sphere = {0.5f, 0.5f, 5, 0.75f};
    mt.positions = {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {1, 1, 5}};
    g.morphTargets = {mt};
    // Colours are supplied just when the prelit flag is set, which keeps the vertex data in step
    // with the flags.
    if (flags & 0x08)
        g.prelit.assign(4, {255, 255, 255, 255});
    g.materialEntries = {-1};
    g.materials = {vyr::tools::StreamMaterial{}};
    vyr::tools::StreamSkin s;
    s.numBones = 8;
    s.usedBones = {3, 7};
    s.maxWeights = 2;
    // Vertices 2 and 3 name the same bones in opposite order, so a mix-up of bone number and
    // palette slot shows up in the bytes. The trailing zeros carry no weight, although bone 0 is
    // not among the used bones.
    s.indices = {{3, 0, 0, 0}, {3, 0, 0, 0}, {3, 7, 7, 0}, {7, 3, 3, 0}};
    s.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, shared, shared};
    // There is a matrix for each of the eight bones, not just for the two in use, because the bone
    // numbers 3 and 7 index the full set.
    for (int b = 0; b < 8; ++b)
        s.matrices.push_back(skinIdentity16());
    return skinnedGeometry(g, s);
}

// Runs the engine on the no-op renderer without a window or a camera. The tests look at the
// instanced vertex data and the draw counters, not at pixels. The fixture holds one atomic at a
// time and shares one hierarchy among the atomics of a test.
class SkinPipelineNoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The backend and the display size are settled before the engine is opened.
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RtAnimInitialize();
        // Plugins extend the engine's objects, so they have to be attached after RwEngineInit and
        // before RwEngineOpen.
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpHAnimPluginAttach());
        ASSERT_TRUE(RpSkinPluginAttach());
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Eight nodes, one for each bone of the quad's skin.
        m_hierarchy = RpHAnimHierarchyCreate(8, nullptr, nullptr, 0, 0);
    }
    void TearDown() override
    {
        if (m_atomic) {
            // The frame is fetched before the atomic is detached from it, because afterwards
            // nothing else points to it and it could not be destroyed.
            RwFrame* f = static_cast<RwFrame*>(m_atomic->object.object.parent);
            RpAtomicSetFrame(m_atomic, nullptr);
            RpAtomicDestroy(m_atomic);
            RwFrameDestroy(f);
        }
        if (m_hierarchy)
            RpHAnimHierarchyDestroy(m_hierarchy);
        // The engine is taken down in the reverse order of SetUp: stop, close, terminate.
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
    // Takes over the geometry: the atomic holds a reference of its own, so the caller's is dropped
    // here. The result is also kept in m_atomic for TearDown. A second call overwrites that
    // pointer, so the earlier atomic has to be destroyed first.
    RpAtomic* atomicOf(RpGeometry* g, bool withHierarchy)
    {
        m_atomic = RpAtomicCreate();
        RpAtomicSetGeometry(m_atomic, g, 0);
        RpGeometryDestroy(g);
        RpAtomicSetFrame(m_atomic, RwFrameCreate());
        if (withHierarchy)
            RpSkinAtomicSetHAnimHierarchy(m_atomic, m_hierarchy);
        // The skin type is what installs the skin pipeline on the atomic; the first test compares
        // the two.
        RpSkinAtomicSetType(m_atomic, 3);
        return m_atomic;
    }
    // The four bytes of an element of each vertex of the atomic's entry.
    static std::vector<std::array<uint8_t, 4>> elementBytes(RpAtomic* a, uint8_t usage)
    {
        std::vector<std::array<uint8_t, 4>> out;
        // There is no entry until the atomic has been rendered. The result is then empty, just as
        // it is for an element that was not declared, so a test for absence should also find some
        // other element present.
        RwResEntry* entry = a->geometry->repEntry;
        if (!entry)
            return out;
        RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
        uint32_t n = 0;
        const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h->vertexDeclaration, &n);
        const D3DVERTEXELEMENT9* found = nullptr;
        // The count includes the end marker, so the loop stops one short of it.
        for (uint32_t i = 0; e && i + 1 < n; ++i)
            if (e[i].Usage == usage)
                found = &e[i];
        if (!found)
            return out;
        const RxD3D9VertexStream& s = h->vertexStream[0];
        void* p = nullptr;
        // The lock starts at the stream's offset and spans the vertices of the entry, so the
        // pointer received is already at vertex 0 and the offset is not added again.
        if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, s.stride * h->totalNumVertex, &p, 0x10) != 0 || !p)
            return out;
        for (uint32_t v = 0; v < h->totalNumVertex; ++v) {
            // Vertices are interleaved: vertex v starts v strides in, and the element lies at its
            // declared offset from there.
            const uint8_t* b = static_cast<const uint8_t*>(p) + size_t(v) * s.stride + found->Offset;
            out.push_back({b[0], b[1], b[2], b[3]});
        }
        _rwBgfxBufferUnlock(s.vertexBuffer);
        return out;
    }
    static void renderOnce(RpAtomic* a)
    {
        // Lighting is switched off so that the draw does not depend on what state an earlier one
        // left behind.
        RwD3D9SetRenderState(137, 0);
        EXPECT_NE(a->renderCallBack(a), nullptr);
    }
    RpHAnimHierarchy* m_hierarchy = nullptr;
    RpAtomic* m_atomic = nullptr;
};

TEST_F(SkinPipelineNoop, WeightsAndPaletteSlotsAreInstancedBesideTheVertices)
{
    RpAtomic* a = atomicOf(skinnedQuadOf(0x02 | 0x08, {0.5f, 0.25f, 0.25f, 0}), true);
    ASSERT_EQ(a->pipeline, RpSkinGetD3D9Pipeline(3));
    // The counters keep running from one draw to the next, so the tests compare them before and
    // after a draw instead of expecting absolute values.
    const BgfxSkinDraws before = BgfxSkinDrawCounts();
    renderOnce(a);
    using Bytes4 = std::vector<std::array<uint8_t, 4>>;
    // Traced for vertex 2: bones {3, 7, 7, 0} become slots {0, 1, 1, 0}. For vertex 3, {7, 3, 3,
    // 0} becomes {1, 0, 0, 0}.
    EXPECT_EQ(elementBytes(a, 2), (Bytes4{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 0}}))
        << "bones 3 and 7 are palette slots 0 and 1";
    // 0.25 * 255 = 63.75 rounds to 64. The first weight takes what remains, 255 - 128 = 127, and
    // is not rounded from 127.5 by itself, so the four bytes add up to 255.
    EXPECT_EQ(elementBytes(a, 1), (Bytes4{{255, 0, 0, 0}, {255, 0, 0, 0}, {127, 64, 64, 0}, {127, 64, 64, 0}}));
    EXPECT_GT(BgfxSkinDrawCounts().gpu, before.gpu) << "prelit and unlit, through the skinning program";
}

TEST_F(SkinPipelineNoop, OneWeightPerVertexDeclaresNoWeightsAndTheFallbacksDrawUnskinned)
{
    // The weights passed below are {1, 0, 0, 0}, one bone to a vertex. `skinned` tells whether a
    // skinning path should count the draw; renderOnce expects the draw to succeed either way.
    const struct {
        const char* what;
        uint32_t flags;
        bool hierarchy;
        bool skinned;
    } cases[] = {
        {"prelit with a hierarchy", 0x02 | 0x08, true, true},
        {"neither lit nor prelit", 0x02, true, false},
        {"without a hierarchy", 0x02 | 0x08, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RpAtomic* a = atomicOf(skinnedQuadOf(c.flags, {1, 0, 0, 0}), c.hierarchy);
        const BgfxSkinDraws before = BgfxSkinDrawCounts();
        renderOnce(a);
        const BgfxSkinDraws after = BgfxSkinDrawCounts();
        EXPECT_TRUE(elementBytes(a, 1).empty()) << "no weight element";
        // Four index entries show that the atomic was instanced, so the missing weights above are
        // not just a missing entry.
        EXPECT_EQ(elementBytes(a, 2).size(), 4u);
        // The two counters are added because this test does not care which of the two paths did
        // the skinning.
        EXPECT_EQ(after.gpu + after.cpu > before.gpu + before.cpu, c.skinned);
        RwFrame* f = static_cast<RwFrame*>(a->object.object.parent);
        RpAtomicSetFrame(a, nullptr);
        RpAtomicDestroy(a);
        RwFrameDestroy(f);
        // The atomic is gone, so the pointer is cleared; TearDown would otherwise destroy it a
        // second time.
        m_atomic = nullptr;
    }
}

// Runs the engine on a hidden OpenGL window with a camera of its own, so that drawn pixels can be
// read back and compared. Atomics and hierarchies made by skinnedAtomic are kept in m_atomics
// until TearDown.
class SkinPipelineGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directories of the shader programs are put in the environment before the engine
        // starts.
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("skin", kSkinViewSize, kSkinViewSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(kSkinViewSize, kSkinViewSize);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RtAnimInitialize();
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpHAnimPluginAttach());
        ASSERT_TRUE(RpSkinPluginAttach());
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set once the start has succeeded. A failed assertion above leaves SetUp early, and
        // TearDown then does not stop an engine that never ran.
        m_started = true;
        m_camera = RwCameraCreate();
        m_cameraFrame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_cameraFrame);
        m_camera->frameBuffer = RwRasterCreate(kSkinViewSize, kSkinViewSize, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(kSkinViewSize, kSkinViewSize, 0, rwRASTERTYPEZBUFFER);
        m_camera->farPlane = 10.0f;
    }
    void TearDown() override
    {
        // The atomic goes before its hierarchy, because it refers to the hierarchy as long as it
        // exists.
        for (auto [atomic, hierarchy] : m_atomics) {
            RwFrame* f = static_cast<RwFrame*>(atomic->object.object.parent);
            RpAtomicSetFrame(atomic, nullptr);
            RpAtomicDestroy(atomic);
            RwFrameDestroy(f);
            RpHAnimHierarchyDestroy(hierarchy);
        }
        if (m_camera) {
            RwRasterDestroy(m_camera->frameBuffer);
            RwRasterDestroy(m_camera->depthBuffer);
            // The rasters are destroyed by now, so the camera must not keep pointers to them when
            // it is destroyed itself.
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
            RwFrameDestroy(m_cameraFrame);
        }
        if (m_started) {
            EXPECT_EQ(RwEngineStop(), 1);
            EXPECT_EQ(RwEngineClose(), 1);
            EXPECT_EQ(RwEngineTerm(), 1);
        }
        _rwDeviceSetEntry(nullptr);
        // The window outlives the engine, which draws into it.
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A skinned grid atomic with its hierarchy posed: the moving bones
    // shifted, the others where they were bound.
    RpAtomic* skinnedAtomic(bool perVertexBones)
    {
        RpGeometry* g = skinnedGrid(perVertexBones);
        EXPECT_NE(g, nullptr);
        if (!g)
            return nullptr;
        RpAtomic* a = RpAtomicCreate();
        RpAtomicSetGeometry(a, g, 0);
        RpGeometryDestroy(g);
        RpAtomicSetFrame(a, RwFrameCreate());
        // The geometry can still be used after RpGeometryDestroy above, because the atomic holds a
        // reference to it.
        const int bones = RpSkinGetNumBones(RpSkinGeometryGetSkin(g));
        RpHAnimHierarchy* h = RpHAnimHierarchyCreate(bones, nullptr, nullptr, 0, 0);
        for (int b = 0; b < bones; ++b) {
            const bool moves = perVertexBones ? skinColumnOf(b) == SkinColumn::Right : b == 1;
            // Only the position changes. A middle vertex, half on a shifted bone, moves by (0.3,
            // 0.25).
            if (moves)
                h->pMatrixArray[b].pos = RwV3d{kSkinShiftX, kSkinShiftY, 0};
        }
        RpSkinAtomicSetHAnimHierarchy(a, h);
        RpSkinAtomicSetType(a, 3);
        // Kept in order of creation; the test relies on entry 0 being the first atomic it asked
        // for.
        m_atomics.emplace_back(a, h);
        return a;
    }
    // Draws one atomic on a dark blue background and returns the frame as read back, blue first.
    // The PNG is there to be looked at; the checks use the returned bytes.
    std::vector<uint8_t> render(RpAtomic* atomic, const char* png)
    {
        RwRGBA back{0, 0, 60, 255};
        RwCameraClear(m_camera, &back, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        EXPECT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        RwD3D9SetRenderState(22, 1); // no culling: the test does not depend on winding
        EXPECT_NE(atomic->renderCallBack(atomic), nullptr);
        RwCameraEndUpdate(m_camera);
        // The fill value 0xCD is 205, which matches neither the background nor the grid's colour,
        // so a read-back that wrote nothing fails the colour check at the centre.
        std::vector<uint8_t> px(kSkinViewSize * kSkinViewSize * 4, 0xCD);
        // The read-back is requested before the frame is shown and waited for afterwards. The
        // buffer must stay in place, and its contents mean nothing, until the wait returns.
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        RwCameraShowRaster(m_camera, nullptr, 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        std::vector<uint8_t> rgba(px);
        // PNG wants red first, so red and blue change places in a copy.
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        EXPECT_NE(stbi_write_png((VYR_BUILD_DIR + "/" + png).c_str(), kSkinViewSize, kSkinViewSize, 4, rgba.data(),
                                 kSkinViewSize * 4),
                  0);
        return px;
    }
    // Tells the grid from the background by colour, ignoring alpha. The background is blue 60,
    // which comes first in the pixel.
    static bool skinCovered(const std::vector<uint8_t>& px, int x, int y)
    {
        const uint8_t* p = &px[(size_t(y) * kSkinViewSize + x) * 4];
        return !(p[0] == 60 && p[1] == 0 && p[2] == 0);
    }

    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_cameraFrame = nullptr;
    std::vector<std::pair<RpAtomic*, RpHAnimHierarchy*>> m_atomics;
};

TEST_F(SkinPipelineGl, TheSkinningProgramDrawsWhatTheCpuPathDraws)
{
    RpAtomic* gpu = skinnedAtomic(false);
    RpAtomic* cpu = skinnedAtomic(true);
    ASSERT_NE(gpu, nullptr);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(gpu->pipeline, RpSkinGetD3D9Pipeline(3)) << "the skinning type installs the skin pipeline";
    // A type without a pipeline gives null instead of some default.
    EXPECT_EQ(RpSkinGetD3D9Pipeline(5), nullptr);

    const BgfxSkinDraws before = BgfxSkinDrawCounts();
    std::vector<uint8_t> onGpu = render(gpu, "device_skin_gpu.png");
    const BgfxSkinDraws afterGpu = BgfxSkinDrawCounts();
    EXPECT_GT(afterGpu.gpu, before.gpu) << "two bones go through the skinning program";
    // The other counter must stand still too, or the two frames might come from the same path and
    // the comparison would prove nothing.
    EXPECT_EQ(afterGpu.cpu, before.cpu);
    std::vector<uint8_t> onCpu = render(cpu, "device_skin_cpu.png");
    const BgfxSkinDraws afterCpu = BgfxSkinDrawCounts();
    EXPECT_GT(afterCpu.cpu, afterGpu.cpu) << "49 bones are skinned on the CPU";
    EXPECT_EQ(afterCpu.gpu, afterGpu.gpu);
    EXPECT_EQ(BgfxTnlRejections(), 0u);

    int covered = 0, differing = 0;
    for (int y = 0; y < kSkinViewSize; ++y)
        for (int x = 0; x < kSkinViewSize; ++x) {
            covered += skinCovered(onGpu, x, y) ? 1 : 0;
            const uint8_t* a = &onGpu[(size_t(y) * kSkinViewSize + x) * 4];
            const uint8_t* b = &onCpu[(size_t(y) * kSkinViewSize + x) * 4];
            // Counts a pixel once, whichever of its three colour bytes differ; alpha is left out.
            differing += (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ? 1 : 0;
        }
    // Two frames of bare background would also be equal, so something has to be drawn.
    EXPECT_GT(covered, 0);
    EXPECT_LE(differing, 2) << "at most a rim pixel rounds the other way";
    const uint8_t* centre = &onGpu[(size_t(kSkinViewSize / 2) * kSkinViewSize + kSkinViewSize / 2) * 4];
    EXPECT_EQ((std::array<int, 3>{centre[2], centre[1], centre[0]}), (std::array<int, 3>{200, 120, 40}))
        << "prelit colour, red first";

    // Back in the bind pose the grid is a square again: the bones moved it.
    m_atomics[0].second->pMatrixArray[1].pos = RwV3d{0, 0, 0};
    // The matrix was changed in place, and the next draw has to pick it up from the hierarchy
    // without the atomic being set up again.
    std::vector<uint8_t> bound = render(gpu, "device_skin_bind_pose.png");
    int moved = 0;
    for (int y = 0; y < kSkinViewSize; ++y)
        for (int x = 0; x < kSkinViewSize; ++x)
            moved += skinCovered(bound, x, y) != skinCovered(onGpu, x, y) ? 1 : 0;
    // More than 16 pixels must change between covered and bare, far more than rounding at the rim
    // could explain.
    EXPECT_GT(moved, kSkinViewSize / 4);
}

} // namespace
