// The item upgrade dialog's touch layout on a 1334 x 750 phone screen, drawn
// on the OpenGL renderer and checked by pixels: the panel stands 1080 x 726
// at (127, 12), the screen around it untouched.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/item/CItemUpgradeGui.h"
#include "tools/dialogs/ItemScriptWriter.h"

namespace {

struct UpgradeScreenTouchLayer final : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

class ItemUpgradeScreenTest : public dlgtest::DialogScreenTest
{
protected:
    ItemUpgradeScreenTest()
    {
        m_w = 1334;
        m_h = 750;
    }
};

TEST_F(ItemUpgradeScreenTest, TheTouchLayoutStandsInTheMiddleOfAPhoneScreen)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteItemUpgrade("."));
    // The touch routes on: the dialog takes its touch layout.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    UpgradeScreenTouchLayer layer;
    CDialogManager::GetInstance()->RegistTouchLayer(&layer);
    auto* dialog = new CItemUpgradeGui("ItemUpgrade");
    ASSERT_TRUE(dialog->Create());
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    ASSERT_EQ(dialog->SwitchDialog(true), 1);
    dialog->Update(0.0f);
    Frame({200, 200, 200, 255}, "ui_item_upgrade_1334x750.png");
    // The panel's dark blue over the light grey; the grey itself just outside its four edges.
    const std::array<int, 3> panel{25, 29, 42}, grey{200, 200, 200};
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {127 + 4, 12 + 90, true},   {127 + 1080 - 4, 12 + 500, true},  {127 + 500, 12 + 726 - 4, true},
        {127 - 3, 12 + 300, false}, {127 + 1080 + 3, 12 + 300, false}, {600, 12 - 4, false},
        {600, 12 + 726 + 3, false},
    };
    for (const auto& p : points)
        EXPECT_TRUE(Near(Rgb(p.x, p.y), p.inside ? panel : grey, 12))
            << p.x << ", " << p.y << ": " << Rgb(p.x, p.y)[0] << " " << Rgb(p.x, p.y)[1] << " " << Rgb(p.x, p.y)[2];
    ASSERT_EQ(dialog->SwitchDialog(false), 1);
    CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
    CDialogManager::DestoryInstance();
}

} // namespace
