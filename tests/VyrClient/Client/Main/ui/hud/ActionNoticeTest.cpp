// Action notices: three lines that fade in, show and fade out, slide up when
// a line above goes, and the top line coming back at the bottom when full.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "gui/CTextLayout.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tools/dialogs/HudScriptWriter.h"

namespace {

// Each test starts with a freshly created notice. A failed ASSERT in SetUp skips the test body but
// not TearDown, so Destroy also runs after a Create that failed.
class ActionNoticeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteActionNotify("."));
        ASSERT_EQ(notice.Create(), 1);
    }
    void TearDown() override
    {
        // The notice goes first, while the GUI that the base fixture tears down is still there.
        notice.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    gui::CStaticBox* Box(int i)
    {
        // The boxes are numbered from 1, so item 0 is stbText1 and item 2 is stbText3. The cast is
        // unchecked: the named component has to be a static box.
        return static_cast<gui::CStaticBox*>(notice.GetComponent("stbText" + std::to_string(i + 1)));
    }
    // The item showing the text, or -1.
    int ItemOf(const std::wstring& text)
    {
        // State 0 marks a free item, and skipping it keeps a text left in its box from counting.
        // The result is the item's number, not its place in the list, which GetLine gives.
        for (int i = 0; i < 3; ++i)
            if (notice.GetItem(i).GetState() != 0 && Box(i)->GetText() == text)
                return i;
        return -1;
    }
    // Quarter-second frames add up exactly.
    void Run(float seconds)
    {
        // Run(2.0f) makes 8 frames. The count is cut to a whole number, so pass multiples of 0.25:
        // Run(0.3f) would make a single frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0f); ++frame)
            notice.Update(0.25f);
    }
    CActionNotifyGui notice{"ActionNotifyGui"};
};

TEST_F(ActionNoticeTest, ALineFadesInShowsAndFadesOutAndTheToastsSeeWhereItEnds)
{
    // 768 * 0.215 = 165.12, cut to 165.
    EXPECT_EQ(notice.GetPosition().top, static_cast<int>(768 * 0.215f));
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), -1);
    // Playing an empty name clears the last sound, so the name read below can only come from the
    // notice.
    Logic_PlayGUISound("");
    CVyrEventGenerator::NotifyMessage(1, L"otro tipo");
    EXPECT_EQ(ItemOf(L"otro tipo"), -1) << "only type 0 is an action notice";
    CVyrEventGenerator::NotifyMessage(0, L"uno");
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_NOTICE_ACTION.wav");
    const int item = ItemOf(L"uno");
    ASSERT_EQ(item, 2) << "the last free item first";
    EXPECT_EQ(notice.GetItem(item).GetLine(), 0);
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), notice.GetPosition().top + 34);
    // Half of the one-second fade in: 255 * 0.5 = 127.5, cut to 127.
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 127);
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 255);
    // The four seconds at full strength pass in a step of their own, so the next half second falls
    // wholly into the fade out. A line lives 1 + 4 + 1 = 6 s.
    notice.Update(4.0f);
    notice.Update(0.5f);
    EXPECT_EQ(Box(item)->GetAlpha(), 127) << "half way out";
    notice.Update(0.5f);
    EXPECT_FALSE(Box(item)->IsVisible());
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), -1);
}

TEST_F(ActionNoticeTest, TheLinesBelowAVanishedLineSlideUpAndAFullListReusesTheTopLine)
{
    CVyrEventGenerator::NotifyMessage(0, L"uno");
    Run(2.0f);
    CVyrEventGenerator::NotifyMessage(0, L"dos");
    const int second = ItemOf(L"dos");
    EXPECT_EQ(notice.GetItem(second).GetLine(), 1);
    EXPECT_EQ(Box(second)->GetPosition().top, 17);
    // "dos" came 2 s later, so it is only 4 s old here and still fully shown.
    Run(4.0f); // the first line ends at 6 s
    EXPECT_EQ(ItemOf(L"uno"), -1);
    // The line number changes at once; the box follows over the next half second. The lower edge
    // already counts the new line.
    EXPECT_EQ(notice.GetItem(second).GetLine(), 0);
    EXPECT_EQ(CActionNotifyGui::MovilBordeInferior(), notice.GetPosition().top + 34);
    // Half of the slide from 17 to 0 is 8.5; the tolerance allows for whole pixels.
    notice.Update(0.25f);
    EXPECT_NEAR(Box(second)->GetPosition().top, 8.5, 1.0) << "half way up";
    notice.Update(0.25f);
    EXPECT_EQ(Box(second)->GetPosition().top, 0);

    // "dos" is 4.5 s old and still holds the top line, so these two fill the list.
    CVyrEventGenerator::NotifyMessage(0, L"tres");
    CVyrEventGenerator::NotifyMessage(0, L"cuatro");
    EXPECT_EQ(notice.GetItem(ItemOf(L"cuatro")).GetLine(), 2);
    CVyrEventGenerator::NotifyMessage(0, L"cinco");
    EXPECT_EQ(ItemOf(L"dos"), -1) << "the top line's item took the new text";
    EXPECT_EQ(notice.GetItem(ItemOf(L"cinco")).GetLine(), 2);
    // A new text stands at its place from the start, 2 * 17 = 34, while the two above it are still
    // sliding.
    EXPECT_EQ(Box(ItemOf(L"cinco"))->GetPosition().top, 34);
    EXPECT_EQ(notice.GetItem(ItemOf(L"tres")).GetLine(), 0);
    EXPECT_EQ(notice.GetItem(ItemOf(L"cuatro")).GetLine(), 1);
    EXPECT_TRUE(notice.GetItem(ItemOf(L"tres")).IsMoving());
    Run(0.5f);
    EXPECT_EQ(Box(ItemOf(L"tres"))->GetPosition().top, 0);
    EXPECT_EQ(Box(ItemOf(L"cuatro"))->GetPosition().top, 17);
}

// The notice gives way to the open windows: a window's text across its line moves it up or down the
// screen's middle clear of it, a window that fills the screen hides it below the screen's foot; with
// them closed it is back at its own place.
TEST_F(ActionNoticeTest, ANoticeMovesClearOfAnOpenWindowsTextAndHidesUnderOneWithNoRoom)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    ASSERT_TRUE(gui_test::LoadGameFonts());
    // Its lines lay out only with the fonts loaded before it is made.
    notice.Destroy();
    // The fixture's own notice was destroyed so that only this one answers the message. TearDown
    // calls Destroy on that one a second time.
    CActionNotifyGui shown{"ActionNotifyGui"};
    ASSERT_EQ(shown.Create(), 1);
    CVyrEventGenerator::NotifyMessage(0, L"Bo se une al grupo");
    shown.Update(0.5f);
    const int own = shown.GetPosition().top;
    EXPECT_EQ(own, static_cast<int>(768 * 0.215f));
    gui::CComponent* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Finds a text among the lines laid out on the whole screen, so it gives the place where the
    // text really stands. An absent text gives a default rectangle, which the width check below
    // would catch.
    const auto textOf = [&](const char* text) {
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Collect(*screen))
            if (l.text == text)
                return l.rect;
        return CRectangle();
    };
    const CRectangle line = textOf("Bo se une al grupo");
    ASSERT_GT(line.GetWidth(), 0);

    dlgtest::PlainDialog* window = MakeDialog("Ventana");
    // A 300-wide box at 362 is centred on the 1024-wide screen, (1024 - 300) / 2. The box starts
    // 24 below the window's top, so its top falls exactly on the notice's line.
    window->SetPosition(362, line.top - 24);
    auto* text = new gui::CStaticBox(CRectangle(0, 24, 300, 48), window->GetRoot(), nullptr,
                                     gui::CStaticBox::TEXT_STYLE_CENTER | gui::CStaticBox::TEXT_STYLE_UP, 0);
    text->SetText("Una linea de la ventana");
    const CRectangle windowLine = textOf("Una linea de la ventana");
    ASSERT_TRUE(CScreenRoom::Meet(windowLine, line)) << "the window's line lies across the notice's";
    shown.Update(0.1f);
    const CRectangle moved = textOf("Bo se une al grupo");
    EXPECT_EQ(moved.left, line.left) << "still centred";
    EXPECT_NE(moved.top, line.top);
    EXPECT_FALSE(CScreenRoom::Meet(moved, windowLine));

    // Reports an opaque back; together with a page of 1024 by 768 it leaves the notice no free
    // room.
    struct Opaque : dlgtest::PlainDialog {
        using PlainDialog::PlainDialog;
        bool PaintsOpaqueBack() const override { return true; }
    };
    dlgtest::WriteDialogPage("gui/Full.frm", 1024, 768);
    auto* full = new Opaque("Mapa", "gui\\Full.frm");
    ASSERT_EQ(full->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(full);
    shown.Update(0.1f);
    EXPECT_GE(shown.GetPosition().top, 768) << "under the map, out of view";

    // Hiding the windows is enough to free the room; neither has to be destroyed.
    full->Show(false);
    window->Show(false);
    shown.Update(0.1f);
    EXPECT_EQ(shown.GetPosition().top, own);
    // The fonts go before the windows do.
    delete text;
    shown.Destroy();
    gui::g_FontMgr.Terminate();
}

} // namespace
