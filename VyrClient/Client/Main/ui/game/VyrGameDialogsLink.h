// The in-game dialogs the layers below ask: the move rules get the icon in
// flight and the open warehouse and trade windows.
#pragma once

struct SSideIconMakers;
struct SInfoWndMakers;

void Vyr_LinkItemMoveDialogs(bool link);
// The side icons and views of the window list, by type.
SSideIconMakers Vyr_GameSideIconMakers();
// The information window and the touch item window the information manager drives.
SInfoWndMakers Vyr_GameInfoWndMakers();
