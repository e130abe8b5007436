// The avatar's controller: the straight movement of a right drag, and its
// links taken and freed with its life.
#include "VyrClient/Client/Main/logic/CAvatarController.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/logic/CVyrCursorLink.h"
#include "VyrClient/Client/Main/logic/CVyrUIConfigLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/QelCoreApi.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AvatarControllerStraightMove, TheKeysOfARightDragMoveStraightAlongTheCamera)
{
    // The index is the held move code and the value is the straight direction. Codes 13 and 14,
    // which the action map gives for W+A and W+D, both become plain forward, 1; the sideways part
    // comes from the turn checked below.
    const std::uint8_t expected[21] = {0, 1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 3, 4, 1, 1, 2, 2, 3, 3, 4, 4};
    for (std::uint32_t flags = 0; flags <= 20; ++flags)
        EXPECT_EQ(CAvatarController::StraightMoveFlags(flags), expected[flags]) << flags;
    // Codes past the table fall back to 1, while code 0 stays 0 and moves nothing.
    EXPECT_EQ(CAvatarController::StraightMoveFlags(21), 1);
    EXPECT_EQ(CAvatarController::StraightMoveFlags(200), 1);
    // With the camera at 30 degrees, 13 and 16 add 45 to give 75, while 14 and 15 take 45 away to
    // give -15. Codes 1 and 3 keep the camera's own angle.
    const struct {
        std::uint32_t flags;
        float angle;
    } angles[] = {{1, 30.0f}, {13, 75.0f}, {16, 75.0f}, {14, -15.0f}, {15, -15.0f}, {3, 30.0f}};
    for (const auto& row : angles)
        EXPECT_FLOAT_EQ(CAvatarController::CalcAvatarStraightRotate(row.flags, 30.0f), row.angle) << row.flags;
}

TEST(AvatarControllerAirJump, ATakeOffKeepsTheWayHeldOrClimbs)
{
    // Codes 1 to 4 become 6 to 9, and the pairs from 21 to 28 fold onto the same four ways. Codes
    // 20 and 29 sit just outside that range and get 5, as does 0 with nothing held.
    const std::pair<std::uint8_t, std::uint8_t> ways[] = {{1, 6},  {2, 7},  {3, 8},  {4, 9},  {5, 5},  {20, 5},
                                                          {21, 8}, {22, 8}, {23, 9}, {24, 9}, {25, 6}, {26, 6},
                                                          {27, 7}, {28, 7}, {0, 5},  {29, 5}};
    for (const auto& [held, flies] : ways)
        EXPECT_EQ(CAvatarController::AirJumpMoveFlags(held), flies) << int(held);
}

struct AutoRunCalls {
    int count = 0;
    int AutoRun() { return ++count; }
};

class AvatarControllerTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        // The tick event is registered before the map is created and removed after the map is
        // destroyed, so it exists for the map's whole life.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        map.Create();
    }
    void TearDown() override
    {
        map.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    CInputActionMap map;
};

TEST_F(AvatarControllerTest, ADestroyedControllerLeavesNoCallbackBehind)
{
    {
        // The inner block ends the controller's life before any input is sent, so a callback left
        // behind would point at an object that no longer exists.
        CAvatarController controller;
        ASSERT_TRUE(controller.Create());
        EXPECT_EQ(CAvatarController::MovilMoveFlags(), 0);
        controller.Destroy();
    }
    // The slots are free again: a new owner links them without complaint and
    // the keys reach it, not the controller that is gone.
    AutoRunCalls calls;
    map.LinkAutoRun(&calls, &AutoRunCalls::AutoRun);
    map.InjectAction(6, 1); // the auto-run action, called on its release
    map.InjectAction(6, 0);
    // The wheel and W have no listener of their own here. They are sent to show that input
    // handling gets through them without reaching the old controller, and the auto-run count must
    // stay at 1.
    CInputHandler::GetInstance()->MouseWheelHandler(0, 120, 10, 10);
    CInputHandler::GetInstance()->KeyDownHandler('W', 1);
    CInputHandler::GetInstance()->KeyUpHandler('W', 1);
    EXPECT_EQ(calls.count, 1);
    // The counter is a local that dies before TearDown destroys the map, so its link is taken out
    // first.
    map.UnLinkAutoRun();
}

TEST_F(AvatarControllerTest, AWorldChangeForgetsTheHeldKeysSoTheirReleaseRaisesNothingStale)
{
    CAvatarController controller;
    ASSERT_TRUE(controller.Create());
    // Recording starts after Create, so it holds just what the world change raises.
    sltest::Recorder raised({&g_EventKeyboardMove, &g_EventKeyboardMoveStop});
    SQelEventWorldChange change{};
    RWS::CMsg msg(g_EventWorldChange, &change);
    controller.HandleEvents(msg);
    EXPECT_EQ(controller.GetMoveFlags(), 0);
    EXPECT_FALSE(controller.IsAutoRun());
    EXPECT_FALSE(controller.IsRightDrag());
    EXPECT_TRUE(raised.got.empty()) << "without an avatar no key moves anything";
    controller.Destroy();
}

// F11 reads the interface configuration again, for every player; other keys do not.
TEST_F(AvatarControllerTest, TheReloadKeyReadsTheInterfaceConfigurationAgain)
{
    // A lambda without captures can reach a static local. The count is set back to zero because a
    // static keeps its value if the test runs again in the same process.
    static int reloads = 0;
    reloads = 0;
    CVyrUIConfigLink::Link([] { return ++reloads > 0; });
    CAvatarController controller;
    ASSERT_TRUE(controller.Create());
    // The keys are F11, F10, F12, W and F11 again. Two of the five presses reload, and the release
    // that follows must not add a third.
    for (unsigned key : {0x7Au, 0x79u, 0x7Bu, unsigned('W'), 0x7Au})
        CInputHandler::GetInstance()->KeyDownHandler(key, 1);
    CInputHandler::GetInstance()->KeyUpHandler(0x7A, 1);
    EXPECT_EQ(reloads, 2);
    controller.Destroy();
    CVyrUIConfigLink::UnLink();
    EXPECT_FALSE(CVyrUIConfigLink::Reflash()) << "unlinked, nothing is read";
}

// The cursor hears what lies under the pointer once a frame, and nothing while the interface has the pointer.
TEST_F(AvatarControllerTest, TheCursorHearsThePickEveryFrameAndNothingWhileTheInterfaceHasThePointer)
{
    static std::vector<sWorldPickInfo_for_Cursor> told;
    static bool guiFocus = false;
    told.clear();
    CVyrCursorLink::Link(
        {[](float, sWorldPickInfo_for_Cursor* pick) { told.push_back(*pick); }, [] { return guiFocus; }});
    CAvatarController controller;
    ASSERT_TRUE(controller.Create());
    // The pointer goes from the world to the interface and back, four frames each time.
    for (bool focus : {false, true, false}) {
        guiFocus = focus;
        for (int frame = 0; frame < 4; ++frame)
            controller.Update(0.05f);
    }
    // Three rounds of four frames give 12 calls. The cursor is still called while the interface
    // has the pointer, but with an empty pick, so a frame without a call would fail here.
    ASSERT_EQ(told.size(), 12u);
    for (const sWorldPickInfo_for_Cursor& pick : told) {
        EXPECT_EQ(pick.bWorldPick, 0) << "no world to pick here";
        EXPECT_EQ(pick.pSobObj, nullptr);
    }
    controller.Destroy();
    CVyrCursorLink::UnLink();
}

} // namespace
