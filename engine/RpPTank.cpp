// Particle tanks: flag normalisation, the block of arrays, write locks and
// the draw sequence through the tank's callbacks.
#include "engine/RpPTank.h"

#include "engine/RwPluginOffset.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"

namespace {

constexpr uint32_t ptankHint = 0x3012F;
// Byte offset of the tank pointer inside each atomic, set by RpPTankPluginAttach. A negative value
// means registration failed, which the create and get-data entry points test before they use it.
RwPluginOffset ptankAtomicOffset;

// The position of an entry in ptankClusters is also its slot in area.clusters, so the table must
// keep the order of the RpPTankCluster enum.
struct PTankCluster {
    uint32_t bit;
    int32_t size;
};
// Descriptor order with each array's element size.
constexpr std::array<PTankCluster, rpPTANKNUMCLUSTERS> ptankClusters{{
    {rpPTANKDFLAGPOSITION, 12},
    {rpPTANKDFLAGMATRIX, 64},
    {rpPTANKDFLAGNORMAL, 12},
    {rpPTANKDFLAGSIZE, 8},
    {rpPTANKDFLAGCOLOR, 4},
    {rpPTANKDFLAGVTXCOLOR, 16},
    {rpPTANKDFLAG2DROTATE, 4},
    {rpPTANKDFLAGVTX2TEXCOORDS, 16},
    {rpPTANKDFLAGVTX4TEXCOORDS, 32},
}};

// Each row holds a per-particle bit and the constant bit that it overrides. Size, colour, position
// and normal have no constant bit, so they have no row.
constexpr std::array<std::array<uint32_t, 2>, 5> ptankConstantPairs{{
    {rpPTANKDFLAGMATRIX, rpPTANKDFLAGCNSMATRIX},
    {rpPTANKDFLAG2DROTATE, rpPTANKDFLAGCNS2DROTATE},
    {rpPTANKDFLAGVTXCOLOR, rpPTANKDFLAGCNSVTXCOLOR},
    {rpPTANKDFLAGVTX2TEXCOORDS, rpPTANKDFLAGCNSVTX2TEXCOORDS},
    {rpPTANKDFLAGVTX4TEXCOORDS, rpPTANKDFLAGCNSVTX4TEXCOORDS},
}};

// Gives a reference, so the same helper both reads and installs the record. It does no checking:
// the atomic must be non-null and the offset registered.
RpPTankData*& ptankSlot(const RpAtomic* atomic)
{
    return *reinterpret_cast<RpPTankData**>(reinterpret_cast<char*>(const_cast<RpAtomic*>(atomic)) + ptankAtomicOffset);
}

void* ptankEngineOpen(void* instance, int32_t, int32_t)
{
    return instance;
}

void* ptankEngineClose(void* instance, int32_t, int32_t)
{
    return instance;
}

// Runs for every atomic, tank or not. The null slot is what later marks an ordinary atomic, so the
// destructor and RpPTankAtomicGetData can tell the two apart.
void* ptankAtomicConstructor(void* object, int32_t offset, int32_t)
{
    *reinterpret_cast<RpPTankData**>(static_cast<char*>(object) + offset) = nullptr;
    return object;
}

// Steps quietly over a missing geometry, an empty material list or a null first material, because
// it is also called while a half-built tank is being torn down.
void ptankClearFirstTexture(RpAtomic* atomic)
{
    RpGeometry* geometry = atomic->geometry;
    if (geometry && geometry->matList.numMaterials > 0 && geometry->matList.materials[0])
        RpMaterialSetTexture(geometry->matList.materials[0], nullptr);
}

// Frees everything a tank adds to its atomic. The failure paths in _rpPTankAtomicCreateCustom rely
// on it: destroying the atomic there also releases the record and the block, so they free neither
// themselves.
void* ptankAtomicDestructor(void* object, int32_t offset, int32_t)
{
    auto& record = *reinterpret_cast<RpPTankData**>(static_cast<char*>(object) + offset);
    if (record == nullptr)
        return object;
    ptankClearFirstTexture(static_cast<RpAtomic*>(object));
    // The raw pointer is freed, not the aligned base that the clusters point into. A block
    // supplied by an alloc callback goes through RwFree as well, so it must come from the matching
    // allocator.
    if (record->rawdata)
        RwFree(record->rawdata);
    RwFree(record);
    record = nullptr;
    return object;
}

// The fallback is loaded into value before the query, so it is returned when there is no engine,
// when the device has no query function, and when the query leaves value unwritten.
int32_t ptankRenderState(int32_t state, int32_t fallback)
{
    int32_t value = fallback;
    if (RwEngineInstance && RwEngineInstance->device.renderStateGet)
        RwEngineInstance->device.renderStateGet(state, &value);
    return value;
}

void ptankSetDefaults(RpPTankCallBackArea& area)
{
    area.cCenter = RwV2d{0.0f, 0.0f};
    area.cSize = RwV2d{1.0f, 1.0f};
    area.cRotate = 0.0f;
    area.cColor = RwRGBA{0, 0, 0, 255};
    for (RwRGBA& c : area.cVtxColor)
        c = RwRGBA{0, 0, 0, 255};
    // Four u,v pairs in corner order: top left (0,0), bottom left (0,1), bottom right (1,1), top
    // right (1,0). Corners in the drawing code emits its vertices in this same order.
    constexpr float uv[8] = {0, 0, 0, 1, 1, 1, 1, 0};
    std::memcpy(area.cUV, uv, sizeof uv);
    rwMatrixSetIdentity(&area.cMatrix);
    area.cMatrix.flags = 0x20003;
}

// The tank's own block: the arrays present, 16-byte aligned.
bool ptankAllocateBlock(RpPTankData& record, int32_t capacity)
{
    RpPTankCallBackArea& area = record.publicData;
    const bool interleaved = (area.format.dataFlags & rpPTANKDFLAGSTRUCTURE) != 0;
    if (!interleaved)
        area.format.dataFlags &= ~rpPTANKDFLAGSTRUCTURE;
    // The first pass sums the element sizes of the arrays present. Position and colour give 12 + 4
    // = 16 bytes a particle, in either layout.
    int32_t recordSize = 0;
    int32_t count = 0;
    for (const PTankCluster& c : ptankClusters)
        if (area.format.dataFlags & c.bit) {
            recordSize += c.size;
            ++count;
        }
    // The 16 spare bytes cover the rounding below, which moves the base up by at most 15. With 100
    // particles of 16 bytes this asks for 1616. A capacity of 0 still asks for 16, so a null
    // result always means failure.
    const auto bytes = static_cast<std::size_t>(capacity) * static_cast<std::size_t>(recordSize) + 16;
    record.rawdata = RwMalloc(bytes, ptankHint);
    if (record.rawdata == nullptr)
        return false;
    std::memset(record.rawdata, 0, bytes);
    auto* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(record.rawdata) + 15) & ~uintptr_t{15});
    // Place is the offset of the next array. For 100 particles with position and colour, separate
    // arrays start at 0 and 1200 with strides 12 and 4; interleaved ones start at 0 and 12, both
    // with stride 16.
    std::size_t place = 0;
    for (std::size_t i = 0; i < ptankClusters.size(); ++i) {
        const PTankCluster& c = ptankClusters[i];
        // An absent array keeps the null data and zero stride that the record's memset gave it.
        if ((area.format.dataFlags & c.bit) == 0)
            continue;
        area.clusters[i].data = base + place;
        area.clusters[i].stride = interleaved ? recordSize : c.size;
        place += interleaved ? static_cast<std::size_t>(c.size)
                             : static_cast<std::size_t>(capacity) * static_cast<std::size_t>(c.size);
    }
    area.format.numClusters = count;
    // A zero stride here tells readers that the arrays are separate and that each cluster's own
    // stride applies.
    area.format.stride = interleaved ? recordSize : 0;
    return true;
}

// Maps a data bit to its slot by search, since bit order and slot order differ: the matrix bit is
// 0x8 but its slot is 1. Constant and layout bits have no slot and give -1.
int32_t ptankClusterIndex(uint32_t bit)
{
    for (std::size_t i = 0; i < ptankClusters.size(); ++i)
        if (ptankClusters[i].bit == bit)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

int32_t RpPTankPluginAttach()
{
    const int32_t engine = RwEngineRegisterPlugin(8, rwID_PTANKPLUGIN, ptankEngineOpen, ptankEngineClose);
    ptankAtomicOffset = RpAtomicRegisterPlugin(sizeof(RpPTankData*), rwID_PTANKPLUGIN, ptankAtomicConstructor,
                                               ptankAtomicDestructor, nullptr);
    // Both registrations must succeed. The engine one reserves 8 bytes whose open and close
    // callbacks do nothing.
    return engine >= 0 && ptankAtomicOffset >= 0;
}

// For example, position, size and matrix together (0xD) become 0x10000008: the matrix replaces the
// other two and separate arrays are chosen. An empty request becomes 0x10000001, positions in a
// separate array.
uint32_t _rpPTankNormaliseFlags(uint32_t flags)
{
    // A request holding both a per-particle bit and its constant bit keeps
    // the data it asks for; the constant bit has no meaning beside it.
    for (const auto& pair : ptankConstantPairs)
        if ((flags & pair[0]) && (flags & pair[1]))
            flags &= ~pair[1];
    // A matrix already carries place, extent and rotation, so those arrays would only take up
    // space. Without per-particle matrices a position array is always added, even beside the
    // constant matrix bit.
    if (flags & rpPTANKDFLAGMATRIX)
        flags &= ~(rpPTANKDFLAGPOSITION | rpPTANKDFLAGSIZE | rpPTANKDFLAG2DROTATE);
    else
        flags |= rpPTANKDFLAGPOSITION;
    if ((flags & (rpPTANKDFLAGARRAY | rpPTANKDFLAGSTRUCTURE)) == 0)
        flags |= rpPTANKDFLAGARRAY;
    return flags;
}

namespace {
// Holds the caller's pointer, not a copy, so the table must stay alive while it is installed.
// Tanks already made are unaffected, because each record copies the table when it is created.
const RpPTankCallBacks* g_ptankDefaultCallBacks = nullptr;
} // namespace

void RpPTankSetDefaultCallBacks(const RpPTankCallBacks* callbacks)
{
    g_ptankDefaultCallBacks = callbacks;
}

RpAtomic* RpPTankAtomicCreate(int32_t maxParticleNum, uint32_t dataFlags, uint32_t platFlags)
{
    // With a null alloc entry the arrays come from ptankAllocateBlock.
    static const RpPTankCallBacks defaults{nullptr, PTankPortCreate, PTankPortInstance, PTankPortRender};
    return _rpPTankAtomicCreateCustom(maxParticleNum, _rpPTankNormaliseFlags(dataFlags), platFlags,
                                      g_ptankDefaultCallBacks ? g_ptankDefaultCallBacks : &defaults);
}

// Takes the flags as given, without normalising them. Any step that fails destroys the atomic and
// returns null, so a caller gets either a complete tank or nothing.
RpAtomic* _rpPTankAtomicCreateCustom(int32_t maxParticleNum, uint32_t dataFlags, uint32_t platFlags,
                                     const RpPTankCallBacks* callbacks)
{
    // A capacity of zero is accepted; only a negative one is refused.
    if (ptankAtomicOffset < 0 || maxParticleNum < 0 || callbacks == nullptr)
        return nullptr;
    RpAtomic* atomic = RpAtomicCreate();
    if (atomic == nullptr)
        return nullptr;
    auto* record = static_cast<RpPTankData*>(RwMalloc(sizeof(RpPTankData), ptankHint));
    if (record == nullptr) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    // Zeroing matters beyond tidiness: it leaves the cluster pointers null, no pending lock flags
    // and a particle count of 0, so a new tank draws nothing until its owner sets actPCount.
    std::memset(record, 0, sizeof *record);
    // The record is attached before anything else can fail, so that RpAtomicDestroy finds and
    // frees it on the error paths below.
    ptankSlot(atomic) = record;
    // The original callback has to be saved before it is replaced, because rpPTankAtomicRenderCB
    // calls it when the render callback asks for the ordinary drawing.
    record->defaultRenderCB = atomic->renderCallBack;
    atomic->renderCallBack = rpPTankAtomicRenderCB;
    record->maxPCount = maxParticleNum;
    record->publicData.format.dataFlags = dataFlags;
    record->platFlags = platFlags;
    record->ptankCallBacks = *callbacks;
    // All bits set, so the first instance call treats every array and constant as changed.
    record->instFlags = 0xFFFFFFFFu;
    RpPTankCallBackArea& area = record->publicData;
    if (callbacks->alloc) {
        record->rawdata = callbacks->alloc(&area, maxParticleNum, dataFlags, platFlags);
        if (record->rawdata == nullptr) {
            RpAtomicDestroy(atomic);
            return nullptr;
        }
    } else if (!ptankAllocateBlock(*record, maxParticleNum)) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    // Create runs once the arrays exist and must return exactly 1. It receives the flags from the
    // area, not the argument, so it sees any change the allocation made to them.
    if (callbacks->create == nullptr ||
        callbacks->create(atomic, &area, maxParticleNum, area.format.dataFlags, platFlags) != 1) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    ptankClearFirstTexture(atomic);
    // The defaults are written after the create callback, so constants set by that callback are
    // overwritten here.
    ptankSetDefaults(area);
    // Blend settings are a snapshot of the device's state at creation. Later state changes don't
    // reach the tank; its owner edits these fields instead.
    area.srcBlend = ptankRenderState(10, 5);
    area.dstBlend = ptankRenderState(11, 6);
    area.vertexAlphaBlend = ptankRenderState(12, 0);
    return atomic;
}

RpPTankData* RpPTankAtomicGetData(const RpAtomic* atomic)
{
    if (ptankAtomicOffset < 0 || atomic == nullptr)
        return nullptr;
    return ptankSlot(atomic);
}

RpPTankFormatDescriptor* RpPTankAtomicGetDataFormat(RpAtomic* atomic)
{
    RpPTankData* record = RpPTankAtomicGetData(atomic);
    return record ? &record->publicData.format : nullptr;
}

int32_t RpPTankAtomicLock(RpAtomic* atomic, RpPTankLockStruct* dst, uint32_t dataFlag, uint32_t lockFlags)
{
    RpPTankData* record = RpPTankAtomicGetData(atomic);
    if (record == nullptr || (record->publicData.format.dataFlags & dataFlag) == 0) {
        *dst = RpPTankLockStruct{nullptr, 0};
        return 0;
    }
    // Arrays are locked one at a time: the index is looked up only when dataFlag has a single bit
    // set.
    const int32_t index = std::has_single_bit(dataFlag) ? ptankClusterIndex(dataFlag) : -1;
    if (index < 0)
        return 1;
    *dst = record->publicData.clusters[index];
    // Interleaved tanks take the stride from the format descriptor, so an alloc callback that
    // builds such a block has to fill that field too.
    if (record->publicData.format.dataFlags & rpPTANKDFLAGSTRUCTURE)
        dst->stride = record->publicData.format.stride;
    // Only a write lock on an existing array is recorded. The bits pile up over several locks
    // until an unlock, and they include the write bit itself.
    if ((lockFlags & rpPTANKLFLAGWRITE) && dst->data)
        record->lockFlags |= dataFlag | lockFlags;
    return 1;
}

// One unlock ends all outstanding locks. The changes are or-ed into instFlags, so several lock and
// unlock rounds between two renders all reach the next instance call.
RpAtomic* RpPTankAtomicUnlock(RpAtomic* atomic)
{
    if (RpPTankData* record = RpPTankAtomicGetData(atomic)) {
        record->instFlags |= record->lockFlags;
        record->lockFlags = 0;
    }
    return atomic;
}

RpAtomic* rpPTankAtomicRenderCB(RpAtomic* atomic)
{
    RpPTankData* record = RpPTankAtomicGetData(atomic);
    if (record == nullptr || record->actPCount < 1)
        return atomic;
    const RpPTankCallBacks& cb = record->ptankCallBacks;
    if (cb.instance)
        cb.instance(atomic, &record->publicData, record->actPCount, record->instFlags);
    // Cleared only after the instance callback has had the bits, so each change is reported once.
    // The callback's return value isn't looked at.
    record->instFlags = 0;
    // The ordinary renderer runs when there is no render callback or when it returns 1. Any other
    // result means the drawing is finished.
    const bool drawOwn = cb.render == nullptr || cb.render(atomic, &record->publicData, record->actPCount) == 1;
    if (drawOwn && record->defaultRenderCB)
        record->defaultRenderCB(atomic);
    return atomic;
}

// Builds a geometry with no vertices whose purpose is to carry flags and one material. That
// material is where the tank's texture lives.
int32_t PTankPortCreate(RpAtomic* atomic, RpPTankCallBackArea*, int32_t, uint32_t dataFlags, uint32_t)
{
    RpGeometry* geometry = RpGeometryCreateSpace(1.0f);
    if (geometry == nullptr)
        return 0;
    uint32_t flags = GeometryPositions | GeometryTextured;
    if (dataFlags & (rpPTANKDFLAGCOLOR | rpPTANKDFLAGVTXCOLOR | rpPTANKDFLAGCNSVTXCOLOR))
        flags |= GeometryPrelit;
    if (dataFlags & rpPTANKDFLAGNORMAL)
        flags |= GeometryNormals | GeometryLight | GeometryModulateMaterialColour;
    geometry->flags = flags;
    RpMaterial* material = RpMaterialCreate();
    if (material == nullptr) {
        RpGeometryDestroy(geometry);
        return 0;
    }
    material->surfaceProps = RwSurfaceProperties{0.3f, 1.0f, 1.0f};
    if (_rpMaterialListAppendMaterial(&geometry->matList, material) < 0) {
        RpMaterialDestroy(material);
        RpGeometryDestroy(geometry);
        return 0;
    }
    // The material list and the atomic hold references of their own, so the two creation
    // references are dropped here and the atomic's destruction later frees both objects.
    RpMaterialDestroy(material);
    RpAtomicSetGeometry(atomic, geometry, 0);
    RpGeometryDestroy(geometry);
    return 1;
}

int32_t PTankPortInstance(RpAtomic*, RpPTankCallBackArea*, int32_t, uint32_t)
{
    return 1;
}

int32_t PTankPortRender(RpAtomic*, RpPTankCallBackArea*, int32_t)
{
    return 0;
}
