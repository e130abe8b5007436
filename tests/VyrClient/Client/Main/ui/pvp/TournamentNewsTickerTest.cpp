// The news board's ticker: each frame of the GUI manager moves both lines by
// the whole pixels the ticker speed gives for that frame's time, and the
// speed is the one global the board reads.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/support/TableFiles.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTNewsGui.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <memory>

namespace tourneynewstickertest {

// The board is added to the GUI manager, and the tests call the manager's Update and read how far
// the two lines went, so the whole way from frame time to pixels is covered.
class TournamentNewsTickerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // Scripts and table are put in the working directory first, so they are there when the
        // table is loaded and the board created.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("news board",
                                                     &vyr_dialogs_tools::TournamentScriptWriter::WriteNewsBoard, "."));
        vyr_tables::CommonConfigEntry row;
        row.index = 1;
        row.texts[0] = "RegisterTime";
        row.texts[1] = "3600";
        ASSERT_TRUE(
            vyr_tables::CTableWriter::WriteFile("table_tolvar.rdf", vyr_tables::CTableWriter::TolvarToBinary({row})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(testtables::LoadTables(*tables, {{CTableContainer::TABLE_TOLVAR, "table_tolvar"}}));
        // Set before the board exists, so that a table lookup during its creation finds the
        // container.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        news = new CQVTNewsGui("QVTNewsGui");
        ASSERT_EQ(news->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(news);
    }
    void TearDown() override
    {
        // The speed is a global that outlives the test, so the value changed by the cases is put
        // back to 75.
        g_nTestVal = 75;
        // Null when a failed assertion ended SetUp early, since TearDown runs all the same. The
        // manager has to let go of the board before it is deleted, or it would keep a dead
        // pointer.
        if (news) {
            CQelPLGuiManager::GetInstance()->RemoveGui(news);
            news->Destroy();
            delete news;
        }
        world.reset();
        CDialogManager::DestoryInstance();
        // Cleared before the container is freed, so the global never points at freed memory.
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    int LineX(int i) const { return news->GetInfo(i)->GetPosition().left; }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQVTNewsGui* news = nullptr;
};

TEST_F(TournamentNewsTickerTest, EachFrameMovesTheLinesByTheWholePixelsOfTheSpeed)
{
    struct Case {
        int speed;
        float seconds;
        int frames;
        int moved;
    };
    // Speed times seconds, with the fraction dropped in each frame: 75/60 is 1.25, so 1, and ten
    // frames give 10 where a running sum would give 12. 150/60 is 2.5, so 2 a frame, and 30 times
    // 0.1 is 3, for 9 in three frames.
    const Case cases[] = {
        {75, 1.0f / 100.0f, 10, 0}, // under 1/75 s a frame moves nothing, and nothing accumulates
        {75, 1.0f / 60.0f, 10, 10}, // one pixel a frame
        {150, 1.0f / 60.0f, 10, 20},
        {30, 0.1f, 3, 9},
    };
    // A hidden board does not move, as the next test shows, so it is opened first.
    news->SwitchDialog(true);
    for (const Case& c : cases) {
        g_nTestVal = c.speed;
        // Measured afresh for each case, as the lines go on from where the previous case left
        // them.
        const int x0 = LineX(0), x1 = LineX(1);
        for (int f = 0; f < c.frames; ++f)
            CQelPLGuiManager::GetInstance()->Update(c.seconds);
        EXPECT_EQ(x0 - LineX(0), c.moved) << "speed " << c.speed << " at " << c.seconds << " s";
        EXPECT_EQ(x1 - LineX(1), c.moved) << "speed " << c.speed << " at " << c.seconds << " s";
    }
}

TEST_F(TournamentNewsTickerTest, AHiddenBoardKeepsItsTickerStill)
{
    // The board was created and added but not opened. A frame of a whole second at speed 75 would
    // move an open one by 75 pixels, so standing still is no effect of dropped fractions.
    const int x0 = LineX(0);
    CQelPLGuiManager::GetInstance()->Update(1.0f);
    EXPECT_EQ(LineX(0), x0);
}

} // namespace tourneynewstickertest
