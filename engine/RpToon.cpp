// Toon rendering: inks, paints, the toon data and material extension with
// their chunks, and the atomic render callbacks.
#include "engine/RpToon.h"

#include "engine/RwPluginOffset.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpLight.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToonEdge.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwDevice.h"
#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"
#include "engine/RwVectorOps.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

// All three pointers stay null until _rpToonAtomicPipelinesAttach succeeds on an atomic that has
// toon data. It writes the same three values on every success, and ToonClose leaves them as they
// are.
RpToonAtomicRenderCallBack RpQelToonDefaultCallBack = nullptr;
RpToonAtomicRenderCallBack RpQelToonEdgeTwoSideCallBack = nullptr;
RpToonAtomicRenderCallBack RpQelToonNotEdgeTwoSideCallBack = nullptr;
// toonAimLightDirection rewrites only the top three entries of the first column. That column
// starts at zero, so until a light has been found the matrix carries no light direction.
// toonShadedDraw passes the matrix by pointer, so its readers see the latest values.
float RpToonLightDirectionMatrix[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

namespace {

constexpr uint32_t toonHint = 0x3012E;
// Byte offsets of the toon pointer inside a geometry, a world sector and a material, filled in by
// RpToonPluginAttach. The public getters take a negative offset to mean that the extension is not
// registered and return null.
RwPluginOffset toonGeometryOffset;
RwPluginOffset toonSectorOffset;
RwPluginOffset toonMaterialOffset;
// Counts nested opens, so that the pipelines and edge renderer are set up on the first ToonOpen
// and torn down on the matching last ToonClose.
int32_t toonOpenCount = 0;
RpToonMeshDrawCallBack toonMeshDraw = nullptr;
RpToonMeshVertexAlphaCallBack toonMeshVertexAlpha = nullptr;
RxPipeline* toonAtomicPipeline = nullptr;
RxPipeline* toonSectorPipeline = nullptr;

void toonStage(unsigned stage, unsigned state, unsigned value)
{
    rwgpuSetState(RWGPU_KIND_STAGE, stage, state, value);
}

// Prepares stage 0 for a flat paint and then hands the mesh to toonMeshDraw. The colour comes from
// the texture factor and not from the vertices, which is why toonFlatClose has to follow once the
// flat run ends.
void toonFlatDraw(void* header, const RpMesh* mesh, uint32_t flags)
{
    const RpMaterial* material = mesh->material;
    // Without the modulate flag, or without a material, the factor is opaque white, and
    // multiplying a texture by it leaves the texture unchanged.
    const uint32_t factor =
        (flags & rpTOONRENDERMODULATE) && material ? _rpToonD3DColour(material->color) : 0xFFFFFFFFu;
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_TEXTUREFACTOR, factor);
    if ((flags & (rpTOONRENDERTEXTURED | rpTOONRENDERTEXTURED2)) && material && material->texture) {
        toonStage(0, RWGPU_TSS_TEXCOORDINDEX, 0);
        toonStage(0, RWGPU_TSS_COLOROP, RWGPU_TOP_MODULATE);
        toonStage(0, RWGPU_TSS_COLORARG1, RWGPU_TA_TEXTURE);
        toonStage(0, RWGPU_TSS_COLORARG2, RWGPU_TA_TFACTOR);
        toonStage(0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_MODULATE);
        toonStage(0, RWGPU_TSS_ALPHAARG1, RWGPU_TA_TEXTURE);
    } else {
        // With no usable texture both operations select argument 2, so the mesh takes the plain
        // factor colour. A material whose texture is null lands here even when a textured flag is
        // set.
        rwgpuSetTexture(0, 0);
        toonStage(0, RWGPU_TSS_COLOROP, RWGPU_TOP_SELECTARG2);
        toonStage(0, RWGPU_TSS_COLORARG2, RWGPU_TA_TFACTOR);
        toonStage(0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_SELECTARG2);
        toonStage(0, RWGPU_TSS_ALPHAARG2, RWGPU_TA_TFACTOR);
    }
    // With no callback installed the states are still set but the mesh is not drawn by this
    // function.
    if (toonMeshDraw)
        toonMeshDraw(header, mesh, flags);
}

// Points the second arguments back at the vertex diffuse colour. Left on the texture factor, later
// draws that use argument 2 would take the last flat mesh's constant colour.
void toonFlatClose()
{
    toonStage(0, RWGPU_TSS_COLORARG2, RWGPU_TA_DIFFUSE);
    toonStage(0, RWGPU_TSS_ALPHAARG2, RWGPU_TA_DIFFUSE);
}

// Gathers what the material's render callback needs and passes it on by pointer. The block lives
// on the stack, so it is valid only during the call. A mesh without a material gets no callback.
void toonShadedDraw(void* header, const RpMesh* mesh, uint32_t flags, RpToonPaint* paint)
{
    RpMaterial* material = mesh->material;
    RpQelMaterialExt* ext = material ? _rpQelMaterialExtOf(material) : nullptr;
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of RpToonShadeParams. Without a material extension the emblem texture and both
    // colour pointers are null.
    RpToonShadeParams params{material,
                             header,
                             mesh,
                             flags,
                             paint->gradient,
                             ext ? ext->emblemTexture : nullptr,
                             RpToonLightDirectionMatrix,
                             ext ? &ext->skinColor : nullptr,
                             ext ? &ext->dogiColor : nullptr};
    if (material)
        RpQelMaterialExecuteRenderCB(&params);
}

// Puts stage 0 back to texture times diffuse with plain coordinates, then unbinds and disables
// stage 1. A flat mesh drawn next sets only some stage 0 states, so a transform or second stage
// left over from shading would otherwise affect it.
void toonShadedClose()
{
    toonStage(0, RWGPU_TSS_TEXTURETRANSFORMFLAGS, 0);
    toonStage(0, RWGPU_TSS_COLOROP, RWGPU_TOP_MODULATE);
    toonStage(0, RWGPU_TSS_COLORARG1, RWGPU_TA_TEXTURE);
    toonStage(0, RWGPU_TSS_COLORARG2, RWGPU_TA_DIFFUSE);
    toonStage(0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_MODULATE);
    toonStage(0, RWGPU_TSS_ALPHAARG1, RWGPU_TA_TEXTURE);
    toonStage(0, RWGPU_TSS_ALPHAARG2, RWGPU_TA_DIFFUSE);
    toonStage(0, RWGPU_TSS_TEXCOORDINDEX, 0);
    rwgpuSetTexture(1, 0);
    toonStage(1, RWGPU_TSS_COLOROP, RWGPU_TOP_DISABLE);
    toonStage(1, RWGPU_TSS_ALPHAOP, RWGPU_TOP_DISABLE);
    toonStage(1, RWGPU_TSS_TEXCOORDINDEX, 1);
    if (RwEngineInstance && RwEngineInstance->device.renderStateSet)
        RwEngineInstance->device.renderStateSet(12, nullptr);
}

// Clears the whole buffer first and copies at most rpTOONINKNAMELENGTH - 1 characters, so the name
// is cut if too long and still ends in a zero. A null name gives an empty one. The zeroed tail
// also matters because names are written to streams as whole blocks.
void toonCopyName(char (&out)[rpTOONINKNAMELENGTH], const char* name)
{
    std::memset(out, 0, sizeof out);
    if (name)
        std::memcpy(out, name, strnlen(name, rpTOONINKNAMELENGTH - 1));
}

// The last refused geometry and material texts; the loading thread reads models too.
std::mutex toonErrorMutex;
std::string toonGeometryError;
std::string toonPaintError;

// Keeps the text for the public getters, prints it to the debug stream and raises a bad-version
// error. The two locks are taken one after the other and not nested, so no lock order arises
// between them.
void toonReportVersion(const char* text, std::string& kept)
{
    {
        std::lock_guard<std::mutex> lock(toonErrorMutex);
        kept = text;
    }
    RWS::debug_ostream& out = RWS::cdbg();
    {
        std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
        out << text << "\n";
        out.flush();
    }
    RwError error{static_cast<int32_t>(rwID_TOONPLUGIN), E_RW_BADVERSION};
    RwErrorSet(&error);
}

// A sector's box is inside the frustum when all of its corners are.
bool toonBoxInside(const RwCamera* camera, const RwBBox& box)
{
    // The three bits of corner choose the upper or lower bound on each axis: corner 5 is binary
    // 101, giving sup.x, inf.y and sup.z. Testing corners is enough because a frustum is convex,
    // and the zero radius turns the sphere test into a point test.
    for (int corner = 0; corner < 8; ++corner) {
        const RwSphere point{{(corner & 1) ? box.sup.x : box.inf.x, (corner & 2) ? box.sup.y : box.inf.y,
                              (corner & 4) ? box.sup.z : box.inf.z},
                             0.0f};
        if (RwCameraFrustumTestSphere(camera, &point) != rwSPHEREINSIDE)
            return false;
    }
    return true;
}

// The first directional light of the current world that lights atomics,
// seen from the camera, becomes the first column of the light-direction
// matrix (y and z turned to the shading's convention).
void toonAimLightDirection(const RwCamera* camera)
{
    auto* world = static_cast<RpWorld*>(RwEngineInstance ? RwEngineInstance->currentWorld : nullptr);
    if (world == nullptr)
        return;
    RwLinkList* list = &world->directionalLightList;
    // The list links are embedded in the lights, so the light is recovered from the address of its
    // inWorld member. If no light qualifies, the matrix keeps the direction from an earlier call.
    for (RwLLLink* k = rwLinkListGetFirstLLLink(list); k != rwLinkListGetTerminator(list); k = k->next) {
        RpLight* light = rwLLLinkGetData<RpLight>(k, offsetof(RpLight, inWorld));
        RwFrame* frame = RpLightGetFrame(light);
        if (!(light->object.object.objectFlags & LightLightsAtomics) || RpLightGetType(light) != LightDirectional ||
            frame == nullptr)
            continue;
        // A copy by value: the transform below works in place and must not alter the light frame's
        // own matrix.
        RwV3d at = RwFrameGetLTM(frame)->at;
        RwMatrix inverse{};
        if (RwFrame* cameraFrame = camera ? RwCameraGetFrame(camera) : nullptr;
            cameraFrame && RwMatrixInvert(&inverse, RwFrameGetLTM(cameraFrame)))
            RwV3dTransformVector(&at, &at, &inverse);
        // Only y and z change sign, so a camera-space direction of (0.6, 0.8, 0.5) is stored as
        // 0.6, -0.8, -0.5 down the column.
        RpToonLightDirectionMatrix[0][0] = at.x;
        RpToonLightDirectionMatrix[1][0] = -at.y;
        RpToonLightDirectionMatrix[2][0] = -at.z;
        return;
    }
}

// Returns a reference to the pointer stored inside the geometry, so callers can replace it even
// through a const geometry. The geometry must not be null and the extension must be registered;
// RpToonGeometryGetToonGeo checks both before coming here.
RpToonGeo*& toonGeometrySlot(const RpGeometry* geometry)
{
    return *reinterpret_cast<RpToonGeo**>(reinterpret_cast<char*>(const_cast<RpGeometry*>(geometry)) +
                                          toonGeometryOffset);
}

RpToonMaterial*& toonMaterialSlot(const RpMaterial* material)
{
    return *reinterpret_cast<RpToonMaterial**>(reinterpret_cast<char*>(const_cast<RpMaterial*>(material)) +
                                               toonMaterialOffset);
}

// Returns zero-filled memory for count elements. Null means either that nothing was asked for or
// that memory ran out, so callers whose count may be zero test the count together with the
// pointer.
template <typename T>
T* toonAllocate(int64_t count)
{
    if (count <= 0)
        return nullptr;
    const auto bytes = static_cast<std::size_t>(count) * sizeof(T);
    void* p = RwMalloc(bytes, toonHint);
    if (p)
        std::memset(p, 0, bytes);
    return static_cast<T*>(p);
}

void toonFree(void* p)
{
    if (p)
        RwFree(p);
}

// Drops the one reference that each filled ink slot holds, then frees both arrays and zeroes the
// count. An ink that is also held elsewhere survives.
void toonReleaseInks(RpToonGeo* g)
{
    for (int32_t i = 0; i < g->inkCount; ++i)
        if (g->inks && g->inks[i])
            RpToonInkDestroy(g->inks[i]);
    toonFree(g->inks);
    toonFree(g->inkNames);
    g->inks = nullptr;
    g->inkNames = nullptr;
    g->inkCount = 0;
}

// Replaces the slots with count empty ones, discarding existing inks and names even when count is
// zero. The count is stored only after both arrays exist, so a failed call leaves inkCount at
// zero, and whichever array was obtained is freed by the next toonReleaseInks.
bool toonSetInkSlots(RpToonGeo* g, int32_t count)
{
    toonReleaseInks(g);
    if (count <= 0)
        return true;
    g->inks = toonAllocate<RpToonInk*>(count);
    g->inkNames = toonAllocate<char[rpTOONINKNAMELENGTH]>(count);
    if (!g->inks || !g->inkNames)
        return false;
    g->inkCount = count;
    return true;
}

void* toonGeometryConstructor(void* object, int32_t offset, int32_t)
{
    *reinterpret_cast<RpToonGeo**>(static_cast<char*>(object) + offset) = nullptr;
    return object;
}

// The slot owns its toon data. Geometries and world sectors both register this destructor, so one
// RpToonGeo must not sit in two slots.
void* toonGeometryDestructor(void* object, int32_t offset, int32_t)
{
    auto& slot = *reinterpret_cast<RpToonGeo**>(static_cast<char*>(object) + offset);
    if (slot)
        _rpToonGeoDestroy(slot);
    slot = nullptr;
    return object;
}

// A copied geometry or sector starts without toon data. Copying the pointer would give the same
// data two owners, and both destructors would free it.
void* toonGeometryCopy(void* dst, const void*, int32_t offset, int32_t)
{
    *reinterpret_cast<RpToonGeo**>(static_cast<char*>(dst) + offset) = nullptr;
    return dst;
}

// The toon chunk of a geometry or sector with `vertices` vertices, replacing
// whatever toon data the slot held; null when it cannot be read.
RpToonGeo* toonReadInto(RwStream* stream, int32_t length, RpToonGeo*& slot, int32_t vertices)
{
    const uint32_t before = _rwStreamConsumed(stream);
    RpToonGeo* g = _rpToonGeoRead(stream, length, vertices);
    if (g == nullptr)
        return nullptr;
    // Bytes of the chunk that the reader did not use are skipped, so the stream stands at the
    // chunk's end for whatever follows.
    const uint32_t used = _rwStreamConsumed(stream) - before;
    if (static_cast<int64_t>(length) > used && !RwStreamSkip(stream, static_cast<uint32_t>(length) - used)) {
        _rpToonGeoDestroy(g);
        return nullptr;
    }
    // The old data is released only once the new data is complete, so a failed read leaves the
    // slot as it was.
    if (slot)
        _rpToonGeoDestroy(slot);
    slot = g;
    g->defaultRenderCallback = nullptr;
    return g;
}

RwStream* toonGeometryRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto* geometry = static_cast<RpGeometry*>(object);
    auto& slot = *reinterpret_cast<RpToonGeo**>(static_cast<char*>(object) + offset);
    RpToonGeo* g = toonReadInto(stream, length, slot, geometry->numVertices);
    if (g == nullptr)
        return nullptr;
    g->parentGeometry = geometry;
    return stream;
}

RwStream* toonSectorRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto* sector = static_cast<RpWorldSector*>(object);
    auto& slot = *reinterpret_cast<RpToonGeo**>(static_cast<char*>(object) + offset);
    RpToonGeo* g = toonReadInto(stream, length, slot, sector->numVertices);
    if (g == nullptr)
        return nullptr;
    g->parentWorldSector = sector;
    return stream;
}

// An object without toon data writes nothing and still succeeds, which agrees with
// toonGeometrySize reporting zero for it.
RwStream* toonGeometryWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const RpToonGeo* g = *reinterpret_cast<RpToonGeo* const*>(static_cast<const char*>(object) + offset);
    return g && !_rpToonGeoWrite(g, stream) ? nullptr : stream;
}

int32_t toonGeometrySize(const void* object, int32_t offset, int32_t)
{
    const RpToonGeo* g = *reinterpret_cast<RpToonGeo* const*>(static_cast<const char*>(object) + offset);
    return g ? _rpToonGeoStreamGetSize(g) : 0;
}

void* toonMaterialConstructor(void* object, int32_t offset, int32_t)
{
    *reinterpret_cast<RpToonMaterial**>(static_cast<char*>(object) + offset) = nullptr;
    return object;
}

// Frees only the block. The paint it points to loses no reference here, in step with
// toonMaterialCopy, which copies that pointer without adding one.
void* toonMaterialDestructor(void* object, int32_t offset, int32_t)
{
    auto& slot = *reinterpret_cast<RpToonMaterial**>(static_cast<char*>(object) + offset);
    toonFree(slot);
    slot = nullptr;
    return object;
}

void* toonMaterialCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    const RpToonMaterial* from = *reinterpret_cast<RpToonMaterial* const*>(static_cast<const char*>(src) + offset);
    auto& to = *reinterpret_cast<RpToonMaterial**>(static_cast<char*>(dst) + offset);
    to = nullptr;
    if (from && (to = toonAllocate<RpToonMaterial>(1)) != nullptr)
        *to = *from;
    return dst;
}

// Everything is read into a local value first, so the slot is untouched if any step fails. The
// result holds the paint's name with a null paint pointer, because the stream carries no paint
// object.
RwStream* toonMaterialRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto& slot = *reinterpret_cast<RpToonMaterial**>(static_cast<char*>(object) + offset);
    if (length < 8)
        return nullptr;
    int32_t head[2];
    if (!RwStreamReadInt32(stream, head, 8))
        return nullptr;
    const auto version = static_cast<uint32_t>(head[0]);
    if (version > rpTOONMATERIALSTREAMVERSION) {
        toonReportVersion("Incompatible toon material stream version: re-export required", toonPaintError);
        return nullptr;
    }
    RpToonMaterial m{};
    m.overrideGeometryPaint = head[1];
    int32_t used = 8;
    // Chunks older than the current version lack the extra field, and they also lack the name when
    // the override flag is zero. The payload is therefore 8 or 40 bytes for an old chunk and 44
    // for a current one.
    const bool old = version <= rpTOONMATERIALSTREAMVERSION - 1;
    if (!(old && head[1] == 0)) {
        if (length < used + 32 || RwStreamRead(stream, m.paintName, 32) != 32)
            return nullptr;
        m.paintName[31] = '\0';
        used += 32;
        if (!old) {
            if (length < used + 4 || !RwStreamReadInt32(stream, &m.extra, 4))
                return nullptr;
            used += 4;
        }
    }
    if (length > used && !RwStreamSkip(stream, static_cast<uint32_t>(length - used)))
        return nullptr;
    // An existing block is reused, so pointers to it obtained earlier stay valid and see the new
    // values.
    if (slot == nullptr && (slot = toonAllocate<RpToonMaterial>(1)) == nullptr)
        return nullptr;
    *slot = m;
    return stream;
}

RwStream* toonMaterialWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const RpToonMaterial* m = *reinterpret_cast<RpToonMaterial* const*>(static_cast<const char*>(object) + offset);
    if (m == nullptr)
        return stream;
    const int32_t head[2] = {static_cast<int32_t>(rpTOONMATERIALSTREAMVERSION), m->overrideGeometryPaint};
    if (!RwStreamWriteInt32(stream, head, 8) || !RwStreamWrite(stream, m->paintName, 32) ||
        !RwStreamWriteInt32(stream, &m->extra, 4))
        return nullptr;
    return stream;
}

// 44 is the 8-byte head, the 32-byte name and the 4-byte extra field. It must be kept in step with
// toonMaterialWrite.
int32_t toonMaterialSize(const void* object, int32_t offset, int32_t)
{
    return *reinterpret_cast<RpToonMaterial* const*>(static_cast<const char*>(object) + offset) ? 44 : 0;
}

void* ToonOpen(void* instance, int32_t, int32_t)
{
    if (toonOpenCount++ == 0) {
        _rpToonEdgeRenderInit();
        // The device may offer neither pipeline. The pointer then stays null and
        // _rpToonAtomicPipelinesAttach leaves the atomic's own pipeline in place.
        const RwDeviceEntry* device = _rwDeviceGetEntry();
        if (device && device->toonAtomicPipelineCreate)
            toonAtomicPipeline = device->toonAtomicPipelineCreate();
        if (device && device->toonWorldSectorPipelineCreate)
            toonSectorPipeline = device->toonWorldSectorPipelineCreate();
    }
    return instance;
}

void* ToonClose(void* instance, int32_t, int32_t)
{
    if (toonOpenCount > 0 && --toonOpenCount == 0) {
        _rpToonEdgeRenderClean();
        for (RxPipeline** p : {&toonAtomicPipeline, &toonSectorPipeline}) {
            if (*p)
                _rxPipelineDestroy(*p);
            *p = nullptr;
        }
        // The draw callbacks are dropped with the last close, so they have to be installed again
        // after a reopen.
        _rpToonSetMeshDrawCallBack(nullptr);
        _rpToonSetMeshVertexAlphaCallBack(nullptr);
    }
    return instance;
}

// This and the three readers below treat zero bytes as success without touching the stream, since
// toonAllocate gives a null array for an empty count.
bool toonReadInts(RwStream* s, void* out, int64_t bytes)
{
    return bytes == 0 || RwStreamReadInt32(s, static_cast<int32_t*>(out), static_cast<uint32_t>(bytes));
}
bool toonReadReals(RwStream* s, void* out, int64_t bytes)
{
    return bytes == 0 || RwStreamReadReal(s, static_cast<float*>(out), static_cast<uint32_t>(bytes));
}
bool toonReadShorts(RwStream* s, void* out, int64_t bytes)
{
    return bytes == 0 || RwStreamReadInt16(s, static_cast<int16_t*>(out), static_cast<uint32_t>(bytes));
}
bool toonReadRaw(RwStream* s, void* out, int64_t bytes)
{
    return bytes == 0 || RwStreamRead(s, out, static_cast<uint32_t>(bytes)) == static_cast<uint32_t>(bytes);
}

// The count must not be negative, as it is converted to unsigned before the comparison.
bool toonIndex(uint32_t value, int32_t count)
{
    return value < static_cast<uint32_t>(count);
}

bool toonIndexOrNone(uint32_t value, int32_t count)
{
    return value == rpTOONEDGENONE || toonIndex(value, count);
}

// Departure [toon-geometry-bounded]: every vertex, face, edge and ink index the
// drawing will follow stays inside its array.
bool toonIndicesValid(const RpToonGeo* g)
{
    for (int32_t t = 0; t < g->numTriangles; ++t)
        for (uint16_t v : g->triangles[t].vertIndex)
            if (!toonIndex(v, g->numVerts))
                return false;
    for (int32_t e = 0; e < g->numEdges; ++e) {
        const RpToonEdge& edge = g->edges[e];
        // An edge must have a first face, but its second face may be rpTOONEDGENONE, as may any of
        // its links to other edges.
        if (!toonIndex(edge.v[0], g->numVerts) || !toonIndex(edge.v[1], g->numVerts) ||
            !toonIndex(edge.face[0], g->numTriangles) || !toonIndexOrNone(edge.face[1], g->numTriangles))
            return false;
        for (uint16_t l : edge.link)
            if (!toonIndexOrNone(l, g->numEdges))
                return false;
        // Ink ids have no "none" value, so toon data that has edges but no ink slots is refused.
        for (uint8_t ink : g->edgeInkIDs[e].inkId)
            if (!toonIndex(ink, g->inkCount))
                return false;
    }
    return true;
}

} // namespace

// Returns a copy made under the lock, because another thread may replace the text at any time. The
// text stays until a newer one replaces it or RpToonPluginAttach clears it.
std::string RpToonGetGeometryErrorText()
{
    std::lock_guard<std::mutex> lock(toonErrorMutex);
    return toonGeometryError;
}

std::string RpToonGetPaintErrorText()
{
    std::lock_guard<std::mutex> lock(toonErrorMutex);
    return toonPaintError;
}

int32_t RpToonPluginAttach()
{
    {
        std::lock_guard<std::mutex> lock(toonErrorMutex);
        toonGeometryError.clear();
        toonPaintError.clear();
    }
    const int32_t engine = RwEngineRegisterPlugin(0, rwID_TOONPLUGIN, ToonOpen, ToonClose);
    toonGeometryOffset = RpGeometryRegisterPlugin(sizeof(RpToonGeo*), rwID_TOONPLUGIN, toonGeometryConstructor,
                                                  toonGeometryDestructor, toonGeometryCopy);
    const int32_t geometryStream =
        RpGeometryRegisterPluginStream(rwID_TOONPLUGIN, toonGeometryRead, toonGeometryWrite, toonGeometrySize);
    // The sector extension shares the geometry's callbacks: both hold one
    // pointer to toon data.
    toonSectorOffset = RpWorldSectorRegisterPlugin(sizeof(RpToonGeo*), rwID_TOONPLUGIN, toonGeometryConstructor,
                                                   toonGeometryDestructor, toonGeometryCopy);
    const int32_t sectorStream =
        RpWorldSectorRegisterPluginStream(rwID_TOONPLUGIN, toonSectorRead, toonGeometryWrite, toonGeometrySize);
    toonMaterialOffset = RpMaterialRegisterPlugin(sizeof(RpToonMaterial*), rwID_TOONPLUGIN, toonMaterialConstructor,
                                                  toonMaterialDestructor, toonMaterialCopy);
    const int32_t materialStream =
        RpMaterialRegisterPluginStream(rwID_TOONPLUGIN, toonMaterialRead, toonMaterialWrite, toonMaterialSize);
    // The registrations above run even when an earlier one has failed. The result is 1 only if
    // every one of them returned a non-negative value.
    return engine >= 0 && toonGeometryOffset >= 0 && geometryStream >= 0 && toonSectorOffset >= 0 &&
           sectorStream >= 0 && toonMaterialOffset >= 0 && materialStream >= 0;
}

// The caller owns the single reference. Both scales start at 1, which makes the slope zero and the
// width independent of depth in _rpToonUpdateAtomicPerspectiveScale.
RpToonInk* RpToonInkCreate()
{
    auto* ink = toonAllocate<RpToonInk>(1);
    if (ink == nullptr)
        return nullptr;
    ink->refCount = 1;
    toonCopyName(ink->name, "default ink name");
    ink->overallThickness = 1.0f;
    ink->color = RwRGBA{0, 0, 0, 255};
    ink->frontToBackScale = 1.0f;
    ink->nearToFarScale = 1.0f;
    return ink;
}

void RpToonInkDestroy(RpToonInk* ink)
{
    if (ink && --ink->refCount <= 0)
        RwFree(ink);
}

RpToonInk* RpToonInkAddRef(RpToonInk* ink)
{
    ++ink->refCount;
    return ink;
}

void RpToonInkSetOverallThickness(RpToonInk* ink, float thickness)
{
    ink->overallThickness = thickness;
}

void RpToonInkSetColor(RpToonInk* ink, RwRGBA color)
{
    ink->color = color;
}

void RpToonInkSetName(RpToonInk* ink, const char* name)
{
    toonCopyName(ink->name, name);
}

RpToonPaint* RpToonPaintCreate()
{
    auto* paint = toonAllocate<RpToonPaint>(1);
    if (paint == nullptr)
        return nullptr;
    paint->refCount = 1;
    paint->type = RPTOON_PAINTTYPE_FLAT;
    toonCopyName(paint->name, "default paint name");
    return paint;
}

// Accepts null. The last reference also gives up the paint's hold on its gradient texture, taken
// in RpToonPaintSetGradientTexture.
void RpToonPaintDestroy(RpToonPaint* paint)
{
    if (paint == nullptr || --paint->refCount > 0)
        return;
    if (paint->gradient)
        RwTextureDestroy(paint->gradient);
    RwFree(paint);
}

RpToonPaint* RpToonPaintAddRef(RpToonPaint* paint)
{
    ++paint->refCount;
    return paint;
}

void RpToonPaintSetGradientTexture(RpToonPaint* paint, RwTexture* texture)
{
    if (texture) {
        // The new reference is taken before the old one is dropped, so setting the texture the
        // paint already has cannot free it in between.
        RwTextureAddRef(texture);
        // Replaces bits 8 to 15 and keeps the rest, so 0x1102 becomes 0x3302. The change is made
        // on the texture itself and reaches whoever else uses it.
        texture->filterAddressing = (texture->filterAddressing & ~0xFF00u) | 0x3300u;
    }
    if (paint->gradient)
        RwTextureDestroy(paint->gradient);
    paint->gradient = texture;
    paint->type = texture ? RPTOON_PAINTTYPE_TOONSHADE : RPTOON_PAINTTYPE_FLAT;
}

RpToonGeo* RpToonGeometryGetToonGeo(const RpGeometry* geometry)
{
    return toonGeometryOffset < 0 || geometry == nullptr ? nullptr : toonGeometrySlot(geometry);
}

RpToonGeo* RpToonWorldSectorGetToonGeo(const RpWorldSector* sector)
{
    if (toonSectorOffset < 0 || sector == nullptr)
        return nullptr;
    return *reinterpret_cast<RpToonGeo* const*>(reinterpret_cast<const char*>(sector) + toonSectorOffset);
}

RpToonMaterial* RpToonMaterialGetToonMaterial(const RpMaterial* material)
{
    return toonMaterialOffset < 0 || material == nullptr ? nullptr : toonMaterialSlot(material);
}

// Slot 0 holds the silhouette ink. The slot takes its own reference, so the caller keeps its own,
// and a null ink empties the slot and its name. With no slots the call does nothing.
void RpToonGeoSetSilhouetteInk(RpToonGeo* g, RpToonInk* ink)
{
    if (g->inkCount < 1)
        return;
    if (ink)
        RpToonInkAddRef(ink);
    if (g->inks[0])
        RpToonInkDestroy(g->inks[0]);
    g->inks[0] = ink;
    toonCopyName(g->inkNames[0], ink ? ink->name : "");
}

// Shares ownership as the ink setter does: add first, then release, so passing the current paint
// again is harmless. The name is copied too, since the stream stores the name and not the paint.
void RpToonGeoSetPaint(RpToonGeo* g, RpToonPaint* paint)
{
    if (paint)
        RpToonPaintAddRef(paint);
    if (g->paint)
        RpToonPaintDestroy(g->paint);
    g->paint = paint;
    toonCopyName(g->paintName, paint ? paint->name : "");
}

int32_t RpToonAtomicEnable(RpAtomic* atomic)
{
    return _rpToonAtomicPipelinesAttach(atomic) ? 1 : 0;
}

// Returns null and changes nothing when the atomic, its geometry or its toon data is missing, so
// toon data has to be put on the geometry first.
RpAtomic* _rpToonAtomicPipelinesAttach(RpAtomic* atomic)
{
    RpToonGeo* g = RpToonGeometryGetToonGeo(atomic ? atomic->geometry : nullptr);
    if (g == nullptr)
        return nullptr;
    if (toonAtomicPipeline)
        atomic->pipeline = toonAtomicPipeline;
    // Without this test a second attach would save ToonAtomicRender as its own default callback,
    // and rendering would recurse without end. The saved callback lives in the toon data, so
    // atomics sharing a geometry share it.
    if (atomic->renderCallBack != ToonAtomicRender) {
        // A saved fast-silhouette callback would draw the outlines twice.
        g->defaultRenderCallback = atomic->renderCallBack == RpD3D9ToonFastSilhouetteAtomicRenderCallback
                                       ? AtomicDefaultRenderCallBack
                                       : atomic->renderCallBack;
        atomic->renderCallBack = ToonAtomicRender;
    }
    RpQelToonDefaultCallBack = RpD3D9ToonFastSilhouetteAtomicRenderCallback;
    RpQelToonEdgeTwoSideCallBack = ToonAtomicRender;
    RpQelToonNotEdgeTwoSideCallBack = RpD3D9ToonFastNotSilhouetteAtomicRenderCallback;
    return atomic;
}

float RpToonGetCreaseZBias()
{
    return 1.0f;
}

RpToonGeo* _rpToonGeoInit(int32_t numVerts, int32_t numTriangles)
{
    // Triangles store 16-bit vertex indices, so 0x10000 vertices, with a highest index of 0xFFFF,
    // is the most they can address.
    if (numVerts < 0 || numTriangles < 0 || numVerts > 0x10000)
        return nullptr;
    auto* g = toonAllocate<RpToonGeo>(1);
    if (g == nullptr)
        return nullptr;
    g->numVerts = numVerts;
    g->numTriangles = numTriangles;
    g->triangles = toonAllocate<RpToonTriangle>(numTriangles);
    g->vertexThicknesses = toonAllocate<float>(numVerts);
    g->faceNormals = toonAllocate<RwV3d>(numTriangles);
    g->extrusionVertexNormals = toonAllocate<RwV3d>(numVerts);
    // An empty array is legitimately null, hence the count in front of each pointer test. Fresh
    // toon data gets two empty ink slots, the first for the silhouette.
    if ((numTriangles && (!g->triangles || !g->faceNormals)) ||
        (numVerts && (!g->vertexThicknesses || !g->extrusionVertexNormals)) || !toonSetInkSlots(g, 2)) {
        _rpToonGeoDestroy(g);
        return nullptr;
    }
    std::fill(g->vertexThicknesses, g->vertexThicknesses + numVerts, 1.0f);
    return g;
}

// Replaces the edges and, through toonSetInkSlots, throws away the inks as well, so inks must be
// set after this call. Values out of range return null with g unchanged. A later null means the
// old arrays are gone, and the reader then destroys g.
RpToonGeo* _rpToonGeoSetEdges(RpToonGeo* g, int32_t numEdges, int32_t numCreaseEdges, int32_t inkCount)
{
    // The limits follow from the index types: ink ids are bytes, so 256 slots, and edge links are
    // 16 bits, so 0xFFFF edges have a highest index of 0xFFFE.
    if (numEdges < 0 || numEdges > 0xFFFF || numCreaseEdges < 0 || numCreaseEdges > numEdges || inkCount < 0 ||
        inkCount > 256)
        return nullptr;
    toonFree(g->edges);
    toonFree(g->edgeInkIDs);
    g->edges = toonAllocate<RpToonEdge>(numEdges);
    g->edgeInkIDs = toonAllocate<RpToonEdgeInkID>(numEdges);
    g->numEdges = numEdges;
    g->numCreaseEdges = numCreaseEdges;
    if ((numEdges && (!g->edges || !g->edgeInkIDs)) || !toonSetInkSlots(g, inkCount))
        return nullptr;
    return g;
}

void _rpToonGeoDestroy(RpToonGeo* g)
{
    if (g == nullptr)
        return;
    toonReleaseInks(g);
    if (g->paint)
        RpToonPaintDestroy(g->paint);
    toonFree(g->triangles);
    toonFree(g->edges);
    toonFree(g->vertexThicknesses);
    toonFree(g->edgeInkIDs);
    toonFree(g->faceNormals);
    toonFree(g->extrusionVertexNormals);
    RwFree(g);
}

// The geometry takes over g and destroys any different toon data it held. Setting the same g again
// keeps it but clears its saved render callback. The slot is used unchecked, so the geometry must
// be non-null and the extension registered.
RpGeometry* _rpToonGeometrySetToonGeo(RpGeometry* geometry, RpToonGeo* g)
{
    RpToonGeo*& slot = toonGeometrySlot(geometry);
    if (slot && slot != g)
        _rpToonGeoDestroy(slot);
    slot = g;
    if (g) {
        g->parentGeometry = geometry;
        g->defaultRenderCallback = nullptr;
    }
    return geometry;
}

// Each block of counts is checked against the bytes left before arrays are sized by it, so a
// corrupt count cannot cause a huge allocation. Data goes straight into the arrays, so their
// element layouts must match the stream: 6 bytes per triangle, 16 per edge, 2 per edge's ink ids.
RpToonGeo* _rpToonGeoRead(RwStream* s, int32_t length, int32_t maxVertices)
{
    int64_t left = length;
    // Charges bytes against the chunk before they are read. It refuses a read that would run into
    // the data after the chunk, and left is unchanged on refusal.
    auto take = [&left](int64_t bytes) {
        if (bytes < 0 || bytes > left)
            return false;
        left -= bytes;
        return true;
    };
    int32_t head[3];
    if (!take(4) || !toonReadInts(s, head, 4))
        return nullptr;
    if (static_cast<uint32_t>(head[0]) != rpTOONGEOSTREAMVERSION) {
        toonReportVersion("Incompatible toon geometry stream version: re-export required", toonGeometryError);
        return nullptr;
    }
    if (!take(8) || !toonReadInts(s, head + 1, 8))
        return nullptr;
    const int32_t V = head[1], T = head[2];
    // Departure [toon-geometry-bounded]: the counts must fit the chunk and the
    // geometry before anything is sized by them, and every vertex, face, edge and
    // ink index must stay inside its array (else the read fails), where taking them
    // as read would have the outline passes read past the arrays.
    if (V < 0 || T < 0 || V > maxVertices || V > 0x10000 || int64_t{6} * T + int64_t{4} * V + 8 > left)
        return nullptr;
    RpToonGeo* g = _rpToonGeoInit(V, T);
    if (g == nullptr)
        return nullptr;
    // From here on g exists, so every failure has to go through this to release it with whatever
    // arrays it already has.
    auto fail = [g]() -> RpToonGeo* {
        _rpToonGeoDestroy(g);
        return nullptr;
    };
    int32_t edgeCounts[2];
    if (!take(int64_t{6} * T) || !toonReadShorts(s, g->triangles, int64_t{6} * T) || !take(int64_t{4} * V) ||
        !toonReadReals(s, g->vertexThicknesses, int64_t{4} * V) || !take(8) || !toonReadInts(s, edgeCounts, 8))
        return fail();
    const int32_t E = edgeCounts[0], C = edgeCounts[1];
    // The sum covers the edges, the face and vertex normals and the ink count that follows. With E
    // = 5, T = 2 and V = 4 that is 80 + 72 + 4, so at least 156 bytes must remain.
    if (E < 0 || C < 0 || C > E || E > 0xFFFF || int64_t{16} * E + int64_t{12} * (T + V) + 4 > left)
        return fail();
    int32_t I = 0;
    if (!_rpToonGeoSetEdges(g, E, C, 0) || !take(int64_t{16} * E) || !toonReadShorts(s, g->edges, int64_t{16} * E) ||
        !take(int64_t{12} * T) || !toonReadReals(s, g->faceNormals, int64_t{12} * T) || !take(int64_t{12} * V) ||
        !toonReadReals(s, g->extrusionVertexNormals, int64_t{12} * V) || !take(4) || !toonReadInts(s, &I, 4))
        return fail();
    // Only the names are read into these slots. The ink pointers stay null, which is why the code
    // that walks the inks tests each one.
    if (I < 0 || I > 256 || int64_t{32} * I + int64_t{2} * E + 32 > left || !toonSetInkSlots(g, I))
        return fail();
    if (!take(int64_t{32} * I) || !toonReadRaw(s, g->inkNames, int64_t{32} * I) || !take(int64_t{2} * E) ||
        !toonReadRaw(s, g->edgeInkIDs, int64_t{2} * E) || !take(32) || !toonReadRaw(s, g->paintName, 32))
        return fail();
    // The names come from the stream as raw 32-byte blocks and may lack a terminator, so one is
    // forced before they are used as strings.
    for (int32_t i = 0; i < I; ++i)
        g->inkNames[i][rpTOONINKNAMELENGTH - 1] = '\0';
    g->paintName[rpTOONINKNAMELENGTH - 1] = '\0';
    if (!toonIndicesValid(g))
        return fail();
    return g;
}

// Writes the blocks in exactly the order _rpToonGeoRead expects. Both functions and
// _rpToonGeoStreamGetSize have to change together.
const RpToonGeo* _rpToonGeoWrite(const RpToonGeo* g, RwStream* s)
{
    const int32_t head[3] = {static_cast<int32_t>(rpTOONGEOSTREAMVERSION), g->numVerts, g->numTriangles};
    const int32_t edges[2] = {g->numEdges, g->numCreaseEdges};
    const uint32_t T = static_cast<uint32_t>(g->numTriangles), V = static_cast<uint32_t>(g->numVerts),
                   E = static_cast<uint32_t>(g->numEdges), I = static_cast<uint32_t>(g->inkCount);
    auto shorts = [s](const void* p, uint32_t bytes) {
        return bytes == 0 || RwStreamWriteInt16(s, static_cast<const int16_t*>(p), bytes);
    };
    auto reals = [s](const void* p, uint32_t bytes) {
        return bytes == 0 || RwStreamWriteReal(s, static_cast<const float*>(p), bytes);
    };
    auto raw = [s](const void* p, uint32_t bytes) { return bytes == 0 || RwStreamWrite(s, p, bytes); };
    if (!RwStreamWriteInt32(s, head, 12) || !shorts(g->triangles, 6 * T) || !reals(g->vertexThicknesses, 4 * V) ||
        !RwStreamWriteInt32(s, edges, 8) || !shorts(g->edges, 16 * E) || !reals(g->faceNormals, 12 * T) ||
        !reals(g->extrusionVertexNormals, 12 * V) || !RwStreamWriteInt32(s, &g->inkCount, 4) ||
        !raw(g->inkNames, 32 * I) || !raw(g->edgeInkIDs, 2 * E) || !raw(g->paintName, 32))
        return nullptr;
    return g;
}

int32_t _rpToonGeoStreamGetSize(const RpToonGeo* g)
{
    // The fixed 56 bytes are the 12-byte head, two edge counts, the ink count and the paint name.
    // With 2 triangles, 4 vertices, 5 edges and 2 inks the size is 56 + 36 + 64 + 90 + 64 = 310.
    return 56 + 18 * g->numTriangles + 16 * g->numVerts + 18 * g->numEdges + 32 * g->inkCount;
}

// Works out line widths from the atomic's distance to the current camera and stores them in the
// inks. Inks can be shared, so the values belong to the atomic passed last. Without a current
// camera the old values stay.
void _rpToonUpdateAtomicPerspectiveScale(RpToonGeo* g, RpAtomic* atomic)
{
    auto* camera = static_cast<RwCamera*>(RwEngineInstance ? RwEngineInstance->currentCamera : nullptr);
    if (camera == nullptr)
        return;
    // The bounding sphere may be out of date while the interpolator is dirty, so it is refreshed
    // before its centre and radius are used.
    if (atomic->interpolator.flags & InterpolatorDirty)
        _rpAtomicResyncInterpolatedSphere(atomic);
    RwV3d centre = atomic->boundingSphere.center;
    if (RwFrame* frame = RpAtomicGetFrame(atomic))
        RwV3dTransformPoint(&centre, &centre, RwFrameGetLTM(frame));
    RwMatrix inverse{};
    if (RwFrame* cameraFrame = RwCameraGetFrame(camera);
        cameraFrame && RwMatrixInvert(&inverse, RwFrameGetLTM(cameraFrame)))
        RwV3dTransformPoint(&centre, &centre, &inverse);
    const float z = centre.z, r = atomic->boundingSphere.radius;
    const float n = camera->nearPlane, f = camera->farPlane;
    const float w =
        camera->frameBuffer && camera->frameBuffer->width > 0 ? static_cast<float>(camera->frameBuffer->width) : 1.0f;
    for (int32_t i = 0; i < g->inkCount; ++i) {
        RpToonInk* ink = g->inks[i];
        if (ink == nullptr)
            continue;
        ink->baseScale = ink->frontToBackScale;
        // The scale grows from frontToBackScale at the sphere's front to 1 at its back, 2r further
        // on. With a scale of 0.5 and r = 2 the slope is 0.125, and 0.5 + 0.125 * 4 = 1. A zero
        // radius gives no slope.
        ink->scaleSlope = r > 0.0f ? (1.0f - ink->frontToBackScale) / (2.0f * r) : 0.0f;
        ink->frontDepth = z - r;
        // Depth is 0 at the near plane and 1 at the far plane, without clamping for centres
        // outside them. With n = 1, f = 101 and z = 51 it is 0.5, so a nearToFarScale of 0.5
        // narrows the line to 0.75 of its width.
        const float depth = f > n ? (z - n) / (f - n) : 0.0f;
        ink->width = ink->overallThickness * (1.0f / w) * (1.0f + depth * (ink->nearToFarScale - 1.0f));
        ink->halfWidth = ink->width / 2.0f;
    }
}

RpAtomic* RpD3D9ToonFastNotSilhouetteAtomicRenderCallback(RpAtomic* atomic)
{
    return AtomicDefaultRenderCallBack(atomic);
}

RpAtomic* RpD3D9ToonFastSilhouetteAtomicRenderCallback(RpAtomic* atomic)
{
    // The body is drawn before its outline. This calls the default callback directly and ignores
    // the one saved in the toon data, unlike ToonAtomicRender.
    AtomicDefaultRenderCallBack(atomic);
    _rpToonAtomicOutline(atomic, false);
    return atomic;
}

RpAtomic* ToonAtomicRender(RpAtomic* atomic)
{
    // The saved callback draws the body. If none was saved, only the outline call below is made.
    RpToonGeo* g = RpToonGeometryGetToonGeo(atomic->geometry);
    if (g && g->defaultRenderCallback)
        g->defaultRenderCallback(atomic);
    _rpToonAtomicOutline(atomic, true);
    return atomic;
}

void _rpToonSetMeshDrawCallBack(RpToonMeshDrawCallBack callback)
{
    toonMeshDraw = callback;
}

void _rpToonSetMeshVertexAlphaCallBack(RpToonMeshVertexAlphaCallBack callback)
{
    toonMeshVertexAlpha = callback;
}

// Draws the meshes of an atomic (type 1) or a world sector (any other type), so a wrong type would
// misread the object. An object without toon data or meshes is left undrawn.
void _rpToonD3D9RenderCallback(void* header, void* object, uint8_t type, uint32_t flags)
{
    if (object == nullptr)
        return;
    auto* camera = static_cast<RwCamera*>(RwEngineInstance ? RwEngineInstance->currentCamera : nullptr);
    RpToonGeo* g = nullptr;
    RpMeshHeader* meshHeader = nullptr;
    bool inside = false;
    if (type == 1) {
        auto* atomic = static_cast<RpAtomic*>(object);
        g = RpToonGeometryGetToonGeo(atomic->geometry);
        meshHeader = atomic->geometry ? atomic->geometry->mesh : nullptr;
        inside = camera && RwCameraFrustumTestSphere(camera, RpAtomicGetWorldBoundingSphere(atomic)) == rwSPHEREINSIDE;
    } else {
        auto* sector = static_cast<RpWorldSector*>(object);
        g = RpToonWorldSectorGetToonGeo(sector);
        meshHeader = sector->mesh;
        inside = camera && toonBoxInside(camera, sector->boundingBox);
    }
    if (g == nullptr || meshHeader == nullptr)
        return;
    // Clipping is switched off only when the bounds lie wholly inside the frustum. With no current
    // camera it stays on.
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_CLIPPING, inside ? 0 : 1);
    if (flags & rpTOONRENDERLIT)
        toonAimLightDirection(camera);
    rwgpuSetProgram(1, 0);
    int32_t previous = -1;
    RpMesh* meshes = rpMeshHeaderGetMeshes(meshHeader);
    for (uint16_t i = 0; i < meshHeader->numMeshes; ++i) {
        const RpMesh& mesh = meshes[i];
        const bool vertexAlpha = toonMeshVertexAlpha && toonMeshVertexAlpha(header, &mesh);
        if ((vertexAlpha || (mesh.material && mesh.material->color.alpha != 255)) &&
            RwEngineInstance->device.renderStateSet)
            RwEngineInstance->device.renderStateSet(12, reinterpret_cast<void*>(uintptr_t{1}));
        RpToonPaint* paint = g->paint;
        // A material's paint wins only if its override flag is set and a paint is really attached.
        // A paint name alone, as left by a stream read, falls back to the geometry's paint.
        if (const RpToonMaterial* m = RpToonMaterialGetToonMaterial(mesh.material);
            m && m->overrideGeometryPaint && m->paint)
            paint = m->paint;
        // Ends the whole loop and not just this mesh. The close after the loop still runs for
        // meshes already drawn.
        if (paint == nullptr)
            break;
        int32_t mode = paint->type;
        // Shading needs both a gradient texture and the lit flag. Lacking either, the mesh is
        // drawn flat, so toonShadedDraw does not see a paint without a gradient.
        if (mode == RPTOON_PAINTTYPE_TOONSHADE && paint->gradient == nullptr)
            mode = RPTOON_PAINTTYPE_FLAT;
        if ((flags & rpTOONRENDERLIT) == 0)
            mode = RPTOON_PAINTTYPE_FLAT;
        // States are restored only when the mode changes, so neighbouring meshes of the same mode
        // share one close. The old mode must be closed before the new one sets its states, or it
        // would overwrite them.
        if (mode != previous && previous >= 0)
            previous == RPTOON_PAINTTYPE_FLAT ? toonFlatClose() : toonShadedClose();
        previous = mode;
        if (mode == RPTOON_PAINTTYPE_FLAT)
            toonFlatDraw(header, &mesh, flags);
        else
            toonShadedDraw(header, &mesh, flags, paint);
    }
    // Closes the last run. The value is still -1 when no mesh was drawn, and then there is nothing
    // to restore.
    if (previous >= 0)
        previous == RPTOON_PAINTTYPE_FLAT ? toonFlatClose() : toonShadedClose();
}
