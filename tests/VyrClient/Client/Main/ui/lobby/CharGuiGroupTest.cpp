// The lobby group: its dialogs registered under their names, a failed dialog
// leaving its field null, and a second release doing nothing.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <filesystem>

#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"

namespace {

// The group builds its dialogs from script files and registers them with the GUI manager, and
// Destroy takes them out again. SetUp writes the scripts both tests share but leaves out the
// server selection's, since that file decides whether Create succeeds. The lobby manager is
// created before the group and released after it.
class CharGuiGroupTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelect("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharCreate("."));
    }
    void TearDown() override
    {
        CLobbyManager::DestoryInstance();
        GuiFixture::TearDown();
    }
};

TEST_F(CharGuiGroupTest, TheDialogsAreRegisteredUnderTheirNames)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteServerSelect("."));
    CCharGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // The manager hands out base pointers, so the field is converted to the base before the
    // addresses are compared.
    EXPECT_EQ(bridge->FindPLGui("CharCreate"), static_cast<CQelPLGui*>(group.m_pCharCreate));
    EXPECT_EQ(bridge->FindPLGui("CharSelect"), static_cast<CQelPLGui*>(group.m_pCharSelect));
    EXPECT_FALSE(group.m_pCharSelect->IsShow());
    EXPECT_EQ(bridge->FindPLGui("ServerSelect"), static_cast<CQelPLGui*>(group.m_pServerSelect));
    EXPECT_NE(bridge->FindPLGui("LobbyTurnOver"), nullptr);
    EXPECT_FALSE(group.m_pServerSelect->IsShow());
    group.Destroy();
    EXPECT_EQ(bridge->FindPLGui("ServerSelect"), nullptr);
    EXPECT_EQ(bridge->FindPLGui("LobbyTurnOver"), nullptr);
    EXPECT_EQ(bridge->FindPLGui("CharSelect"), nullptr);
    EXPECT_EQ(bridge->FindPLGui("CharCreate"), nullptr);
    // The second call finds the fields already null and must not release anything twice.
    group.Destroy();
    EXPECT_EQ(group.m_pServerSelect, nullptr);
}

TEST_F(CharGuiGroupTest, AFailedDialogStopsTheGroupAndLeavesItsFieldNull)
{
    // SetUp does not write this script, but an earlier test may have left one behind. Removing a
    // file that is not there is no error.
    std::filesystem::remove("gui/ServerSelect.frm");
    CCharGuiGroup group;
    EXPECT_EQ(group.Create(), 0);
    // The selection made before the failure stays registered until Destroy.
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("CharSelect"), nullptr);
    EXPECT_EQ(group.m_pServerSelect, nullptr);
    // The turn-over dialog's field is null too, as creation stopped without it.
    EXPECT_EQ(group.m_pTurnOver, nullptr);
    // A half-built group still has dialogs registered, so it must be released before the fixture
    // takes the managers down.
    group.Destroy();
}

} // namespace
