// The in-game dialogs the layers below ask: the move rules get the icon in
// flight and the open warehouse and trade windows; the dialog manager gets
// the pet, dice, chat, balloon and community dialogs it names by rule.
#pragma once

struct SSideIconMakers;
struct SVyrUpperWindows;

void Vyr_LinkItemMoveDialogs(bool link);
// Fills the dialog manager's questions about the in-game dialogs.
void Vyr_GameDialogWindows(SVyrUpperWindows& windows);
// The side icons and views of the HUD and the dialog libraries, by type.
SSideIconMakers Vyr_GameSideIconMakers();
