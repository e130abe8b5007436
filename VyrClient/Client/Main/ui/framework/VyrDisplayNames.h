// The texts that name codes of the game rules, looked up in the language files.
#pragma once

// The display text of an NPC job; null for a job without a name.
const wchar_t* Logic_GetNPCJobName(unsigned char job);
