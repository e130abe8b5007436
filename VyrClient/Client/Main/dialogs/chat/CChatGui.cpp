// Closing the chat ends the chat-resizing modes: the resize would go on
// without the window it resizes.
#include "VyrClient/Client/Main/dialogs/chat/CChatGui.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"

int CChatGui::SwitchDialog(bool open)
{
    Show(open);
    if (open)
        return 1;
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        const int mode = dialogs->GetMode();
        if (mode >= CDialogManager::DIALOGMODE_CHATTING_RESIZE_HORI && mode <= CDialogManager::DIALOGMODE_CHATTING_RESIZE_VERT)
            dialogs->OffMode();
    }
    return 1;
}

void CChatGui::SetDismovableDisplayPositioin(int)
{
    // The output windows come with the chat receiver; until then only the request is counted.
    ++m_iDisplayPlacements;
}
