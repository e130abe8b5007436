// The engine's file layer: C-style file calls over a replaceable file system
// whose standard form ("std") sits on the C library's stdio. Windows paths are
// turned to forward slashes just before the C library opens them.
#pragma once

#include <cstdint>
#include <cstdio>

struct RtFileSystem;
struct RtFile;

enum RtFileAccess : uint32_t {
    RTFILE_ACCESS_READ = 0x1,
    RTFILE_ACCESS_WRITE = 0x2,
    RTFILE_ACCESS_CREATE = 0x4,
    RTFILE_ACCESS_APPEND = 0x8,
};

enum RtFilePosOrigin : int32_t {
    RTFILE_POS_BEGIN = 1,
    RTFILE_POS_CURRENT = 2,
    RTFILE_POS_END = 3,
};

enum RtFileStatus : int32_t {
    RTFILE_STATUS_CLOSED = 1,
    RTFILE_STATUS_OPEN = 2,
    RTFILE_STATUS_OPENING = 5,
};

enum RtFileResult : int32_t {
    RTFILE_RESULT_SUCCESS = 1,
    RTFILE_RESULT_ERROR = 3,
};

struct RtFileSystem {
    int32_t reserved0; // the standard record holds -1 here; nothing reads it
    int32_t reserved1; // and 2 here
    int32_t (*open)(RtFileSystem* fs, RtFile* file, const char* name, uint32_t flags);
    void (*close)(RtFile* file);
    uint32_t (*read)(RtFile* file, void* buffer, uint32_t bytes);
    uint32_t (*write)(RtFile* file, const void* buffer, uint32_t bytes);
    uint64_t (*setPosition)(RtFile* file, int32_t offset, int32_t origin);
    int32_t (*sync)(RtFile* file);
    int32_t (*abort)(RtFile* file);
    int32_t (*isEOF)(RtFile* file);
    int32_t (*getStatus)(RtFile* file);
    int32_t (*fExists)(RtFileSystem* fs, const char* path);
    char name[32];
};

struct RtFile {
    uint64_t position;
    int32_t status;
    int32_t result;
    RtFileSystem* fileSystem;
    FILE* handle;
};

RtFile* RwFopen(const char* name, const char* mode);
int32_t RwFclose(RtFile* file);
size_t RwFread(void* buffer, size_t size, size_t count, RtFile* file);
size_t RwFwrite(const void* buffer, size_t size, size_t count, RtFile* file);
int32_t RwFseek(RtFile* file, long offset, int32_t whence);
int32_t RwFeof(RtFile* file);
int32_t RwFtell(RtFile* file);
int32_t RwFexist(const char* path);

int32_t RtFSManagerOpen();
void RtFSManagerClose();
RtFileSystem* RtFSManagerGetDefaultFileSystem();

FILE* _rwPosixFopen(const char* path, const char* mode);
int32_t _rwpathisabsolute(const char* path);

// The access flags a mode text gives ("rb" 1, "wb" 6, "ab" 0xE, "r+b" 3, ...).
uint32_t _rwFileAccessFlags(const char* mode);

int32_t StdOpen(RtFileSystem* fs, RtFile* file, const char* name, uint32_t flags);
void StdClose(RtFile* file);
uint32_t StdRead(RtFile* file, void* buffer, uint32_t bytes);
uint32_t StdWrite(RtFile* file, const void* buffer, uint32_t bytes);
uint64_t StdSetPosition(RtFile* file, int32_t offset, int32_t origin);
int32_t StdSync(RtFile* file);
int32_t StdAbort(RtFile* file);
int32_t StdEof(RtFile* file);
int32_t StdGetStatus(RtFile* file);
int32_t StdExists(RtFileSystem* fs, const char* path);
