// Render pipelines. A locked pipeline lives in an editing block with room for
// 64 nodes; unlocking sorts the graph, resolves the clusters into packet slots
// and packs everything into one block of exactly the size used.
#include "engine/RxPipeline.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RxHeap.h"

namespace rxpipeline_detail {
// Builds, checks, runs and destroys graphs of processing nodes. A pipeline alternates between two
// layouts: while locked it has a roomy editing block where nodes can be added, and unlocking
// replaces this with one packed block and then initialises the nodes. Locking again closes the
// nodes before unpacking them, since their private data lives in the packed block. Execution
// starts at node 0, which packing makes the entry, and shares one global context and heap. The
// module's open function must succeed first, because pipelines come from its free list.
struct PipelineModule {
    RwFreeList* pipelineFreeList;
    uint32_t reserved[2];
    uint32_t maxNodes;
    uint32_t pad;
    uint8_t worldData[rwPipelineWorldDataSize];
};
// The struct is overlaid on the space reserved in the engine instance, so it must not outgrow the
// advertised size.
static_assert(sizeof(PipelineModule) <= static_cast<size_t>(rwPipelineModuleDataSize));

// Only one such record exists and node bodies receive a pointer into it, so one execution must
// finish before another begins.
struct ExecutionContext {
    int32_t success;
    RxPipeline* pipeline;
    RxPipelineNodeParam params;
};

int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
// Storage handed to the free list at creation, so it must outlive the list.
RwFreeList pipelineListRecord;
// Owned by the module: created on open, destroyed and nulled on close.
RxHeap* globalHeap = nullptr;
ExecutionContext context;

PipelineModule* module()
{
    return rwEngineModuleData<PipelineModule>(moduleOffset);
}

constexpr uint32_t kMax = _rxPipelineMaxNodes;
// Three arrays back to back: the nodes, a full set of output slots for each node, and one sort
// record for each node. The two helpers below compute addresses from this same order.
constexpr size_t kEditingSize = kMax * sizeof(RxPipelineNode) + kMax * RXNODEMAXOUTPUTS * sizeof(uint32_t) +
                                kMax * sizeof(RxPipelineNodeTopSortData);

uint32_t* editingOutputs(void* block, uint32_t i)
{
    // Each node has RXNODEMAXOUTPUTS slots whatever it uses, so node i's slots can be found
    // without looking at other nodes.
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
    // The new block is obtained before anything changes, so on failure the pipeline keeps its old
    // layout.
    void* block = RwMalloc(kEditingSize, 0x1030009);
    if (block == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return false;
    }
    std::memset(block, 0, kEditingSize);
    auto* nodes = static_cast<RxPipelineNode*>(block);
    for (uint32_t i = 0; i < p->numNodes; ++i) {
        // The struct copy carries the initialisation data pointer over, so ownership passes to the
        // new node. The pointers into the old block are replaced or cleared below.
        nodes[i] = p->nodes[i];
        uint32_t* outs = editingOutputs(block, i);
        for (uint32_t o = 0; o < RXNODEMAXOUTPUTS; ++o)
            outs[o] = rxPIPELINENODEUNUSED;
        // Must read the old node's outputs, which is why the old block is freed only after this
        // loop.
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o)
            outs[o] = p->nodes[i].outputs[o];
        nodes[i].outputs = outs;
        nodes[i].topSortData = editingSortData(block, i);
        nodes[i].slotClusterRefs = nullptr;
        nodes[i].slotsContinue = nullptr;
        nodes[i].inputToClusterSlot = nullptr;
        // Private data is dropped here, so initialised nodes have to be closed before this
        // function runs.
        nodes[i].privateData = nullptr;
    }
    if (p->superBlock)
        RwFree(p->superBlock);
    p->superBlock = block;
    p->superBlockSize = static_cast<uint32_t>(kEditingSize);
    p->nodes = nodes;
    // Packet and input requirements lived in the packed block that was just freed.
    p->embeddedPacket = nullptr;
    p->packetNumClusterSlots = 0;
    p->inputRequirements = nullptr;
    p->numInputRequirements = 0;
    return true;
}

void dropDefinitionUse(RxNodeDefinition* def)
{
    // InputPipesCnt counts the initialised nodes using the definition, across pipelines; the last
    // one to go triggers nodeTerm.
    if (--def->InputPipesCnt == 0 && def->nodeMethods.nodeTerm)
        def->nodeMethods.nodeTerm(def);
}

void closeNode(RxPipelineNode* node)
{
    // The node's own cleanup runs while its definition is still initialised, since dropping the
    // use may terminate the definition.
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
    // An editable definition belongs to the nodes that use it and goes when no initialised node is
    // left. For an initialised node, closeNode must therefore come first.
    if (def && def->editable && def->InputPipesCnt == 0)
        RwFree(def);
}

void removeLastNodes(RxPipeline* p, uint32_t count)
{
    // Undoes a partly added fragment from the end, so the indices of the remaining nodes do not
    // change.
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
        // Clusters are matched by the address of their definition, not by name.
        if (def->io.clustersOfInterest[c].clusterDef == cluster)
            return static_cast<int32_t>(c);
    }
    return -1;
}

// What output `o` of a node does to a cluster: its own entry for a cluster of
// interest, the entry for all others otherwise.
RxClusterValid outputState(const RxNodeDefinition* def, uint32_t o, const RxClusterDefinition* cluster)
{
    // A node that describes no such output is taken to pass clusters through unchanged.
    if (def->io.outputs == nullptr || o >= def->io.numOutputs)
        return rxCLVALID_NOCHANGE;
    const RxOutputSpec& spec = def->io.outputs[o];
    const int32_t mine = findCluster(def, cluster);
    if (mine < 0)
        return spec.allOtherClusters;
    return spec.outputClusters ? spec.outputClusters[mine] : rxCLVALID_NOCHANGE;
}

// One cluster in a node's list: needed by the node or a later one, or kept
// by the node for itself.
struct ClusterNeed {
    const RxClusterDefinition* cluster;
    RxClusterValidityReq requirement;
    // Counts the separate requests merged into this entry, the node's own and those passed up from
    // its outputs.
    uint32_t uses;
    uint32_t neededBy;   // the node (in sorted order) the need came from
    uint32_t outputBits; // bit o: the cluster flows on output o
    uint32_t slot;
};

size_t round4(size_t n)
{
    // For example, 5 becomes 8 and 8 stays 8.
    return (n + 3) & ~size_t{3};
}

// Sorts, checks, resolves clusters and packs. On failure the error is
// recorded and the pipeline is left in an editing layout.
bool sortAndPack(RxPipeline* p)
{
    const uint32_t n = p->numNodes;
    RxPipelineNode* nodes = p->nodes;
    // The entry index must name an existing node that has a definition.
    if (p->entryPoint >= n || nodes[p->entryPoint].nodeDef == nullptr) {
        _rwErrorReport(E_RX_NOVALIDENTRY);
        return false;
    }
    // Counts incoming links per node. An output index of n or more means unconnected, and two
    // outputs leading to one node count twice, as they also do in the sort.
    std::vector<uint32_t> numIns(n, 0);
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o) {
            if (nodes[i].outputs[o] < n)
                ++numIns[nodes[i].outputs[o]];
        }
    }
    // Nothing may feed the entry, because the sort starts there without waiting for inputs.
    if (numIns[p->entryPoint] != 0) {
        _rwErrorReport(E_RX_NOVALIDENTRY);
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        // A second node without inputs could never be reached from the entry.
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
    // The lambda takes itself as a parameter in order to recurse. In a diamond where 0 feeds 1 and
    // 2, and both feed 3, node 1 counts only the first of 3's two inputs, so the order is 0, 1, 2,
    // 3.
    auto place = [&](auto& self, uint32_t i) -> void {
        order.push_back(i);
        for (uint32_t o = 0; o < nodes[i].numOutputs; ++o) {
            const uint32_t t = nodes[i].outputs[o];
            if (t < n && ++visited[t] == numIns[t])
                self(self, t);
        }
    };
    place(place, p->entryPoint);
    // A node on a cycle, or fed by one, never has all its inputs counted and is missing from the
    // order.
    if (order.size() != n) {
        _rwErrorReport(E_RX_CYCLICPIPELINE);
        return false;
    }
    // Every definition's clusters of interest, checked; `clusters`
    // holds each distinct definition once, for the reference records.
    std::vector<RxClusterDefinition*> clusters;
    for (uint32_t i = 0; i < n; ++i) {
        const RxNodeDefinition* def = nodes[i].nodeDef;
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            RxClusterDefinition* cd = def->io.clustersOfInterest[c].clusterDef;
            if (cd == nullptr) {
                _rwErrorReport(E_RX_DEP_NULLCLUSTER);
                return false;
            }
            // Later steps look clusters up by definition, so a duplicate within one node would
            // make its position ambiguous.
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
    // The inverse of order: for order {2, 0, 1} it holds {1, 2, 0}.
    std::vector<uint32_t> sortedAt(n);
    for (uint32_t k = 0; k < n; ++k)
        sortedAt[order[k]] = k;
    auto nodeAt = [&](uint32_t k) -> const RxPipelineNode& { return nodes[order[k]]; };
    // Translates a link to a sorted position. Every valid target lies after its source, and the
    // passes below depend on that.
    auto targetOf = [&](uint32_t k, uint32_t o) {
        const uint32_t t = nodeAt(k).outputs[o];
        return t < n ? sortedAt[t] : rxPIPELINENODEUNUSED;
    };
    // Per node, in sorted order: the clusters it or a later node needs.
    std::vector<std::vector<ClusterNeed>> lists(n);
    // The pointer reaches into a vector, so it stays valid only until that node's list next grows
    // or shrinks.
    auto findNeed = [&](uint32_t k, const RxClusterDefinition* cd) -> ClusterNeed* {
        for (ClusterNeed& e : lists[k])
            if (e.cluster == cd)
                return &e;
        return nullptr;
    };
    // One entry per cluster and node. A required request overrides an optional one and is never
    // weakened by a later one; neededBy stays with the first request.
    auto merge = [&](uint32_t k, const RxClusterDefinition* cd, RxClusterValidityReq req, uint32_t by) {
        if (ClusterNeed* e = findNeed(k, cd)) {
            ++e->uses;
            if (req == rxCLREQ_REQUIRED)
                e->requirement = rxCLREQ_REQUIRED;
            return;
        }
        lists[k].push_back(ClusterNeed{cd, req, 1, by, 0, 0});
    };
    auto erase = [&](uint32_t k, const RxClusterDefinition* cd) {
        auto& list = lists[k];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->cluster == cd) {
                list.erase(it);
                return;
            }
        }
    };
    // An optional cluster that arrives invalid is needed by none of the nodes
    // that asked for it through unchanged outputs: each loses one use.
    auto dropDownstream = [&](auto& self, uint32_t k, const RxClusterDefinition* cd) -> void {
        const RxNodeDefinition* def = nodeAt(k).nodeDef;
        for (uint32_t o = 0; o < nodeAt(k).numOutputs; ++o) {
            const uint32_t t = targetOf(k, o);
            // Only unchanged outputs pass on the instance that was dropped; any other state ends
            // the walk along that output.
            if (t == rxPIPELINENODEUNUSED || outputState(def, o, cd) != rxCLVALID_NOCHANGE)
                continue;
            ClusterNeed* e = findNeed(t, cd);
            if (e == nullptr)
                continue;
            // An entry with other uses survives and the walk stops there; at zero it is removed
            // and its own targets are visited.
            if (--e->uses == 0) {
                erase(t, cd);
                self(self, t, cd);
            }
        }
    };
    // Needs climb from the last node to the first.
    for (uint32_t k = n; k-- > 0;) {
        const RxPipelineNode& node = nodeAt(k);
        const RxNodeDefinition* def = node.nodeDef;
        for (uint32_t o = 0; o < node.numOutputs; ++o) {
            const uint32_t t = targetOf(k, o);
            if (t == rxPIPELINENODEUNUSED)
                continue;
            // Works on a copy, because dropping an optional cluster erases from lists[t] during
            // the loop.
            const std::vector<ClusterNeed> wanted = lists[t];
            for (const ClusterNeed& need : wanted) {
                const RxClusterValid state = outputState(def, o, need.cluster);
                // The node does not touch this cluster, so the need becomes its own and climbs
                // further.
                if (state == rxCLVALID_NOCHANGE) {
                    merge(k, need.cluster, need.requirement, need.neededBy);
                    continue;
                }
                // A required cluster must come out valid if the node changes it. When it does, the
                // need ends here, since this node supplies the cluster.
                if (need.requirement == rxCLREQ_REQUIRED && state != rxCLVALID_VALID) {
                    _rwErrorReport(E_RX_INVALIDRESTRICTIONS);
                    return false;
                }
                // An optional need does not fail the pipeline; the target simply goes without the
                // cluster.
                if (need.requirement == rxCLREQ_OPTIONAL && state == rxCLVALID_INVALID && findNeed(t, need.cluster)) {
                    erase(t, need.cluster);
                    dropDownstream(dropDownstream, t, need.cluster);
                }
            }
        }
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            // Without a requirements table, the node asks for none of its clusters.
            const RxClusterValidityReq req = def->io.inputRequirements ? def->io.inputRequirements[c] : rxCLREQ_DONTWANT;
            if (req != rxCLREQ_DONTWANT)
                merge(k, def->io.clustersOfInterest[c].clusterDef, req, k);
        }
    }
    // From the first node to the last: the clusters a node keeps for
    // itself, and on which outputs each of its clusters flows.
    for (uint32_t k = 0; k < n; ++k) {
        const RxPipelineNode& node = nodeAt(k);
        const RxNodeDefinition* def = node.nodeDef;
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            const RxClusterRef& ref = def->io.clustersOfInterest[c];
            // A forced cluster gets a slot even if no node asked for it. Its requirement is
            // DONTWANT, which keeps it out of the pipeline's input requirements below.
            if (ref.forcePresent && findNeed(k, ref.clusterDef) == nullptr)
                lists[k].push_back(ClusterNeed{ref.clusterDef, rxCLREQ_DONTWANT, 1, k, 0, 0});
        }
        for (ClusterNeed& e : lists[k]) {
            for (uint32_t o = 0; o < node.numOutputs; ++o) {
                const uint32_t t = targetOf(k, o);
                if (t == rxPIPELINENODEUNUSED)
                    continue;
                const RxClusterValid state = outputState(def, o, e.cluster);
                // Because this pass runs forwards, a later node's forced entries are not in its
                // list yet, so they do not count as a reason for an unchanged cluster to flow.
                if ((state == rxCLVALID_NOCHANGE && findNeed(t, e.cluster)) || state == rxCLVALID_VALID)
                    e.outputBits |= 1u << o;
            }
        }
    }
    // Entries of one cluster joined along the outputs it flows on make
    // one chain, one live instance of the cluster; each chain takes the lowest
    // slot no other chain on its nodes holds.
    std::vector<std::pair<uint32_t, uint32_t>> entries; // (node, index in its list)
    // Maps a node and a list position to one flat entry number, the index used by the chain arrays
    // below.
    std::vector<std::vector<uint32_t>> entryAt(n);
    for (uint32_t k = 0; k < n; ++k) {
        for (uint32_t e = 0; e < lists[k].size(); ++e) {
            entryAt[k].push_back(static_cast<uint32_t>(entries.size()));
            entries.emplace_back(k, e);
        }
    }
    // A union-find forest in which every entry begins as a chain of its own.
    std::vector<uint32_t> root(entries.size());
    for (uint32_t e = 0; e < root.size(); ++e)
        root[e] = e;
    auto chainOf = [&](uint32_t e) {
        // Shortens the path while walking it, so later lookups take fewer steps.
        while (root[e] != e)
            e = root[e] = root[root[e]];
        return e;
    };
    for (uint32_t k = 0; k < n; ++k) {
        for (uint32_t e = 0; e < lists[k].size(); ++e) {
            const ClusterNeed& need = lists[k][e];
            for (uint32_t o = 0; o < nodeAt(k).numOutputs; ++o) {
                const uint32_t t = targetOf(k, o);
                if (t == rxPIPELINENODEUNUSED || (need.outputBits & (1u << o)) == 0)
                    continue;
                for (uint32_t f = 0; f < lists[t].size(); ++f) {
                    if (lists[t][f].cluster == need.cluster) {
                        const uint32_t a = chainOf(entryAt[k][e]), b = chainOf(entryAt[t][f]);
                        // The lower number becomes the root, so a chain is represented by its
                        // earliest entry in sorted order.
                        root[std::max(a, b)] = std::min(a, b);
                    }
                }
            }
        }
    }
    std::vector<uint32_t> chainSlot(entries.size(), rxPIPELINENODEUNUSED);
    uint32_t slots = 0;
    for (uint32_t e = 0; e < entries.size(); ++e) {
        const uint32_t chain = chainOf(e);
        if (chainSlot[chain] != rxPIPELINENODEUNUSED)
            continue;
        // Collects the slots already given to chains that share a node with this one. Chains that
        // never meet on a node may use the same slot.
        std::vector<bool> taken;
        for (uint32_t m = 0; m < entries.size(); ++m) {
            if (chainOf(m) != chain)
                continue;
            for (uint32_t other : entryAt[entries[m].first]) {
                const uint32_t s = chainSlot[chainOf(other)];
                if (s != rxPIPELINENODEUNUSED) {
                    if (taken.size() <= s)
                        taken.resize(s + 1, false);
                    taken[s] = true;
                }
            }
        }
        uint32_t s = 0;
        while (s < taken.size() && taken[s])
            ++s;
        // Example: chain A on nodes 0 and 1 takes slot 0, B on nodes 1 and 2 takes slot 1, and C
        // on node 2 alone gets slot 0 again, so two slots serve three chains.
        chainSlot[chain] = s;
        slots = std::max(slots, s + 1);
    }
    for (uint32_t e = 0; e < entries.size(); ++e)
        lists[entries[e].first][entries[e].second].slot = chainSlot[chainOf(e)];
    // Finds every cluster in the lists, since each came from a clusters-of-interest table scanned
    // above.
    auto refIndex = [&](const RxClusterDefinition* cd) {
        for (uint32_t r = 0; r < clusters.size(); ++r)
            if (clusters[r] == cd)
                return r;
        return rxPIPELINENODEUNUSED;
    };
    const uint32_t numRefs = static_cast<uint32_t>(clusters.size());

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
    size += round4(numRefs * sizeof(RxPipelineCluster));
    // The packet type already contains one cluster record, so only slots - 1 more are added; the
    // test keeps zero slots from wrapping around.
    const size_t packetSize = sizeof(RxPipePacket) + (slots > 0 ? slots - 1 : 0) * sizeof(RxCluster);
    size += (packetSize + 7) & ~size_t{7};
    size += round4(lists[0].size() * sizeof(RxPipelineRequiresCluster));
    size += 64; // alignment slack

    auto* block = static_cast<uint8_t*>(RwMalloc(size, 0x1030009));
    if (block == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return false;
    }
    // Zeroing leaves null references and no output bits in the slots a node does not use.
    std::memset(block, 0, size);
    size_t at = 0;
    // Hands out consecutive pieces of the block. Alignment must be a power of two: at offset 20 an
    // 8-byte alignment moves the piece to 24.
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
        // Copies the initialisation data pointer too, so the packed node now owns that data and
        // the editing block can be freed without releasing it.
        dst = src;
        dst.topSortData = nullptr;
        dst.outputs = reinterpret_cast<uint32_t*>(take(src.numOutputs * sizeof(uint32_t), 4));
        for (uint32_t o = 0; o < src.numOutputs; ++o) {
            // Links are renumbered to sorted positions: with order {0, 2, 1}, an output that led
            // to node 2 now leads to 1.
            dst.outputs[o] = src.outputs[o] < n ? newIndex[src.outputs[o]] : rxPIPELINENODEUNUSED;
        }
    }
    auto* refs =
        reinterpret_cast<RxPipelineCluster*>(take(numRefs * sizeof(RxPipelineCluster), alignof(RxPipelineCluster)));
    // One record per distinct cluster, shared by the slots of every node that refers to it.
    for (uint32_t r = 0; r < numRefs; ++r)
        refs[r] = RxPipelineCluster{clusters[r], clusters[r]->defaultAttributes};
    for (uint32_t k = 0; k < n; ++k) {
        RxPipelineNode& node = packed[k];
        const RxNodeDefinition* def = node.nodeDef;
        node.slotClusterRefs =
            reinterpret_cast<RxPipelineCluster**>(take(slots * sizeof(RxPipelineCluster*), alignof(void*)));
        node.slotsContinue = reinterpret_cast<uint32_t*>(take((slots + 1) * sizeof(uint32_t), 4));
        node.inputToClusterSlot =
            reinterpret_cast<uint32_t*>(take(def->io.numClustersOfInterest * sizeof(uint32_t), 4));
        // Starts with all bits set so entries can be ANDed in; an empty list needs 0, or it would
        // claim that something flows on every output.
        uint32_t all = lists[k].empty() ? 0 : ~0u;
        for (const ClusterNeed& e : lists[k]) {
            node.slotClusterRefs[e.slot] = &refs[refIndex(e.cluster)];
            node.slotsContinue[1 + e.slot] = e.outputBits;
            all &= e.outputBits;
        }
        // Element 0 holds the outputs on which all the node's clusters flow, and element 1 + slot
        // those of one cluster. Bits 0b11 and 0b01 combine to 0b01.
        node.slotsContinue[0] = all;
        // Lets a node go from the position of a cluster in its definition to the packet slot, or
        // to the unused marker when the cluster is not present at this node.
        for (uint32_t c = 0; c < def->io.numClustersOfInterest; ++c) {
            const ClusterNeed* e = findNeed(k, def->io.clustersOfInterest[c].clusterDef);
            node.inputToClusterSlot[c] = e ? e->slot : rxPIPELINENODEUNUSED;
        }
        node.privateData =
            def->pipelineNodePrivateDataSize ? take((def->pipelineNodePrivateDataSize + 3) & ~3u, 8) : nullptr;
    }
    auto* packet = reinterpret_cast<RxPipePacket*>(take(packetSize, alignof(RxPipePacket)));
    packet->numClusters = static_cast<uint16_t>(slots);
    // The packet points back at the pipeline record, whose address does not change when its block
    // is replaced.
    packet->pipeline = p;
    // A slot's packet record names the cluster of the first chain given it.
    for (uint32_t e = static_cast<uint32_t>(entries.size()); e-- > 0;) {
        const ClusterNeed& need = lists[entries[e].first][entries[e].second];
        packet->clusters[need.slot].clusterRef = &refs[refIndex(need.cluster)];
    }
    auto* reqs = reinterpret_cast<RxPipelineRequiresCluster*>(
        take(lists[0].size() * sizeof(RxPipelineRequiresCluster), alignof(RxPipelineRequiresCluster)));
    uint32_t numReqs = 0;
    // Sorted position 0 is the entry, so what it still needs must be supplied from outside the
    // pipeline.
    for (const ClusterNeed& e : lists[0]) {
        if (e.requirement != rxCLREQ_REQUIRED && e.requirement != rxCLREQ_OPTIONAL)
            continue;
        reqs[numReqs++] = RxPipelineRequiresCluster{const_cast<RxClusterDefinition*>(e.cluster), e.requirement, e.slot};
    }
    static_assert(sizeof(RxPipelineRequiresCluster) == 16);
    // The key is the first four bytes of each record, which are part of the cluster pointer. The
    // order therefore follows memory addresses and can differ between runs.
    _rx_rxRadixExchangeSort(reqs, numReqs, sizeof(RxPipelineRequiresCluster), 0, 0, 0xFFFFFFFFu);

    // Shrinking in place would move the block; keep it as allocated (its size is exact up to the slack).
    RwFree(p->superBlock);
    // The editing block has just been released, so every pointer into it is replaced here. Node
    // pointers and indices obtained before unlocking may no longer match.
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
    // Goes from the last node to the first, so a node's targets are initialised before it is.
    for (uint32_t k = n; k-- > 0;) {
        RxPipelineNode* node = &p->nodes[k];
        RxNodeDefinition* def = node->nodeDef;
        // The definition's own setup runs only for its first use. On failure the count returns to
        // 0 and nodeTerm is not called, since there is nothing to undo.
        if (def->InputPipesCnt++ == 0 && def->nodeMethods.nodeInit && !def->nodeMethods.nodeInit(def)) {
            def->InputPipesCnt = 0;
            ok = false;
            break;
        }
        if (def->nodeMethods.pipelineNodeInit && !def->nodeMethods.pipelineNodeInit(node)) {
            // This node never finished its setup, so only the definition's use is given back and
            // its pipelineNodeTerm is skipped.
            dropDefinitionUse(def);
            ok = false;
            break;
        }
        ++done;
    }
    if (ok) {
        // Configuration waits for a second pass, when every node has been initialised.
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
        // The initialised nodes are the last done ones: with five nodes and a failure at index 2,
        // only 3 and 4 are closed.
        for (uint32_t k = n - done; k < n; ++k)
            closeNode(&p->nodes[k]);
        // Comes after the closing, because it discards the private data that the term callbacks
        // may use.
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
    // A zeroed record is an unlocked pipeline with no nodes or block; it has to be locked before
    // fragments can be added.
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
    // Locking twice is harmless, and locks do not nest: a single unlock ends the lock.
    if (pipeline->locked)
        return pipeline;
    const bool built = pipeline->superBlock != nullptr;
    if (!built) {
        if (!toEditingLayout(pipeline))
            return nullptr;
        pipeline->locked = 1;
        return pipeline;
    }
    // Closing comes first because the move to the editing layout throws away each node's private
    // data.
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
    // The argument list ends at the first null, which must be passed as a null pointer and not as
    // a plain integer 0. A null first definition returns null without recording an error.
    for (RxNodeDefinition* d = nodeDef0; d != nullptr; d = va_arg(args, RxNodeDefinition*))
        defs.push_back(d);
    va_end(args);
    if (defs.empty())
        return nullptr;
    // Checked for the whole fragment before any node is added, so this failure needs no undoing.
    if (pipeline->numNodes + defs.size() > kMax) {
        _rwErrorReport(E_RX_TOOMANYNODES);
        return nullptr;
    }
    const uint32_t first = pipeline->numNodes;
    uint32_t added = 0;
    for (RxNodeDefinition* def : defs) {
        if (def->io.numClustersOfInterest > RXNODEMAXCLUSTERSOFINTEREST) {
            _rwErrorReport(E_RX_NODE_TOO_MANY_CLUSTERSOFINTEREST);
            // Removes the fragment's earlier nodes too, so a fragment is added whole or not at
            // all.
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
        // Valid because a locked pipeline is in the editing layout, where these slots exist for
        // each possible node.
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
        // Chains the new nodes through output 0. The first is not joined to nodes already present:
        // adding two nodes to a pipeline of three links 3 to 4, stores 3 in firstIndex and leaves
        // node 3 without an input.
        if (added > 1) {
            RxPipelineNode& before = pipeline->nodes[index - 1];
            // A node without outputs can only be the last of a fragment; otherwise everything
            // added is undone.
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
    // An empty pipeline has nothing to pack and is simply unlocked; RxPipelineExecute refuses to
    // run it.
    if (pipeline->numNodes == 0) {
        pipeline->locked = 0;
        return pipeline;
    }
    // On failure the pipeline stays locked, so the caller can change the graph and try again.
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
    // Set before any early return, so -1 reliably means not found.
    if (nodeIndex)
        *nodeIndex = -1;
    if (pipeline == nullptr || name == nullptr)
        return nullptr;
    uint32_t from = 0;
    // The search resumes after start, so passing the previous result visits each node of the same
    // name in turn. start must point into this pipeline's current node array.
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
    // A reset invalidates every block on the shared heap, so pass heapReset as 0 if data there
    // must survive into this run.
    if (heapReset && globalHeap && globalHeap->dirty)
        _rxHeapReset(globalHeap);
    context.success = 1;
    context.pipeline = pipeline;
    context.params = RxPipelineNodeParam{data, globalHeap};
    pipeline->embeddedPacketState = 0;
    RxPipelineNode* entry = &pipeline->nodes[0];
    // Only the entry's body is called from here. A missing body counts as a failure, just like one
    // that returns 0.
    if (!entry->nodeDef->nodeMethods.nodeBody || !entry->nodeDef->nodeMethods.nodeBody(entry, &context.params)) {
        context.success = 0;
    }
    // Runs even after a failed body, so the embedded packet does not keep cluster data for the
    // next run.
    if (pipeline->embeddedPacketState >= 2 && pipeline->embeddedPacket) {
        pipeline->embeddedPacketState = 2;
        RxPipePacket* packet = pipeline->embeddedPacket;
        for (uint32_t s = 0; s < packet->numClusters; ++s) {
            RxCluster& c = packet->clusters[s];
            // Data whose flags have bit 0x2 set is not returned to the heap, but its pointers are
            // still cleared below.
            if (c.data && !(c.flags & 0x2) && globalHeap)
                RxHeapFree(globalHeap, c.data);
            c.data = nullptr;
            c.currentData = nullptr;
            c.numAlloced = c.numUsed = 0;
        }
    }
    // The result must be read before the shared context is wiped.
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
        // The nodes of a locked pipeline were already closed when it was locked; closing them
        // again would lower the definitions' use counts twice.
        if (!pipeline->locked)
            closeNode(node);
        freeNodeExtras(node);
    }
    // The nodes lie inside this block, so it is freed only after the loop has finished with them.
    if (pipeline->superBlock)
        RwFree(pipeline->superBlock);
    RwFreeListFree(module()->pipelineFreeList, pipeline);
}

RxHeap* RxHeapGetGlobalHeap()
{
    // Null until the module has opened, and again after it closes.
    return rxpipeline_detail::globalHeap;
}

void* _rwPipelineModuleWorldData()
{
    return rxpipeline_detail::module()->worldData;
}

void* _rwRenderPipelineOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rxpipeline_detail;
    // Only one open at a time, because the heap, context and free list record are single globals.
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
        // Undoes the heap creation, so a failed open leaves no global heap behind.
        RxHeapDestroy(globalHeap);
        globalHeap = nullptr;
        return nullptr;
    }
    m->maxNodes = _rxPipelineMaxNodes;
    // Passes the module's own vector, the only one that can be given default values before the
    // engine starts.
    RxRenderStateVectorSetDefaultRenderStateVector(_rxRenderStateVectorModuleVector());
    ++moduleOpens;
    return instance;
}

void* _rwRenderPipelineClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rxpipeline_detail;
    auto* m = reinterpret_cast<PipelineModule*>(static_cast<char*>(instance) + offset);
    // Pipelines must be destroyed before this, since _rxPipelineDestroy gives their records back
    // to this list and frees their clusters' owners through the module.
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
