// Attachment entities: the six ways a child is placed, one parent per
// child, visibility and cull flags down the tree, and the helpers that
// attach only attachment entities.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLHelpers.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Drives an attachment tree with stub entities that record where they are put, so no models are
// needed. The fixture starts the engine, initialises the globals and allocates the attach free
// list, then gives the shared parent one turned bone. The tests attach children to that parent and
// read back the matrix or position each child was handed, either straight after the attach call or
// after an Update on the parent. State set on the parent is checked two levels down. Teardown cuts
// the links while the free list still exists, and the engine goes last.
RwMatrix attachIdentity()
{
    return RwMatrix{{1, 0, 0}, 0x20003, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
}

// An attachment entity with named bones, a matrix and a position it records.
class AttachTestEntity : public CQelPLAttach
{
public:
    // The class type decides when a bone child is placed: the tests expect an item to be placed
    // inside AttachBone itself, but a character only at the parent's next Update.
    explicit AttachTestEntity(EQelPLEntityType eType, const char* pName = "entity")
    {
        SetClassType(eType);
        SetLayer(4);
        SetName(pName);
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RwMatrix* GetBoneMatrix(const char* pBoneName) override
    {
        // A null name is turned into an empty one, because a std::string key cannot be built from
        // a null pointer. The returned pointer leads into the map node, so it stays valid while
        // other bones are added and dies when that bone is erased.
        const auto it = bones.find(pBoneName ? pBoneName : "");
        return it == bones.end() ? nullptr : &it->second;
    }
    void SetMatrix(RwMatrix& matrix) override
    {
        m_matrix = matrix;
        // Counts placements, so a test can tell a child that was placed at the origin from one
        // that was not touched at all.
        ++placed;
    }
    RwMatrix& GetMatrix() override { return m_matrix; }
    void SetPosition(const RwV3d* pPos) override
    {
        // Replaces only the translation; the axes keep their values. It counts as a placement just
        // as SetMatrix does.
        m_matrix.pos = *pPos;
        ++placed;
    }
    RwV3d GetPosition() override { return m_matrix.pos; }
    int RenderToTexture() override
    {
        // Counts first and then lets the base class pass the call on to the children, which is how
        // a grandchild's count can rise from a call on the root.
        ++renderedToTexture;
        return CQelPLAttach::RenderToTexture();
    }

    std::map<std::string, RwMatrix> bones;
    RwMatrix m_matrix = attachIdentity();
    int placed = 0;
    int renderedToTexture = 0;
};

// A plain entity that carries the attach flag without being an attachment entity.
class AttachPlainEntity : public CQelPLEntity
{
public:
    AttachPlainEntity() { m_uiFlags = QEL_PLEFLAG_ATTACH; }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
};

// Compares each component within 1e-5, since turned and scaled offsets carry float rounding.
void expectAttachNear(const RwV3d& got, const RwV3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

class AttachTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // A skip or fatal failure in the base set-up only leaves that function, so it has to be
        // tested here before anything that needs a running engine.
        if (IsSkipped() || HasFatalFailure())
            return;
        CQelPLGlobal::Init();
        ASSERT_EQ(CQelPLAttach::AllocFreeList(), 1);
        ASSERT_NE(CQelPLAttach::m_pAttachAttrFreeList, nullptr);
        // A bone a quarter turn about Y, standing at (10, 0, 0).
        RwMatrix bone = attachIdentity();
        // With these axes bone-space Z points along world X and bone-space Y stays world Y. A
        // bone-space point (0, 0, 1) therefore lands at (10, 0, 0) + (1, 0, 0) = (11, 0, 0).
        bone.right = {0, 0, -1};
        bone.at = {1, 0, 0};
        bone.pos = {10, 0, 0};
        parent.bones["hand"] = bone;
        parent.m_matrix.pos = {1, 2, 3};
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a skipped set-up, so the releases depend on the
        // engine having started. The two entities are fixture members and are destructed only
        // after this function, so their links must be cut here, before the free list goes.
        if (started) {
            parent.AttachDestroy();
            other.AttachDestroy();
            CQelPLAttach::DeAllocFreeList();
            CQelPLGlobal::Terminate();
        }
        EngineStarted::TearDown();
    }
    AttachTestEntity parent{PLENTITY_CHARACTER, "parent"};
    AttachTestEntity other{PLENTITY_CHARACTER, "other"};
};

TEST_F(AttachTest, AChildHasOneParentAndIsListedOnce)
{
    AttachTestEntity child(PLENTITY_ITEM, "child");
    EXPECT_EQ(child.GetFlags() & QEL_PLEFLAG_ATTACH, QEL_PLEFLAG_ATTACH);
    EXPECT_EQ(parent.Attach(&child), 1);
    // A refused attach returns 0 and changes nothing: the same parent again, a second parent and a
    // null child leave one list entry and the first parent in place.
    EXPECT_EQ(parent.Attach(&child), 0);
    EXPECT_EQ(other.Attach(&child), 0);
    EXPECT_EQ(parent.Attach(nullptr), 0);
    EXPECT_EQ(parent.GetAttachAttrList().size(), 1u);
    EXPECT_TRUE(other.GetAttachAttrList().empty());
    EXPECT_EQ(child.GetAttachParent(), &parent);

    AttachTestEntity stranger(PLENTITY_ITEM, "stranger");
    // Detaching an entity that is not a child does nothing, and the real child stays listed.
    parent.Detach(&stranger);
    EXPECT_EQ(parent.GetAttachAttrList().size(), 1u);
    parent.Detach(&child);
    EXPECT_EQ(child.GetAttachParent(), nullptr);
    EXPECT_TRUE(parent.GetAttachAttrList().empty());
}

TEST_F(AttachTest, BoneAttachmentsSitOnTheBoneWithOffsetScaleAndRotation)
{
    AttachTestEntity plain(PLENTITY_ITEM, "plain");
    EXPECT_EQ(parent.AttachBone(&plain, "foot", nullptr), 0) << "the parent has no such bone";
    ASSERT_EQ(parent.AttachBone(&plain, "hand", nullptr), 1);
    EXPECT_EQ(plain.placed, 1) << "an item is placed in the same call";
    expectAttachNear(plain.m_matrix.pos, {10, 0, 0}, "on the bone");
    expectAttachNear(plain.m_matrix.at, {1, 0, 0}, "the bone's orientation");

    AttachTestEntity scaled(PLENTITY_ITEM, "scaled");
    _SPLAttachAttr attr;
    attr.vOffsetPos = {0, 1, 0};
    attr.vScale = {2, 2, 2};
    ASSERT_EQ(parent.AttachBone(&scaled, "hand", &attr), 1);
    // Bone-space (0, 2, 0): the offset is scaled with the child.
    expectAttachNear(scaled.m_matrix.pos, {10, 2, 0}, "offset in bone space");
    // The bone only turns, so the scale shows in the axis length: the unit up vector comes out 2
    // long.
    EXPECT_NEAR(RwV3dLength(&scaled.m_matrix.up), 2.0f, 1e-5f);

    AttachTestEntity turned(PLENTITY_EFFECT, "turned");
    _SPLAttachAttr rotation;
    rotation.vOffsetPos = {0, 1, 0};
    // The angle is in degrees. The turned offset is (1, 0, 0) in the world, and adding the bone's
    // position (10, 0, 0) gives the expected 11.
    rotation.vRot = {90, 0, 0};
    ASSERT_EQ(parent.AttachBone(&turned, "hand", &rotation), 1);
    // Offset before the X rotation: (0, 1, 0) turns to (0, 0, 1) in bone space, (1, 0, 0) in the world.
    expectAttachNear(turned.m_matrix.pos, {11, 0, 0}, "offset rotated about X");

    AttachTestEntity character(PLENTITY_CHARACTER, "character");
    ASSERT_EQ(parent.AttachBone(&character, "hand", nullptr), 1);
    EXPECT_EQ(character.placed, 0) << "a character waits for the next update";
    // An elapsed time of zero is enough, since placement does not depend on time passing.
    parent.Update(0.0f);
    EXPECT_EQ(character.placed, 1);

    // The parent knows the bone only by its full 200 letters, so the attach must look it up uncut.
    // The stored record keeps 127 letters.
    const std::string longName(200, 'b');
    parent.bones[longName] = attachIdentity();
    AttachTestEntity longBone(PLENTITY_ITEM, "long");
    ASSERT_EQ(parent.AttachBone(&longBone, longName.c_str(), nullptr), 1);
    EXPECT_EQ(std::string(parent.GetAttachAttrList().back()->chBoneName), std::string(127, 'b'));
}

TEST_F(AttachTest, WorldAttachmentsFollowTheParent)
{
    RwMatrix turned = attachIdentity();
    turned.right = {0, 0, -1};
    turned.at = {1, 0, 0};
    turned.pos = {5, 0, 5};
    parent.m_matrix = turned;
    parent.bones["head"] = attachIdentity();
    parent.bones["head"].pos = {5, 3, 5};

    AttachTestEntity atPos(PLENTITY_EFFECT, "pos"), rotated(PLENTITY_EFFECT, "rot"), rooted(PLENTITY_EFFECT, "root");
    AttachTestEntity grounded(PLENTITY_EFFECT, "ground"), linked(PLENTITY_EFFECT, "link");
    // The parent stands at (5, 0, 5), turned like the fixture's bone. The same offset (0, 0, 1) is
    // added as it is here, giving (5, 0, 6), but is turned to (1, 0, 0) by the next call, giving
    // (6, 0, 5).
    ASSERT_EQ(parent.AttachWorldPos(&atPos, {0, 0, 1}), 1);
    ASSERT_EQ(parent.AttachWorldPosAndRotate(&rotated, {0, 0, 1}), 1);
    ASSERT_EQ(parent.AttachBoneOffsetPosRootRotateY(&rooted, "head", {0, 1, 0}), 1);
    ASSERT_EQ(parent.AttachWorldPosHeight(&grounded), 1);
    // A plain Attach only links the two entities; its child is not placed now or by later updates.
    ASSERT_EQ(parent.Attach(&linked), 1);
    expectAttachNear(atPos.m_matrix.pos, {5, 0, 6}, "world offset");
    expectAttachNear(rotated.m_matrix.pos, {6, 0, 5}, "offset turned with the parent");
    // Without a root frame the orientation is the identity; the offset is in world axes.
    expectAttachNear(rooted.m_matrix.pos, {5, 4, 5}, "bone plus world offset");
    expectAttachNear(grounded.m_matrix.pos, {5, 0, 5}, "no world: height 0");
    EXPECT_EQ(linked.placed, 0);

    parent.m_matrix.pos = {7, 0, 7};
    parent.Update(0.5f);
    expectAttachNear(atPos.m_matrix.pos, {7, 0, 8}, "follows");
    EXPECT_EQ(linked.placed, 0);

    parent.bones.erase("head");
    const int before = rooted.placed;
    parent.Update(0.0f);
    EXPECT_EQ(rooted.placed, before) << "a lost bone leaves the child alone";
}

TEST_F(AttachTest, StatePassesDownTheTree)
{
    AttachTestEntity child(PLENTITY_EFFECT, "child"), grandchild(PLENTITY_EFFECT, "grandchild");
    ASSERT_EQ(parent.Attach(&child), 1);
    ASSERT_EQ(child.Attach(&grandchild), 1);
    parent.SetVisible(0);
    EXPECT_EQ(grandchild.IsVisible(0), 0);
    AttachTestEntity late(PLENTITY_EFFECT, "late");
    ASSERT_EQ(parent.Attach(&late), 1);
    EXPECT_EQ(late.IsVisible(0), 0) << "takes the hidden parent's visibility";
    parent.SetVisible(1);
    EXPECT_EQ(grandchild.IsVisible(0), 1);

    // The two-argument form sets or clears just the named bits, so taking PVS away leaves FRUSTUM.
    // The one-argument form below replaces the whole mask, and FRUSTUM is gone afterwards.
    parent.SetCullFlags(QEL_CULL_FRUSTUM | QEL_CULL_PVS, 1);
    parent.SetCullFlags(QEL_CULL_PVS, 0);
    EXPECT_EQ(grandchild.GetCullFlags(), static_cast<unsigned int>(QEL_CULL_FRUSTUM));
    parent.SetCullFlags(QEL_CULL_OCCLUDER);
    EXPECT_EQ(grandchild.GetCullFlags(), static_cast<unsigned int>(QEL_CULL_OCCLUDER));

    parent.RenderToTexture();
    EXPECT_EQ(grandchild.renderedToTexture, 1);
    parent.CreateWeightElapsedController(1.0f, 0.5f);
    EXPECT_NE(grandchild.GetElapsedController(), nullptr);
    parent.DeleteWeightElapsedController();
    EXPECT_EQ(grandchild.GetElapsedController(), nullptr);
}

TEST_F(AttachTest, DestroyingAnEntityCutsEveryLink)
{
    auto child = std::make_unique<AttachTestEntity>(PLENTITY_EFFECT, "child");
    AttachTestEntity grandchild(PLENTITY_EFFECT, "grandchild");
    ASSERT_EQ(parent.Attach(child.get()), 1);
    ASSERT_EQ(child->Attach(&grandchild), 1);
    // The middle of the chain is destroyed, so its destructor has to cut both ways: its entry in
    // the parent's list and the parent link held by the grandchild. A link left behind would point
    // at freed memory.
    child.reset();
    EXPECT_TRUE(parent.GetAttachAttrList().empty());
    EXPECT_EQ(grandchild.GetAttachParent(), nullptr);
    EXPECT_EQ(other.Attach(&grandchild), 1) << "free again";
}

TEST_F(AttachTest, HelpersAttachOnlyAttachmentEntities)
{
    AttachTestEntity child(PLENTITY_EFFECT, "child");
    AttachPlainEntity flaggedOnly;
    AttachTestEntity unflagged(PLENTITY_EFFECT, "unflagged");
    unflagged.SetFlags(0);
    // Four refusals in a row: a flagged entity of another class, an attachment entity without the
    // flag, a null bone name and a null parent. The list is checked once, after all of them.
    Helper_AttachWorldPos(&parent, &flaggedOnly, {0, 0, 0}, 0);
    Helper_AttachWorldPos(&parent, &unflagged, {0, 0, 0}, 1);
    Helper_AttachBone(&parent, &child, nullptr, {0, 0, 0});
    Helper_AttachWorldPosHeight(nullptr, &child);
    EXPECT_TRUE(parent.GetAttachAttrList().empty());

    Helper_AttachBone(&parent, &child, "hand", {0, 1, 0});
    ASSERT_EQ(parent.GetAttachAttrList().size(), 1u);
    expectAttachNear(child.m_matrix.pos, {10, 1, 0}, "helper bone offset");
    Helper_DetachPLEntity(&parent, &flaggedOnly);
    Helper_DetachPLEntity(&parent, &child);
    EXPECT_TRUE(parent.GetAttachAttrList().empty());
    Helper_AttachWorldPosHeight(&parent, &child);
    EXPECT_EQ(child.GetAttachParent(), &parent);
}

} // namespace
