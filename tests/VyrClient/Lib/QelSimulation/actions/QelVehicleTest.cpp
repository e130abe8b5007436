// Vehicles: the path spline against SciPy, the mount from the server's
// aspect to the seated driver, driving by keys with the speed ramp, the
// hover, falls from edges, stunts, the dismount, and the vehicle machine's
// answers to the server.
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleKeyboardMove.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMouseMove.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/VyrHermiteMoveSpline.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobVehicleProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/rules/QelCompress.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/VyrTestPaths.h"
#include "core/QelCoreApi.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stb_image_write.h>

namespace vehicletest {

using charstates::CharStatesTest;

// ---- the path spline ----

TEST(VyrHermiteMoveSpline, TooFewPointsAnswerFalseAndCollinearPointsWalkTheLine)
{
    CVyrHermiteMoveSpline spline;
    const RwV3d a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0};
    spline.AddNodePos(&a);
    spline.AddNodePos(&b);
    RwV3d dir{}, pos{};
    // Two points are not enough for a path, and a spline that was not built has to refuse to be
    // sampled instead of giving positions from empty data.
    EXPECT_FALSE(spline.BuildSpline());
    EXPECT_FALSE(spline.GetPosAndDir(0.5f, dir, pos));
    // The path divides by the length of each section, so a section of length 0 must not get in.
    // The count stays at 2.
    spline.AddNodePos(&b); // on the spot of the last: dropped, nothing to divide by
    EXPECT_EQ(spline.GetNodeCount(), 2);
    spline.AddNodePos(&c);
    ASSERT_TRUE(spline.BuildSpline());
    // The length is the sum of the straight sections, 1 + 1. All tangents come out as (1, 0, 0)
    // here: the middle one from the two chords, the ends as (3 - 1) / 2, so fraction and position
    // agree exactly.
    EXPECT_FLOAT_EQ(spline.GetMaxDistance(), 2.0f);
    struct Case {
        float fraction;
        RwV3d pos;
    };
    // Fraction 0.5 of length 2 is distance 1, which is point b. A fraction above 1, such as 1.7,
    // is held at the end of the path and keeps its direction.
    for (const Case& k : {Case{0.0f, a}, Case{0.5f, b}, Case{1.0f, c}, Case{1.7f, c}}) {
        ASSERT_TRUE(spline.GetPosAndDir(k.fraction, dir, pos));
        EXPECT_NEAR(pos.x, k.pos.x, 1e-6f) << k.fraction;
        EXPECT_NEAR(pos.y, 0.0f, 1e-6f);
        EXPECT_NEAR(dir.x, 1.0f, 1e-6f) << k.fraction;
    }
    // Clears points and length together, so the same object can take a new path.
    spline.Init();
    EXPECT_EQ(spline.GetNodeCount(), 0);
    EXPECT_EQ(spline.GetMaxDistance(), 0.0f);
}

// SciPy's CubicHermiteSpline over the cumulative lengths, with the tangents
// the path chooses (inner: the normalised difference of the unit chords;
// ends: natural), is the same curve.
TEST(VyrHermiteMoveSpline, MatchesSciPysCubicHermiteSpline)
{
    // The system's Python, where Debian's python3-scipy lives.
    VYR_SKIP_UNLESS_INSTALLED(std::system("/usr/bin/python3 -c 'import scipy.interpolate' > /dev/null 2>&1") == 0,
                              "/usr/bin/python3 with SciPy is not installed");
    TempFolder tmp;
    // The sections differ in length and bend in all three axes, so a curve parametrised by point
    // number instead of by distance would not match.
    const std::vector<RwV3d> points{{0, 0, 0}, {2, 0, 1}, {3, 1, 4}, {7, 0, 5}, {8, 2, 9}};
    {
        // The inner braces close both files before Python is started; otherwise the script or the
        // points could still sit in a stream's buffer. All three files go by bare names, so the
        // current directory must not change until the last read.
        std::ofstream script("spline.py");
        // Writes 41 rows of seven numbers: the fraction, the position and the unit direction. An
        // end tangent is half of three times the chord per length less the neighbour's tangent, so
        // the inner tangents have to be worked out first.
        script << R"(import numpy as np
from scipy.interpolate import CubicHermiteSpline
p = np.loadtxt('points.txt')
n = len(p)
seg = np.linalg.norm(p[1:] - p[:-1], axis=1)
unit = lambda v: v / np.linalg.norm(v) if np.linalg.norm(v) > 0 else v
t = np.zeros_like(p)
for i in range(1, n - 1):
    t[i] = unit(unit(p[i + 1] - p[i]) - unit(p[i - 1] - p[i]))
t[0] = ((p[1] - p[0]) * 3 / seg[0] - t[1]) * 0.5
t[-1] = ((p[-1] - p[-2]) * 3 / seg[-1] - t[-2]) * 0.5
x = np.concatenate([[0], np.cumsum(seg)])
s = CubicHermiteSpline(x, p, t)
for f in np.linspace(0, 1, 41):
    q = s(f * x[-1]); d = unit(s(f * x[-1], 1))
    print(f, *q, *d)
)";
        std::ofstream out("points.txt");
        for (const RwV3d& p : points)
            out << p.x << ' ' << p.y << ' ' << p.z << '\n';
    }
    ASSERT_EQ(std::system("/usr/bin/python3 spline.py > expected.txt"), 0);
    CVyrHermiteMoveSpline spline;
    for (const RwV3d& p : points)
        spline.AddNodePos(&p);
    ASSERT_TRUE(spline.BuildSpline());
    std::ifstream expected("expected.txt");
    int rows = 0;
    // Reads until the stream runs out, and the count after the loop makes sure that it ran at all:
    // with an empty or cut-off file the checks inside would simply be skipped and the test would
    // pass.
    for (float f, x, y, z, dx, dy, dz; expected >> f >> x >> y >> z >> dx >> dy >> dz; ++rows) {
        RwV3d dir{}, pos{};
        ASSERT_TRUE(spline.GetPosAndDir(f, dir, pos));
        // Positions may differ by 1e-4 and directions by 1e-5, as positions on a path some 14
        // units long carry larger float errors than unit vectors do.
        EXPECT_NEAR(pos.x, x, 1e-5f * 10) << f;
        EXPECT_NEAR(pos.y, y, 1e-5f * 10) << f;
        EXPECT_NEAR(pos.z, z, 1e-5f * 10) << f;
        EXPECT_NEAR(dir.x, dx, 1e-5f) << f;
        EXPECT_NEAR(dir.y, dy, 1e-5f) << f;
        EXPECT_NEAR(dir.z, dz, 1e-5f) << f;
    }
    EXPECT_EQ(rows, 41);
}

// ---- the vehicle in the simulation ----

constexpr std::uint32_t kAvatar = 91;
constexpr std::uint32_t kBike = 7;      // SRP type 0: the driver is hidden
constexpr std::uint32_t kChildBike = 8; // SRP type 2
// Read by the ground function at each call, so a test can change the depth of the drop between
// rounds without installing a new ground.
float g_fDrop = 0.0f;

// Sets up what a mount needs: the vehicle table, a packet generator whose output is recorded, a
// flat ground and the global avatar record. Its helpers create the avatar, send the server's
// aspect, run frames and search the packets.
class VehicleTest : public CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        API_CoreInit(); // posted messages: the vehicle's deletion, its state after the mount
        scene.ground = [](const RwV3d&) { return 0.0f; };
        LoadVehicleTable();
        m_pGenerator = std::make_unique<CQelSLPacketGenerator>(&sender);
        // The simulation reaches the generator through this global, and the generator writes to
        // sender, so the packets of a test end up in a list it can read.
        g_pSLPacketGenerator = m_pGenerator.get();
        _SAvatarInfo* info = global.GetAvatarInfo();
        info->uiSerialID = kAvatar;
        info->sCharState.sCharStateBase.byStateID = 2; // standing, in no aspect
        info->sCharState.sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
        info->sCharPf.bIsAdult = 1;
    }
    void TearDown() override
    {
        // The objects go first, while the tables, the packet generator and the core are still
        // there for their destruction. The globals are cleared before what they point to is freed.
        manager.Destroy();
        g_pSLPacketGenerator = nullptr;
        g_pTableContainer = nullptr;
        m_pTables.reset();
        API_CoreTerminate();
        CharStatesTest::TearDown();
    }

    void LoadVehicleTable()
    {
        // The ids match kBike and kChildBike. The run heights are the greatest hover heights that
        // the hover test expects.
        vyr_tables::TableData rows{{"Tblidx", "Model_Name", "SRP_Type", "Run_Height"},
                                   {{"7", "bike", "0", "150"}, {"8", "board", "2", "100"}}};
        const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema("CVehicleTable");
        ASSERT_NE(schema, nullptr);
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile((m_tmp.Path() / "table_vehicle_data.rdf").string(),
                                                        vyr_tables::CTableWriter::ToRdf(*schema, rows)));
        // One table is selected, so the container asks for this file and needs none of the others.
        // The name is given without the .rdf that the written file has.
        CQelBitFlagManager selection;
        selection.Create(81);
        selection.Set(CTableContainer::TABLE_VEHICLE);
        CTableFileNameList names;
        names.Create();
        names.SetFileName(CTableContainer::TABLE_VEHICLE, "table_vehicle_data");
        m_pTables = std::make_unique<CTableContainer>();
        const std::string folder = m_tmp.Path().string();
        ASSERT_TRUE(
            m_pTables->Create(selection, folder.c_str(), &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr));
        // A plain pointer for the simulation; m_pTables keeps the ownership, and TearDown clears
        // the pointer before it lets the container go.
        g_pTableContainer = m_pTables.get();
    }

    CQelSobActor* Avatar(float runSpeed = 8.0f)
    {
        auto state = std::make_unique<sCHARSTATE>();
        // The record is zeroed first, but zero is not the value for no aspect, so the aspect has
        // to be set to ASPECTSTATE_INVALID by hand.
        std::memset(state.get(), 0, sizeof(sCHARSTATE));
        state->sCharStateBase.byStateID = 2;
        state->sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
        auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, state.get(), 0));
        // A fixed run speed makes the ramp and fall numbers of the tests predictable, whatever
        // speed the avatar was created with.
        if (auto* move = dynamic_cast<CQelSobMoveableAttr*>(avatar->GetSobAttr()))
            move->m_fRunSpeed = runSpeed;
        const RwV3d at{0, 0, 0}, north{0, 0, 1};
        avatar->SetPosition(&at);
        avatar->SetDirection(&north);
        // The avatar is sent to idle, and an update of no length lets the layer settle without
        // time passing, so a test starts from a known state at the origin, facing +z.
        SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
        Send(avatar, g_EventSobStateTransition, &toIdle);
        avatar->GetFSMLayer()->Update(0.0f);
        return avatar;
    }
    static void Aspect(std::uint32_t serial, std::uint8_t id, std::uint32_t tblidx = 0)
    {
        sASPECTSTATE aspect{id, {}};
        // The detail is a plain byte array that begins with the vehicle's table id, so the id is
        // copied in bytewise. For aspects that need no detail the default 0 is written.
        std::memcpy(aspect.abyAspectStateDetail, &tblidx, sizeof tblidx);
        CQelSLEventGenerator::SobServerUpdateAspect(serial, aspect);
    }
    CQelSobVehicle* VehicleOf(CQelSobActor* driver)
    {
        // Null when the driver has no vehicle, because its id then names no object and the cast
        // passes the null on. Callers check it before use.
        return dynamic_cast<CQelSobVehicle*>(manager.GetSobObject(driver->GetVehicleID()));
    }
    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        // The objects move first and the core follows, so a message posted during an object's
        // update can be delivered in the same frame. With the default step 60 calls make one
        // second.
        for (int i = 0; i < count; ++i) {
            manager.Update(dt);
            API_CoreUpdate(dt);
        }
    }
    static void AnimEnd(std::uint32_t serial, unsigned int key)
    {
        // Plays the part of the animation system, which does not report the end of a clip by
        // itself here. It is sent directly, so the receivers have handled it when this returns.
        SQelEventAnimEnd end{serial, key, 0};
        RWS::CMsg msg(g_EventAnimEnd, &end);
        RWS::_SendMsg(msg);
    }
    int Sent(std::uint16_t opcode, std::size_t size = 0) const
    {
        // The opcode stands in the first two bytes, low byte first: 4186 is 0x105A and arrives as
        // 5A 10. A size of 0 counts packets of every length, and packets too short for an opcode
        // are passed over.
        int n = 0;
        for (const auto& p : sender.packets)
            if (p.size() >= 2 && (p[0] | p[1] << 8) == opcode && (size == 0 || p.size() == size))
                ++n;
        return n;
    }
    const std::vector<std::uint8_t>* Last(std::uint16_t opcode) const
    {
        // Searches from the newest packet backwards. The result points into the recorder's own
        // list, so read it before anything more is sent and ask again afterwards.
        for (auto it = sender.packets.rbegin(); it != sender.packets.rend(); ++it)
            if (it->size() >= 2 && ((*it)[0] | (*it)[1] << 8) == opcode)
                return &*it;
        return nullptr;
    }
    // The z of the location a move request carries at 3.
    static float SentZ(const std::vector<std::uint8_t>& packet)
    {
        // Copied out because the bytes at offset 3 need not be aligned for the structure. The
        // location was compressed for sending, so compare the result with a tolerance.
        _compressedLocation where{};
        std::memcpy(&where, packet.data() + 3, sizeof where);
        float x = 0, y = 0, z = 0;
        QelLocationDecompress(&where, &x, &y, &z);
        return z;
    }
    // A fresh mount through its whole show: throw, capsule, half a second, seated.
    CQelSobVehicle* Mount(CQelSobActor* driver, std::uint32_t tblidx = kBike)
    {
        Aspect(driver->GetSerialID(), ASPECTSTATE_VEHICLE, tblidx);
        CQelSobVehicle* vehicle = VehicleOf(driver);
        if (!vehicle)
            return nullptr;
        // Two frames let the throw begin, since its end can only be reported for an animation that
        // has started. The 40 frames after it are 0.67 s, more than the half second before the
        // driver is seated.
        Frames(2);
        AnimEnd(driver->GetSerialID(), 51);
        Frames(40);
        return vehicle;
    }

    TempFolder m_tmp{"vyr_vehicle_", TempFolder::Stay};
    std::unique_ptr<CTableContainer> m_pTables;
    // Declared before the generator that holds its address, so it is destroyed after it.
    sltest::RecordingSender sender;
    std::unique_ptr<CQelSLPacketGenerator> m_pGenerator;
    CQelSLGlobal global;
};

TEST_F(VehicleTest, TheServersAspectMountsTheAvatarThroughTheWholeShowAndSendsTheCancelOnce)
{
    CQelSobActor* avatar = Avatar();
    Aspect(kAvatar, ASPECTSTATE_VEHICLE, kBike);
    CQelSobVehicle* vehicle = VehicleOf(avatar);
    ASSERT_NE(vehicle, nullptr) << "the driver's RideOnOff made the vehicle";
    EXPECT_EQ(vehicle->GetOwnerID(), kAvatar);
    EXPECT_FALSE(vehicle->IsVisible()) << "hidden until the show seats the driver";
    EXPECT_EQ(StateId(vehicle), 55u);
    EXPECT_EQ(scene.Count(PLENTITY_CHARACTER, "bike"), 1) << "SRP type 0: the bare model name";
    // One frame is needed: the aspect made the vehicle at once, but the driver's throw begins with
    // the first update.
    Frames(1);
    EXPECT_EQ(avatar->GetSobProxy()->GetBaseAnimationKey(), 51u) << "the capsule is thrown";
    Frames(10);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_CAPSULE_SPAWN_01"), 0) << "the throw waits for its end";
    AnimEnd(kAvatar, 51);
    Frames(2);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_CAPSULE_SPAWN_01"), 1);
    EXPECT_FALSE(vehicle->IsVisible());
    // With the two frames before, about 0.43 s have passed since the throw ended, still short of
    // the half second. Eight more make about 0.57 s, and by then the driver must be seated.
    Frames(24); // 0.4 s
    EXPECT_FALSE(vehicle->IsAttachDriver());
    Frames(8);
    EXPECT_TRUE(vehicle->IsVisible());
    EXPECT_TRUE(vehicle->IsAttachDriver());
    // The packet is the bare opcode of two bytes. The later count takes any size, so a repeat in
    // another form would be noticed as well.
    EXPECT_EQ(Sent(4186, 2), 1);
    Frames(2);
    EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
    EXPECT_EQ(vehicle->GetSobProxy()->GetBaseAnimationKey(), unsigned{CQelVehicleHelper::VEHICLE_IDLE});
    Frames(60);
    EXPECT_EQ(Sent(4186), 1) << "once";
}

TEST_F(VehicleTest, AThrowWhoseEndNeverComesEndsAMarginAfterTheClip)
{
    CQelSobActor* avatar = Avatar();
    Aspect(kAvatar, ASPECTSTATE_VEHICLE, kBike);
    CQelSobVehicle* vehicle = VehicleOf(avatar);
    ASSERT_NE(vehicle, nullptr);
    // No end is reported in this test, so the show must go on by its own clock: 1 s and 0.5 s fit
    // into these 2 s. Without that limit a lost message would leave the vehicle hidden for good.
    Frames(120); // the test figure has no throw: 1 s of margin, then the capsule and half a second
    EXPECT_TRUE(vehicle->IsAttachDriver());
    EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
}

TEST_F(VehicleTest, AHeldKeyDrivesTheVehicleAndTellsTheServerWhereTheVehicleIsThenTheReleaseStopsIt)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    ASSERT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
    const std::size_t before = sender.packets.size();
    // Handled within the call: the state and the packet are checked before any frame has run.
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_MOVE});
    EXPECT_EQ(StateId(avatar), unsigned{CHARACT_STATE_IDLE}) << "the driver's input went to its vehicle";
    ASSERT_EQ(Sent(4026, 26), 1);
    // Used up before the next frames, because later packets may move the list it points into.
    const auto* go = Last(4026);
    EXPECT_NEAR(SentZ(*go), vehicle->GetPosition().z, 0.01f);
    EXPECT_EQ((*go)[21], 1) << "forward";
    Frames(60);
    // The ramp reaches 8 after 0.771 s and has covered about 2.73 by then; the remaining 0.229 s
    // at full speed add 1.83, so roughly 4.56 is expected.
    EXPECT_GT(vehicle->GetPosition().z, 4.0f) << "a second of the ramp towards 8 per second";
    CQelSLEventGenerator::KeyboardMoveStop();
    EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
    // Fetched anew, so it is the packet of the release. The position in it must be the one the
    // vehicle has now, not the one it started from.
    const auto* stop = Last(4026);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ((*stop)[21], 0) << "stop";
    EXPECT_NEAR(SentZ(*stop), vehicle->GetPosition().z, 0.01f);
    EXPECT_GT(sender.packets.size(), before);
}

// The keyboard move with the water under it known.
class RampProbe : public CQelBehaviorVehicleKeyboardMove
{
public:
    // The scene of these tests has no water, so the flag is set directly. It is called after
    // Enter, so nothing that Enter does can overwrite it.
    void InWater() { m_byWaterState = 1; }
};

// t (v + v t^2 / 2), at most v = 8: 4 at 0.453 s and 8 at 0.771 s; halved in
// water, it reaches 8 only where t + t^3 / 2 = 2.
TEST_F(VehicleTest, TheSpeedRampsFromStandstillToTheRunSpeedAndInWaterAtHalfTheRate)
{
    CQelSobActor* avatar = Avatar(8.0f);
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    struct Step {
        float until;
        float speed;
    };
    // The times count from the start of the ramp, not from the step before, and must rise. Water
    // slows the climb but not the final speed: 4 at 0.7709 s instead of 8, yet 8 at 1.1795 s,
    // where 1.1795 + 0.8205 = 2.
    const struct {
        bool water;
        std::vector<Step> steps;
    } ramps[] = {{false, {{0.4534f, 4.0f}, {0.7709f, 8.0f}, {1.5f, 8.0f}}},
                 {true, {{0.4534f, 2.0f}, {0.7709f, 4.0f}, {1.1795f, 8.0f}, {2.0f, 8.0f}}}};
    for (const auto& r : ramps) {
        // A new behaviour for each ramp, driven by hand outside the vehicle's machine, so the
        // speed starts from standstill and no other update adds to it.
        RampProbe ramp;
        ramp.SetActor(vehicle);
        ramp.Enter();
        if (r.water)
            ramp.InWater();
        float t = 0.0f;
        const float dt = 0.0005f;
        for (const Step& s : r.steps) {
            // Half a step of slack keeps rounding in the summed time from adding or losing a step.
            // At this step size the error in speed stays well under the 0.01 allowed.
            while (t + dt / 2 < s.until) {
                ramp.UpdateVelocity(dt);
                t += dt;
            }
            EXPECT_NEAR(ramp.GetCurrentSpeed(), s.speed, 0.01f) << t << (r.water ? " in water" : "");
        }
        ramp.Exit();
    }
}

TEST_F(VehicleTest, TheHoverRisesToTheTablesMaximumAtItsLimitedSpeed)
{
    // Made in the vehicle aspect, as a driver's mount makes it.
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = 2;
    state->sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_VEHICLE;
    auto* vehicle = dynamic_cast<CQelSobVehicle*>(
        CQelSLEventGenerator::SobVehicleCreate(25, state.get(), {0, 0, 0}, {0, 0, 1}, kBike, 0, 0));
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FLOAT_EQ(vehicle->GetRideOnHeight(), 0.0f);
    // The maximum is there from the start, taken from the table, while the height itself begins at
    // 0 and has to climb.
    EXPECT_FLOAT_EQ(vehicle->GetMaxRideOnHeight(), 150.0f);
    // 200 per second² up to 200 per second: 100 in the first second, the last 50 in a quarter.
    for (int i = 0; i < 1000; ++i)
        vehicle->Update(0.001f);
    EXPECT_NEAR(vehicle->GetRideOnHeight(), 100.0f, 0.5f);
    // 1.24 s in all: 100 + 0.24 * 200 = 148, just under the maximum. The 20 steps after it would
    // lead to 152, so the exact 150 shows that the height is capped.
    for (int i = 0; i < 240; ++i)
        vehicle->Update(0.001f);
    EXPECT_LT(vehicle->GetRideOnHeight(), 150.0f);
    for (int i = 0; i < 20; ++i)
        vehicle->Update(0.001f);
    EXPECT_FLOAT_EQ(vehicle->GetRideOnHeight(), 150.0f);
}

TEST_F(VehicleTest, ADropOfMoreThanTwoWhileReversingFallsAtHalfSpeed)
{
    // The edge lies a hair behind the origin, so the vehicle starts on firm ground at z = 0 and
    // loses it as soon as it backs away.
    scene.ground = [](const RwV3d& p) { return p.z < -0.001f ? -g_fDrop : 0.0f; };
    // The two depths stand on either side of the limit: a drop of exactly 2 is still followed, one
    // of 2.01 is a fall.
    for (float drop : {2.0f, 2.01f}) {
        SCOPED_TRACE(drop);
        g_fDrop = drop;
        CQelSobActor* avatar = Avatar();
        CQelSobVehicle* vehicle = Mount(avatar);
        ASSERT_NE(vehicle, nullptr);
        // Full hover is set by hand, so the vehicle is not still rising while it reaches the edge
        // and the drop alone decides.
        vehicle->SetRideOnHeight(vehicle->GetMaxRideOnHeight());
        const RwV3d seat{0.0f, 1.5f, 0.0f};
        vehicle->SetPosition(&seat);
        CQelSLEventGenerator::KeyboardMove(2, 0, 0.0f); // backward
        Frames(20);
        const bool fell = StateId(vehicle) == CHARACT_STATE_FALLING;
        EXPECT_EQ(fell, drop > 2.0f);
        if (fell) {
            const SFallingStuff& fall = vehicle->GetBehaviorData()->sFallingStuff;
            // The speed of the fall is half the run speed of 8, and its direction is -z, because
            // the vehicle still faces +z while it moves backwards.
            EXPECT_FLOAT_EQ(fall.fFallSpeed, 4.0f) << "half of 8 backwards";
            EXPECT_LT(fall.vDir.z, -0.99f);
            // The server's direction for the fall steers the rest of it.
            CQelSLEventGenerator::SobDirectionFloat(vehicle->GetSerialID(), 3);
            EXPECT_EQ(vehicle->GetBehaviorData()->sMoveStuff.byMoveFlags, 3);
            EXPECT_EQ(StateId(vehicle), CHARACT_STATE_FALLING);
        }
        // Both are deleted so that the next round can create the avatar again under the same
        // serial. The vehicle goes first, while its driver still exists.
        CQelSLEventGenerator::SobDelete(vehicle->GetSerialID());
        CQelSLEventGenerator::SobDelete(kAvatar);
        EXPECT_EQ(global.GetSobAvatar(), nullptr) << "the globals forget a deleted avatar";
    }
}

// The states ask any proxy for its animation's pace: the vehicle and its
// driver answer through the base with their own entities.
TEST_F(VehicleTest, TheVehicleAndItsDriverAnswerTheirAnimationPaceThroughAnyProxy)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    struct Case {
        const char* who;
        CQelSobProxy* proxy;
        float speed;
    };
    // Two different speeds, so a proxy that answered with the other one's entity would be caught.
    const Case cases[] = {{"vehicle", vehicle->GetSobProxy(), 0.5f}, {"driver", avatar->GetSobProxy(), 0.25f}};
    for (const Case& c : cases) {
        ASSERT_NE(c.proxy, nullptr) << c.who;
        c.proxy->SetAnimSpeed(c.speed);
        EXPECT_FLOAT_EQ(c.proxy->GetAnimSpeed(), c.speed) << c.who;
    }
}

TEST_F(VehicleTest, AStuntHoldsEveryAnimationUntilTheVehiclesJumpEnds)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    // A helper of the test's own, fed through UpdateEvent directly, so the order of events is
    // under control. It knows driver and vehicle by serial and must be attached before it does
    // anything.
    CQelVehicleHelper helper;
    helper.AttachPlayer(kAvatar, vehicle->GetSerialID());
    CQelSobProxy* proxy = vehicle->GetSobProxy();
    // The stunt names the driver, whereas the end of the jump further down names the vehicle,
    // because it is the vehicle's clip that ends.
    SQelEventSobVehicleStunt stunt{kAvatar};
    RWS::CMsg msg(g_EventSobVehicleStunt, &stunt);
    helper.UpdateEvent(msg);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{CQelVehicleHelper::VEHICLE_JUMP});
    // Both requests are dropped, not kept for later: after the jump a new call is needed to start
    // the run.
    helper.Vehicle_Anim_Run();
    helper.Vehicle_Anim_Stop();
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{CQelVehicleHelper::VEHICLE_JUMP});
    SQelEventAnimEnd end{vehicle->GetSerialID(), CQelVehicleHelper::VEHICLE_JUMP, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    helper.UpdateEvent(ended);
    helper.Vehicle_Anim_Run();
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{CQelVehicleHelper::VEHICLE_RUN});
    helper.DetachPlayer();
    helper.Vehicle_Anim_Idle(1);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{CQelVehicleHelper::VEHICLE_RUN}) << "detached: nothing";
}

TEST_F(VehicleTest, TheEndOfTheAspectDeletesTheVehicleAndShowsTheDriver)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    // Kept as a number, because the vehicle pointer is dead after the dismount and the lookup by
    // serial is the way to ask whether it is gone.
    const std::uint32_t serial = vehicle->GetSerialID();
    CQelSobProxy* proxy = avatar->GetSobProxy();
    Frames(2);
    EXPECT_EQ(proxy->GetAlpha(), 0) << "SRP type 0 hides its driver";
    Aspect(kAvatar, ASPECTSTATE_INVALID);
    // The deletion is a posted message, so it needs frames to arrive; checking right after the
    // aspect would still find the vehicle.
    Frames(3);
    EXPECT_EQ(manager.GetSobObject(serial), nullptr);
    EXPECT_EQ(avatar->GetVehicleID(), 0xFFFFFFFFu);
    EXPECT_EQ(proxy->GetAlpha(), 255);
    EXPECT_EQ(avatar->GetServerFullState()->sAspectState.byAspectStateId, ASPECTSTATE_INVALID);
    // The driver answers its own messages again.
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    EXPECT_EQ(StateId(avatar), unsigned{CHARACT_STATE_MOVE});
}

TEST_F(VehicleTest, AVehicleWhoseDriverHasGoneIsDeletedWithoutTouchingTheDriversEffect)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    const std::uint32_t serial = vehicle->GetSerialID();
    // Cuts the link from driver to vehicle, so deleting the driver does not take the vehicle along
    // and the unusual order of destruction can be tested.
    avatar->SetVehicleID(0xFFFFFFFF);         // so the vehicle outlives it
    CQelSLEventGenerator::SobDelete(kAvatar); // the driver and its proxy's effects go first
    EXPECT_NE(manager.GetSobObject(serial), nullptr);
    CQelSLEventGenerator::SobDelete(serial); // under ASan a second free would stop here
    EXPECT_EQ(manager.GetSobObject(serial), nullptr);
}

TEST_F(VehicleTest, AChildsRidingPoseModelIsNamedByItsSrpType)
{
    // With a riding pose the name is put in capitals and gets CH for a child and the SRP number.
    // Type 0 keeps the name as it is in the table, even for a child.
    EXPECT_EQ(CQelSobVehicleProxy::EntityName("board", 2, 1), "BOARD_CH_SRP2");
    EXPECT_EQ(CQelSobVehicleProxy::EntityName("board", 1, 0), "BOARD_SRP1");
    EXPECT_EQ(CQelSobVehicleProxy::EntityName("bike", 0, 1), "bike");
    CQelSobActor* avatar = Avatar();
    Aspect(kAvatar, ASPECTSTATE_VEHICLE, kChildBike);
    EXPECT_EQ(scene.Count(PLENTITY_CHARACTER, "BOARD_SRP2"), 1) << "an adult driver";
    // The whole mount without a reported end of the throw, so the driver is seated when its alpha
    // is read. It stays visible, in contrast to type 0.
    Frames(120);
    EXPECT_EQ(avatar->GetSobProxy()->GetAlpha(), 255) << "a riding pose shows its driver";
}

TEST_F(VehicleTest, TheVehicleMachineStartsInIdleForStatesItDoesNotHandleAndSnapsOntoANearStop)
{
    CQelSobActor* avatar = Avatar();
    for (std::uint8_t server : {2, 18, 32, 40}) {
        SCOPED_TRACE(int{server});
        auto state = std::make_unique<sCHARSTATE>();
        std::memset(state.get(), 0, sizeof(sCHARSTATE));
        state->sCharStateBase.byStateID = server;
        state->sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
        CQelSob* sob = CQelSLEventGenerator::SobVehicleCreate(25, state.get(), {0, 0, 0}, {0, 0, 1}, kBike, 0, 0);
        auto* vehicle = dynamic_cast<CQelSobVehicle*>(sob);
        ASSERT_NE(vehicle, nullptr);
        vehicle->SetOwnerID(avatar->GetSerialID());
        EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
        // An id that the vehicle's machine has no state for. It must fall back to Idle instead of
        // leaving the vehicle without a state.
        SQelEventSobStateTransition unknown{vehicle->GetSerialID(), 41};
        Send(vehicle, g_EventSobStateTransition, &unknown);
        EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE}) << "an id it lacks lands in Idle";
        CQelSLEventGenerator::SobDelete(vehicle->GetSerialID());
    }
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = 2;
    CQelSob* sob = CQelSLEventGenerator::SobVehicleCreate(25, state.get(), {0, 0, 0}, {0, 0, 1}, kBike, 0, 0);
    auto* other = static_cast<CQelSobVehicle*>(sob);
    EXPECT_FALSE(other->GetFlags() & SLFLAG_CLIENT_CONTROLLED) << "another player's vehicle";
    // 0.05 away from the origin is near enough to be set at once: no frame is run between the
    // message and the check. This vehicle has no owner set, so it counts as another player's and
    // follows the server.
    SQelEventSobMoveStop stop{other->GetSerialID(), {0.05f, 0.0f, 0.0f}, {1, 0, 0}};
    Send(other, g_EventSobMoveStop, &stop);
    EXPECT_NEAR(other->GetPosition().x, 0.05f, 1e-5f) << "snapped onto the server's stop";
    EXPECT_EQ(StateId(other), unsigned{CHARACT_STATE_IDLE});
}

// Whatever state the server gives a new vehicle, the agent keeps it and reads
// its conditions: a vehicle made in a state its machine does not handle is
// still transparent when the server says so.
TEST_F(VehicleTest, ANewVehicleKeepsItsServerStateAndConditionsWhateverItsState)
{
    for (std::uint8_t server : {0, 2, 18}) {
        SCOPED_TRACE(int{server});
        auto state = std::make_unique<sCHARSTATE>();
        std::memset(state.get(), 0, sizeof(sCHARSTATE));
        state->sCharStateBase.byStateID = server;
        // Bit 5 of the 64-bit condition field is the one that must come out as the transparent
        // flag, and mode 1 as fighting. Both are part of the creation record, with no later update
        // to repeat them.
        state->sCharStateBase.qwCharCondition = 1ull << 5;
        state->sCharStateBase.wMode = 1;
        state->sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
        CQelSob* sob = CQelSLEventGenerator::SobVehicleCreate(25, state.get(), {0, 0, 0}, {0, 0, 1}, kBike, 0, 0);
        auto* vehicle = dynamic_cast<CQelSobVehicle*>(sob);
        ASSERT_NE(vehicle, nullptr);
        auto* agent = dynamic_cast<CQelFSMCharActAgent*>(
            static_cast<CQelFSMLayer*>(vehicle->GetFSMLayer())->GetFSMAgent());
        ASSERT_NE(agent, nullptr);
        // Two states are kept side by side: the machine's own, which is Idle for all three, and
        // the server's, which the agent stores unchanged even when the machine cannot play it.
        EXPECT_EQ(StateId(vehicle), unsigned{CHARACT_STATE_IDLE});
        EXPECT_EQ(agent->GetServerState(), server);
        EXPECT_TRUE(agent->GetAgentFlags() & FSMAGENTFLAG_TRANSPARENT);
        EXPECT_TRUE(agent->IsFightingMode());
        CQelSLEventGenerator::SobDelete(vehicle->GetSerialID());
    }
}

// A server update never puts a vehicle in the air, whatever the record's air
// flag, and keeps its fighting mode; a state it does not handle moves nothing.
TEST_F(VehicleTest, AServerUpdateLeavesTheVehicleOnTheGroundAndKeepsItsFightingMode)
{
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = 2;
    state->sCharStateBase.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
    CQelSob* sob = CQelSLEventGenerator::SobVehicleCreate(25, state.get(), {0, 0, 0}, {0, 0, 1}, kBike, 0, 0);
    auto* vehicle = dynamic_cast<CQelSobVehicle*>(sob);
    ASSERT_NE(vehicle, nullptr);
    auto* agent =
        dynamic_cast<CQelFSMCharActAgent*>(static_cast<CQelFSMLayer*>(vehicle->GetFSMLayer())->GetFSMAgent());
    ASSERT_NE(agent, nullptr);
    for (std::uint8_t server : {2, 5}) {
        SCOPED_TRACE(int{server});
        // A fresh zeroed record in each round, with the air flag set on purpose. The direction is
        // filled in because a zero vector would give the vehicle no heading.
        sCHARSTATE update{};
        update.sCharStateBase.byStateID = server;
        update.sCharStateBase.byAirState = 1;
        update.sCharStateBase.wMode = 1;
        update.sCharStateBase.vCurDir[2] = 1.0f;
        CQelSLEventGenerator::SobServerUpdateState(vehicle->GetSerialID(), &update);
        // The answer of the method and the flag behind it are both checked, so neither can say air
        // while the other says ground.
        EXPECT_FALSE(agent->IsAirMode());
        EXPECT_FALSE(agent->GetAgentFlags() & FSMAGENTFLAG_AIR_MODE);
        EXPECT_TRUE(agent->IsFightingMode());
        EXPECT_EQ(agent->GetServerState(), server);
    }
    CQelSLEventGenerator::SobDelete(vehicle->GetSerialID());
}

// A click straight behind: the path runs through the point 2 towards the
// click and 1 along the old heading, and the vehicle turns round at its
// limited rate; a click to the side swings out through that point. Both
// are drawn from above as a PNG.
TEST_F(VehicleTest, AMousePathSwingsOutTowardsTheClickAndTheVehicleTurnsAtItsRate)
{
    CQelSobActor* avatar = Avatar();
    CQelSobVehicle* vehicle = Mount(avatar);
    ASSERT_NE(vehicle, nullptr);
    // The picture is 128 pixels wide with the origin in the middle and 5 pixels to a unit, so a
    // click 10 away lands 50 pixels from the centre, inside the frame.
    constexpr int kSize = 128;
    std::vector<unsigned char> rgb(kSize * kSize * 3, 255);
    struct Case {
        RwV3d click;
        RwV3d swing;
    };
    // Swing point = 2 * direction to the click + 1 * heading. Behind: (0, 0, -2) + (0, 0, 1) = (0,
    // 0, -1); to the side: (2, 0, 0) + (0, 0, 1) = (2, 0, 1).
    for (const Case& k : {Case{{0, 0, -10}, {0, 0, -1}}, Case{{10, 0, 0}, {2, 0, 1}}}) {
        const RwV3d at{0, 0, 0}, north{0, 0, 1};
        // Position and heading are put back in each round, since both go into the path that
        // InitTraceOfMoving builds.
        vehicle->SetPosition(&at);
        vehicle->SetDirection(&north);
        CQelBehaviorVehicleMouseMove mouse;
        mouse.SetActor(vehicle);
        mouse.InitTraceOfMoving(k.click);
        const CVyrHermiteMoveSpline& path = mouse.GetPath();
        // The start, the swing point and the click; three is also the fewest points that the
        // spline accepts.
        ASSERT_EQ(path.GetNodeCount(), 3);
        float nearest = 1e9f;
        RwV3d dir{}, pos{};
        // The upper bound is included, so the last sample is at fraction 1 and pos holds the end
        // of the path when it is compared with the click after the loop.
        for (int i = 0; i <= 400; ++i) {
            ASSERT_TRUE(path.GetPosAndDir(i / 400.0f, dir, pos));
            nearest = std::min(nearest, std::hypot(pos.x - k.swing.x, pos.z - k.swing.z));
            const int px = static_cast<int>(kSize / 2 + pos.x * 5), py = static_cast<int>(kSize / 2 - pos.z * 5);
            // Points outside the picture are skipped, as the index is not checked otherwise.
            // Clearing red and green leaves blue on the white ground.
            if (px >= 0 && px < kSize && py >= 0 && py < kSize)
                rgb[(py * kSize + px) * 3] = rgb[(py * kSize + px) * 3 + 1] = 0;
        }
        EXPECT_LT(nearest, 0.01f) << "through the swing point";
        EXPECT_NEAR(pos.x, k.click.x, 1e-4f);
        EXPECT_NEAR(pos.z, k.click.z, 1e-4f);
    }
    // The heading moves 4 per second along the chord between unit headings.
    CQelBehaviorVehicleMouseMove mouse;
    mouse.SetActor(vehicle);
    // One frame moves the heading 4 / 60 = 0.067 along the chord from (0, 0, 1) to (1, 0, 0). The
    // chord runs at 45 degrees, so x gains 0.047 and z loses as much, a turn of about 2.8 degrees.
    const float step = 4.0f / 60.0f, side = step / std::sqrt(2.0f);
    const RwV3d turned = mouse.UpdateActorDir(1.0f / 60.0f, {0, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(std::atan2(turned.x, turned.z), std::atan2(side, 1.0f - side), 1e-5f);
    // The goal is 0.03 away, less than the step of 0.067. Taking the full step would overshoot and
    // make the heading swing to and fro, so the result is the goal itself, normalised.
    const RwV3d close = mouse.UpdateActorDir(1.0f / 60.0f, {0, 0, 1}, {0.03f, 0, 1});
    EXPECT_NEAR(close.x, 0.03f / std::hypot(0.03f, 1.0f), 1e-6f) << "nearer than a step: there at once";
    const std::string png = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/vehicle_mouse_path.png";
    EXPECT_NE(stbi_write_png(png.c_str(), kSize, kSize, 3, rgb.data(), kSize * 3), 0);
}

} // namespace vehicletest
