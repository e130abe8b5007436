// The world a shop window's test stands in: the game's scripts, the tables
// the test writes, the dialog manager, the avatar and a sender that keeps
// the packets. The windows it adds are registered with the manager and taken
// off again, the last first.
#pragma once
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/WrittenOnce.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace shoptest {

class ShopFixture : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    }
    void TearDown() override
    {
        for (auto id = windows.rbegin(); id != windows.rend(); ++id)
            CDialogManager::GetInstance()->UnRegistDialog(*id);
        windows.clear();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }

    // The table texts, by category, as "table_text_all_data".
    static bool WriteTexts(const vyr_tables::TextData& texts)
    {
        return vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                   vyr_tables::CTableWriter::TextToBinary(texts));
    }
    // The written tables loaded and the world started: the dialog manager, the avatar and the game's sender.
    bool StartWorld(std::initializer_list<std::pair<CTableContainer::eTABLE, const char*>> files)
    {
        tables = std::make_unique<CTableContainer>();
        if (!dlgtest::LoadTables(*tables, files))
            return false;
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        return true;
    }
    // A window made, created and registered under its id, as the game's window group does it.
    template <class Window>
    bool AddWindow(Window*& window, const char* name)
    {
        window = new Window(name);
        if (!window->Create())
            return false;
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(Window::kDialogId, window, &Window::SwitchDialog);
        windows.push_back(Window::kDialogId);
        return true;
    }

    std::unique_ptr<CTableContainer> tables;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;

private:
    std::vector<int> windows;
};

} // namespace shoptest
