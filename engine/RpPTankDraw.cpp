/*
 * Draws a tank by turning its particles into world-space quads and sending them through immediate
 * mode. For each particle, PTankDrawRender gathers corners, colours and texture coordinates into
 * one shared vertex buffer, with helpers that fall back to the tank's constants where an array is
 * absent. It then sets the render states and hands the buffer to DrawBatch in pieces small enough
 * for 16-bit indices. The vertex and index buffers are shared by all tanks, so only one tank can
 * be drawn at a time.
 */
#include "engine/RpPTankDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"

namespace rpptankdraw_detail {
// 16-bit indices: 65,532 vertices a batch.
constexpr int32_t kBatchQuads = 16383;

// One tank's quads at a time: the buffers are reused from tank to tank.
std::vector<RwIm3DVertex> g_vertices;
// Keeps its contents between tanks and only grows, since the pattern for a given quad number is
// the same in every batch.
std::vector<RwImVertexIndex> g_indices;

// Reads through the byte stride, so one expression serves separate and interleaved arrays. It
// checks nothing: the caller must have seen the array's bit in dataFlags, and i must be below the
// particle count.
template <class T>
const T& At(const RpPTankCallBackArea& area, RpPTankCluster cluster, int32_t i)
{
    const RpPTankLockStruct& c = area.clusters[cluster];
    return *reinterpret_cast<const T*>(c.data + static_cast<std::size_t>(i) * static_cast<std::size_t>(c.stride));
}

RwV3d Add(RwV3d a, RwV3d b, float s)
{
    return {a.x + b.x * s, a.y + b.y * s, a.z + b.z * s};
}

// A null matrix stands for identity, which covers an atomic without a frame. Rotate below does the
// same for directions, which take no translation.
RwV3d Transform(const RwMatrix* m, RwV3d p)
{
    RwV3d out = p;
    if (m != nullptr)
        RwV3dTransformPoint(&out, &p, m);
    return out;
}

RwV3d Rotate(const RwMatrix* m, RwV3d v)
{
    RwV3d out = v;
    if (m != nullptr)
        RwV3dTransformVector(&out, &v, m);
    return out;
}

// Packs as 0xAARRGGBB: half-transparent red (255, 0, 0, 128) becomes 0x80FF0000.
uint32_t Pack(RwRGBA c)
{
    return static_cast<uint32_t>(c.alpha) << 24 | static_cast<uint32_t>(c.red) << 16 |
           static_cast<uint32_t>(c.green) << 8 | c.blue;
}

// The four corners in the constant texture coordinates' order (top left,
// bottom left, bottom right, top right), in world space.
void Corners(const RpPTankCallBackArea& area, int32_t i, const RwMatrix* ltm, RwV3d right, RwV3d up, RwV3d out[4])
{
    const uint32_t flags = area.format.dataFlags;
    // The matrix form comes first and ignores size, rotation and centre. The right and up vectors
    // serve as half extents, so unit axes give a quad 2 units wide and high.
    if (flags & (rpPTANKDFLAGMATRIX | rpPTANKDFLAGCNSMATRIX)) {
        const RwMatrix& m = (flags & rpPTANKDFLAGMATRIX) ? At<RwMatrix>(area, rpPTANKMATRIX, i) : area.cMatrix;
        const RwV3d p = Transform(ltm, m.pos), r = Rotate(ltm, m.right), u = Rotate(ltm, m.up);
        out[0] = Add(Add(p, r, -1.0f), u, 1.0f);
        out[1] = Add(Add(p, r, -1.0f), u, -1.0f);
        out[2] = Add(Add(p, r, 1.0f), u, -1.0f);
        out[3] = Add(Add(p, r, 1.0f), u, 1.0f);
        return;
    }
    // Only the particle's position passes through the atomic's matrix. Size and facing don't, so
    // scaling or turning the atomic moves these quads without resizing or tilting them.
    const RwV3d p = Transform(ltm, At<RwV3d>(area, rpPTANKPOSITION, i));
    const RwV2d size = (flags & rpPTANKDFLAGSIZE) ? At<RwV2d>(area, rpPTANKSIZE, i) : area.cSize;
    const float angle = (flags & rpPTANKDFLAG2DROTATE) ? At<float>(area, rpPTANK2DROTATE, i) : area.cRotate;
    // Angles are in radians and turn right towards up. At a quarter turn rx becomes up and uy
    // becomes minus right.
    const float c = std::cos(angle), s = std::sin(angle);
    // The quad's own axes, turned in the screen's plane.
    const RwV3d rx = Add(Add(RwV3d{0, 0, 0}, right, c), up, s);
    const RwV3d uy = Add(Add(RwV3d{0, 0, 0}, right, -s), up, c);
    const RwV3d centre = Add(Add(p, rx, area.cCenter.x), uy, area.cCenter.y);
    // Size is the full extent, hence the halves. A size of (2, 4) with no rotation puts the top
    // left corner 1 unit against right and 2 along up from the centre.
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    out[0] = Add(Add(centre, rx, -hw), uy, hh);
    out[1] = Add(Add(centre, rx, -hw), uy, -hh);
    out[2] = Add(Add(centre, rx, hw), uy, -hh);
    out[3] = Add(Add(centre, rx, hw), uy, hh);
}

// The most detailed source wins: per-particle corner colours, then the constant corner colours,
// then one colour for the whole quad from the colour array or cColor.
void Colours(const RpPTankCallBackArea& area, int32_t i, uint32_t out[4])
{
    const uint32_t flags = area.format.dataFlags;
    if (flags & rpPTANKDFLAGVTXCOLOR) {
        const RwRGBA* c = &At<RwRGBA>(area, rpPTANKVTXCOLOR, i);
        for (int k = 0; k < 4; ++k)
            out[k] = Pack(c[k]);
        return;
    }
    if (flags & rpPTANKDFLAGCNSVTXCOLOR) {
        for (int k = 0; k < 4; ++k)
            out[k] = Pack(area.cVtxColor[k]);
        return;
    }
    const uint32_t one = Pack((flags & rpPTANKDFLAGCOLOR) ? At<RwRGBA>(area, rpPTANKCOLOR, i) : area.cColor);
    std::fill(out, out + 4, one);
}

void TexCoords(const RpPTankCallBackArea& area, int32_t i, RwTexCoords out[4])
{
    const uint32_t flags = area.format.dataFlags;
    if (flags & rpPTANKDFLAGVTX4TEXCOORDS) {
        std::memcpy(out, &At<RwTexCoords>(area, rpPTANKVTX4TEXCOORDS, i), 4 * sizeof(RwTexCoords));
        return;
    }
    if (flags & rpPTANKDFLAGVTX2TEXCOORDS) {
        // The two pairs are the top left and bottom right corners, and the others are mixed from
        // them. From (0, 0) and (0.5, 0.25) the bottom left gets (0, 0.25) and the top right (0.5,
        // 0).
        const RwTexCoords* t = &At<RwTexCoords>(area, rpPTANKVTX2TEXCOORDS, i);
        out[0] = t[0];
        out[1] = {t[0].u, t[1].v};
        out[2] = t[1];
        out[3] = {t[1].u, t[0].v};
        return;
    }
    for (int k = 0; k < 4; ++k)
        out[k] = {area.cUV[2 * k], area.cUV[2 * k + 1]};
}

void DrawBatch(int32_t firstQuad, int32_t quads)
{
    // Every batch uses the same pattern from vertex 0: written once, grown when needed.
    for (auto q = static_cast<int32_t>(g_indices.size() / 6); q < quads; ++q) {
        // Quad 1 starts at vertex 4 and adds 4, 5, 6 and 4, 6, 7. The last quad of a full batch,
        // 16382, ends at vertex 65531, which still fits in 16 bits.
        const auto v = static_cast<RwImVertexIndex>(q * 4);
        g_indices.insert(g_indices.end(),
                         {v, static_cast<RwImVertexIndex>(v + 1), static_cast<RwImVertexIndex>(v + 2), v,
                          static_cast<RwImVertexIndex>(v + 2), static_cast<RwImVertexIndex>(v + 3)});
    }
    // The batch is chosen by moving the vertex pointer, not the indices, which is why every batch
    // can start from index 0.
    RwIm3DVertex* first = &g_vertices[static_cast<std::size_t>(firstQuad) * 4];
    // When the transform fails no immediate-mode section is open, so both the draw and the
    // matching RwIm3DEnd are skipped.
    if (RwIm3DTransform(first, static_cast<uint32_t>(quads) * 4, nullptr,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA | rwIM3D_VERTEXUV) == nullptr)
        return;
    RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, g_indices.data(), quads * 6);
    RwIm3DEnd();
}
} // namespace rpptankdraw_detail

const RpPTankCallBacks* RpPTankDrawCallBacks()
{
    // Static, so the pointer stays valid for as long as RpPTankSetDefaultCallBacks holds it.
    static const RpPTankCallBacks table{nullptr, PTankPortCreate, PTankDrawInstance, PTankDrawRender};
    return &table;
}

// The quads are built at drawing time from the live arrays, so every change is seen.
int32_t PTankDrawInstance(RpAtomic*, RpPTankCallBackArea*, int32_t, uint32_t)
{
    return 1;
}

// Returns 0 on every path, so rpPTankAtomicRenderCB doesn't go on to the atomic's ordinary
// renderer.
int32_t PTankDrawRender(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount)
{
    using namespace rpptankdraw_detail;
    if (atomic == nullptr || area == nullptr || actPCount < 1)
        return 0;
    RwFrame* frame = RpAtomicGetFrame(atomic);
    const RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    // World axes used when there is no current camera or it has no frame; the quads then lie in
    // the x-y plane.
    RwV3d right{1, 0, 0}, up{0, 1, 0};
    auto* camera = RwEngineInstance ? static_cast<RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    if (RwFrame* cameraFrame = camera ? RwCameraGetFrame(camera) : nullptr) {
        const RwMatrix* view = RwFrameGetLTM(cameraFrame);
        // The camera's right points left on screen in this engine's frames.
        right = {-view->right.x, -view->right.y, -view->right.z};
        up = view->up;
    }
    // Sized for the whole tank before filling, so DrawBatch can point into any part of it.
    // Shrinking for a smaller tank keeps the storage for the next one.
    g_vertices.resize(static_cast<std::size_t>(actPCount) * 4);
    for (int32_t i = 0; i < actPCount; ++i) {
        RwV3d corner[4];
        uint32_t colour[4];
        RwTexCoords uv[4];
        Corners(*area, i, ltm, right, up, corner);
        Colours(*area, i, colour);
        TexCoords(*area, i, uv);
        for (int k = 0; k < 4; ++k) {
            RwIm3DVertex& v = g_vertices[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)];
            v.objVertex = corner[k];
            v.objNormal = {0, 0, 0};
            v.color = colour[k];
            v.u = uv[k].u;
            v.v = uv[k].v;
        }
    }
    // The texture comes from material 0, the one PTankPortCreate adds. A missing geometry,
    // material or texture sets a null raster, and the quads are drawn in their colours alone.
    RpGeometry* geometry = atomic->geometry;
    RpMaterial* material = geometry ? RpGeometryGetMaterial(geometry, 0) : nullptr;
    RwTexture* texture = material ? material->texture : nullptr;
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, texture ? RwTextureGetRaster(texture) : nullptr);
    RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(area->vertexAlphaBlend != 0)));
    RwRenderStateSet(rwRENDERSTATESRCBLEND, reinterpret_cast<void*>(static_cast<std::uintptr_t>(area->srcBlend)));
    RwRenderStateSet(rwRENDERSTATEDESTBLEND, reinterpret_cast<void*>(static_cast<std::uintptr_t>(area->dstBlend)));
    // A sprite has no back: a matrix tank's quads face whichever way their matrices turn them.
    std::uintptr_t cull = rwCULLMODECULLNONE;
    // The current mode is read before it is overridden, so that it can be put back once the
    // batches are drawn.
    RwRenderStateGet(rwRENDERSTATECULLMODE, &cull);
    RwRenderStateSet(rwRENDERSTATECULLMODE, reinterpret_cast<void*>(std::uintptr_t{rwCULLMODECULLNONE}));
    // 20000 particles go out as a batch of 16383 and one of 3617.
    for (int32_t first = 0; first < actPCount; first += kBatchQuads)
        DrawBatch(first, std::min(kBatchQuads, actPCount - first));
    RwRenderStateSet(rwRENDERSTATECULLMODE, reinterpret_cast<void*>(cull));
    return 0;
}
