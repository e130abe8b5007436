// The builder's tree (construir), its world chunk (escribir) and its release
// (liberar); the chunk goes through a memory stream to the world reader.
#include "engine/RtWorldImport.h"

#include <initializer_list>
#include <cstring>

#include "engine/RpWorld.h"
#include "engine/RwStream.h"

namespace rtworldimport_detail {
// Shared by every build and kept until set again. With no partition callback the tree is a single
// leaf.
RtWorldImportPartitionBuildCallBack partitionCallBack = nullptr;
RtWorldImportTerminationBuildCallBack terminationCallBack = nullptr;

constexpr int32_t kLeaf = -1;
// A node at this depth becomes a leaf without asking the callbacks, which bounds the recursion of
// construir, escribir and liberar.
constexpr int32_t kDeepest = 64;
constexpr uint32_t kLeafChunk = 68;  // struct 12 + 44, extension 12
constexpr uint32_t kPlaneChunk = 60; // struct 12 + 24, two child headers
// Struct 12 + 64, material list 12 + 16, the root sector's header 12 and the extension 12.
constexpr uint32_t kWorldChunk = 128;

// A node of the binary tree, which owns its two children. Type is kLeaf or the split axis as 0, 4
// or 8; a leaf has null children.
struct BuildNode {
    int32_t type;
    float value;
    RwBBox box;
    BuildNode* left;
    BuildNode* right;
    // Bytes after the node's own chunk header. A single split gives 68 + 68 + 60 = 196.
    uint32_t chunkSize;
};

struct Counts {
    int32_t planes = 0;
    int32_t sectors = 0;
};

// Children go first, since their pointers are in the node. Null is accepted, so a half-built node
// can be released too.
void liberar(BuildNode* node)
{
    if (node == nullptr)
        return;
    liberar(node->left);
    liberar(node->right);
    RwFree(node);
}

// The valid types are the byte offsets of x, y and z in a vector of floats; another value from the
// callback means a leaf.
bool splits(int32_t type)
{
    return type == 0 || type == 4 || type == 8;
}

// Builds the subtree for a box, depth first. Returns null when an allocation fails, after
// releasing what it had built; the counts are then of no use.
BuildNode* construir(const RwBBox& box, int32_t depth, Counts& counts)
{
    auto* node = static_cast<BuildNode*>(RwCalloc(1, sizeof(BuildNode), 0x3000B));
    if (node == nullptr)
        return nullptr;
    node->box = box;
    RtWorldImportPartition partition{};
    bool leaf = true;
    if (depth < kDeepest && partitionCallBack != nullptr) {
        RtWorldImportBuildSector sector{};
        sector.type = kLeaf;
        sector.boundingBox = box;
        RtWorldImportBuildStatus status{depth};
        // A nonzero answer ends the branch here, and the partition callback is not asked.
        const bool small = terminationCallBack != nullptr && terminationCallBack(&sector, &status, nullptr) != 0;
        if (!small) {
            partitionCallBack(&sector, &status, &partition, nullptr);
            leaf = !splits(partition.type);
        }
    }
    if (leaf) {
        node->type = kLeaf;
        node->chunkSize = kLeafChunk;
        ++counts.sectors;
        return node;
    }
    // Type 4 gives axis 1: a y range of 0 to 30 split at 10 becomes 0 to 10 below and 10 to 30
    // above. The value is used as given, so the callback must keep it inside the box.
    const int32_t axis = partition.type / 4;
    node->type = partition.type;
    node->value = partition.value;
    RwBBox below = box, above = box;
    (&below.sup.x)[axis] = partition.value;
    (&above.inf.x)[axis] = partition.value;
    node->left = construir(below, depth + 1, counts);
    node->right = node->left ? construir(above, depth + 1, counts) : nullptr;
    if (node->left == nullptr || node->right == nullptr) {
        liberar(node);
        return nullptr;
    }
    // Summed from the children up, because escribir writes each header before its contents.
    node->chunkSize = node->left->chunkSize + node->right->chunkSize + kPlaneChunk;
    ++counts.planes;
    return node;
}

// Writes to a stream it does not own. The first failure clears ok_ and turns all later writes into
// no-ops, so callers test ok() once at the end.
class ChunkWriter
{
public:
    explicit ChunkWriter(RwStream* stream) : stream_(stream) {}
    bool ok() const { return ok_; }
    void header(uint32_t type, uint32_t size) { ok_ = ok_ && RwStreamWriteChunkHeader(stream_, type, size) != nullptr; }
    void ints(std::initializer_list<int32_t> values)
    {
        for (int32_t v : values)
            ok_ = ok_ && RwStreamWriteInt32(stream_, &v, 4) != nullptr;
    }
    void reals(std::initializer_list<float> values)
    {
        for (float v : values)
            ok_ = ok_ && RwStreamWriteReal(stream_, &v, 4) != nullptr;
    }

private:
    RwStream* stream_;
    bool ok_ = true;
};

// Writes a node before its children, left before right. The fields must add up to the sizes
// declared: 11 values make the leaf's 44 bytes, 6 the plane's 24. A change here needs kLeafChunk
// or kPlaneChunk changed with it.
void escribir(ChunkWriter& out, const BuildNode* node)
{
    const RwBBox& b = node->box;
    if (node->type == kLeaf) {
        out.header(rwID_ATOMICSECT, node->chunkSize);
        out.header(rwID_STRUCT, 44);
        out.ints({0, 0, 0});
        out.reals({b.inf.x, b.inf.y, b.inf.z, b.sup.x, b.sup.y, b.sup.z});
        out.ints({0, 0});
        out.header(rwID_EXTENSION, 0);
        return;
    }
    out.header(rwID_PLANESECT, node->chunkSize);
    out.header(rwID_STRUCT, 24);
    out.ints({node->type});
    out.reals({node->value});
    // Tells the reader whether each child chunk is a leaf or another plane.
    out.ints({node->left->type == kLeaf ? 1 : 0, node->right->type == kLeaf ? 1 : 0});
    out.reals({node->value, node->value});
    escribir(out, node->left);
    escribir(out, node->right);
}

// The struct holds 16 values, 64 bytes. With one split the world chunk declares 196 + 128 = 324
// bytes after its header.
void writeWorld(ChunkWriter& out, const BuildNode* root, const Counts& counts, uint32_t flags, const RwBBox& box)
{
    out.header(rwID_WORLD, root->chunkSize + kWorldChunk);
    out.header(rwID_STRUCT, 64);
    out.ints({root->type == kLeaf ? 1 : 0});
    out.reals({0, 0, 0});
    out.ints({0, 0, counts.planes, counts.sectors, 0, static_cast<int32_t>(flags)});
    // The upper corner comes first here, the reverse of the order in a leaf.
    out.reals({box.sup.x, box.sup.y, box.sup.z, box.inf.x, box.inf.y, box.inf.z});
    out.header(rwID_MATLIST, 16);
    out.header(rwID_STRUCT, 4);
    out.ints({0});
    escribir(out, root);
    out.header(rwID_EXTENSION, 0);
}

// Only an import without any geometry or materials passes; the world is made from the bounding box
// alone.
bool empty(const RtWorldImport* import)
{
    return import->numVertices == 0 && import->vertices == nullptr && import->numPolygons == 0 &&
           import->polygons == nullptr && import->numMaterials == 0 && import->materials == nullptr;
}

// Reads through a local copy of the descriptor; the buffer stays the caller's to free. Null when
// no world chunk is found or it cannot be read.
RpWorld* readBack(RwMemory memory)
{
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    if (stream == nullptr)
        return nullptr;
    RpWorld* world = nullptr;
    if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
        world = RpWorldStreamRead(stream);
    RwStreamClose(stream, &memory);
    return world;
}
} // namespace rtworldimport_detail

RtWorldImport* RtWorldImportCreate()
{
    return static_cast<RtWorldImport*>(RwCalloc(1, sizeof(RtWorldImport), 0x3000B));
}

// Frees the struct only, not the arrays it points to.
int32_t RtWorldImportDestroy(RtWorldImport* import)
{
    RwFree(import);
    return 1;
}

// The box and userSpecifiedBBox are left zero, so the caller must set both before
// RtWorldImportCreateWorld, which refuses parameters without a box.
RtWorldImportParameters* RtWorldImportParametersInit(RtWorldImportParameters* parameters)
{
    std::memset(parameters, 0, sizeof(*parameters));
    parameters->worldSectorMaxSize = 3.4028235e38f;
    parameters->maxWorldSectorPolygons = 1024;
    parameters->maxOverlapPercent = 0.25f;
    parameters->calcNormals = 1;
    parameters->flags = 0x30;
    parameters->fixTJunctions = 1;
    parameters->retainCreases = 1;
    return parameters;
}

// Replaces both callbacks at once; a null argument removes that one.
void RtWorldImportSetBuildCallBacks(RtWorldImportPartitionBuildCallBack partition,
                                    RtWorldImportTerminationBuildCallBack termination)
{
    rtworldimport_detail::partitionCallBack = partition;
    rtworldimport_detail::terminationCallBack = termination;
}

void RtWorldImportSetPartitionStatistics(RtWorldImportBuildSector*, RtWorldImportPartition* partition)
{
    partition->stats = RtWorldImportPartitionStatistics{};
}

// On success the caller owns chunk->start and must RwFree it; on failure the chunk is left null
// and empty.
int32_t _rtWorldImportWriteChunk(const RtWorldImportParameters* parameters, RwMemory* chunk)
{
    using namespace rtworldimport_detail;
    *chunk = RwMemory{nullptr, 0};
    Counts counts;
    // The whole tree comes before the stream, since the first header already needs the total size
    // and the counts.
    BuildNode* root = construir(parameters->userBBox, 0, counts);
    if (root == nullptr)
        return 0;
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, chunk);
    if (stream == nullptr) {
        liberar(root);
        return 0;
    }
    ChunkWriter out(stream);
    // These three bits never reach the chunk; the default 0x30 passes unchanged.
    const uint32_t flags = parameters->flags & ~(0x01000000u | 0x80u | 0x04u);
    writeWorld(out, root, counts, flags, parameters->userBBox);
    RwStreamClose(stream, chunk);
    liberar(root);
    // Tested after the close, once the stream is done with the buffer, so a partly written chunk
    // is freed, not returned.
    if (!out.ok() && chunk->start != nullptr) {
        RwFree(chunk->start);
        *chunk = RwMemory{nullptr, 0};
    }
    return out.ok() ? 1 : 0;
}

RpWorld* RtWorldImportCreateWorld(RtWorldImport* import, RtWorldImportParameters* parameters)
{
    using namespace rtworldimport_detail;
    if (import == nullptr || parameters == nullptr || !empty(import) || parameters->userSpecifiedBBox == 0)
        return nullptr;
    RwMemory chunk{nullptr, 0};
    if (!_rtWorldImportWriteChunk(parameters, &chunk))
        return nullptr;
    RpWorld* world = readBack(chunk);
    // Freed whether or not a world was read.
    RwFree(chunk.start);
    return world;
}
