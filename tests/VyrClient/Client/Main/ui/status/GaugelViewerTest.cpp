// The equipment viewer of another player: the equipment check's answer
// fills the slots it names and no other, a slot past the last is skipped,
// and the viewer closes itself 60 seconds after it was filled.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/status/CGaugelPCInfoViewerGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <vector>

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
            vyr_pruebas::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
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
