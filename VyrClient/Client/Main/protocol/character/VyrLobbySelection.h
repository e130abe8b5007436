// The lobby of the selected server farm and its selected character, as the
// replies that act on them find them; a missing one writes a debug line.
#pragma once

class CLobby;
struct sLOBBY_CHARACTER;

CLobby* Vyr_SelectedLobby();
// The character the lobby's selected index names, when it has an id; `purpose`
// finishes the debug line written without one.
sLOBBY_CHARACTER* Vyr_SelectedCharacter(CLobby* lobby, const char* purpose);
