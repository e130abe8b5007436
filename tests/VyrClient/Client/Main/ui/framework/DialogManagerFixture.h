// The dialog manager over 30 registered test dialogs on a 1024 x 768 screen,
// shared by the framework's tests and those of the game's windows.
#pragma once
#include <iterator>
#include <map>
#include <string>

#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CKey.h"

namespace dlgtest {

// Ids that carry rules: the row, bags, entire focus, escape menu, NPC dialogs and others.
constexpr int kIds[] = {0,  1,  2,  4,  5,  6,  7,  15, 30, 51, 52,  53,  54,  56,  57,
                        58, 59, 60, 68, 69, 70, 74, 78, 92, 94, 100, 103, 115, 116, 101};
// Stops the build when an id is added or dropped without the count being changed along with it.
static_assert(std::size(kIds) == 30);

// Each id in kIds gets one hidden PlainDialog, registered with its SwitchDialog so that its
// opening can be watched or refused. Tests find it again in the map by id.
class DialogManagerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The pages must be on disk before the loop below creates dialogs from them.
        dlgtest::WriteDialogPage("gui/Bag.frm", 150, 200);
        dlgtest::WriteDialogPage("gui/Row.frm", 300, 400);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CCursorManager::GetInstance()->CreateInstance();
        for (int id : kIds) {
            // The bag check comes first, as bag ids are above 53 too. Bags are 150 x 200, other
            // ids from 53 up 300 x 400, and the rest use the base's 300 x 200 page.
            const bool bag = id >= 68 && id <= 73;
            PlainDialog* d =
                MakeDialog(("Dialog" + std::to_string(id)).c_str(), bag                    ? "gui\\Bag.frm"
                                                                    : id == 56 || id >= 53 ? "gui\\Row.frm"
                                                                                           : "gui\\Plain.frm");
            d->Show(false);
            dialogs[id] = d;
            Manager()->RegistDialog(id, d, &PlainDialog::SwitchDialog);
        }
        Manager()->LocationDialogs(1024, 768);
    }
    void TearDown() override
    {
        // Ids a test registers beyond kIds are its own to unregister. The dialogs are left to the
        // GUI manager.
        for (int id : kIds)
            Manager()->UnRegistDialog(id);
        CCursorManager::GetInstance()->DeleteInstance();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }
    int X(int id) { return dialogs[id]->GetPosition().left; }
    int Y(int id) { return dialogs[id]->GetPosition().top; }
    void RightClick()
    {
        CKey key;
        key.m_nID = 1;
        key.m_nState = 1;
        Manager()->HandleMouse(key);
    }

    // Holds only ids registered here or by the test: for another id, operator[] inserts a null
    // pointer, which X and Y would dereference.
    std::map<int, PlainDialog*> dialogs;
};

} // namespace dlgtest
