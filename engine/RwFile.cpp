// The file layer over the standard "std" file system (C stdio).
#include "engine/RwFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"

namespace rwfile_detail {
// Offers stdio-like file calls over a table of file-system functions. RwFopen takes the installed
// table, or the standard one, built on first use, and stores it in the file record, through which
// later calls reach the same file system. The Std functions implement the standard table with C
// stdio, and _rwPosixFopen beneath them converts path separators and retries failed reads without
// regard to letter case.
RtFileSystem* installed = nullptr;
RtFileSystem standard;
bool standardBuilt = false;

RtFileSystem* buildStandard()
{
    // Entries not set below stay null, which is how the RwF calls see that an operation is not
    // offered.
    std::memset(&standard, 0, sizeof(standard));
    standard.reserved0 = -1;
    standard.reserved1 = 2;
    standard.open = StdOpen;
    standard.close = StdClose;
    standard.read = StdRead;
    standard.write = StdWrite;
    standard.setPosition = StdSetPosition;
    standard.sync = StdSync;
    standard.abort = StdAbort;
    standard.isEOF = StdEof;
    standard.getStatus = StdGetStatus;
    standard.fExists = StdExists;
    std::strcpy(standard.name, "std");
    standardBuilt = true;
    return &standard;
}

// `builtNow` is written only when this call builds the table, so the caller must set it to false
// first.
RtFileSystem* current(bool* builtNow)
{
    if (installed != nullptr)
        return installed;
    if (!standardBuilt) {
        if (builtNow)
            *builtNow = true;
        return buildStandard();
    }
    return &standard;
}
} // namespace rwfile_detail

// The letters may stand anywhere in the mode. "rb" gives 1, "r+b" 3, "wb" 6, "w+b" 7, "ab" 0xE and
// "a+b" 0xF.
uint32_t _rwFileAccessFlags(const char* mode)
{
    uint32_t flags = std::strchr(mode, 'r') ? 1u : 0u;
    if (std::strchr(mode, 'w'))
        flags = (flags & 1u) ? 7u : 6u;
    if (std::strchr(mode, 'a'))
        flags |= 0xEu;
    if (std::strchr(mode, '+'))
        flags |= 0x3u;
    return flags;
}

RtFile* RwFopen(const char* name, const char* mode)
{
    if (mode == nullptr)
        mode = "rb";
    const uint32_t flags = _rwFileAccessFlags(mode);
    RtFileSystem* fs = rwfile_detail::current(nullptr);
    if (name == nullptr || fs == nullptr || fs->open == nullptr)
        return nullptr;
    // Zeroed, so the position starts at 0 and the handle is null until the file system's open sets
    // it.
    auto* file = static_cast<RtFile*>(std::calloc(1, sizeof(RtFile)));
    if (file == nullptr)
        return nullptr;
    file->fileSystem = fs;
    file->status = RTFILE_STATUS_OPENING;
    // Only exactly 1 is success. For any other result the record is freed here and the caller owns
    // nothing.
    if (fs->open(fs, file, name, flags) == 1)
        return file;
    std::free(file);
    return nullptr;
}

// Ends the life of the record, so the pointer must not be used again. The result is 0 whatever the
// file system's close did.
int32_t RwFclose(RtFile* file)
{
    if (file == nullptr)
        return -1;
    if (file->fileSystem && file->fileSystem->close)
        file->fileSystem->close(file);
    std::free(file);
    return 0;
}

size_t RwFread(void* buffer, size_t size, size_t count, RtFile* file)
{
    if (size == 0 || count == 0 || file == nullptr || file->fileSystem->read == nullptr)
        return 0;
    // Counts whole items: with size 4 and 30 bytes read the result is 7, though the file has moved
    // on by all 30. The zero test above also guards this division.
    return file->fileSystem->read(file, buffer, static_cast<uint32_t>(size * count)) / size;
}

size_t RwFwrite(const void* buffer, size_t size, size_t count, RtFile* file)
{
    if (size == 0 || count == 0 || file == nullptr || file->fileSystem->write == nullptr)
        return 0;
    return file->fileSystem->write(file, buffer, static_cast<uint32_t>(size * count)) / size;
}

int32_t RwFseek(RtFile* file, long offset, int32_t whence)
{
    if (file == nullptr || file->fileSystem->setPosition == nullptr)
        return -1;
    static constexpr int32_t origins[3] = {RTFILE_POS_BEGIN, RTFILE_POS_CURRENT, RTFILE_POS_END};
    const int32_t origin = (whence >= 0 && whence <= 2) ? origins[whence] : RTFILE_POS_CURRENT;
    // A failed move is reported through this field, so a value left by an earlier call must be
    // cleared first.
    file->result = RTFILE_RESULT_SUCCESS;
    // Departure [seek-in-steps]: file systems take 32-bit offsets, so a longer
    // move goes in steps, where one call would let a large forward skip (a chunk
    // length read from a file) wrap into a backward one.
    int32_t from = origin;
    // The body runs once even for offset 0, so a plain seek to the start or end still happens.
    // With a 64-bit long, 5000000000 from the start goes as 2147483647, 2147483647 and 705032706,
    // the last two from the current position.
    do {
        const long step = std::clamp<long>(offset, INT32_MIN, INT32_MAX);
        file->fileSystem->setPosition(file, static_cast<int32_t>(step), from);
        offset -= step;
        from = RTFILE_POS_CURRENT;
    } while (offset != 0 && file->result == RTFILE_RESULT_SUCCESS);
    return file->result == RTFILE_RESULT_SUCCESS ? 0 : -1;
}

int32_t RwFeof(RtFile* file)
{
    // A null file counts as being at its end, so a loop that reads until the end stops.
    if (file == nullptr || file->fileSystem->isEOF == nullptr)
        return 1;
    return file->fileSystem->isEOF(file) ? 1 : 0;
}

int32_t RwFtell(RtFile* file)
{
    if (file == nullptr)
        return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(file->position));
}

int32_t RwFexist(const char* path)
{
    bool builtNow = false;
    RtFileSystem* fs = rwfile_detail::current(&builtNow);
    if (builtNow)
        return StdExists(fs, path);
    if (fs->fExists != nullptr)
        return fs->fExists(fs, path);
    // Reached when the file system has no exists entry; the path is then tried through C stdio.
    FILE* f = _rwPosixFopen(path, "rb");
    if (f == nullptr)
        return 0;
    std::fclose(f);
    return 1;
}

int32_t RtFSManagerOpen()
{
    return 1;
}

// Later calls fall back to the standard table, which stays built.
void RtFSManagerClose()
{
    rwfile_detail::installed = nullptr;
}

RtFileSystem* RtFSManagerGetDefaultFileSystem()
{
    return rwfile_detail::current(nullptr);
}

FILE* _rwPosixFopen(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    constexpr size_t kLimit = 4096;
    const size_t n = std::strlen(path);
    // The buffer must also hold the terminator, so 4095 characters is the longest path accepted.
    if (n >= kLimit) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    char converted[kLimit];
    for (size_t i = 0; i <= n; ++i)
        converted[i] = (path[i] == '\\') ? '/' : path[i];
    FILE* f = std::fopen(converted, mode);
    // Departure [engine-open-ignores-case]: data names come in the letter case of a case-blind file system;
    // on this one a missing name is looked up ignoring it, as the client's own file door does.
    if (f == nullptr && errno == ENOENT && mode[0] == 'r')
        return qel_fopen(converted, mode);
    // Departure [folder-not-opened-as-file]: a folder opened for reading is closed and refused.
    if (f != nullptr && mode[0] == 'r' && !vyr_fs::IsRegularFile(f, path)) {
        std::fclose(f);
        // Set after fclose, which may itself change errno.
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

int32_t _rwpathisabsolute(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return 0;
    if (path[0] == '/' || path[0] == '\\')
        return 1;
    const char c = path[0];
    // A drive letter and colon are enough, so "C:data" counts as absolute. Reading path[1] is in
    // bounds because path[0] is not the terminator.
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && path[1] == ':';
}

int32_t StdOpen(RtFileSystem* fs, RtFile* file, const char* name, uint32_t flags)
{
    const char* mode;
    // Append is tested first because such a mode sets other flags too: "ab" gives 0xE, three bits.
    if (flags & RTFILE_ACCESS_APPEND) {
        mode = (flags & RTFILE_ACCESS_READ) ? "a+b" : "ab";
    } else if (!(flags & RTFILE_ACCESS_WRITE)) {
        mode = "rb";
    } else if (!(flags & RTFILE_ACCESS_READ)) {
        mode = "wb";
    } else {
        mode = (flags & RTFILE_ACCESS_CREATE) ? "w+b" : "r+b";
    }
    FILE* handle = _rwPosixFopen(name, mode);
    if (handle == nullptr)
        return RTFILE_RESULT_ERROR;
    file->handle = handle;
    file->status = RTFILE_STATUS_OPEN;
    return 1;
}

void StdClose(RtFile* file)
{
    if (file->handle != nullptr)
        std::fclose(file->handle);
    // Cleared so that a second StdClose does not close the stream twice.
    file->handle = nullptr;
    file->status = RTFILE_STATUS_CLOSED;
}

uint32_t StdRead(RtFile* file, void* buffer, uint32_t bytes)
{
    const size_t n = std::fread(buffer, 1, bytes, file->handle);
    // Bytes delivered before a fault still count, so the position matches what the caller
    // received.
    file->position += n;
    // A short read is the end or a fault; only the stream tells which, and readers need to know.
    if (n < bytes && std::ferror(file->handle))
        file->result = RTFILE_RESULT_ERROR;
    return static_cast<uint32_t>(n);
}

uint32_t StdWrite(RtFile* file, const void* buffer, uint32_t bytes)
{
    const size_t n = std::fwrite(buffer, 1, bytes, file->handle);
    file->position += n;
    return static_cast<uint32_t>(n);
}

uint64_t StdSetPosition(RtFile* file, int32_t offset, int32_t origin)
{
    const int whence = (origin == RTFILE_POS_BEGIN) ? SEEK_SET : (origin == RTFILE_POS_END) ? SEEK_END : SEEK_CUR;
    if (std::fseek(file->handle, offset, whence) != 0)
        file->result = RTFILE_RESULT_ERROR;
    const long at = std::ftell(file->handle);
    // ftell gives -1 when it fails, and the last known position is then kept. This step also runs
    // after a failed fseek, so the position follows the stream.
    file->position = at < 0 ? file->position : static_cast<uint64_t>(at);
    return file->position;
}

int32_t StdSync(RtFile* file)
{
    return file->status;
}
int32_t StdAbort(RtFile*)
{
    return 1;
}
int32_t StdEof(RtFile* file)
{
    // feof turns true only after a read has run into the end: when exactly the last byte has been
    // read, the answer is still 0.
    return std::feof(file->handle) ? 1 : 0;
}
int32_t StdGetStatus(RtFile* file)
{
    return file->status;
}

int32_t StdExists(RtFileSystem*, const char* path)
{
    // Existence is tested by opening, so a file that cannot be read counts as missing.
    FILE* f = _rwPosixFopen(path, "rb");
    if (f == nullptr)
        return 0;
    std::fclose(f);
    return 1;
}
