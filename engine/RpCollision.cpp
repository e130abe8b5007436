// Collision plug-in data and collision trees: allocation in one block, the
// current and the old file layouts, and the depth-first tree check.
#include "engine/RpCollision.h"

#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorldSector.h"
#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rpcollision_detail {
// Byte offsets of this plug-in's data inside the engine instance, atomics, geometries and sectors,
// filled by RpCollisionPluginAttach. A negative value means the registration failed, so the tree
// getters and the query counter test for it before adding the offset to a pointer.
RwPluginOffset engineOffset;
RwPluginOffset atomicOffset;
RwPluginOffset geometryOffset;
RwPluginOffset sectorOffset;
int32_t instances = 0;
// Used while there is no engine instance or no registered slot, so that _rpCollisionQueryCounter
// returns a writable counter instead of null.
int32_t counterFallback = 0;

void report(int32_t code)
{
    RwError e{int32_t(rwID_COLLISIONPLUGIN), code};
    RwErrorSet(&e);
}

// Returns a reference to the pointer slot, so one helper reads, replaces and clears a tree. It
// strips const, so read-only callers must not write through it.
RpCollTree*& treeOf(const void* object, int32_t offset)
{
    return *reinterpret_cast<RpCollTree**>(const_cast<char*>(static_cast<const char*>(object)) + offset);
}

// Starts the query counter at 0. nextQuery increments before it hands out a number, so the first
// query runs as 1.
void* open(void* instance, int32_t offset, int32_t)
{
    ++instances;
    *reinterpret_cast<int32_t*>(static_cast<char*>(instance) + offset) = 0;
    return instance;
}
void* close(void* instance, int32_t, int32_t)
{
    --instances;
    return instance;
}
// A stamp of 0 differs from the first query's number, so a new atomic does not look as if it had
// been met already.
void* atomicConstruct(void* atomic, int32_t offset, int32_t)
{
    *reinterpret_cast<int32_t*>(static_cast<char*>(atomic) + offset) = 0;
    return atomic;
}
void* noDestruct(void* object, int32_t, int32_t)
{
    return object;
}
// The null matters: treeDestruct and CollisionDataStreamRead free whatever non-null pointer they
// find in the slot.
void* treeConstruct(void* object, int32_t offset, int32_t)
{
    treeOf(object, offset) = nullptr;
    return object;
}
// The object owns its tree. Clearing the slot after the free keeps a second call from freeing the
// same block.
void* treeDestruct(void* object, int32_t offset, int32_t)
{
    if (treeOf(object, offset) != nullptr)
        _rpCollTreeDestroy(treeOf(object, offset));
    treeOf(object, offset) = nullptr;
    return object;
}

// The header's size rounded up to a multiple of 16: 40 bytes would give (40 + 15) & ~15 = 48, and
// 48 stays 48.
constexpr size_t kSplitsAt = (sizeof(RpCollTree) + 15u) & ~size_t{15};

// The count is in bytes, not values. A short read gives false, and the caller decides how to fail.
bool readU32s(RwStream* stream, void* to, uint32_t bytes)
{
    return RwStreamReadInt32(stream, static_cast<int32_t*>(to), bytes) != nullptr;
}

// Corners of a geometry's tree in the old layout: its first morph target's sphere.
RwBBox geometryBox(const RpGeometry* geometry)
{
    RwBBox box{};
    // A geometry without morph targets keeps the zeroed box. Otherwise a sphere at (1, 2, 3) with
    // radius 2 gives sup (3, 4, 5) and inf (-1, 0, 1).
    if (geometry->numMorphTargets > 0 && geometry->morphTarget != nullptr) {
        const RwSphere& s = geometry->morphTarget[0].boundingSphere;
        box.sup = {s.center.x + s.radius, s.center.y + s.radius, s.center.z + s.radius};
        box.inf = {s.center.x - s.radius, s.center.y - s.radius, s.center.z - s.radius};
    }
    return box;
}
} // namespace rpcollision_detail

int32_t RpCollisionPluginAttach()
{
    using namespace rpcollision_detail;
    // The steps run in order and the first failure returns 0, leaving earlier registrations in
    // place.
    engineOffset = RwEngineRegisterPlugin(sizeof(int32_t), rwID_COLLISIONPLUGIN, open, close);
    if (engineOffset < 0)
        return 0;
    atomicOffset = RpAtomicRegisterPlugin(sizeof(int32_t), rwID_COLLISIONPLUGIN, atomicConstruct, noDestruct, nullptr);
    if (atomicOffset < 0)
        return 0;
    sectorOffset =
        RpWorldSectorRegisterPlugin(sizeof(RpCollTree*), rwID_COLLISIONPLUGIN, treeConstruct, treeDestruct, nullptr);
    // The stream callbacks are registered only once the data slot exists, since they reach the
    // tree through that slot's offset.
    if (sectorOffset < 0 || RpWorldSectorRegisterPluginStream(rwID_COLLISIONPLUGIN, CollisionDataStreamRead,
                                                              CollisionDataStreamWrite, CollisionDataStreamGetSize) < 0)
        return 0;
    // Geometries share the constructor, destructor and stream callbacks with sectors;
    // CollisionDataStreamRead tells the two apart by object type.
    geometryOffset =
        RpGeometryRegisterPlugin(sizeof(RpCollTree*), rwID_COLLISIONPLUGIN, treeConstruct, treeDestruct, nullptr);
    if (geometryOffset < 0 || RpGeometryRegisterPluginStream(rwID_COLLISIONPLUGIN, CollisionDataStreamRead,
                                                             CollisionDataStreamWrite, CollisionDataStreamGetSize) < 0)
        return 0;
    return 1;
}

// Null means either that there is no slot on geometries or that this geometry has no tree. The
// geometry keeps ownership of what is returned.
RpCollTree* RpCollisionGeometryGetTree(const RpGeometry* geometry)
{
    return rpcollision_detail::geometryOffset < 0
               ? nullptr
               : rpcollision_detail::treeOf(geometry, rpcollision_detail::geometryOffset);
}

RpCollTree* RpCollisionWorldSectorGetTree(const RpWorldSector* sector)
{
    return rpcollision_detail::sectorOffset < 0 ? nullptr
                                                : rpcollision_detail::treeOf(sector, rpcollision_detail::sectorOffset);
}

int32_t* _rpCollisionQueryCounter()
{
    using namespace rpcollision_detail;
    void* instance = RwEngineInstance;
    if (instance == nullptr || engineOffset < 0)
        return &counterFallback;
    return reinterpret_cast<int32_t*>(static_cast<char*>(instance) + engineOffset);
}

// Needs a successful attach: the offset is used without a check.
int32_t* _rpCollisionAtomicStamp(const void* atomic)
{
    return reinterpret_cast<int32_t*>(const_cast<char*>(static_cast<const char*>(atomic)) +
                                      rpcollision_detail::atomicOffset);
}

// Header, splits and map share one zeroed block, with 15 spare bytes for alignment. With a 48-byte
// header, 3 splits and 10 mapped triangles take 48 + 48 + 20 + 15 = 131 bytes. `splits` and `map`
// point into that block, so they must not be freed on their own, and a plain copy of the header
// would still point into the old block. The box is left at zero for the caller to fill.
RpCollTree* _rpCollTreeCreate(uint32_t flags, uint16_t numTriangles, uint16_t numSplits)
{
    using namespace rpcollision_detail;
    const size_t mapAt = kSplitsAt + size_t(numSplits) * sizeof(RpCollTreeSplit);
    const size_t bytes = mapAt + ((flags & rpCOLLTREEFLAGMAP) ? size_t(numTriangles) * 2 : 0) + 15;
    void* block = RwMalloc(bytes, rpCOLLTREEMEMORYHINT);
    if (block == nullptr) {
        report(int32_t(0x80000013));
        return nullptr;
    }
    std::memset(block, 0, bytes);
    // The header sits at the block's start so that freeing the tree frees the block;
    // the allocator's alignment serves the splits once the header is padded to 16.
    auto* tree = static_cast<RpCollTree*>(block);
    tree->flags = flags;
    tree->numTriangles = numTriangles;
    tree->numSplits = numSplits;
    char* base = static_cast<char*>(block);
    // Rounds the address, not the size: one ending in 0x38 moves on 8 bytes to 0x40. The shift is
    // at most 15 bytes, which the spare ones cover, so the map behind the splits stays inside the
    // block too.
    const uintptr_t splits = (reinterpret_cast<uintptr_t>(base + kSplitsAt) + 15u) & ~uintptr_t{15};
    // Null for a tree without splits, so numSplits must be looked at before splits[0].
    tree->splits = numSplits ? reinterpret_cast<RpCollTreeSplit*>(splits) : nullptr;
    tree->map = (flags & rpCOLLTREEFLAGMAP)
                    ? reinterpret_cast<uint16_t*>(splits + size_t(numSplits) * sizeof(RpCollTreeSplit))
                    : nullptr;
    return tree;
}

void _rpCollTreeDestroy(RpCollTree* tree)
{
    if (tree != nullptr)
        RwFree(tree);
}

// Walks from split 0 with a stack of its own and refuses child splits out of range, nesting past
// rpCOLLTREEMAXDEPTH and leaves that run beyond the triangle slots. The query walks rely on this,
// as they index splits and map without checks.
int32_t PortCollTreeValid(const RpCollTree* tree)
{
    if (tree == nullptr)
        return 0;
    if (tree->numSplits > 0) {
        struct Entry {
            uint32_t index;
            int32_t depth;
        };
        Entry stack[rpCOLLTREEWALKSTACK];
        int32_t top = 0;
        int32_t visited = 0;
        stack[top++] = {0, 1};
        while (top > 0) {
            const Entry e = stack[--top];
            // `visited` catches loops, since a proper tree reaches a split once. With 2 splits
            // where split 1 names split 0 as its child, the third entry finds visited at 2 and
            // fails.
            if (e.index >= tree->numSplits || visited >= tree->numSplits || e.depth > rpCOLLTREEMAXDEPTH)
                return 0;
            ++visited;
            const RpCollTreeSplit& split = tree->splits[e.index];
            for (const RpCollTreeHalf* half : {&split.leftNode, &split.rightNode}) {
                if (half->child == rpCOLLTREECHILDISSPLIT) {
                    if (top >= rpCOLLTREEWALKSTACK)
                        return 0;
                    stack[top++] = {half->index, e.depth + 1};
                } else if (uint32_t(half->index) + half->child > tree->numTriangles) {
                    // A leaf covers index up to index + child, end excluded: index 6 with 4
                    // triangles needs numTriangles of at least 10.
                    return 0;
                }
            }
        }
    }
    // Map entries are triangle numbers held below the tree's own count; CollisionDataStreamRead
    // then makes sure the object has at least that many triangles.
    if (tree->map != nullptr)
        for (uint32_t i = 0; i < tree->numTriangles; ++i)
            if (tree->map[i] >= tree->numTriangles)
                return 0;
    return 1;
}

// Expects the caller to have found the collision chunk already. The tree returned has passed
// PortCollTreeValid and belongs to the caller; on null nothing stays allocated.
RpCollTree* _rpCollTreeStreamRead(RwStream* stream)
{
    using namespace rpcollision_detail;
    uint32_t length = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, nullptr))
        return nullptr;
    // Nine words, 36 bytes: the flags, six box floats, then the triangle and split counts.
    uint32_t head[9];
    if (RwStreamRead(stream, head, sizeof(head)) != sizeof(head)) {
        report(1);
        return nullptr;
    }
    const uint32_t flags = head[0], triangles = head[7], splits = head[8];
    // Departure [collision-tree-counts-bounded]: counts the tree's 16-bit fields
    // cannot hold fail the read, where cutting them would read the wrong number of
    // splits and lose the place in the stream.
    if (triangles > 0xFFFF || splits > 0xFFFF) {
        report(1);
        return nullptr;
    }
    RpCollTree* tree = _rpCollTreeCreate(flags, uint16_t(triangles), uint16_t(splits));
    if (tree == nullptr)
        return nullptr;
    float corners[6];
    // The floats sit in the integer array as raw bits, so they are copied, not converted. The
    // stream has the lower corner first and RwBBox the upper one, so each corner is assigned by
    // name.
    std::memcpy(corners, &head[1], sizeof(corners));
    tree->box.inf = {corners[0], corners[1], corners[2]};
    tree->box.sup = {corners[3], corners[4], corners[5]};
    // Splits are read straight into memory, so RpCollTreeSplit must stay 16 bytes with its fields
    // in stream order. At most 65535 of them keeps the product well within 32 bits.
    const uint32_t splitBytes = splits * uint32_t(sizeof(RpCollTreeSplit));
    bool ok = splitBytes == 0 || RwStreamRead(stream, tree->splits, splitBytes) == splitBytes;
    if (ok && tree->map != nullptr && triangles > 0)
        ok = RwStreamReadInt16(stream, reinterpret_cast<int16_t*>(tree->map), triangles * 2) != nullptr;
    if (!ok || !PortCollTreeValid(tree)) {
        _rpCollTreeDestroy(tree);
        report(1);
        return nullptr;
    }
    return tree;
}

// Size of the collision chunk's contents without its own header: 12 for the struct header, 36 for
// the fixed fields, 16 per split and 2 per map entry. 3 splits and 10 mapped triangles give 48 +
// 48 + 20 = 116.
int32_t _rpCollTreeStreamGetSize(const RpCollTree* tree)
{
    return 48 + 16 * tree->numSplits + (tree->map != nullptr ? 2 * tree->numTriangles : 0);
}

RwStream* _rpCollTreeStreamWrite(const RpCollTree* tree, RwStream* stream)
{
    // The struct's own header takes 12 of the t bytes, so 116 leaves 104 for its contents. Sizes
    // go out ahead of the data, so the writes below must add up to them exactly.
    const uint32_t t = uint32_t(_rpCollTreeStreamGetSize(tree));
    if (_rwStreamWriteVersionedChunkHeader(stream, rwID_COLLISION, t, 0x37002, 0x65) == nullptr ||
        _rwStreamWriteVersionedChunkHeader(stream, rwID_STRUCT, t - 12, 0x37002, 0x65) == nullptr)
        return nullptr;
    const float corners[6] = {tree->box.inf.x, tree->box.inf.y, tree->box.inf.z,
                              tree->box.sup.x, tree->box.sup.y, tree->box.sup.z};
    // The 16-bit counts are widened, because the reader takes them as 32-bit words.
    const int32_t counts[2] = {tree->numTriangles, tree->numSplits};
    if (RwStreamWriteInt32(stream, reinterpret_cast<const int32_t*>(&tree->flags), 4) == nullptr ||
        RwStreamWriteReal(stream, corners, sizeof(corners)) == nullptr ||
        RwStreamWriteInt32(stream, counts, sizeof(counts)) == nullptr)
        return nullptr;
    if (tree->numSplits && RwStreamWrite(stream, tree->splits, uint32_t(tree->numSplits) * 16) == nullptr)
        return nullptr;
    if (tree->map != nullptr && tree->numTriangles &&
        RwStreamWriteInt16(stream, reinterpret_cast<const int16_t*>(tree->map), uint32_t(tree->numTriangles) * 2) ==
            nullptr)
        return nullptr;
    return stream;
}

// Reads the split records first, then the leaves in depth-first order, then a map of 32-bit
// entries. The caller owns the tree returned; the failure paths free it.
RpCollTree* _rpCollTreeStreamReadPre36001(RwStream* stream, int32_t leafCount, const RwBBox* box, bool* dropped)
{
    using namespace rpcollision_detail;
    *dropped = false;
    int32_t triangles = 0;
    if (!readU32s(stream, &triangles, 4))
        return nullptr;
    // A binary tree with n leaves has n - 1 splits, so 5 leaves mean 4 records, and 0 leaves give
    // -1 and are refused. The 64-bit type keeps the subtraction from overflowing.
    const int64_t splits = int64_t(leafCount) - 1;
    if (splits < 0 || splits > 0xFFFF || triangles < 0 || triangles > 0xFFFF) {
        report(1);
        return nullptr;
    }
    RpCollTree* tree = _rpCollTreeCreate(rpCOLLTREEFLAGMAP, uint16_t(triangles), uint16_t(splits));
    if (tree == nullptr)
        return nullptr;
    tree->box = *box;
    auto fail = [tree]() -> RpCollTree* {
        _rpCollTreeDestroy(tree);
        report(1);
        return nullptr;
    };
    // Child kinds and child numbers, kept because the leaves that complete the splits come after
    // the last record.
    std::vector<uint32_t> a(static_cast<size_t>(splits)), b(static_cast<size_t>(splits));
    for (int64_t i = 0; i < splits; ++i) {
        uint32_t record[4];
        if (!readU32s(stream, record, sizeof(record)))
            return fail();
        a[size_t(i)] = record[0];
        b[size_t(i)] = record[1];
        RpCollTreeSplit& split = tree->splits[i];
        // Byte 2 holds the axis code, bytes 1 and 0 the kinds of the left and right child, where 2
        // is a split. 0x00040201 is axis code 4 with a split on the left and a leaf on the right.
        const uint8_t axis = uint8_t(record[0] >> 16);
        split.leftNode.type = uint8_t(axis | 1);
        split.rightNode.type = axis;
        std::memcpy(&split.leftNode.value, &record[2], 4);
        std::memcpy(&split.rightNode.value, &record[3], 4);
    }
    // A lone leaf still takes one word. It is passed over to keep the place in the stream, as a
    // tree without splits covers all its slots anyway.
    if (splits == 0) {
        uint32_t skipped;
        if (!readU32s(stream, &skipped, 4))
            return fail();
    } else {
        // Leaves come depth first from split 0, left before right.
        struct Pending {
            uint32_t split;
            int side; // 0: left next, 1: right next
        };
        std::vector<Pending> pending;
        int64_t entered = 0, leaves = 0;
        pending.push_back({0, 0});
        entered = 1;
        while (!pending.empty()) {
            Pending& p = pending.back();
            if (p.side > 1) {
                pending.pop_back();
                continue;
            }
            // The side is advanced and the split number copied before anything is pushed:
            // push_back may move the vector's storage and leave `p` dangling.
            const int side = p.side++;
            const uint32_t split = p.split;
            RpCollTreeHalf& half = side == 0 ? tree->splits[split].leftNode : tree->splits[split].rightNode;
            const bool isSplit = ((a[split] >> (side == 0 ? 8 : 0)) & 0xFF) == 2;
            if (isSplit) {
                // The upper half of the word is the left child and the lower half the right:
                // 0x00030007 names splits 3 and 7.
                const uint32_t child = side == 0 ? b[split] >> 16 : b[split] & 0xFFFF;
                // Bounding `entered` by the number of splits ends the walk on records that loop.
                if (pending.size() > 32 || child >= uint32_t(splits) || entered >= splits)
                    return fail();
                ++entered;
                half.child = rpCOLLTREECHILDISSPLIT;
                half.index = uint16_t(child);
                pending.push_back({child, 0});
            } else {
                uint32_t leaf;
                if (leaves >= splits + 1 || !readU32s(stream, &leaf, 4))
                    return fail();
                ++leaves;
                // A leaf word packs the triangle count above a 16-bit first slot: 0x00050020 is 5
                // triangles from slot 32. A count of 0xFF would read as rpCOLLTREECHILDISSPLIT.
                if (leaf > 0xEFFFFF) {
                    // The tree cannot hold such a leaf: the object reads on without
                    // one, and the extension reader passes over the tree's other bytes.
                    _rpCollTreeDestroy(tree);
                    report(1);
                    *dropped = true;
                    return nullptr;
                }
                half.child = uint8_t(leaf >> 16);
                half.index = uint16_t(leaf & 0xFFFF);
            }
        }
    }
    for (int32_t i = 0; i < triangles; ++i) {
        uint32_t entry;
        if (!readU32s(stream, &entry, 4))
            return fail();
        tree->map[i] = uint16_t(entry);
    }
    if (!PortCollTreeValid(tree))
        return fail();
    return tree;
}

RwStream* CollisionDataStreamRead(RwStream* stream, int32_t, void* object, int32_t offset, int32_t)
{
    using namespace rpcollision_detail;
    int32_t version = 0;
    if (!readU32s(stream, &version, 4))
        return nullptr;
    // Geometries begin with their object type; sectors with type -1.
    const bool isGeometry = static_cast<const RwObject*>(object)->type == rpGEOMETRY;
    RpCollTree* tree = nullptr;
    // The first word serves both layouts: from 0x36001 up it is a version, below that the old
    // layout's leaf count. The two cannot be confused, as an accepted leaf count is at most
    // 0x10000.
    if (uint32_t(version) >= 0x36001u) {
        if (!RwStreamFindChunk(stream, rwID_COLLISION, nullptr, nullptr))
            return nullptr;
        tree = _rpCollTreeStreamRead(stream);
        if (tree == nullptr)
            return nullptr;
    } else {
        // The old layout stores no box, so it is derived from the object that the tree belongs to.
        const RwBBox box = isGeometry ? geometryBox(static_cast<const RpGeometry*>(object))
                                      : static_cast<const RpWorldSector*>(object)->tightBoundingBox;
        bool dropped = false;
        tree = _rpCollTreeStreamReadPre36001(stream, version, &box, &dropped);
        if (tree == nullptr)
            return dropped ? stream : nullptr;
    }
    const int32_t triangles = isGeometry ? static_cast<const RpGeometry*>(object)->numTriangles
                                         : static_cast<const RpWorldSector*>(object)->numTriangles;
    // Slots and map entries lie below the tree's triangle count, so holding that count to the
    // object's own keeps hits inside its triangle array.
    if (triangles < 0 || triangles < tree->numTriangles) {
        report(1);
        _rpCollTreeDestroy(tree);
        return nullptr;
    }
    // Replaced only after the checks, so a failed read leaves the object's previous tree in place.
    if (treeOf(object, offset) != nullptr)
        _rpCollTreeDestroy(treeOf(object, offset));
    treeOf(object, offset) = tree;
    return stream;
}

RwStream* CollisionDataStreamWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const RpCollTree* tree = rpcollision_detail::treeOf(object, offset);
    const int32_t version = RwEngineGetVersion();
    // The reader picks the layout by this word, so it has to come first.
    if (RwStreamWriteInt32(stream, &version, 4) == nullptr)
        return nullptr;
    return _rpCollTreeStreamWrite(tree, stream);
}

// Adds 4 bytes for the version word and 12 for the collision chunk's header: 116 becomes 132.
int32_t CollisionDataStreamGetSize(const void* object, int32_t offset, int32_t)
{
    const RpCollTree* tree = rpcollision_detail::treeOf(object, offset);
    return tree == nullptr ? 0 : _rpCollTreeStreamGetSize(tree) + 16;
}
