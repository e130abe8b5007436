// The backboard, number display, name notice, object click marker, icon drag,
// placement functions and the cursor rules.
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "gui/core/CGuiRenderer.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Client/Main/ui/framework/CNameNotifyGui.h"
#include "VyrClient/Client/Main/logic/VyrNameNotify.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CObjectClickGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundManager.h"
#include "tools/audio/WaveWriter.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"

#include <cmath>
#include <filesystem>
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "gui/widgets/CDialog.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"

namespace {

// Adds nothing to its base; it only gives the tests their own suite name. They rely on the base
// for a ready GUI manager and for a 1024 by 768 screen, which the position sums below assume.
class SmallDialogsTest : public dlgtest::GuiFixture
{};

// Follows one board through opening, colour and alpha messages, closing and reopening. The point
// is that colour and alpha set by message last only for one showing: reopening brings back black
// at 150.
TEST_F(SmallDialogsTest, BackboardReopensBlackAtAlpha150)
{
    // The dialog script goes to the working directory first, so that Create has something to load.
    // ASSERT stops the test here if it cannot be written.
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
    CBackboardGui board("Backboard");
    ASSERT_EQ(board.Create(), 1);
    EXPECT_FALSE(board.IsShow());
    EXPECT_EQ(board.GetRoot()->GetPriority(), 44999);
    EXPECT_EQ(board.GetBoard().GetAlpha(), 150);
    board.SwitchDialog(true);
    // The first field of the message picks what the bytes mean. 0 sets the colour from all three
    // bytes, 1 sets the alpha from the first byte alone, and another value such as 2 is ignored,
    // which is why red stays 10 and alpha 200 after the third message.
    SVyrEventBackboard colour{0, {10, 20, 30}};
    RWS::CMsg m1(g_EventBackboard, &colour);
    RWS::_SendMsg(m1);
    SVyrEventBackboard alpha{1, {200, 0, 0}};
    RWS::CMsg m2(g_EventBackboard, &alpha);
    RWS::_SendMsg(m2);
    SVyrEventBackboard other{2, {1, 1, 1}};
    RWS::CMsg m3(g_EventBackboard, &other);
    RWS::_SendMsg(m3);
    EXPECT_EQ(board.GetBoard().GetDrawPlane().uRed, 10);
    EXPECT_EQ(board.GetBoard().GetAlpha(), 200);
    board.SwitchDialog(false);
    board.SwitchDialog(true);
    EXPECT_EQ(board.GetBoard().GetDrawPlane().uRed, 0);
    EXPECT_EQ(board.GetBoard().GetAlpha(), 150);
    // Its alpha is the board's own: the root keeps its alpha.
    EXPECT_EQ(board.GetRoot()->GetAlpha(), 255);
    // The board is closed before the resize on purpose: a hidden board must still take the new
    // screen size, or it would cover only the old area when next opened.
    board.SwitchDialog(false);
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg m4(g_EventResize, &resize);
    RWS::_SendMsg(m4);
    EXPECT_EQ(board.GetBoard().GetRect(), CRectangle(0, 0, 1280, 720));
    board.Destroy();
}

// Gives the glyphs a fixed size of 10 by 20 without loading pictures, so the expected widths can
// be worked out by hand.
void NumberGlyphs(CNumberGui& n)
{
    for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i)
        n.Glyph(i).SetRectWH(0, 0, 10, 20);
}

// Runs each number through a fresh control and checks two separate results: how many real digits
// were found, and how wide the drawn row is once zeros and a sign are added.
TEST(NumberGuiTest, DigitsSignsAndLeadingZeros)
{
    // The digit count leaves out padding zeros and the sign, while the width includes them. For n
    // glyphs the width is 10n + 2(n - 1), since the gap stands only between glyphs: 7 with a
    // minimum of 3 has one digit but draws three glyphs, 30 + 4 = 34.
    struct Case {
        long long number;
        unsigned char sign;
        unsigned char minimum;
        int digits;
        int width; // glyphs 10 wide, gap 2
    };
    // The rows show the sign modes. Mode 0 draws no sign for the numbers given, mode 1 draws one
    // for -5 but not for 5, and mode 2 draws one for 5 but not for -5. Zero in mode 3 gets none,
    // so its width is one glyph, 10. The longest row, -9999999999, is ten digits and a sign: 110 +
    // 20 = 130.
    const Case cases[] = {
        {0, 3, 1, 1, 10},
        {7, 0, 3, 1, 34},
        {1234, 0, 3, 4, 46},
        {-5, 1, 1, 1, 22},
        {5, 1, 1, 1, 10},
        {5, 2, 1, 1, 22},
        {-5, 2, 1, 1, 10},
        {4294967294LL, 0, 1, 10, 118},
        {-9999999999LL, 1, 1, 10, 130},
        {-12345678901LL, 1, 1, 0, 22}, // beyond ten digits: no digits, only the sign and the zeros
        {4294967296LL, 2, 3, 0, 46},   // above the range: only zeros and the plus sign
    };
    for (const Case& c : cases) {
        CNumberGui n;
        NumberGlyphs(n);
        n.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 2, c.sign, c.minimum);
        n.SetNumber(c.number);
        EXPECT_EQ(n.GetDigitCount(), c.digits) << c.number;
        EXPECT_EQ(n.GetWidth(), c.width) << c.number;
    }
    // The no-number value is not the same as 0. Even with a minimum of one digit it draws no
    // padding zero, so both width and height are 0.
    CNumberGui none;
    NumberGlyphs(none);
    none.Create(0, 0, 2, 0, 1);
    none.SetNumber(CNumberGui::kNoNumber);
    EXPECT_EQ(none.GetWidth(), 0);
    EXPECT_EQ(none.GetHeight(), 0);
}

// Checks in turn the alignment, a single control's zoom, and the helper that zooms several
// controls one after another.
TEST(NumberGuiTest, AlignmentEffectAndZoomHelper)
{
    CNumberGui n;
    for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i)
        n.Glyph(i).SetRectWH(0, 0, 20, 20);
    // The position is an anchor, not the left edge. Two glyphs of 20 with no gap are 40 wide, so
    // right alignment at 100 puts the left edge at 60, and centring, below, puts it at 100 - 20 =
    // 80.
    n.Create(CNumberGui::NVD_RIGHT, CNumberGui::NVD_TOP, 0, 0, 1);
    n.SetNumber(12);
    n.SetPosition(100, 50);
    EXPECT_EQ(n.GetScreenRect().left, 60);
    CNumberGui c;
    for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i)
        c.Glyph(i).SetRectWH(0, 0, 20, 20);
    c.Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_TOP, 0, 0, 1);
    c.SetNumber(12);
    c.SetPosition(100, 50);
    EXPECT_EQ(c.GetScreenRect().left, 80);

    int ended = 0;
    n.SetEndCallback([&] { ++ended; });
    // An effect whose start and end rates are equal, or whose start rate is negative, is refused
    // and the control stays idle. The end callback must not run for these; the count of 1 checked
    // later covers them too.
    n.EffectRate(1, 1, 0.5f);
    EXPECT_FALSE(n.IsEffectActive());
    n.EffectRate(-1, 1, 0.5f);
    EXPECT_FALSE(n.IsEffectActive());
    // The rate falls from 2 to 1 in 0.5 s, which is 2 per second. Steps of 0.2 s give 1.6 and 1.2;
    // the third would reach 0.8 but is held at the end rate 1.0, and the callback runs once.
    n.EffectRate(2, 1, 0.5f);
    std::vector<float> rates;
    for (int i = 0; i < 3; ++i) {
        n.Update(0.2f);
        rates.push_back(n.GetRate());
    }
    EXPECT_NEAR(rates[0], 1.6f, 1e-5);
    EXPECT_NEAR(rates[1], 1.2f, 1e-5);
    EXPECT_NEAR(rates[2], 1.0f, 1e-5);
    EXPECT_EQ(ended, 1);
    // A duration of 0 goes straight to the end rate.
    n.EffectRate(3, 1.5f, 0.0f);
    n.Update(0.1f);
    EXPECT_FLOAT_EQ(n.GetRate(), 1.5f);

    // Both controls get the same glyph size and the same effect, so any difference between their
    // rates comes from their place in the helper's queue.
    CNumberGui a, b;
    for (CNumberGui* g : {&a, &b})
        for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i)
            g->Glyph(i).SetRectWH(0, 0, 20, 20);
    CNumberGui_ZoomHelper zoom;
    // A null control is refused, and so are the rate pairs that EffectRate refuses. Neither may
    // take a place in the queue, because the timing below counts on exactly two entries.
    EXPECT_FALSE(zoom.AddNumberGui(nullptr, 2, 1, 0.5f));
    EXPECT_FALSE(zoom.AddNumberGui(&a, 1, 1, 0.5f));
    EXPECT_FALSE(zoom.AddNumberGui(&a, -1, 1, 0.5f));
    ASSERT_TRUE(zoom.AddNumberGui(&a, 2, 1, 0.5f));
    ASSERT_TRUE(zoom.AddNumberGui(&b, 2, 1, 0.5f));
    int done = 0;
    zoom.SetEndCallback([&] { ++done; });
    // From here the list is closed to additions. The first entry takes 0.5 s, two updates of 0.25
    // s, and only then does the second begin; until its turn it keeps rate 1 and not its start
    // rate of 2.
    zoom.Play(1);
    EXPECT_FALSE(zoom.AddNumberGui(&b, 2, 1, 0.5f)) << "refused while playing";
    zoom.Update(0.25f);
    zoom.Update(0.25f);
    EXPECT_FLOAT_EQ(a.GetRate(), 1.0f);
    EXPECT_FLOAT_EQ(b.GetRate(), 1.0f) << "the second waits: its natural rate";
    // The second control's zoom is now half over: 2 - 0.25 / 0.5 = 1.5.
    zoom.Update(0.25f);
    EXPECT_FLOAT_EQ(b.GetRate(), 1.5f);
    // This update brings the second zoom to its end, yet the helper reports nothing. The end
    // callback comes one update later, so code that waits for it must keep calling Update after
    // the last number has settled.
    zoom.Update(0.25f);
    EXPECT_EQ(done, 0);
    zoom.Update(0.25f);
    EXPECT_EQ(done, 1);
}

// Drives the banner only through the notice event and the manager's updates, as in play, and
// follows it until it hides itself.
TEST_F(SmallDialogsTest, NameNoticeFadesInStaysAndFadesOut)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteNameNotify("."));
    auto* banner = new CNameNotifyGui("NameNotifyGui");
    ASSERT_TRUE(banner->Create());
    CQelPLGuiManager::GetInstance()->AddGui(banner);
    // The banner is 600 wide and centred, so its left edge is (1024 - 600) / 2 = 212. Its top is
    // 0.6 of the screen height cut down to a whole pixel: 460.8 becomes 460.
    EXPECT_EQ(banner->GetPosition().left, (1024 - 600) / 2);
    EXPECT_EQ(banner->GetPosition().top, static_cast<int>(0.6f * 768));
    CVyrEventGenerator::NameNotify(L"Ana says hello");
    EXPECT_TRUE(banner->IsShow());
    EXPECT_EQ(banner->GetTextBox()->GetText(), L"Ana says hello");
    auto* guis = CQelPLGuiManager::GetInstance();
    guis->Update(1.0f / 30);
    EXPECT_EQ(banner->GetTextBox()->GetAlpha(), 255);
    // 180 updates of 1/30 s make 6 s. By then the text has begun to fade but the banner still
    // shows; the 2 s that follow take it past the end of the fade.
    for (int i = 0; i < 5 * 30 + 30; ++i)
        guis->Update(1.0f / 30);
    EXPECT_TRUE(banner->IsShow());
    EXPECT_LT(banner->GetTextBox()->GetAlpha(), 255);
    for (int i = 0; i < 2 * 30; ++i)
        guis->Update(1.0f / 30);
    EXPECT_FALSE(banner->IsShow());
    // The banner hides itself without a message, and -1 here shows that the manager no longer
    // counts updates for it.
    EXPECT_EQ(guis->GetUpdateCount(banner), -1);
    // The resize arrives while the banner is hidden and must still move it: (1280 - 600) / 2 = 340
    // and 0.6 * 720 = 432.
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg m(g_EventResize, &resize);
    RWS::_SendMsg(m);
    EXPECT_EQ(banner->GetPosition().left, 340);
    EXPECT_EQ(banner->GetPosition().top, 432);
}

// The banner gives way to the open windows as the other notices do: a window that fills the screen
// hides it out of view below the screen's foot; closed, it is back at its own place.
TEST_F(SmallDialogsTest, NameNoticeHidesUnderAWindowThatLeavesItNoRoom)
{
    // The test loads real game fonts, so it is skipped, not failed, on a machine without them.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    ASSERT_TRUE(gui_test::LoadGameFonts());
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteNameNotify("."));
    auto* banner = new CNameNotifyGui("NameNotifyGui");
    ASSERT_TRUE(banner->Create());
    CQelPLGuiManager::GetInstance()->AddGui(banner);
    CVyrEventGenerator::NameNotify(L"Kael gana el duelo.");
    auto* guis = CQelPLGuiManager::GetInstance();
    guis->Update(1.0f / 30);
    // The banner's own place is recorded before a window is in the way, to compare with after the
    // window closes.
    const int own = banner->GetPosition().top;
    EXPECT_EQ(own, static_cast<int>(0.6f * 768));

    // Reports an opaque background, so that the window counts as one that covers what lies beneath
    // it. At 1024 by 768 it leaves no free strip for the banner.
    struct Opaque : dlgtest::PlainDialog {
        using PlainDialog::PlainDialog;
        bool PaintsOpaqueBack() const override { return true; }
    };
    dlgtest::WriteDialogPage("gui/Full.frm", 1024, 768);
    auto* full = new Opaque("Ventana", "gui\\Full.frm");
    ASSERT_EQ(full->Create(), 1);
    guis->AddGui(full);
    // The banner is moved during an update, not at the moment a window opens or closes, so each
    // change needs one update before its position is read.
    guis->Update(1.0f / 30);
    EXPECT_GE(banner->GetPosition().top, 768) << "under the window, out of view";
    full->Show(false);
    guis->Update(1.0f / 30);
    EXPECT_EQ(banner->GetPosition().top, own);
    // Its font goes with the fonts, before the windows do.
    banner->Destroy();
    gui::g_FontMgr.Terminate();
}

// Covers the marker's clock: the needle and the filled share are both worked out from the time
// left, which stops at 0.
TEST_F(SmallDialogsTest, ObjectClickTurnsItsNeedleBackOverTheTime)
{
    dlgtest::WriteDialogPage("gui/ObjectClick.frm", 54, 72);
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* marker = new CObjectClickGui();
    ASSERT_TRUE(marker->Create());
    CQelPLGuiManager::GetInstance()->AddGui(marker);
    // The time bar events reach the marker through the dialog manager, by this id and switch
    // function. Without the registration the event below would have no marker to show.
    CDialogManager::GetInstance()->RegistDialog(DIALOG_OBJECT_CLICK, marker, &CObjectClickGui::SwitchDialog);
    CQelSLEventGenerator::OperateObjectTimeBar(true, 3000);
    EXPECT_TRUE(marker->IsShow());
    // 15 updates of 0.1 s use 1.5 s of the 3 s. Half the time is left, so the needle stands at 180
    // degrees and the filled share is 0.5.
    for (int i = 0; i < 15; ++i)
        CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_NEAR(marker->GetNeedle().GetZRot(), 180.0f, 0.01f);
    EXPECT_NEAR(marker->GetFilled(), 0.5f, 1e-4);
    EXPECT_FALSE(marker->IsOnScreen()) << "no avatar: nothing to stand above";
    // These bring the total to 4.5 s, well past the 3 s given. The time left must stop at 0 and
    // the needle with it, rather than run on to negative values.
    for (int i = 0; i < 30; ++i)
        CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_FLOAT_EQ(marker->GetRemain(), 0.0f);
    EXPECT_FLOAT_EQ(marker->GetNeedle().GetZRot(), 0.0f);
    CQelSLEventGenerator::OperateObjectTimeBar(false, 0);
    EXPECT_FALSE(marker->IsShow());
    // The all-ones handle means that no sound is held; the hide has to give up the clock's handle
    // as well as the window.
    EXPECT_EQ(marker->GetSoundHandle(), 0xFFFFFFFFu);
    // A time of 0 stands at the end.
    CQelSLEventGenerator::OperateObjectTimeBar(true, 0);
    // A length of 0 leaves nothing to divide by, so the result must be the finished state: a
    // filled share of 1 and the needle at 0.
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_FLOAT_EQ(marker->GetFilled(), 1.0f);
    EXPECT_FLOAT_EQ(marker->GetNeedle().GetZRot(), 0.0f);
    CDialogManager::GetInstance()->UnRegistDialog(DIALOG_OBJECT_CLICK);
    CDialogManager::DestoryInstance();
}

// The clock loops while the marker shows and goes silent however the marker ends: by the hide
// message, by a show flag other than 1, or by its destruction while it shows.
TEST_F(SmallDialogsTest, ObjectClickClockStopsWhenTheMarkerEnds)
{
    // A short wave file is written under the name of the clock sound, so that the sound manager
    // can really play it and the channel group's count means something.
    std::filesystem::create_directories("sound/System");
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    ASSERT_TRUE(vyrtools::WriteWave("sound/System/GENERAL_Clock_Second.wav", spec));
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    ASSERT_TRUE(sounds->Init("sound\\"));
    CQelChannelGroup* interfaceSounds = sounds->GetChannelGroup(CHANNEL_GROUP_UI_SOUND);
    ASSERT_NE(interfaceSounds, nullptr);
    dlgtest::WriteDialogPage("gui/ObjectClick.frm", 54, 72);
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // The three ways in which the marker can end. The last case in the table hides a marker that
    // was never shown, which must do no harm and leave the count at 0.
    enum class End { Hide, ShowFlagTwo, Destroy };
    struct Case {
        const char* name;
        bool show; // a show message comes first
        End end;
    } cases[] = {
        {"hidden", true, End::Hide},
        {"show flag 2", true, End::ShowFlagTwo},
        {"destroyed while shown", true, End::Destroy},
        {"hidden while nothing shows", false, End::Hide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This marker is not handed to AddGui, so the loop has to destroy and delete it itself.
        auto* marker = new CObjectClickGui();
        ASSERT_TRUE(marker->Create());
        CDialogManager::GetInstance()->RegistDialog(DIALOG_OBJECT_CLICK, marker, &CObjectClickGui::SwitchDialog);
        if (c.show) {
            CQelSLEventGenerator::OperateObjectTimeBar(true, 3000);
            EXPECT_EQ(interfaceSounds->GetSoundCount(), 1u) << "the clock ticks while the marker shows";
            EXPECT_NE(marker->GetSoundHandle(), 0xFFFFFFFFu);
        }
        if (c.end == End::Hide) {
            CQelSLEventGenerator::OperateObjectTimeBar(false, 0);
        } else if (c.end == End::ShowFlagTwo) {
            // The flag of 2 is sent as a raw message because the helper function is called with
            // true or false. A flag other than 1 must end the showing, even though a time of 3000
            // comes with it.
            SQelEventOperateObjectTimeBar two{2, 3000};
            RWS::CMsg msg(g_EventOperateObjectTimeBar, &two);
            RWS::_SendMsg(msg);
        }
        // In the destroy case nothing has ended the marker yet, so it may still be showing here;
        // its check is the sound count after Destroy.
        if (c.end != End::Destroy) {
            EXPECT_FALSE(marker->IsShow());
        }
        // The registration goes before the marker does, so the dialog manager is not left with a
        // pointer to a deleted dialog when the next case registers its own.
        CDialogManager::GetInstance()->UnRegistDialog(DIALOG_OBJECT_CLICK);
        marker->Destroy();
        delete marker;
        EXPECT_EQ(interfaceSounds->GetSoundCount(), 0u) << "no clock left ticking";
    }
    CDialogManager::DestoryInstance();
    sounds->Release();
}

// The dial is swept, not drawn whole: a clock hand fills it sector by sector as the time runs,
// from the show message through the bridge's update list.
TEST_F(SmallDialogsTest, ObjectClickSweepsItsDialOverTheTime)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteObjectClick("."));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto* marker = new CObjectClickGui();
    ASSERT_TRUE(marker->Create());
    CQelPLGuiManager::GetInstance()->AddGui(marker);
    CDialogManager::GetInstance()->RegistDialog(DIALOG_OBJECT_CLICK, marker, &CObjectClickGui::SwitchDialog);
    // The expected sectors fit a dial of eight: the elapsed share times 8, rounded down and held
    // at 7. After 16 updates, 1.6 / 3 * 8 = 4.27 gives sector 4, and 40 updates run past the end
    // and stay in 7. A time of 0 stands in the last sector at once, without an update.
    struct Case {
        unsigned int ms;
        int steps; // updates of 0.1 s
        int sector; // the sector the hand stands in; those before it are filled
    } cases[] = {{3000, 0, 0}, {3000, 5, 1}, {3000, 16, 4}, {3000, 27, 7}, {3000, 40, 7}, {0, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ms << " ms after " << c.steps << " updates");
        CQelSLEventGenerator::OperateObjectTimeBar(true, c.ms);
        for (int i = 0; i < c.steps; ++i)
            CQelPLGuiManager::GetInstance()->Update(0.1f);
        const gui::CRadarEffect& dial = marker->GetDial();
        EXPECT_EQ(dial.m_nRunning, 1) << "the sweep runs while the marker shows";
        EXPECT_EQ(dial.m_nFill, 1) << "the sweep fills the dial";
        EXPECT_EQ(dial.m_nWidth, 54) << "the dial is the back circle";
        EXPECT_EQ(dial.m_nCurrent, c.sector);
        // Hiding between the cases makes the next show message start its sweep from the beginning,
        // so the rows do not depend on each other.
        CQelSLEventGenerator::OperateObjectTimeBar(false, 0);
    }
    CDialogManager::GetInstance()->UnRegistDialog(DIALOG_OBJECT_CLICK);
    CDialogManager::DestoryInstance();
}

// Separates what ends a drag from what does not. A put-down, a left click and the deletion of some
// other object leave the icon held; the deletion of the held object and a right click let it go.
TEST_F(SmallDialogsTest, IconDragDropsOnRightClickAndOnItsObjectsDeletion)
{
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    sltest::Recorder hides({&g_EventPickedUpHide});
    ASSERT_EQ(drag->IconMovePickUp(500, 7, 3, 1, nullptr, 11, 22), 1);
    EXPECT_EQ(drag->GetIcon().GetWidth(), 36);
    // A second pick-up replaces the first without a put-down between them. Exactly one hide event
    // is expected, for the icon given up, since without it that icon's place would stay blank.
    EXPECT_EQ(drag->IconMovePickUp(501, 8, 4, 1, nullptr), 1);
    EXPECT_EQ(hides.Count(g_EventPickedUpHide), 1) << "the first icon's place shows its icon again";
    drag->IconMovePutDown(9, 0, 0);
    EXPECT_TRUE(drag->IsPickedUp()) << "a put-down does not end the drag";
    // Button 0 is the left button. It must not end the drag, because it is the click that puts the
    // icon down; button 1, used further on, cancels it.
    CKey left;
    left.m_nID = 0;
    drag->OnCaptureEndMouseDown(left);
    EXPECT_TRUE(drag->IsPickedUp());
    // The second word of the payload is the serial of the deleted item. 999 does not match the
    // held 501, so the drag goes on; the next message names 501 and ends it, which also resets the
    // source serial.
    std::uint32_t other[2] = {0, 999};
    RWS::CMsg del(g_EventSobItemDelete, other);
    RWS::_SendMsg(del);
    EXPECT_TRUE(drag->IsPickedUp());
    std::uint32_t mine[2] = {0, 501};
    RWS::CMsg delMine(g_EventSobItemDelete, mine);
    RWS::_SendMsg(delMine);
    EXPECT_FALSE(drag->IsPickedUp());
    EXPECT_EQ(drag->GetSrcSerial(), CIconMoveManager::INVALID_SERIAL);
    drag->IconMovePickUp(502, 40, 0, 100, nullptr);
    EXPECT_TRUE(drag->IsActiveKolda());
    CKey right;
    right.m_nID = 1;
    drag->OnCaptureEndMouseDown(right);
    EXPECT_FALSE(drag->IsPickedUp());
    CIconMoveManager::DeleteInstance();
}

// A held icon is drawn under the pointer whether or not its item has a picture.
TEST_F(SmallDialogsTest, AHeldIconWithoutAPictureIsStillDrawn)
{
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    ASSERT_EQ(drag->IconMovePickUp(500, 7, 3, 1, nullptr), 1);
    // The counter runs on across tests, so it is read before the drawing and compared by
    // difference, not against a fixed number.
    const int before = gui::g_GuiRenderer.m_nDrawCalls;
    drag->Render();
    EXPECT_EQ(gui::g_GuiRenderer.m_nDrawCalls, before + 1);
    EXPECT_TRUE(drag->IsPickedUp()) << "still held";
    CIconMoveManager::DeleteInstance();
}

// Holds the keys that the alarm hook receives. It stands outside the test because the hook lambda
// captures nothing and can only reach a variable of this kind.
std::vector<std::string> g_alarmKeys;

// The first half runs without an avatar, so that no move can be allowed; the second half brings
// one in to test the skill reset. The same icon stays held across both.
TEST_F(SmallDialogsTest, APutDownAsksTheMoveRulesAndASkillResetDropsTheAvatarsSkill)
{
    CVyrAlarmLink::SHooks hooks;
    hooks.pKeyAlarm = [](const std::string& key, int) { g_alarmKeys.push_back(key); };
    CVyrAlarmLink::Link(hooks);
    // The list outlives a test run, so it is emptied to keep the count of 1 below true when the
    // test is repeated.
    g_alarmKeys.clear();
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();

    info->ShowInfoWindow(1, 1, 0, 0, nullptr, 5);
    ASSERT_EQ(drag->IconMovePickUp(500, PLACE_BAGCHILD, 3, 1, nullptr), 1);
    EXPECT_EQ(info->GetRequestGui(), 255) << "the item's information goes with the pick-up";
    // The information window is opened a second time because the pick-up has just closed it. Only
    // then does 255 after the put-down show that the put-down closes it too.
    info->ShowInfoWindow(1, 1, 0, 0, nullptr, 5);
    EXPECT_EQ(drag->IconMovePutDown(PLACE_BAGCHILD, 600, 4), 0);
    EXPECT_EQ(info->GetRequestGui(), 255);
    ASSERT_EQ(g_alarmKeys.size(), 1u);
    EXPECT_EQ(g_alarmKeys[0], "DST_ITEM_CAN_NOT_MOVE_THERE") << "no move rule holds without the inventory";
    EXPECT_TRUE(drag->IsPickedUp());

    dlgtest::AvatarWorld world;
    // Serial 777 sits in skill slot 3 while the drag still holds item 500, so the first reset has
    // a skill to clear but none that is being carried.
    world.avatar->GetSkillContainer()->SetSkillSerial(3, 777);
    std::uint32_t payload[4] = {};
    RWS::CMsg reset(g_EventSkillInit, payload);
    RWS::_SendMsg(reset);
    EXPECT_TRUE(drag->IsPickedUp()) << "the carried item is no skill of the avatar";
    EXPECT_EQ(world.avatar->GetSkillContainer()->GetSkillSlotIdx(777), -1) << "the reset empties the skill slots";
    // The first reset emptied the slot, so the skill is set again before it is picked up.
    // Otherwise 777 would be no skill of the avatar and the second reset would leave the drag
    // alone.
    world.avatar->GetSkillContainer()->SetSkillSerial(3, 777);
    drag->IconMovePickUp(777, 7, 3, 1, nullptr);
    RWS::_SendMsg(reset);
    EXPECT_FALSE(drag->IsPickedUp());
    world.avatar->GetSkillContainer()->SetSkillSerial(3, 0xFFFFFFFF);

    CIconMoveManager::DeleteInstance();
    CInfoWndManager::DeleteInstance();
    CVyrAlarmLink::UnLink();
}

// The distance from the camera is measured from the game camera's own place, before collisions and shakes move the
// engine camera; without a camera manager the engine camera's frame stands in.
TEST(GuiFunctorTest, DistanceFromTheGameCameraPlace)
{
    // No manager may be left from elsewhere, or the distances could come from its camera. The
    // local object on the next line then becomes the one that the functor finds.
    ASSERT_EQ(CQelGameCameraManager::GetInstance(), nullptr);
    CQelGameCameraManager cameras;
    const RwV3d at{3.0f, 4.0f, 0.0f};
    cameras.SetCameraPos(&at);
    // The camera stands at (3, 4, 0): the origin is 5 away by the 3-4-5 triangle, and the point 12
    // above it in z is 12 away.
    EXPECT_FLOAT_EQ(CGuiFunctor::GetInstance()->GetDistanceFromCamera(RwV3d{0.0f, 0.0f, 0.0f}), 5.0f);
    EXPECT_FLOAT_EQ(CGuiFunctor::GetInstance()->GetDistanceFromCamera(RwV3d{3.0f, 4.0f, 12.0f}), 12.0f);
}

TEST(GuiFunctorTest, ColourDecision)
{
    auto* f = CGuiFunctor::GetInstance();
    // The three colours are, in order, for equal values, for A and for B; the mode says which of
    // the two a lower first value gets. NaN is neither equal to 5 nor lower, so with lower meaning
    // A it ends up with colour B.
    EXPECT_EQ(f->ColorDecisionF(5, 5, CGuiFunctor::DECISION_LOWER_IS_B, 1, 2, 3), 1u);
    EXPECT_EQ(f->ColorDecisionF(4, 5, CGuiFunctor::DECISION_LOWER_IS_A, 1, 2, 3), 2u);
    EXPECT_EQ(f->ColorDecisionF(4, 5, CGuiFunctor::DECISION_LOWER_IS_B, 1, 2, 3), 3u);
    EXPECT_EQ(f->ColorDecisionF(std::nanf(""), 5, CGuiFunctor::DECISION_LOWER_IS_A, 1, 2, 3), 3u);
    // With null pointers passed, the projection reports 0 and leaves the output untouched; a
    // caller that ignores the return value goes on with its old position.
    CPos result{7, 7};
    EXPECT_EQ(f->Calc3DPosTo2D(nullptr, 1024, 768, RwV3d{0, 0, 0}, 0, nullptr, &result), 0);
    EXPECT_EQ(result.x, 7);
}

TEST_F(SmallDialogsTest, CursorDesignationWinsAndOverTheGuiIsNormal)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    cursor->InitGameCursor();
    // A designated cursor holds until CS_INVALID takes it back; that value is no cursor of its own
    // but returns the choice to the normal rules.
    cursor->SetDesignatedCursor(CCursorManager::CS_REPAIR);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_REPAIR);
    cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_NORMAL);
    cursor->SetDesignatedCursor(CCursorManager::CS_ENEMY_SELECT);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ENEMY_SELECT.wav");
    cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
    dlgtest::PlainDialog* d = MakeDialog("Over");
    // Focus on a dialog's root stands for the pointer being over the GUI.
    CQelPLGuiManager::GetInstance()->GetGuiManager()->SetFocus(d->GetRoot());
    cursor->Update(0.1f, nullptr);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_NORMAL);
    cursor->SetMouseCursorPosition(10, 20);
    // One saved position is enough for the check: (10, 20) is stored, the pointer moves to (30,
    // 40), and the restore must bring back the stored pair.
    cursor->SaveCurrentPosition();
    cursor->SetMouseCursorPosition(30, 40);
    cursor->RestorePosition();
    EXPECT_EQ(g_vyrCursorPos.x, 10);
    EXPECT_EQ(g_vyrCursorPos.y, 20);
}

} // namespace

namespace {

// An actor that answers the click question as told.
class CursorClickActor : public CQelSobActor
{
public:
    int CanClick() override { return clickable; }
    int clickable = 0;
};

// Objects of classes 23 and 26 are looked up among the live objects before they are asked whether
// they can be clicked; the other classes in the table are decided by class alone.
TEST_F(SmallDialogsTest, TheWorldCursorFollowsThePickedObjectsClass)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    CQelSobManager sobs;
    // The third actor would answer yes to a click but is never added to the manager. It shows that
    // the lookup decides first: an object that is not found leaves the cursor unchanged, here at
    // talk.
    CursorClickActor clickable, unclickable, gone;
    clickable.clickable = 1;
    clickable.SetSerialID(501);
    unclickable.SetSerialID(502);
    gone.clickable = 1;
    gone.SetSerialID(503);
    sobs.AddObject(23, &clickable);
    sobs.AddObject(26, &unclickable);
    struct Case {
        const char* name;
        std::uint32_t classId;
        CQelSob* object;
        CCursorManager::STATE expected;
    };
    CQelSob plain;
    const Case cases[] = {
        {"npc", 3, &plain, CCursorManager::CS_TALK},
        {"monster", 4, &plain, CCursorManager::CS_ATTACK},
        {"world item", 6, &plain, CCursorManager::CS_LOOT},
        {"anything else", 40, &plain, CCursorManager::CS_NORMAL},
        {"clickable trigger object", 23, &clickable, CCursorManager::CS_CLICK},
        {"trigger object that cannot be clicked", 26, &unclickable, CCursorManager::CS_TALK},
        {"trigger object no longer in the world", 23, &gone, CCursorManager::CS_TALK},
    };
    CQelSob npc;
    npc.SetClassID(3);
    cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
    for (const Case& c : cases) {
        // Each case starts from the talk cursor, so "no change" shows.
        sWorldPickInfo_for_Cursor before{1, &npc};
        cursor->Update(0.1f, &before);
        c.object->SetClassID(c.classId);
        sWorldPickInfo_for_Cursor pick{1, c.object};
        cursor->Update(0.1f, &pick);
        EXPECT_EQ(cursor->GetCursorState(), c.expected) << c.name;
    }
    // An object marked as not pickable falls back to the normal cursor.
    plain.SetClassID(4);
    plain.SetFlags(0x80000);
    sWorldPickInfo_for_Cursor hidden{1, &plain};
    cursor->Update(0.1f, &hidden);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_NORMAL);
    // The actors are locals declared after the manager and so are destroyed before it. They are
    // taken out by hand so that it does not keep pointers to dead objects.
    sobs.RemoveObject(23, &clickable);
    sobs.RemoveObject(26, &unclickable);
}

// Four picks share one avatar: two objects that must not give an attack cursor, and one kind of
// NPC whose cursor depends on distance.
TEST_F(SmallDialogsTest, PlayersAndPetsAreNoEnemiesOutsideAFightAndABusNeedsTheAvatarNear)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    dlgtest::AvatarWorld world;
    CQelWorldConcept concepts;
    sNPC_TBLDAT busRecord{};
    // Bit 12 of the function flags, 4096, is what makes an NPC count as a bus here. Its class is
    // 3, the same as that of an NPC that gives the talk cursor.
    busRecord.dwFunc_Bit_Flag = 1u << 12;
    auto npcAt = [&](std::uint32_t serial, RwV3d pos) {
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, serial, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&busRecord);
        npc->SetPosition(&pos);
        return npc;
    };
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 80, {}, {0, 0, 1}, nullptr, nullptr, 0);
    CQelSob* pet = CQelSLEventGenerator::SobPetCreate(5, 81, {}, {0, 0, 1}, 0, nullptr, nullptr);
    // The owner serial 80 is that of the player created just above, which makes this a player's
    // pet.
    pet->SetOwnerID(80);
    struct Case {
        const char* name;
        CQelSob* object;
        CCursorManager::STATE expected;
    };
    // The buses are placed relative to the avatar, wherever the world put it. At exactly 20 the
    // bus can still be boarded, so the limit is inclusive; 20.5 is already too far.
    const RwV3d avatarAt = world.avatar->GetPosition();
    const Case cases[] = {
        {"player", player, CCursorManager::CS_NORMAL},
        {"pet of a player", pet, CCursorManager::CS_NORMAL},
        {"bus within 20", npcAt(90, {avatarAt.x + 20, avatarAt.y, avatarAt.z}), CCursorManager::CS_BUS_ON},
        {"bus beyond 20", npcAt(91, {avatarAt.x + 20.5f, avatarAt.y, avatarAt.z}), CCursorManager::CS_BUS_DISABLE},
    };
    cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
    CQelSob talk;
    talk.SetClassID(3);
    for (const Case& c : cases) {
        sWorldPickInfo_for_Cursor before{1, &talk};
        cursor->Update(0.1f, &before);
        sWorldPickInfo_for_Cursor pick{1, c.object};
        cursor->Update(0.1f, &pick);
        EXPECT_EQ(cursor->GetCursorState(), c.expected) << c.name;
    }
}

} // namespace

namespace {

// An avatar whose layer holds the state the test sets, carried by what the test says.
class CursorRidingAvatar : public CQelSobAvatar
{
public:
    // Supplies a plain layer, with an agent bound to this avatar, in place of the usual state
    // machine, so that the current state is whatever Ride sets.
    CQelFSMLayer* CreateFSM() override
    {
        auto* layer = new CQelFSMLayer;
        layer->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(this));
        return layer;
    }
    // Needs the layer to exist, so call it after Create. The state and the carrier's serial are
    // stored separately: the serial stays in the behaviour data in every state, and the code that
    // reads it must look at the state before it trusts it.
    void Ride(std::uint32_t stateId, std::uint32_t carrier)
    {
        auto state = std::make_unique<CQelFSMStateBase>();
        state->SetStateId(stateId);
        static_cast<CQelFSMLayer*>(m_pFSMLayer)->SetCurrState(std::move(state));
        GetBehaviorData()->sCtrlStuff.uExtra.sRide.hTargetSerialId = carrier;
    }
};

// Over a bus: boarding on foot, getting off over the bus the avatar rides, talking over another bus.
TEST_F(SmallDialogsTest, OverABusTheCursorFollowsTheBusTheAvatarRides)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    CQelSobManager objects;
    objects.Create();
    CQelSLGlobal sl;
    // The global avatar serial, the object's own serial and its entry in the manager have to agree
    // on 70, or the cursor code would not find this avatar.
    sl.GetAvatarInfo()->uiSerialID = 70;
    CursorRidingAvatar avatar;
    avatar.SetClassID(1);
    avatar.SetSerialID(70);
    ASSERT_TRUE(avatar.Create());
    objects.AddObject(1, &avatar);
    sNPC_TBLDAT busRecord{};
    busRecord.dwFunc_Bit_Flag = 1u << 12;
    for (std::uint32_t bus : {0x500u, 0x501u}) {
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, bus, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        ASSERT_NE(npc, nullptr);
        static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&busRecord);
    }
    // The pick is always bus 0x500; only the state and the carrier change. The last row names that
    // same serial as carrier but in state 50, and must still give the boarding cursor, which
    // proves that the state counts as well as the serial.
    const struct {
        const char* what;
        std::uint32_t state, riding;
        CCursorManager::STATE expected;
    } rows[] = {
        {"on foot", 3, 0xFFFFFFFF, CCursorManager::CS_BUS_ON},
        {"on this bus", 49, 0x500, CCursorManager::CS_BUS_OFF},
        {"on another bus", 49, 0x501, CCursorManager::CS_TALK},
        {"in a vehicle, whose serial is not a bus ride", 50, 0x500, CCursorManager::CS_BUS_ON},
    };
    cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
    // Each row starts from a class that gives the normal cursor, so the talk cursor expected over
    // another bus must be a real change.
    CQelSob plain;
    plain.SetClassID(40);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        avatar.Ride(row.state, row.riding);
        sWorldPickInfo_for_Cursor before{1, &plain};
        cursor->Update(0.1f, &before);
        sWorldPickInfo_for_Cursor pick{1, objects.GetSobObject(0x500)};
        cursor->Update(0.1f, &pick);
        EXPECT_EQ(cursor->GetCursorState(), row.expected);
    }
    // The avatar lives on the stack, so it leaves the manager and is destroyed before the manager
    // clears the objects that remain.
    objects.RemoveObject(1, &avatar);
    avatar.Destroy();
    objects.RemoveAllObject();
    objects.Destroy();
}

TEST_F(SmallDialogsTest, OnlyChatLinesNamingTheAvatarRaiseTheBanner)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteNameNotify("."));
    auto* banner = new CNameNotifyGui("NameNotifyGui");
    ASSERT_TRUE(banner->Create());
    CQelPLGuiManager::GetInstance()->AddGui(banner);
    // Without an avatar there is no name to find, so no line notifies.
    EXPECT_EQ(Logic_NameNotify(L"any line at all"), 0);
    EXPECT_FALSE(banner->IsShow());
    CQelSobManager sobs;
    sobs.Create();
    {
        // The scope ends the global object before the object manager is destroyed, and the objects
        // are removed while the global still exists.
        CQelSLGlobal slGlobal;
        slGlobal.GetAvatarInfo()->uiSerialID = 70;
        CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0);
        ASSERT_NE(avatar, nullptr);
        auto* life = dynamic_cast<CQelSobLifeAttr*>(static_cast<CQelSobActor*>(avatar)->GetSobAttr());
        ASSERT_NE(life, nullptr);
        life->m_wstrName = L"Kaelen";
        // A null line is accepted and does not notify. The name has to match in case: "kaelen"
        // does not raise the banner, while "Kaelen" inside a longer line does, and the banner then
        // shows the whole line.
        EXPECT_EQ(Logic_NameNotify(nullptr), 0);
        EXPECT_EQ(Logic_NameNotify(L"hello everyone"), 0);
        EXPECT_EQ(Logic_NameNotify(L"kaelen? wrong case"), 0);
        EXPECT_FALSE(banner->IsShow());
        EXPECT_EQ(Logic_NameNotify(L"Ana: where is Kaelen?"), 1);
        EXPECT_TRUE(banner->IsShow());
        EXPECT_EQ(banner->GetTextBox()->GetText(), L"Ana: where is Kaelen?");
        sobs.RemoveAllObject();
    }
    sobs.Destroy();
}

// The move rules find the open warehouse and trade windows by their ids.
TEST_F(SmallDialogsTest, TheMoveRulesSeeTheOpenWarehouseAndTradeWindows)
{
    // Connects the move rules' queries to the dialogs. Each query must also cope with a missing
    // dialog manager, which is tested before one is created.
    Vyr_LinkItemMoveDialogs(true);
    std::uint32_t partner = 0;
    EXPECT_EQ(CVyrItemMoveLink::WarehouseNPC(), CVyrItemMoveLink::kNone) << "no dialog manager";
    EXPECT_FALSE(CVyrItemMoveLink::TradePartner(&partner));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CWarehouseBarGui bar;
    CWarehouseCommonGui common;
    CTradeCart cart;
    bar.SetNPCSerial(0x77);
    common.SetNPCHandle(0x78);
    cart.SetTargetSerial(0x99);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(DIALOG_WAREHOUSEBAR, &bar, &CWarehouseBarGui::SwitchDialog);
    dialogs->RegistDialog(DIALOG_WAREHOUSE_COMMON, &common, &CWarehouseCommonGui::SwitchDialog);
    dialogs->RegistDialog(DIALOG_TRADECART, &cart, &CTradeCart::SwitchDialog);
    EXPECT_EQ(CVyrItemMoveLink::WarehouseNPC(), 0x77u);
    EXPECT_EQ(CVyrItemMoveLink::CommonWarehouseNPC(), 0x78u);
    EXPECT_FALSE(CVyrItemMoveLink::TradePartner(&partner)) << "a shop's cart is no trade";
    // The same cart with the same target is registered under the other id. Only the id tells a
    // trade between players from a shop's cart, so the partner 0x99 is reported now and was not
    // before.
    dialogs->UnRegistDialog(DIALOG_TRADECART);
    dialogs->RegistDialog(DIALOG_PC_TRADECART, &cart, &CTradeCart::SwitchDialog);
    EXPECT_TRUE(CVyrItemMoveLink::TradePartner(&partner));
    EXPECT_EQ(partner, 0x99u);
    // The manager goes before the three local windows do, and the link is undone last so that
    // later tests start unconnected.
    CDialogManager::DestoryInstance();
    Vyr_LinkItemMoveDialogs(false);
}

// The bead procedure takes the item of the item mode, and only while it lasts.
TEST_F(SmallDialogsTest, TheBeadIsTheItemOfTheItemMode)
{
    Vyr_LinkItemMoveDialogs(true);
    EXPECT_EQ(CVyrItemMoveLink::BeadItem(), CVyrItemMoveLink::kNone) << "no dialog manager";
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Setting the item is not enough: 0x205 is reported only between OnMode and OffMode, although
    // it was stored before the mode began.
    dialogs->SetModeItem(0x205);
    EXPECT_EQ(CVyrItemMoveLink::BeadItem(), CVyrItemMoveLink::kNone) << "no item mode";
    dialogs->OnMode(CDialogManager::DIALOGMODE_ITEM);
    EXPECT_EQ(CVyrItemMoveLink::BeadItem(), 0x205u);
    dialogs->OffMode();
    EXPECT_EQ(CVyrItemMoveLink::BeadItem(), CVyrItemMoveLink::kNone) << "the mode ended";
    CDialogManager::DestoryInstance();
    Vyr_LinkItemMoveDialogs(false);
}

} // namespace
