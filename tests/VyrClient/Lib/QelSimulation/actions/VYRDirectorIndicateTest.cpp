// The direction indicator of the avatar, driven by the server's direction
// packet through the avatar and its decoration: the arrow and the mark it
// shows, a second point replacing the first, the arrival within 5 units
// with its check-point sound and the tutorial check point it finishes, and
// the world change and time-machine stage messages that take it down.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/actions/VYRDirectorIndicate.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLCondition.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundManager.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tools/audio/WaveWriter.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

// Goes into the avatar info first and then into the avatar made by SobAvatarCreate, so both carry
// the same serial.
constexpr std::uint32_t kAvatarSerial = 91;
constexpr const char* kArrow = "GME_Direction_Arrow";
constexpr const char* kMark = "GME_Target_Mark";

// Ground at 7.5 under (50, 50) and at 4 under (80, 20), 2 elsewhere.
float Ground(const RwV3d& at)
{
    // Exact float comparison holds here because the tests pass these same whole numbers, which a
    // float stores without rounding. The heights differ from every y sent with the points, so a
    // mark at 7.5 or 4 can only have taken its height from the ground.
    if (at.x == 50.0f && at.z == 50.0f)
        return 7.5f;
    if (at.x == 80.0f && at.z == 20.0f)
        return 4.0f;
    return 2.0f;
}

class DirectorIndicateTest : public charstates::CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        scene.ground = &Ground;
        global.emplace();
        global->GetAvatarInfo()->uiSerialID = kAvatarSerial;
        avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatarSerial, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        // 30 units from (50, 50) on x and level with it on z, so the avatar starts well outside
        // the arrival distance and the expected arrow direction is exactly +x.
        Place({20.0f, 2.0f, 50.0f});
        avatar->EnableVisible(1);
        scene.LoadAll();
        Run(avatar, 2, 0.05f);
        proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
        ASSERT_NE(proxy, nullptr);
        ASSERT_TRUE(proxy->GetCharacter()->IsVisible()) << "the indicator runs only while the character shows";
    }
    void TearDown() override
    {
        // Only the arrival test calls StartSound, so in the other tests there may be no sound
        // layer to release.
        if (CQelSoundManager::IsUsableSound())
            CQelSoundManager::GetInstance()->Release();
        // Reverse order of SetUp: the avatar goes while the global it was created under still
        // exists, and the base fixture goes last.
        avatar->Destroy();
        global.reset();
        CharStatesTest::TearDown();
    }

    void Place(RwV3d at) { avatar->SetPosition(&at); }
    // The server's direction notice, as its bytes reach the handler.
    static void Direction(std::uint8_t mode, RwV3d at)
    {
        // Writing the packet and handing over its bytes puts the wire layout under test too, not
        // only the handler. Mode 1 shows the indicator at the point, mode 0 takes it down.
        sGU_DIRECTION_INDICATE_NFY p;
        p.byMode = mode;
        p.fX = at.x;
        p.fY = at.y;
        p.fZ = at.z;
        const CQelBodyWriter body = p.Body();
        std::vector<std::uint8_t> bytes(body.Bytes().begin(), body.Bytes().end());
        PacketHandler_GU_Direction_Indicate_Nfy(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Looked up afresh on each call, since the decoration has no indicator until the first notice
    // arrives.
    CVYRDirectorIndicate* Indicator() const { return proxy->GetDecorationProxy()->GetDirectorIndicate(); }
    // Null when the scene holds no effect of that name, which is how the tests see that the arrow
    // or mark is gone.
    CQelPLEntity* Live(const char* name) const { return scene.Find(PLENTITY_EFFECT, name); }
    // The off notices raised while `run` runs, their points in order.
    template <typename F>
    std::vector<RwV3d> OffNotices(F&& run)
    {
        // Declared before the recorder, whose callback holds a reference to it, so the list
        // outlives the recorder.
        std::vector<RwV3d> points;
        sltest::Recorder notices({&g_EventDirectionNfy});
        notices.onMessage = [&points](RWS::CMsg& msg) {
            const auto& notice = *static_cast<const SQelEventDirectionNfy*>(msg.pData);
            // On and off notices share one event, so the type has to be checked: a second point
            // must count as one off notice, for the first point alone.
            if (notice.iType == 0)
                points.push_back(notice.vLoc);
        };
        run();
        return points;
    }
    // The sound layer on the silent output, with the check-point sound in its folder.
    void StartSound()
    {
        std::filesystem::create_directories("sound/System");
        vyrtools::WaveSpec spec;
        spec.sampleRate = 8000;
        spec.frames = 8000;
        ASSERT_TRUE(vyrtools::WriteWave("sound/System/GENERAL_Checkpoint.wav", spec));
        ASSERT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
    }

    // An optional, so that the global is built after the base SetUp and destroyed before the base
    // TearDown rather than with the fixture object.
    std::optional<CQelSLGlobal> global;
    CQelSobActor* avatar = nullptr;
    CQelSobCharProxy* proxy = nullptr;
};

TEST_F(DirectorIndicateTest, ADirectionNoticeShowsTheArrowAtTheAvatarAndTheMarkOnTheGroundAtThePoint)
{
    EXPECT_EQ(Indicator(), nullptr) << "made by the first notice";
    Direction(1, {50.0f, 0.0f, 50.0f});
    CVYRDirectorIndicate* indicator = Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->GetCharacter(), proxy->GetCharacter());
    EXPECT_TRUE(indicator->IsOn());
    ASSERT_NE(Live(kArrow), nullptr);
    ASSERT_NE(Live(kMark), nullptr);
    EXPECT_EQ(indicator->GetArrow(), Live(kArrow));
    EXPECT_EQ(indicator->GetTargetMark(), Live(kMark));
    const RwV3d mark = Live(kMark)->GetPosition();
    EXPECT_FLOAT_EQ(mark.x, 50.0f);
    EXPECT_FLOAT_EQ(mark.y, 7.5f) << "the world height at (50, 50)";
    EXPECT_FLOAT_EQ(mark.z, 50.0f);
    // The target point keeps the y from the packet, 0, while the mark stands at 7.5; the two
    // heights are separate.
    EXPECT_FLOAT_EQ(indicator->GetTargetPoint().y, 0.0f);

    // A frame turns the arrow at the avatar towards the point, east here,
    // its frame square whatever the heights.
    Run(avatar, 1, 0.05f);
    const RwMatrix& m = Live(kArrow)->GetMatrix();
    // From (20, 2, 50) to (50, 0, 50) the offset is (30, -2, 0). With the height dropped and the
    // length made 1 this is (1, 0, 0), and its cross product with up (0, 1, 0) gives right as (0,
    // 0, 1).
    EXPECT_NEAR(m.at.x, 1.0f, 1e-5f);
    EXPECT_NEAR(m.at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(m.at.z, 0.0f, 1e-5f);
    EXPECT_NEAR(m.right.z, 1.0f, 1e-5f) << "at x up";
    EXPECT_NEAR(m.up.y, 1.0f, 1e-5f);
    EXPECT_NEAR(m.pos.x, 20.0f, 1e-4f);
    EXPECT_NEAR(m.pos.z, 50.0f, 1e-4f);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, kArrow), 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, kMark), 1);
}

TEST_F(DirectorIndicateTest, ASecondPointAnnouncesTheFirstOffAndKeepsTheArrowAndTheMark)
{
    Direction(1, {50.0f, 0.0f, 50.0f});
    CQelPLEntity* arrow = Live(kArrow);
    CQelPLEntity* mark = Live(kMark);
    ASSERT_NE(mark, nullptr);
    const std::vector<RwV3d> off = OffNotices([] { Direction(1, {80.0f, 3.0f, 20.0f}); });
    ASSERT_EQ(off.size(), 1u);
    EXPECT_FLOAT_EQ(off[0].x, 50.0f);
    // The off notice repeats the first point as it was sent, with y 0, not the mark's ground
    // height of 7.5.
    EXPECT_FLOAT_EQ(off[0].y, 0.0f);
    EXPECT_FLOAT_EQ(off[0].z, 50.0f);
    EXPECT_TRUE(Indicator()->IsOn());
    EXPECT_EQ(Live(kArrow), arrow);
    EXPECT_EQ(Live(kMark), mark);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, kArrow), 1) << "nothing made again";
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, kMark), 1);
    const RwV3d moved = mark->GetPosition();
    EXPECT_FLOAT_EQ(moved.x, 80.0f);
    // Sent with y 3, but the ground at (80, 20) is 4, so the kept mark is placed on the ground
    // again when it moves.
    EXPECT_FLOAT_EQ(moved.y, 4.0f);
    EXPECT_FLOAT_EQ(moved.z, 20.0f);
}

TEST_F(DirectorIndicateTest, ArrivingWithinFiveUnitsSoundsTheCheckPointOnceAndFinishesTheTutorialCheckPoint)
{
    StartSound();
    Direction(1, {50.0f, 0.0f, 50.0f});
    CQelChannelGroup* jingles = CQelSoundManager::GetInstance()->GetChannelGroup(CHANNEL_GROUP_JINGLE_MUSIC);
    ASSERT_NE(jingles, nullptr);
    // Declared before the recorder that feeds it, as the callback refers to it. It sees the
    // direction notices only through that callback.
    CVyrTLCondition checkPoint(CVyrTLCondition::kCheckPoint, 0);
    sltest::Recorder tutorial({&g_EventDirectionNfy});
    tutorial.onMessage = [&checkPoint](RWS::CMsg& msg) { checkPoint.HandleEvents(msg); };

    // 5.1 units away, 4 above the point: not there yet.
    Place({44.9f, 6.0f, 50.0f});
    const std::vector<RwV3d> early = OffNotices([this] { Run(avatar, 1, 0.05f); });
    EXPECT_TRUE(early.empty());
    EXPECT_TRUE(Indicator()->IsOn());
    EXPECT_FALSE(checkPoint.IsFinish());
    EXPECT_EQ(jingles->GetSoundCount(), 0u);

    // 50 - 45.1 = 4.9 units away on the level. With the height counted the distance to the sent
    // point would be about 7.7, so arriving here shows that only the horizontal distance matters.
    Place({45.1f, 6.0f, 50.0f});
    const std::vector<RwV3d> off = OffNotices([this] { Run(avatar, 1, 0.05f); });
    ASSERT_EQ(off.size(), 1u);
    EXPECT_FLOAT_EQ(off[0].x, 50.0f);
    EXPECT_FLOAT_EQ(off[0].z, 50.0f);
    EXPECT_EQ(jingles->GetSoundCount(), 1u) << "the check-point sound in channel group 1";
    EXPECT_FALSE(Indicator()->IsOn());
    EXPECT_EQ(Live(kArrow), nullptr);
    EXPECT_EQ(Live(kMark), nullptr);
    EXPECT_TRUE(checkPoint.IsFinish());

    // The avatar still stands within 5 units during these three frames, so an indicator that kept
    // testing the distance would announce and sound again.
    const std::vector<RwV3d> later = OffNotices([this] { Run(avatar, 3, 0.05f); });
    EXPECT_TRUE(later.empty()) << "an indicator that is off stays quiet";
    EXPECT_EQ(jingles->GetSoundCount(), 1u);
}

// A world change hides the indicator when its first field is set; a
// time-machine stage only at its states 10 and 11.
TEST_F(DirectorIndicateTest, AWorldChangeOrTheEndOfAStageTakesTheIndicatorDown)
{
    struct Row {
        const char* what;
        void (*raise)();
        bool hides;
    };
    // The rows sit on both sides of each limit: 0 and 1 for the world change, 9 against 10 and 11
    // for the stage.
    const Row rows[] = {
        {"world change 0", [] { CQelSLEventGenerator::WorldChange(0); }, false},
        {"world change 1", [] { CQelSLEventGenerator::WorldChange(1); }, true},
        {"stage state 9", [] { CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TIME_MACHINE, 9); }, false},
        {"stage state 10", [] { CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TIME_MACHINE, 10); }, true},
        {"stage state 11", [] { CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TIME_MACHINE, 11); }, true},
    };
    // Each row switches the indicator on first and off last, so no row depends on what the one
    // before it left behind.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Direction(1, {50.0f, 0.0f, 50.0f});
        ASSERT_NE(Live(kMark), nullptr);
        row.raise();
        EXPECT_EQ(Indicator()->IsOn() == 0, row.hides);
        EXPECT_EQ(Live(kArrow) == nullptr, row.hides);
        EXPECT_EQ(Live(kMark) == nullptr, row.hides);
        // Mode 0 needs no real point. After the rows that hide nothing this is what removes the
        // mark; after the others it reaches an indicator already off and must change nothing.
        Direction(0, {});
        EXPECT_EQ(Live(kMark), nullptr) << "the server's off notice";
    }
}

TEST_F(DirectorIndicateTest, WithoutACharacterTheArrowIsNeverMadeAndUpdateDoesNothing)
{
    CVYRDirectorIndicate alone(nullptr);
    EXPECT_EQ(alone.Create(), 0);
    // The message points at this local, so it has to live until HandleEvents returns.
    SQelEventDirectionNfy on{1, {50.0f, 0.0f, 50.0f}};
    RWS::CMsg msg(g_EventDirectionNfy, &on);
    alone.HandleEvents(msg);
    EXPECT_EQ(alone.GetArrow(), nullptr);
    // The mark needs only the point and the ground, so it is made even here, while the arrow needs
    // a character to stand at.
    EXPECT_NE(alone.GetTargetMark(), nullptr);
    EXPECT_EQ(alone.Update(0.05f), 0);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, kArrow), 0);
}

} // namespace
