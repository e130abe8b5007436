// The client's character-name check: the length and the word filter, with the
// alarm that tells the player what is wrong.
#pragma once

bool Logic_IsUsableCharacterName(const wchar_t* name);
bool Logic_IsUsableCharacterName_with_WarningMessage(const wchar_t* name);
