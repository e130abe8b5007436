// Gives the move rules the icon in flight and the open warehouse and trade windows.
#pragma once

void Vyr_LinkItemMoveDialogs(bool link);
