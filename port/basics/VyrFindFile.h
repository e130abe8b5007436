// The Windows directory search, working directory and directory creation,
// under their Windows names with the Vyr prefix and Windows result
// conventions (nonzero for success, the all-ones handle for a failed search).
#pragma once

#include "port/basics/VyrWindowsTypes.h"

struct VyrFindData {
    unsigned long atributos; // FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY
    char nombre[MAX_PATH];   // last component only, NUL-terminated
};

// INVALID_HANDLE_VALUE when nothing matches.
HANDLE VyrFindFirstFile(const char* pattern, VyrFindData* data);
int VyrFindNextFile(HANDLE handle, VyrFindData* data);
int VyrFindClose(HANDLE handle);

unsigned long VyrGetCurrentDirectory(unsigned long size, char* buffer);
int VyrSetCurrentDirectory(const char* path);
int VyrCreateDirectory(const char* path, void* securityAttributes);
