// Zip archives for the trigger system, read through minizip: from a file, or
// from an owned copy of a buffer through memory file functions of our own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "port/basics/VyrWindowsTypes.h"

// The information of one entry (separators as "\").
struct sUZ_FILEINFO {
    char szFileName[2049];
    char szComment[2049];
    DWORD dwVersion;
    DWORD dwVersionNeeded;
    DWORD dwFlag;
    DWORD dwCompressionMethod;
    DWORD dwDosDate;
    DWORD dwCRC;
    DWORD dwCompressedSize;
    DWORD dwUncompressedSize;
    DWORD dwInternalAttrib;
    DWORD dwExternalAttrib;
    bool bFolder;
};

class CQelUnzip
{
public:
    explicit CQelUnzip(const char* path = nullptr);
    CQelUnzip(const CQelUnzip&) = delete;
    CQelUnzip& operator=(const CQelUnzip&) = delete;
    virtual ~CQelUnzip();

    bool OpenZip(const char* path);
    bool OpenZip(const char* name, const char* bytes, int length);

    bool GotoFirstFile(const char* extension = nullptr);
    bool GotoNextFile(const char* extension = nullptr);
    bool GotoFile(const char* name, bool secondChance = false);
    // False, with the record empty, for an entry whose name does not fit the record.
    bool GetFileInfo(sUZ_FILEINFO& info);
    bool ReadFileData(char* buffer, int length);

    const char* GetName() const { return m_szName; }

    // Departure [zip-entry-size-bounded]: entries that declare more than this are refused, since the
    // caller allocates what they declare.
    static constexpr uint32_t kMaxEntrySize = 256u << 20;

    // minizip's file functions over the owned buffer; the opaque value and the stream are the object.
    static void* Open_File_Func(void* opaque, const char* filename, int mode);
    static unsigned long Read_File_Func(void* opaque, void* stream, void* buf, unsigned long size);
    static unsigned long Write_File_Func(void* opaque, void* stream, const void* buf, unsigned long size);
    static long Tell_File_Func(void* opaque, void* stream);
    static long Seek_File_Func(void* opaque, void* stream, unsigned long offset, int origin);
    static int Close_file_Func(void* opaque, void* stream);
    static int TestError_File_Func(void* opaque, void* stream);

private:
    void Cerrar();
    void KeepName(const std::string& normalised);
    bool FindWithExtension(const char* extension);

    void* m_archive = nullptr;
    char m_szName[2049] = {};
    std::unique_ptr<void, void (*)(void*)> m_functions;
    std::unique_ptr<char[]> m_buffer;
    int32_t m_size = 0;
    int32_t m_position = 0;
};
