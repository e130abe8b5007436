// The name-list file form of the mappers whose events carry no key: a name
// count, then per name its length, its bytes and its trigger ids.
// Little-endian 32-bit counts, 16-bit ids.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

// False, with the list emptied, on a read that does not fit; a name count of
// 0 or less is an empty list.
bool VyrTSReadNameList(const void* buffer, int size, CQelTSEvtMapper::NAME_MAP& names);
// False, keeping the list, when the file cannot be opened.
bool VyrTSLoadNameList(const char* path, CQelTSEvtMapper::NAME_MAP& names);
// False when the file cannot be opened or a write falls short.
bool VyrTSSaveNameList(const char* path, const CQelTSEvtMapper::NAME_MAP& names);
