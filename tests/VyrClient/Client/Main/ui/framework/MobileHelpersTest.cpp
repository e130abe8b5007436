// The mobile layouts' helpers: names split over two lines, a cover fit that
// crops centrally, and buttons, tabs and input boxes whose flat colours stand
// in for missing art.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "shared/tables/ItemTable.h"

namespace {

using MobileHelpersTest = dlgtest::GuiFixture;

// PartirNombre fills both lines by reference, and `max` counts characters per line. The rows pin
// the choice of the break, the fallback when no space is usable, and when the second line gets its
// dots.
TEST(MobileNames, ANameSplitsAtTheLastSpaceThatFitsAndALongSecondLineIsShortened)
{
    // With a limit of 10, "Gran espada de hierro" breaks at index 4. The 16 characters left over
    // become the 10 of "espada de " plus three dots, 13 in all. "Espadadehierro" has no space, so
    // it is cut hard at 6, and its rest of 8 characters comes back whole although it is over the
    // limit. In " Hacha" the only space is at index 0, where a break would leave the first line
    // empty, so the cut falls at 3 instead.
    const struct {
        const wchar_t* name;
        int max;
        const wchar_t* first;
        const wchar_t* second;
    } rows[] = {
        {L"Gran espada de hierro", 10, L"Gran", L"espada de ..."},
        {L"Espada corta", 12, L"Espada corta", L""},
        {L"Espadadehierro", 6, L"Espada", L"dehierro"},
        {L"Martillo  de guerra", 9, L"Martillo ", L"de guerra"}, // the last space that fits
        {L" Hacha", 3, L" Ha", L"cha"},
    };
    for (const auto& row : rows) {
        std::wstring first, second;
        MovilW::PartirNombre(row.name, first, second, row.max);
        EXPECT_EQ(first, row.first) << row.name;
        EXPECT_EQ(second, row.second) << row.name;
    }
}

TEST_F(MobileHelpersTest, ACoverFitCropsTheLongerSideCentrally)
{
    auto* panel = new gui::CPanel(CRectangle(0, 0, 10, 10), CQelPLGuiManager::GetInstance()->GetGuiManager(),
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    EXPECT_FALSE(GuiArteCubrir(panel, 1600, 900, 900, 900)) << "no surface to fit";
    panel->AddSurface(GuiColor(255, 255, 255, 255, 10, 10));
    // The art is 1600 by 900 and the box 900 by 900. Filling the height leaves 900 / 1600 = 0.5625
    // of the width in view, and the rest is shared by both sides: (1 - 0.5625) / 2 = 0.21875 is
    // cut from the left. The crop lives in the texture coordinates of the base shot.
    ASSERT_TRUE(GuiArteCubrir(panel, 1600, 900, 900, 900));
    const PlaneSnapShot& shot = panel->GetSurface()->front().m_BaseShot;
    EXPECT_NEAR(shot.uvRight - shot.uvLeft, 0.5625f, 1e-5f) << "900 of 1600 shown";
    EXPECT_NEAR(shot.uvLeft, 0.21875f, 1e-5f);
    EXPECT_FLOAT_EQ(shot.uvBottom - shot.uvTop, 1.0f);
    // A width of zero has no aspect ratio, so the fit is refused even though the panel now has a
    // surface.
    EXPECT_FALSE(GuiArteCubrir(panel, 0, 900, 900, 900));
    delete panel;
}

TEST_F(MobileHelpersTest, PlacingAPanelStretchesItsFirstSurfaceOnly)
{
    auto* panel = new gui::CPanel(CRectangle(0, 0, 10, 10), CQelPLGuiManager::GetInstance()->GetGuiManager(),
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    GuiPanelRect(nullptr, 1, 2, 3, 4); // nothing to place
    // The arguments are left, top, width and height, while CRectangle holds edges: 5 + 7 = 12 and
    // 6 + 8 = 14.
    GuiPanelRect(panel, 5, 6, 7, 8);
    EXPECT_EQ(panel->GetPosition(), CRectangle(5, 6, 12, 14)) << "a panel without surfaces is still placed";
    panel->AddSurface(GuiColor(10, 20, 30, 255, 10, 10));
    gui::CSurface mark = GuiColor(200, 0, 0, 255, 16, 16);
    // The mark gets a rectangle that differs from the whole panel, so stretching it by mistake
    // would show in the checks below.
    mark.m_BaseShot.rtRect = CRectangle(4, 4, 20, 20);
    panel->AddSurface(mark);
    GuiPanelRect(panel, 30, 40, 300, 120);
    const CRectangle screen = panel->GetScreenRect();
    const std::list<gui::CSurface>& list = *panel->GetSurface();
    // The base shot is relative to the panel and the draw shot is in screen coordinates. Both have
    // to follow a placement, or the panel would be laid out in one place and drawn in another.
    EXPECT_EQ(list.front().m_BaseShot.rtRect, CRectangle(0, 0, 300, 120));
    EXPECT_EQ(list.front().m_DrawShot.rtRect, CRectangle(screen.left, screen.top, screen.left + 300, screen.top + 120));
    EXPECT_EQ(list.back().m_BaseShot.rtRect, CRectangle(4, 4, 20, 20)) << "the second surface keeps its own";
    EXPECT_EQ(list.back().m_DrawShot.rtRect,
              CRectangle(screen.left + 4, screen.top + 4, screen.left + 20, screen.top + 20));
    delete panel;
}

TEST_F(MobileHelpersTest, WithoutArtButtonsAndTabsShowTheirStatesFlatColours)
{
    gui::CComponent* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Reads the first surface of a state's list, which must not be empty because front() is taken
    // unchecked. A button state with no surface at all would break here rather than fail a
    // comparison.
    auto colour = [](std::list<gui::CSurface>* list) {
        const PlaneSnapShot& s = list->front().m_BaseShot;
        return std::array<int, 4>{s.uRed, s.uGreen, s.uBlue, s.uAlpha};
    };
    // Neither image name has art behind it, so the last three numbers, red 30, green 220 and blue
    // 56, become the base from which the pressed and focused colours are derived.
    gui::CButton* button =
        MovilW::NuevoBoton(root, 100, 40, L"Ok", 150, "missing.png", "missing_down.png", 30, 220, 56);
    EXPECT_EQ(colour(button->GetSurfaceUp()), (std::array<int, 4>{30, 220, 56, 235}));
    EXPECT_EQ(colour(button->GetSurfaceDown()), (std::array<int, 4>{15, 110, 28, 240})) << "half";
    EXPECT_EQ(colour(button->GetSurfaceDisable()), (std::array<int, 4>{90, 90, 90, 240}));
    // Each channel rises by 60: 30 gives 90, 56 gives 116, and 220 would give 280, so it stops at
    // 255. Without the limit a bright button would leave the range of a colour channel.
    EXPECT_EQ(colour(button->GetSurfaceFocus()), (std::array<int, 4>{90, 255, 116, 235})) << "+60, held at 255";
    EXPECT_EQ(button->GetSurfaceUp()->front().m_BaseShot.rtRect.GetWidth(), 100);
    gui::CButton* tab = MovilW::NuevoTab(root, 80, 30, L"Bolsa", 120);
    EXPECT_EQ(colour(tab->GetSurfaceUp()), (std::array<int, 4>{50, 56, 72, 235}));
    // A tab has no separate selected state: the disabled surface carries that look, so changing
    // the disabled colour of tabs changes how the selected one appears.
    EXPECT_EQ(colour(tab->GetSurfaceDisable()), (std::array<int, 4>{255, 170, 50, 255})) << "the selected tab";
    gui::CInputBox* input = MovilW::NuevoInput(root, 200, 30, 120, 16, false);
    EXPECT_EQ(input->GetMaxLength(), 16);
    EXPECT_TRUE(GuiColor(1, 2, 3, 4, 5, 6).m_pTexture == nullptr);
    // The widgets were made with the GUI manager as parent, but the test deletes them itself once
    // it has read them.
    delete button;
    delete tab;
    delete input;
}

TEST_F(MobileHelpersTest, AnItemStillToIdentifyHasNoName)
{
    // The text has to be loaded before the calls, since both the null item and the attribute
    // without a table record fall back to it.
    LoadTexts({{"DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM", L"Sin identificar"}});
    EXPECT_EQ(MovilW::NombreItem(nullptr), L"Sin identificar");
    CQelSobItemAttr attr;
    EXPECT_EQ(MovilW::NombreItem(&attr), L"Sin identificar") << "no record";
}

} // namespace
