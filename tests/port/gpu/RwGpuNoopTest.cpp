// The GPU layer on the recording no-op renderer: state words against the
// translation tables, views and clears, index expansion, object ids, and
// suspend, rebuild and resume recreating every object.
#include <cmath>
#include <cstring>
#include <limits>

#include "port/gpu/RwGpuInternalState.h"
#include "tests/port/gpu/RwGpuFixtures.h"

namespace rwgpu_test {
namespace {

// Some render states carry a float as its raw 32-bit pattern, so tests set and compare them
// through this copy. A cast would convert the value instead: 1.0f has to become 0x3F800000, not 1.
uint32_t bitsDe(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof(v));
    return v;
}

// Draws a white 64 by 64 quad through the immediate path and is true only when the call returns 1.
// The vertex array never drops below four entries, and a larger n is filled with copies of the
// last vertex, so the pointer covers n vertices.
bool draw(RwGpuPrim prim = RWGPU_PRIM_TRISTRIP, unsigned n = 4)
{
    std::vector<V2d> v = quad(0, 0, 64, 64, 0xFFFFFFFF);
    v.resize(std::max<size_t>(n, 4), v.back());
    RwGpuVertexFormat f = format2d();
    return rwgpuDrawImmediate(prim, &f, v.data(), n, nullptr, 0) == 1;
}

// Presents first, then reads the log. The result refers to an entry inside the log, so use it
// before the log is cleared or receives more submits.
const bgfx::NoopLoggedSubmit& lastSubmit()
{
    rwgpuPresent();
    EXPECT_FALSE(bgfx::noopLog().submits.empty());
    return bgfx::noopLog().submits.back();
}

// The return value tells whether the ids were accepted, not whether anything changed. Change shows
// only in the dirty bits, so both are checked side by side.
TEST_F(NoopGpu, SettersReportOnlyRealChanges)
{
    RwGpuShadow* s = rwgpuGetShadow();
    // A draw consumes the pending dirty bits, so whatever is set afterwards comes from the setters
    // below.
    draw();
    EXPECT_EQ(s->dirty & RWGPU_DIRTY_RENDER, 0u);
    EXPECT_EQ(rwgpuSetState(0, 0, 0, 1), 1); // already 1
    EXPECT_EQ(s->dirty & RWGPU_DIRTY_RENDER, 0u);
    // Id 48 is the highest render state accepted and 49 is refused. The second argument is 5 here
    // and the call still succeeds.
    EXPECT_EQ(rwgpuSetState(0, 5, 48, 7), 1);
    EXPECT_EQ(s->dirty & RWGPU_DIRTY_RENDER, RWGPU_DIRTY_RENDER);
    EXPECT_EQ(rwgpuSetState(0, 0, 49, 1), 0);
    // Stage 8, sampler 16 and state kind 3 are out of range. They must be refused without leaving
    // a dirty bit, which the exact comparisons below would reveal.
    EXPECT_EQ(rwgpuSetState(1, 8, 0, 1), 0);
    EXPECT_EQ(rwgpuSetState(2, 16, 0, 1), 0);
    EXPECT_EQ(rwgpuSetState(3, 0, 0, 1), 0);
    EXPECT_EQ(rwgpuSetState(1, 3, 0, 4), 1);
    // Equality rather than a bit test: stage 3 must be the sole dirty stage, giving the mask 8.
    EXPECT_EQ(s->dirtyStages, 1u << 3);
    EXPECT_EQ(rwgpuSetState(2, 9, 5, 2), 1);
    EXPECT_EQ(s->dirtySamplers, 1u << 9);
    // No program has id 99, so the vertex program binding stays at 0.
    rwgpuSetProgram(0, 99);
    EXPECT_EQ(s->vertexProgram, 0u);
    float plane[4] = {1, 0, 0, 0};
    EXPECT_EQ(rwgpuSetClipPlane(6, plane), 0);
    EXPECT_EQ(rwgpuSetClipPlane(5, plane), 1);
}

TEST_F(NoopGpu, DefaultsFollowTheTables)
{
    const RwGpuShadow* s = rwgpuGetShadow();
    EXPECT_EQ(s->render[2], 4u);
    EXPECT_EQ(s->render[9], 8u);
    EXPECT_EQ(s->render[10], 3u);
    // This state holds a float, so the default is compared as a bit pattern.
    EXPECT_EQ(s->render[28], bitsDe(1.0f));
    EXPECT_EQ(s->render[30], 0xFFFFFFFFu);
    EXPECT_EQ(s->render[47], 2u);
    // Stage defaults are not uniform: state 0 starts at 4 on stage 0 but at 1 on stage 3.
    EXPECT_EQ(s->stage[0][0], 4u);
    EXPECT_EQ(s->stage[3][0], 1u);
    EXPECT_EQ(s->stage[3][9], 3u);
    EXPECT_EQ(s->sampler[7][0], 1u);
    EXPECT_EQ(s->sampler[7][9], 1u);
    EXPECT_EQ(s->viewport.width, 64u);
    EXPECT_EQ(s->colourTarget[0], RWGPU_BACK_BUFFER);
    EXPECT_EQ(s->depthTarget, RWGPU_BACK_BUFFER);
    // The last diagonal element of an identity matrix; a transform left at all zeros would fail
    // here.
    EXPECT_EQ(s->transform[4][15], 1.0f);
}

// One row of the table: the render states to set on top of the defaults, in order, and the two
// words the submit must then carry.
struct CaseState {
    const char* name;
    std::vector<std::pair<unsigned, unsigned>> render; // id, value
    // The whole word can still be compared, because draw() sends a strip that the layer turns into
    // a triangle list, and a list adds no primitive bits.
    uint64_t word;                                  // without primitive bits
    uint32_t stencil;
};

TEST_F(NoopGpu, StateWordsMatchTheTranslationTables)
{
    // The four colour write bits. A row with another colour mask, such as 0x5, puts its own value
    // there instead.
    const uint64_t rgba = 0xF;
    // Blend factors sit with the source in the lower digit and the destination in the higher one,
    // then repeat 8 bits up for alpha: source 5 and destination 6 give 0x65000 and 0x65000 << 8.
    // Sources 12 and 13 override the destination that was set. In the stencil rows the reference
    // 0x1AB is cut to 0xAB and the mask 0xF0 lands at 0xF000. A write mask of 0xFF00 has zero low
    // bits, so the operations fall back to 0x11100000 even though state 36 is set.
    const CaseState caseRows[] = {
        {"defaults", {}, rgba | 0x20 | BGFX_STATE_WRITE_Z | BGFX_STATE_CULL_CCW, 0},
        {"depth off, write on", {{0, 0}, {1, 1}}, rgba | BGFX_STATE_CULL_CCW, 0},
        {"depth greater, no write", {{2, 5}, {1, 0}}, rgba | 0x50 | BGFX_STATE_CULL_CCW, 0},
        {"depth function out of range", {{2, 12}}, rgba | 0x80 | BGFX_STATE_WRITE_Z | BGFX_STATE_CULL_CCW, 0},
        {"cull clockwise, colour mask 0x5",
         {{10, 2}, {13, 0x5}},
         0x5 | 0x20 | BGFX_STATE_WRITE_Z | BGFX_STATE_CULL_CW,
         0},
        {"no cull", {{10, 1}}, rgba | 0x20 | BGFX_STATE_WRITE_Z, 0},
        {"alpha blend", {{10, 1}, {0, 0}, {3, 1}, {4, 5}, {5, 6}}, rgba | 0x65000 | (0x65000ull << 8), 0},
        {"source 12 forces inverse source alpha",
         {{10, 1}, {0, 0}, {3, 1}, {4, 12}, {5, 2}},
         rgba | 0x65000 | (0x65000ull << 8),
         0},
        {"source 13 forces the inverse pair",
         {{10, 1}, {0, 0}, {3, 1}, {4, 13}, {5, 2}},
         rgba | 0x56000 | (0x56000ull << 8),
         0},
        {"blend op subtract", {{10, 1}, {0, 0}, {3, 1}, {6, 2}}, rgba | 0x12000 | (0x12000ull << 8) | 0x10000000, 0},
        {"blend op max", {{10, 1}, {0, 0}, {3, 1}, {6, 5}}, rgba | 0x12000 | (0x12000ull << 8) | 0x40000000, 0},
        {"blend factors out of range",
         {{10, 1}, {0, 0}, {3, 1}, {4, 20}, {5, 30}},
         rgba | 0x12000 | (0x12000ull << 8),
         0},
        {"stencil equal",
         {{10, 1}, {0, 0}, {31, 1}, {32, 3}, {33, 0x1AB}, {34, 0xF0}, {36, 3}, {37, 4}, {38, 7}},
         rgba,
         0x30000 | 0xAB | 0xF000 | 0x200000 | 0x4000000 | 0x30000000},
        {"stencil write mask 0",
         {{10, 1}, {0, 0}, {31, 1}, {35, 0xFF00}, {36, 3}},
         rgba,
         0x80000 | 0xFF00 | 0x11100000},
    };
    for (const CaseState& c : caseRows) {
        // Each row restarts the layer so that states from the previous row cannot leak in. A row
        // lists only what differs from the defaults.
        rwgpuShutdown();
        // Clearing the log also ends the life of the entry the previous row referred to, which is
        // why that reference stays inside the loop body.
        bgfx::noopLogClear();
        RwGpuPlatform p{0, nullptr, nullptr, RWGPU_BACKEND_NOOP};
        ASSERT_EQ(rwgpuInit(&p, 64, 64), 1);
        for (auto [id, v] : c.render)
            rwgpuSetState(0, 0, id, v);
        ASSERT_TRUE(draw()) << c.name;
        const bgfx::NoopLoggedSubmit& s = lastSubmit();
        EXPECT_EQ(s.state, c.word) << c.name;
        EXPECT_EQ(s.stencilFront, c.stencil) << c.name;
        // No stray back-face stencil: "none" means "as the front".
        EXPECT_EQ(s.stencilBack, 0u) << c.name;
        EXPECT_EQ(s.rgba, 0xFFFFFFFFu) << c.name;
    }
}

TEST_F(NoopGpu, PrimitiveBitsAndSamplerFlags)
{
    rwgpuSetState(2, 0, 0, 3); // clamp U
    rwgpuSetState(2, 0, 1, 2); // mirror V
    rwgpuSetState(2, 0, 4, 2); // linear magnification
    // State 5 is left alone on purpose: it keeps its point default, so the expected flags contain
    // a point bit for minification only. Linear filtering has no flag of its own in bgfx.
    rwgpuSetState(2, 0, 6, 2); // linear mip
    std::vector<V2d> v = quad(0, 0, 8, 8, 0xFFFFFFFF);
    RwGpuVertexFormat f = format2d();
    ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_LINELIST, &f, v.data(), 4, nullptr, 0), 1);
    ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_POINTLIST, &f, v.data(), 4, nullptr, 0), 1);
    rwgpuPresent();
    const auto& s = bgfx::noopLog().submits;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].state & BGFX_STATE_PT_MASK, BGFX_STATE_PT_LINES);
    EXPECT_EQ(s[1].state & BGFX_STATE_PT_MASK, BGFX_STATE_PT_POINTS);
    EXPECT_EQ(rwgpu::estado().sampler0, 0x2u | 0x4u | BGFX_SAMPLER_MIN_POINT);
}

TEST_F(NoopGpu, BiasAndClipPlanesAreSanitised)
{
    // A huge value and a NaN must both reach the shader state as 0.
    rwgpuSetState(0, 0, 40, bitsDe(2.0e30f));
    rwgpuSetState(0, 0, 41, bitsDe(std::numeric_limits<float>::quiet_NaN()));
    float plane[4] = {1, 2, 3, 4};
    // All six planes are set, so any plane that comes out neutral was dropped by the enable mask
    // and not for lack of data.
    for (unsigned i = 0; i < 6; ++i)
        rwgpuSetClipPlane(i, plane);
    // The mask 0x21 has bits 0 and 5 set, so planes 0 and 5 are the enabled ones.
    rwgpuSetState(0, 0, 45, 0x21);
    ASSERT_TRUE(draw());
    const rwgpu::Estado& e = rwgpu::estado();
    EXPECT_EQ(e.bias[0], 0.0f);
    EXPECT_EQ(e.bias[1], 0.0f);
    for (int n = 0; n < 6; ++n) {
        // A disabled plane is expected as 0 in x and 1 in w. Its distance is then positive for a
        // point with w of 1, so it cuts nothing away.
        bool effective = n == 0 || n == 5;
        EXPECT_EQ(e.planes[n][0], effective ? 1.0f : 0.0f) << n;
        EXPECT_EQ(e.planes[n][3], effective ? 4.0f : 1.0f) << n;
    }
}

TEST_F(NoopGpu, TransformProductIsWorldViewProjection)
{
    // The translation of 5 sits in element 12. Scaling by the view afterwards gives 5 * 2 = 10;
    // multiplying in the other order would leave 5.
    float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    float view[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    rwgpuSetTransform(0, world);
    rwgpuSetTransform(1, view);
    ASSERT_TRUE(draw());
    EXPECT_EQ(rwgpu::estado().wvp[12], 10.0f); // translated then scaled, row vectors
    EXPECT_EQ(rwgpu::estado().world[12], 5.0f);
}

TEST_F(NoopGpu, ClearsShareAViewUntilADrawThenOpenANewOne)
{
    rwgpuClear(1, 0xFF102030, 1.0f, 0);
    // This clear touches depth alone, so the shared view keeps the colour of the first clear and
    // takes 0.5 as its depth.
    rwgpuClear(2, 0, 0.5f, 0);
    ASSERT_TRUE(draw());
    // bgfx clears a view before its draws, so a clear that follows a draw needs a new view or it
    // would take effect too early.
    rwgpuClear(1, 0xFF405060, 1.0f, 0);
    rwgpuPresent();
    const auto& views = bgfx::noopLog().views;
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].clearFlags, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH);
    // The colour comes in as ARGB and is logged as RGBA: 0xFF102030 turns into 0x102030FF.
    EXPECT_EQ(views[0].clearRgba, 0x102030FFu);
    EXPECT_EQ(views[0].clearDepth, 0.5f);
    EXPECT_EQ(views[0].draws, 1u);
    // Sequential mode keeps draws in submission order; the default mode of bgfx may sort them.
    EXPECT_EQ(views[0].mode, bgfx::ViewMode::Sequential);
    EXPECT_EQ(views[0].rect[2], 64);
    EXPECT_EQ(views[1].id, 1);
    EXPECT_EQ(views[1].clearRgba, 0x405060FFu);
    // A view with a clear and no draw must still be presented, or the last clear of a frame would
    // be lost.
    EXPECT_EQ(views[1].draws, 0u);
}

TEST_F(NoopGpu, OnlyTargetViewportOrDepthChangesOpenViews)
{
    ASSERT_TRUE(draw());
    // The scissor is given as edges and logged as position and size: 1 to 30 is a width of 29, 2
    // to 40 a height of 38.
    RwGpuScissor sc{1, 2, 30, 40};
    rwgpuSetScissor(&sc);
    rwgpuSetState(0, 0, 39, 1);
    ASSERT_TRUE(draw());
    RwGpuTextureDesc d{16, 16, 1, RWGPU_FORMAT_D24S8, RWGPU_USAGE_DEPTH_TARGET};
    unsigned depth = rwgpuTextureCreate(&d);
    // The colour target stays the back buffer, so the new depth texture alone has to open view 1.
    unsigned colour = RWGPU_BACK_BUFFER;
    ASSERT_EQ(rwgpuSetRenderTarget(1, &colour, depth), 1);
    ASSERT_TRUE(draw());
    RwGpuViewport vp{0, 0, 32, 32, 0, 1};
    rwgpuSetViewport(&vp);
    ASSERT_TRUE(draw());
    rwgpuPresent();
    const auto& s = bgfx::noopLog().submits;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].view, 0);
    EXPECT_EQ(s[1].view, 0);
    EXPECT_TRUE(s[1].scissor);
    EXPECT_EQ(s[1].scissorRect[0], 1);
    EXPECT_EQ(s[1].scissorRect[2], 29);
    EXPECT_EQ(s[1].scissorRect[3], 38);
    EXPECT_EQ(s[2].view, 1);
    EXPECT_EQ(s[3].view, 2);
}

TEST_F(NoopGpu, ViewsBeyondTheLimitShareTheLastId)
{
    for (int i = 0; i < 300; ++i) {
        // The width alternates between 1 and 2, so every draw sees a changed viewport and asks for
        // a new view. With ids ending at 255, the last of the 300 draws must share that one.
        RwGpuViewport vp{0, 0, uint32_t(1 + i % 2), 1, 0, 1};
        rwgpuSetViewport(&vp);
        ASSERT_TRUE(draw());
    }
    rwgpuPresent();
    EXPECT_EQ(bgfx::noopLog().submits.back().view, 255);
}

TEST_F(NoopGpu, StripsFansAndLineStripsBecomeLists)
{
    RwGpuVertexFormat f = format2d();
    std::vector<V2d> v = quad(0, 0, 8, 8, 0xFFFFFFFF);
    v.push_back(v[0]);
    unsigned short idx[5] = {0, 1, 2, 3, 4};
    // A strip of 5 indices makes 3 triangles, hence 9 list indices below.
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 5, idx, 5), 1);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRIFAN, &f, v.data(), 3, nullptr, 0), 1);
    // Two vertices form no triangle, so the fan and the strip are refused. Together with the null
    // vertex pointer, three of the seven calls leave no submit.
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRIFAN, &f, v.data(), 2, nullptr, 0), 0);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 2, nullptr, 0), 0);
    // Four points in a line strip make 3 segments, which is 6 indices.
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_LINESTRIP, &f, v.data(), 4, nullptr, 0), 1);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRILIST, &f, v.data(), 3, nullptr, 0), 1);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRILIST, &f, nullptr, 3, nullptr, 0), 0);
    rwgpuPresent();
    const auto& s = bgfx::noopLog().submits;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].numIndices, 9u);
    EXPECT_EQ(s[1].numIndices, 3u);
    EXPECT_EQ(s[2].numIndices, 6u);
    EXPECT_EQ(s[2].state & BGFX_STATE_PT_MASK, BGFX_STATE_PT_LINES);
    // A plain triangle list needs no expansion and goes out without indices.
    EXPECT_EQ(s[3].numIndices, 0u);
    EXPECT_EQ(s[3].numVertices, 3u);
    EXPECT_EQ(s[3].stride, 56); // the fixed-function vertex
}

TEST_F(NoopGpu, LargeImmediateDrawsUse32BitIndices)
{
    RwGpuVertexFormat f = format2d();
    // Only the count matters: the last index, 69999, does not fit in 16 bits, while 1000 vertices
    // do.
    std::vector<V2d> v(70000, V2d{0, 0, 0, 1, 0xFFFFFFFF, 0, 0});
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 70000, nullptr, 0), 1);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 1000, nullptr, 0), 1);
    rwgpuPresent();
    const auto& s = bgfx::noopLog().submits;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].index32);
    EXPECT_FALSE(s[1].index32);
}

TEST_F(NoopGpu, DynamicBuffersStreamTheDrawnRangeAndAreNeverRebuilt)
{
    std::vector<V2d> v = quad(0, 0, 8, 8, 0xFFFFFFFF);
    v.insert(v.end(), v.begin(), v.end()); // eight vertices
    unsigned vb = rwgpuBufferCreate(unsigned(v.size() * sizeof(V2d)), RWGPU_BUFFER_DYNAMIC, v.data());
    uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    unsigned ib = rwgpuBufferCreate(sizeof(idx), RWGPU_BUFFER_INDEX | RWGPU_BUFFER_DYNAMIC, idx);
    RwGpuVertexFormat f = format2d();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(rwgpuBufferUpdate(vb, 0, v.data(), unsigned(sizeof(V2d))), 1);
        EXPECT_EQ(rwgpuBufferUpdate(ib, 0, idx, sizeof(idx)), 1);
        // The indices 0 to 3 are relative to the first vertex, 4, so the draw uses vertices 4 to 7
        // of the eight.
        EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 4, 4, ib, 0, 6), 1);
        rwgpuPresent();
    }
    // Vertices 5 to 8 would be needed, and the buffer ends at 7.
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 5, 4, ib, 0, 6), 0) << "past the vertices";
    const bgfx::NoopLog& log = bgfx::noopLog();
    // Updating every frame must not create or destroy bgfx buffers, because dynamic data is
    // streamed with each draw.
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::VertexBuffer), 0u);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::IndexBuffer), 0u);
    EXPECT_EQ(log.countDestroys(bgfx::NoopResource::VertexBuffer), 0u);
    ASSERT_EQ(log.submits.size(), 3u);
    EXPECT_EQ(log.submits.back().numVertices, 4u) << "only the drawn range is streamed";
    EXPECT_EQ(log.submits.back().numIndices, 6u);
}

TEST_F(NoopGpu, IndexedDrawsConvertOncePerFormat)
{
    std::vector<V2d> v = quad(0, 0, 8, 8, 0xFFFFFFFF);
    unsigned vb = rwgpuBufferCreate(unsigned(v.size() * sizeof(V2d)), 0, v.data());
    uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    unsigned ib = rwgpuBufferCreate(sizeof(idx), RWGPU_BUFFER_INDEX, idx);
    RwGpuVertexFormat f = format2d();
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 0, 4, ib, 0, 6), 1);
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 0, 4, ib, 3, 3), 1);
    // Starting at index 4, three indices would end at 7 in a buffer of 6.
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 0, 4, ib, 4, 3), 0); // past the indices
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 0, 4, vb, 0, 3), 0); // not an index buffer
    RwGpuVertexFormat g = f;
    // A changed element makes this a different format, so the same source buffer needs a second
    // converted copy.
    g.elements[2].components = 1;
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &g, vb, 0, 4, ib, 0, 6), 1);
    // The strip is expanded from 4 to 6 indices without creating another static index buffer, so
    // that count stays at 1.
    EXPECT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRISTRIP, &f, vb, 0, 4, ib, 0, 4), 1);
    rwgpuPresent();
    const bgfx::NoopLog& log = bgfx::noopLog();
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::VertexBuffer), 2u);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::IndexBuffer), 1u);
    EXPECT_EQ(log.submits.back().numIndices, 6u);
    uint16_t another[1] = {3};
    EXPECT_EQ(rwgpuBufferUpdate(vb, 0, another, 2), 1);
    // Two bytes written at the last byte would overrun the end by one.
    EXPECT_EQ(rwgpuBufferUpdate(vb, unsigned(v.size() * sizeof(V2d)) - 1, another, 2), 0);
    rwgpuPresent();
    // The one accepted update invalidates the converted copies of both formats, so two buffers are
    // destroyed.
    EXPECT_EQ(bgfx::noopLog().countDestroys(bgfx::NoopResource::VertexBuffer), 2u);
}

TEST_F(NoopGpu, IdsAreReusedLowestFirst)
{
    RwGpuTextureDesc d{4, 4, 0, RWGPU_FORMAT_RGBA8, 0};
    unsigned a = rwgpuTextureCreate(&d), b = rwgpuTextureCreate(&d), c = rwgpuTextureCreate(&d);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);
    // Destroyed in the order 3, 1, yet handed out again as 1 and then 3: the lowest free id wins,
    // not the most recent. Id 0 is kept for failure.
    rwgpuTextureDestroy(c);
    rwgpuTextureDestroy(a);
    EXPECT_EQ(rwgpuTextureCreate(&d), 1u);
    EXPECT_EQ(rwgpuTextureCreate(&d), 3u);
    EXPECT_EQ(rwgpuTextureCreate(&d), 4u);
    RwGpuTextureDesc mal{4, 4, 1, 18, 0};
    EXPECT_EQ(rwgpuTextureCreate(&mal), 0u);
    unsigned u1 = rwgpuUniformCreate("u_x", 0, 1);
    // A known name returns the existing id even when type and count differ, and adds a reference.
    // That is why it takes two destroys before the uniform is gone.
    EXPECT_EQ(rwgpuUniformCreate("u_x", 2, 4), u1);
    rwgpuUniformDestroy(u1);
    EXPECT_NE(rwgpu::uniform(u1), nullptr);
    rwgpuUniformDestroy(u1);
    EXPECT_EQ(rwgpu::uniform(u1), nullptr);
    unsigned s = rwgpuUniformCreate("s_x", 3, 1);
    // Type 3 takes integers from the caller, but the value is stored as a float.
    int three = 3;
    rwgpuSetUniform(s, &three, 1);
    EXPECT_EQ(rwgpu::uniform(s)->values[0], 3.0f);
}

TEST_F(NoopGpu, TextureUpdatesFollowTheLevelGeometry)
{
    RwGpuTextureDesc d{16, 16, 0, RWGPU_FORMAT_BGRA8, 0};
    unsigned t = rwgpuTextureCreate(&d);
    std::vector<uint8_t> px(16 * 16 * 4, 7);
    EXPECT_EQ(rwgpuTextureUpdate(t, 1, nullptr, px.data(), 0), 0); // 0 levels is 1 level
    // The rectangle is left, top, right, bottom. Its first pixel is at (8 * 16 + 8) * 4 = byte
    // 544, and byte 0 outside it must stay untouched.
    int r[4] = {8, 8, 16, 16};
    EXPECT_EQ(rwgpuTextureUpdate(t, 0, r, px.data(), 0), 1);
    const rwgpu::Textura* tx = rwgpu::textura(t);
    EXPECT_EQ(tx->mip_levels[0][(8 * 16 + 8) * 4], 7);
    EXPECT_EQ(tx->mip_levels[0][0], 0);
    int away[4] = {8, 8, 17, 16};
    EXPECT_EQ(rwgpuTextureUpdate(t, 0, away, px.data(), 0), 0);
    RwGpuTextureDesc bc{16, 16, 1, RWGPU_FORMAT_BC1, 0};
    unsigned b = rwgpuTextureCreate(&bc);
    // BC1 stores blocks of 4 by 4 pixels, so a rectangle starting at x = 2 would split a block and
    // is refused.
    int r2[4] = {2, 0, 6, 4};
    EXPECT_EQ(rwgpuTextureUpdate(b, 0, r2, px.data(), 0), 0);
    // x from 4 to 8 is the second block. At 8 bytes a block it fills bytes 8 to 15 of the level.
    int r4[4] = {4, 0, 8, 4};
    uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(rwgpuTextureUpdate(b, 0, r4, block, 0), 1);
    EXPECT_EQ(rwgpu::textura(b)->mip_levels[0][8], 1);
    EXPECT_EQ(rwgpu::textura(b)->mip_levels[0][15], 8);
    RwGpuTextureDesc rt{16, 16, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    EXPECT_EQ(rwgpuTextureUpdate(rwgpuTextureCreate(&rt), 0, nullptr, px.data(), 0), 0);
}

// An owner that answers for every level with one byte value.
int levelOfSome(void* owner, unsigned, void* destination, unsigned pitch)
{
    // The owner pointer is the counter given to rwgpuTextureSetSource, so it records how many
    // levels were requested.
    ++*static_cast<int*>(owner);
    std::memset(destination, 1, pitch);
    return 1;
}

TEST_F(NoopGpu, ATextureWithAnOwnerHoldsNoCopyOfItsOwn)
{
    RwGpuTextureDesc d{16, 16, 5, RWGPU_FORMAT_BGRA8, 0};
    unsigned own = rwgpuTextureCreate(&d), foreign = rwgpuTextureCreate(&d);
    std::vector<uint8_t> px(16 * 16 * 4, 7);
    // Taken once both textures exist, so the differences below measure only the level data written
    // afterwards.
    const unsigned long long blank = rwgpuTextureBytesHeld();
    for (unsigned t : {own, foreign}) {
        EXPECT_EQ(rwgpuTextureUpdate(t, 0, nullptr, px.data(), 0), 1);
        EXPECT_EQ(rwgpuTextureUpdate(t, 1, nullptr, px.data(), 0), 1);
    }
    // Levels 0 and 1 at 4 bytes a pixel: 1024 + 256 = 1280 bytes.
    const unsigned long long byTexture = 16 * 16 * 4 + 8 * 8 * 4;
    EXPECT_EQ(rwgpuTextureBytesHeld() - blank, 2 * byTexture);
    int orders = 0;
    ASSERT_EQ(rwgpuTextureSetSource(foreign, &levelOfSome, &orders), 1);
    // Setting a source releases the levels already stored, so only the texture without an owner
    // still counts.
    EXPECT_EQ(rwgpuTextureBytesHeld() - blank, byTexture);
    // Later updates of any level keep nothing back.
    EXPECT_EQ(rwgpuTextureUpdate(foreign, 2, nullptr, px.data(), 0), 1);
    const int r[4] = {0, 0, 4, 4};
    EXPECT_EQ(rwgpuTextureUpdate(foreign, 0, r, px.data(), 0), 1);
    EXPECT_EQ(rwgpuTextureBytesHeld() - blank, byTexture);
    EXPECT_EQ(rwgpuTextureUpdate(foreign, 5, nullptr, px.data(), 0), 0);
    // Render targets have no bytes to give.
    RwGpuTextureDesc rt{16, 16, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    EXPECT_EQ(rwgpuTextureSetSource(rwgpuTextureCreate(&rt), &levelOfSome, &orders), 0);

    // The rebuild asks the owner for exactly the levels it was given.
    rwgpuSuspend();
    int windowFalse = 0;
    RwGpuPlatform p{3, &windowFalse, nullptr, RWGPU_BACKEND_NOOP};
    ASSERT_EQ(rwgpuResume(&p), 1);
    // Levels 0, 1 and 2 were updated, so they are requested once each. Levels 3 and 4 never
    // received data and must not be requested.
    EXPECT_EQ(orders, 3);
    EXPECT_TRUE(bgfx::isValid(rwgpu::textura(foreign)->gpu));
    EXPECT_EQ(rwgpuTextureBytesHeld() - blank, byTexture);
    rwgpuTextureDestroy(own);
    EXPECT_EQ(rwgpuTextureBytesHeld(), blank);
}

TEST_F(NoopGpu, RenderTargetsRefuseDeadTextures)
{
    RwGpuTextureDesc d{8, 8, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    unsigned t = rwgpuTextureCreate(&d);
    ASSERT_EQ(rwgpuSetRenderTarget(1, &t, 0), 1);
    unsigned another = rwgpuTextureCreate(&d);
    rwgpuTextureDestroy(another);
    EXPECT_EQ(rwgpuSetRenderTarget(1, &another, RWGPU_BACK_BUFFER), 0);
    // The refused call leaves the earlier binding in place.
    EXPECT_EQ(rwgpuGetShadow()->colourTarget[0], t);
    EXPECT_EQ(rwgpuSetRenderTarget(0, nullptr, 0), 1);
    EXPECT_EQ(rwgpuGetShadow()->colourTarget[0], 0u);
    EXPECT_EQ(rwgpuGetShadow()->depthTarget, 0u);
    EXPECT_EQ(rwgpuSetRenderTarget(5, &t, 0), 0);
}

TEST_F(NoopGpu, SlopeScaledBiasUsesPendAndWarnsOnce)
{
    rwgpuSetState(0, 0, 41, bitsDe(1.5f));
    rwgpuSetState(1, 1, 0, 4);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(draw());
    ASSERT_TRUE(draw());
    std::string err = testing::internal::GetCapturedStderr();
    rwgpuPresent();
    EXPECT_EQ(bgfx::noopLog().submits.back().program, rwgpu::estado().progPend.idx);
    // The warning is given once per process, so an earlier test may have used it up. If it is in
    // this capture, the search for a second one starts after it; if not, the capture must hold
    // none at all.
    size_t first = err.find("AVISO SLOPESCALEDEPTHBIAS");
    if (!rwgpu::pendingWarningGiven())
        ADD_FAILURE() << "no warning";
    EXPECT_EQ(err.find("AVISO", first == std::string::npos ? 0 : first + 1), std::string::npos);
}

TEST_F(NoopGpu, SuspendRebuildAndResumeRecreateEveryObject)
{
    RwGpuTextureDesc d{8, 8, 1, RWGPU_FORMAT_RGBA8, 0};
    unsigned t = rwgpuTextureCreate(&d);
    RwGpuTextureDesc rt{8, 8, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    unsigned target = rwgpuTextureCreate(&rt);
    uint8_t bytes[4] = {'V', 'S', 'H', 'G'};
    RwGpuShaderBinary bin{RWGPU_BACKEND_NOOP, bytes, 4};
    unsigned prog = rwgpuProgramCreate(0, &bin, 1);
    ASSERT_NE(prog, 0u);
    unsigned u = rwgpuUniformCreate("u_demo", 0, 2);
    ASSERT_EQ(rwgpuSetRenderTarget(1, &target, 0), 1);
    ASSERT_TRUE(draw());
    rwgpuPresent();
    // Counted before the suspend, because the log is cleared before the resume.
    size_t texturesBefore = bgfx::noopLog().countCreates(bgfx::NoopResource::Texture);
    size_t fbBefore = bgfx::noopLog().countCreates(bgfx::NoopResource::FrameBuffer);

    rwgpuSuspend();
    EXPECT_FALSE(draw());
    std::vector<uint8_t> px(8 * 8 * 4, 1);
    // Updates are still accepted while suspended. They change the CPU copy and mark it dirty for
    // the upload on resume.
    EXPECT_EQ(rwgpuTextureUpdate(t, 0, nullptr, px.data(), 0), 1);
    EXPECT_TRUE(rwgpu::textura(t)->isDirty);
    unsigned newValue = rwgpuTextureCreate(&d); // CPU side only while suspended
    EXPECT_FALSE(bgfx::isValid(rwgpu::textura(newValue)->gpu));
    rwgpuSuspend(); // ignored

    bgfx::noopLogClear();
    int windowFalse = 0;
    RwGpuPlatform p{3, &windowFalse, nullptr, RWGPU_BACKEND_NOOP};
    ASSERT_EQ(rwgpuResume(&p), 1);
    rwgpuPresent();
    const bgfx::NoopLog& log = bgfx::noopLog();
    // Three textures of ours plus the white one; shaders: three built-ins, the
    // fixed-function vertex shader and our program.
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::Texture), 4u);
    EXPECT_EQ(texturesBefore, 3u);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::Shader), 5u);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::FrameBuffer), fbBefore);
    // The last term is u_demo; the others belong to the layer itself.
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::Uniform), 9u + 13u + 1u);
    EXPECT_TRUE(bgfx::isValid(rwgpu::textura(newValue)->gpu));
    EXPECT_NE(rwgpu::uniform(u), nullptr);
    EXPECT_TRUE(bgfx::isValid(rwgpu::uniform(u)->handle));
    // The new device knows none of the old state, so everything has to be sent again.
    EXPECT_EQ(rwgpuGetShadow()->dirty, RWGPU_DIRTY_ALL);
    EXPECT_EQ(rwgpuResume(&p), 1); // running: nothing to do
}

TEST_F(NoopGpu, StartTwiceRefusesAndShutdownForgetsEverything)
{
    RwGpuPlatform p{0, nullptr, nullptr, RWGPU_BACKEND_NOOP};
    // The fixture has already started the layer, so a second start is refused.
    EXPECT_EQ(rwgpuInit(&p, 64, 64), 0);
    RwGpuTextureDesc d{4, 4, 1, RWGPU_FORMAT_RGBA8, 0};
    EXPECT_EQ(rwgpuTextureCreate(&d), 1u);
    rwgpuShutdown();
    EXPECT_EQ(rwgpuTextureCreate(&d), 0u);
    EXPECT_EQ(rwgpu::estado().texturas.size(), 0u);
    // Called with the layer stopped, which must have no effect on the next start.
    rwgpuResize(100, 50);
    EXPECT_EQ(rwgpuResume(nullptr), 0);
    ASSERT_EQ(rwgpuInit(&p, 64, 64), 1);
    EXPECT_EQ(rwgpuTextureCreate(&d), 1u);
    EXPECT_EQ(rwgpu::estado().bbWidth, 0); // no window: no back buffer
}

TEST_F(NoopGpu, ExternalModeNeverStartsBgfx)
{
    rwgpuShutdown();
    // In this mode the host owns bgfx: the layer attaches to a running instance and leaves it
    // running when it shuts down.
    rwgpuBgfxExterno(1);
    RwGpuPlatform p{0, nullptr, nullptr, RWGPU_BACKEND_NOOP};
    EXPECT_EQ(rwgpuInit(&p, 64, 64), 0); // nobody started bgfx
    bgfx::Init init;
    init.type = bgfx::RendererType::Noop;
    ASSERT_TRUE(bgfx::init(init));
    EXPECT_EQ(rwgpuInit(&p, 64, 64), 1);
    rwgpuShutdown();
    EXPECT_NE(bgfx::getCaps(), nullptr); // still the host's
    // The layer is already down at this point. The mode is then switched off and the layer started
    // normally, so the test ends with it running as it began.
    bgfx::shutdown();
    rwgpuBgfxExterno(0);
    ASSERT_EQ(rwgpuInit(&p, 64, 64), 1);
}

} // namespace
} // namespace rwgpu_test
