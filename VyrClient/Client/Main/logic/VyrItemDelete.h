// The delete request after the player confirmed dropping an item.
#pragma once

struct sMsgVyrItemInfo;

// False when the item may not be deleted (after saying why in debug output);
// true when the request went out, or with pending 1 while an earlier one waits.
bool Logic_ItemDeleteProc(sMsgVyrItemInfo* item, int* pending);
