// The world rules under a character: how deep it swims, where it stands, how the world's light tints it,
// where it may go and whom it may talk to.
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "presentation/world/QelPLOptionManager.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two bits of the actor's flags. The first makes the height query look for water at all; with the
// second set as well, the query gives back the height the actor already has.
constexpr std::uint32_t kRespectsWater = 0x100000, kTossed = 0x2000;

// Flat ground at 0, water at the test's height, ground attributes and a light that tells the shadow apart.
class WaterScene : public proxytest::RecordingScene
{
public:
    // The height is written as 0 even when the result says there is no ground. With ground off, a
    // query that answers 4 for a point at y 4 has therefore used the point's own height and not
    // this one.
    int GetWorldHeight(const RwV3d*, float& height, RwV3d*, float) override
    {
        height = 0.0f;
        return ground ? 1 : 0;
    }
    float GetWorldWaterHeight(RwV3d) override { return water; }
    // The tests choose their ground by x alone: at 1 or 5 the attribute is 0, at 20 or 30 it is
    // whatever attributeFar holds.
    unsigned int GetWorldNormalAttribute(RwV3d pos) override { return pos.x > 10.0f ? attributeFar : 0; }
    // The world ends at x 100, so a move to 200 has no available position.
    int GetAvailablePos(RwV3d& pos) override { return pos.x < 100.0f ? 1 : 0; }
    // Logs each query with its x cut to a whole number and the shadow flag it was asked with, such
    // as "20 shadow". The order of the log is the order of the calls.
    bool GetWorldLightColor(RwV3d& at, RwRGBA* out, int inShadow) override
    {
        lights.push_back(std::to_string(int(at.x)) + (inShadow ? " shadow" : " sun"));
        *out = inShadow ? RwRGBA{60, 60, 90, 255} : RwRGBA{250, 240, 200, 255};
        return true;
    }
    std::vector<std::string> lights;

    bool ground = true;
    // Far below the ground at 0, so a test has no water until it raises this.
    float water = -1000.0f;
    unsigned int attributeFar = 0;
};

class ScaledProxy : public CQelSobProxy
{
public:
    float GetPLEntityBaseScale() override { return scale; }
    float scale = 1.0f;
};

// Wires one actor to a social attribute and a proxy that belong to the fixture. The actor is
// declared last and so destroyed first, while the objects it used still exist.
class WorldRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        actor.SetClassID(1);
        actor.SetFlags(kRespectsWater);
        actor.SetSobAttr(&social);
        actor.SetSobProxy(&proxy);
    }
    void TearDown() override
    {
        // Both objects are plain members of the fixture, so the actor lets go of them here and is
        // destroyed holding neither.
        actor.SetSobProxy(nullptr);
        actor.SetSobAttr(nullptr);
    }
    // Asks for the height at x 1, z 1 with y as the actor's present height. It expects the query
    // to succeed, so it suits only tests that keep the ground on.
    _SWorldHeightStuff Stand(float y = 0.0f)
    {
        _SWorldHeightStuff out;
        const RwV3d at{1.0f, y, 1.0f};
        EXPECT_TRUE(Logic_GetWorldHeight(&actor, &at, out, nullptr));
        return out;
    }

    WaterScene scene;
    CQelSobSocialAttr social;
    ScaledProxy proxy;
    CQelSobActor actor;
};

TEST_F(WorldRulesTest, SwimmingDepthFollowsAgeRaceGenderAndScale)
{
    scene.water = 2.0f;
    struct Case {
        int adult, race, gender;
        float scale, depth;
    };
    // The depth is how far the actor's origin hangs below the surface. In water at 2.0 the first
    // child floats at 2.0 - 0.77 = 1.23, the last adult at 2.0 - 1.776 = 0.224.
    for (const Case& c : {Case{0, 0, 0, 1.0f, 0.77f}, Case{0, 0, 1, 1.0f, 0.82f}, Case{0, 1, 0, 1.0f, 0.69f},
                          Case{0, 2, 0, 1.0f, 0.69f}, Case{1, 0, 0, 1.0f, 1.48f}, Case{1, 2, 1, 1.2f, 1.776f}}) {
        social.m_bAdult = c.adult;
        social.m_byRace = static_cast<std::uint8_t>(c.race);
        social.m_byGender = static_cast<std::uint8_t>(c.gender);
        proxy.scale = c.scale;
        const RwV3d at{1, 0, 1};
        EXPECT_TRUE(Logic_IsSwimming(&actor, &at, 0.0f, 2.0f)) << c.race << c.gender;
        // Closes in on the threshold from below: a centimetre less water than the depth, 0.76 for
        // the first case, and the actor still stands.
        EXPECT_FALSE(Logic_IsSwimming(&actor, &at, 0.0f, c.depth - 0.01f));
        EXPECT_NEAR(Stand().fFinialHeight, 2.0f - c.depth, 1e-5f);
        EXPECT_NEAR(Logic_GetSwimmingHeight(&actor, &at), 2.0f - c.depth, 1e-5f);
    }
}

TEST_F(WorldRulesTest, ShallowWaterLeavesTheTerrainAndOnlyWaterRespectersFloat)
{
    scene.water = 0.5f;
    // Floating would put the child at 0.5 - 0.77 = -0.27, under the ground, so the ground's 0
    // wins. The water is reported all the same.
    _SWorldHeightStuff out = Stand();
    EXPECT_EQ(out.bWaterAttr, 1);
    EXPECT_EQ(out.fFinialHeight, 0.0f) << "a child of 0.77 stands in 0.5 of water";
    const RwV3d at{1, 0, 1};
    EXPECT_FLOAT_EQ(Logic_GetSwimmingHeight(&actor, &at), 0.5f - 0.77f)
        << "the query itself does not stop at the ground";
    scene.water = -1.0f;
    EXPECT_EQ(Logic_GetSwimmingHeight(&actor, &at), 0.0f) << "water under the ground";

    scene.water = 2.0f;
    // Water at 2.0 would otherwise float this child at 1.23; the second flag overrides both the
    // water and the ground.
    actor.SetFlags(kRespectsWater | kTossed);
    EXPECT_EQ(Stand(3.5f).fFinialHeight, 3.5f) << "a tossed actor keeps its height";
    // Without the water flag the same 2.0 of water is neither reported nor used, and the answer is
    // the ground.
    actor.SetFlags(0);
    out = Stand();
    EXPECT_EQ(out.bWaterAttr, 0);
    EXPECT_EQ(out.fFinialHeight, 0.0f);

    _SWorldHeightStuff plain;
    // This overload has no actor and so no depth to subtract.
    EXPECT_TRUE(Logic_GetWorldHeight(&at, plain, nullptr));
    EXPECT_EQ(plain.bWaterAttr, 1);
    EXPECT_EQ(plain.fFinialHeight, 2.0f) << "without an actor the surface itself";

    scene.ground = false;
    EXPECT_FALSE(Logic_GetWorldHeight(&actor, &at, out, nullptr));
    const RwV3d high{1, 4, 1};
    // With no ground found, the query falls back to the height of the position it was given,
    // although the water is still at 2.0.
    EXPECT_EQ(Logic_GetSwimmingHeight(&actor, &high), 4.0f);
    EXPECT_EQ(Logic_GetSwimmingHeight(nullptr, &at), 0.0f);
}

// Players are made to look for water under them; monsters and NPCs stand on the ground beneath it.
TEST_F(WorldRulesTest, APlayerFindsTheWaterUnderItFromItsConstructionOn)
{
    scene.water = 2.0f;
    struct Case {
        const char* name;
        std::uint32_t flags;
        bool water;
    };
    // The flags come from freshly built temporaries, so only what each constructor sets counts.
    // They are then put on the fixture's one actor, which leaves the flags as the sole difference
    // between the cases.
    const Case cases[] = {
        {"player", CQelSobPlayer().GetFlags(), true},
        {"monster", CQelSobMonster().GetFlags(), false},
        {"npc", CQelSobNpc().GetFlags(), false},
    };
    for (const Case& c : cases) {
        actor.SetFlags(c.flags);
        const RwV3d at{1, 0, 1};
        _SWorldHeightStuff out;
        EXPECT_TRUE(Logic_GetWorldHeight(&actor, &at, out, nullptr)) << c.name;
        EXPECT_EQ(out.bWaterAttr == 1, c.water) << c.name;
    }
}

TEST_F(WorldRulesTest, TheWorldLightTintsTheActorInShadowOnlyWithTerrainShadows)
{
    // The option manager is global. The test makes one only when none exists and later destroys
    // only the one it made, leaving another owner's in place.
    const bool ownOptions = CQelPLOptionManager::g_pOptionManager == nullptr;
    if (ownOptions)
        CQelPLOptionManager::CreateInstance();
    scene.attributeFar = 0x8000;
    CQelPLOptionManager::g_pOptionManager->SetTerrainShadow(0);
    Logic_ProcWorldLight(&actor, RwV3d{20, 0, 0});
    CQelPLOptionManager::g_pOptionManager->SetTerrainShadow(1);
    Logic_ProcWorldLight(&actor, RwV3d{20, 0, 0});
    Logic_ProcWorldLight(&actor, RwV3d{1, 0, 0});
    Logic_ProcWorldLight(nullptr, RwV3d{20, 0, 0});
    RwV3d out, dir;
    Logic_GetWorldSlop(&actor, RwV3d{30, 0, 0}, RwV3d{0, 0, 1}, 0.0f, out, dir, 30.0f, 30.0f);
    // Five calls leave four entries, because the one without an actor asks for no light. Shadow
    // needs both the option and the 0x8000 attribute: x 20 is sunny while the option is off, and x
    // 1 is sunny because its attribute is 0.
    EXPECT_EQ(scene.lights, (std::vector<std::string>{"20 sun", "20 shadow", "1 sun", "30 shadow"}))
        << "the slope's fallback is lit too";
    if (ownOptions)
        CQelPLOptionManager::DestroyInstance();
}

TEST_F(WorldRulesTest, MovesStayInsideTheWorldAndOffClosedGround)
{
    // This attribute bit closes the ground beyond x 10, so the move to 5 ends on open ground and
    // the move to 20 does not.
    scene.attributeFar = 0x10;
    EXPECT_TRUE(Logic_IsMoveWorldArea(&actor, RwV3d{0, 0, 0}, RwV3d{5, 0, 0}));
    EXPECT_FALSE(Logic_IsMoveWorldArea(&actor, RwV3d{0, 0, 0}, RwV3d{20, 0, 0})) << "closed ground";
    EXPECT_FALSE(Logic_IsMoveWorldArea(&actor, RwV3d{0, 0, 0}, RwV3d{200, 0, 0})) << "outside the world";
    EXPECT_FALSE(Logic_IsMoveWorldArea(nullptr, RwV3d{}, RwV3d{5, 0, 0}));
}

TEST_F(WorldRulesTest, CommunityReachesTheRangeAndAUnitBeyondIt)
{
    CQelSobActor other;
    const RwV3d origin{0, 0, 0};
    actor.SetPosition(&origin);
    // The limit is 5 + 1 = 6 and is itself excluded: 5.9 is near, 6.0 is not.
    for (auto [x, near] : {std::pair{5.0f, true}, std::pair{5.9f, true}, std::pair{6.0f, false}}) {
        const RwV3d at{x, 0, 0};
        other.SetPosition(&at);
        EXPECT_EQ(Logic_CanActorCommunity(&actor, &other, 5.0f), near) << x;
    }
    // The other actor still stands at 6, well within 50, so the refusal comes from the class
    // alone.
    actor.SetClassID(25);
    EXPECT_FALSE(Logic_CanActorCommunity(&actor, &other, 50.0f)) << "a vehicle talks to nobody";
}

// A client-made monster's and NPC's spawn states: what each clears and sets,
// and what each leaves as the caller made it.
TEST(SpawnStates, AMonsterAndAnNpcSpawnFromTheirOwnRecords)
{
    const RwV3d at{1.5f, 2.5f, 3.5f}, facing{0.0f, 0.0f, 1.0f};
    // Both makers share a signature, so one loop can check them; a row holds the bytes in which
    // their results differ.
    struct Row {
        void (*make)(sCHARSTATE*, RwV3d, RwV3d);
        std::uint8_t aspect, airState, detail0, detail1;
    } rows[] = {
        {&Logic_MakeMobSpawnState, 0, 0xAB, 0xAB, 0xAB},
        {&Logic_MakeNPCSpawnState, 255, 0, 0, 0xA9},
    };
    for (const Row& row : rows) {
        sCHARSTATE state;
        // The fill makes untouched bytes visible: a field that still reads 0xAB was never written,
        // while one that reads 0 was cleared on purpose.
        std::memset(&state, 0xAB, sizeof state);
        row.make(&state, at, facing);
        const sCHARSTATE_BASE& base = state.sCharStateBase;
        EXPECT_EQ(base.byStateID, 0);
        EXPECT_EQ(base.dwStateTime, 0u);
        EXPECT_EQ(base.qwCharCondition, 0u);
        EXPECT_EQ(base.sAspectState.byAspectStateId, row.aspect);
        EXPECT_EQ(base.sAspectState.abyAspectStateDetail[0], 0xAB) << "the aspect's detail is left alone";
        // Only the lowest bit is cleared, 0xABAB to 0xABAA; the other mode bits stay as the caller
        // left them.
        EXPECT_EQ(base.wMode, 0xABAA) << "out of fighting mode";
        EXPECT_EQ(base.vCurLoc[1], 2.5f);
        EXPECT_EQ(base.vCurDir[2], 1.0f);
        EXPECT_EQ(base.byAirState, row.airState);
        EXPECT_EQ(state.abyCharStateDetail[0], row.detail0);
        // For the NPC 0xAB becomes 0xA9: bit 0x02 is cleared and the rest of the byte is kept.
        EXPECT_EQ(state.abyCharStateDetail[1], row.detail1);
    }
}

} // namespace
