// The display names of skills, combo skills and items, from their records'
// name text ids in the text file. A missing record or text gives a message
// naming the id instead; the text stays valid until the next call or reload.
#pragma once
#include <string>

const wchar_t* Logic_GetSkillName(unsigned int tblidx);
const wchar_t* Logic_GetQZBName(unsigned int tblidx);
const wchar_t* Logic_GetItemName(unsigned int tblidx);
const wchar_t* Logic_GetQuiboMixRecipeName(unsigned int tblidx);
// A quest item's name from the quest-item name texts; empty without one.
std::wstring Logic_GetQuestItemName(unsigned int tblidx);
// False, leaving `out` alone, when the quest item has no record.
bool Logic_FindQuestItemName(unsigned int tblidx, std::wstring& out);
// The text of a category of the text file; false, leaving `out` alone, without one.
bool Logic_GetTableText(int category, unsigned int id, std::wstring& out);
// The name of the first monster of a group; false without a record or its text.
bool Logic_GetMobGroupName(unsigned int group, std::wstring& out);
// An NPC's name text by its record's index; false without a record or its text.
bool Logic_GetNPCNameFromIndex(unsigned int tblidx, std::wstring& out);
// The area, else sector, else zone name of a map-name text id; false with
// "Not exist terrain name" when none has it.
bool Logic_GetAreaNameFromTblIDX(unsigned int id, std::wstring& name);
