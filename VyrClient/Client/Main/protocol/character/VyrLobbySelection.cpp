// The selected lobby and character of the replies.
#include "VyrClient/Client/Main/protocol/character/VyrLobbySelection.h"

#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "core/RwsDebugStream.h"

// Finds the selection in two steps, the lobby by the manager's selected server handle and then the
// character by that lobby's selected index; either step can give null, so callers test the result.
CLobby* Vyr_SelectedLobby()
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (!manager)
        return nullptr;
    CLobby* lobby = manager->GetLobby(manager->GetSelectedServerHandle());
    if (!lobby)
        RWS_WARNING(false, "No lobby for server farm " << int(manager->GetSelectedServerHandle()));
    return lobby;
}

sLOBBY_CHARACTER* Vyr_SelectedCharacter(CLobby* lobby, const char* purpose)
{
    sLOBBY_CHARACTER* character = lobby ? lobby->GetCharacterByIndex(lobby->GetSelectedCharacterIndex()) : nullptr;
    // An id of 0xFFFFFFFF marks a slot without a character, so a non-null result carries another
    // id.
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_WARNING(false, "No selected character " << purpose);
        return nullptr;
    }
    return character;
}
