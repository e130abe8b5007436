// The stage GUI groups by stage name.
#include "VyrClient/Client/Main/VyrScreensLink.h"

#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"
#include "VyrClient/Client/Main/ui/login/CLoadingGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGuiGroup.h"
#include "VyrClient/Client/Main/shell/stage/CLoadingDialogLink.h"
#include "VyrClient/Client/Main/shell/stage/CStageGuiGroupLink.h"

// The stage names are the keys under which groups are found, and Vyr_UnLinkScreens() repeats them:
// a link added here needs its counterpart there.
void Vyr_LinkScreens()
{
    CStageGuiGroupLink::Link("LogIn", &CStageGuiGroupOf<CLogInGuiGroup>::Make);
    CStageGuiGroupLink::Link("Character", &CStageGuiGroupOf<CCharGuiGroup>::Make);
    // Links a maker, not a dialog: each call builds a new one, owned by whoever receives the
    // pointer.
    CLoadingDialogLink::Link([]() -> std::unique_ptr<ILoadingDialog> {
        return std::make_unique<CLoadingDialogOf<CLoadingGui, eLOADING_PAGE_TYPE>>();
    });
}

void Vyr_UnLinkScreens()
{
    CStageGuiGroupLink::UnLink("LogIn");
    CStageGuiGroupLink::UnLink("Character");
    CLoadingDialogLink::UnLink();
}
