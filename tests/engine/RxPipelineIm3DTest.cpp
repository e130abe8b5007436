// Render pipelines built from fragments of node definitions, and
// immediate-mode 3-D over pipelines of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RwIm3D.h"
#include "engine/RxPipeline.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Drives the pipeline calls with hand-made node definitions whose callbacks write their names into
// a shared log, so a test can compare the exact order of opens, configs, bodies and closes. A
// pipeline is created, locked, given fragments of definitions, unlocked, perhaps executed, and
// destroyed. The unlock does the checking, sorting, cluster slot assignment and opening, so most
// tests look at its result or its error code. The fixture attaches the log for the length of one
// test. The last tests set two such pipelines as the immediate-mode transform and render pipelines
// and check what the render body is handed.
std::vector<std::string>* events = nullptr;
void note(const std::string& e)
{
    // A callback that runs while no log is attached drops its note instead of writing through
    // null.
    if (events)
        events->push_back(e);
}

// The result tells whether there was data, so one definition serves for both a passing and a
// failing execution. The ":heap" suffix proves that the parameters carried a heap.
int32_t body(RxPipelineNode* self, const RxPipelineNodeParam* params)
{
    note(std::string("body:") + self->nodeDef->name + (params->heap ? ":heap" : ""));
    return params->dataParam != nullptr;
}
int32_t defOpen(RxNodeDefinition* d)
{
    note(std::string("defOpen:") + d->name);
    return 1;
}
void defClose(RxNodeDefinition* d)
{
    note(std::string("defClose:") + d->name);
}
int32_t nodeOpen(RxPipelineNode* n)
{
    note(std::string("nodeOpen:") + n->nodeDef->name);
    return 1;
}
// Logs nothing, so in the log a failed open shows only as a missing "nodeOpen" between the
// definition's open and close.
int32_t nodeOpenFails(RxPipelineNode*)
{
    return 0;
}
void nodeClose(RxPipelineNode* n)
{
    note(std::string("nodeClose:") + n->nodeDef->name);
}
int32_t nodeConfig(RxPipelineNode* n, RxPipeline*)
{
    note(std::string("config:") + n->nodeDef->name);
    return 1;
}

// Shared by the definitions made below. The null list goes with nodes that name no clusters;
// clusters a node doesn't name pass unchanged. A test that needs other validities points
// `io.outputs` at an array of its own instead of editing this one.
RxOutputSpec oneOutput[1] = {{"out", nullptr, rxCLVALID_NOCHANGE}};

// Nodes refer to the definition itself: later tests change it after adding it, and the next unlock
// sees the change. The returned object must therefore stay alive and in place until the pipelines
// using it are destroyed. `oneOutput` has a single entry, so a caller asking for two outputs must
// replace `io.outputs` before the unlock.
RxNodeDefinition makeDefinition(const char* name, uint32_t outputs, uint32_t privateSize = 0)
{
    RxNodeDefinition d{};
    d.name = name;
    // Filled by position, so the order must match the members of the method table: body,
    // definition open and close, node open and close, config, and a last method left null.
    d.nodeMethods = {body, defOpen, defClose, nodeOpen, nodeClose, nodeConfig, nullptr};
    d.io.numOutputs = outputs;
    d.io.outputs = outputs ? oneOutput : nullptr;
    d.pipelineNodePrivateDataSize = privateSize;
    return d;
}

class EnginePipeline : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // Returning early from the base set-up does not stop this one, so the flag decides whether
        // the test gets a log.
        if (!started)
            return;
        events = &log;
    }
    void TearDown() override
    {
        // The pointer is shared by all tests while the log dies with this test object, so it must
        // not be left pointing there.
        events = nullptr;
        EngineStarted::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(EnginePipeline, OneNodeExecutesItsBody)
{
    // The 32 bytes of private data are what make `privateData` non-null after the unlock.
    RxNodeDefinition def = makeDefinition("nodeD3D9AtomicAllInOne.csl", 0, 32);
    RxPipeline* p = RxPipelineCreate();
    ASSERT_EQ(RxPipelineLock(p), p);
    // Starts at 99 so that the 0 expected below can only have been written by the call.
    uint32_t first = 99;
    ASSERT_EQ(RxLockedPipeAddFragment(p, &first, &def, nullptr), p);
    EXPECT_EQ(first, 0u);
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    EXPECT_FALSE(p->locked);
    ASSERT_EQ(p->numNodes, 1u);
    EXPECT_NE(p->nodes[0].privateData, nullptr);
    // The definition opens before its node does, and the config call comes after both.
    EXPECT_EQ(log,
              (std::vector<std::string>{"defOpen:nodeD3D9AtomicAllInOne.csl", "nodeOpen:nodeD3D9AtomicAllInOne.csl",
                                        "config:nodeD3D9AtomicAllInOne.csl"}));
    // Leaves only the calls made by the two executions in the log.
    log.clear();
    int data = 0;
    EXPECT_EQ(RxPipelineExecute(p, &data, 1), p);
    EXPECT_EQ(RxPipelineExecute(p, nullptr, 0), nullptr); // the body fails without data
    EXPECT_EQ(log, (std::vector<std::string>{"body:nodeD3D9AtomicAllInOne.csl:heap",
                                             "body:nodeD3D9AtomicAllInOne.csl:heap"}));
    // Destroying the last pipeline that uses the definition must bring its use count back to 0.
    _rxPipelineDestroy(p);
    EXPECT_EQ(def.InputPipesCnt, 0);
}

// Definition b is used by two pipelines, a by one. Relocking p lowers a's count from 1 to 0 and
// b's from 2 to 1, so a's definition closes while b's stays open and only b's node closes.
TEST_F(EnginePipeline, RelockClosesAndUnlockReopens)
{
    RxNodeDefinition a = makeDefinition("a", 1);
    RxNodeDefinition b = makeDefinition("b", 0);
    RxPipeline* p = RxPipelineCreate();
    RxPipelineLock(p);
    // Definitions in one fragment are linked in a chain: output 0 of a leads to b.
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &a, &b, nullptr), p);
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    RxPipeline* q = RxPipelineCreate();
    RxPipelineLock(q);
    RxLockedPipeAddFragment(q, nullptr, &b, nullptr);
    ASSERT_EQ(RxLockedPipeUnlock(q), q);
    // One use from p and one from q.
    EXPECT_EQ(b.InputPipesCnt, 2);
    log.clear();
    ASSERT_EQ(RxPipelineLock(p), p);
    EXPECT_EQ(log, (std::vector<std::string>{"nodeClose:a", "defClose:a", "nodeClose:b"}));
    log.clear();
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    // Last to first; b's definition is still in use by q, so only a's opens.
    EXPECT_EQ(log, (std::vector<std::string>{"nodeOpen:b", "defOpen:a", "nodeOpen:a", "config:b", "config:a"}));
    int32_t index = 0;
    RxPipelineNode* found = RxPipelineFindNodeByName(p, "b", nullptr, &index);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(index, 1);
    // A search that is given a start node goes on after it, so the only "b" is not found twice. A
    // search that finds nothing sets the index to -1.
    EXPECT_EQ(RxPipelineFindNodeByName(p, "b", found, &index), nullptr);
    EXPECT_EQ(index, -1);
    // Names are compared with regard to case.
    EXPECT_EQ(RxPipelineFindNodeByName(p, "B", nullptr, &index), nullptr);
    // Both pipelines must go before the local definitions their nodes refer to.
    _rxPipelineDestroy(p);
    _rxPipelineDestroy(q);
}

TEST_F(EnginePipeline, FragmentAndUnlockErrors)
{
    RxNodeDefinition leaf = makeDefinition("leaf", 0);
    RxNodeDefinition pass = makeDefinition("pass", 1);
    RxPipeline* p = RxPipelineCreate();
    // Adding is refused until the pipeline is locked.
    EXPECT_EQ(RxLockedPipeAddFragment(p, nullptr, &pass, nullptr), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_UNLOCKEDPIPE);
    RxPipelineLock(p);
    // The first definition has no output to link the second from.
    EXPECT_EQ(RxLockedPipeAddFragment(p, nullptr, &leaf, &pass, nullptr), nullptr);
    // The fragment is refused whole: the leaf before the bad link is not left behind.
    EXPECT_EQ(p->numNodes, 0u);
    // All 64 pointers name the same definition, which may stand behind any number of nodes. Each
    // is added as a fragment of its own, so none is linked to another.
    std::vector<RxNodeDefinition*> many(64, &leaf);
    for (RxNodeDefinition* d : many)
        ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, d, nullptr), p);
    // The 65th node is over the limit and leaves the count at 64.
    EXPECT_EQ(RxLockedPipeAddFragment(p, nullptr, &leaf, nullptr), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_TOOMANYNODES);
    EXPECT_EQ(p->numNodes, 64u);
    // 63 nodes nothing feeds.
    EXPECT_EQ(RxLockedPipeUnlock(p), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_FRAGMENTEDPIPELINE);
    // A failed unlock keeps the pipeline locked, so it can still be edited or destroyed.
    EXPECT_TRUE(p->locked);
    _rxPipelineDestroy(p);

    RxPipeline* fed = RxPipelineCreate();
    RxPipelineLock(fed);
    RxLockedPipeAddFragment(fed, nullptr, &pass, &leaf, nullptr);
    // Node 1 is the leaf, which pass feeds, so it cannot be where execution starts.
    fed->entryPoint = 1; // the entry node has an input
    EXPECT_EQ(RxLockedPipeUnlock(fed), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_NOVALIDENTRY);
    // Correcting the entry point is enough for the same pipeline to unlock; the failed attempt
    // left its nodes as they were.
    fed->entryPoint = 0;
    EXPECT_EQ(RxLockedPipeUnlock(fed), fed);
    _rxPipelineDestroy(fed);
}

// Nodes open from last to first, so bad is tried before good. Its definition opens, its node
// fails, and the definition is closed again; good is never reached, which is why the log has two
// entries and both use counts are 0.
TEST_F(EnginePipeline, FailingNodeOpenLeavesThePipelineEditable)
{
    RxNodeDefinition good = makeDefinition("good", 1);
    RxNodeDefinition bad = makeDefinition("bad", 0);
    bad.nodeMethods.pipelineNodeInit = nodeOpenFails;
    RxPipeline* p = RxPipelineCreate();
    RxPipelineLock(p);
    RxLockedPipeAddFragment(p, nullptr, &good, &bad, nullptr);
    log.clear();
    EXPECT_EQ(RxLockedPipeUnlock(p), nullptr);
    EXPECT_TRUE(p->locked);
    EXPECT_EQ(good.InputPipesCnt, 0);
    EXPECT_EQ(bad.InputPipesCnt, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"defOpen:bad", "defClose:bad"}));
    // Changing the definition is enough for a second try, as the node refers to it and need not be
    // added again.
    bad.nodeMethods.pipelineNodeInit = nodeOpen;
    EXPECT_EQ(RxLockedPipeUnlock(p), p);
    _rxPipelineDestroy(p);
}

TEST_F(EnginePipeline, ClusterDefinitionChecks)
{
    RxClusterDefinition xyz{"CSLObjVerts", 12, 0, nullptr};
    // Both references name the same cluster, which one node may list only once.
    RxClusterRef dup[2] = {{&xyz, 0, 0}, {&xyz, 0, 0}};
    RxClusterValidityReq reqs[2] = {rxCLREQ_REQUIRED, rxCLREQ_OPTIONAL};
    RxNodeDefinition d = makeDefinition("clusters", 0);
    d.io.numClustersOfInterest = 2;
    d.io.clustersOfInterest = dup;
    d.io.inputRequirements = reqs;
    RxPipeline* p = RxPipelineCreate();
    RxPipelineLock(p);
    RxLockedPipeAddFragment(p, nullptr, &d, nullptr);
    EXPECT_EQ(RxLockedPipeUnlock(p), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_DEP_DUPLICATECLUSTER);
    // With the count lowered to 1 only the first reference and its REQUIRED entry are read, so the
    // duplicate is gone without touching the arrays.
    d.io.numClustersOfInterest = 1;
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    EXPECT_EQ(p->packetNumClusterSlots, 1u);
    // The node is itself the entry, so nothing above it can supply the cluster and its need
    // becomes a requirement of the pipeline's input.
    ASSERT_EQ(p->numInputRequirements, 1u);
    EXPECT_EQ(p->inputRequirements[0].clusterDef, &xyz);
    EXPECT_EQ(p->nodes[0].inputToClusterSlot[0], 0u);
    _rxPipelineDestroy(p);
}

// A required cluster is checked against every output it climbs through on the
// way up from the node needing it: an output that passes it on unchanged sends
// the need further up, one that makes it valid ends it, and one that makes it
// invalid fails the unlock with error 29.
TEST_F(EnginePipeline, RequiredClusterIsCheckedAlongTheWholeWayUp)
{
    RxClusterDefinition xyz{"CSLObjVerts", 12, 0, nullptr};
    RxClusterRef needed[1] = {{&xyz, 0, 0}};
    RxClusterValidityReq required[1] = {rxCLREQ_REQUIRED};
    RxClusterValidityReq unwanted[1] = {rxCLREQ_DONTWANT};
    RxClusterValid makesValid[1] = {rxCLVALID_VALID};
    RxClusterValid makesInvalid[1] = {rxCLVALID_INVALID};
    // In an output, the second member lists the validity of the node's own clusters of interest,
    // in their order, and the third applies to all clusters the node does not name.
    RxOutputSpec passesOthers[1] = {{"out", nullptr, rxCLVALID_NOCHANGE}};
    RxOutputSpec invalidatesOthers[1] = {{"out", nullptr, rxCLVALID_INVALID}};
    RxOutputSpec validatesIt[1] = {{"out", makesValid, rxCLVALID_NOCHANGE}};
    RxOutputSpec invalidatesIt[1] = {{"out", makesInvalid, rxCLVALID_NOCHANGE}};

    // `None` leaves the middle node out, so the first node feeds the user directly.
    enum class Middle { None, PassesIt, ValidatesIt };
    struct Case {
        const char* name;
        RxOutputSpec* first; // the entry node's output
        Middle middle;
        bool unlocks;
    };
    // In the fourth case the need climbs from the user to the middle node, whose output makes the
    // cluster valid, and ends there; that the first node's output invalidates it is never reached.
    // In the second, the middle node passes the need on and the first node's output fails it.
    const Case cases[] = {
        {"all other clusters invalid, straight to the user", invalidatesOthers, Middle::None, false},
        {"invalid two nodes up, passed on unchanged between", invalidatesOthers, Middle::PassesIt, false},
        {"invalid two nodes up as a cluster of interest", invalidatesIt, Middle::PassesIt, false},
        {"invalid two nodes up, made valid again between", invalidatesOthers, Middle::ValidatesIt, true},
        {"passed on unchanged all the way", passesOthers, Middle::PassesIt, true},
    };
    for (const Case& c : cases) {
        RxNodeDefinition first = makeDefinition("first", 1);
        first.io.outputs = c.first;
        // A per-cluster list applies only to clusters the node names, so the first node has to
        // list this one. DONTWANT keeps it from adding a need of its own.
        if (c.first == invalidatesIt) {
            first.io.numClustersOfInterest = 1;
            first.io.clustersOfInterest = needed;
            first.io.inputRequirements = unwanted;
        }
        RxNodeDefinition middle = makeDefinition("middle", 1);
        middle.io.outputs = passesOthers;
        // The middle node names the cluster just to make it valid on its output, again without
        // needing it itself.
        if (c.middle == Middle::ValidatesIt) {
            middle.io.numClustersOfInterest = 1;
            middle.io.clustersOfInterest = needed;
            middle.io.inputRequirements = unwanted;
            middle.io.outputs = validatesIt;
        }
        RxNodeDefinition user = makeDefinition("user", 0);
        user.io.numClustersOfInterest = 1;
        user.io.clustersOfInterest = needed;
        user.io.inputRequirements = required;
        RxPipeline* p = RxPipelineCreate();
        ASSERT_EQ(RxPipelineLock(p), p);
        RxPipeline* added = c.middle == Middle::None
                                ? RxLockedPipeAddFragment(p, nullptr, &first, &user, nullptr)
                                : RxLockedPipeAddFragment(p, nullptr, &first, &middle, &user, nullptr);
        ASSERT_EQ(added, p) << c.name;
        // Drops any earlier error, so the code taken below can come only from this unlock.
        clearEngineError();
        if (c.unlocks) {
            EXPECT_EQ(RxLockedPipeUnlock(p), p) << c.name;
        } else {
            EXPECT_EQ(RxLockedPipeUnlock(p), nullptr) << c.name;
            EXPECT_EQ(takeEngineError(), E_RX_INVALIDRESTRICTIONS) << c.name;
            EXPECT_TRUE(p->locked) << c.name;
        }
        // Works on locked and unlocked pipelines alike, and has to come before this round's
        // definitions go out of scope.
        _rxPipelineDestroy(p);
    }
}

// Each live instance of a cluster takes the lowest packet slot that no other
// cluster on its nodes holds: X, made by the first node and ended by the
// second, and Y, made by the third for the fourth, never meet, so they share
// slot 0. A node's slot-continue words mark the outputs each cluster flows on,
// their AND first.
TEST_F(EnginePipeline, ClustersThatNeverMeetShareASlot)
{
    // The third values, 3 and 5, differ so that the attribute check below can tell the two
    // clusters apart in the shared slot.
    RxClusterDefinition x{"CSLObjVerts", 12, 3, nullptr}, y{"CSLMeshState", 16, 5, nullptr};
    // The makers keep their cluster for themselves; the others need it.
    RxClusterRef makesX[1] = {{&x, 1, 0}}, makesY[1] = {{&y, 1, 0}}, onlyX[1] = {{&x, 0, 0}}, onlyY[1] = {{&y, 0, 0}};
    RxClusterValidityReq unwanted[1] = {rxCLREQ_DONTWANT}, required[1] = {rxCLREQ_REQUIRED};
    RxClusterValid valid[1] = {rxCLVALID_VALID}, invalid[1] = {rxCLVALID_INVALID};
    RxOutputSpec makes[1] = {{"out", valid, rxCLVALID_NOCHANGE}};
    RxOutputSpec ends[1] = {{"out", invalid, rxCLVALID_NOCHANGE}};
    RxNodeDefinition maker = makeDefinition("maker", 1), ender = makeDefinition("ender", 1);
    RxNodeDefinition other = makeDefinition("other", 1), user = makeDefinition("user", 0);
    // By position: number of clusters, clusters, requirements, number of outputs, outputs. The
    // maker does not want X as input but makes it valid on its output.
    maker.io = {1, makesX, unwanted, 1, makes};
    // Needs X and invalidates it on the way out, so X is live on the first two nodes only.
    ender.io = {1, onlyX, required, 1, ends};
    other.io = {1, makesY, unwanted, 1, makes};
    user.io = {1, onlyY, required, 0, nullptr};
    RxPipeline* p = RxPipelineCreate();
    ASSERT_EQ(RxPipelineLock(p), p);
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &maker, &ender, &other, &user, nullptr), p);
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    ASSERT_EQ(p->numNodes, 4u);
    EXPECT_EQ(p->packetNumClusterSlots, 1u);
    EXPECT_EQ(p->embeddedPacket->numClusters, 1);
    // The cluster holding slot 0 on each node in turn: the slot changes hands between the second
    // and third node.
    const RxClusterDefinition* slotCluster[4] = {&x, &x, &y, &y};
    const uint32_t continues[4] = {1, 0, 1, 0}; // output 0 carries it on, or the node has no further use
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(p->nodes[k].nodeDef->name);
        EXPECT_EQ(p->nodes[k].inputToClusterSlot[0], 0u);
        ASSERT_NE(p->nodes[k].slotClusterRefs[0], nullptr);
        EXPECT_EQ(p->nodes[k].slotClusterRefs[0]->clusterRef, slotCluster[k]);
        EXPECT_EQ(p->nodes[k].slotClusterRefs[0]->creationAttributes, slotCluster[k]->defaultAttributes);
        // Word 0 is the AND over the slots' words. With a single slot it ANDs just one word, so
        // both words must be equal.
        EXPECT_EQ(p->nodes[k].slotsContinue[0], continues[k]);
        EXPECT_EQ(p->nodes[k].slotsContinue[1], continues[k]);
    }
    EXPECT_EQ(p->numInputRequirements, 0u) << "the entry makes its cluster";
    _rxPipelineDestroy(p);
}

// Two clusters live on one node take two slots, in the order of the node's list.
TEST_F(EnginePipeline, ClustersThatMeetTakeSlotsOfTheirOwn)
{
    RxClusterDefinition x{"CSLObjVerts", 12, 0, nullptr}, y{"CSLMeshState", 16, 0, nullptr};
    // Y is listed before X, so Y must get slot 0 and X slot 1.
    RxClusterRef both[2] = {{&y, 0, 0}, {&x, 0, 0}};
    RxClusterValidityReq required[2] = {rxCLREQ_REQUIRED, rxCLREQ_OPTIONAL};
    RxNodeDefinition entry = makeDefinition("entry", 1), user = makeDefinition("user", 0);
    user.io.numClustersOfInterest = 2;
    user.io.clustersOfInterest = both;
    user.io.inputRequirements = required;
    RxPipeline* p = RxPipelineCreate();
    ASSERT_EQ(RxPipelineLock(p), p);
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &entry, &user, nullptr), p);
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    EXPECT_EQ(p->packetNumClusterSlots, 2u);
    EXPECT_EQ(p->nodes[1].inputToClusterSlot[0], 0u);
    EXPECT_EQ(p->nodes[1].inputToClusterSlot[1], 1u);
    // Word 0 ANDs the words of both slots, 1 & 1 = 1, so bit 0, the entry's only output, is set
    // for each of them.
    EXPECT_EQ(p->nodes[0].slotsContinue[0], 1u) << "both flow on the entry's output";
    // The entry passes unnamed clusters on unchanged, so the required need and the optional one
    // both climb to the pipeline's input.
    EXPECT_EQ(p->numInputRequirements, 2u);
    _rxPipelineDestroy(p);
}

// Which clusters a pipeline of two nodes keeps: a need climbs to the entry
// through an output that passes it on and becomes an entry requirement; an
// optional need met by an output that invalidates it is dropped; a cluster of
// interest nobody needs has no slot unless its node keeps it for itself.
TEST_F(EnginePipeline, PacketHoldsTheClustersSomeNodeNeedsOrKeeps)
{
    RxClusterDefinition x{"CSLObjVerts", 12, 0, nullptr};
    RxClusterRef plain[1] = {{&x, 0, 0}}, kept[1] = {{&x, 1, 0}};
    RxClusterValidityReq unwanted[1] = {rxCLREQ_DONTWANT}, required[1] = {rxCLREQ_REQUIRED},
                         optional[1] = {rxCLREQ_OPTIONAL};
    RxOutputSpec passes[1] = {{"out", nullptr, rxCLVALID_NOCHANGE}};
    RxOutputSpec invalidates[1] = {{"out", nullptr, rxCLVALID_INVALID}};
    struct Case {
        const char* name;
        RxOutputSpec* entryOutput;
        RxClusterRef* userCluster;
        RxClusterValidityReq* userNeed;
        uint32_t slots;
        uint32_t entryRequirement; // 0: none
    };
    // The third case is where optional differs from required: the same invalidating output would
    // fail the unlock for a required need, while here the need is dropped and the unlock still
    // succeeds.
    const Case cases[] = {
        {"a required need passes the entry", passes, plain, required, 1, rxCLREQ_REQUIRED},
        {"an optional need passes the entry", passes, plain, optional, 1, rxCLREQ_OPTIONAL},
        {"an optional need arrives invalid", invalidates, plain, optional, 0, 0},
        {"nobody needs it", passes, plain, unwanted, 0, 0},
        {"its node keeps it", passes, kept, unwanted, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RxNodeDefinition entry = makeDefinition("entry", 1);
        entry.io.outputs = c.entryOutput;
        RxNodeDefinition user = makeDefinition("user", 0);
        user.io.numClustersOfInterest = 1;
        user.io.clustersOfInterest = c.userCluster;
        user.io.inputRequirements = c.userNeed;
        RxPipeline* p = RxPipelineCreate();
        ASSERT_EQ(RxPipelineLock(p), p);
        ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &entry, &user, nullptr), p);
        ASSERT_EQ(RxLockedPipeUnlock(p), p);
        EXPECT_EQ(p->packetNumClusterSlots, c.slots);
        // A cluster without a slot is marked with the unused value; a zero would look like slot 0.
        EXPECT_EQ(p->nodes[1].inputToClusterSlot[0], c.slots ? 0u : rxPIPELINENODEUNUSED);
        if (c.entryRequirement) {
            ASSERT_EQ(p->numInputRequirements, 1u);
            EXPECT_EQ(p->inputRequirements[0].clusterDef, &x);
            EXPECT_EQ(p->inputRequirements[0].rqdOrOpt, c.entryRequirement);
            EXPECT_EQ(p->inputRequirements[0].slotIndex, 0u);
            EXPECT_EQ(p->nodes[0].slotsContinue[1], 1u) << "it flows on the entry's output";
        } else {
            EXPECT_EQ(p->numInputRequirements, 0u);
        }
        _rxPipelineDestroy(p);
    }
}

// The sort places a node's target as soon as its last input is counted, before
// the node's next output is counted: the second target of the entry, also fed
// by the first target, comes after everything the first target reaches.
TEST_F(EnginePipeline, SortPlacesEachTargetWhenItsLastInputIsCounted)
{
    // `makeDefinition` points at an array of one output, so nodes with two outputs need this one
    // instead.
    RxOutputSpec two[2] = {{"out0", nullptr, rxCLVALID_NOCHANGE}, {"out1", nullptr, rxCLVALID_NOCHANGE}};
    RxNodeDefinition entry = makeDefinition("entry", 2);
    entry.io.outputs = two;
    RxNodeDefinition fork = makeDefinition("fork", 2);
    fork.io.outputs = two;
    RxNodeDefinition shared = makeDefinition("shared", 0);
    RxNodeDefinition leaf = makeDefinition("leaf", 0);
    RxPipeline* p = RxPipelineCreate();
    ASSERT_EQ(RxPipelineLock(p), p);
    // Only entry and fork are linked by being added together. The shared node and the leaf come in
    // alone as nodes 2 and 3 and get their links by hand below.
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &entry, &fork, nullptr), p);
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &shared, nullptr), p);
    ASSERT_EQ(RxLockedPipeAddFragment(p, nullptr, &leaf, nullptr), p);
    // An output holds the index of its target node and may be rewritten while the pipeline is
    // locked.
    p->nodes[0].outputs[1] = 2; // entry -> fork, shared
    p->nodes[1].outputs[0] = 2; // fork -> shared, leaf
    p->nodes[1].outputs[1] = 3;
    ASSERT_EQ(RxLockedPipeUnlock(p), p);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < p->numNodes; ++i)
        names.emplace_back(p->nodes[i].nodeDef->name);
    // Counting entry's output 0 places fork at once. Fork's output 0 gives shared the first of its
    // two inputs, and its output 1 places leaf; entry's output 1 then completes shared, which goes
    // last. A breadth-first sort would count both of entry's outputs before fork's and put shared
    // ahead of leaf.
    EXPECT_EQ(names, (std::vector<std::string>{"entry", "fork", "leaf", "shared"}));
    // Output indices follow the nodes to their new places: leaf moved from 3 to 2 and shared from
    // 2 to 3.
    EXPECT_EQ(p->nodes[0].outputs[0], 1u);
    EXPECT_EQ(p->nodes[0].outputs[1], 3u);
    EXPECT_EQ(p->nodes[1].outputs[0], 3u);
    EXPECT_EQ(p->nodes[1].outputs[1], 2u);
    _rxPipelineDestroy(p);
}

// Immediate mode with pipelines of the test's own set as current.
std::vector<int32_t>* drawn = nullptr;
// The transform pipeline receives the vertex pool as its data, and fails when the pool is empty.
int32_t transformBody(RxPipelineNode*, const RxPipelineNodeParam* params)
{
    auto* pool = static_cast<rwIm3DPool*>(params->dataParam);
    return pool->numElements > 0;
}
// Packs primitive type and index count into one number, so 4008 is type 4 with 8 indices. This
// stays readable for counts below 1000. `drawn` is used without a check and must be set first, as
// the fixture does.
int32_t renderBody(RxPipelineNode*, const RxPipelineNodeParam* params)
{
    auto* stash = static_cast<_rwIm3DPoolStash*>(params->dataParam);
    drawn->push_back(stash->primType * 1000 + stash->numIndices);
    return 1;
}

// The definitions are members, so they outlive the pipelines, which `TearDown` destroys before the
// members go.
class EngineIm3D : public EnginePipeline
{
protected:
    void SetUp() override
    {
        EnginePipeline::SetUp();
        if (!started)
            return;
        drawn = &draws;
        transformDef = makeDefinition("ImmInstance.csl", 0);
        // Takes the place of the logging body; the other callbacks still write to the log.
        transformDef.nodeMethods.nodeBody = transformBody;
        renderDef = makeDefinition("nodeD3D9SubmitNoLight.csl", 0);
        renderDef.nodeMethods.nodeBody = renderBody;
        transform = build(&transformDef);
        render = build(&renderDef);
        RwIm3DSetTransformPipeline(transform);
        // Type 6, the point list, is left without a pipeline on purpose: a test expects drawing it
        // to fail.
        for (int32_t type = 1; type <= 5; ++type)
            RwIm3DSetRenderPipeline(render, type);
    }
    void TearDown() override
    {
        if (started) {
            // Ends a batch the test may have left open; without one the call just returns false.
            RwIm3DEnd();
            // Null takes the test's pipelines out of use before they are destroyed below, so
            // immediate mode is not left with a pointer to a dead one. The loop goes up to 6
            // because one test sets that type too.
            RwIm3DSetTransformPipeline(nullptr);
            for (int32_t type = 1; type <= 6; ++type)
                RwIm3DSetRenderPipeline(nullptr, type);
            _rxPipelineDestroy(transform);
            _rxPipelineDestroy(render);
        }
        drawn = nullptr;
        EnginePipeline::TearDown();
    }
    // Hands on the result of the unlock, so a caller gets null when the unlock fails.
    static RxPipeline* build(RxNodeDefinition* def)
    {
        RxPipeline* p = RxPipelineCreate();
        RxPipelineLock(p);
        RxLockedPipeAddFragment(p, nullptr, def, nullptr);
        return RxLockedPipeUnlock(p);
    }
    RxNodeDefinition transformDef{}, renderDef{};
    RxPipeline* transform = nullptr;
    RxPipeline* render = nullptr;
    std::vector<int32_t> draws;
    RwIm3DVertex vertices[8] = {};
};

TEST_F(EngineIm3D, BatchDrawsAndIndexCountsCut)
{
    // Nothing has been transformed yet, so there are no vertices to draw.
    EXPECT_FALSE(RwIm3DRenderPrimitive(rwPRIMTYPETRILIST));
    EXPECT_EQ(takeEngineError(), E_RX_NOVERTS);
    ASSERT_EQ(RwIm3DTransform(vertices, 8, nullptr, 0), vertices);
    EXPECT_EQ(_rwIm3DGetGlobals()->curPool.stash.flags, 0x18);
    RwImVertexIndex indices[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP));
    // Indices that do not complete a primitive are cut: 7 give two triangles, or 6 indices, and
    // the 5 of the line list below give two lines, or 4.
    EXPECT_TRUE(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, indices, 7));
    EXPECT_TRUE(RwIm3DRenderIndexedPrimitive(rwPRIMTYPELINELIST, indices, 5));
    EXPECT_FALSE(RwIm3DRenderPrimitive(rwPRIMTYPEPOINTLIST));
    EXPECT_EQ(takeEngineError(), E_RX_INVALIDPRIMTYPE);
    // The strip without indices counts its 8 vertices, and the refused point list adds no entry.
    EXPECT_EQ(draws, (std::vector<int32_t>{4008, 3006, 1004}));
    EXPECT_TRUE(RwIm3DEnd());
    // The first call closed the batch, so a second has nothing to end.
    EXPECT_FALSE(RwIm3DEnd());
}

TEST_F(EngineIm3D, VertexLimitAndPipelineSlots)
{
    // The array holds only 8 vertices, so the count has to be refused before any vertex is read.
    EXPECT_EQ(RwIm3DTransform(vertices, 65536, nullptr, 0), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_TOOMANYVERTS);
    EXPECT_EQ(RwIm3DSetRenderPipeline(render, 6), render);
    EXPECT_EQ(RwIm3DSetRenderPipeline(nullptr, 6), nullptr); // no platform point-list pipeline
    EXPECT_EQ(RwIm3DSetRenderPipeline(render, 7), nullptr);
    EXPECT_EQ(takeEngineError(), E_RX_INVALIDPRIMTYPE);
}

} // namespace
