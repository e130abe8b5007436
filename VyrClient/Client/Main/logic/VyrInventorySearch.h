// Searches over the avatar's bags for the dialogs and the answers.
#pragma once

// The item table's item kind (its Item_Type byte).
enum eITEM_TYPE : unsigned char;

// The container type of bag index 0-4; 255 for any other index.
unsigned char Logic_ConvertBagIdxToContainerType(unsigned char bagIdx);
// The first item of that kind inside bags 0-4 (the bags themselves are not
// compared): true with its bag index and slot; the outputs stay as they were otherwise.
bool Logic_FindInventoryItemByItemType(eITEM_TYPE type, unsigned char* bagIdx, unsigned char* slot);
