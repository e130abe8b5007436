// The technic tab shows the mix level and experience the avatar's mixing
// knowledge keeps, as the mixing experience notice changes them.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/status/CStatusWindowGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"
#include "tests/core/RwsTestSupport.h"

#include <memory>
#include <string>

namespace {

// Checks that the status window's technic tab reads its numbers from the avatar's mixing knowledge
// and refreshes when the mixing experience event arrives. The setup has an order to keep: the
// experience table is written, loaded and made globally reachable, then the world and the mixing
// knowledge are created, and the window comes last. The window is handed to the GUI manager and
// not deleted here.
class StatusTechnicTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema("CItemMixExpTable");
        ASSERT_NE(schema, nullptr);
        // Just the index column is given for the four rows. Levels 1 and 3, used below, find their
        // record, while index 0 counts as having none, as both tests expect.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_item_mix_exp_data.rdf",
            vyr_tables::CTableWriter::ToRdf(*schema, {{"Tblidx"}, {{"0"}, {"1"}, {"2"}, {"3"}}})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM_MIX_EXP, "table_item_mix_exp_data"}}));
        g_pTableContainer = tables.get();
        world = std::make_unique<dlgtest::AvatarWorld>();
        world->slGlobal.SetMixInfo(0, 12);
        ASSERT_NE(world->avatar, nullptr);
        world->avatar->GetQuiboMix()->Create();
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    void TearDown() override
    {
        world.reset();
        // The container is a member and outlives this line, so the pointer is cleared before the
        // tables themselves go.
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    std::wstring Text(const char* name)
    {
        auto* box = dynamic_cast<gui::CStaticBox*>(window->GetComponent(name));
        // A missing box gives a text of its own, so it cannot pass for an existing box that is
        // empty, which the tests expect at level 0.
        return box ? box->GetText() : L"(none)";
    }
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CStatusWindowGui* window = nullptr;
};

} // namespace

TEST_F(StatusTechnicTest, TheTabShowsTheMixLevelAndExperienceTheAvatarKeeps)
{
    window->SelectTab(2);
    EXPECT_EQ(Text("stbMixLevelData"), L"") << "level 0 has no experience record: nothing is shown";
    CQelSLEventGenerator::QuiboMixItemMakeExp(12, 1, 0);
    EXPECT_EQ(Text("stbMixLevelData"), L"1");
    // The five characters are the two digits and the separator; the number behind the slash is not
    // checked.
    EXPECT_EQ(Text("stbMixExpData").substr(0, 5), L"12 / ");
    // The level jumps from 1 to 3, so the tab has to take the level from the event and not count
    // up.
    CQelSLEventGenerator::QuiboMixItemMakeExp(40, 3, 28);
    EXPECT_EQ(Text("stbMixLevelData"), L"3");
    EXPECT_EQ(Text("stbMixExpData").substr(0, 5), L"40 / ");
}

// A mix level without its experience record is reported as an assertion and changes nothing shown.
TEST_F(StatusTechnicTest, AMixLevelWithoutItsRecordIsAssertedOnTheDebugStream)
{
    // Capturing starts before the tab is selected, because selecting it is what raises the
    // assertion.
    rwstest::ReportCapture reports;
    window->SelectTab(2);
    EXPECT_NE(reports.Text().find("[ASSERT] Not Exist sITEM_MIX_EXP_TBLDAT of index : 0"), std::string::npos)
        << reports.Text();
    EXPECT_EQ(Text("stbMixLevelData"), L"");
}
