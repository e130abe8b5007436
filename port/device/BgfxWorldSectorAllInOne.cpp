// The world-sector all-in-one node body, its default instance callback (one
// static stream laid out from the world's flags) and lighting callback.
#include "port/device/BgfxWorldSectorAllInOne.h"

#include <cstddef>
#include <vector>

#include "engine/RpLight.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwEngine.h"
#include "engine/RwResources.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxDeviceLights.h"
#include "port/device/BgfxPlatformPipelines.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"

namespace bgfxworldsectorallinone_detail {

// Draws one world sector per node call: it finds or builds the sector's instanced entry, sets up
// its lights and passes the entry to the render callback. Building goes through the instance
// callback, which derives a vertex layout from the current world's flags, creates the declaration
// and buffer, and fills the buffer while it is locked. The callbacks live in the node's private
// data, and installDefaults puts the default ones there. Layout, lighting and rendering depend on
// the flags of the engine's current world, so that world must be set before the node runs.
constexpr uint8_t kSectorType = 255;
constexpr uint32_t kWorldTextured = 0x04;
constexpr uint32_t kWorldPrelit = 0x08;
constexpr uint32_t kWorldNormals = 0x10;
constexpr uint32_t kWorldLight = 0x20;
constexpr uint32_t kWorldTextured2 = 0x80;
// With this flag the sector's entry is taken as it is, with no serial number check and no rebuild.
constexpr uint32_t kWorldNative = 0x01000000;
// With this flag the node stops once the entry exists, before lighting and rendering.
constexpr uint32_t kWorldNativeInstance = 0x02000000;
constexpr uint32_t kUsageTangents = 0x10000;
constexpr DWORD kRsNormalizeNormals = 143;
constexpr uint8_t kTypeFloat2 = 1;
constexpr uint8_t kTypeFloat3 = 2;
constexpr uint8_t kTypeColour = 4;
constexpr uint8_t kUsagePosition = 0, kUsageNormal = 3, kUsageTexCoord = 5, kUsageTangent = 6, kUsageColour = 10;

BgfxAllInOneCallbacks* callbacksOf(RxPipelineNode* node)
{
    return node ? static_cast<BgfxAllInOneCallbacks*>(node->privateData) : nullptr;
}

// Runs as the node's init method. The initialiser is positional, so its order must match the
// struct's fields; the second callback is left null.
int32_t installDefaults(RxPipelineNode* node)
{
    if (BgfxAllInOneCallbacks* c = callbacksOf(node))
        *c = BgfxAllInOneCallbacks{&D3D9WorldSectorDefaultInstanceCallback, nullptr,
                                   &D3D9WorldSectorDefaultLightingCallback, &_rxD3D9DefaultRenderCallback};
    return 1;
}

uint32_t currentWorldFlags()
{
    const auto* world = RwEngineInstance ? static_cast<const RpWorld*>(RwEngineInstance->currentWorld) : nullptr;
    return world ? world->flags : 0;
}

// The members from normal to tangent are byte offsets within a vertex, and -1 marks an element the
// layout does not have. Position has no member because it is added first, at offset 0.
struct SectorLayout {
    std::vector<D3DVERTEXELEMENT9> elements;
    uint32_t stride = 0;
    uint16_t lockFlags = 0;
    int32_t normal = -1, colour = -1, uv0 = -1, uv1 = -1, tangent = -1;
};

// Appends elements in a fixed order, each starting where the stride stands. Normals, prelight and
// one texture set give offsets 12, 24 and 28 and a stride of 36, with lock flags 2 | 4 | 8 | 0x10
// = 0x1E.
SectorLayout layoutOf(const RpWorldSector& sector, uint32_t worldFlags)
{
    SectorLayout l;
    auto add = [&l](uint8_t type, uint8_t usage, uint8_t index, uint16_t lock) {
        const auto offset = int32_t(l.stride);
        l.elements.push_back({0, uint16_t(l.stride), type, 0, usage, index});
        l.stride += D3D9VertexTypeSize[type];
        l.lockFlags |= lock;
        return offset;
    };
    add(kTypeFloat3, kUsagePosition, 0, 2);
    if (worldFlags & kWorldNormals)
        l.normal = add(kTypeFloat3, kUsageNormal, 0, 4);
    if (worldFlags & kWorldPrelit)
        l.colour = add(kTypeColour, kUsageColour, 0, 8);
    // The two-texture flag alone also adds set 0, so set 1 does not appear without it.
    if (worldFlags & (kWorldTextured | kWorldTextured2))
        l.uv0 = add(kTypeFloat2, kUsageTexCoord, 0, 0x10);
    if (worldFlags & kWorldTextured2)
        l.uv1 = add(kTypeFloat2, kUsageTexCoord, 1, 0x20);
    if (RpD3D9WorldSectorGetUsageFlags(&sector) & kUsageTangents)
        l.tangent = add(kTypeFloat3, kUsageTangent, 0, 0);
    // Stream 255 is Direct3D's end marker; the declaration is passed as a bare pointer, so this
    // element ends the list.
    l.elements.push_back({255, 0, kD3DDeclTypeUnused, 0, 0, 0});
    return l;
}

void writeSector(const RpWorldSector& sector, const SectorLayout& l, RxD3D9ResEntryHeader& h, uint8_t* base)
{
    const uint32_t n = h.totalNumVertex;
    const uint32_t stride = l.stride;
    _rpD3D9VertexDeclarationInstV3d(kTypeFloat3, base, sector.vertices, n, stride);
    if (l.normal >= 0 && sector.normals)
        _rpD3D9VertexDeclarationInstV3dComp(kTypeFloat3, base + l.normal, sector.normals, n, stride);
    // Colours are written mesh by mesh, unlike the other elements, because each mesh needs its own
    // vertexAlpha. A mesh whose vertex range passes the sector's count is skipped and keeps 0.
    RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    for (uint32_t i = 0; i < h.numMeshes; ++i) {
        d[i].vertexAlpha = 0;
        if (l.colour >= 0 && sector.preLitLum && d[i].minVert + d[i].numVertices <= n)
            d[i].vertexAlpha =
                uint32_t(_rpD3D9VertexDeclarationInstColor(base + l.colour + size_t(d[i].minVert) * stride,
                                                           sector.preLitLum + d[i].minVert, d[i].numVertices, stride));
    }
    if (l.uv0 >= 0 && sector.texCoords[0])
        _rpD3D9VertexDeclarationInstV2d(kTypeFloat2, base + l.uv0, reinterpret_cast<const RwV2d*>(sector.texCoords[0]),
                                        n, stride);
    if (l.uv1 >= 0 && sector.texCoords[1])
        _rpD3D9VertexDeclarationInstV2d(kTypeFloat2, base + l.uv1, reinterpret_cast<const RwV2d*>(sector.texCoords[1]),
                                        n, stride);
    // Tangents follow the last texture set in the layout: set 1 when there are two, else set 0.
    const RwTexCoords* lastSet = l.uv1 >= 0 ? sector.texCoords[1] : sector.texCoords[0];
    if (l.tangent >= 0 && lastSet)
        _rpD3D9VertexDeclarationInstTangent(kTypeFloat3, base + l.tangent, sector.vertices, nullptr, sector.normals,
                                            reinterpret_cast<const RwV2d*>(lastSet), &h, stride);
}

// The sector's entry, reused while its serial number holds, else rebuilt;
// null when instancing failed.
RwResEntry* entryOf(RpWorldSector* sector, const BgfxAllInOneCallbacks& cb, uint32_t worldFlags)
{
    RwResEntry* entry = sector->repEntry;
    if (worldFlags & kWorldNative)
        return entry;
    if (entry && BgfxResEntryHeader(entry)->serialNumber == sector->mesh->serialNum) {
        // A non-null link means the entry sits in a list, so its use is recorded there.
        if (entry->link.next)
            RwResourcesMarkResEntryUsed(entry);
        return entry;
    }
    BgfxD3D9FreeResEntry(entry, &sector->repEntry);
    return _rxD3D9Instance(sector, sector, kSectorType, &sector->repEntry, sector->mesh, cb.instance,
                           (worldFlags & kWorldNativeInstance) != 0);
}

// Returns 1 when there is nothing to draw and 0 when instancing failed. The vertex and mesh checks
// come first because entryOf reads the mesh header without testing it.
int32_t sectorNode(RxPipelineNode* self, const RxPipelineNodeParam* params)
{
    auto* sector = params ? static_cast<RpWorldSector*>(params->dataParam) : nullptr;
    if (!sector || sector->numVertices == 0 || !sector->mesh || sector->mesh->numMeshes == 0)
        return 1;
    const BgfxAllInOneCallbacks cb = *callbacksOf(self);
    const uint32_t worldFlags = currentWorldFlags();
    RwResEntry* entry = entryOf(sector, cb, worldFlags);
    // A native sector without an entry has nothing to draw, which counts as success; for the
    // others a null entry is a failure.
    if (!entry)
        return (worldFlags & kWorldNative) ? 1 : 0;
    if (worldFlags & kWorldNativeInstance)
        return 1;
    if (cb.lighting)
        cb.lighting(sector);
    RwD3D9SetTransformWorld(nullptr);
    RwD3D9SetRenderState(kRsNormalizeNormals, 0);
    if (cb.render)
        cb.render(entry, sector, kSectorType, worldFlags);
    return 1;
}

RxNodeDefinition& definition()
{
    // Built on the first call and kept for the program's life, so each caller gets the same
    // address.
    static RxNodeDefinition d = [] {
        RxNodeDefinition n{};
        n.name = "nodeD3D9WorldSectorAllInOne.csl";
        n.nodeMethods.nodeBody = &sectorNode;
        n.nodeMethods.pipelineNodeInit = &installDefaults;
        n.pipelineNodePrivateDataSize = sizeof(BgfxAllInOneCallbacks);
        return n;
    }();
    return d;
}

} // namespace bgfxworldsectorallinone_detail

using namespace bgfxworldsectorallinone_detail;

extern "C" {

RxNodeDefinition* RxNodeDefinitionGetD3D9WorldSectorAllInOne(void)
{
    return &definition();
}

// Fills the header's first stream. The meshes' minVert and numVertices must already be set, as the
// base indices and the colour pass read them.
int32_t D3D9WorldSectorDefaultInstanceCallback(void* object, RxD3D9ResEntryHeader* h, int32_t)
{
    auto* sector = static_cast<RpWorldSector*>(object);
    h->totalNumVertex = sector->numVertices;
    const SectorLayout l = layoutOf(*sector, currentWorldFlags());
    RwD3D9CreateVertexDeclaration(l.elements.data(), &h->vertexDeclaration);
    RxD3D9VertexStream& s = h->vertexStream[0];
    s.stride = l.stride;
    s.geometryFlags = l.lockFlags;
    if (!RwD3D9CreateVertexBuffer(s.stride, s.stride * h->totalNumVertex, &s.vertexBuffer, &s.offset))
        return 0;
    s.managed = 1;
    h->useOffsets = 0;
    RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    // The buffer may start inside a larger one, so its byte offset is turned into vertices: offset
    // 720, stride 36 and minVert 10 give 20 + 10 = 30. The offset must be a multiple of the
    // stride.
    for (uint32_t i = 0; i < h->numMeshes; ++i)
        d[i].baseIndex = s.offset / s.stride + d[i].minVert;
    void* p = nullptr;
    if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, s.stride * h->totalNumVertex, &p, 0x800) != 0)
        return 0;
    writeSector(*sector, l, *h, static_cast<uint8_t*>(p));
    _rwBgfxBufferUnlock(s.vertexBuffer);
    return 1;
}

void D3D9WorldSectorDefaultLightingCallback(void* object)
{
    auto* sector = static_cast<RpWorldSector*>(object);
    int32_t lit = 0;
    // A set flag also proves that RwEngineInstance is not null, since currentWorldFlags returns 0
    // without it.
    if (sector && (currentWorldFlags() & kWorldLight)) {
        lit = _rwD3D9LightsGlobalEnable(LightLightsWorld);
        ++RwEngineInstance->lightFrameCount;
        RwLinkList* ties = &sector->lightsInWorldSector;
        for (RwLLLink* k = rwLinkListGetFirstLLLink(ties); k != rwLinkListGetTerminator(ties); k = k->next) {
            // The list links sit inside the ties, so the member's offset leads from the link back
            // to its tie.
            RpLight* light = rwLLLinkGetData<RpLightTie>(k, offsetof(RpLightTie, lightInWorldSector))->light;
            if (light && (light->object.object.objectFlags & LightLightsWorld))
                lit |= _rwD3D9LightLocalEnable(light);
        }
    }
    // Called for unlit sectors too, with 0, so that the lighting choice of an earlier draw does
    // not carry over.
    _rwD3D9LightsEnable(lit, -1);
}

} // extern "C"
