// The in-game dialog set brings up the dialog manager and the framework's
// singletons, and takes every one of them down again.
#include "tests/VyrClient/Client/Main/dialogs/DialogGuiSupport.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CIconMoveManager.h"
#include "VyrClient/Client/Main/dialogs/CPopupManager.h"
#include "VyrClient/Client/Main/dialogs/CQelPLBalloonManager.h"
#include "VyrClient/Client/Main/dialogs/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/dialogs/dice/CDiceManager.h"
#include "VyrClient/Client/Main/dialogs/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/dialogs/infownd/CInfoWndManager.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

using GameGuiGroupTest = dlgtest::GuiFixture;

TEST_F(GameGuiGroupTest, TheSetMakesTheFrameworksSingletonsAndEndsThemAll)
{
    using vyr_dialogs_tools::DialogScriptWriter;
    // The popup and balloon scripts are written to the working directory before the group is
    // created. The chain stops at the first writer that fails, and the assertion then ends the
    // test before any dialog is made.
    ASSERT_TRUE(DialogScriptWriter::WriteIconPopup(".") && DialogScriptWriter::WriteCalcPopup(".") &&
                DialogScriptWriter::WriteBalloon("."));
    // Fetched before the group exists and still used after it has gone: the bridge outlives the
    // group, so it can be asked at the end whether anything is still registered with it.
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    {
        // The inner scope makes the group's destructor run after the explicit Destroy and before
        // the final checks, so those also cover destroying a group that was already taken down.
        CGameGuiGroup group;
        ASSERT_TRUE(group.Create());
        ASSERT_NE(CDialogManager::GetInstance(), nullptr);
        // An assertion and not an expectation, because the next line calls through this pointer.
        ASSERT_NE(CPopupManager::GetInstance(), nullptr);
        EXPECT_NE(CPopupManager::GetInstance()->GetIconPopup(), nullptr);
        EXPECT_NE(bridge->FindPLGui("PopupMenu"), nullptr);
        EXPECT_NE(bridge->FindPLGui("CalcPopup"), nullptr);
        EXPECT_NE(CInfoWndManager::GetInstance(), nullptr);
        EXPECT_NE(CIconMoveManager::GetInstance(), nullptr);
        EXPECT_NE(CBalloonManager::GetInstance(), nullptr);
        EXPECT_NE(CQelPLBalloonManager::GetInstance(), nullptr) << "with the presentation group";
        // The dialog registered under the dice id has to be the singleton itself, not a second
        // instance.
        EXPECT_EQ(CDialogManager::GetInstance()->GetDialog(DIALOG_DICE_MANAGER), CDiceManager::GetInstance());
        group.Destroy();
    }
    EXPECT_EQ(CDialogManager::GetInstance(), nullptr);
    EXPECT_EQ(CPopupManager::GetInstance(), nullptr);
    EXPECT_EQ(CInfoWndManager::GetInstance(), nullptr);
    EXPECT_EQ(CIconMoveManager::GetInstance(), nullptr);
    EXPECT_EQ(CBalloonManager::GetInstance(), nullptr);
    EXPECT_EQ(CDiceManager::GetInstance(), nullptr);
    EXPECT_EQ(bridge->GetPLGuiGroup(), nullptr);
    EXPECT_EQ(bridge->FindPLGui("PopupMenu"), nullptr);
}

} // namespace
