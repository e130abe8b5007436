// The touch skills window: where it stands for each screen size, and the
// switcher opening and closing it for the skill dialog.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/touch/CMovilHabilidadesGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "gui/widgets/CButton.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

// Holds the GUI, the dialog manager and an avatar world for the skills window. The window is left
// to the switcher to make, because its layout depends on the client size that each test sets
// first.
class SkillsWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteGameSet("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
    }
    void TearDown() override
    {
        MovilVentanas_Destruir();
        // Checked after every test, while the world and the manager still stand: the teardown must
        // leave no window behind that points into them.
        EXPECT_EQ(CMovilHabilidadesGui::Existente(), nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

struct SSkillsLayoutRow {
    int screenW, screenH;
    // The expected rectangle on the screen, the rows on one page, and the pager's offset from the
    // window's top, not from the screen's.
    int left, top, width, height, perPage, pagerY;
};

TEST_F(SkillsWindowTest, TheWindowHugsTheRightEdgeForEachScreen)
{
    // The window is 900 wide, or the screen less 24, with 12 left on the right: 1000 - 12 - 900 is
    // 88. Its height is the screen less 24 but at least 400, centred when that leaves no margin:
    // (410 - 400) / 2 is 5. The pager follows the rows at 180 + 88 each, so 2, 3 and 5 rows give
    // 356, 444 and 620, and 5 stays the limit even at 1076 high.
    const SSkillsLayoutRow rows[] = {
        {1000, 600, 88, 12, 900, 576, 3, 444},
        {1334, 750, 422, 12, 900, 726, 5, 620},
        {1024, 768, 112, 12, 900, 744, 5, 620},
        {800, 410, 12, 5, 776, 400, 2, 356},  // shorter than 424: 400 high
        {2000, 1100, 1088, 12, 900, 1076, 5, 620},
    };
    for (const SSkillsLayoutRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.screenW) + " x " + std::to_string(row.screenH));
        // Set before the window is opened, and the window is destroyed at the end of each round,
        // so the next row gets one made for its own size.
        global->m_iClientWidth = row.screenW;
        global->m_iClientHeight = row.screenH;
        ASSERT_TRUE(MovilVentanas_Alternar(54));
        CMovilHabilidadesGui* window = CMovilHabilidadesGui::Existente();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->EstaAbierta());
        const CRectangle rect = window->GetRoot()->GetScreenRect();
        EXPECT_EQ(rect.left, row.left);
        EXPECT_EQ(rect.top, row.top);
        EXPECT_EQ(rect.GetWidth(), row.width);
        EXPECT_EQ(rect.GetHeight(), row.height);
        EXPECT_EQ(window->GetAncho(), row.width);
        EXPECT_EQ(window->GetAlto(), row.height);
        EXPECT_EQ(window->GetPorPagina(), row.perPage);
        EXPECT_EQ(window->GetPrev()->GetScreenRect().top - rect.top, row.pagerY);
        ASSERT_TRUE(MovilVentanas_Alternar(54));
        EXPECT_FALSE(window->EstaAbierta()) << "the second request closes it";
        MovilVentanas_Destruir();
    }
}

TEST_F(SkillsWindowTest, ItCountsAmongTheOpenTouchWindows)
{
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());
    ASSERT_TRUE(MovilVentanas_Alternar(54));
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta());
    ASSERT_TRUE(MovilVentanas_Alternar(53)) << "another window closes it";
    // Closing hides the window without destroying it, so the instance can still be asked here.
    EXPECT_FALSE(CMovilHabilidadesGui::Existente()->EstaAbierta());
}

} // namespace
