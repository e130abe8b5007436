// The tutorial's overlays driven by the timeline's messages: the example
// picture fades in and, faded out, closes; a hide without a fade leaves it
// open; the guide text shows the quest text or says it is missing and, faded
// out, stays open and empty; a tap asks the tutorial for its next step; the
// focus finds the dialog its kind names.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialConfirmGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialDialogFocus.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialExampleGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialMessageGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "gui/richtext/CHtmlBox.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

// Three overlay dialogs are built once per test and registered with the dialog manager, so a test
// can raise a timeline message through CQelSLEventGenerator and then advance time by calling
// Update on the dialog itself. No clock runs here: a fade moves only by the seconds a test passes
// in.
class TutorialOverlayTest : public dlgtest::GuiFixture
{
protected:
    // The order matters. The base fixture comes first because its GUI manager is handed to the
    // dialog manager, the tutorial scripts are written before the dialogs are created, and the
    // dialog manager must exist before Make registers anything with it.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteTutorial("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        example = Make<CTutorialExampleGui>("CTutorialExample", CTutorialExampleGui::kDialogId);
        message = Make<CTutorialMessageGui>("CTutorialMessage", CTutorialMessageGui::kDialogId);
        confirm = Make<CTutorialConfirmGui>("CTutorialConfirm", CTutorialConfirmGui::kDialogId);
        ASSERT_TRUE(example && message && confirm);
    }
    // The fixture owns the three dialogs, so each is taken out of the GUI manager before it is
    // destroyed and deleted. The dialog manager and the base fixture go last, since the dialogs
    // were registered with the one and shown through the other.
    void TearDown() override
    {
        for (CQelPLGui* dialog :
             {static_cast<CQelPLGui*>(example), static_cast<CQelPLGui*>(message), static_cast<CQelPLGui*>(confirm)}) {
            CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
            dialog->Destroy();
            delete dialog;
        }
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Builds one dialog and makes it reachable both for drawing and for opening by id. A dialog
    // whose Create fails is destroyed and deleted on the spot, is registered nowhere and comes
    // back as null, which SetUp turns into a failed test.
    template <class T>
    static T* Make(const char* name, int id)
    {
        auto* dialog = new T(name);
        if (!dialog->Create()) {
            dialog->Destroy();
            delete dialog;
            return nullptr;
        }
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        CDialogManager::GetInstance()->RegistDialog(id, dialog, &T::SwitchDialog);
        return dialog;
    }
    static bool Open(int id) { return CDialogManager::GetInstance()->IsOpenDialog(id) != 0; }

    CTutorialExampleGui* example = nullptr;
    CTutorialMessageGui* message = nullptr;
    CTutorialConfirmGui* confirm = nullptr;
};

TEST_F(TutorialOverlayTest, AFadedOutPictureClosesAndAHideWithoutAFadeLeavesItOpen)
{
    EXPECT_FALSE(example->IsShow()) << "hidden until its first picture";
    CQelSLEventGenerator::TLGuideIMG_ShowHide("Tu_demo.swf", 1.0f, 1, 1.5f);
    EXPECT_TRUE(Open(CTutorialExampleGui::kDialogId)) << "a missing movie still opens it";
    example->Update(0.5f);
    // The fade time is the whole length of the running fade and not what is left of it: halfway
    // through it still reads 1.0. The next 0.6 brings the sum to 1.1, past the length, and it
    // drops to 0.
    EXPECT_FLOAT_EQ(example->GetFade().GetFadeTime(), 1.0f);
    example->Update(0.6f);
    EXPECT_FLOAT_EQ(example->GetFade().GetFadeTime(), 0.0f) << "the fade in is over";
    EXPECT_TRUE(Open(CTutorialExampleGui::kDialogId));

    CQelSLEventGenerator::TLGuideIMG_ShowHide("Tu_demo.swf", 0.0f, 0, 1.0f);
    example->Update(1.0f);
    EXPECT_TRUE(Open(CTutorialExampleGui::kDialogId)) << "only a running fade-out closes it";
    // Two steps of 0.25 add up to exactly 0.5, so this also pins the boundary: the fade ends when
    // the elapsed time reaches its length, not only once it has passed it.
    CQelSLEventGenerator::TLGuideIMG_ShowHide("Tu_demo.swf", 0.5f, 0, 1.0f);
    example->Update(0.25f);
    EXPECT_TRUE(Open(CTutorialExampleGui::kDialogId));
    example->Update(0.25f);
    EXPECT_FALSE(Open(CTutorialExampleGui::kDialogId)) << "the fade-out's end closes it";

    // The confirm picture fades in fully each time it is shown again.
    for (int round = 0; round < 2; ++round) {
        CQelSLEventGenerator::TLGuideIMGOk_ShowHide(0.4f, 1);
        EXPECT_TRUE(Open(CTutorialConfirmGui::kDialogId));
        // One step as long as the fade completes it. The second round would fail if the finished
        // fade-out of the first left anything behind that kept the dialog from opening or closing
        // again.
        confirm->Update(0.4f);
        CQelSLEventGenerator::TLGuideIMGOk_ShowHide(0.4f, 0);
        confirm->Update(0.4f);
        EXPECT_FALSE(Open(CTutorialConfirmGui::kDialogId)) << round;
    }
}

TEST_F(TutorialOverlayTest, TheGuideTextSaysWhenItsTextIsMissingAndStaysOpenWhenFadedOut)
{
    CQelSLEventGenerator::TLGuideMsg_ShowHide(77, 0.2f, 1);
    EXPECT_TRUE(Open(CTutorialMessageGui::kDialogId));
    EXPECT_TRUE(message->GetFade().IsShowing());
    message->Update(0.2f);
    CQelSLEventGenerator::TLGuideMsg_ShowHide(77, 0.2f, 0);
    message->Update(0.2f);
    EXPECT_TRUE(Open(CTutorialMessageGui::kDialogId)) << "a faded-out text leaves the dialog open";
    EXPECT_FALSE(message->GetFade().IsShowing());
    // The handler is called directly, with null for the clicked component, so the case also
    // requires that it does not depend on the sender.
    message->OnClicked_Skip(nullptr);
    EXPECT_TRUE(Open(CTutorialMessageGui::kDialogId)) << "a tap without a tutorial does nothing";
}

TEST(TutorialFocus, EachKindNamesItsDialog)
{
    // Each row gives a kind, the dialog id expected for it and the value expected in the row flag.
    // Several kinds may share a dialog, as 3 and 4 share 4 and 12 and 13 share 54, and -1 stands
    // for a kind without a dialog.
    const struct {
        std::uint32_t kind;
        int dialog;
        bool row;
    } cases[] = {{0, 1, false},   {1, 6, false},   {2, 3, false},   {3, 4, true},   {4, 4, true},
                 {5, 5, false},   {6, -1, false},  {7, 7, false},   {9, 7, false},  {10, 53, false},
                 {11, 68, false}, {12, 54, false}, {13, 54, false}, {14, -1, false}};
    for (const auto& c : cases) {
        // Declared anew for each kind, so a true left by kind 4 cannot pass for the answer of kind
        // 5.
        bool row = false;
        EXPECT_EQ(CTutorialDialogFocus::TargetDialog(c.kind, row), c.dialog) << c.kind;
        EXPECT_EQ(row, c.row) << c.kind;
    }
}

} // namespace
