// The player's option files below ".\user" of the data folder: each load or
// save builds its file's path from the account, the selected server farm and
// character, makes the folders, and hands the path to the option storage.
#pragma once

// Saves answer whether the file was written; the system load whether there was a file to read, the
// other loads nothing useful.
bool Logic_LoadSystemOption();
bool Logic_SaveSystemOption();
void Logic_LoadAccountOption();
bool Logic_SaveAccountOption();
void Logic_LoadGameOption();
bool Logic_SaveGameOption();
void Logic_LoadGaugelOption();
bool Logic_SaveGaugelOption();
void Logic_LoadQuestOption();
bool Logic_SaveQuestOption();
void Logic_LoadCharacterOption();
bool Logic_SaveCharacterOption();
