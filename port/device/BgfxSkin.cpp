// Skinned atomics on the device: the instance callback writes weights and
// palette slots beside the usual elements, the render callback builds the
// bone palette and draws with a skinning program or skins on the CPU.
#include "port/device/BgfxSkin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpSkin.h"
#include "engine/RpToon.h"
#include "engine/RwFile.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"
#include "engine/memory/RwMemory.h"
#include "port/basics/VyrRegularFile.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxTnl.h"
#include "port/device/BgfxToonPipeline.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/Rwvs.h"

namespace bgfxskin_detail {

constexpr uint32_t kSkinPipelineId = 0x116;
// These type codes also index D3D9VertexTypeSize, from which layoutOf derives each element's
// offset and the stride.
constexpr uint8_t kSkinTypeFloat2 = 1, kSkinTypeFloat3 = 2, kSkinTypeColour = 4, kTypeUbyte4n = 8;
constexpr uint8_t kSkinUsagePosition = 0, kUsageWeights = 1, kUsageIndices = 2, kSkinUsageNormal = 3,
                  kSkinUsageTexCoord = 5, kSkinUsageColour = 10;
constexpr DWORD kSkinRsLighting = 137;
// Bits tested in the render callback's flags: either textured bit permits the material's texture,
// and the prelit bit keeps an unlit atomic on the skinned path.
constexpr uint32_t kSkinFlagTextured = 0x04, kSkinFlagPrelit = 0x08, kSkinFlagTextured2 = 0x80;
constexpr int32_t kSkinTypeToon = 3; // the skin type of toon-shaded skinned atomics
constexpr int32_t kHierarchyLocalSpace = 0x4000;
constexpr uint32_t kFailuresPrinted = 4;

// Module state that lives between open and close. SkinRender and SkinToonMesh reach the program
// context, the scratch vertices and the draw counters through skin(), so none of it is per atomic.
struct Skin {
    bool contextOpen = false;
    RwvsContext context{};
    RwvsState descriptor{};
    RxPipeline* pipeline = nullptr;
    // One buffer for each row of kProfiles, under the same index; a sixth row would need a sixth
    // buffer.
    std::vector<uint8_t> profiles[5];
    // The entries hold bare pointers into profiles, so they go stale as soon as those buffers are
    // read again or released.
    std::vector<RwvsBlob> blobs;
    // Grows to the largest stream drawn on the CPU and is released only on close.
    std::vector<uint8_t> scratch;
    // Neither open nor close resets this, so the limit on printed messages spans the whole run of
    // the process.
    uint32_t failures = 0;
    BgfxSkinDraws draws{};
};

Skin& skin()
{
    static Skin s;
    return s;
}

// One palette serves every atomic: buildPalette fills it and the mesh draws read it, so an
// atomic's meshes must all be drawn before the next atomic's palette is built.
RwMatrix* palette()
{
    alignas(16) static RwMatrix p[rpSKINMAXPALETTE];
    return p;
}

struct Profile {
    uint32_t renderer;
    const char* dir;
};
// The directory "dxbc" appears twice because two renderer numbers use it; its file is then read
// twice, into two separate buffers.
constexpr Profile kProfiles[] = {{2, "dxbc"}, {3, "dxbc"}, {4, "spirv"}, {6, "glsl"}, {5, "essl"}};

// Succeeds only when the file has a positive size and is read in full. On any failure the vector
// is left empty, so no partial program can be passed on.
bool readWhole(const char* path, std::vector<uint8_t>& out)
{
    // Swapping with an empty vector gives the old allocation back, which clear() would keep.
    std::vector<uint8_t>().swap(out);
    FILE* f = _rwPosixFopen(path, "rb");
    if (!f)
        return false;
    const long long size = vyr_fs::RegularFileSize(f, path);
    bool ok = size > 0;
    if (ok) {
        out.resize(size_t(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    if (!ok)
        out.clear();
    return ok;
}

// The loader of the skin's vertex programs: every profile's compiled
// program that can be read, then the no-op renderer's stand-in.
int Cargar(void*, uint32_t key, const RwvsBlob** blobs, uint32_t* count)
{
    Skin& s = skin();
    // A new key reuses the same buffers, so the list handed out for the previous key ends here.
    s.blobs.clear();
    char path[1024];
    for (size_t i = 0; i < std::size(kProfiles); ++i) {
        BgfxTnlProgramPath(kProfiles[i].dir, key, path, sizeof(path));
        // A profile whose file cannot be read is simply left out. Reading row i touches only
        // buffer i, so the pointers already pushed for earlier rows stay valid.
        if (readWhole(path, s.profiles[i]))
            s.blobs.push_back(RwvsBlob{kProfiles[i].renderer, s.profiles[i].data(), uint32_t(s.profiles[i].size())});
    }
    // Static, because the list keeps a pointer to these bytes after the function returns. This
    // entry is always pushed, so the list is never empty and the loader can answer 1 even when no
    // file was found.
    static const char kNoop[4] = {'r', 'w', 'v', 's'};
    s.blobs.push_back(RwvsBlob{1, kNoop, 4});
    *blobs = s.blobs.data();
    *count = uint32_t(s.blobs.size());
    return 1;
}

struct SkinLayout {
    std::vector<D3DVERTEXELEMENT9> elements;
    uint32_t stride = 0;
};

// Builds one interleaved stream. With normals, prelight colours, one texture set and several
// weights, the offsets are position 0, normal 12, colour 24, texture 28, weights 36 and indices
// 40, for a stride of 44.
SkinLayout layoutOf(const RpGeometry& g, const RpSkinPlan& plan)
{
    SkinLayout l;
    auto add = [&l](uint8_t type, uint8_t usage, uint8_t index) {
        // The stride so far is the new element's offset, so it has to be stored before the size is
        // added.
        l.elements.push_back({0, uint16_t(l.stride), type, 0, usage, index});
        l.stride += D3D9VertexTypeSize[type];
    };
    add(kSkinTypeFloat3, kSkinUsagePosition, 0);
    if (g.flags & GeometryNormals)
        add(kSkinTypeFloat3, kSkinUsageNormal, 0);
    if (g.flags & GeometryPrelit)
        add(kSkinTypeColour, kSkinUsageColour, 0);
    for (int i = 0; i < g.numTexCoordSets && i < 8; ++i)
        add(kSkinTypeFloat2, kSkinUsageTexCoord, uint8_t(i));
    // With a single weight per vertex no weight element is stored; the bone index alone is enough.
    if (plan.weightsPerVertex > 1)
        add(kTypeUbyte4n, kUsageWeights, 0);
    add(kTypeUbyte4n, kUsageIndices, 0);
    // Stream 255 marks the end of a Direct3D 9 declaration. It is counted among the elements,
    // which is why the loops over a declaration stop one short.
    l.elements.push_back({255, 0, kD3DDeclTypeUnused, 0, 0, 0});
    return l;
}

// Looks an element up in the declaration itself, so the writers follow the offsets actually
// declared. Gives null when the header has no such element, which callers take as nothing to
// write.
const D3DVERTEXELEMENT9* elementOf(const RxD3D9ResEntryHeader& h, uint8_t usage, uint8_t index)
{
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h.vertexDeclaration, &n);
    for (uint32_t i = 0; e && i + 1 < n; ++i)
        if (e[i].Usage == usage && e[i].UsageIndex == index)
            return &e[i];
    return nullptr;
}

// Prepares an entry for its first fill: old streams out, new declaration and vertex buffer in, and
// the meshes' base indices set. The vertices themselves are written later by writeVertices.
bool firstInstancing(const RpGeometry& g, const RpSkinPlan& plan, RxD3D9ResEntryHeader& h)
{
    // The old streams go first because destroying them takes the old vertex count, which the next
    // step overwrites.
    for (RxD3D9VertexStream& s : h.vertexStream)
        BgfxD3D9StreamDestroy(s, h.totalNumVertex);
    h.totalNumVertex = uint32_t(g.numVertices);
    const SkinLayout l = layoutOf(g, plan);
    RwD3D9CreateVertexDeclaration(l.elements.data(), &h.vertexDeclaration);
    RxD3D9VertexStream& s = h.vertexStream[0];
    s.stride = l.stride;
    s.geometryFlags = 0xFFF;
    s.managed = 1;
    if (!RwD3D9CreateVertexBuffer(s.stride, s.stride * h.totalNumVertex, &s.vertexBuffer, &s.offset))
        return false;
    h.useOffsets = 0;
    RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    for (uint32_t i = 0; i < h.numMeshes; ++i) {
        // The stream may start part way into its buffer, so its offset is turned into a count of
        // vertices: with stride 44, offset 4400 and minVert 10 the base index is 110. This relies
        // on the offset being a multiple of the stride.
        d[i].baseIndex = s.offset / s.stride + d[i].minVert;
        // Cleared here because writeVertices sets it only for geometry that has prelight colours.
        d[i].vertexAlpha = 0;
    }
    return true;
}

// Fills the locked stream from the geometry's first morph target and its skin. Positions and
// normals go in unskinned; the vertex program or drawCpu moves them at draw time. An element is
// skipped when the declaration or the source array lacks it.
void writeVertices(const RpGeometry& g, const RpSkin& sk, const RpSkinPlan& plan, RxD3D9ResEntryHeader& h,
                   uint8_t* base)
{
    const uint32_t n = h.totalNumVertex, stride = h.vertexStream[0].stride;
    const RpMorphTarget& t = g.morphTarget[0];
    if (const D3DVERTEXELEMENT9* e = elementOf(h, kSkinUsagePosition, 0); e && t.verts)
        _rpD3D9VertexDeclarationInstV3d(e->Type, base + e->Offset, t.verts, n, stride);
    if (const D3DVERTEXELEMENT9* e = elementOf(h, kSkinUsageNormal, 0); e && t.normals)
        _rpD3D9VertexDeclarationInstV3d(e->Type, base + e->Offset, t.normals, n, stride);
    RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    // Colours are converted mesh by mesh, not in one run, because the converter's result becomes
    // that mesh's own vertexAlpha, which SkinRender reads to choose blending.
    if (const D3DVERTEXELEMENT9* e = elementOf(h, kSkinUsageColour, 0); e && g.preLitLum)
        for (uint32_t i = 0; i < h.numMeshes; ++i)
            if (d[i].minVert + d[i].numVertices <= n)
                d[i].vertexAlpha =
                    uint32_t(_rpD3D9VertexDeclarationInstColor(base + e->Offset + size_t(d[i].minVert) * stride,
                                                               g.preLitLum + d[i].minVert, d[i].numVertices, stride));
    for (int i = 0; i < g.numTexCoordSets && i < 8; ++i)
        if (const D3DVERTEXELEMENT9* e = elementOf(h, kSkinUsageTexCoord, uint8_t(i)); e && g.texCoords[i])
            _rpD3D9VertexDeclarationInstV2d(e->Type, base + e->Offset, reinterpret_cast<const RwV2d*>(g.texCoords[i]),
                                            n, stride);
    // The skin can cover fewer vertices than the stream holds; the smaller count bounds both the
    // skin reads and the stream writes.
    const uint32_t skinned = std::min(n, uint32_t(sk.vertexCount));
    if (const D3DVERTEXELEMENT9* e = elementOf(h, kUsageWeights, 0))
        for (uint32_t v = 0; v < skinned; ++v)
            skinWeightsToBytes(&sk.vertexBoneWeights[size_t(v) * 4], base + size_t(v) * stride + e->Offset);
    if (const D3DVERTEXELEMENT9* e = elementOf(h, kUsageIndices, 0))
        for (uint32_t v = 0; v < skinned; ++v) {
            // Four bone numbers share one word, lowest byte first: 0x00000305 means bones 5, 3, 0
            // and 0. Each is replaced by its slot from the plan, since the palette is addressed by
            // slot and not by bone number.
            const uint32_t packed = sk.vertexBoneIndices[v];
            uint8_t* out = base + size_t(v) * stride + e->Offset;
            for (int k = 0; k < 4; ++k)
                out[k] = plan.boneSlots[(packed >> (8 * k)) & 0xFF];
        }
}

// States 1, 3, 4 and 6 are written in both cases, so switching between textured and untextured
// meshes replaces them. States 2 and 5 are written only for a texture and otherwise keep their
// last value.
void setTextureStage(bool textured)
{
    if (textured) {
        RwD3D9SetTextureStageState(0, 1, 4);
        RwD3D9SetTextureStageState(0, 2, 2);
        RwD3D9SetTextureStageState(0, 3, 0);
        RwD3D9SetTextureStageState(0, 4, 4);
        RwD3D9SetTextureStageState(0, 5, 2);
    } else {
        RwD3D9SetTextureStageState(0, 1, 3);
        RwD3D9SetTextureStageState(0, 3, 0);
        RwD3D9SetTextureStageState(0, 4, 3);
    }
    RwD3D9SetTextureStageState(0, 6, 0);
}

// Expects ArmarGpu to have bound the program already. Without an index buffer the base index
// serves as the first vertex to draw.
void drawGpu(const RxD3D9ResEntryHeader& h, const RxD3D9InstanceData& d)
{
    if (h.indexBuffer)
        _rwD3D9DrawIndexedPrimitive(h.primType, INT(d.baseIndex), 0, d.numVertices, d.startIndex, d.numPrimitives);
    else
        _rwD3D9DrawPrimitive(h.primType, d.baseIndex, d.numPrimitives);
}

// The mesh skinned into the scratch copy of the whole stream and drawn from
// the geometry's own indices; nothing is drawn when the copy cannot be made.
void drawCpu(const RxD3D9ResEntryHeader& h, const RpGeometry& g, const RpSkin& sk, const RpSkinPlan& plan,
             const RpMesh& mesh)
{
    // A skinning program left from an earlier mesh would skin these vertices a second time. With
    // no program bound, the transform-and-light hook is free to choose its own for the draw.
    _rwD3D9SetVertexShader(0);
    rwgpuSetProgram(0, 0);
    const RxD3D9VertexStream& s = h.vertexStream[0];
    const size_t bytes = size_t(s.stride) * h.totalNumVertex;
    Skin& st = skin();
    if (st.scratch.size() < bytes)
        st.scratch.resize(bytes);
    void* p = nullptr;
    if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, uint32_t(bytes), &p, 0x10) != 0 || !p)
        return;
    // The whole stream is copied so that colours, texture coordinates and vertices beyond the
    // skin's count pass through unchanged; only positions and normals are overwritten below.
    std::memcpy(st.scratch.data(), p, bytes);
    _rwBgfxBufferUnlock(s.vertexBuffer);
    const D3DVERTEXELEMENT9* normal = elementOf(h, kSkinUsageNormal, 0);
    const RpMorphTarget& t = g.morphTarget[0];
    const uint32_t skinned = std::min(h.totalNumVertex, uint32_t(sk.vertexCount));
    // Skinning starts from the morph target's own vertices, never from the copy. If there are
    // none, the copied positions are drawn as they are.
    for (uint32_t v = 0; v < skinned && t.verts; ++v) {
        uint8_t* out = st.scratch.data() + size_t(v) * s.stride;
        RwV3d position{}, n{};
        const bool withNormal = normal && t.normals;
        skinCpuVertice(&plan, palette(), sk.vertexBoneIndices[v], &sk.vertexBoneWeights[size_t(v) * 4], &t.verts[v],
                       withNormal ? &t.normals[v] : nullptr, &position, withNormal ? &n : nullptr);
        // Position is written at offset 0 because layoutOf always places it first; the normal
        // needs its declared offset.
        std::memcpy(out, &position, sizeof(position));
        if (withNormal)
            std::memcpy(out + normal->Offset, &n, sizeof(n));
    }
    // Type 5 is a strip, where each index after the second adds a triangle: 12 indices give 10
    // triangles, against 4 in a list. The test for two indices keeps the unsigned subtraction from
    // wrapping.
    const uint32_t primitives =
        h.primType == 5 ? (mesh.numIndices >= 2 ? mesh.numIndices - 2 : 0) : mesh.numIndices / 3;
    _rwD3D9DrawIndexedPrimitiveUP(h.primType, 0, h.totalNumVertex, primitives, mesh.indices, st.scratch.data(),
                                  s.stride);
    ++st.draws.cpu;
}

// Fills the shared palette from the hierarchy's matrices. A false result sends SkinRender to the
// default callback, which draws the atomic without this file's skinning.
bool buildPalette(RpAtomic* atomic, const RpSkin& sk, const RpSkinPlan& plan, RpHAnimHierarchy* hierarchy)
{
    if (hierarchy->flags & kHierarchyLocalSpace) {
        // Here the matrices are used with no correction, and the parent frame's matrix becomes the
        // world transform in place of the atomic's.
        if (!skinPaleta(&sk, &plan, hierarchy->pMatrixArray, hierarchy->numNodes, nullptr, palette()))
            return false;
        if (hierarchy->parentFrame)
            RwD3D9SetTransformWorld(RwFrameGetLTM(hierarchy->parentFrame));
        return true;
    }
    // Otherwise the inverse of the atomic's own matrix goes into the palette, to cancel the world
    // transform that is applied again when drawing. An atomic without a frame has nothing to
    // cancel and passes null.
    RwMatrix inverse{};
    RwFrame* frame = static_cast<RwFrame*>(atomic->object.object.parent);
    if (frame)
        RwMatrixInvert(&inverse, RwFrameGetLTM(frame));
    return skinPaleta(&sk, &plan, hierarchy->pMatrixArray, hierarchy->numNodes, frame ? &inverse : nullptr, palette());
}

// The skinned atomic whose toon body is being drawn, for its meshes' draws.
struct SkinToon {
    // These pointers are borrowed, and are valid only while SkinRender is inside
    // BgfxToonRenderBody.
    const RpGeometry* geometry = nullptr;
    const RpSkin* skin = nullptr;
    // Also marks whether a toon body is in progress: SkinToonMesh draws nothing while it is null.
    const RpSkinPlan* plan = nullptr;
    bool gpuAllowed = false;
    bool lighting = false;
    uint32_t flags = 0;
};

SkinToon& skinToon()
{
    static SkinToon t;
    return t;
}

} // namespace bgfxskin_detail

using namespace bgfxskin_detail;

// Draws one mesh on behalf of the toon body. The callback receives only the header and the mesh,
// so the skin, plan and flags come from skinToon().
void SkinToonMesh(void* header, const RxD3D9InstanceData* d)
{
    auto* h = static_cast<RxD3D9ResEntryHeader*>(header);
    const SkinToon& t = skinToon();
    if (!h || !d || !t.plan)
        return;
    // Lit by its own material, as the other skinned meshes are: the uniform's stages keep the lit alpha,
    // which would otherwise be whatever was drawn lit before.
    if (t.lighting && d->material)
        RwD3D9SetSurfaceProperties(&d->material->surfaceProps, &d->material->color, t.flags);
    if (t.gpuAllowed && ArmarGpu(*h, *t.plan, palette())) {
        drawGpu(*h, *d);
        ++skin().draws.gpu;
        return;
    }
    // The position in the header's mesh array selects the geometry's matching mesh, so d must
    // point into that same array and not at a copy.
    const auto index = uint32_t(d - BgfxResEntryMeshes(h));
    if (t.geometry->mesh && index < t.geometry->mesh->numMeshes)
        drawCpu(*h, *t.geometry, *t.skin, *t.plan, rpMeshHeaderGetMeshes(t.geometry->mesh)[index]);
}

bool ArmarGpu(const RxD3D9ResEntryHeader& h, const RpSkinPlan& plan, const RwMatrix* pal)
{
    Skin& s = skin();
    RwvsState& d = s.descriptor;
    const RwGpuShadow* sh = rwgpuGetShadow();
    // The descriptor starts from the current device state, so materials, textures and render
    // states must be set before this call. The vertex inputs are then cleared and taken from the
    // declaration instead.
    rwvsEstadoDesdeSombra(sh, &d);
    d.color0 = d.normalsIn = d.texCoordSets = d.weightList = d.bones = 0;
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h.vertexDeclaration, &n);
    for (uint32_t i = 0; e && i + 1 < n; ++i) {
        // Only texture sets 0 and 1 are counted; any further sets in the stream are ignored by the
        // program.
        if (e[i].Usage == kSkinUsageColour && e[i].UsageIndex == 0)
            d.color0 = 1;
        else if (e[i].Usage == kSkinUsageNormal)
            d.normalsIn = 1;
        else if (e[i].Usage == kSkinUsageTexCoord && e[i].UsageIndex <= 1)
            ++d.texCoordSets;
    }
    d.weightList = plan.weightsPerVertex;
    d.bones = plan.paletteSize;
    // A matrix takes 64 bytes, so 20 bones copy 1280. The smaller of palette and array size keeps
    // the copy inside the descriptor.
    std::memcpy(d.boneMatrices, pal, std::min<size_t>(plan.paletteSize, std::size(d.boneMatrices)) * 64);
    const float depth[4] = {sh->viewport.minZ, sh->viewport.maxZ, float(sh->render[RWGPU_RS_DEPTHBIAS]), 0.0f};
    char message[160] = {};
    uint32_t key = 0;
    // When the context is not open this counts as a failure too, reported with key 0 and an empty
    // message.
    if (s.contextOpen && rwvsRwgpuAplicarZ(&s.context, &d, depth, &key, message, sizeof(message)))
        return true;
    if (s.failures++ < kFailuresPrinted)
        std::fprintf(stderr, "skin_bgfx: va por CPU, descriptor 0x%08x: %s\n", key, message);
    return false;
}

BgfxSkinDraws BgfxSkinDrawCounts()
{
    return skin().draws;
}

extern "C" {

int32_t _rpSkinBgfxOpen(void)
{
    Skin& s = skin();
    if (!rwvsRwgpuIniciar(&s.context, &Cargar, nullptr)) {
        // A start that failed part way is ended here, because contextOpen is still false and
        // _rpSkinBgfxClose would pass over it.
        rwvsRwgpuTerminar(&s.context);
        return 0;
    }
    s.contextOpen = true;
    s.draws = {};
    RxPipeline* p = RxPipelineCreate();
    uint32_t first = 0;
    if (p)
        p->pluginId = kSkinPipelineId;
    // Each step runs only if the one before succeeded. On failure the pipeline is destroyed here;
    // s.pipeline has not been set yet, so the close that follows ends the context without
    // destroying it twice.
    if (!p || !RxPipelineLock(p) ||
        !RxLockedPipeAddFragment(p, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr) ||
        !RxLockedPipeUnlock(p)) {
        if (p)
            _rxPipelineDestroy(p);
        _rpSkinBgfxClose();
        return 0;
    }
    RxPipelineNode* node = RxPipelineFindNodeByName(p, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr);
    RxD3D9AllInOneSetInstanceCallBack(node, &SkinInstance);
    RxD3D9AllInOneSetRenderCallBack(node, &SkinRender);
    s.pipeline = p;
    return 1;
}

// Every resource is tested and then reset, so closing twice, or after a failed open, does nothing
// more. The draw counts stay readable until the next open.
void _rpSkinBgfxClose(void)
{
    Skin& s = skin();
    if (s.pipeline)
        _rxPipelineDestroy(s.pipeline);
    s.pipeline = nullptr;
    if (s.contextOpen)
        rwvsRwgpuTerminar(&s.context);
    s.contextOpen = false;
    for (auto& b : s.profiles)
        std::vector<uint8_t>().swap(b);
    s.blobs.clear();
    std::vector<uint8_t>().swap(s.scratch);
}

RxPipeline* RpSkinGetD3D9Pipeline(int32_t type)
{
    // Skin types 1 to 4 share the one pipeline. Other types get null, and so does every type while
    // the module is closed.
    return type >= 1 && type <= 4 ? skin().pipeline : nullptr;
}

// Fills or refreshes the entry's vertex stream. The first time, firstInstancing creates the
// buffer; later calls rewrite the existing one. It answers 0 when there is no skin plan or no
// buffer to write.
int32_t SkinInstance(void* object, RxD3D9ResEntryHeader* h, int32_t reinstance)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    RpGeometry* g = atomic->geometry;
    RpSkin* sk = g ? RpSkinGeometryGetSkin(g) : nullptr;
    RpSkinPlan* plan = sk ? _rpSkinGetOrMakePlan(sk) : nullptr;
    if (!plan)
        return 0;
    if (!reinstance && !firstInstancing(*g, *plan, *h))
        return 0;
    // An unchanged geometry needs no rewrite, since its stream holds unskinned vertices and a new
    // pose alters only the palette.
    if (reinstance && g->lockedSinceLastInst == 0)
        return 1;
    RxD3D9VertexStream& s = h->vertexStream[0];
    void* p = nullptr;
    if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, s.stride * h->totalNumVertex, &p, 0x800) != 0 || !p)
        return 0;
    writeVertices(*g, *sk, *plan, *h, static_cast<uint8_t*>(p));
    _rwBgfxBufferUnlock(s.vertexBuffer);
    return 1;
}

void SkinRender(RwResEntry* entry, void* object, uint8_t type, uint32_t flags)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    RpGeometry* g = atomic->geometry;
    RpSkin* sk = g ? RpSkinGeometryGetSkin(g) : nullptr;
    RpSkinPlan* plan = sk ? _rpSkinGetOrMakePlan(sk) : nullptr;
    RpHAnimHierarchy* hierarchy = RpSkinAtomicGetHAnimHierarchy(atomic);
    // buildPalette comes last in the test because it needs both the plan and the hierarchy.
    if (!plan || !hierarchy || !buildPalette(atomic, *sk, *plan, hierarchy)) {
        _rxD3D9DefaultRenderCallback(entry, object, type, flags);
        return;
    }
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    _rwD3D9SetPixelShader(0);
    _rwD3D9EnableClippingIfNeeded(object, type);
    if (h->indexBuffer)
        _rwD3D9SetIndices(h->indexBuffer);
    _rwD3D9SetStreams(&h->vertexStream[0], int32_t(h->useOffsets));
    _rwD3D9SetVertexDeclaration(h->vertexDeclaration);
    DWORD lighting = 0;
    RwD3D9GetRenderState(kSkinRsLighting, &lighting);
    // The toon skin type draws its body the toon way, each mesh skinned.
    if (RpSkinAtomicGetType(atomic) == kSkinTypeToon && RpToonGeometryGetToonGeo(g) != nullptr) {
        // Must be set before the toon body runs and cleared straight after it, so that no pointer
        // to this atomic's data is kept.
        skinToon() = {g, sk, plan, plan->paletteSize <= rpSKINGPUMAXBONES, lighting != 0, flags};
        BgfxToonRenderBody(h, atomic, flags, &SkinToonMesh);
        skinToon() = {};
        rwgpuSetProgram(0, 0);
        return;
    }
    // With neither lighting nor prelight colours, the mesh is left to the default callback.
    if (!lighting && !(flags & kSkinFlagPrelit)) {
        _rxD3D9DefaultRenderCallback(entry, object, type, flags);
        return;
    }
    const bool gpuAllowed = plan->paletteSize <= rpSKINGPUMAXBONES;
    bool vertexAlpha = _rwD3D9RenderStateIsVertexAlphaEnable() != 0;
    // Matches neither 0 nor 1, so the first mesh always sets the texture stage.
    int previousTextured = -1;
    const RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    RpMesh* meshes = g->mesh ? rpMeshHeaderGetMeshes(g->mesh) : nullptr;
    for (uint32_t i = 0; i < h->numMeshes; ++i) {
        const RpMaterial* m = d[i].material;
        // A mesh without a material is treated as opaque white; only its vertex colours can then
        // ask for blending.
        const RwRGBA colour = m ? m->color : RwRGBA{255, 255, 255, 255};
        const bool wantAlpha = colour.alpha != 255 || d[i].vertexAlpha;
        if (wantAlpha != vertexAlpha) {
            _rwD3D9RenderStateVertexAlphaEnable(wantAlpha);
            vertexAlpha = wantAlpha;
        }
        if (lighting && m)
            RwD3D9SetSurfaceProperties(&m->surfaceProps, &m->color, flags);
        const bool textured = (flags & (kSkinFlagTextured | kSkinFlagTextured2)) && m && m->texture;
        RwD3D9SetTexture(textured ? m->texture : nullptr, 0);
        if (int(textured) != previousTextured)
            setTextureStage(textured);
        previousTextured = int(textured);
        // Armed again for each mesh, after its material, blending and texture are set, because the
        // descriptor is read from the device state of that moment.
        if (gpuAllowed && ArmarGpu(*h, *plan, palette())) {
            drawGpu(*h, d[i]);
            ++skin().draws.gpu;
        } else if (meshes && i < g->mesh->numMeshes) {
            drawCpu(*h, *g, *sk, *plan, meshes[i]);
        }
    }
    // Unbinds the last skinning program; left bound, it would make the transform-and-light hook
    // stand aside for the next ordinary draw.
    rwgpuSetProgram(0, 0);
}

} // extern "C"
