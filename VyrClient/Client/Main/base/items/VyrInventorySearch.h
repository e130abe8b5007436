// Searches over the avatar's bags for the dialogs and the answers.
#pragma once

#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"

#include <cstdint>

class CQelSobItem;
// The item table's item kind (its Item_Type byte).
enum eITEM_TYPE : unsigned char;

// The first free slot in bags 0-4 (bag index, not container type), passing
// over a time-limited bag whose time is up; false when none is free.
bool Logic_FindEmptyItemSlot(int* bagIdx, int* slot);
// Whether any bag, expired or not, has a free slot.
bool Logic_FindEmptyItemSlot();
// The first bag, or item inside bags 0-4, of that table index.
CQelSobItem* Logic_FindInventoryItemByTableId(std::uint32_t tblidx);
// Of the bags, their contents, the equipment and the power-reading device's
// parts, the item of the duration group with the least time left; the first
// one found wins a tie.
CQelSobItem* Logic_FindInventoryItemMinDurByDurationGroup(std::uint32_t group);
// The first item of that kind inside bags 0-4 (the bags themselves are not
// compared): true with its bag index and slot; the outputs stay as they were otherwise.
bool Logic_FindInventoryItemByItemType(eITEM_TYPE type, unsigned char* bagIdx, unsigned char* slot);
