// A dojo scramble seal's name, from the active world's object table and the
// objects' texts; the minimap and the world map both name their seals so.
#pragma once
#include <cstdint>
#include <string>

// False without the active world's object table (the seal is then not kept).
// A seal whose record or text is missing is named by its index, and that is
// reported once as it comes.
bool Vyr_ScrambleSealName(std::uint32_t objectIndex, std::wstring& name);
