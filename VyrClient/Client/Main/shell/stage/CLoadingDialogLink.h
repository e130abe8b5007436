// Who makes the loading dialog; linked once at start-up from above the shell.
// Without a link the scenes run without a dialog.
#pragma once
#include "VyrClient/Client/Main/shell/stage/ILoadingDialog.h"

#include <memory>

class CLoadingDialogLink
{
public:
    using Factory = std::unique_ptr<ILoadingDialog> (*)();

    static void Link(Factory factory) { m_pfnFactory = factory; }
    static void UnLink() { m_pfnFactory = nullptr; }
    // A created dialog; null without a link or when its creation failed (it is then destroyed).
    static std::unique_ptr<ILoadingDialog> MakeCreated();

private:
    static inline Factory m_pfnFactory = nullptr;
};
