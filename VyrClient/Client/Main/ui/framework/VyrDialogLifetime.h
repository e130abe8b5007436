// The start and the end of a dialog that a group owns.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"

// Constructs the dialog under its name and creates it with `args`; one that
// fails to create is destroyed and deleted, and null comes back.
template <class Dialog, class... Args>
Dialog* Vyr_MakeDialog(const char* name, Args... args)
{
    auto* dialog = new Dialog(name);
    if (dialog->Create(args...))
        return dialog;
    dialog->Destroy();
    delete dialog;
    return nullptr;
}

// Made as `Vyr_MakeDialog` makes it, then added to the GUI manager.
template <class Dialog, class... Args>
Dialog* Vyr_AddDialog(const char* name, Args... args)
{
    Dialog* dialog = Vyr_MakeDialog<Dialog>(name, args...);
    if (dialog)
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    return dialog;
}

// Takes the dialog off the GUI manager when it was added, destroys and
// deletes it, and clears the pointer.
template <class Dialog>
void Vyr_EndDialog(Dialog*& dialog, bool added = true)
{
    if (!dialog)
        return;
    if (added)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    dialog = nullptr;
}
