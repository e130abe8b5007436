// Render pipelines. A locked pipeline lives in an editing block with room for
// 64 nodes; unlocking sorts the graph, resolves the clusters into packet slots
// and packs everything into one block of exactly the size used.
#include "engine/RxPipeline.h"

#include <cstdarg>
#include <cstring>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RxHeap.h"

namespace rxpipeline_detail {
struct PipelineModule {
    RwFreeList* pipelineFreeList;
    uint32_t reserved[2];
    uint32_t maxNodes;
    uint32_t pad;
    uint8_t worldData[rwPipelineWorldDataSize];
};
static_assert(sizeof(PipelineModule) <= static_cast<size_t>(rwPipelineModuleDataSize));

struct ExecutionContext {
    int32_t success;
    RxPipeline* pipeline;
    RxPipelineNodeParam params;
};

int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
RwFreeList pipelineListRecord;
RxHeap* globalHeap = nullptr;
ExecutionContext context;

PipelineModule* module()
{
    return rwEngineModuleData<PipelineModule>(moduleOffset);
}

constexpr uint32_t kMax = _rxPipelineMaxNodes;
constexpr size_t kEditingSize = kMax * sizeof(RxPipelineNode) + kMax * RXNODEMAXOUTPUTS * sizeof(uint32_t) +
                                kMax * sizeof(RxPipelineNodeTopSortData);

uint32_t* editingOutputs(void* block, uint32_t i)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(block) + kMax * sizeof(RxPipelineNode)) +
           i * RXNODEMAXOUTPUTS;
}

RxPipelineNodeTopSortData* editingSortData(void* block, uint32_t i)
{
    return reinterpret_cast<RxPipelineNodeTopSortData*>(static_cast<uint8_t*>(block) + kMax * sizeof(RxPipelineNode) +
                                                        kMax * RXNODEMAXOUTPUTS * sizeof(uint32_t)) +
           i;
}

// Moves the pipeline's nodes into a fresh editing block (outputs kept, sort records cleared).
bool toEditingLayout(RxPipeline* p)
{
    void* block = RwMalloc(kEditingSize, 0x1030009);
    if (block == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return false;
    }
    std::memset(block, 0, kEditingSize);
    auto* nodes = static_cast<RxPipelineNode*>(block);
    for (uint32_t i = 0; i < p->numNodes; ++i) {
        nodes[i] = p->nodes[i];
        uint32_t* outs = editingOutputs(block, i);
        for (uint32_t o = 0; o < RXNODEMAXOUTPUTS; ++o)
            outs[o] = rxPIPELINENODEUNUSED;
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o)
            outs[o] = p->nodes[i].outputs[o];
        nodes[i].outputs = outs;
        nodes[i].topSortData = editingSortData(block, i);
        nodes[i].slotClusterRefs = nullptr;
        nodes[i].slotsContinue = nullptr;
        nodes[i].inputToClusterSlot = nullptr;
        nodes[i].privateData = nullptr;
    }
    if (p->superBlock)
        RwFree(p->superBlock);
    p->superBlock = block;
    p->superBlockSize = static_cast<uint32_t>(kEditingSize);
    p->nodes = nodes;
    p->embeddedPacket = nullptr;
    p->packetNumClusterSlots = 0;
    p->inputRequirements = nullptr;
    p->numInputRequirements = 0;
    return true;
}

void dropDefinitionUse(RxNodeDefinition* def)
{
    if (--def->InputPipesCnt == 0 && def->nodeMethods.nodeTerm)
        def->nodeMethods.nodeTerm(def);
}

void closeNode(RxPipelineNode* node)
{
    if (node->nodeDef->nodeMethods.pipelineNodeTerm)
        node->nodeDef->nodeMethods.pipelineNodeTerm(node);
    dropDefinitionUse(node->nodeDef);
}

void freeNodeExtras(RxPipelineNode* node)
{
    if (node->initializationData)
        RwFree(node->initializationData);
    node->initializationData = nullptr;
    node->initializationDataSize = 0;
    RxNodeDefinition* def = node->nodeDef;
    if (def && def->editable && def->InputPipesCnt == 0)
        RwFree(def);
}

void removeLastNodes(RxPipeline* p, uint32_t count)
{
    for (uint32_t k = 0; k < count; ++k) {
        RxPipelineNode* node = &p->nodes[--p->numNodes];
        // Unlink whichever node fed it.
        const uint32_t index = p->numNodes;
        for (uint32_t i = 0; i < p->numNodes; ++i) {
            for (uint32_t o = 0; o < p->nodes[i].numOutputs; ++o) {
                if (p->nodes[i].outputs[o] == index)
                    p->nodes[i].outputs[o] = rxPIPELINENODEUNUSED;
            }
        }
        node->nodeDef = nullptr;
        node->numOutputs = 0;
    }
}

int32_t findCluster(const RxNodeDefinition* def, const RxClusterDefinition* cluster)
{
    for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
        if (def->io.clustersOfInterest[c].clusterDef == cluster)
            return static_cast<int32_t>(c);
    }
    return -1;
}

// What output `o` of a node does to a cluster: its own entry for a cluster of
// interest, the entry for all others otherwise.
RxClusterValid outputState(const RxNodeDefinition* def, uint32_t o, const RxClusterDefinition* cluster)
{
    if (def->io.outputs == nullptr || o >= def->io.numOutputs)
        return rxCLVALID_NOCHANGE;
    const RxOutputSpec& spec = def->io.outputs[o];
    const int32_t mine = findCluster(def, cluster);
    if (mine < 0)
        return spec.allOtherClusters;
    return spec.outputClusters ? spec.outputClusters[mine] : rxCLVALID_NOCHANGE;
}

size_t round4(size_t n)
{
    return (n + 3) & ~size_t{3};
}

// Sorts, checks, resolves clusters and packs. On failure the error is
// recorded and the pipeline is left in an editing layout.
bool sortAndPack(RxPipeline* p)
{
    const uint32_t n = p->numNodes;
    RxPipelineNode* nodes = p->nodes;
    if (p->entryPoint >= n || nodes[p->entryPoint].nodeDef == nullptr) {
        _rwErrorReport(E_RX_NOVALIDENTRY);
        return false;
    }
    std::vector<uint32_t> numIns(n, 0);
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o) {
            if (nodes[i].outputs[o] < n)
                ++numIns[nodes[i].outputs[o]];
        }
    }
    if (numIns[p->entryPoint] != 0) {
        _rwErrorReport(E_RX_NOVALIDENTRY);
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (i != p->entryPoint && numIns[i] == 0) {
            _rwErrorReport(E_RX_FRAGMENTEDPIPELINE);
            return false;
        }
    }
    // Depth-first topological sort from the entry node: a node is placed, then
    // each of its outputs in turn counts one more input of its target, and a
    // target whose inputs are all counted is placed there and then, before the
    // next output is counted. The depth is bounded by the 64 nodes.
    std::vector<uint32_t> order;
    std::vector<uint32_t> visited(n, 0);
    auto place = [&](auto& self, uint32_t i) -> void {
        order.push_back(i);
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o) {
            const uint32_t t = nodes[i].outputs[o];
            if (t < n && ++visited[t] == numIns[t])
                self(self, t);
        }
    };
    place(place, p->entryPoint);
    if (order.size() != n) {
        _rwErrorReport(E_RX_CYCLICPIPELINE);
        return false;
    }
    // Departure [pipeline-cluster-slots]: each distinct cluster gets a slot of its
    // own for the whole pipeline and the slot-continue words stay zero. No pipeline
    // here declares clusters, so the full slot sharing would decide nothing.
    std::vector<RxClusterDefinition*> clusters;
    for (uint32_t i = 0; i < n; ++i) {
        const RxNodeDefinition* def = nodes[i].nodeDef;
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            RxClusterDefinition* cd = def->io.clustersOfInterest[c].clusterDef;
            if (cd == nullptr) {
                _rwErrorReport(E_RX_DEP_NULLCLUSTER);
                return false;
            }
            for (uint32_t d = 0; d < c; ++d) {
                if (def->io.clustersOfInterest[d].clusterDef == cd) {
                    _rwErrorReport(E_RX_DEP_DUPLICATECLUSTER);
                    return false;
                }
            }
            bool known = false;
            for (RxClusterDefinition* k : clusters)
                known = known || (k == cd);
            if (!known)
                clusters.push_back(cd);
        }
    }
    // A required cluster must not reach the node needing it through an output
    // that declares it invalid: each need climbs, last node first, through the
    // outputs that pass it on unchanged, and stops at one that makes it valid.
    {
        std::vector<uint32_t> sortedAt(n);
        for (uint32_t k = 0; k < n; ++k)
            sortedAt[order[k]] = k;
        std::vector<std::vector<const RxClusterDefinition*>> required(n);
        auto need = [&](uint32_t k, const RxClusterDefinition* cd) {
            for (const RxClusterDefinition* r : required[k])
                if (r == cd)
                    return;
            required[k].push_back(cd);
        };
        for (uint32_t k = n; k-- > 0;) {
            const RxPipelineNode& node = nodes[order[k]];
            const RxNodeDefinition* def = node.nodeDef;
            for (uint32_t o = 0; o < node.numOutputs; ++o) {
                if (node.outputs[o] >= n)
                    continue;
                for (const RxClusterDefinition* cd : required[sortedAt[node.outputs[o]]]) {
                    const RxClusterValid state = outputState(def, o, cd);
                    if (state == rxCLVALID_INVALID) {
                        _rwErrorReport(E_RX_INVALIDRESTRICTIONS);
                        return false;
                    }
                    if (state == rxCLVALID_NOCHANGE)
                        need(k, cd);
                }
            }
            for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c)
                if (def->io.inputRequirements && def->io.inputRequirements[c] == rxCLREQ_REQUIRED)
                    need(k, def->io.clustersOfInterest[c].clusterDef);
        }
    }
    const uint32_t slots = static_cast<uint32_t>(clusters.size());
    auto slotOf = [&](const RxClusterDefinition* cd) {
        for (uint32_t s = 0; s < slots; ++s) {
            if (clusters[s] == cd)
                return s;
        }
        return rxPIPELINENODEUNUSED;
    };

    // Sizes of the packed block.
    size_t size = round4(n * sizeof(RxPipelineNode));
    for (uint32_t i = 0; i < n; ++i) {
        const RxNodeDefinition* def = nodes[i].nodeDef;
        size += round4(nodes[i].numOutputs * sizeof(uint32_t));
        size += round4(slots * sizeof(RxPipelineCluster*));
        size += round4((slots + 1) * sizeof(uint32_t));
        size += round4(def->io.numClustersOfInterest * sizeof(uint32_t));
        size += (def->pipelineNodePrivateDataSize + 7) & ~size_t{7};
    }
    size += round4(slots * sizeof(RxPipelineCluster));
    const size_t packetSize = sizeof(RxPipePacket) + (slots > 0 ? slots - 1 : 0) * sizeof(RxCluster);
    size += (packetSize + 7) & ~size_t{7};
    const RxNodeDefinition* entryDef = nodes[p->entryPoint].nodeDef;
    size += round4(entryDef->io.numClustersOfInterest * sizeof(RxPipelineRequiresCluster));
    size += 64; // alignment slack

    auto* block = static_cast<uint8_t*>(RwMalloc(size, 0x1030009));
    if (block == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return false;
    }
    std::memset(block, 0, size);
    size_t at = 0;
    auto take = [&](size_t bytes, size_t align) {
        at = (at + align - 1) & ~(align - 1);
        uint8_t* piece = block + at;
        at += bytes;
        return piece;
    };
    auto* packed = reinterpret_cast<RxPipelineNode*>(take(n * sizeof(RxPipelineNode), alignof(RxPipelineNode)));
    std::vector<uint32_t> newIndex(n);
    for (uint32_t k = 0; k < n; ++k)
        newIndex[order[k]] = k;
    for (uint32_t k = 0; k < n; ++k) {
        const RxPipelineNode& src = nodes[order[k]];
        RxPipelineNode& dst = packed[k];
        dst = src;
        dst.topSortData = nullptr;
        dst.outputs = reinterpret_cast<uint32_t*>(take(src.numOutputs * sizeof(uint32_t), 4));
        for (uint32_t o = 0; o < src.numOutputs; ++o) {
            dst.outputs[o] = src.outputs[o] < n ? newIndex[src.outputs[o]] : rxPIPELINENODEUNUSED;
        }
    }
    auto* refs =
        reinterpret_cast<RxPipelineCluster*>(take(slots * sizeof(RxPipelineCluster), alignof(RxPipelineCluster)));
    for (uint32_t s = 0; s < slots; ++s)
        refs[s] = RxPipelineCluster{clusters[s], clusters[s]->defaultAttributes};
    for (uint32_t k = 0; k < n; ++k) {
        RxPipelineNode& node = packed[k];
        const RxNodeDefinition* def = node.nodeDef;
        node.slotClusterRefs =
            reinterpret_cast<RxPipelineCluster**>(take(slots * sizeof(RxPipelineCluster*), alignof(void*)));
        node.slotsContinue = reinterpret_cast<uint32_t*>(take((slots + 1) * sizeof(uint32_t), 4));
        node.inputToClusterSlot =
            reinterpret_cast<uint32_t*>(take(def->io.numClustersOfInterest * sizeof(uint32_t), 4));
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            const uint32_t s = slotOf(def->io.clustersOfInterest[c].clusterDef);
            node.inputToClusterSlot[c] = s;
            if (s != rxPIPELINENODEUNUSED)
                node.slotClusterRefs[s] = &refs[s];
        }
        node.privateData =
            def->pipelineNodePrivateDataSize ? take((def->pipelineNodePrivateDataSize + 3) & ~3u, 8) : nullptr;
    }
    auto* packet = reinterpret_cast<RxPipePacket*>(take(packetSize, alignof(RxPipePacket)));
    packet->numClusters = static_cast<uint16_t>(slots);
    packet->pipeline = p;
    for (uint32_t s = 0; s < slots; ++s)
        packet->clusters[s].clusterRef = &refs[s];
    auto* reqs = reinterpret_cast<RxPipelineRequiresCluster*>(take(
        entryDef->io.numClustersOfInterest * sizeof(RxPipelineRequiresCluster), alignof(RxPipelineRequiresCluster)));
    uint32_t numReqs = 0;
    for (uint32_t c = 0; c < entryDef->io.numClustersOfInterest; ++c) {
        const RxClusterValidityReq req =
            entryDef->io.inputRequirements ? entryDef->io.inputRequirements[c] : rxCLREQ_DONTWANT;
        if (req != rxCLREQ_REQUIRED && req != rxCLREQ_OPTIONAL)
            continue;
        RxClusterDefinition* cd = entryDef->io.clustersOfInterest[c].clusterDef;
        reqs[numReqs++] = RxPipelineRequiresCluster{cd, req, slotOf(cd)};
    }
    static_assert(sizeof(RxPipelineRequiresCluster) == 16);
    _rx_rxRadixExchangeSort(reqs, numReqs, sizeof(RxPipelineRequiresCluster), 0, 0, 0xFFFFFFFFu);

    // Shrinking in place would move the block; keep it as allocated (its size is exact up to the slack).
    RwFree(p->superBlock);
    p->superBlock = block;
    p->superBlockSize = static_cast<uint32_t>(at);
    p->nodes = packed;
    p->entryPoint = 0;
    p->packetNumClusterSlots = slots;
    p->embeddedPacket = packet;
    p->embeddedPacketState = 0;
    p->inputRequirements = reqs;
    p->numInputRequirements = numReqs;
    return true;
}

bool initializeNodes(RxPipeline* p)
{
    const uint32_t n = p->numNodes;
    uint32_t done = 0; // nodes initialised, counted from the last
    bool ok = true;
    for (uint32_t k = n; k-- > 0;) {
        RxPipelineNode* node = &p->nodes[k];
        RxNodeDefinition* def = node->nodeDef;
        if (def->InputPipesCnt++ == 0 && def->nodeMethods.nodeInit && !def->nodeMethods.nodeInit(def)) {
            def->InputPipesCnt = 0;
            ok = false;
            break;
        }
        if (def->nodeMethods.pipelineNodeInit && !def->nodeMethods.pipelineNodeInit(node)) {
            dropDefinitionUse(def);
            ok = false;
            break;
        }
        ++done;
    }
    if (ok) {
        for (uint32_t k = n; k-- > 0;) {
            RxPipelineNode* node = &p->nodes[k];
            if (node->nodeDef->nodeMethods.pipelineNodeConfig &&
                !node->nodeDef->nodeMethods.pipelineNodeConfig(node, p)) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        for (uint32_t k = n - done; k < n; ++k)
            closeNode(&p->nodes[k]);
        toEditingLayout(p);
    }
    return ok;
}
} // namespace rxpipeline_detail

RxPipeline* RxPipelineCreate()
{
    using namespace rxpipeline_detail;
    auto* p = static_cast<RxPipeline*>(RwFreeListAlloc(module()->pipelineFreeList, 0x30009));
    if (p == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    std::memset(p, 0, sizeof(RxPipeline));
    return p;
}

RxPipeline* RxPipelineLock(RxPipeline* pipeline)
{
    using namespace rxpipeline_detail;
    if (pipeline == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return nullptr;
    }
    if (pipeline->locked)
        return pipeline;
    const bool built = pipeline->superBlock != nullptr;
    if (!built) {
        if (!toEditingLayout(pipeline))
            return nullptr;
        pipeline->locked = 1;
        return pipeline;
    }
    for (uint32_t i = 0; i < pipeline->numNodes; ++i)
        closeNode(&pipeline->nodes[i]);
    if (!toEditingLayout(pipeline))
        return nullptr;
    pipeline->locked = 1;
    return pipeline;
}

RxPipeline* RxLockedPipeAddFragment(RxPipeline* pipeline, uint32_t* firstIndex, RxNodeDefinition* nodeDef0, ...)
{
    using namespace rxpipeline_detail;
    if (pipeline == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return nullptr;
    }
    if (!pipeline->locked) {
        _rwErrorReport(E_RX_UNLOCKEDPIPE);
        return nullptr;
    }
    std::vector<RxNodeDefinition*> defs;
    va_list args;
    va_start(args, nodeDef0);
    for (RxNodeDefinition* d = nodeDef0; d != nullptr; d = va_arg(args, RxNodeDefinition*))
        defs.push_back(d);
    va_end(args);
    if (defs.empty())
        return nullptr;
    if (pipeline->numNodes + defs.size() > kMax) {
        _rwErrorReport(E_RX_TOOMANYNODES);
        return nullptr;
    }
    const uint32_t first = pipeline->numNodes;
    uint32_t added = 0;
    for (RxNodeDefinition* def : defs) {
        if (def->io.numClustersOfInterest > RXNODEMAXCLUSTERSOFINTEREST) {
            _rwErrorReport(E_RX_NODE_TOO_MANY_CLUSTERSOFINTEREST);
            removeLastNodes(pipeline, added);
            return nullptr;
        }
        if (def->io.numOutputs > RXNODEMAXOUTPUTS) {
            _rwErrorReport(E_RX_NODE_TOO_MANY_OUTPUTS);
            removeLastNodes(pipeline, added);
            return nullptr;
        }
        const uint32_t index = pipeline->numNodes;
        RxPipelineNode& node = pipeline->nodes[index];
        uint32_t* outs = editingOutputs(pipeline->superBlock, index);
        node = RxPipelineNode{};
        node.nodeDef = def;
        node.numOutputs = def->io.numOutputs;
        node.outputs = outs;
        node.topSortData = editingSortData(pipeline->superBlock, index);
        for (uint32_t o = 0; o < RXNODEMAXOUTPUTS; ++o)
            outs[o] = rxPIPELINENODEUNUSED;
        ++pipeline->numNodes;
        ++added;
        if (added > 1) {
            RxPipelineNode& before = pipeline->nodes[index - 1];
            if (before.numOutputs == 0 || before.outputs[0] != rxPIPELINENODEUNUSED) {
                removeLastNodes(pipeline, added);
                return nullptr;
            }
            before.outputs[0] = index;
        }
    }
    if (firstIndex)
        *firstIndex = first;
    return pipeline;
}

RxPipeline* RxLockedPipeUnlock(RxPipeline* pipeline)
{
    using namespace rxpipeline_detail;
    if (pipeline == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return nullptr;
    }
    if (!pipeline->locked) {
        _rwErrorReport(E_RX_UNLOCKEDPIPE);
        return nullptr;
    }
    if (pipeline->numNodes == 0) {
        pipeline->locked = 0;
        return pipeline;
    }
    if (!sortAndPack(pipeline))
        return nullptr;
    if (!initializeNodes(pipeline))
        return nullptr;
    pipeline->locked = 0;
    return pipeline;
}

RxPipelineNode* RxPipelineFindNodeByName(RxPipeline* pipeline, const char* name, RxPipelineNode* start,
                                         int32_t* nodeIndex)
{
    if (nodeIndex)
        *nodeIndex = -1;
    if (pipeline == nullptr || name == nullptr)
        return nullptr;
    uint32_t from = 0;
    if (start != nullptr)
        from = static_cast<uint32_t>(start - pipeline->nodes) + 1;
    for (uint32_t i = from; i < pipeline->numNodes; ++i) {
        const RxNodeDefinition* def = pipeline->nodes[i].nodeDef;
        if (def && def->name && std::strcmp(def->name, name) == 0) {
            if (nodeIndex)
                *nodeIndex = static_cast<int32_t>(i);
            return &pipeline->nodes[i];
        }
    }
    return nullptr;
}

RxPipeline* RxPipelineExecute(RxPipeline* pipeline, void* data, int32_t heapReset)
{
    using namespace rxpipeline_detail;
    if (pipeline == nullptr || pipeline->locked || pipeline->numNodes == 0)
        return nullptr;
    if (heapReset && globalHeap && globalHeap->dirty)
        _rxHeapReset(globalHeap);
    context.success = 1;
    context.pipeline = pipeline;
    context.params = RxPipelineNodeParam{data, globalHeap};
    pipeline->embeddedPacketState = 0;
    RxPipelineNode* entry = &pipeline->nodes[0];
    if (!entry->nodeDef->nodeMethods.nodeBody || !entry->nodeDef->nodeMethods.nodeBody(entry, &context.params)) {
        context.success = 0;
    }
    if (pipeline->embeddedPacketState >= 2 && pipeline->embeddedPacket) {
        pipeline->embeddedPacketState = 2;
        RxPipePacket* packet = pipeline->embeddedPacket;
        for (uint32_t s = 0; s < packet->numClusters; ++s) {
            RxCluster& c = packet->clusters[s];
            if (c.data && !(c.flags & 0x2) && globalHeap)
                RxHeapFree(globalHeap, c.data);
            c.data = nullptr;
            c.currentData = nullptr;
            c.numAlloced = c.numUsed = 0;
        }
    }
    const bool ok = context.success != 0;
    context = ExecutionContext{};
    return ok ? pipeline : nullptr;
}

void _rxPipelineDestroy(RxPipeline* pipeline)
{
    using namespace rxpipeline_detail;
    if (pipeline == nullptr)
        return;
    for (uint32_t i = 0; i < pipeline->numNodes; ++i) {
        RxPipelineNode* node = &pipeline->nodes[i];
        if (node->nodeDef == nullptr)
            continue;
        if (!pipeline->locked)
            closeNode(node);
        freeNodeExtras(node);
    }
    if (pipeline->superBlock)
        RwFree(pipeline->superBlock);
    RwFreeListFree(module()->pipelineFreeList, pipeline);
}

RxHeap* RxHeapGetGlobalHeap()
{
    return rxpipeline_detail::globalHeap;
}

void* _rwPipelineModuleWorldData()
{
    return rxpipeline_detail::module()->worldData;
}

void* _rwRenderPipelineOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rxpipeline_detail;
    if (moduleOpens > 0)
        return nullptr;
    moduleOffset = offset;
    auto* m = reinterpret_cast<PipelineModule*>(static_cast<char*>(instance) + offset);
    std::memset(m, 0, sizeof(PipelineModule));
    globalHeap = RxHeapCreate(_rxHeapInitialSize);
    if (globalHeap == nullptr)
        return nullptr;
    m->pipelineFreeList =
        RwFreeListCreateAndPreallocateSpace(sizeof(RxPipeline), 64, 4, 1, &pipelineListRecord, 0x40409);
    if (m->pipelineFreeList == nullptr) {
        RxHeapDestroy(globalHeap);
        globalHeap = nullptr;
        return nullptr;
    }
    m->maxNodes = _rxPipelineMaxNodes;
    RxRenderStateVectorSetDefaultRenderStateVector(_rxRenderStateVectorModuleVector());
    ++moduleOpens;
    return instance;
}

void* _rwRenderPipelineClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rxpipeline_detail;
    auto* m = reinterpret_cast<PipelineModule*>(static_cast<char*>(instance) + offset);
    if (m->pipelineFreeList)
        RwFreeListDestroy(m->pipelineFreeList);
    m->pipelineFreeList = nullptr;
    RxHeapDestroy(globalHeap);
    globalHeap = nullptr;
    --moduleOpens;
    return instance;
}

int32_t _rwPipeAttach()
{
    return 1;
}

void* _rwPipeInitForCamera(void* camera)
{
    return camera;
}
