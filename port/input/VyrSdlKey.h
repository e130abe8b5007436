// Translation between SDL scancodes and Windows virtual-key codes.
#pragma once

// The virtual-key code of a scancode; the keycode counts only for letters, so
// letters follow the keyboard layout. 0 when the key has no translation.
unsigned VyrSdlKey_ScancodeToKey(unsigned scancode, unsigned keycode, bool num_lock);
// The scancode whose state answers a key-state query; 0 when there is none.
unsigned VyrSdlKey_KeyToScancode(unsigned virtual_key);
