// The lobby group's creation order and its release.
#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"

#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "gui/core/CResourceManager.h"

namespace {

// Builds the four lobby dialogs in a fixed order once their resource page has been added, and ends
// them in the same order before that page is removed. The dialog pointers live in the group
// object, and creation stops at the first dialog that fails.
constexpr const char* kLobbyPage = "gui\\Lobby.rsr";

// Made, created and registered; a failed one is destroyed and the field left null.
template <class Dialog>
bool CreateLobbyDialog(Dialog*& field, const char* name)
{
    field = Vyr_AddDialog<Dialog>(name);
    return field != nullptr;
}

} // namespace

int CCharGuiGroup::Create()
{
    if (gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager())
        resources->AddPage(kLobbyPage);
    // A failure returns 0 without ending the dialogs already made; their fields stay set, so
    // Destroy is what releases them.
    if (!CreateLobbyDialog(m_pCharCreate, "CharCreate"))
        return 0;
    if (!CreateLobbyDialog(m_pCharSelect, "CharSelect"))
        return 0;
    if (!CreateLobbyDialog(m_pServerSelect, "ServerSelect"))
        return 0;
    if (!CreateLobbyDialog(m_pTurnOver, "LobbyTurnOver"))
        return 0;
    return 1;
}

void CCharGuiGroup::Destroy()
{
    Vyr_EndDialog(m_pCharCreate);
    Vyr_EndDialog(m_pCharSelect);
    Vyr_EndDialog(m_pServerSelect);
    Vyr_EndDialog(m_pTurnOver);
    // Without a resource manager the page step is skipped, as in Create.
    if (gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager())
        resources->RemovePage(kLobbyPage);
}
