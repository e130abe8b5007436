// The loading dialog's maker.
#include "VyrClient/Client/Main/shell/stage/CLoadingDialogLink.h"

// Runs the linked factory, then the dialog's own Create, so the caller owns a working dialog or
// gets null.
std::unique_ptr<ILoadingDialog> CLoadingDialogLink::MakeCreated()
{
    std::unique_ptr<ILoadingDialog> dialog = m_pfnFactory ? m_pfnFactory() : nullptr;
    if (dialog && !dialog->Create()) {
        dialog->Destroy();
        dialog.reset();
    }
    return dialog;
}
