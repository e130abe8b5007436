// The in-game dialogs the layers below ask: the move rules get the icon in
// flight and the open warehouse and trade windows.
#pragma once

struct SSideIconMakers;

void Vyr_LinkItemMoveDialogs(bool link);
// The side icons and views of the HUD and the dialog libraries, by type.
SSideIconMakers Vyr_GameSideIconMakers();
