/*
 * Holds the steps the tutorial dialogs share, as static functions that work on the dialog, movie
 * and fade handed to them and keep no state. CreatePage comes first and LeaveUpdates undoes its
 * last step. In between, a dialog loads movies, advances them and opens or closes itself through
 * the dialog manager.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialMovie.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialFade.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"

gui::CComponent* CTutorialMovie::CreatePage(CQelPLGui& dialog, const char* page, const char* movie, gui::CFlash*& flash)
{
    if (!dialog.Create("", "", page))
        return nullptr;
    dialog.CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    gui::CComponent* root = dialog.GetComponent("dlgMain");
    flash = dynamic_cast<gui::CFlash*>(dialog.GetComponent(movie));
    // Both parts are checked before the dialog joins the update list, so a page that fails here is
    // not updated.
    if (!root || !flash)
        return nullptr;
    root->SetPriority(kPriority);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(&dialog);
    return root;
}

void CTutorialMovie::LeaveUpdates(CQelPLGui& dialog)
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(&dialog);
}

bool CTutorialMovie::LoadAndPlay(gui::CFlash& movie, const char* file)
{
    // A null name becomes an empty one, since a std::string must not be built from a null pointer.
    const std::string name = file ? file : "";
    if (movie.Load(("\\tutorial\\" + name).c_str(), 1)) {
        movie.PlayMovie(1);
        return true;
    }
    RWS_ASSERT(false, "Not eixst file : " << name << ". You can continue the game.");
    movie.Unload();
    return false;
}

void CTutorialMovie::UpdateFading(gui::CFlash& movie, CTutorialFade& fade, float elapsed, int dialogId)
{
    movie.Update(elapsed);
    // The movie runs on every call, with or without a fade; Apply returns true only in the frame a
    // fade-out ends, so the close is asked for once per fade-out.
    if (fade.Apply(elapsed, movie))
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(dialogId);
}

void CTutorialMovie::OpenDialog(int dialogId)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(dialogId);
}

int CTutorialMovie::Switch(CQelPLGui& dialog, gui::CFlash& movie, bool open)
{
    dialog.Show(open);
    if (!open)
        movie.Unload();
    return 1;
}

CRectangle CTutorialMovie::Screen()
{
    return CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect();
}
