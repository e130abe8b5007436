// Render pipelines: graphs of nodes built by locking, adding fragments and
// unlocking (check, sort, resolve clusters, pack into one block, initialise
// the nodes), executed by calling the entry node's body.
#pragma once

#include <cstdint>

struct RxHeap;
struct RxPipeline;
struct RxPipelineNode;
struct RxNodeDefinition;
struct RxRenderStateVector;

struct RxClusterDefinition {
    const char* name;
    uint32_t defaultStride;
    uint32_t defaultAttributes;
    const char* attributeSet;
};

struct RxClusterRef {
    RxClusterDefinition* clusterDef;
    uint32_t forcePresent; // non-zero: kept in the packet even when no later node needs it
    uint32_t reserved;
};

enum RxClusterValidityReq : uint32_t {
    rxCLREQ_DONTWANT = 0,
    rxCLREQ_REQUIRED = 1,
    rxCLREQ_OPTIONAL = 2,
};

enum RxClusterValid : uint32_t {
    rxCLVALID_NOCHANGE = 0,
    rxCLVALID_VALID = 1,
    rxCLVALID_INVALID = 2,
};

struct RxOutputSpec {
    const char* name;
    RxClusterValid* outputClusters;
    RxClusterValid allOtherClusters;
};

struct RxIoSpec {
    uint32_t numClustersOfInterest;
    RxClusterRef* clustersOfInterest;
    RxClusterValidityReq* inputRequirements;
    uint32_t numOutputs;
    RxOutputSpec* outputs;
};

struct RxPipelineNodeParam {
    void* dataParam;
    RxHeap* heap;
};

using RxNodeBodyFn = int32_t (*)(RxPipelineNode* self, const RxPipelineNodeParam* params);
using RxNodeInitFn = int32_t (*)(RxNodeDefinition* self);
using RxNodeTermFn = void (*)(RxNodeDefinition* self);
using RxPipelineNodeInitFn = int32_t (*)(RxPipelineNode* self);
using RxPipelineNodeTermFn = void (*)(RxPipelineNode* self);
using RxPipelineNodeConfigFn = int32_t (*)(RxPipelineNode* self, RxPipeline* pipeline);
using RxConfigMsgHandlerFn = uint32_t (*)(RxPipelineNode* self, uint32_t msg, uint32_t intparam, void* ptrparam);

struct RxNodeMethods {
    RxNodeBodyFn nodeBody;
    RxNodeInitFn nodeInit;                 // definition gains its first user
    RxNodeTermFn nodeTerm;                 // definition loses its last user
    RxPipelineNodeInitFn pipelineNodeInit; // each pipeline node at unlock
    RxPipelineNodeTermFn pipelineNodeTerm; // each pipeline node at lock and destruction
    RxPipelineNodeConfigFn pipelineNodeConfig;
    RxConfigMsgHandlerFn configMsgHandler;
};

struct RxNodeDefinition {
    const char* name;
    RxNodeMethods nodeMethods;
    RxIoSpec io;
    uint32_t pipelineNodePrivateDataSize;
    uint32_t editable; // non-zero: allocated, freed with its last user
    int32_t InputPipesCnt;
};

struct RxPipelineCluster {
    RxClusterDefinition* clusterRef;
    uint32_t creationAttributes;
};

struct RxCluster {
    uint16_t flags;
    uint16_t stride;
    void* data;
    void* currentData;
    uint32_t numAlloced;
    uint32_t numUsed;
    RxPipelineCluster* clusterRef;
    uint32_t attributes;
    uint32_t pad[3];
};

struct RxPipePacket {
    uint16_t flags;
    uint16_t numClusters;
    RxPipeline* pipeline;
    uint32_t* inputToClusterSlot;
    uint32_t* slotsContinue;
    RxPipelineCluster** slotClusterRefs;
    uint32_t pad[2];
    RxCluster clusters[1];
};

struct RxPipelineNodeTopSortData {
    uint32_t numIns;
    uint32_t numInsVisited;
    void* req;
};

struct RxPipelineNode {
    RxNodeDefinition* nodeDef;
    uint32_t numOutputs;
    uint32_t* outputs;
    RxPipelineCluster** slotClusterRefs;
    uint32_t* slotsContinue;
    void* privateData;
    uint32_t* inputToClusterSlot;
    RxPipelineNodeTopSortData* topSortData;
    void* initializationData;
    uint32_t initializationDataSize;
};
using RxPipeNode = RxPipelineNode;

struct RxPipelineRequiresCluster {
    RxClusterDefinition* clusterDef;
    RxClusterValidityReq rqdOrOpt;
    uint32_t slotIndex;
};

struct RxPipeline {
    int32_t locked;
    uint32_t numNodes;
    RxPipelineNode* nodes;
    uint32_t packetNumClusterSlots;
    uint32_t embeddedPacketState;
    RxPipePacket* embeddedPacket;
    uint32_t numInputRequirements;
    RxPipelineRequiresCluster* inputRequirements;
    void* superBlock;
    uint32_t superBlockSize;
    uint32_t entryPoint;
    uint32_t pluginId;
    uint32_t pluginData;
};

constexpr uint32_t _rxPipelineMaxNodes = 64;
constexpr uint32_t RXNODEMAXOUTPUTS = 32;
constexpr uint32_t RXNODEMAXCLUSTERSOFINTEREST = 32;
constexpr uint32_t rxPIPELINENODEUNUSED = 0xFFFFFFFFu;

RxPipeline* RxPipelineCreate();
RxPipeline* RxPipelineLock(RxPipeline* pipeline);
// Appends one node per definition; the list ends with a null definition.
RxPipeline* RxLockedPipeAddFragment(RxPipeline* pipeline, uint32_t* firstIndex, RxNodeDefinition* nodeDef0, ...);
RxPipeline* RxLockedPipeUnlock(RxPipeline* pipeline);
RxPipelineNode* RxPipelineFindNodeByName(RxPipeline* pipeline, const char* name, RxPipelineNode* start,
                                         int32_t* nodeIndex);
RxPipeline* RxPipelineExecute(RxPipeline* pipeline, void* data, int32_t heapReset);
void _rxPipelineDestroy(RxPipeline* pipeline);
inline void RxPipelineDestroy(RxPipeline* pipeline)
{
    _rxPipelineDestroy(pipeline);
}
RxHeap* RxHeapGetGlobalHeap();

// The module block's fields after the render-state vector: the world's
// default pipelines and callbacks live there.
void* _rwPipelineModuleWorldData();

constexpr int32_t rwPipelineWorldDataSize = 128;
constexpr int32_t rwPipelineModuleDataSize = 64 + rwPipelineWorldDataSize;
void* _rwRenderPipelineOpen(void* instance, int32_t offset, int32_t size);
void* _rwRenderPipelineClose(void* instance, int32_t offset, int32_t size);
int32_t _rwPipeAttach();
void* _rwPipeInitForCamera(void* camera);
