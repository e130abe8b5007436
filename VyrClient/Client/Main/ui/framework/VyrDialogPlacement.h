// Keeps a dialog inside the client rectangle. Kept with the dialogs: it moves a
// dialog, which the client logic below this layer cannot name.
#pragma once

class CQelPLGui;
struct CPos;

namespace gui {
class CComponent;
}

// Brings a dialog lying 70 pixels or more past the right or bottom edge of
// the screen of the global object (or the given size) back near that edge.
// Unless forced, only while the dialog manager lets the player move dialogs.
void Logic_LocateDialog_in_CleintRect(CQelPLGui* pDialog, int bForce, int width = 0, int height = 0);

// The client's layout size held by the global object; 1024 x 768 without one.
int Vyr_ClientWidth();
int Vyr_ClientHeight();

// The wheel acts on a shown dialog whose root is topmost under the point.
bool Vyr_WheelReachesDialog(CQelPLGui& dialog, gui::CComponent* root, const CPos& pos);
