// The recipe list's and the crafting window's touch layouts on a 1334 x 750
// phone screen, drawn on the OpenGL renderer and checked by pixels: the list's
// tall panel on the left, the crafting panel 860 wide against the right edge,
// both 726 high, the screen around them untouched.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixRecipeGui.h"
#include "tools/dialogs/CraftScriptWriter.h"

namespace {

struct QuiboMixScreenTouchLayer final : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

class QuiboMixScreenTest : public dlgtest::DialogScreenTest
{
protected:
    QuiboMixScreenTest()
    {
        m_w = 1334;
        m_h = 750;
    }
    int Count(int x0, int y0, int x1, int y1, std::array<int, 3> colour, int tolerance) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Near(Rgb(x, y), colour, tolerance) ? 1 : 0;
        return n;
    }
};

TEST_F(QuiboMixScreenTest, BothTouchLayoutsStandInTheirPlacesOnAPhoneScreen)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::CraftScriptWriter::WriteCraftSet("."));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    QuiboMixScreenTouchLayer layer;
    CDialogManager::GetInstance()->RegistTouchLayer(&layer);
    auto* list = new CQuiBoMixRecipeGui("CQuiBoMixRecipeGui");
    ASSERT_EQ(list->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(list);
    CDialogManager::GetInstance()->RegistDialog(CQuiBoMixRecipeGui::kDialogId, list, &CQuiBoMixRecipeGui::SwitchDialog);
    auto* craft = new CQuiBoMixCraftGui("CQuiBoMixCraftGui");
    ASSERT_EQ(craft->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(craft);
    CDialogManager::GetInstance()->RegistDialog(CQuiBoMixCraftGui::kDialogId, craft, &CQuiBoMixCraftGui::SwitchDialog);
    CDialogManager::GetInstance()->OpenDialog(CQuiBoMixRecipeGui::kDialogId, 0xFFFFFFFF, 0);
    ASSERT_TRUE(craft->IsShow());
    CQelPLGuiManager::GetInstance()->Update(0.0f);
    Frame({200, 200, 200, 255}, "dialogs_quibomix_1334x750.png");
    // The panels' dark blue over the light grey, the grey just outside their edges.
    const std::array<int, 3> panel{25, 29, 42}, grey{200, 200, 200};
    const struct {
        const char* what;
        int x, y;
        bool inside;
    } points[] = {
        {"the list's left edge", 12 + 4, 400, true},   {"left of it", 12 - 4, 400, false},
        {"the list's bottom", 200, 738 - 4, true},     {"below it", 200, 738 + 4, false},
        {"the list's top", 200, 12 + 4, true},         {"above it", 200, 12 - 4, false},
        {"the crafting panel", 1000, 560, true},       {"right of it", 1322 + 4, 400, false},
        {"its bottom right", 1322 - 4, 738 - 4, true}, {"below it", 1000, 738 + 4, false},
    };
    for (const auto& p : points)
        EXPECT_TRUE(Near(Rgb(p.x, p.y), p.inside ? panel : grey, 12))
            << p.what << " " << p.x << ", " << p.y << ": " << Rgb(p.x, p.y)[0] << " " << Rgb(p.x, p.y)[1] << " "
            << Rgb(p.x, p.y)[2];
    // Each panel's round close button in its red corner: the list's at (532, 10), the crafting panel's at
    // (772, 10); the list's first tab chosen.
    const std::array<int, 3> close{147, 58, 40};
    EXPECT_GT(Count(12 + 532, 12 + 10, 12 + 604, 12 + 82, close, 25), 4500) << "the list's close button";
    EXPECT_GT(Count(462 + 772, 12 + 10, 462 + 844, 12 + 82, close, 25), 4500) << "the crafting panel's close button";
    EXPECT_LT(Count(462 + 700, 12 + 10, 462 + 770, 12 + 82, close, 25), 10) << "nothing red beside it";
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    CDialogManager::GetInstance()->UnRegistDialog(CQuiBoMixCraftGui::kDialogId);
    CDialogManager::GetInstance()->UnRegistDialog(CQuiBoMixRecipeGui::kDialogId);
    CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
    CDialogManager::DestoryInstance();
}

} // namespace
