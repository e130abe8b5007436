// The animation toolkit and the bone scheme: registry limits, time advance
// with callbacks and looping, going back, copies, animation chunks written by
// the stream writer, hierarchy updates and the frame extension chunk.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpHAnim.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamAnimation;
using vyr::tools::StreamBoneKeyFrame;

// Sets up the animation toolkit and the bone scheme on top of the scene engine, and owns what the
// tests create. Animations and interpolators made by the helpers are recorded in two vectors and
// destroyed in TearDown while the engine is still running. An animation that a test gets in
// another way, from a read or a direct create, has to be pushed onto the vector by that test.
class Animation : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        // Comes before the bone plugin's attachment, which registers its scheme in the registry
        // that this call empties.
        RtAnimInitialize();
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpHAnimPluginAttach());
    }
    void TearDown() override
    {
        for (RtAnimAnimation* a : animations)
            RtAnimAnimationDestroy(a);
        for (RtAnimInterpolator* i : interpolators)
            RtAnimInterpolatorDestroy(i);
        SceneEngine::TearDown();
    }

    // Key frames at 0 and `duration` for each node, the second translated by x = 1.
    RtAnimAnimation* linear(int32_t nodes, float duration)
    {
        // Two key frames for each node: one at the start and one at the end.
        RtAnimAnimation* a = RtAnimAnimationCreate(rpHANIMSTDKEYFRAMETYPEID, 2 * nodes, 0, duration);
        auto* keys = static_cast<RpHAnimKeyFrame*>(a->pFrames);
        // Keys are stored by time and then by node, and prevFrame links each to its node's earlier
        // key. For two nodes, keys 0 and 1 lie at time 0 and keys 2 and 3 at the end, with 2
        // pointing to 0 and 3 to 1. With a duration of 1, a node's x therefore equals the current
        // time.
        for (int32_t i = 0; i < nodes; ++i) {
            keys[i] = {nullptr, 0.0f, {{0, 0, 0}, 1}, {0, 0, 0}};
            keys[nodes + i] = {&keys[i], duration, {{0, 0, 0}, 1}, {1, 0, 0}};
        }
        animations.push_back(a);
        return a;
    }
    RtAnimInterpolator* interpolator(int32_t nodes)
    {
        // The second argument is the size of one node's slot, which must hold the scheme's
        // interpolated frame.
        RtAnimInterpolator* i = RtAnimInterpolatorCreate(nodes, sizeof(RpHAnimInterpFrame));
        interpolators.push_back(i);
        return i;
    }
    // The interpolated frame of one node; node must be below the count the interpolator was
    // created with.
    static RpHAnimInterpFrame* slot(RtAnimInterpolator* i, int32_t node)
    {
        return static_cast<RpHAnimInterpFrame*>(rtANIMGETINTERPFRAME(i, node));
    }
    // Returns null when there is no animation chunk or when the reader refuses it. A non-null
    // result belongs to the caller, and it must not refer to the bytes, which are gone by then.
    static RtAnimAnimation* readAnimation(vyr::tools::Bytes bytes)
    {
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RtAnimAnimation* a = nullptr;
        if (RwStreamFindChunk(stream, rwID_ANIMANIMATION, nullptr, nullptr))
            a = RtAnimAnimationStreamRead(stream);
        RwStreamClose(stream, &memory);
        return a;
    }

    std::vector<RtAnimAnimation*> animations;
    std::vector<RtAnimInterpolator*> interpolators;
};

struct Counter {
    int calls = 0;
    // Below any time the tests use, so -1 means that the callback has not run.
    float timeSeen = -1;
};
// Serves as both the timed and the loop callback. It returns the interpolator because a null
// result would unregister it.
RtAnimInterpolator* count(RtAnimInterpolator* i, void* data)
{
    auto* c = static_cast<Counter*>(data);
    ++c->calls;
    c->timeSeen = i->currentTime;
    return i;
}

TEST_F(Animation, RegistryHoldsSixteenSchemesAndReplacesInPlace)
{
    // Empties the registry again, since the fixture has already put the bone scheme there and all
    // sixteen places are needed.
    RtAnimInitialize();
    RtAnimInterpolatorInfo info{};
    info.animKeyFrameSize = 8;
    for (int32_t id = 1; id <= 16; ++id) {
        info.typeID = id;
        EXPECT_EQ(RtAnimRegisterInterpolationScheme(&info), 1);
    }
    info.typeID = 17;
    EXPECT_EQ(RtAnimRegisterInterpolationScheme(&info), 0);
    // The registry is full, yet id 5 is already in it, so its entry is replaced and no new place
    // is needed.
    info.typeID = 5;
    info.animKeyFrameSize = 12;
    EXPECT_EQ(RtAnimRegisterInterpolationScheme(&info), 1);
    EXPECT_EQ(RtAnimGetInterpolatorInfo(5)->animKeyFrameSize, 12);
    EXPECT_EQ(RtAnimRegisterInterpolationScheme(nullptr), 0);
}

TEST_F(Animation, CallbackFiresThenLoopWrapsOnce)
{
    RtAnimInterpolator* i = interpolator(1);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(i, linear(1, 1.0f)), 1);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentTime(i, 0.9f), 1);
    Counter timed, looped;
    i->pAnimCallBack = count;
    i->pAnimCallBackData = &timed;
    // Lies between the start at 0.9 and the unwrapped end at 1.1, so the advance below passes it.
    i->animCallBackTime = 0.95f;
    i->pAnimLoopCallBack = count;
    i->pAnimLoopCallBackData = &looped;
    ASSERT_EQ(RtAnimInterpolatorAddAnimTime(i, 0.2f), 1);
    EXPECT_EQ(timed.calls, 1);
    EXPECT_NEAR(timed.timeSeen, 0.9f, 1e-6); // before the advance
    EXPECT_EQ(looped.calls, 1);
    // 0.9 + 0.2 = 1.1, less the duration of 1, leaves 0.1.
    EXPECT_NEAR(i->currentTime, 0.1f, 1e-5);
    EXPECT_NEAR(slot(i, 0)->t.x, 0.1f, 1e-5);

    ASSERT_EQ(RtAnimInterpolatorAddAnimTime(i, 5.0f), 1); // spans several lengths
    // 0.1 + 5.0 passes the end five times, but the loop callback runs once for each call that
    // wraps, so the count goes from 1 to 2.
    EXPECT_EQ(looped.calls, 2);
}

TEST_F(Animation, CallbackReturningNullIsUnregistered)
{
    RtAnimInterpolator* i = interpolator(1);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(i, linear(1, 1.0f)), 1);
    i->pAnimLoopCallBack = [](RtAnimInterpolator*, void*) -> RtAnimInterpolator* { return nullptr; };
    // 1.5 passes the end at 1, which is what makes the loop callback run.
    ASSERT_EQ(RtAnimInterpolatorAddAnimTime(i, 1.5f), 1);
    EXPECT_EQ(i->pAnimLoopCallBack, nullptr);
}

TEST_F(Animation, TimeCases)
{
    struct Case {
        // The animation lasts 1 and moves x from 0 to 1, so expected serves for both the time and
        // the x position. 0 + 2 is a multiple of the length and gives 1, not 0; 0.1 - 0.3 = -0.2
        // wraps to 0.8.
        float start, delta, expected;
    } cases[] = {
        {0.0f, 2.0f, 1.0f},  // landing on a multiple stays at the end
        {0.1f, -0.3f, 0.8f}, // going back wraps and replays forward
        {0.5f, 0.0f, 0.5f},
        {0.25f, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        // A new interpolator for each case, so no key frame position carries over from the case
        // before.
        RtAnimInterpolator* i = interpolator(1);
        ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(i, linear(1, 1.0f)), 1);
        ASSERT_EQ(RtAnimInterpolatorSetCurrentTime(i, c.start), 1);
        ASSERT_EQ(RtAnimInterpolatorAddAnimTime(i, c.delta), 1);
        EXPECT_NEAR(i->currentTime, c.expected, 1e-5) << c.start << " + " << c.delta;
        EXPECT_NEAR(slot(i, 0)->t.x, c.expected, 1e-5);
    }
}

TEST_F(Animation, NonFiniteTimesAndMissingAnimationFail)
{
    RtAnimInterpolator* i = interpolator(1);
    // Without a current animation there is no duration to wrap by and no key frame to read.
    EXPECT_EQ(RtAnimInterpolatorAddAnimTime(i, 0.1f), 0);
    EXPECT_EQ(RtAnimInterpolatorSetCurrentTime(i, 0.1f), 0);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(i, linear(1, 1.0f)), 1);
    // No number of whole durations brings infinity into range, and NaN compares false with
    // everything, so neither can be wrapped.
    EXPECT_EQ(RtAnimInterpolatorAddAnimTime(i, INFINITY), 0);
    EXPECT_EQ(RtAnimInterpolatorAddAnimTime(i, NAN), 0);
    EXPECT_EQ(RtAnimInterpolatorSubAnimTime(i, NAN), 0);
}

TEST_F(Animation, TooShortAnimationKeepsThePreviousOne)
{
    RtAnimInterpolator* i = interpolator(2);
    RtAnimAnimation* good = linear(2, 1.0f);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(i, good), 1);
    // One node's keys cannot fill two slots. The call fails before it replaces anything, so the
    // good animation is still current below.
    EXPECT_EQ(RtAnimInterpolatorSetCurrentAnim(i, linear(1, 1.0f)), 0);
    EXPECT_EQ(i->pCurrentAnim, good);
}

TEST_F(Animation, NodeCountFollowsTheKeyFrameLayout)
{
    // No node count is passed on creation; it shows only in the links. Of the six keys here, key 3
    // is the first that points back to key 0, which makes three nodes.
    EXPECT_EQ(RtAnimAnimationGetNumNodes(linear(3, 1.0f)), 3);
    EXPECT_EQ(RtAnimAnimationGetNumNodes(linear(1, 1.0f)), 1);
    // No key frames and no duration are accepted here, although the chunk reader refuses a zero
    // duration.
    RtAnimAnimation* empty = RtAnimAnimationCreate(rpHANIMSTDKEYFRAMETYPEID, 0, 0, 0.0f);
    ASSERT_NE(empty, nullptr);
    animations.push_back(empty);
    EXPECT_EQ(RtAnimAnimationGetNumNodes(empty), 0);
    // No scheme is registered under 99, so the size of a key frame is unknown.
    EXPECT_EQ(RtAnimAnimationCreate(99, 2, 0, 1.0f), nullptr);
    EXPECT_EQ(RtAnimAnimationCreate(rpHANIMSTDKEYFRAMETYPEID, -1, 0, 1.0f), nullptr);
    // So many key frames of several dozen bytes each do not fit in a 32-bit size.
    EXPECT_EQ(RtAnimAnimationCreate(rpHANIMSTDKEYFRAMETYPEID, 0x7FFFFFFF, 0, 1.0f), nullptr);
}

TEST_F(Animation, CopyTakesOnlyTheDestinationsNodesAndBlendMixes)
{
    RtAnimInterpolator* three = interpolator(3);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(three, linear(3, 1.0f)), 1);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentTime(three, 0.5f), 1);
    RtAnimInterpolator* two = interpolator(2);
    ASSERT_EQ(RtAnimInterpolatorCopy(two, three), 1);
    // The destination's two slots get the first two of the source's three.
    EXPECT_NEAR(slot(two, 1)->t.x, 0.5f, 1e-6);
    // Only the interpolated frames are copied; the destination does not take over the source's
    // animation.
    EXPECT_EQ(two->pCurrentAnim, nullptr);

    RtAnimInterpolator* rest = interpolator(3);
    ASSERT_EQ(RtAnimInterpolatorSetCurrentAnim(rest, linear(3, 1.0f)), 1);
    RtAnimInterpolator* out = interpolator(2);
    ASSERT_EQ(RtAnimInterpolatorBlend(out, three, rest, 0.5f), 1);
    // Half-way between x = 0.5 in three and x = 0 in rest, which is still at time 0.
    EXPECT_NEAR(slot(out, 0)->t.x, 0.25f, 1e-6);
    EXPECT_EQ(RtAnimInterpolatorBlend(three, two, rest, 0.5f), 0); // in 1 has fewer nodes than out
}

TEST_F(Animation, ChunkRoundTripAndRejections)
{
    StreamAnimation s;
    s.duration = 2.0f;
    // Each key has a time, a rotation, a translation and the key before it for the same node: -1
    // for none, 0 for key 0. Both keys thus belong to one node.
    s.keyFrames = {{0.0f, {0, 0, 0, 1}, {0, 0, 0}, -1}, {2.0f, {0, 0, 0, 1}, {4, 0, 0}, 0}};
    EngineStreamWriter writer;
    const vyr::tools::Bytes bytes = writer.Animation(s);
    RtAnimAnimation* a = readAnimation(bytes);
    ASSERT_NE(a, nullptr);
    animations.push_back(a);
    EXPECT_EQ(a->numFrames, 2);
    EXPECT_EQ(RtAnimAnimationGetNumNodes(a), 1);
    EXPECT_EQ(RtAnimAnimationStreamGetSize(a), static_cast<int32_t>(bytes.size()));

    std::vector<uint8_t> written(bytes.size());
    // With no buffer given, the write stream allocates its own. Its address and length are read
    // from here only after the stream is closed.
    RwMemory memory{nullptr, 0};
    RwStream* out = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &memory);
    ASSERT_NE(RtAnimAnimationStreamWrite(a, out), 0);
    RwStreamClose(out, &memory);
    ASSERT_EQ(memory.length, bytes.size());
    // Byte equality also shows that the prevFrame pointers were turned back into the offsets they
    // were read from.
    EXPECT_EQ(std::memcmp(memory.start, bytes.data(), bytes.size()), 0);
    // The buffer passes to the caller when the stream closes.
    RwFree(memory.start);

    struct Bad {
        const char* what;
        StreamAnimation anim;
    };
    // Copies of the valid animation, each with one thing changed. The declared counts 1000000 and
    // 3 are both more than the two key frames actually written.
    std::vector<Bad> bad;
    bad.push_back({"version", s});
    bad.back().anim.version = 0x101;
    bad.push_back({"scheme", s});
    bad.back().anim.schemeId = 7;
    bad.push_back({"zero duration", s});
    bad.back().anim.duration = 0;
    bad.push_back({"infinite duration", s});
    bad.back().anim.duration = INFINITY;
    bad.push_back({"count beyond the bytes", s});
    bad.back().anim.declaredCount = 1000000;
    bad.push_back({"negative count", s});
    bad.back().anim.declaredCount = -2;
    bad.push_back({"truncated key frame", s});
    bad.back().anim.declaredCount = 3;
    for (const Bad& b : bad)
        EXPECT_EQ(readAnimation(writer.Animation(b.anim)), nullptr) << b.what;
}

TEST_F(Animation, PreviousOffsetsThatNameNoEarlierRecordReadAsNone)
{
    StreamAnimation s;
    s.keyFrames.resize(4);
    EngineStreamWriter writer;
    vyr::tools::Bytes bytes = writer.Animation(s);
    // A valid offset is a multiple of the 36-byte record and lies before the key's own record. 35
    // falls inside key 0, -36 lies before the first key, and 3 * 36 = 108 is where key 3 itself
    // starts. Entry 0 is not used.
    const int32_t offsets[] = {0, 35, -36, 3 * 36}; // key 1: 35; key 2: negative; key 3: itself
    for (int k = 1; k < 4; ++k)
        std::memcpy(&bytes[writer.Fields().at("animation.key" + std::to_string(k) + ".previous")], &offsets[k], 4);
    RtAnimAnimation* a = readAnimation(bytes);
    // Such offsets do not make the reader refuse the chunk; the keys load with a null prevFrame.
    ASSERT_NE(a, nullptr);
    animations.push_back(a);
    auto* keys = static_cast<RpHAnimKeyFrame*>(a->pFrames);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(keys[k].prevFrame, nullptr) << k;
}

TEST_F(Animation, PushAndPopComputeSiblingsAgainstTheirParent)
{
    // Node 0 has no flag, so its matrix becomes the parent of what follows. Node 1 saves that
    // parent and restores it afterwards, so node 2 is computed against node 0 as well: node 1 ends
    // at (1, 2, 0) and node 2 at (1, 0, 3).
    const int32_t flags[] = {0, rpHANIMPUSHPARENTMATRIX | rpHANIMPOPPARENTMATRIX, rpHANIMPOPPARENTMATRIX};
    RpHAnimHierarchy* h = RpHAnimHierarchyCreate(3, flags, nullptr, 0, 36);
    ASSERT_NE(h, nullptr);
    // The 36 passed above is only a lower bound; the hierarchy raises it to what its own
    // interpolated frames need.
    EXPECT_GE(h->currentAnim->maxInterpKeyFrameSize, 48);
    const float offsets[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    for (int n = 0; n < 3; ++n) {
        RpHAnimInterpFrame* f = slot(h->currentAnim, n);
        // With no rotation, the matrices below are plain sums of the translations.
        f->q = {{0, 0, 0}, 1};
        f->t = {offsets[n][0], offsets[n][1], offsets[n][2]};
    }
    ASSERT_EQ(RpHAnimHierarchyUpdateMatrices(h), 1);
    const RwMatrix* m = RpHAnimHierarchyGetMatrixArray(h);
    // The matrix array is aligned to 16 bytes, which an ordinary allocation need not guarantee.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(m) % 16, 0u);
    EXPECT_FLOAT_EQ(m[1].pos.x, 1);
    EXPECT_FLOAT_EQ(m[1].pos.y, 2);
    EXPECT_FLOAT_EQ(m[2].pos.x, 1);
    EXPECT_FLOAT_EQ(m[2].pos.y, 0); // not chained through its sibling
    EXPECT_FLOAT_EQ(m[2].pos.z, 3);
    RpHAnimHierarchyDestroy(h);
}

TEST_F(Animation, KeyFrameApplyAndInterpolate)
{
    // Half-way between identity and 90 degrees about z.
    const float s = std::sqrt(0.5f);
    RpHAnimKeyFrame k1{nullptr, 0, {{0, 0, 0}, 1}, {0, 0, 0}};
    // A quaternion holds the sine and cosine of half the angle; for 90 degrees both are sqrt(0.5).
    RpHAnimKeyFrame k2{&k1, 1, {{0, 0, s}, s}, {2, 0, 0}};
    RpHAnimInterpFrame out{};
    RpHAnimKeyFrameInterpolate(&out, &k1, &k2, 0.5f, nullptr);
    RwMatrix m;
    RpHAnimKeyFrameApply(&m, &out);
    // cos 45 by the double-angle formula. The sine of 45 degrees is the same number, so it serves
    // for right.x and right.y alike.
    const float c = std::cos(3.14159265f / 8) * std::cos(3.14159265f / 8) * 2 - 1; // cos 45
    EXPECT_NEAR(m.right.x, c, 1e-5);
    EXPECT_NEAR(m.right.y, c, 1e-5);
    EXPECT_NEAR(m.pos.x, 1, 1e-6);
    // A time past the second key gives that key's pose, x = 2, and does not extrapolate.
    RpHAnimKeyFrameInterpolate(&out, &k1, &k2, 5.0f, nullptr); // clamped
    EXPECT_NEAR(out.t.x, 2, 1e-6);

    RpHAnimInterpFrame a{nullptr, nullptr, {{0, 0, s}, s}, {1, 0, 0}}, sum{};
    RpHAnimKeyFrameAdd(&sum, &a, &a); // 90 + 90 degrees about z
    // Half of 180 degrees is 90, whose sine is 1 and cosine 0.
    EXPECT_NEAR(sum.q.imag.z, 1, 1e-6);
    EXPECT_NEAR(sum.q.real, 0, 1e-6);
    EXPECT_FLOAT_EQ(sum.t.x, 2);
    // A copy, because the call below changes its key frame in place.
    RpHAnimKeyFrame relative = k2;
    RpHAnimKeyFrameMulRecip(&relative, &a);
    // Both rotate by 90 degrees, so taking one from the other leaves the identity, and the
    // translation is 2 - 1 = 1.
    EXPECT_NEAR(relative.q.real, 1, 1e-6);
    EXPECT_FLOAT_EQ(relative.t.x, 1);
}

// Adds a clump of three chained frames, read from a chunk, whose root gets whatever extensions a
// test passes. The two lower frames carry the same bone id, so hierarchy nodes can be told apart
// only by the order in which the frames are visited.
class HAnimFrames : public Animation
{
protected:
    // Root (id 0 with three nodes) -> a (id 5) -> b (id 5): both bind in pre-order.
    RpClump* skeleton(const std::vector<vyr::tools::StreamExtension>& rootExtensions)
    {
        vyr::tools::StreamClump c;
        c.frames.resize(3);
        c.frames[0].extensions = rootExtensions;
        c.frames[1].parent = 0;
        c.frames[1].extensions = {vyr::tools::StreamExtensions::HAnim(5)};
        c.frames[1].matrix[9] = 1;
        c.frames[2].parent = 1;
        c.frames[2].extensions = {vyr::tools::StreamExtensions::HAnim(5)};
        EngineStreamWriter writer;
        return readClump(writer.Clump(c));
    }
    // Each node has an id, an index and flags. The last has the pop flag, as it is the end of the
    // chain.
    static std::vector<vyr::tools::StreamHAnimNode> nodes() { return {{0, 0, 0}, {5, 1, 0}, {5, 2, 1}}; }
};

TEST_F(HAnimFrames, FrameChunkCarriesTheHierarchyAndBindsInPreOrder)
{
    RpClump* clump = skeleton({vyr::tools::StreamExtensions::HAnim(0, nodes(), 0x1000)});
    ASSERT_NE(clump, nullptr);
    RwFrame* root = RpClumpGetFrame(clump);
    RpHAnimHierarchy* h = RpHAnimFrameGetHierarchy(root);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->numNodes, 3);
    EXPECT_EQ(h->flags, 0x1000);
    EXPECT_EQ(h->parentFrame, root);
    ASSERT_EQ(RpHAnimHierarchyAttach(h), h);
    EXPECT_EQ(h->pNodeInfo[0].pFrame, root);
    // Nodes 1 and 2 both ask for id 5. The first takes the first such frame in pre-order, and the
    // second takes the next one, not the same frame again.
    EXPECT_EQ(h->pNodeInfo[1].pFrame, root->child);
    EXPECT_EQ(h->pNodeInfo[2].pFrame, root->child->child);
    // Detaching clears the frame links but keeps the hierarchy, which is still returned.
    EXPECT_EQ(RpHAnimHierarchyDetach(h)->pNodeInfo[1].pFrame, nullptr);
    EXPECT_EQ(RpClumpDestroy(clump), 1); // the root frame destroys the hierarchy it owns
}

TEST_F(HAnimFrames, FrameChunkLengthCases)
{
    // Takes the extension by value and pads it with filler or cuts its end without touching the
    // counts inside. A cut must not exceed the payload: an extension without nodes is 12 bytes
    // long, so -12 empties it.
    auto withLength = [](vyr::tools::StreamExtension e, int delta) {
        if (delta > 0)
            e.payload.insert(e.payload.end(), size_t(delta), 0xEE);
        else
            e.payload.resize(e.payload.size() - size_t(-delta));
        return e;
    };
    struct Case {
        const char* what;
        vyr::tools::StreamExtension extension;
        bool accepted;
    } cases[] = {
        {"trailing bytes skipped", withLength(vyr::tools::StreamExtensions::HAnim(0, nodes()), 8), true},
        {"more nodes than the chunk holds", withLength(vyr::tools::StreamExtensions::HAnim(0, nodes()), -12), false},
        {"shorter than its header", withLength(vyr::tools::StreamExtensions::HAnim(3), -4), false},
        {"empty", withLength(vyr::tools::StreamExtensions::HAnim(3), -12), false},
    };
    // Cutting 12 bytes from three nodes removes one whole record while the count still says 3. A
    // refused extension makes the whole clump fail to load, hence the null checks below.
    for (const Case& c : cases) {
        RpClump* clump = skeleton({c.extension});
        EXPECT_EQ(clump != nullptr, c.accepted) << c.what;
        if (clump != nullptr)
            RpClumpDestroy(clump);
        clearEngineError();
    }
}

TEST_F(HAnimFrames, UpdateFlagsDecideWhatFramesReceive)
{
    struct Case {
        int32_t flags;
        // Whether the leaf frame's own matrix and its world matrix are expected to receive the
        // animated pose.
        bool modelling, ltm;
    } cases[] = {
        {rpHANIMHIERARCHYNOMATRICES | rpHANIMHIERARCHYUPDATEMODELLINGMATRICES, true, false},
        {rpHANIMHIERARCHYUPDATELTMS, false, true},
        {rpHANIMHIERARCHYUPDATELTMS | rpHANIMHIERARCHYLOCALSPACEMATRICES, false, false},
    };
    for (const Case& c : cases) {
        RpClump* clump = skeleton({vyr::tools::StreamExtensions::HAnim(0, nodes(), c.flags)});
        ASSERT_NE(clump, nullptr);
        RwFrame* root = RpClumpGetFrame(clump);
        RpHAnimHierarchy* h = RpHAnimFrameGetHierarchy(root);
        EXPECT_EQ(h->pMatrixArray == nullptr, (c.flags & rpHANIMHIERARCHYNOMATRICES) != 0);
        // Binds the nodes to their frames; without this the update has no frames to write to.
        RpHAnimHierarchyAttach(h);
        for (int n = 0; n < 3; ++n) {
            slot(h->currentAnim, n)->q = {{0, 0, 0}, 1};
            slot(h->currentAnim, n)->t = {0, 0, 7};
        }
        RwFrame* leaf = root->child->child;
        // Brings the frame's world matrix up to date first, so that the value read from the field
        // below is what the hierarchy's update left there.
        RwFrameGetLTM(leaf);
        ASSERT_EQ(RpHAnimHierarchyUpdateMatrices(h), 1);
        // Each bone moves 7 along z from its parent. The modelling matrix gets just the leaf's own
        // 7, while the world matrix adds up the chain, 7 + 7 + 7 = 21. These values are exact in a
        // float, so == is enough.
        EXPECT_EQ(leaf->modelling.pos.z == 7.0f, c.modelling) << c.flags;
        EXPECT_EQ(leaf->ltm.pos.z == 21.0f, c.ltm) << c.flags;
        RpClumpDestroy(clump);
    }
}

TEST_F(HAnimFrames, CloningAFrameCopiesTheHierarchy)
{
    RpClump* clump = skeleton({vyr::tools::StreamExtensions::HAnim(0, nodes())});
    ASSERT_NE(clump, nullptr);
    RpClump* clone = RpClumpClone(clump);
    ASSERT_NE(clone, nullptr);
    RpHAnimHierarchy* original = RpHAnimFrameGetHierarchy(RpClumpGetFrame(clump));
    RpHAnimHierarchy* copy = RpHAnimFrameGetHierarchy(RpClumpGetFrame(clone));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The copy must belong to the clone's root, or destroying one clump would affect the other's
    // hierarchy.
    EXPECT_EQ(copy->parentFrame, RpClumpGetFrame(clone));
    EXPECT_EQ(copy->pNodeInfo[2].nodeID, 5);
    EXPECT_EQ(copy->pNodeInfo[2].flags, 1);
    // The clone goes first and the original must still be whole for its own destruction.
    RpClumpDestroy(clone);
    RpClumpDestroy(clump);
}

} // namespace
