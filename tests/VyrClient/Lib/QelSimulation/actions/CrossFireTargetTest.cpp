// The server's proposed target reaches the avatar through its reply row only
// when the avatar could pick it itself: an enemy that can be hurt and that
// no wall of the world hides from the avatar.
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "shared/rules/VyrCharState.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "presentation/world/object/QelPLObject.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tests/VyrClient/Lib/QelSimulation/ProtocolRows.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

namespace {

// Feeds proposed-target packets through the real packet handler and reads back which target the
// avatar ends up with. The fixture stands the avatar at z = 0, the test puts one candidate at z =
// 10 and, for one case, Wall raises a collision quad at z = 5 between them. Propose then delivers
// the reply row, and Logic_GetAvatarTargetHandle gives the verdict. The wall's clumps live in the
// shared render world, so they are taken out after each case and again in TearDown.
constexpr std::uint32_t kAvatar = 10, kMonster = 40, kNpc = 30;

class CrossFireTargetTest : public charstates::CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        sltest::RegisterProtocolRows({GU_CROSSFIRE_RES});
        // The avatar info is given the same serial id that the avatar is created under on the next
        // line; the two must agree.
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0);
        const RwV3d at{0, 2, 0};
        avatar->SetPosition(&at);
    }
    void TearDown() override
    {
        CQelPacketHandler::UnRegister(GU_CROSSFIRE_RES);
        // Normally empty by now, because the test clears it after each case. It matters when an
        // ASSERT returns from the test body early and leaves a wall standing in the shared world.
        for (RpClump* clump : clumps) {
            RpWorldRemoveClump(CQelPLGlobal::m_pRpWorld, clump);
            RpClumpDestroy(clump);
        }
        CharStatesTest::TearDown();
    }
    // A collision object's wall across z = `z`, wide enough to stand between the two.
    void Wall(float z)
    {
        // The atomic keeps the address of this owner, so it must not move. A deque's emplace_back
        // leaves references to earlier elements valid, which a vector's would not.
        CQelPLObject& owner = owners.emplace_back();
        owner.SetFlags(owner.GetFlags() | QEL_PLEFLAG_COLLISION);
        RpClump* clump = RpClumpCreate();
        RpClumpSetFrame(clump, RwFrameCreate());
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
        // The quad spans x from -3 to 3 and y from -2 to 4, so it covers the straight line at x =
        // 0, y = 2 on which both actors stand.
        const std::array<RwV3d, 4> corners{RwV3d{-3, -2, z}, {-3, 4, z}, {3, -2, z}, {3, 4, z}};
        std::copy(corners.begin(), corners.end(), g->morphTarget[0].verts);
        // The two triangles share the edge between corners 1 and 2, so together they fill the quad
        // without a gap.
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 2, 1, 3);
        // The centre (0, 1, z) is 3 away from each corner in x and in y, so a corner lies
        // sqrt(18), about 4.24, from it. The radius 4.3 just encloses the wall; a smaller sphere
        // could let a test against the bounds miss the corners.
        g->morphTarget[0].boundingSphere = RwSphere{{0, 1, z}, 4.3f};
        RpAtomicSetGeometry(atomic, g, 0);
        // Drops the creator's reference. The atomic took its own in RpAtomicSetGeometry, so the
        // geometry lives on with it.
        RpGeometryDestroy(g);
        atomic->object.object.objectFlags |= AtomicCollisionTest;
        RpAtomicSetFrame(atomic, RpClumpGetFrame(clump));
        RpClumpAddAtomic(clump, atomic);
        RpQelAtomicSetData(atomic, &owner);
        RpQelAtomicSetFlag(atomic, 0x1000);
        RpWorldAddClump(CQelPLGlobal::m_pRpWorld, clump);
        clumps.push_back(clump);
        // Brings the new frame's matrices up to date now, since no rendered frame comes between
        // raising the wall and the proposal.
        _rwFrameSyncDirty();
    }
    static void Propose(std::uint32_t handle)
    {
        // The row is serialised and handed over as raw bytes, header included, so the path from
        // opcode to handler is tested too. The handler works within this call: the caller reads
        // the target straight afterwards.
        sGU_CROSSFIRE_RES p;
        p.hTarget = handle;
        const CQelBodyWriter body = p.Body();
        std::vector<std::uint8_t> bytes(body.Bytes().begin(), body.Bytes().end());
        CQelPacketHandler::DetectPacketHeader(bytes.data(), static_cast<int>(bytes.size()));
    }

    CQelWorldConcept concepts;
    CQelSLGlobal global;
    // Holds the owners until the fixture itself goes, after TearDown has destroyed the clumps
    // whose atomics point at them.
    std::deque<CQelPLObject> owners;
    std::vector<RpClump*> clumps;
};

TEST_F(CrossFireTargetTest, TheAvatarTakesAProposedTargetOnlyWhenItCouldPickItItself)
{
    struct Case {
        const char* name;
        std::uint32_t classId;
        bool wall;
        bool taken;
    };
    const Case cases[] = {
        {"a monster in the open", 4, false, true},
        {"a monster behind a wall", 4, true, false},
        {"an NPC is no enemy", 3, false, false},
    };
    // The first two cases differ in the wall alone and the third in the kind of actor, so a
    // refusal can be traced to one cause.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t handle = c.classId == 4 ? kMonster : kNpc;
        const RwV3d at{0, 2, 10};
        sCHARSTATE standing{};
        standing.sCharStateBase.byStateID = CHARSTATE_STANDING;
        if (c.classId == 4)
            CQelSLEventGenerator::SobMonsterCreate(4, handle, at, {0, 0, -1}, nullptr, &standing, 0);
        else
            CQelSLEventGenerator::SobNpcCreate(3, handle, at, {0, 0, -1}, nullptr, &standing, 0, 0);
        Run(nullptr, 2, 0.1f);
        if (c.wall)
            Wall(5.0f);
        ASSERT_TRUE(CQelSobManager::Find(handle));
        // A precondition for class 4: if the monster could not be hurt, the wall case would pass
        // for the wrong reason. The second half of the condition lets the NPC through unchecked.
        ASSERT_TRUE(CQelSobManager::Find(handle)->CanHurted() || c.classId != 4) << "the monster can be hurt";
        Propose(handle);
        // Comparing the equality with `taken` covers both directions: the handle must be the
        // target in the first case and must not be in the others.
        EXPECT_EQ(Logic_GetAvatarTargetHandle() == handle, c.taken);
        // Both monster cases use serial 40, so a target left over from the open case would look
        // like an accepted proposal behind the wall.
        Logic_SobTarget(0xFFFFFFFF, 255);
        CQelSLEventGenerator::SobDelete(handle);
        for (RpClump* clump : clumps) {
            RpWorldRemoveClump(CQelPLGlobal::m_pRpWorld, clump);
            RpClumpDestroy(clump);
        }
        clumps.clear();
    }
}

} // namespace
