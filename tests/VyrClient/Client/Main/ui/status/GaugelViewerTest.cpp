// The equipment viewer of another player: the equipment check's answer
// fills the slots it names and no other, a slot past the last is skipped,
// and the viewer closes itself 60 seconds after it was filled; its title takes
// its own font whatever the page gives it.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/status/CGaugelPCInfoViewerGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"

namespace {

// The profiles of an answer: each 124 bytes, its table index at 4 and its slot at 9.
std::vector<std::uint8_t> GaugelProfiles(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> items)
{
    std::vector<std::uint8_t> bytes;
    for (const auto& [tblidx, slot] : items) {
        std::vector<std::uint8_t> profile(CGaugelPCInfoViewerGui::kProfileSize, 0);
        std::memcpy(&profile[4], &tblidx, 4);
        profile[9] = slot;
        bytes.insert(bytes.end(), profile.begin(), profile.end());
    }
    return bytes;
}

class GaugelViewerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        viewer = new CGaugelPCInfoViewerGui("GaugelPCInfoViewer");
        ASSERT_EQ(viewer->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(viewer);
    }
    void Answer(const std::vector<std::uint8_t>& profiles, int count)
    {
        CQelSLEventGenerator::GaugelEventPtr(6, 0x51, count, const_cast<std::uint8_t*>(profiles.data()));
    }
    CGaugelPCInfoViewerGui* viewer = nullptr;
};

} // namespace

TEST_F(GaugelViewerTest, TheAnswerFillsTheSlotsItNamesAndSkipsTheRest)
{
    EXPECT_FALSE(viewer->IsShow());
    Answer(GaugelProfiles({{3, 0}, {7, 5}, {9, 17}}), 3);
    EXPECT_TRUE(viewer->IsShow());
    for (int slot = 0; slot < CGaugelPCInfoViewerGui::kSlots; ++slot) {
        const std::uint32_t expected = slot == 0 ? 3u : slot == 5 ? 7u : 0xFFFFFFFFu;
        EXPECT_EQ(viewer->SlotItem(slot), expected) << "slot " << slot;
    }
    // A second answer refills what it names and leaves the rest.
    Answer(GaugelProfiles({{4, 10}}), 1);
    EXPECT_EQ(viewer->SlotItem(0), 3u);
    EXPECT_EQ(viewer->SlotItem(10), 4u);
}

TEST_F(GaugelViewerTest, ItClosesItselfSixtySecondsAfterItWasFilledAndEmptiesItsSlots)
{
    Answer(GaugelProfiles({{3, 0}}), 1);
    for (int i = 0; i < 599; ++i)
        viewer->Update(0.1f);
    EXPECT_TRUE(viewer->IsShow()) << "59.9 s";
    Answer(GaugelProfiles({{5, 1}}), 1);
    EXPECT_EQ(viewer->TimeShown(), 0.0f) << "a new fill starts the minute again";
    for (int i = 0; i < 599; ++i)
        viewer->Update(0.1f);
    EXPECT_TRUE(viewer->IsShow());
    viewer->Update(0.2f);
    EXPECT_FALSE(viewer->IsShow());
    EXPECT_EQ(viewer->SlotItem(0), 0xFFFFFFFFu);
    EXPECT_EQ(viewer->SlotItem(1), 0xFFFFFFFFu);
}

TEST_F(GaugelViewerTest, AClosingMessageClosesIt)
{
    Answer(GaugelProfiles({{3, 0}}), 1);
    ASSERT_TRUE(viewer->IsShow());
    CQelSLEventGenerator::GaugelEventPtr(4, 0, 0, nullptr);
    EXPECT_FALSE(viewer->IsShow());
}

// A page whose title box names a font of its own: the viewer's title is set in
// "Default" 110 all the same.
TEST_F(GaugelViewerTest, TheTitleTakesItsOwnFontWhateverThePageGives)
{
    // A font's height is known only from real fonts.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    vyr_guiscript::GuiFontTableWriter fonts;
    gui_test::AddGameFonts(fonts);
    gui_test::LayOutGameFonts(fonts);
    gui::g_FontMgr.Terminate();
    ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    const char* page = "gui/GaugelPCInfoViewer.frm";
    std::stringstream read;
    read << std::ifstream(page).rdbuf();
    std::string text = read.str();
    const std::size_t title = text.find("stbDialogName");
    ASSERT_NE(title, std::string::npos);
    const std::string given = "font_height = 110;";
    const std::size_t height = text.find(given, title);
    ASSERT_NE(height, std::string::npos);
    text.replace(height, given.size(), "font_height = 90;");
    std::ofstream(page, std::ios::binary | std::ios::trunc) << text;
    {
        CGaugelPCInfoViewerGui other("GaugelPCInfoViewerOtra");
        ASSERT_EQ(other.Create(), 1);
        auto* shown = dynamic_cast<gui::CStaticBox*>(other.GetComponent("stbDialogName"));
        gui::CStaticBox reference(CRectangle(0, 0, 100, 20), nullptr, nullptr, 0, 0);
        reference.CreateFontStd(const_cast<char*>("Default"), 110, 0);
        gui::CStaticBox smaller(CRectangle(0, 0, 100, 20), nullptr, nullptr, 0, 0);
        smaller.CreateFontStd(const_cast<char*>("Default"), 90, 0);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->GetFont(), nullptr);
        ASSERT_NE(reference.GetFont(), nullptr);
        ASSERT_NE(smaller.GetFont(), nullptr);
        ASSERT_NE(reference.GetFont()->GetHeight(), smaller.GetFont()->GetHeight());
        EXPECT_EQ(shown->GetFont()->GetHeight(), reference.GetFont()->GetHeight());
        other.Destroy();
    }
    gui::g_FontMgr.Terminate();
}
