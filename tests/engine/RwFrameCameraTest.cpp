// Frame hierarchies and their synchronisation, cameras and their frustum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwVectorOps.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Exercises frame trees, cameras attached to frames, and the reading of both from streams in a
// started engine. A change to a frame marks its root, which enters the engine's dirty list once;
// _rwFrameSyncDirty then recomputes the marked matrices, calls the sync functions of attached
// objects and empties the list. Many checks therefore count list entries or sync calls around that
// step. The plug-in fixture watches cloning through its construct, copy and destruct callbacks.
int dirtyCount()
{
    int n = 0;
    RwLinkList* list = &RwEngineInstance->dirtyFrames;
    // The list is circular and its head belongs to no frame: in an empty list the head points to
    // itself, so the loop ends at once with 0.
    for (RwLLLink* l = list->link.next; l != &list->link; l = l->next)
        ++n;
    return n;
}

// A minimal object that can be attached to a frame. header must stay the first member, because
// sync receives a pointer to the header and casts it back to the whole object. The frame links to
// the object while it is attached, so a test releases it before either of them goes away.
struct CountingObject {
    RwObjectHasFrame header{};
    int syncs = 0;
    static RwObjectHasFrame* sync(RwObjectHasFrame* o)
    {
        ++reinterpret_cast<CountingObject*>(o)->syncs;
        return o;
    }
    CountingObject() { header.sync = sync; }
};

void expectMatrixNear(const RwMatrix& a, const RwMatrix& b)
{
    const RwV3d* ra[] = {&a.right, &a.up, &a.at, &a.pos};
    const RwV3d* rb[] = {&b.right, &b.up, &b.at, &b.pos};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ra[i]->x, rb[i]->x, 1e-4f) << i;
        EXPECT_NEAR(ra[i]->y, rb[i]->y, 1e-4f) << i;
        EXPECT_NEAR(ra[i]->z, rb[i]->z, 1e-4f) << i;
    }
}

using EngineFrame = EngineStarted;

TEST_F(EngineFrame, DirtySyncGivesParentTimesChild)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    RwFrame* grandchild = RwFrameCreate();
    RwFrameAddChild(root, child);
    RwFrameAddChild(child, grandchild);
    const RwV3d t{1, 2, 3}, axis{0, 1, 0}, s{2, 1, 1}, u{0, 0, 5};
    RwFrameRotate(root, &axis, 40, CombineReplace);
    RwFrameTranslate(root, &t, CombinePostConcat);
    RwFrameScale(child, &s, CombineReplace);
    RwFrameTranslate(child, &u, CombinePostConcat);
    RwFrameTranslate(grandchild, &t, CombineReplace);
    // Five changes on three frames leave one entry, as only the root is listed.
    EXPECT_EQ(dirtyCount(), 1);
    _rwFrameSyncDirty();
    EXPECT_EQ(dirtyCount(), 0);
    EXPECT_EQ(RwFrameDirty(root), 0);
    RwMatrix expected;
    // The child's own matrix comes first and the parent's ltm second, so a point passes through
    // child and then through root. With the operands swapped, the child's offset of 5 in z would
    // miss root's turn of 40 degrees.
    RwMatrixMultiply(&expected, &child->modelling, &root->ltm);
    expectMatrixNear(child->ltm, expected);
    RwMatrix expected2;
    RwMatrixMultiply(&expected2, &grandchild->modelling, &child->ltm);
    expectMatrixNear(grandchild->ltm, expected2);
    expectMatrixNear(root->ltm, root->modelling);
    RwFrameDestroyHierarchy(root);
}

TEST_F(EngineFrame, RootEntersTheDirtyListOnce)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    RwFrameAddChild(root, child);
    _rwFrameSyncDirty();
    const RwV3d t{1, 0, 0};
    RwFrameTranslate(child, &t, CombinePostConcat);
    RwFrameTranslate(child, &t, CombinePostConcat);
    EXPECT_EQ(dirtyCount(), 1);
    RwFrameDestroyHierarchy(root);
    // Destroying a listed root must also unlink it, or the list would lead into freed memory.
    EXPECT_EQ(dirtyCount(), 0);
}

TEST_F(EngineFrame, LTMOnDemandCallsNoObjectUntilSync)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    RwFrameAddChild(root, child);
    CountingObject object;
    _rwObjectHasFrameSetFrame(&object, child);
    _rwFrameSyncDirty();
    object.syncs = 0;
    const RwV3d t{0, 3, 0};
    RwFrameTranslate(root, &t, CombineReplace);
    const RwMatrix* ltm = RwFrameGetLTM(child);
    EXPECT_NEAR(ltm->pos.y, 3.0f, 1e-6f);
    EXPECT_EQ(object.syncs, 0);
    // Reading the ltm brought the child's matrix up to date but did not settle the hierarchy: root
    // stays listed, and the object hears of the move only in the next sync.
    EXPECT_EQ(dirtyCount(), 1);
    _rwFrameSyncDirty();
    EXPECT_EQ(object.syncs, 1);
    _rwObjectHasFrameReleaseFrame(&object);
    RwFrameDestroyHierarchy(root);
}

TEST_F(EngineFrame, ObjectsOnlyChangeKeepsCachedLTMs)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    RwFrameAddChild(root, child);
    CountingObject a, b;
    _rwObjectHasFrameSetFrame(&a, root);
    _rwObjectHasFrameSetFrame(&b, child);
    _rwFrameSyncDirty();
    a.syncs = b.syncs = 0;
    // Change the modelling matrix behind the frame's back: only a marked change recomputes.
    child->modelling.pos = {9, 9, 9};
    // Asks for a call to the objects in the whole tree without marking a matrix, so the ltm stays
    // at 0 although modelling now says 9.
    RwFrameUpdateObjects(root);
    _rwFrameSyncDirty();
    EXPECT_EQ(a.syncs, 1);
    EXPECT_EQ(b.syncs, 1);
    EXPECT_NEAR(child->ltm.pos.x, 0.0f, 1e-6f);
    _rwObjectHasFrameReleaseFrame(&a);
    _rwObjectHasFrameReleaseFrame(&b);
    RwFrameDestroyHierarchy(root);
}

TEST_F(EngineFrame, MovingADirtyRootUnderAnotherFrame)
{
    RwFrame* a = RwFrameCreate();
    RwFrame* b = RwFrameCreate();
    _rwFrameSyncDirty();
    const RwV3d t{1, 0, 0};
    RwFrameTranslate(b, &t, CombineReplace);
    EXPECT_EQ(dirtyCount(), 1);
    RwFrameAddChild(a, b);
    // The entry passes from b to a: b is no longer a root and leaves the list, and a takes its
    // place. If b's entry were kept as well, the count would be 2.
    EXPECT_EQ(dirtyCount(), 1);
    EXPECT_EQ(RwFrameGetRoot(b), a);
    EXPECT_NE(RwFrameDirty(a), 0);
    EXPECT_EQ(b->object.syncFlags & rwFRAMEPRIVATEHIERARCHYSYNC, 0);
    RwFrameDestroyHierarchy(a);
}

TEST_F(EngineFrame, DestroyLeavesChildrenAsRoots)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* mid = RwFrameCreate();
    RwFrame* leaf = RwFrameCreate();
    RwFrameAddChild(root, mid);
    RwFrameAddChild(mid, leaf);
    RwFrameDestroy(mid);
    EXPECT_EQ(root->child, nullptr);
    EXPECT_EQ(RwFrameGetParent(leaf), nullptr);
    EXPECT_EQ(RwFrameGetRoot(leaf), leaf);
    RwFrameDestroy(root);
    RwFrameDestroy(leaf);
    EXPECT_EQ(dirtyCount(), 0);
}

TEST_F(EngineFrame, CloneLinksSourcesToClones)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* c1 = RwFrameCreate();
    RwFrame* c2 = RwFrameCreate();
    RwFrameAddChild(root, c1);
    RwFrameAddChild(root, c2); // chain: c2, c1
    const RwV3d t{4, 5, 6};
    RwFrameTranslate(c1, &t, CombineReplace);
    // While the trees are linked, the root field of a source frame holds its clone and not its
    // real root. Root lookups on the source are wrong until _rwFramePurgeClone puts the fields
    // back, and the clones must be read from them before that call.
    RwFrame* clone = _rwFrameCloneAndLinkClones(root);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(root->root, clone);
    ASSERT_NE(c1->root, nullptr);
    EXPECT_EQ(c1->root->modelling.pos.z, 6.0f);
    // The clone's chain is reversed: c1's clone comes first.
    EXPECT_EQ(clone->child, c1->root);
    EXPECT_EQ(clone->child->next, c2->root);
    _rwFramePurgeClone(root);
    EXPECT_EQ(c1->root, root);
    EXPECT_EQ(root->root, root);
    RwFrameDestroyHierarchy(clone);
    RwFrameDestroyHierarchy(root);
}

// A child still listed from its time as a root (attached without the dirty-list
// work) lends its clone no listing marks: the clone, made a root later and
// moved, enters the dirty list and is synchronised.
TEST_F(EngineFrame, CloneOfAListedChildIsListedWhenItMoves)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    _rwFrameSyncDirty();
    const RwV3d t{1, 2, 3};
    RwFrameTranslate(child, &t, CombineReplace);
    RwFrameAddChildNoUpdate(root, child);
    RwFrame* clone = _rwFrameCloneAndLinkClones(root);
    ASSERT_NE(clone, nullptr);
    // Taken before the purge, which overwrites child->root.
    RwFrame* childClone = child->root;
    _rwFramePurgeClone(root);
    _rwFrameSyncDirty();
    RwFrameDestroy(clone);
    ASSERT_EQ(RwFrameGetRoot(childClone), childClone);
    RwFrameTranslate(childClone, &t, CombinePostConcat);
    EXPECT_EQ(dirtyCount(), 1);
    _rwFrameSyncDirty();
    EXPECT_EQ(RwFrameDirty(childClone), 0);
    EXPECT_EQ(RwFrameGetLTM(childClone)->pos.x, 2.0f);
    RwFrameDestroyHierarchy(childClone);
    RwFrameDestroyHierarchy(root);
}

// Builds a frame list as little-endian bytes from pairs of x position and parent index, with -1
// for no parent. A header of 12 bytes comes first, then the count and 56 bytes a frame: 12 floats,
// the parent and a zero word. An empty extension of 12 bytes per frame follows, so three frames
// give 12 + 4 + 168 + 36 = 220 bytes. diagonal scales the first axis and with it the determinant.
std::vector<uint8_t> frameListBytes(const std::vector<std::pair<float, int32_t>>& frames, float diagonal = 1.0f)
{
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto putf = [&](float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        put(v);
    };
    put(1);
    put(4 + 56 * static_cast<uint32_t>(frames.size()));
    put(0x1C020065);
    put(static_cast<uint32_t>(frames.size()));
    for (const auto& [x, parent] : frames) {
        const float m[12] = {diagonal, 0, 0, 0, 1, 0, 0, 0, 1, x, 0, 0};
        for (float f : m)
            putf(f);
        put(static_cast<uint32_t>(parent));
        put(0);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        put(3);
        put(0);
        put(0x1C020065);
    }
    return b;
}

TEST_F(EngineFrame, FrameListReadBuildsOneHierarchy)
{
    auto bytes = frameListBytes({{0, -1}, {1, 0}, {2, 0}});
    RwMemory m{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
    rwFrameList list{};
    ASSERT_EQ(_rwFrameListStreamRead(s, &list), &list);
    ASSERT_EQ(list.numFrames, 3);
    // A new child goes to the front of the chain, so frame 2, read last, comes before frame 1.
    EXPECT_EQ(list.frames[0]->child, list.frames[2]);
    EXPECT_EQ(list.frames[2]->next, list.frames[1]);
    EXPECT_EQ(list.frames[1]->modelling.flags & rwMATRIXTYPEMASK, rwMATRIXTYPEORTHONORMAL);
    EXPECT_EQ(s->Type.memory.position, bytes.size());
    RwStreamClose(s, nullptr);
    RwFrameDestroyHierarchy(list.frames[0]);
    _rwFrameListDeinitialize(&list);
}

TEST_F(EngineFrame, FrameListBadCases)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        uint32_t flags; // type bits of frame 0 when read
    } cases[] = {
        {"determinant 0.98 loses the orthonormal flags", frameListBytes({{0, -1}}, 0.98f), true, 0},
        {"parent index refers forward", frameListBytes({{0, 1}, {0, -1}}), false, 0},
        {"count larger than the struct",
         [] {
             auto b = frameListBytes({{0, -1}});
             // Byte 12 is the low byte of the count, just past the header. The struct holds 60
             // bytes, enough for one frame, while 200 frames would need 11204.
             b[12] = 200;
             return b;
         }(),
         false, 0},
        {"missing extension",
         [] {
             auto b = frameListBytes({{0, -1}, {0, 0}});
             b.resize(b.size() - 12);
             return b;
         }(),
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = c.bytes;
        RwMemory m{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
        rwFrameList list{};
        const bool ok = _rwFrameListStreamRead(s, &list) != nullptr;
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(list.frames[0]->modelling.flags & rwMATRIXTYPEMASK, c.flags);
            std::vector<RwFrame*> roots;
            // Roots are gathered before any is destroyed: destroying a hierarchy frees frames that
            // list.frames still names, and asking one of those for its parent would read freed
            // memory.
            for (int i = 0; i < list.numFrames; ++i) {
                if (RwFrameGetParent(list.frames[i]) == nullptr)
                    roots.push_back(list.frames[i]);
            }
            for (RwFrame* root : roots)
                RwFrameDestroyHierarchy(root);
            _rwFrameListDeinitialize(&list);
        }
        RwStreamClose(s, nullptr);
    }
    EXPECT_EQ(dirtyCount(), 0);
}

class EngineCamera : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // Without a started engine the members stay null, and TearDown skips them.
        if (!started)
            return;
        camera = RwCameraCreate();
        frame = RwFrameCreate();
        ASSERT_NE(camera, nullptr);
        RwCameraSetFrame(camera, frame);
        // The device renders a camera into its frame buffer; without one it refuses the update.
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        ASSERT_NE(camera->frameBuffer, nullptr);
    }
    void TearDown() override
    {
        if (camera && camera->frameBuffer)
            RwRasterDestroy(camera->frameBuffer);
        // The camera goes before the frame it is attached to, and both go before the base
        // fixture's TearDown.
        if (camera)
            RwCameraDestroy(camera);
        if (frame)
            RwFrameDestroy(frame);
        EngineStarted::TearDown();
    }
    RwCamera* camera = nullptr;
    RwFrame* frame = nullptr;
};

TEST_F(EngineCamera, DefaultsAndDepthTerms)
{
    EXPECT_EQ(camera->projection, rwPERSPECTIVE);
    EXPECT_FLOAT_EQ(camera->nearPlane, 0.05f);
    EXPECT_FLOAT_EQ(camera->farPlane, 10.0f);
    // Near 0.05 and far 10 have the reciprocals 20 and 0.1, so zScale is 0.9998 / (0.1 - 20),
    // about -0.05024, and zShift is about 1.00492. The sum zScale / z + zShift then gives 0.0001
    // at the near plane and 0.9999 at the far plane.
    const float zScale = 0.9998f / -19.9f;
    EXPECT_NEAR(camera->zScale, zScale, 1e-6f);
    EXPECT_NEAR(camera->zShift, (1.0f - 20.1f * zScale) / 2.0f, 1e-5f);
    EXPECT_EQ(RwCameraSetProjection(camera, 3), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_BADPARAM);
    EXPECT_EQ(camera->projection, rwPERSPECTIVE);
}

TEST_F(EngineCamera, FrustumSphereCases)
{
    const RwV2d window{1, 1};
    RwCameraSetViewWindow(camera, &window);
    RwCameraSetNearClipPlane(camera, 1);
    RwCameraSetFarClipPlane(camera, 2);
    ASSERT_EQ(RwCameraBeginUpdate(camera), camera);
    EXPECT_EQ(RwEngineInstance->currentCamera, camera);
    ASSERT_EQ(RwCameraEndUpdate(camera), camera);
    EXPECT_EQ(RwEngineInstance->currentCamera, nullptr);
    // The half width at depth z is z times the window, so corner 0 at depth 1 is (1, 1, 1) and
    // corner 6 at depth 2 is (-2, -2, 2).
    const RwV3d& c0 = camera->frustumCorners[0];
    const RwV3d& c6 = camera->frustumCorners[6];
    EXPECT_NEAR(c0.x, 1, 1e-5f);
    EXPECT_NEAR(c0.y, 1, 1e-5f);
    EXPECT_NEAR(c0.z, 1, 1e-5f);
    EXPECT_NEAR(c6.x, -2, 1e-5f);
    EXPECT_NEAR(c6.y, -2, 1e-5f);
    EXPECT_NEAR(c6.z, 2, 1e-5f);
    // The result depends on the distance to the planes. At z = 2.05 a radius of 0.1 spans 1.95 to
    // 2.15 and crosses the far plane, while (1.5, 0, 1.5) sits on the side plane x = z. (3, 0,
    // 1.5) lies about 1.06 beyond that plane, more than its radius of 0.5. A sphere of radius 5
    // around the middle reaches past all the planes and still counts as boundary.
    struct Case {
        RwV3d centre;
        float radius;
        int32_t result;
    } cases[] = {
        {{0, 0, 1.5f}, 0.1f, rwSPHEREINSIDE},      {{0, 0, 2.05f}, 0.1f, rwSPHEREBOUNDARY},
        {{0, 0, 3}, 0.1f, rwSPHEREOUTSIDE},        {{0, 0, 0.5f}, 0.1f, rwSPHEREOUTSIDE},
        {{1.5f, 0, 1.5f}, 0.1f, rwSPHEREBOUNDARY}, {{3, 0, 1.5f}, 0.5f, rwSPHEREOUTSIDE},
        {{0, 0, 1.5f}, 5.0f, rwSPHEREBOUNDARY},
    };
    for (const Case& c : cases) {
        const RwSphere sphere{c.centre, c.radius};
        EXPECT_EQ(RwCameraFrustumTestSphere(camera, &sphere), c.result)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r " << c.radius;
    }
}

TEST_F(EngineCamera, FrustumFollowsTheFrame)
{
    const RwV3d up{0, 1, 0}, t{10, 0, 0};
    RwFrameRotate(frame, &up, 90, CombineReplace);
    RwFrameTranslate(frame, &t, CombinePostConcat);
    RwCameraBeginUpdate(camera);
    RwCameraEndUpdate(camera);
    // Looking along +x from (10, 0, 0) after the turn.
    const RwSphere ahead{{15, 0, 0}, 0.1f};
    const RwSphere behind{{5, 0, 0}, 0.1f};
    EXPECT_EQ(RwCameraFrustumTestSphere(camera, &ahead), rwSPHEREINSIDE);
    EXPECT_EQ(RwCameraFrustumTestSphere(camera, &behind), rwSPHEREOUTSIDE);
    EXPECT_TRUE(RwBBoxContainsPoint(&camera->frustumBox, &ahead.center));
}

TEST_F(EngineCamera, ParallelPlanesMirrorEachOther)
{
    RwCameraSetProjection(camera, rwPARALLEL);
    ASSERT_EQ(RwCameraBeginUpdate(camera), camera);
    ASSERT_EQ(RwCameraEndUpdate(camera), camera);
    // Pairs plane 2 with 4 and 3 with 5. Opposite sides of a parallel view run parallel, so their
    // outward normals are negatives of each other; in a perspective view they would lean apart.
    for (int i = 0; i < 2; ++i) {
        const RwV3d& a = camera->frustumPlanes[2 + i].plane.normal;
        const RwV3d& b = camera->frustumPlanes[4 + i].plane.normal;
        EXPECT_NEAR(a.x, -b.x, 1e-6f);
        EXPECT_NEAR(a.y, -b.y, 1e-6f);
        EXPECT_NEAR(a.z, -b.z, 1e-6f);
    }
}

TEST_F(EngineCamera, PixelRayThroughTheCentre)
{
    RwLine line;
    const RwV2d centre{32, 32};
    RwRaster* buffer = camera->frameBuffer;
    // Detached only for the refusal and put back after it, because TearDown destroys the buffer
    // through the camera.
    camera->frameBuffer = nullptr;
    EXPECT_EQ(RwCameraCalcPixelRay(camera, &line, &centre), nullptr); // no frame buffer
    camera->frameBuffer = buffer;
    ASSERT_EQ(RwCameraCalcPixelRay(camera, &line, &centre), camera);
    // Pixel (32, 32) is the middle of the 64 by 64 buffer, so the ray runs along the view axis
    // from the near plane to the far plane.
    EXPECT_NEAR(line.start.x, 0, 1e-6f);
    EXPECT_NEAR(line.start.z, 0.05f, 1e-6f);
    EXPECT_NEAR(line.end.z, 10.0f, 1e-5f);
}

TEST_F(EngineCamera, StreamReadOfAParallelCamera)
{
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto putf = [&](float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        put(v);
    };
    // The struct takes 32 bytes: seven floats make 28 and the projection word 4. An empty
    // extension of 12 bytes follows, for 56 bytes with the header.
    put(1);
    put(32);
    put(0x1C020065);
    for (float f : {2.0f, 1.5f, 0.0f, 0.0f, 0.5f, 100.0f, 50.0f})
        putf(f);
    put(2);
    put(3);
    put(0);
    put(0x1C020065);
    RwMemory m{b.data(), static_cast<uint32_t>(b.size())};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
    RwCamera* read = RwCameraStreamRead(s);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->projection, rwPARALLEL);
    EXPECT_FLOAT_EQ(read->viewWindow.x, 2.0f);
    EXPECT_FLOAT_EQ(read->recipViewWindow.x, 0.5f);
    EXPECT_FLOAT_EQ(read->farPlane, 100.0f);
    EXPECT_FLOAT_EQ(read->fogPlane, 50.0f);
    RwCameraDestroy(read);
    RwStreamClose(s, nullptr);
}

// A frame plug-in that records which frames it constructs, copies and destroys, and can refuse its n-th construction.
class EngineFramePlugin : public EngineStarted
{
protected:
    struct SRecord {
        int tag;
    };
    // Static because the plug-in callbacks receive no pointer to the fixture. The values outlive a
    // test, so attachPlugins sets them afresh.
    static inline int offset = -1;
    static inline int constructions = 0;
    static inline int refuseAt = -1;
    static inline std::vector<int> copied;
    static inline int destroyed = 0;
    void attachPlugins() override
    {
        constructions = 0;
        refuseAt = -1;
        copied.clear();
        destroyed = 0;
        // The offset says where the record lies inside a frame. record() adds it to the frame's
        // address, so registration must succeed before a frame is constructed.
        offset = RwFrameRegisterPlugin(sizeof(SRecord), 0xF0F0, &construct, &destruct, &copy);
        ASSERT_GE(offset, 0);
    }
    static SRecord* record(const void* frame)
    {
        return reinterpret_cast<SRecord*>(const_cast<char*>(static_cast<const char*>(frame)) + offset);
    }
    static void* construct(void* frame, int32_t, int32_t)
    {
        // The count is compared before it goes up, so refuseAt is a zero-based index and a refused
        // call is counted too. A value of -1 never matches.
        if (constructions++ == refuseAt)
            return nullptr;
        record(frame)->tag = 0;
        return frame;
    }
    static void* destruct(void* frame, int32_t, int32_t)
    {
        ++destroyed;
        return frame;
    }
    static void* copy(void* dst, const void* src, int32_t, int32_t)
    {
        record(dst)->tag = record(src)->tag;
        copied.push_back(record(src)->tag);
        return dst;
    }
};

// root(1) with children a(2), b(3) (chain b, a) and a's child c(4): the clone's plug-in copies run frame by frame in
// the source's order, and a construction refused anywhere leaves nothing made and every made record destroyed.
TEST_F(EngineFramePlugin, CloneCopiesInSourceOrderAndUndoesARefusal)
{
    RwFrame* root = RwFrameCreate();
    RwFrame* a = RwFrameCreate();
    RwFrame* b = RwFrameCreate();
    RwFrame* c = RwFrameCreate();
    RwFrameAddChild(root, a);
    RwFrameAddChild(root, b);
    RwFrameAddChild(a, c);
    record(root)->tag = 1;
    record(a)->tag = 2;
    record(b)->tag = 3;
    record(c)->tag = 4;
    const int before = constructions;

    RwFrame* clone = _rwFrameCloneAndLinkClones(root);
    ASSERT_NE(clone, nullptr);
    // A later child goes to the front, so the chain under root is b, a, and tag 3 is copied before
    // tag 2.
    EXPECT_EQ(copied, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(constructions - before, 4);
    EXPECT_EQ(record(b->root)->tag, 3);
    EXPECT_EQ(record(c->root)->tag, 4);
    EXPECT_EQ(c->root->object.parent, a->root);
    _rwFramePurgeClone(root);
    destroyed = 0;
    RwFrameDestroyHierarchy(clone);
    EXPECT_EQ(destroyed, 4);

    for (int refused = 0; refused < 4; ++refused) {
        SCOPED_TRACE(refused);
        copied.clear();
        destroyed = 0;
        // Taken from the running count, since a round adds refused + 1 constructions. In round 2
        // two frames are made and copied, the third is refused, and the two are destroyed again.
        refuseAt = constructions + refused;
        EXPECT_EQ(_rwFrameCloneAndLinkClones(root), nullptr);
        _rwFramePurgeClone(root);
        EXPECT_EQ(destroyed, refused);
        // As many copies as finished constructions: a frame is copied before the next one is
        // constructed, not in a second pass at the end.
        EXPECT_EQ(static_cast<int>(copied.size()), refused);
        EXPECT_EQ(root->root, root);
        EXPECT_EQ(c->root, root);
    }
    refuseAt = -1;
    RwFrameDestroyHierarchy(root);
}

} // namespace
