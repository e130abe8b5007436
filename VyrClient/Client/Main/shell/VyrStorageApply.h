// Turns one stored option section into its effects on the running game.
#pragma once

class CQelStorageUnit;

// The flag bits select parts of a section (0x1 detail, 0x10 shadows, windows
// and chat, 0x100 display mode and sound, 0x1000 texture quality). Always true.
bool Logic_ApplyQelStorageUnit(CQelStorageUnit* unit, unsigned int flags);
