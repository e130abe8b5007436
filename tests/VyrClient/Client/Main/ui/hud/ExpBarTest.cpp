// The experience bar: the gauge follows the avatar's attributes, the tooltip
// tells the values, and each gain floats up after its turn in the queue.
#include <algorithm>

#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/hud/CExpGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CProgressBar.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"

namespace {

// Follows experience along its two ways into the bar. Attribute changes reach the gauge and an
// open tooltip through object update events, while gains from UpdateExp() become effects that wait
// in a queue until bar.Update() has counted enough time. SetUp prepares the pages, the layout, the
// info window manager and the avatar before it creates the bar. TearDown destroys the bar first,
// while all of these still exist.
class ExpBarTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteExpBar("."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf");
        CInfoWndManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_TRUE(bar.Create());
    }
    void TearDown() override
    {
        bar.Destroy();
        world.reset();
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // The cast is unchecked: pgbExp has to be a progress bar in the written layout.
    gui::CProgressBar* Gauge() { return static_cast<gui::CProgressBar*>(bar.GetComponent("pgbExp")); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CExpGui bar{"ExpGui"};
};

TEST_F(ExpBarTest, TheGaugeAndAnOpenTooltipFollowTheAvatarsAttributes)
{
    CDisplayStringManager::GetInstance()->AddString(0, "DST_EXP_INFO", L"Experiencia %u / %u");
    Logic_SetMaxExp(world->avatar, 1000);
    Logic_SetExp(world->avatar, 250);
    EXPECT_EQ(Gauge()->GetPos(), 250);
    auto* attr = static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
    // Writing the field directly announces nothing, unlike Logic_SetExp above, after which the
    // gauge had already moved. The gauge can thus reach 400 through an update event alone.
    attr->m_uiExp = 400;
    // The avatar is object 70 and its attributes are kind 1. Each of these two events gets one of
    // the numbers wrong, so neither may move the gauge.
    CQelSLEventGenerator::SobInfoUpdate(71, 1, 0);
    CQelSLEventGenerator::SobInfoUpdate(70, 2, 0);
    EXPECT_EQ(Gauge()->GetPos(), 250) << "another object, or not the attributes";
    CQelSLEventGenerator::SobInfoUpdate(70, 1, 0);
    EXPECT_EQ(Gauge()->GetPos(), 400);
    // Puts the value back to 250 for the tooltip text checked next.
    Logic_SetExp(world->avatar, 250);

    bar.OnMouseEnter(nullptr);
    EXPECT_EQ(bar.GetInfoText(), L"Experiencia 250 / 1000");
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetInfoWndState(), 13);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), 2);
    Logic_SetExp(world->avatar, 600);
    CQelSLEventGenerator::SobInfoUpdate(70, 1, 0);
    EXPECT_EQ(bar.GetInfoText(), L"Experiencia 600 / 1000") << "the open tooltip is refreshed";
    // A maximum of 0 means there is no next level to count towards, so the tooltip shows a fixed
    // text in place of the two numbers.
    Logic_SetMaxExp(world->avatar, 0);
    bar.SetExpInfoWnd();
    EXPECT_EQ(bar.GetInfoText(), L"MAX EXP");
    bar.OnMouseLeave(nullptr);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), 255);
}

// The bar stands before the avatar: the avatar's creation from the server's information fills it by the
// first frame.
TEST_F(ExpBarTest, TheAvatarsCreationFillsTheGaugeBeforeTheFirstFrame)
{
    world.reset();
    // The gauge is emptied while no avatar exists, so the 250 read at the end has to come from the
    // new avatar and cannot be left over.
    Gauge()->SetPos(0);
    // The callback fills in the server's record before the avatar is made from it. The test sends
    // no update event of its own afterwards.
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        info.sCharPf.dwExp = 250;
        info.sCharPf.dwMaxExp = 1000;
    });
    CQelPLGuiManager::GetInstance()->Update(0.016f);
    // Both start values differ from the expected 0 and 1000, so the checks fail unless GetRange()
    // really sets them.
    int min = -1, max = 0;
    Gauge()->GetRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 1000);
    EXPECT_EQ(Gauge()->GetPos(), 250);
}

TEST_F(ExpBarTest, GainsInOneFrameFloatUpTwoTwoAndAHalfAndThreeSecondsLaterEachWithItsNotice)
{
    LoadTexts({{"DST_NOTIFY_GAIN_EXP", L"Experiencia %d"}, {"DST_NOTIFY_GAIN_EXP_AND_BONUS", L"Experiencia %d + %d"}});
    sltest::Recorder chat({&g_EventSayMessage});
    std::vector<std::wstring> said;
    chat.onMessage = [&](RWS::CMsg& msg) {
        said.push_back(static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage);
    };
    CVyrEventGenerator::UpdateExp(10, 10, 0);
    // The total comes first, then its two parts: 20 is 15 plus a bonus of 5. The other two gains
    // have no bonus and use the plain text.
    CVyrEventGenerator::UpdateExp(20, 15, 5);
    CVyrEventGenerator::UpdateExp(30, 30, 0);
    // All three are queued at once, before any time has passed; the bar's updates alone decide
    // when each one starts.
    ASSERT_EQ(bar.GetEffects().size(), 3u);
    std::vector<float> starts;
    Logic_PlayGUISound("");
    // Sixteen frames of 0.25 cover exactly 4 seconds. The last gain starts at 3.0 and lives for
    // one second, so the queue is empty on the final frame. Quarters are exact in binary, which
    // lets the start times be compared without a tolerance.
    for (int frame = 1; frame <= 16; ++frame) {
        bar.Update(0.25f);
        if (Logic_GetLastGUISound() == "System\\SYSTEM_Exp_Get.wav") {
            starts.push_back(frame * 0.25f);
            // The name of the last sound is replaced after each find, so one start is not counted
            // again in the following frames.
            Logic_PlayGUISound("");
        }
    }
    EXPECT_EQ(starts, (std::vector<float>{2.0f, 2.5f, 3.0f}));
    ASSERT_EQ(said.size(), 3u) << "each gain its notice";
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::wstring& line) { return line.find(L" + ") != std::wstring::npos; }),
              1)
        << "the one with a bonus";
    EXPECT_EQ(bar.GetEffects().size(), 0u) << "each ended a second after it started";
}

TEST_F(ExpBarTest, AnEffectRisesGrowsLeftwardAndFollowsAResizeWithoutStartingAgain)
{
    CVyrEventGenerator::UpdateExp(10, 10, 0);
    // This reference points into the bar's queue and holds while the effect is alive. The test
    // uses 2.5 of its 3 seconds, the wait included.
    CExpEffect& effect = *bar.GetEffects().front();
    const CRectangle screen = bar.GetRoot()->GetScreenRect();
    EXPECT_EQ(effect.GetLabelX(), screen.left + 200);
    EXPECT_EQ(effect.GetStartY(), screen.bottom - 24);
    // The first update uses up the two-second wait and starts the effect; the second brings it to
    // the middle of its one-second life.
    bar.Update(2.0f);
    bar.Update(0.5f);
    const int width = effect.GetLabel().GetWidth();
    // The label is 48 wide at its normal size and would reach 72 at 1.5 times. Half way the factor
    // is 1.25, which gives 60.
    EXPECT_EQ(width, 48 + 12) << "half way to 1.5 times";
    // With the right edge held in place, the 12 extra pixels all go to the left.
    EXPECT_EQ(effect.GetLabel().GetRect().right, effect.GetLabelX() + 48) << "a fixed right edge";
    // More than 50 pixels are already covered at half time, since the rise slows down towards its
    // end.
    EXPECT_LT(effect.GetLabel().GetRect().top, effect.GetStartY() - 50) << "fast at first";

    bar.SetPosition(100, 600);
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    // The resize message makes the running effect take up the bar's new place: 100 plus the same
    // offset of 200 gives 300. No time passes in between, so a timer other than 0.5 would mean
    // that the effect had been started afresh.
    RWS::_SendMsg(msg);
    EXPECT_EQ(effect.GetLabelX(), 300);
    EXPECT_FLOAT_EQ(effect.GetTimer(), 0.5f) << "not started again";
}

} // namespace
