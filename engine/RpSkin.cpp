// Skin plug-in: the geometry extension and its chunk (both layouts), the
// atomic extension, the skin plan and palette, and CPU skinning of a vertex.
#include "engine/RpSkin.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RwDevice.h"
#include "engine/RwEngine.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rpskin_detail {
// Byte offsets of the plug-in's data inside a geometry and an atomic. RpSkinPluginAttach sets
// them, and skinOf and atomicExtensionOf give wrong addresses before that.
RwPluginOffset geometryOffset;
RwPluginOffset atomicOffset;
constexpr uint32_t kHint = 0x30116;

// Yields a reference to the pointer slot inside the geometry, so callers can replace the skin as
// well as read it.
RpSkin*& skinOf(const void* geometry)
{
    return *reinterpret_cast<RpSkin**>(const_cast<char*>(static_cast<const char*>(geometry)) + geometryOffset);
}
RpSkinAtomicExtension* atomicExtensionOf(const void* atomic)
{
    return reinterpret_cast<RpSkinAtomicExtension*>(const_cast<char*>(static_cast<const char*>(atomic)) + atomicOffset);
}

// The data block: matrices (16-byte aligned), weights, indices, used bones.
bool allocateData(RpSkin* skin, int32_t usedBoneRoom)
{
    // A vertex takes 16 bytes of weights and 4 of bone indices, hence 20. The extra 15 leave room
    // to move the start up to a multiple of 16. With 64-byte matrices, 2 bones, 10 vertices and 2
    // used bones need 128 + 200 + 2 + 15 = 345 bytes.
    const size_t bytes =
        size_t(skin->numBones) * sizeof(RwMatrix) + size_t(skin->vertexCount) * 20 + size_t(usedBoneRoom) + 15;
    skin->dataBlock = RwMalloc(bytes, kHint);
    if (skin->dataBlock == nullptr)
        return false;
    std::memset(skin->dataBlock, 0, bytes);
    // Rounds up to a multiple of 16, so an address ending in 8 moves on by 8. dataBlock keeps the
    // unrounded address, because that is the one RwFree must get.
    auto* at = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(skin->dataBlock) + 15u) & ~uintptr_t{15});
    skin->skinToBoneMatrices = reinterpret_cast<RwMatrix*>(at);
    at += size_t(skin->numBones) * sizeof(RwMatrix);
    skin->vertexBoneWeights = reinterpret_cast<float*>(at);
    at += size_t(skin->vertexCount) * 16;
    skin->vertexBoneIndices = reinterpret_cast<uint32_t*>(at);
    at += size_t(skin->vertexCount) * 4;
    skin->boneIds = at;
    return true;
}

// Derives for the old layout what the newer chunk stores: the used-bone list and the weight count.
// Only bones below numBones are listed, so the list fits the room geometryRead reserves for it.
void computeUsedBones(RpSkin* skin)
{
    bool used[256] = {};
    int32_t maxWeights = 0;
    for (int32_t v = 0; v < skin->vertexCount; ++v) {
        const auto* bones = reinterpret_cast<const uint8_t*>(&skin->vertexBoneIndices[v]);
        for (int32_t k = 0; k < 4; ++k) {
            // The negated comparison also skips a NaN weight.
            if (!(skin->vertexBoneWeights[v * 4 + k] > 0.0f))
                continue;
            used[bones[k]] = true;
            // This is the highest slot in use plus one, not the number of weights: weights in
            // slots 0 and 2 alone give 3, so a loop over that many slots reaches both.
            if (k + 1 > maxWeights)
                maxWeights = k + 1;
        }
    }
    skin->maxNumWeightsForVertex = maxWeights;
    skin->numBoneIds = 0;
    for (int32_t b = 0; b < skin->numBones; ++b)
        if (used[b])
            skin->boneIds[skin->numBoneIds++] = uint8_t(b);
}

// Lets the unique_ptr in geometryRead release a half-read skin, with the blocks it owns, on an
// early return.
struct SkinDeleter {
    void operator()(RpSkin* skin) const { RpSkinDestroy(skin); }
};

void* geometryConstruct(void* geometry, int32_t, int32_t)
{
    skinOf(geometry) = nullptr;
    return geometry;
}
void* geometryDestruct(void* geometry, int32_t, int32_t)
{
    if (skinOf(geometry) != nullptr)
        RpSkinDestroy(skinOf(geometry));
    skinOf(geometry) = nullptr;
    return geometry;
}
// The copy starts without a skin; sharing the pointer would make both geometries destroy it.
void* geometryCopy(void* dst, const void*, int32_t, int32_t)
{
    skinOf(dst) = nullptr;
    return dst;
}

// Fills a separate skin and installs it only after the last read succeeds, so a failed read leaves
// the geometry's existing skin in place.
RwStream* geometryRead(RwStream* stream, int32_t length, void* object, int32_t, int32_t)
{
    auto* geometry = static_cast<RpGeometry*>(object);
    uint8_t head[4];
    if (length < 4 || RwStreamRead(stream, head, 4) != 4)
        return nullptr;
    const int64_t n = geometry->numVertices < 0 ? 0 : geometry->numVertices;
    const int32_t b = head[0], u = head[1];
    const bool oldLayout = u == 0;
    // Bytes the header commits the chunk to. With 2 bones and 10 vertices, u = 2 gives 4 + 2 + 200
    // + 128 + 12 = 346. The old layout, marked by u = 0, gives 4 + 200 + 136 = 340: four more
    // bytes per matrix, but no split counts. The 64-bit sum keeps large vertex counts from
    // overflowing.
    const int64_t fixed = 4 + u + 20 * n + int64_t{oldLayout ? 68 : 64} * b + (oldLayout ? 0 : 12);
    // Departure [skin-chunk-within-length]: a chunk shorter than its own header says
    // fails the read, where taking it as read would take the next chunk's bytes as
    // skin data and leave the stream out of step.
    if (fixed > length)
        return nullptr;

    std::unique_ptr<RpSkin, SkinDeleter> skin(static_cast<RpSkin*>(RwMalloc(sizeof(RpSkin), kHint)));
    if (!skin)
        return nullptr;
    // Must come before the next early return, since RpSkinDestroy decides what to free by testing
    // these pointers for null.
    std::memset(skin.get(), 0, sizeof(RpSkin));
    skin->vertexCount = int32_t(n);
    skin->numBones = b;
    skin->numBoneIds = u;
    skin->maxNumWeightsForVertex = head[2];
    // The old layout does not say which bones are used, so it gets room for all of them until
    // computeUsedBones fills the list.
    if (!allocateData(skin.get(), oldLayout ? b : u))
        return nullptr;
    if (u > 0 && RwStreamRead(stream, skin->boneIds, uint32_t(u)) != uint32_t(u))
        return nullptr;
    if (n > 0 && (RwStreamRead(stream, skin->vertexBoneIndices, uint32_t(n * 4)) != uint32_t(n * 4) ||
                  RwStreamReadReal(stream, skin->vertexBoneWeights, uint32_t(n * 16)) == nullptr))
        return nullptr;
    for (int32_t i = 0; i < b; ++i) {
        // The four bytes ahead of each old-layout matrix are passed over and not kept.
        if (oldLayout && RwStreamSkip(stream, 4) == nullptr)
            return nullptr;
        if (RwStreamReadReal(stream, reinterpret_cast<float*>(&skin->skinToBoneMatrices[i]), 64) == nullptr)
            return nullptr;
    }
    int64_t consumed = fixed;
    if (oldLayout) {
        computeUsedBones(skin.get());
    } else {
        int32_t split[3];
        if (RwStreamReadInt32(stream, split, sizeof(split)) == nullptr)
            return nullptr;
        if (split[1] < 0 || split[2] < 0)
            return nullptr;
        // The limit is kept even without split data. When split[1] is 0, no block is created and
        // numRLE stays 0, whatever split[2] says.
        skin->boneLimit = split[0];
        if (split[1] > 0) {
            const int64_t splitBytes = int64_t{b} + 2 * int64_t{split[1]} + 2 * int64_t{split[2]};
            // Departure [skin-chunk-within-length]: a split block longer than the chunk fails the read.
            if (consumed + splitBytes > length)
                return nullptr;
            if (_rpSkinSplitDataCreate(skin.get(), split[0], b, split[1], split[2]) == nullptr)
                return nullptr;
            if (RwStreamRead(stream, skin->splitBlock, uint32_t(splitBytes)) != uint32_t(splitBytes))
                return nullptr;
            consumed += splitBytes;
        }
    }
    // Passes over any bytes left in the chunk, so the next reader starts at its end.
    if (consumed < length && RwStreamSkip(stream, uint32_t(length - consumed)) == nullptr)
        return nullptr;
    if (skinOf(geometry) != nullptr)
        RpSkinDestroy(skinOf(geometry));
    skinOf(geometry) = skin.release();
    return stream;
}

// The 16 is the 4-byte header plus three 4-byte split counts. The sum describes the newer layout,
// which is what geometryWrite produces even for a skin read from the old one.
int32_t geometrySize(const void* geometry, int32_t, int32_t)
{
    const RpSkin* skin = skinOf(geometry);
    if (skin == nullptr)
        return 0;
    int32_t size = 16 + skin->numBoneIds + 20 * skin->vertexCount + 64 * skin->numBones;
    if (skin->numMeshes > 0)
        size += skin->numBones + 2 * skin->numMeshes + 2 * skin->numRLE;
    return size;
}

// Requires a skin, as the pointer is used untested; geometrySize reports 0 without one. The fields
// written here must keep matching both that size and the order geometryRead expects.
RwStream* geometryWrite(RwStream* stream, int32_t, const void* geometry, int32_t, int32_t)
{
    const RpSkin* skin = skinOf(geometry);
    const uint8_t head[4] = {uint8_t(skin->numBones), uint8_t(skin->numBoneIds), uint8_t(skin->maxNumWeightsForVertex),
                             0};
    if (RwStreamWrite(stream, head, 4) == nullptr)
        return nullptr;
    if (skin->numBoneIds > 0 && RwStreamWrite(stream, skin->boneIds, uint32_t(skin->numBoneIds)) == nullptr)
        return nullptr;
    const uint32_t n = uint32_t(skin->vertexCount);
    if (n > 0 && (RwStreamWrite(stream, skin->vertexBoneIndices, n * 4) == nullptr ||
                  RwStreamWriteReal(stream, skin->vertexBoneWeights, n * 16) == nullptr))
        return nullptr;
    if (skin->numBones > 0 && RwStreamWriteReal(stream, reinterpret_cast<const float*>(skin->skinToBoneMatrices),
                                                uint32_t(skin->numBones) * 64) == nullptr)
        return nullptr;
    const int32_t split[3] = {skin->boneLimit, skin->numMeshes, skin->numRLE};
    if (RwStreamWriteInt32(stream, split, sizeof(split)) == nullptr)
        return nullptr;
    if (skin->numMeshes > 0) {
        const uint32_t bytes = uint32_t(skin->numBones + 2 * skin->numMeshes + 2 * skin->numRLE);
        if (RwStreamWrite(stream, skin->splitBlock, bytes) == nullptr)
            return nullptr;
    }
    return stream;
}

void* atomicConstruct(void* atomic, int32_t, int32_t)
{
    *atomicExtensionOf(atomic) = {nullptr, 0};
    return atomic;
}
void* atomicDestruct(void* atomic, int32_t, int32_t)
{
    return atomic;
}
// A plain copy is enough: both atomics point to the same hierarchy, and atomicDestruct frees
// nothing.
void* atomicCopy(void* dst, const void* src, int32_t, int32_t)
{
    *atomicExtensionOf(dst) = *atomicExtensionOf(src);
    return dst;
}
// Type 0 means none has been chosen, so an atomic that already has a type keeps it.
int32_t atomicRights(void* atomic, int32_t, int32_t, uint32_t)
{
    if (atomicExtensionOf(atomic)->type == 0)
        RpSkinAtomicSetType(static_cast<RpAtomic*>(atomic), 1);
    return 1;
}
// Gives the same default type, but only when the atomic has a geometry that carries a skin.
int32_t atomicAlways(void* atomic, int32_t, int32_t)
{
    RpGeometry* geometry = RpAtomicGetGeometry(static_cast<RpAtomic*>(atomic));
    if (geometry != nullptr && skinOf(geometry) != nullptr && atomicExtensionOf(atomic)->type == 0)
        RpSkinAtomicSetType(static_cast<RpAtomic*>(atomic), 1);
    return 1;
}

// Pairs with the std::malloc in _rpSkinGetOrMakePlan; RpSkinDestroy reaches it through
// gpuDataDestructor.
void freePlan(void* plan)
{
    std::free(plan);
}

// Clamping first keeps the result within 0 to 255, so the narrowing cast cannot wrap. A weight of
// 0.5 becomes 127.5 and rounds to 128.
uint8_t roundedByte(float weight)
{
    const float clamped = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
    return uint8_t(std::lround(clamped * 255.0f));
}
} // namespace rpskin_detail

// The engine registration asks for no storage and serves only to hook opening and closing. The
// offsets are stored before the stream callbacks that use them are registered, and a failed step
// returns 0.
int32_t RpSkinPluginAttach()
{
    using namespace rpskin_detail;
    if (RwEngineRegisterPlugin(0, rwID_SKINPLUGIN, SkinMotorAbrir, SkinMotorCerrar) < 0)
        return 0;
    geometryOffset =
        RpGeometryRegisterPlugin(sizeof(RpSkin*), rwID_SKINPLUGIN, geometryConstruct, geometryDestruct, geometryCopy);
    if (geometryOffset < 0 ||
        RpGeometryRegisterPluginStream(rwID_SKINPLUGIN, geometryRead, geometryWrite, geometrySize) < 0)
        return 0;
    atomicOffset = RpAtomicRegisterPlugin(sizeof(RpSkinAtomicExtension), rwID_SKINPLUGIN, atomicConstruct,
                                          atomicDestruct, atomicCopy);
    if (atomicOffset < 0 || RpAtomicSetStreamRightsCallBack(rwID_SKINPLUGIN, atomicRights) < 0 ||
        RpAtomicSetStreamAlwaysCallBack(rwID_SKINPLUGIN, atomicAlways) < 0)
        return 0;
    return 1;
}

// A missing device or hook counts as success; only a hook that reports failure makes this return
// null.
void* SkinMotorAbrir(void* instance, int32_t, int32_t)
{
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    if (device && device->skinOpen && !device->skinOpen())
        return nullptr;
    return instance;
}

void* SkinMotorCerrar(void* instance, int32_t, int32_t)
{
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    if (device && device->skinClose)
        device->skinClose();
    return instance;
}

RpSkin* RpSkinGeometryGetSkin(RpGeometry* geometry)
{
    return geometry == nullptr ? nullptr : rpskin_detail::skinOf(geometry);
}

// The matrix, weight and index arrays lie inside dataBlock and the split arrays inside splitBlock,
// so freeing the two blocks covers them. gpuData goes through its own destructor, and skin itself
// must be last. The result is null in both cases.
RpSkin* RpSkinDestroy(RpSkin* skin)
{
    if (skin == nullptr)
        return nullptr;
    if (skin->splitBlock != nullptr)
        RwFree(skin->splitBlock);
    if (skin->gpuData != nullptr && skin->gpuDataDestructor != nullptr)
        skin->gpuDataDestructor(skin->gpuData);
    if (skin->dataBlock != nullptr)
        RwFree(skin->dataBlock);
    RwFree(skin);
    return nullptr;
}

int32_t RpSkinGetNumBones(const RpSkin* skin)
{
    return skin->numBones;
}
const float* RpSkinGetVertexBoneWeights(const RpSkin* skin)
{
    return skin->vertexBoneWeights;
}
const uint32_t* RpSkinGetVertexBoneIndices(const RpSkin* skin)
{
    return skin->vertexBoneIndices;
}
const RwMatrix* RpSkinGetSkinToBoneMatrices(const RpSkin* skin)
{
    return skin->skinToBoneMatrices;
}

// One block holds the bone remap bytes, then two bytes per mesh, then two per run. With 30 bones,
// 4 meshes and 10 runs it takes 58 bytes, the parts starting at 0, 30 and 38. geometryRead fills
// it with a single read, so this order is also the stream order.
RpSkin* _rpSkinSplitDataCreate(RpSkin* skin, int32_t boneLimit, int32_t numBones, int32_t numMeshes, int32_t numRLE)
{
    if (skin == nullptr)
        return nullptr;
    const size_t bytes = size_t(numBones) + 2 * size_t(numMeshes) + 2 * size_t(numRLE);
    auto* block = static_cast<uint8_t*>(RwMalloc(bytes ? bytes : 1, rpskin_detail::kHint));
    if (block == nullptr)
        return nullptr;
    std::memset(block, 0, bytes);
    // The old block goes only after the new one is allocated, so a failed allocation leaves the
    // skin unchanged.
    if (skin->splitBlock != nullptr)
        RwFree(skin->splitBlock);
    skin->splitBlock = block;
    skin->boneLimit = boneLimit;
    skin->numMeshes = numMeshes;
    skin->numRLE = numRLE;
    skin->meshBoneRemapIndices = block;
    skin->meshBoneRLECount = block + numBones;
    skin->meshBoneRLE = block + numBones + 2 * size_t(numMeshes);
    return skin;
}

void* _rpSkinGetGpuData(const RpSkin* skin)
{
    return skin->gpuData;
}

// Overwrites both fields without running an earlier destructor; _rpSkinGetOrMakePlan therefore
// calls it only when gpuData is null.
RpSkin* _rpSkinSetGpuData(RpSkin* skin, void* plan, RpSkinGpuDataDestructor destructor)
{
    skin->gpuData = plan;
    skin->gpuDataDestructor = destructor;
    return skin;
}

RpAtomic* RpSkinAtomicSetHAnimHierarchy(RpAtomic* atomic, RpHAnimHierarchy* hierarchy)
{
    if (atomic == nullptr)
        return nullptr;
    rpskin_detail::atomicExtensionOf(atomic)->hierarchy = hierarchy;
    return atomic;
}

RpHAnimHierarchy* RpSkinAtomicGetHAnimHierarchy(const RpAtomic* atomic)
{
    return atomic == nullptr ? nullptr : rpskin_detail::atomicExtensionOf(atomic)->hierarchy;
}

// The skin pipeline belongs to the device's all-in-one node; until the device
// provides one the atomic keeps its pipeline.
RpAtomic* RpSkinAtomicSetType(RpAtomic* atomic, int32_t type)
{
    if (atomic == nullptr)
        return nullptr;
    // Stored for any value, although only types 1 to 4 ask the device for a pipeline.
    rpskin_detail::atomicExtensionOf(atomic)->type = type;
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    if (type >= 1 && type <= 4 && device && device->skinGetPipeline)
        if (RxPipeline* pipeline = device->skinGetPipeline(type))
            atomic->pipeline = pipeline;
    return atomic;
}

int32_t RpSkinAtomicGetType(const RpAtomic* atomic)
{
    return atomic == nullptr ? 0 : rpskin_detail::atomicExtensionOf(atomic)->type;
}

// Collects the bones the vertices refer to into a compact palette. If bones 3 and 7 are used,
// paletteBones starts 3, 7 while boneSlots[3] is 0 and boneSlots[7] is 1. On false the plan may be
// partly filled and must not be used.
bool skinPlanArmar(const RpSkin* skin, uint32_t vertexCount, RpSkinPlan* plan)
{
    if (skin->numBones > rpSKINMAXPALETTE)
        return false;
    std::memset(plan, 0, sizeof(RpSkinPlan));
    plan->vertexCount = vertexCount;
    plan->weightsPerVertex = 1;
    bool marked[rpSKINMAXPALETTE] = {};
    const uint32_t count = vertexCount < uint32_t(skin->vertexCount) ? vertexCount : uint32_t(skin->vertexCount);
    for (uint32_t v = 0; v < count; ++v) {
        const auto* bones = reinterpret_cast<const uint8_t*>(&skin->vertexBoneIndices[v]);
        // Slot 0 is marked whatever its weight, because skinWeightsToBytes gives it the remainder
        // and skinCpuVertice always looks it up.
        marked[bones[0]] = true;
        for (uint32_t k = 1; k < 4; ++k) {
            if (!(skin->vertexBoneWeights[v * 4 + k] > 0.0f))
                continue;
            marked[bones[k]] = true;
            if (k + 1 > plan->weightsPerVertex)
                plan->weightsPerVertex = k + 1;
        }
    }
    for (int32_t bone = 0; bone < rpSKINMAXPALETTE; ++bone) {
        if (!marked[bone])
            continue;
        // A vertex that names a bone the skin lacks fails the whole plan, as there is no matrix
        // for it.
        if (bone >= skin->numBones)
            return false;
        plan->paletteBones[plan->paletteSize] = uint8_t(bone);
        plan->boneSlots[bone] = uint8_t(plan->paletteSize);
        ++plan->paletteSize;
    }
    return true;
}

// Builds the plan on first use and caches it in gpuData, which the skin then owns. A failed build
// is freed and not remembered, so the next call tries again.
RpSkinPlan* _rpSkinGetOrMakePlan(RpSkin* skin)
{
    if (skin->gpuData != nullptr)
        return static_cast<RpSkinPlan*>(skin->gpuData);
    auto* plan = static_cast<RpSkinPlan*>(std::malloc(sizeof(RpSkinPlan)));
    if (plan == nullptr)
        return nullptr;
    if (!skinPlanArmar(skin, uint32_t(skin->vertexCount), plan)) {
        std::free(plan);
        return nullptr;
    }
    _rpSkinSetGpuData(skin, plan, rpskin_detail::freePlan);
    return plan;
}

// Applies a first and then b, treating vectors as rows. The result is built in a local, so out may
// be the same matrix as a or b; skinPaleta relies on that.
void mult4x3(RwMatrix* out, const RwMatrix* a, const RwMatrix* b)
{
    auto row = [b](const RwV3d& v) {
        return RwV3d{v.x * b->right.x + v.y * b->up.x + v.z * b->at.x, v.x * b->right.y + v.y * b->up.y + v.z * b->at.y,
                     v.x * b->right.z + v.y * b->up.z + v.z * b->at.z};
    };
    RwMatrix r{};
    r.right = row(a->right);
    r.up = row(a->up);
    r.at = row(a->at);
    // The position is turned by b like the axes, then moved by b's own position, which the axes
    // must not receive.
    const RwV3d p = row(a->pos);
    r.pos = {p.x + b->pos.x, p.y + b->pos.y, p.z + b->pos.z};
    r.flags = 0;
    r.pad1 = r.pad2 = 0;
    r.pad3 = 0x3F800000u; // 1.0f
    *out = r;
}

// Fills one matrix per palette slot, not per bone. A bone outside either matrix array returns
// false, with the earlier slots already written.
bool skinPaleta(const RpSkin* skin, const RpSkinPlan* plan, const RwMatrix* matrices, int32_t matrixCount,
                const RwMatrix* inverse, RwMatrix* palette)
{
    for (uint32_t i = 0; i < plan->paletteSize; ++i) {
        const int32_t bone = plan->paletteBones[i];
        if (bone >= matrixCount || bone >= skin->numBones)
            return false;
        // The skin-to-bone matrix acts first, then the bone's current matrix, then the optional
        // inverse; swapping them would change the result.
        mult4x3(&palette[i], &skin->skinToBoneMatrices[bone], &matrices[bone]);
        if (inverse != nullptr)
            mult4x3(&palette[i], &palette[i], inverse);
    }
    return true;
}

void skinWeightsToBytes(const float weights[4], uint8_t out[4])
{
    using rpskin_detail::roundedByte;
    // A full first weight takes everything, and the other weights are ignored.
    if (weights[0] >= 1.0f) {
        out[0] = 255;
        out[1] = out[2] = out[3] = 0;
        return;
    }
    // Departure [blend-weight-bytes-clamped]: each weight is held to 0..1 and weights summing above
    // 1 are clamped into the 255 budget in slot order, so the first byte never wraps below 0.
    int32_t left = 255;
    // Slots 1 to 3 are rounded and slot 0 gets what is left, so the bytes always sum to 255.
    // Weights 0.5, 0.25, 0.25, 0 give 64, 64, 0 and then 127 for slot 0. Weights 0.5, 1, 0.5, 0
    // give slot 1 all 255 and the rest 0.
    for (int k = 1; k < 4; ++k) {
        const int32_t q = roundedByte(weights[k]);
        out[k] = uint8_t(q < left ? q : left);
        left -= out[k];
    }
    out[0] = uint8_t(left);
}

// Blends the palette matrices first and transforms once with the result. The palette must come
// from skinPaleta with the same plan, since boneSlots turns bone numbers into its positions.
void skinCpuVertice(const RpSkinPlan* plan, const RwMatrix* palette, uint32_t boneIndices, const float weights[4],
                    const RwV3d* position, const RwV3d* normal, RwV3d* outPosition, RwV3d* outNormal)
{
    // Slot k sits in byte k from the low end: 0x00000705 names bone 5 in slot 0 and bone 7 in slot
    // 1.
    const auto bone = [boneIndices](uint32_t k) { return uint8_t(boneIndices >> (8 * k)); };
    RwMatrix m{};
    if (plan->weightsPerVertex > 1) {
        uint8_t q[4];
        skinWeightsToBytes(weights, q);
        auto accumulate = [](RwV3d& to, const RwV3d& from, float w) {
            to.x += from.x * w;
            to.y += from.y * w;
            to.z += from.z * w;
        };
        for (uint32_t k = 0; k < plan->weightsPerVertex && k < 4; ++k) {
            const RwMatrix& p = palette[plan->boneSlots[bone(k)]];
            // Going through bytes makes the factors add up to 1 apart from float rounding, even if
            // the given weights do not.
            const float w = float(q[k]) / 255.0f;
            accumulate(m.right, p.right, w);
            accumulate(m.up, p.up, w);
            accumulate(m.at, p.at, w);
            accumulate(m.pos, p.pos, w);
        }
    } else {
        // With one slot in use the matrix is taken whole and the weights are not read.
        m = palette[plan->boneSlots[bone(0)]];
    }
    const RwV3d& v = *position;
    *outPosition = {v.x * m.right.x + v.y * m.up.x + v.z * m.at.x + m.pos.x,
                    v.x * m.right.y + v.y * m.up.y + v.z * m.at.y + m.pos.y,
                    v.x * m.right.z + v.y * m.up.z + v.z * m.at.z + m.pos.z};
    // Normals leave out the translation and are not brought back to unit length. Either pointer
    // may be null to skip them.
    if (normal != nullptr && outNormal != nullptr) {
        const RwV3d& n = *normal;
        *outNormal = {n.x * m.right.x + n.y * m.up.x + n.z * m.at.x, n.x * m.right.y + n.y * m.up.y + n.z * m.at.y,
                      n.x * m.right.z + n.y * m.up.z + n.z * m.at.z};
    }
}
