// The file deletion base of the terrain sector manager.
#pragma once

class CFileController
{
public:
    // Non-zero when the file existed and was deleted.
    int DeleteFileA(const char* pFileName);
};
