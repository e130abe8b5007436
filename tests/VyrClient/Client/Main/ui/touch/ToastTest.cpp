// The touch interface's banner notices: one at a time, for five seconds of
// display while the touch HUD is on screen, queued without repeats, their
// body over two lines, placed below the target gauge and dismissed by a tap.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/gui/GuiFontFixture.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/touch/CMovilAvisoGui.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Drives the touch banner through its queue, its clock, its placement and its tap, in a small
// world that is built afresh for each fixture test. SetUp makes the dialog manager first, then the
// avatar world, then the touch windows, and takes the banner those windows own; TearDown goes back
// in the opposite order. Tests put notices in with Encolar, move time on with Run, and read the
// outcome from the queue, the title, the hint and the position. Register adds plain dialogs that
// hide or push the banner. The line-splitting test needs none of this and runs without the
// fixture.
class ToastTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        MovilVentanas_EntrarMundo();
        MobileHud_ProcessEvent(nullptr);
        noticeText = CMovilAvisoGui::Instancia();
        ASSERT_NE(noticeText, nullptr);
    }
    void TearDown() override
    {
        // The windows go while the world and the dialog manager still exist, and the ids are given
        // back before the manager is destroyed.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilAvisoGui::Existing(), nullptr) << "the banner goes with the game stage";
        for (int id : registered)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    dlgtest::PlainDialog* Register(int id)
    {
        // The name comes from the id, so 100 gives "Dialog100". The dialog starts hidden and
        // affects the banner only once a test opens or shows it.
        dlgtest::PlainDialog* dialog = MakeDialog(("Dialog" + std::to_string(id)).c_str());
        dialog->Show(false);
        CDialogManager::GetInstance()->RegistDialog(id, dialog, &dlgtest::PlainDialog::SwitchDialog);
        registered.push_back(id);
        return dialog;
    }
    std::vector<std::wstring> Titles() const
    {
        std::vector<std::wstring> titles;
        // The titles come in queue order, so the first one is the notice on display.
        for (const auto& a : noticeText->GetNotices())
            titles.push_back(a.titulo);
        return titles;
    }
    void Run(float seconds)
    {
        // Time moves in steps of a tenth of a second. The slack of 1e-4 keeps rounding in the
        // summed float from adding a step: Run(0.2f) makes exactly two updates.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            noticeText->Update(0.1f);
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Borrowed from the touch windows. It dangles once they are destroyed, so a test that remakes
    // them must fetch it again.
    CMovilAvisoGui* noticeText = nullptr;
    std::vector<int> registered;
};

TEST(ToastText, TheBodyTakesTwoLinesOfAtMost46Characters)
{
    // With no space to break at, the cut falls at the limit itself: 46 characters, then the 14
    // left of 60.
    const std::wstring withoutSpaces(60, L'x');
    const std::wstring length =
        L"La carta de Kael ha llegado a tu buz\u00F3n y te espera en la oficina de correos del pueblo";
    // The long sentence breaks after "te" at 43 characters, since " espera" would make 50. Its
    // second line has 42, so three dots still fit at 45 when more text follows. Fifty y's leave no
    // such room: 43 are kept and the dots bring the line to 46. Blanks and line breaks before the
    // first word are dropped, and a third line shows only as dots on the second, which turns
    // "Dos." into "Dos....".
    const struct {
        std::wstring text, line1, line2;
    } caseRows[] = {
        {withoutSpaces, std::wstring(46, L'x'), std::wstring(14, L'x')},
        {L"  \r\nUno.\nDos.\nTres.", L"Uno.", L"Dos...."},
        {length, L"La carta de Kael ha llegado a tu buz\u00F3n y te", L"espera en la oficina de correos del pueblo"},
        {length + L"\n" + length, L"La carta de Kael ha llegado a tu buz\u00F3n y te",
         L"espera en la oficina de correos del pueblo..."},
        {L"Uno\n" + std::wstring(50, L'y') + L"\nTres", L"Uno", std::wstring(43, L'y') + L"..."},
        {L"", L"", L""},
    };
    for (const auto& c : caseRows) {
        std::wstring l1, l2;
        CMovilAvisoGui::SplitText(c.text, l1, l2);
        EXPECT_EQ(l1, c.line1) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(l2, c.line2) << std::string(c.text.begin(), c.text.end());
    }
}

TEST_F(ToastTest, TheQueueDropsRepeatsAndEmptiesAndGivesUpItsNewestWaitingNotice)
{
    noticeText->Encolar(L"Correo", L"Tienes carta", TOAST_ACTION_NONE);
    // The same title and body count as a repeat even when the action differs.
    noticeText->Encolar(L"Correo", L"Tienes carta", TOAST_ACTION_SKILLS);
    noticeText->Encolar(nullptr, nullptr, TOAST_ACTION_NONE);
    noticeText->Encolar(L"", L"", TOAST_ACTION_NONE);
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"Correo"}));
    // Four places in all: 2, 3 and 4 fill the queue behind "Correo", then 5 takes the place of 4,
    // and 6 that of 5. The notice on display is never the one given up.
    for (const wchar_t* t : {L"2", L"3", L"4", L"5", L"6"})
        noticeText->Encolar(t, L"texto", TOAST_ACTION_NONE);
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"Correo", L"2", L"3", L"6"}));
    EXPECT_EQ(noticeText->GetTitle()->GetText(), L"Correo") << "the first shows";
    // The first notice keeps its own action, so the dropped repeat did not lend it
    // TOAST_ACTION_SKILLS.
    EXPECT_FALSE(noticeText->GetHint()->IsVisible()) << "it opens nothing";
}

TEST_F(ToastTest, EachNoticeShowsForFiveSecondsOfDisplayWhileTheHudIsOnScreen)
{
    dlgtest::PlainDialog* shop = Register(100); // an NPC dialog covers the world
    noticeText->Encolar(L"Correo", L"Tienes carta", TOAST_ACTION_NONE);
    noticeText->Encolar(L"Clase", L"Ya puedes cambiar de clase", TOAST_ACTION_SKILLS);
    CDialogManager::GetInstance()->OpenDialog(100);
    ASSERT_TRUE(shop->IsShow());
    // Twice the display time of one notice, so a clock that ran while hidden would have emptied
    // the queue.
    Run(10.0f);
    EXPECT_FALSE(noticeText->IsShow()) << "hidden under the NPC dialog";
    EXPECT_EQ(noticeText->GetNotices().size(), 2u) << "its time stands still";
    CDialogManager::GetInstance()->CloseDialog(100);
    // The count starts from zero here: 4.9 seconds leave the first notice up, and the next 0.2
    // carry it past five without resting on a comparison at exactly 5.0.
    Run(4.9f);
    EXPECT_TRUE(noticeText->IsShow());
    EXPECT_EQ(noticeText->GetTitle()->GetText(), L"Correo");
    Run(0.2f);
    EXPECT_EQ(noticeText->GetTitle()->GetText(), L"Clase");
    EXPECT_TRUE(noticeText->GetHint()->IsVisible()) << "\"Toca para abrir\"";
    EXPECT_EQ(noticeText->GetHint()->GetText(), L"Toca para abrir");
    // 768 high: s = 768 / 720, the banner 597 x 117 centred at y 125.
    EXPECT_EQ(noticeText->GetPosition(), CRectangle(213, 125, 810, 242));

    // The tap dismisses it; the last one gone, the banner hides.
    noticeText->GetButton()->SigClicked().Call(nullptr);
    // Only "Clase" was left, so one tap empties the queue, and the banner hides at once without
    // waiting for an Update.
    EXPECT_TRUE(noticeText->GetNotices().empty());
    EXPECT_FALSE(noticeText->IsShow());
    // A tap on an empty queue has nothing to remove and must simply return.
    noticeText->OnClick(nullptr);
}

// The hint stands at the title row's right end: a title long enough to run into it shows whole, and the hint
// steps aside; whichever shows, the title and the hint never cover each other.
TEST_F(ToastTest, ATitleThatRunsIntoTheHintShowsWholeAndTheHintStepsAside)
{
    struct Case {
        const wchar_t* title;
        bool hint;
    };
    // The outcome depends on measured text widths, so it means something only with these fonts.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    ASSERT_TRUE(gui_test::LoadGameFonts());
    // The banner made again, its boxes in the game's fonts, as the game stage makes it.
    MovilVentanas_Destruir();
    // SetUp made the banner before the fonts were loaded, hence the second entry into the world
    // and the new pointer below.
    MovilVentanas_EntrarMundo();
    noticeText = CMovilAvisoGui::Instancia();
    ASSERT_NE(noticeText, nullptr);
    const Case cases[] = {{L"Clase", true}, {L"Habilidad de maestro aprendida", false}};
    for (const Case& c : cases) {
        noticeText->Encolar(c.title, L"Abre tus habilidades", TOAST_ACTION_SKILLS);
        ASSERT_EQ(noticeText->GetTitle()->GetText(), c.title);
        EXPECT_EQ(noticeText->GetHint()->IsVisible(), c.hint) << noticeText->GetTitle()->GetFitWidthToString();
        if (noticeText->GetHint()->IsVisible()) {
            const CRectangle hint = noticeText->GetHint()->GetScreenRect();
            const CRectangle title = noticeText->GetTitle()->GetScreenRect();
            // The title's text runs right from its left edge and the hint's text ends at its right
            // edge, so the two texts are compared and not the boxes, which may overlap.
            EXPECT_LE(title.left + noticeText->GetTitle()->GetFitWidthToString(),
                      hint.right - noticeText->GetHint()->GetFitWidthToString());
        }
        // Empties the queue, so that the next case's title is shown at once instead of waiting
        // behind this one.
        noticeText->OnClick(nullptr);
    }
}

TEST_F(ToastTest, TheBannerStandsBelowAShownTargetGaugeButNotBelowAThirdOfTheScreen)
{
    dlgtest::PlainDialog* gauge = Register(16);
    noticeText->Encolar(L"Correo", L"Tienes carta", TOAST_ACTION_NONE);
    // Each pair is the gauge's bottom and the banner's top. The gap is 6, so 200 gives 206 and 249
    // gives 255. A bottom of 250 would give 256, a third of 768, and the banner goes back to its
    // usual 125.
    for (const auto& [bottom, top] : {std::pair{200, 206}, std::pair{249, 255}, std::pair{250, 125}}) {
        gauge->SetPosition(CRectangle(300, bottom - 40, 600, bottom));
        gauge->Show(true);
        Run(0.1f);
        EXPECT_EQ(noticeText->GetPosition().top, top) << "gauge bottom " << bottom;
    }
    // The hidden gauge keeps its rectangle, so this shows that visibility counts and not only
    // position.
    gauge->Show(false);
    Run(0.1f);
    EXPECT_EQ(noticeText->GetPosition().top, 125);
}

TEST_F(ToastTest, ABannerWaitsWhileANoticeOfTheUpperScreenLiesAcrossItsPlace)
{
    // The banner's place on this 1024 x 768 screen: from y 125, (1024 - 597) / 2 = 213 to 810 wide.
    const struct {
        const char* notice;
        CRectangle at;
        bool waits;
    } rows[] = {
        {"TerritoryNotifyGui", CRectangle(312, 200, 712, 240), true},
        {"TerritoryNotifyGui", CRectangle(312, 265, 712, 305), false}, // below it
        {"CautionNotifyGui", CRectangle(0, 100, 300, 140), true},      // across its left end
        {"CautionNotifyGui", CRectangle(0, 100, 213, 140), false},     // beside it
    };
    // The banner reaches from y 125 to 242, so a notice from 265 down is clear of it. The last row
    // ends at x 213, just where the banner begins: edges that only touch do not make it wait.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.notice) + " at " + std::to_string(row.at.top));
        dlgtest::PlainDialog* notice = MakeDialog(row.notice);
        notice->SetPosition(row.at);
        notice->Show(true);
        // Each row queues the same notice, which would be dropped as a repeat if the row before
        // had left its own in the queue.
        noticeText->Encolar(L"Cambio de clase", L"Ya puedes elegir tu nueva clase", TOAST_ACTION_SKILLS);
        Run(0.1f);
        EXPECT_EQ(noticeText->IsShow(), !row.waits);
        Run(6.0f);
        EXPECT_EQ(noticeText->GetNotices().size(), row.waits ? 1u : 0u) << "a waiting banner's time stands still";
        if (row.waits) {
            EXPECT_FLOAT_EQ(noticeText->GetRestante(), CMovilAvisoGui::kSeconds);
            notice->Show(false);
            Run(0.1f);
            EXPECT_TRUE(noticeText->IsShow()) << "the notice gone, the banner shows";
            // With the step above this makes 5.1 seconds of display, enough to end the notice.
            Run(5.0f);
        }
        EXPECT_TRUE(noticeText->GetNotices().empty());
        EXPECT_FALSE(noticeText->IsShow());
        // Taken off the GUI manager before it is freed, so no pointer to it stays there and the
        // next row starts with the banner's place clear.
        CQelPLGuiManager::GetInstance()->RemoveGui(notice);
        notice->Destroy();
        delete notice;
    }
}

} // namespace
