// Toon edge rendering: face classification, silhouette and crease quads in
// camera space, and the batches that draw them through the GPU layer.
#include "engine/RpToonEdge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpToon.h"
#include "engine/RwCamera.h"
#include "engine/RwDevice.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace {

// An address no ink can have. It marks a cache entry whose point holds the projected x/z and y/z,
// so the crease pass never mistakes an extruded silhouette point for a projected one.
const void* const toonProjectedMarker = reinterpret_cast<const void*>(~uintptr_t{0});

// Per-vertex scratch, reused for three things in turn. Classification leaves the vector from
// vertex to camera in pos with a null marker. The first use in a draw replaces pos with the
// camera-space position. The marker then tells what point holds: the extrusion for one ink, or the
// projection.
struct ToonVertexCache {
    RwV3d pos;
    RwV2d point;
    const void* marker;
};

// State shared by the silhouette and crease passes. The order matters: toCamera is set first, then
// classification resets the cache and fills frontFlags, then silhouettes are drawn, and creases
// reuse both buffers. There is one instance for the whole process, so two outlines cannot be drawn
// at once.
struct ToonEdgeState {
    // Working buffers, grown to the largest mesh outlined; never shrunk per frame.
    std::vector<ToonVertexCache> vertexCache;
    std::vector<uint8_t> frontFlags;
    std::vector<RwV3d> positions;
    std::vector<RwV3d> normals;
    // Batch state.
    std::array<uint16_t, rpTOONEDGEQUADINDICES> quadIndices{};
    std::vector<uint8_t> vertices;
    // The GPU side: the quad index buffer, fixed, and the vertex buffer each
    // batch is streamed into (0 until made).
    unsigned quadIndexBuffer = 0;
    unsigned batchVertexBuffer = 0;
    bool initialised = false;
    bool coloured = true;
    uint32_t flatColour = 0;
    // All three count vertices, not quads or bytes: those in the current batch, those announced
    // but not yet flushed, and the fill level at which the batch is flushed.
    int32_t written = 0;
    int32_t toCome = 0;
    int32_t capacity = 0;
    // Per pass.
    RwMatrix toCamera{};
    // When set, the silhouette extrusion is also scaled by the thickness of each vertex.
    bool fullPass = false;
    uint32_t savedShade = 0;
    uint32_t savedDither = 0;
    RpToonEdgeBatchCallBack observer = nullptr;
};
ToonEdgeState toonEdge;

RwCamera* toonCamera()
{
    return static_cast<RwCamera*>(RwEngineInstance ? RwEngineInstance->currentCamera : nullptr);
}

// Null when there is no engine, no current camera or no frame on it; callers test for this and
// carry on without a camera matrix.
const RwMatrix* toonCameraLTM()
{
    RwCamera* camera = toonCamera();
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    return frame ? RwFrameGetLTM(frame) : nullptr;
}

// The fallback is returned when there is no engine or no getter, so a later restore still has a
// defined value to write.
int32_t toonEngineState(int32_t state, int32_t fallback)
{
    int32_t value = fallback;
    if (RwEngineInstance && RwEngineInstance->device.renderStateGet)
        RwEngineInstance->device.renderStateGet(state, &value);
    return value;
}

// The value itself travels in the pointer argument, unlike the getter, which is given an address
// to write to.
void toonSetEngineState(int32_t state, int32_t value)
{
    if (RwEngineInstance && RwEngineInstance->device.renderStateSet)
        RwEngineInstance->device.renderStateSet(state, reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

// The matrix is stored as three axes and a position without a fourth column, so 0, 0, 0, 1 is
// filled in here, with the position in the last row.
void toonMatrixToFloats(const RwMatrix& m, float out[16])
{
    const float rows[16] = {m.right.x, m.right.y, m.right.z, 0, m.up.x,  m.up.y,  m.up.z,  0,
                            m.at.x,    m.at.y,    m.at.z,    0, m.pos.x, m.pos.y, m.pos.z, 1};
    std::memcpy(out, rows, sizeof rows);
}

// Must agree with what toonWriteQuad lays down: 12 bytes of position, then 4 bytes of colour in
// the coloured form.
RwGpuVertexFormat toonEdgeFormat(bool coloured)
{
    RwGpuVertexFormat f{};
    f.stride = coloured ? 16 : 12;
    f.count = coloured ? 2 : 1;
    f.elements[0] = RwGpuVertexElement{0, 0, 3, 0};
    if (coloured)
        f.elements[1] = RwGpuVertexElement{3, 3, 4, 12};
    return f;
}

// Made once the GPU layer runs; a batch finds them made or tries again.
void toonMakeBuffers()
{
    ToonEdgeState& s = toonEdge;
    if (!s.quadIndexBuffer)
        s.quadIndexBuffer =
            rwgpuBufferCreate(static_cast<unsigned>(sizeof(s.quadIndices)), RWGPU_BUFFER_INDEX, s.quadIndices.data());
    // Sized to the whole of the vertices array, which has room for a full batch at the larger
    // stride of 16, so a batch in either form fits.
    if (!s.batchVertexBuffer)
        s.batchVertexBuffer =
            rwgpuBufferCreate(static_cast<unsigned>(s.vertices.size()), RWGPU_BUFFER_DYNAMIC, s.vertices.data());
}

void toonDrawBatch()
{
    ToonEdgeState& s = toonEdge;
    if (s.written <= 0)
        return;
    const int32_t stride = s.coloured ? 16 : 12;
    // The observer sees the batch before the GPU does, and also when the buffers could not be
    // made. It gets colour 0 for a coloured batch, whose colours are in the vertices.
    if (s.observer)
        s.observer(s.vertices.data(), s.written, stride, s.coloured ? 0 : s.flatColour);
    const RwGpuVertexFormat format = toonEdgeFormat(s.coloured);
    toonMakeBuffers();
    const auto bytes = static_cast<unsigned>(s.written * stride);
    // Four vertices make one quad of six indices, so 40 vertices draw 60 indices.
    if (s.quadIndexBuffer && s.batchVertexBuffer && rwgpuBufferUpdate(s.batchVertexBuffer, 0, s.vertices.data(), bytes))
        rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &format, s.batchVertexBuffer, 0, static_cast<unsigned>(s.written),
                         s.quadIndexBuffer, 0, static_cast<unsigned>(s.written / 4 * 6));
    // Cleared even if the upload failed: that batch is dropped, and the next quad starts again at
    // the front of the array.
    s.written = 0;
}

void toonPrepare(int32_t edgeCount, bool coloured, uint32_t colour)
{
    ToonEdgeState& s = toonEdge;
    if (!s.initialised)
        _rpToonEdgeRenderInit();
    // The vertices are written in camera space, so the camera's own matrix serves as the world
    // matrix and takes them back to where the view transform expects them.
    if (const RwMatrix* camera = toonCameraLTM()) {
        float world[16];
        toonMatrixToFloats(*camera, world);
        rwgpuSetTransform(0, world);
    }
    toonSetEngineState(12, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_LIGHTING, 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_CLIPPING, 1);
    // Colour and alpha both come straight from one source: the vertex colour, or a constant for
    // the whole batch in the flat form.
    const unsigned arg = coloured ? RWGPU_TA_DIFFUSE : RWGPU_TA_TFACTOR;
    rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLOROP, RWGPU_TOP_SELECTARG2);
    rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLORARG2, arg);
    rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_SELECTARG2);
    rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAARG2, arg);
    if (!coloured)
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_TEXTUREFACTOR, colour);
    rwgpuSetProgram(0, 0);
    rwgpuSetProgram(1, 0);
    s.coloured = coloured;
    s.flatColour = colour;
    s.written = 0;
    // An upper bound, since edges that turn out not to be drawn are counted too. A negative count
    // becomes zero.
    s.toCome = 4 * std::max(edgeCount, 0);
    // At 1000 vertices or fewer the previous capacity stays. Right after initialisation that is 0,
    // so with 10 edges the first toonNextQuad call finds nothing to draw and sets the capacity to
    // 40.
    if (s.toCome > rpTOONEDGEBATCHVERTICES)
        s.capacity = rpTOONEDGEBATCHVERTICES;
    else if (s.toCome > 1000)
        s.capacity = s.toCome;
}

// Reserves four vertices and returns where to write them, flushing first if the batch is full. The
// quad is counted before its bytes exist, so the caller must fill all four corners before anything
// else can draw the batch.
uint8_t* toonNextQuad()
{
    ToonEdgeState& s = toonEdge;
    if (s.written >= s.capacity) {
        toonDrawBatch();
        s.toCome -= s.capacity;
        // More quads than were announced still get room.
        s.capacity = std::clamp(s.toCome, 4, rpTOONEDGEBATCHVERTICES);
    }
    const int32_t stride = s.coloured ? 16 : 12;
    uint8_t* out = s.vertices.data() + static_cast<std::ptrdiff_t>(s.written) * stride;
    s.written += 4;
    return out;
}

void toonWriteQuad(const RwV3d corners[4], uint32_t colour)
{
    uint8_t* out = toonNextQuad();
    for (int i = 0; i < 4; ++i) {
        std::memcpy(out, &corners[i], sizeof(RwV3d));
        out += sizeof(RwV3d);
        // In the flat form the colour argument is ignored and the vertices stay packed at 12
        // bytes.
        if (toonEdge.coloured) {
            std::memcpy(out, &colour, 4);
            out += 4;
        }
    }
}

// Treats the point as a row vector, so the matrix axes are weighted by x, y and z and the
// translation is added last.
RwV3d toonTransformPoint(const RwMatrix& m, const RwV3d& p)
{
    return RwV3d{p.x * m.right.x + p.y * m.up.x + p.z * m.at.x + m.pos.x,
                 p.x * m.right.y + p.y * m.up.y + p.z * m.at.y + m.pos.y,
                 p.x * m.right.z + p.y * m.up.z + p.z * m.at.z + m.pos.z};
}

// A null marker means pos still holds the vector to the camera from classification, so it is
// overwritten from the source position. The marker is not changed here; the caller sets it once
// point is filled, and until then another call just repeats the transform.
ToonVertexCache& toonCameraSpace(int32_t i, const RwV3d* positions)
{
    ToonVertexCache& e = toonEdge.vertexCache[static_cast<std::size_t>(i)];
    if (e.marker == nullptr)
        e.pos = toonTransformPoint(toonEdge.toCamera, positions[i]);
    return e;
}

// Pushes a vertex sideways in camera space along its extrusion normal and leaves its depth alone.
// Edges sharing a vertex and an ink reuse the result; a different ink computes it again.
const ToonVertexCache& toonPushOut(const RpToonGeo* g, int32_t i, const RpToonInk* ink, const RwV3d* positions)
{
    ToonVertexCache& e = toonCameraSpace(i, positions);
    if (e.marker == ink)
        return e;
    const RwMatrix& m = toonEdge.toCamera;
    const RwV3d n = g->extrusionVertexNormals[i];
    const float dx = n.x * m.right.x + n.y * m.up.x + n.z * m.at.x;
    const float dy = n.x * m.right.y + n.y * m.up.y + n.z * m.at.y;
    const float z = e.pos.z;
    const float scale = ink->baseScale + ink->scaleSlope * (z - ink->frontDepth);
    // Multiplying by z cancels the perspective divide. With width 0.01 and scale 1, a vertex at z
    // 10 moves 0.1, which projects to 0.01 again at any depth.
    float a = z * ink->width * scale;
    if (toonEdge.fullPass)
        a *= g->vertexThicknesses[i];
    const float length2 = dx * dx + dy * dy;
    // Makes the offset length independent of how far the normal tilts towards the viewer: (0.3,
    // 0.4) with a = 0.1 gives (0.06, 0.08). A normal almost along the view axis skips the
    // division, which would blow up, and so barely moves the vertex.
    if (length2 > 1.0000001e-6f)
        a /= std::sqrt(length2);
    e.point = RwV2d{e.pos.x + dx * a, e.pos.y + dy * a};
    e.marker = ink;
    return e;
}

// True where one neighbouring face is front and the other is not. A boundary edge has no second
// face to compare, so it is not a silhouette here. The face indices are used unchecked and must
// lie within the classified triangles.
bool toonIsSilhouette(const RpToonEdge& edge)
{
    if (edge.face[1] == rpTOONEDGENONE)
        return false;
    return (toonEdge.frontFlags[edge.face[0]] != 0) != (toonEdge.frontFlags[edge.face[1]] != 0);
}

// The result can be null, because a slot can lie past the ink count or be empty; callers skip such
// edges.
RpToonInk* toonInkAt(const RpToonGeo* g, uint8_t slot)
{
    return slot < g->inkCount ? g->inks[slot] : nullptr;
}

void toonAppendEdge(const RpToonGeo* g, const RpToonEdge& edge, const RpToonInk* ink, const RwV3d* positions,
                    bool coloured)
{
    const ToonVertexCache& a = toonPushOut(g, edge.v[0], ink, positions);
    const RwV3d c0 = a.pos;
    const RwV2d p0 = a.point;
    const ToonVertexCache& b = toonPushOut(g, edge.v[1], ink, positions);
    if (coloured)
        _rpToonEdgeRenderAppendQuad(&c0, &b.pos, &p0, &b.point, _rpToonD3DColour(ink->color));
    else
        _rpToonEdgeRenderAppendFlatQuad(&c0, &b.pos, &p0, &b.point);
}

// Needed when vertices have moved, as the stored normals belong to other positions. The cross
// products are left unnormalised, since classification uses just the sign of a dot product. Points
// (0,0,0), (1,0,0), (0,1,0) give (0,0,1). The normals in the toon data are overwritten.
void toonRecomputeFaceNormals(RpToonGeo* g, const RwV3d* positions)
{
    for (int32_t t = 0; t < g->numTriangles; ++t) {
        const RpToonTriangle& tri = g->triangles[t];
        const RwV3d& p0 = positions[tri.vertIndex[0]];
        const RwV3d& p1 = positions[tri.vertIndex[1]];
        const RwV3d& p2 = positions[tri.vertIndex[2]];
        const RwV3d a{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const RwV3d b{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        g->faceNormals[t] = RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
}

void toonSilhouettes(RpToonGeo* g, const RwV3d* positions, const RwMatrix* atomicLTM, bool recompute, bool full)
{
    if (g->numEdges == 0)
        return;
    toonEdge.fullPass = full;
    const int32_t savedCull = toonEngineState(20, 2);
    toonSetEngineState(20, 1);
    // Has to come before classification, which reads these normals.
    if (recompute)
        toonRecomputeFaceNormals(g, positions);
    _rpToonUpdateSilhouetteEdges(g, positions, atomicLTM);
    // With at most two inks, the silhouette ink of edge 0 stands for the whole mesh, so one
    // constant colour is enough and the vertices carry none. With more, each edge looks up its own
    // ink and the colour goes into the vertices.
    if (g->inkCount <= 2) {
        RpToonInk* ink = toonInkAt(g, g->edgeInkIDs[0].inkId[0]);
        if (ink && ink->width != 0.0f) {
            _rpToonEdgeRenderPrepareFlatSubmit(g->numEdges, _rpToonD3DColour(ink->color));
            for (int32_t e = 0; e < g->numEdges; ++e)
                if (toonIsSilhouette(g->edges[e]))
                    toonAppendEdge(g, g->edges[e], ink, positions, false);
            _rpToonEdgeRenderFlatSubmit();
        }
    } else {
        _rpToonEdgeRenderPrepareSubmit(g->numEdges);
        for (int32_t e = 0; e < g->numEdges; ++e) {
            RpToonInk* ink = toonInkAt(g, g->edgeInkIDs[e].inkId[0]);
            if (ink && toonIsSilhouette(g->edges[e]))
                toonAppendEdge(g, g->edges[e], ink, positions, true);
        }
        _rpToonEdgeRenderSubmit();
    }
    toonSetEngineState(20, savedCull);
}

// Replaces any extruded point cached for the vertex, which is why creases come after the
// silhouettes. As a side effect pos is in camera space afterwards. A depth of zero yields the
// origin instead of a division by zero.
RwV2d toonProjected(int32_t i, const RwV3d* positions)
{
    ToonVertexCache& e = toonCameraSpace(i, positions);
    if (e.marker != toonProjectedMarker) {
        e.point = e.pos.z != 0.0f ? RwV2d{e.pos.x / e.pos.z, e.pos.y / e.pos.z} : RwV2d{0, 0};
        e.marker = toonProjectedMarker;
    }
    return e.point;
}

// A zero vector stays zero, so callers never divide by a zero length.
RwV2d toonNormalised2(RwV2d v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? RwV2d{v.x / length, v.y / length} : RwV2d{0, 0};
}

} // namespace

uint32_t _rpToonD3DColour(RwRGBA c)
{
    // Packs alpha, red, green, blue from the top byte down: alpha 255, red 16, green 32, blue 48
    // give 0xFF102030. Widening first keeps the shift of alpha out of the sign bit.
    return uint32_t{c.alpha} << 24 | uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
}

void _rpToonEdgeRenderSetBatchCallBack(RpToonEdgeBatchCallBack callback)
{
    toonEdge.observer = callback;
}

int32_t _rpToonEdgeRenderInit()
{
    ToonEdgeState& s = toonEdge;
    for (int32_t k = 0; k < rpTOONEDGEQUADINDICES / 6; ++k) {
        const auto b = static_cast<uint16_t>(4 * k);
        // The two triangles share the diagonal between corners 1 and 2, so corners must arrive as
        // two inner ones, then the two outer ones in the same order. Quad 1 gets 4, 5, 6, 6, 5, 7.
        const uint16_t quad[6] = {b,
                                  static_cast<uint16_t>(b + 1),
                                  static_cast<uint16_t>(b + 2),
                                  static_cast<uint16_t>(b + 2),
                                  static_cast<uint16_t>(b + 1),
                                  static_cast<uint16_t>(b + 3)};
        std::copy(std::begin(quad), std::end(quad), s.quadIndices.begin() + 6 * k);
    }
    s.vertices.assign(static_cast<std::size_t>(rpTOONEDGEBATCHVERTICES) * 16, 0);
    // Zero makes the first quad after a prepare work out the capacity from the announced count.
    s.capacity = 0;
    s.initialised = true;
    toonMakeBuffers();
    return 1;
}

void _rpToonEdgeRenderClean()
{
    if (toonEdge.quadIndexBuffer)
        rwgpuBufferDestroy(toonEdge.quadIndexBuffer);
    if (toonEdge.batchVertexBuffer)
        rwgpuBufferDestroy(toonEdge.batchVertexBuffer);
    // The observer is a caller's setting and outlives the reset. Everything else returns to its
    // defaults, so the next prepare runs the initialisation again.
    RpToonEdgeBatchCallBack observer = toonEdge.observer;
    toonEdge = ToonEdgeState{};
    toonEdge.observer = observer;
}

// Saves into a single slot, so pushes do not nest. The pop puts back shade mode and dithering; the
// unbound texture and the states set while preparing are not restored by it.
void _rpToonEdgeRenderPushState()
{
    if (const RwGpuShadow* shadow = rwgpuGetShadow()) {
        toonEdge.savedShade = shadow->render[RWGPU_RS_SHADEMODE];
        toonEdge.savedDither = shadow->render[RWGPU_RS_DITHERENABLE];
    }
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_SHADEMODE, RWGPU_SHADE_FLAT);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_DITHERENABLE, 0);
    rwgpuSetTexture(0, 0);
}

void _rpToonEdgeRenderPopState()
{
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_SHADEMODE, toonEdge.savedShade);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_DITHERENABLE, toonEdge.savedDither);
}

void _rpToonEdgeRenderPrepareSubmit(int32_t edgeCount)
{
    toonPrepare(edgeCount, true, 0);
}

void _rpToonEdgeRenderPrepareFlatSubmit(int32_t edgeCount, uint32_t colour)
{
    toonPrepare(edgeCount, false, colour);
}

// The outer corners take their depth from the vertex they were pushed out from, so the quad widens
// sideways only.
void _rpToonEdgeRenderAppendQuad(const RwV3d* v0, const RwV3d* v1, const RwV2d* p0, const RwV2d* p1, uint32_t colour)
{
    const RwV3d corners[4] = {*v0, *v1, RwV3d{p0->x, p0->y, v0->z}, RwV3d{p1->x, p1->y, v1->z}};
    toonWriteQuad(corners, colour);
}

// Meant to follow a flat prepare, where the 0 is dropped. After a coloured prepare it would be
// written as the colour.
void _rpToonEdgeRenderAppendFlatQuad(const RwV3d* v0, const RwV3d* v1, const RwV2d* p0, const RwV2d* p1)
{
    _rpToonEdgeRenderAppendQuad(v0, v1, p0, p1, 0);
}

void _rpToonEdgeRenderAppendQuadCorners(const RwV3d* a, const RwV3d* b, const RwV3d* c, const RwV3d* d, uint32_t colour)
{
    const RwV3d corners[4] = {*a, *b, *c, *d};
    toonWriteQuad(corners, colour);
}

void _rpToonEdgeRenderSubmit()
{
    toonDrawBatch();
}

void _rpToonEdgeRenderFlatSubmit()
{
    toonDrawBatch();
}

// Despite the name, no projection is applied: the result takes atomic space to camera space. A
// null atomic matrix means the positions are already in world space, and without a camera the
// identity stands in for its inverse.
RwMatrix* GetScreenSpaceProjection(RwMatrix* out, const RwMatrix* atomicLTM)
{
    RwMatrix inverse{};
    rwMatrixSetIdentity(&inverse);
    if (const RwMatrix* camera = toonCameraLTM())
        RwMatrixInvert(&inverse, camera);
    if (atomicLTM)
        RwMatrixMultiply(out, atomicLTM, &inverse);
    else
        *out = inverse;
    return out;
}

// Decides for each triangle whether it faces the camera and resets the vertex cache, so it must
// run before edges of a mesh are drawn. Both buffers only grow, and entries past the current mesh
// keep older contents.
void _rpToonUpdateSilhouetteEdges(RpToonGeo* g, const RwV3d* positions, const RwMatrix* atomicLTM)
{
    if (g->numVerts == 0 || g->numTriangles == 0)
        return;
    ToonEdgeState& s = toonEdge;
    if (s.vertexCache.size() < static_cast<std::size_t>(g->numVerts))
        s.vertexCache.resize(static_cast<std::size_t>(g->numVerts));
    if (s.frontFlags.size() < static_cast<std::size_t>(g->numTriangles))
        s.frontFlags.resize(static_cast<std::size_t>(g->numTriangles));
    RwV3d camera{0, 0, 0};
    if (const RwMatrix* cameraLTM = toonCameraLTM())
        camera = cameraLTM->pos;
    // Moving the camera into the atomic's space costs one inversion, where the alternative is to
    // transform every vertex and normal.
    if (atomicLTM) {
        RwMatrix inverse{};
        if (RwMatrixInvert(&inverse, atomicLTM))
            camera = toonTransformPoint(inverse, camera);
    }
    for (int32_t i = 0; i < g->numVerts; ++i) {
        const RwV3d& p = positions[i];
        s.vertexCache[static_cast<std::size_t>(i)] =
            ToonVertexCache{{camera.x - p.x, camera.y - p.y, camera.z - p.z}, {0, 0}, nullptr};
    }
    for (int32_t t = 0; t < g->numTriangles; ++t) {
        // Any corner will do, since the dot product with the normal is the same from every point
        // of the triangle's plane. A camera exactly in that plane gives 0 and counts as back.
        const RwV3d& toCamera = s.vertexCache[g->triangles[t].vertIndex[0]].pos;
        const RwV3d& n = g->faceNormals[t];
        s.frontFlags[static_cast<std::size_t>(t)] = toCamera.x * n.x + toCamera.y * n.y + toCamera.z * n.z > 0.0f;
    }
}

bool _rpToonFaceIsFront(int32_t triangle)
{
    return triangle >= 0 && static_cast<std::size_t>(triangle) < toonEdge.frontFlags.size() &&
           toonEdge.frontFlags[static_cast<std::size_t>(triangle)] != 0;
}

void _rpToonBruteSilhouetteRender(RpToonGeo* g, const RwV3d* positions, const RwMatrix* atomicLTM, bool recompute)
{
    GetScreenSpaceProjection(&toonEdge.toCamera, atomicLTM);
    toonSilhouettes(g, positions, atomicLTM, recompute, true);
}

void _rpToonBruteSilhouetteRenderOptimized(RpToonGeo* g, const RwV3d* positions, const RwMatrix* atomicLTM,
                                           bool recompute)
{
    GetScreenSpaceProjection(&toonEdge.toCamera, atomicLTM);
    toonSilhouettes(g, positions, atomicLTM, recompute, false);
}

// Finds how far one end of a crease quad moves from the line, in projected units, so that
// neighbouring creases join without gaps. It walks round the shared vertex on the given side to
// the next crease and shapes the corner by the angle between the two. The edge must have a visible
// length on screen, or its direction u would be zero.
RwV2d FindExtrusionOffsetForCreaseEdge(const RpToonGeo* g, int32_t edgeIndex, int32_t side, int32_t end, float w,
                                       const RwV2d* n, const RwV3d* positions)
{
    const RpToonEdge& edge = g->edges[edgeIndex];
    const uint16_t shared = edge.v[end];
    uint32_t l = edge.link[2 * side + end];
    uint32_t face = edge.face[side];
    // Departure [crease-walk-bounded]: links from a file may cycle; a walk longer than the edge
    // list finds no neighbour instead of never ending.
    for (int32_t steps = 0; l != rpTOONEDGENONE && l != static_cast<uint32_t>(edgeIndex) &&
                            l >= static_cast<uint32_t>(g->numCreaseEdges) && l < static_cast<uint32_t>(g->numEdges);
         ++steps) {
        if (steps > g->numEdges) {
            l = rpTOONEDGENONE;
            break;
        }
        const RpToonEdge& next = g->edges[l];
        // Steps across the edge to the face on its other side, then follows the link for whichever
        // end is the shared vertex.
        const int32_t h = next.face[0] == face ? 1 : 0;
        face = next.face[h];
        l = next.link[2 * h + (next.v[0] == shared ? 0 : 1)];
    }
    // Without a neighbour the end is cut square: with n = (0, 1) and w = 0.01, side 0 moves by (0,
    // -0.01) and side 1 by (0, 0.01).
    if (l == rpTOONEDGENONE || l == static_cast<uint32_t>(edgeIndex) || l >= static_cast<uint32_t>(g->numEdges))
        return side == 0 ? RwV2d{-n->x * w, -n->y * w} : RwV2d{n->x * w, n->y * w};
    const RpToonEdge& neighbour = g->edges[l];
    const RwV2d S = toonProjected(shared, positions);
    const RwV2d other = toonProjected(edge.v[1 - end], positions);
    const RwV2d N = toonProjected(neighbour.v[0] == shared ? neighbour.v[1] : neighbour.v[0], positions);
    const RwV2d u = toonNormalised2(RwV2d{other.x - S.x, other.y - S.y});
    const RwV2d toN{N.x - S.x, N.y - S.y};
    const float D2 = toN.x * toN.x + toN.y * toN.y;
    if (D2 < 1.0000001e-6f)
        return side == end ? RwV2d{-u.y * w, u.x * w} : RwV2d{u.y * w, -u.x * w};
    const float D = std::sqrt(D2);
    const RwV2d v{toN.x / D, toN.y / D};
    const float E = u.x * v.x + u.y * v.y;
    // The neighbour runs almost straight on, so the offset is the common perpendicular at plain
    // width w. The miter direction below comes from u + v, which vanishes here.
    if (E < -0.8f) {
        RwV2d dir = toonNormalised2(RwV2d{u.y - v.y, v.x - u.x});
        if (side != end)
            dir = RwV2d{-dir.x, -dir.y};
        return RwV2d{dir.x * w, dir.y * w};
    }
    // The neighbour folds back over this edge, so the end tapers to a point. With both extremes of
    // E gone, X below is at least about 0.04 in size and can be divided by.
    if (E > 0.999f)
        return RwV2d{0, 0};
    const float X = u.x * v.y - u.y * v.x;
    const bool inner = ((side ^ end) != 0) == (X > 0.0f);
    if (inner) {
        // Slides along the neighbour until the distance from this edge is w: at 30 degrees the
        // sine is 0.5, so L is 2 and the corner lies 2w along it. The cap keeps it from passing
        // the neighbour's far end.
        float L = std::fabs(1.0f / X);
        if (L * w > D)
            L = D / w;
        // Fades the length out towards the fold-back case so the shape does not jump: the factor
        // is 1 at E = 0.95, 0.5 at 0.975 and nearly 0 at 0.999.
        if (E > 0.95f)
            L *= (1.0f - E) / 0.050000012f;
        return RwV2d{v.x * L * w, v.y * L * w};
    }
    // The outer side takes the miter direction; close to folding back it shortens as the inner side does.
    const RwV2d m = toonNormalised2(RwV2d{-(u.x + v.x), -(u.y + v.y)});
    const float mn = m.x * n->x + m.y * n->y;
    // Lengthens the miter so its distance from the edge stays w. For u = (1, 0), v = (0, 1) and n
    // = (0, 1), m is (-0.707, -0.707) and L is 1.414, giving (-w, -w).
    float L = mn != 0.0f ? std::fabs(1.0f / mn) : 1.0f;
    if (E > 0.95f)
        L *= (1.0f - E) / 0.050000012f;
    return RwV2d{m.x * L * w, m.y * L * w};
}

// Relies on the vertex cache and front flags left by the silhouette pass for this same mesh; the
// check below compares sizes only, not which mesh filled them. Each visible crease becomes two
// quads, one on either side of the line.
void _rpToonCreaseRender(RpToonGeo* g, const RwV3d* positions, const RwMatrix* atomicLTM)
{
    GetScreenSpaceProjection(&toonEdge.toCamera, atomicLTM);
    if (toonEdge.vertexCache.size() < static_cast<std::size_t>(g->numVerts) ||
        toonEdge.frontFlags.size() < static_cast<std::size_t>(g->numTriangles))
        return;
    const float b = RpToonGetCreaseZBias();
    bool prepared = false;
    for (int32_t index = 0; index < g->numCreaseEdges; ++index) {
        const RpToonEdge& edge = g->edges[index];
        // One front-facing neighbour is enough to show a crease, and a boundary edge is judged by
        // its single face.
        const bool facing =
            _rpToonFaceIsFront(edge.face[0]) || (edge.face[1] != rpTOONEDGENONE && _rpToonFaceIsFront(edge.face[1]));
        if (!facing)
            continue;
        const RpToonInk* ink = toonInkAt(g, g->edgeInkIDs[index].inkId[1]);
        if (ink == nullptr)
            continue;
        const RwV2d q0 = toonProjected(edge.v[0], positions);
        const RwV2d q1 = toonProjected(edge.v[1], positions);
        // Valid only after the toonProjected calls above, which bring pos into camera space.
        const float z0 = toonEdge.vertexCache[edge.v[0]].pos.z;
        const float z1 = toonEdge.vertexCache[edge.v[1]].pos.z;
        // Keeps both depths positive after the bias is subtracted below. Written as a negation so
        // that a NaN depth is rejected too.
        if (!(z0 > b && z1 > b))
            continue;
        const RwV2d gdir{q1.x - q0.x, q1.y - q0.y};
        const float g2 = gdir.x * gdir.x + gdir.y * gdir.y;
        if (!(g2 > 1.0000001e-6f))
            continue;
        if (!prepared) {
            // Prepared at the first crease that is really drawn, so a mesh with none sets no
            // state. With 10 creases and the first drawn at index 4, room for 12 quads is
            // announced.
            _rpToonEdgeRenderPrepareSubmit(2 * (g->numCreaseEdges - index));
            prepared = true;
        }
        const float length = std::sqrt(g2);
        const RwV2d n{-gdir.y / length, gdir.x / length};
        const float w0 = ink->halfWidth * g->vertexThicknesses[edge.v[0]] *
                         (ink->baseScale + ink->scaleSlope * (z0 - ink->frontDepth));
        const float w1 = ink->halfWidth * g->vertexThicknesses[edge.v[1]] *
                         (ink->baseScale + ink->scaleSlope * (z1 - ink->frontDepth));
        // Shifts the line in depth by the bias without moving it on screen, because x and y are
        // rebuilt from the projected point: 0.5 at z 10 with a bias of 1 becomes x 4.5 at z 9,
        // still 0.5.
        const float z0b = z0 - b, z1b = z1 - b;
        const RwV3d A{q0.x * z0b, q0.y * z0b, z0b};
        const RwV3d B{q1.x * z1b, q1.y * z1b, z1b};
        const uint32_t colour = _rpToonD3DColour(ink->color);
        for (int32_t side = 0; side < 2; ++side) {
            const RwV2d o0 = FindExtrusionOffsetForCreaseEdge(g, index, side, 0, w0, &n, positions);
            const RwV2d o1 = FindExtrusionOffsetForCreaseEdge(g, index, side, 1, w1, &n, positions);
            const RwV3d A2{A.x + o0.x * z0b, A.y + o0.y * z0b, z0b};
            const RwV3d B2{B.x + o1.x * z1b, B.y + o1.y * z1b, z1b};
            // The second side swaps the ends, so both quads wind the same way although they extend
            // in opposite directions.
            if (side == 0)
                _rpToonEdgeRenderAppendQuadCorners(&A, &B, &A2, &B2, colour);
            else
                _rpToonEdgeRenderAppendQuadCorners(&B, &A, &B2, &A2, colour);
        }
    }
    if (prepared)
        _rpToonEdgeRenderSubmit();
}

namespace {

// Blends two morph targets linearly: position 0.25 with recipTime 2 gives t = 0.5, halfway. Target
// indices are clamped, which needs at least one target to exist. If either target has no vertices,
// out is left as it was.
void toonInterpolatedPositions(const RpAtomic& atomic, const RpGeometry& geometry, int32_t count, RwV3d* out)
{
    const RpInterpolator& in = atomic.interpolator;
    const int32_t a = std::clamp<int32_t>(in.startMorphTarget, 0, geometry.numMorphTargets - 1);
    const int32_t b = std::clamp<int32_t>(in.endMorphTarget, 0, geometry.numMorphTargets - 1);
    const float t = in.position * in.recipTime;
    const RwV3d* pa = geometry.morphTarget[a].verts;
    const RwV3d* pb = geometry.morphTarget[b].verts;
    for (int32_t i = 0; i < count && pa && pb; ++i)
        out[i] = RwV3d{pa[i].x + (pb[i].x - pa[i].x) * t, pa[i].y + (pb[i].y - pa[i].y) * t,
                       pa[i].z + (pb[i].z - pa[i].z) * t};
}

} // namespace

void _rpToonAtomicOutline(RpAtomic* atomic, bool full)
{
    RpGeometry* geometry = atomic ? atomic->geometry : nullptr;
    RpToonGeo* g = RpToonGeometryGetToonGeo(geometry);
    // Toon indices are used to read the geometry's positions, so toon data with more vertices than
    // the geometry is refused.
    if (g == nullptr || toonCamera() == nullptr || geometry->morphTarget == nullptr ||
        g->numVerts > geometry->numVertices)
        return;
    const RwV3d* positions = geometry->morphTarget[0].verts;
    bool recompute = false;
    if (geometry->numMorphTargets > 1) {
        std::vector<RwV3d>& out = toonEdge.positions;
        if (out.size() < static_cast<std::size_t>(g->numVerts))
            out.resize(static_cast<std::size_t>(g->numVerts));
        // The positions last written into the atomic's vertex buffer; before
        // it has one, the interpolation the buffer would hold.
        const RwDeviceEntry* device = _rwDeviceGetEntry();
        // The device call is also handed the extrusion normals to fill. On the fallback path only
        // positions are produced, and the normals already in the toon data are used.
        if (!device || !device->atomicInstancedVertices ||
            !device->atomicInstancedVertices(atomic, out.data(), g->extrusionVertexNormals, g->numVerts))
            toonInterpolatedPositions(*atomic, *geometry, g->numVerts, out.data());
        positions = out.data();
        // Blended positions no longer match the stored face normals, so these must be rebuilt
        // before classification.
        recompute = true;
    }
    if (positions == nullptr && g->numVerts > 0)
        return;
    // Must come before either pass, as both read the ink widths and depth scaling it sets for the
    // current camera.
    _rpToonUpdateAtomicPerspectiveScale(g, atomic);
    RwFrame* frame = RpAtomicGetFrame(atomic);
    const RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    _rpToonEdgeRenderPushState();
    // The full outline draws silhouettes first because the crease pass reads the cache and face
    // flags they leave behind. The other form leaves out creases and per-vertex thickness.
    if (full) {
        _rpToonBruteSilhouetteRender(g, positions, ltm, recompute);
        _rpToonCreaseRender(g, positions, ltm);
    } else {
        _rpToonBruteSilhouetteRenderOptimized(g, positions, ltm, recompute);
    }
    _rpToonEdgeRenderPopState();
}
