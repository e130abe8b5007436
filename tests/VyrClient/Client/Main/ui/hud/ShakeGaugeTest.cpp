// The knock-down shake gauge: the knock-down opens it, changes of direction
// fill it (quicker ones more), a full gauge asks to get up once four seconds
// have passed, and it closes by itself after eight or on the wake-up.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/CInterfaceShakeGui.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CFlash.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/guiscript/FlashMovieWriter.h"

namespace {

// Drives the knock-down gauge one frame at a time: a test raises the knock-down or wake-up event,
// then Frame moves CMouse::m_nX and hands the gauge a chosen time step, so neither a real clock
// nor a real mouse takes part. SetUp registers the gauge with the dialog manager as dialog 32 and
// points the global packet generator at a recording sender. What the gauge asks of the server is
// therefore read back from `sender`, which Releases counts. TearDown undoes these steps while the
// members they point to still exist.
class ShakeGaugeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The page has to be written before Create, which builds the gauge from it.
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteInterfaceShake("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The global keeps a bare pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture goes away.
        global->SetGamePacketGenerator(&game);
        // The cursor position is static and would otherwise carry over from the test before.
        CMouse::m_nX = 500;
        ASSERT_TRUE(shake.Create());
        Manager()->RegistDialog(32, &shake, &CInterfaceShakeGui::SwitchDialog);
    }
    void TearDown() override
    {
        Manager()->UnRegistDialog(32);
        shake.Destroy();
        global->SetGamePacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }
    // One frame with the cursor moved by `dx`.
    void Frame(int dx, float seconds)
    {
        // The cursor moves before Update, so the gauge sees the move within the same frame and
        // times it with `seconds` included.
        CMouse::m_nX += dx;
        shake.Update(seconds);
    }
    int Releases() const
    {
        int n = 0;
        // The opcode is the first two bytes, low byte first: 4243 arrives as 147 and 16, since 147
        // + 16 * 256 = 4243. The size test comes first so that a shorter packet is never indexed.
        for (const auto& p : sender.packets)
            n += p.size() >= 2 && (p[0] | p[1] << 8) == 4243;
        return n;
    }

    // Declared before `game`, which holds its address: members are destroyed in reverse order, so
    // the sender outlives the generator.
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CInterfaceShakeGui shake{"InterfaceShakeGui"};
};

TEST_F(ShakeGaugeTest, QuickerChangesOfDirectionFillMoreAndOnlyTheExpectedDirectionCounts)
{
    CQelSLEventGenerator::KnockDownNfy();
    ASSERT_TRUE(shake.IsShow());
    EXPECT_EQ(shake.GetTrackMax(), 20) << "the range of the page's gauge";
    // Timed from the opening: 0.2 s, then 0.4 s, then 0.6 s between counted moves.
    Frame(-5, 0.2f);
    // A change of direction 0.2 s after the opening is worth three points.
    EXPECT_EQ(shake.GetTrackValue(), 3);
    Frame(-5, 0.1f);
    EXPECT_EQ(shake.GetTrackValue(), 3) << "a second move to the left counts once";
    Frame(+5, 0.3f);
    // The ignored move did not restart the timing: 0.1 + 0.3 gives 0.4 s since the last counted
    // move, worth two points, so 3 + 2 = 5.
    EXPECT_EQ(shake.GetTrackValue(), 5);
    Frame(0, 0.3f);
    Frame(-1, 0.3f);
    // The still frame only adds time: 0.3 + 0.3 gives 0.6 s, worth one point, and a single pixel
    // is enough to count as a move.
    EXPECT_EQ(shake.GetTrackValue(), 6);
    // Quick shaking to the top: never past the gauge's maximum.
    for (int i = 0; i < 20; ++i)
        Frame(i % 2 ? -8 : 8, 0.05f);
    // The loop begins to the right because the last counted move went left. Even at one point a
    // move, twenty moves would lead from 6 to 26, so 20 shows the cap.
    EXPECT_EQ(shake.GetTrackValue(), 20);
    EXPECT_TRUE(shake.IsComplete());
}

TEST_F(ShakeGaugeTest, AFullGaugeAsksToGetUpOnceFourSecondsHavePassed)
{
    CQelSLEventGenerator::KnockDownNfy();
    for (int i = 0; i < 10; ++i)
        Frame(i % 2 ? 8 : -8, 0.1f);
    EXPECT_TRUE(shake.IsComplete()) << "full within a second";
    float t = 1.0f;
    // Stops at t = 3.75, so that the single frame after the checks is the one that reaches four
    // seconds.
    while (t + 0.25f < 4.0f) {
        Frame(0, 0.25f);
        t += 0.25f;
    }
    EXPECT_EQ(Releases(), 0) << "not before four seconds";
    EXPECT_TRUE(shake.IsShow());
    Frame(0, 0.25f);
    EXPECT_EQ(Releases(), 1);
    EXPECT_FALSE(shake.IsShow());
    EXPECT_EQ(sender.packets.back().size(), 2u) << "the opcode alone";
}

TEST_F(ShakeGaugeTest, ItClosesAfterEightSecondsOrOnTheWakeUpAndSendsNothingUnfilled)
{
    CQelSLEventGenerator::KnockDownWakeUpNfy();
    EXPECT_FALSE(shake.IsShow()) << "a wake-up while closed does nothing";
    CQelSLEventGenerator::KnockDownNfy();
    // Forty quarter seconds make ten, well past the limit of eight, and the cursor never moves, so
    // the gauge stays unfilled.
    for (int i = 0; i < 40; ++i)
        Frame(0, 0.25f);
    EXPECT_FALSE(shake.IsShow());
    EXPECT_EQ(Releases(), 0);
    CQelSLEventGenerator::KnockDownNfy();
    ASSERT_TRUE(shake.IsShow());
    EXPECT_EQ(shake.GetTrackValue(), 0) << "each opening starts empty";
    CQelSLEventGenerator::KnockDownWakeUpNfy();
    EXPECT_FALSE(shake.IsShow());
}

TEST_F(ShakeGaugeTest, EachOpeningRestartsTheMovieFromItsFirstFrame)
{
    // Four frames of a quarter of a second each.
    vyr_guiscript::FlashMovieWriter writer(80, 50, 4.0f);
    writer.AddImage(200, 200, 200);
    // All four frames show picture 0, because only the frame number is looked at.
    ASSERT_TRUE(writer.Map({0, 0, 0, 0}).Write("flash_cuadros/shake_test"));
    auto* movie = dynamic_cast<gui::CFlash*>(shake.GetComponent("flaMouseBack"));
    ASSERT_NE(movie, nullptr);
    // Loaded into the page's own widget, so that the gauge runs a movie whose frame length the
    // test knows.
    ASSERT_TRUE(movie->Load("shake_test.swf", 0));
    CQelSLEventGenerator::KnockDownNfy();
    Frame(0, 0.3f);
    EXPECT_EQ(movie->GetCurrentFrame(), 1) << "a twentieth of a second into its second frame";
    CQelSLEventGenerator::KnockDownWakeUpNfy();
    CQelSLEventGenerator::KnockDownNfy();
    EXPECT_EQ(movie->GetCurrentFrame(), 0);
    EXPECT_TRUE(movie->IsPlayMovie());
    // 0.22 s is just short of one frame. Had the 0.05 s from the last opening been kept, the sum
    // of 0.27 s would have reached frame 1.
    Frame(0, 0.22f);
    EXPECT_EQ(movie->GetCurrentFrame(), 0) << "the time left over from the last opening is not kept";
}

} // namespace
