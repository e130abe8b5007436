// The touch equipment and status window: where it stands on the screen, the
// avatar's level, experience, life and attributes, and an empty slot chosen.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CMovilEquipoGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Checks one opening of the window from start to finish, reading its widgets against attributes
// written straight into the avatar. SetUp fills those attributes and sets the screen size before
// the window opens, so the first assertions see values taken at opening, while later changes to
// attributes show only after Refrescar. The steps build on one another: the zero experience
// maximum set midway is still in force when the window is laid out again for a smaller screen.
// TearDown ends the window before the avatar and the dialog manager.
class EquipmentWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        LoadTexts({{"DST_EQUIP_SLOT_TYPE_HAND", L"Mano"}});
        world = std::make_unique<dlgtest::AvatarWorld>();
        attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        attr->m_wstrName = L"Kael";
        attr->m_byLevel = 12;
        attr->m_uiExp = 5;
        attr->m_uiMaxExp = 10;
        // No life out of 1000 gives an empty bar with a valid maximum, whereas the energy below
        // has 7 of a maximum of zero, so opening the window must cope with a ratio that has no
        // divisor.
        attr->m_uiLp = 0;
        attr->m_uiMaxLp = 1000;
        attr->m_uiEp = 7;
        attr->m_uiMaxEp = 0;
        attr->m_wStr = 31;
        attr->m_wDodgeRate = 44;
        // A screen the window fits at its own size.
        global->m_iClientWidth = 1600;
        global->m_iClientHeight = 900;
        // The function toggles: this first call opens the window and the same call at the end of
        // the test closes it, returning true both times.
        EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Equipment));
        equipment = CMovilEquipoGui::Existing();
        ASSERT_NE(equipment, nullptr);
    }
    void TearDown() override
    {
        // Destroying the windows also clears what Existing returns, so the equipment pointer must
        // not be used after this line.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilEquipoGui::Existing(), nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQelSobAvatarAttr* attr = nullptr;
    CMovilEquipoGui* equipment = nullptr;
};

TEST_F(EquipmentWindowTest, TheAvatarsValuesBarsAndAnEmptySlot)
{
    ASSERT_TRUE(equipment->EstaAbierta());
    EXPECT_EQ(equipment->GetName()->GetText(), L"Kael");
    EXPECT_EQ(equipment->GetExpText()->GetText(), L"EXP  5 / 10   (50%)");
    // 5 of 10 fills half of the full 1396 pixels, which is 698.
    EXPECT_EQ(equipment->GetExpBar()->GetScreenRect().GetWidth(), 698);
    EXPECT_FALSE(equipment->GetLifeBar()->IsVisible()) << "no life: no fill";
    EXPECT_EQ(equipment->GetLifeValue()->GetText(), L"0 / 1000");
    EXPECT_EQ(equipment->GetCurrentValue(0)->GetText(), L"31") << "strength";
    EXPECT_EQ(equipment->GetCurrentValue(13)->GetText(), L"44") << "dodge";
    EXPECT_EQ(equipment->GetItemName()->GetText(), L"Toca una casilla para ver el objeto");

    // The field is written directly, so Refrescar has to carry it to the widgets. At 15 of 10 the
    // text shows the true 150%, but the fill stops at its full width.
    attr->m_uiExp = 15;
    equipment->Refrescar();
    EXPECT_EQ(equipment->GetExpText()->GetText(), L"EXP  15 / 10   (150%)");
    EXPECT_EQ(equipment->GetExpBar()->GetScreenRect().GetWidth(), 1396) << "full, not beyond";
    // A maximum of zero takes the text to MAX instead of a percentage.
    attr->m_uiMaxExp = 0;
    equipment->Refrescar();
    EXPECT_EQ(equipment->GetExpText()->GetText(), L"EXP  MAX");

    equipment->GetSlot(0)->SigClicked().Call(equipment->GetSlot(0));
    EXPECT_EQ(equipment->GetSelection(), 0);
    EXPECT_EQ(equipment->GetItemName()->GetText(), L"Vac\u00EDo");
    // The lowest byte is red: 0x82 is 130, 0x88 is 136 and 0x98 is 152.
    EXPECT_EQ(equipment->GetItemName()->GetTextColor(), 0x988882u) << "(130, 136, 152)";
    EXPECT_EQ(equipment->GetItemDetail()->GetText(), L"Mano");
    EXPECT_FALSE(equipment->GetRemove()->IsVisible());
    EXPECT_FALSE(equipment->GetInfo()->IsVisible());

    // The 1452-wide window no longer fits in 1334, so it shrinks by about 0.919. The full bar goes
    // from 1396 to 1283, and a height of 639 leaves 111 pixels, of which 55 stand above.
    SQelPLEventResize resize{1334, 750, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(equipment->GetRoot()->GetScreenRect().left, 0) << "never off the left edge";
    EXPECT_EQ(equipment->GetRoot()->GetScreenRect().right, 1334) << "nor the right: drawn at 1334 / 1452";
    EXPECT_EQ(equipment->GetRoot()->GetScreenRect().top, 55) << "639 high, centred";
    EXPECT_EQ(equipment->GetExpBar()->GetScreenRect().GetWidth(), 1283) << "the full bar drawn smaller";
    EXPECT_EQ(equipment->GetExpText()->GetText(), L"EXP  MAX") << "made again with its texts";

    // Closing leaves the object alive, which is why it can still be asked whether it is open.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Equipment));
    EXPECT_FALSE(equipment->EstaAbierta());
}

} // namespace
