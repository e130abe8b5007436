// Streams and chunk framing. Reads that come up short fail, and typed writes
// pass a failed write on to their caller.
#include "engine/RwStream.h"

#include <algorithm>
#include <cstring>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwFile.h"
#include "engine/RwMatrixOps.h"

namespace rwstream_detail {
// Moves bytes between callers and four kinds of stream backing, and frames those bytes as chunks
// of a 12-byte header and a body. RwStreamOpen takes a record from a free list held in the
// engine's module data, so the stream module must be open first; RwStreamClose puts the record
// back. RwStreamRead, RwStreamWrite and RwStreamSkip switch on the stream's type, and the header,
// typed, string and matrix functions are built on them. Reads and skips add to the consumed count,
// writes do not. Failure shows as null, zero or a short count.
struct StreamModule {
    RwFreeList* streamFreeList;
};
struct ChunkGroupModule {
    RwFreeList* chunkGroupFreeList;
};
// Set by _rwStreamModuleOpen and read by streamList(); -1 means no open has run yet.
int32_t streamModuleOffset = -1;
int32_t streamModuleOpens = 0;
int32_t chunkGroupModuleOffset = -1;
int32_t chunkGroupModuleOpens = 0;
RwFreeList streamListRecord;
RwFreeList chunkGroupListRecord;
constexpr uint32_t kChunkGroupRecordSize = 16;

// Looks the list up afresh on each call, so the result is good only between the stream module's
// open and close.
RwFreeList* streamList()
{
    return rwEngineModuleData<StreamModule>(streamModuleOffset)->streamFreeList;
}

// The numbers are RwCorePluginID values, from rwID_CAMERA (5) to rwID_GEOMETRYLIST (26). Types not
// listed, such as rwID_STRUCT, rwID_STRING and rwID_MATRIX, count as not complex, so a new
// container type must be added here to be flagged in RwChunkHeaderInfo.
bool isComplexChunk(uint32_t type)
{
    switch (type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 26: return true;
    default: return false;
    }
}

// Turns RwStreamRead's byte count into pass or fail. On a short read the bytes that did arrive are
// already in the buffer and the stream has moved past them, so a caller cannot simply retry.
bool readExact(RwStream* stream, void* buffer, uint32_t length)
{
    if (RwStreamRead(stream, buffer, length) != length) {
        _rwErrorReport(E_RW_READFAIL);
        return false;
    }
    return true;
}

// Relies on position not passing nSize, because the subtraction is unsigned and would wrap to a
// huge remainder. On a stream being written the result is free capacity, not unread data.
uint32_t memoryRemaining(const RwStream* stream)
{
    return stream->Type.memory.nSize - stream->Type.memory.position;
}
} // namespace rwstream_detail

// Packs the version above 0x30000 into the top 10 bits, its low 6 bits into bits 16 to 21, and the
// build into the low 16. Version 0x37002 with build 0x65 gives 0x70 << 22, 2 << 16 and 0x65, which
// is 0x1C020065. Bits 6 and 7 of the version are not carried.
uint32_t _rwStreamPackLibraryStamp(uint32_t version, uint32_t buildNum)
{
    return ((((version >> 8) - 0x300) & 0x3FF) << 22) | ((version & 0x3F) << 16) | (buildNum & 0xFFFF);
}

void _rwStreamUnpackLibraryStamp(uint32_t stamp, uint32_t* version, uint32_t* buildNum)
{
    // A stamp that fits in 16 bits is the short form: the version without its low byte and with no
    // build number, so 0x350 becomes 0x35000. Larger stamps undo the packing: 0x1C020065 yields
    // 0x7000 | 2, plus 0x30000, which is 0x37002, and build 0x65.
    if (stamp > 0xFFFF) {
        *version = (((stamp >> 14) & 0x3FF00) | ((stamp >> 16) & 0x3F)) + 0x30000;
        *buildNum = stamp & 0xFFFF;
    } else {
        *version = stamp << 8;
        *buildNum = 0;
    }
}

// Each case fills the union member for its type and sets ok; a failure of any kind falls to one
// exit that gives the record back. What data points to depends on type: an RtFile, a file name, an
// RwMemory or an RwStreamCustom.
RwStream* RwStreamOpen(int32_t type, int32_t accessType, const void* data)
{
    using namespace rwstream_detail;
    auto* stream = static_cast<RwStream*>(RwFreeListAlloc(streamList(), 0x30404));
    if (stream == nullptr)
        return nullptr;
    // The record comes from a free list and may hold an earlier stream's fields; clearing it also
    // starts consumed at 0.
    std::memset(stream, 0, sizeof(RwStream));
    stream->rwOwned = 1;
    stream->type = type;
    stream->accessType = accessType;
    bool ok = false;
    switch (type) {
    case rwSTREAMFILE: {
        auto* file = static_cast<RtFile*>(const_cast<void*>(data));
        // Asking for the position serves as a test that the handle can be used; the file is not
        // opened or moved here.
        ok = RwFtell(file) != -1;
        stream->Type.file = file;
        break;
    }
    case rwSTREAMFILENAME: {
        // Indexed by access type, 1 to 3, so the range check below must come before the lookup.
        static constexpr const char* modes[] = {nullptr, "rb", "wb", "ab"};
        if (accessType < rwSTREAMREAD || accessType > rwSTREAMAPPEND) {
            _rwErrorReport(E_RW_BADACCESS);
            _rwErrorReport(E_RW_BADOPEN);
            break;
        }
        stream->Type.file = RwFopen(static_cast<const char*>(data), modes[accessType]);
        ok = stream->Type.file != nullptr;
        if (!ok)
            _rwErrorReport(E_RW_BADOPEN);
        break;
    }
    case rwSTREAMMEMORY: {
        const auto* memory = static_cast<const RwMemory*>(data);
        RwStreamMemory& m = stream->Type.memory;
        if (accessType == rwSTREAMREAD) {
            m = {0, memory->length, memory->start};
            ok = true;
        } else if (accessType == rwSTREAMAPPEND) {
            // Appending starts at the end of the caller's block with no free room, so the first
            // non-empty write grows it through RwRealloc. The block must therefore come from the
            // matching allocator, and the caller's old pointer may go stale after that write.
            m = {memory->length, memory->length, memory->start};
            ok = true;
        } else if (accessType == rwSTREAMWRITE) {
            // Writing starts with no block and does not look at data, so data may be null here;
            // RwStreamWrite allocates on first use.
            m = {0, 0, nullptr};
            ok = true;
        } else {
            _rwErrorReport(E_RW_BADACCESS);
        }
        break;
    }
    case rwSTREAMCUSTOM:
        // The callback table is copied, so the caller's RwStreamCustom need not outlive this call,
        // though what its data pointer refers to must.
        stream->Type.custom = *static_cast<const RwStreamCustom*>(data);
        ok = true;
        break;
    default: _rwErrorReport(E_RW_BADSTREAMTYPE); break;
    }
    if (!ok) {
        RwFreeListFree(streamList(), stream);
        return nullptr;
    }
    return stream;
}

int32_t RwStreamClose(RwStream* stream, void* data)
{
    int32_t result = 1;
    switch (stream->type) {
    case rwSTREAMFILENAME: result = RwFclose(stream->Type.file) == 0; break;
    // The caller opened this file, so it stays open; the file-name case above closes the one that
    // RwStreamOpen opened.
    case rwSTREAMFILE: break;
    case rwSTREAMMEMORY:
        // After a write or append the block passes to the caller through data. The length handed
        // back is the write position, not the allocated size: 100 bytes written into a 512-byte
        // block report 100.
        if (stream->accessType != rwSTREAMREAD && data != nullptr) {
            auto* memory = static_cast<RwMemory*>(data);
            memory->start = stream->Type.memory.memBlock;
            memory->length = stream->Type.memory.position;
        }
        break;
    case rwSTREAMCUSTOM:
        // The close callback is optional; the read, write and skip callbacks are called without
        // such a check.
        if (stream->Type.custom.sfnclose)
            stream->Type.custom.sfnclose(stream->Type.custom.data);
        break;
    default: _rwErrorReport(E_RW_BADSTREAMTYPE); return 0;
    }
    // Records that did not come from RwStreamOpen can carry rwOwned as 0 and are then left to
    // their owner.
    if (stream->rwOwned)
        RwFreeListFree(rwstream_detail::streamList(), stream);
    return result;
}

// Returns the number of bytes delivered, which may be less than length; callers that need all of
// them go through readExact.
uint32_t RwStreamRead(RwStream* stream, void* buffer, uint32_t length)
{
    uint32_t count = 0;
    switch (stream->type) {
    case rwSTREAMFILE:
    case rwSTREAMFILENAME:
        // An item size of 1 makes the returned item count a byte count.
        count = static_cast<uint32_t>(RwFread(buffer, 1, length, stream->Type.file));
        if (count < length)
            _rwErrorReport(RwFeof(stream->Type.file) ? E_RW_READ : E_RW_READFAIL);
        break;
    case rwSTREAMMEMORY: {
        RwStreamMemory& m = stream->Type.memory;
        count = length;
        if (rwstream_detail::memoryRemaining(stream) < length) {
            _rwErrorReport(E_RW_READ);
            // A short memory read still hands over what is left: with 10 bytes remaining, a
            // request for 16 copies 10, reports E_RW_READ and returns 10.
            count = rwstream_detail::memoryRemaining(stream);
        }
        if (count)
            std::memcpy(buffer, m.memBlock + m.position, count);
        m.position += count;
        break;
    }
    case rwSTREAMCUSTOM: count = stream->Type.custom.sfnread(stream->Type.custom.data, buffer, length); break;
    default: _rwErrorReport(E_RW_BADSTREAMTYPE); return 0;
    }
    stream->consumed += count;
    return count;
}

// Returns the stream on success and null on failure, so calls can be tested in a chain. Only the
// memory case allocates.
RwStream* RwStreamWrite(RwStream* stream, const void* buffer, uint32_t length)
{
    switch (stream->type) {
    case rwSTREAMFILE:
    case rwSTREAMFILENAME:
        if (RwFwrite(buffer, 1, length, stream->Type.file) != length) {
            _rwErrorReport(E_RW_WRITE);
            return nullptr;
        }
        return stream;
    case rwSTREAMMEMORY: {
        RwStreamMemory& m = stream->Type.memory;
        if (m.memBlock == nullptr) {
            m.memBlock = static_cast<uint8_t*>(RwMalloc(512, 0x30404));
            if (m.memBlock == nullptr) {
                _rwErrorReport(E_RW_NOMEM);
                return nullptr;
            }
            m.nSize = 512;
        }
        if (m.nSize - m.position < length) {
            // Grows by at least 512 bytes so that small writes do not reallocate each time. At
            // position 500 of 512, a write of 100 bytes makes the block 1024; a write of 2000
            // makes it 2512.
            const uint32_t growth = length > 512 ? length : 512;
            // The new pointer is held apart until it is known to be good, so a failed grow leaves
            // memBlock and nSize as they were.
            auto* grown = static_cast<uint8_t*>(RwRealloc(m.memBlock, m.nSize + growth, 0x1030404));
            if (grown == nullptr) {
                _rwErrorReport(E_RW_NOMEM);
                return nullptr;
            }
            m.memBlock = grown;
            m.nSize += growth;
        }
        // A zero-length write may come with a null buffer, which memcpy does not allow even for
        // zero bytes.
        if (length)
            std::memcpy(m.memBlock + m.position, buffer, length);
        m.position += length;
        return stream;
    }
    case rwSTREAMCUSTOM:
        return stream->Type.custom.sfnwrite(stream->Type.custom.data, buffer, length) ? stream : nullptr;
    default: _rwErrorReport(E_RW_BADSTREAMTYPE); return nullptr;
    }
}

RwStream* RwStreamSkip(RwStream* stream, uint32_t offset)
{
    // Skipping nothing succeeds before the type is looked at, so empty chunks cost no seek or
    // callback.
    if (offset == 0)
        return stream;
    switch (stream->type) {
    case rwSTREAMFILE:
    case rwSTREAMFILENAME:
        if (RwFseek(stream->Type.file, static_cast<long>(offset), SEEK_CUR) != 0) {
            if (RwFeof(stream->Type.file))
                _rwErrorReport(E_RW_READ);
            return nullptr;
        }
        break;
    case rwSTREAMMEMORY: {
        RwStreamMemory& m = stream->Type.memory;
        if (offset > rwstream_detail::memoryRemaining(stream)) {
            // Count the bytes before moving position, since memoryRemaining reads position and
            // would give 0 afterwards. The stream ends up at its end and the call still fails.
            stream->consumed += rwstream_detail::memoryRemaining(stream);
            m.position = m.nSize;
            _rwErrorReport(E_RW_READ);
            return nullptr;
        }
        m.position += offset;
        break;
    }
    case rwSTREAMCUSTOM:
        if (!stream->Type.custom.sfnskip(stream->Type.custom.data, offset))
            return nullptr;
        break;
    default: _rwErrorReport(E_RW_BADSTREAMTYPE); return nullptr;
    }
    stream->consumed += offset;
    return stream;
}

// Reads three 32-bit words in the machine's own byte order: type, body length, stamp. Each output
// pointer may be null, and none is written when the read fails. The version is decoded but not
// checked, which is left to the caller.
int32_t _rwStreamReadChunkHeader(RwStream* stream, uint32_t* type, uint32_t* length, uint32_t* version,
                                 uint32_t* buildNum)
{
    uint32_t header[3];
    if (!rwstream_detail::readExact(stream, header, sizeof(header)))
        return 0;
    uint32_t v = 0;
    uint32_t b = 0;
    _rwStreamUnpackLibraryStamp(header[2], &v, &b);
    if (type)
        *type = header[0];
    if (length)
        *length = header[1];
    if (version)
        *version = v;
    if (buildNum)
        *buildNum = b;
    return 1;
}

// On failure info is left untouched, because the header function stores its outputs only after a
// full read.
RwStream* RwStreamReadChunkHeaderInfo(RwStream* stream, RwChunkHeaderInfo* info)
{
    if (!_rwStreamReadChunkHeader(stream, &info->type, &info->length, &info->version, &info->buildNum)) {
        return nullptr;
    }
    info->isComplex = rwstream_detail::isComplexChunk(info->type) ? 1 : 0;
    return stream;
}

// Walks sibling chunks from the current position, which must be at a chunk header, and on success
// stops at the start of the matching body. It does not look inside the chunks it passes, and there
// is no way back to them. Running out of stream ends the search with 0 and a reported read error.
int32_t RwStreamFindChunk(RwStream* stream, uint32_t type, uint32_t* lengthOut, uint32_t* versionOut)
{
    for (;;) {
        uint32_t t = 0;
        uint32_t length = 0;
        uint32_t version = 0;
        if (!_rwStreamReadChunkHeader(stream, &t, &length, &version, nullptr))
            return 0;
        if (t != type) {
            // The length counts the body alone, so skipping it lands exactly on the next header.
            if (RwStreamSkip(stream, length) == nullptr)
                return 0;
            continue;
        }
        // Only the chunk being sought has its version checked; others are skipped whatever their
        // stamp says.
        if (!rwStreamVersionAccepted(version)) {
            _rwErrorReport(E_RW_BADVERSION);
            return 0;
        }
        if (lengthOut)
            *lengthOut = length;
        if (versionOut)
            *versionOut = version;
        return 1;
    }
}

RwStream* _rwStreamWriteVersionedChunkHeader(RwStream* stream, uint32_t type, uint32_t length, uint32_t version,
                                             uint32_t buildNum)
{
    const uint32_t header[3] = {type, length, _rwStreamPackLibraryStamp(version, buildNum)};
    return RwStreamWrite(stream, header, sizeof(header));
}

// Departure [stream-typed-read-short-fails]: a typed read that comes up short
// fails, where counting a partial read as success would hand the caller a buffer
// whose tail was never filled as if it held the stream's values.
RwStream* RwStreamReadInt32(RwStream* stream, int32_t* ints, uint32_t numBytes)
{
    return rwstream_detail::readExact(stream, ints, numBytes) ? stream : nullptr;
}

RwStream* RwStreamReadInt16(RwStream* stream, int16_t* ints, uint32_t numBytes)
{
    return rwstream_detail::readExact(stream, ints, numBytes) ? stream : nullptr;
}

RwStream* RwStreamReadReal(RwStream* stream, float* reals, uint32_t numBytes)
{
    return rwstream_detail::readExact(stream, reals, numBytes) ? stream : nullptr;
}

// Departure [stream-typed-write-fails-through]: a failed typed write returns NULL,
// where returning the stream anyway would let a writer finish a damaged file and
// report it written.
RwStream* RwStreamWriteInt32(RwStream* stream, const int32_t* ints, uint32_t numBytes)
{
    return RwStreamWrite(stream, ints, numBytes);
}

RwStream* RwStreamWriteInt16(RwStream* stream, const int16_t* ints, uint32_t numBytes)
{
    return RwStreamWrite(stream, ints, numBytes);
}

RwStream* RwStreamWriteReal(RwStream* stream, const float* reals, uint32_t numBytes)
{
    uint8_t staging[256];
    const auto* bytes = reinterpret_cast<const uint8_t*>(reals);
    while (numBytes > 0) {
        // Sends the data through the staging buffer in pieces of up to 256 bytes: 600 bytes go out
        // as 256, 256 and 88. A failure part way leaves the earlier pieces written.
        const uint32_t piece = std::min<uint32_t>(numBytes, sizeof(staging));
        std::memcpy(staging, bytes, piece);
        if (RwStreamWrite(stream, staging, piece) == nullptr)
            return nullptr;
        bytes += piece;
        numBytes -= piece;
    }
    return stream;
}

uint32_t _rwStringStreamGetSize(const char* string)
{
    const uint32_t n = string ? static_cast<uint32_t>(std::strlen(string)) : 0;
    // Rounds down to a multiple of 4 and adds 4, so at least one terminating zero fits: length 3
    // gives 4, length 4 gives 8. A null string counts as empty and gives 4.
    return (n & ~3u) + 4;
}

// Writes header, text and padding as one rwID_STRING chunk. Null means failure, so a null string
// that was written without error returns "" instead.
const char* _rwStringStreamWrite(const char* string, RwStream* stream)
{
    const uint32_t size = _rwStringStreamGetSize(string);
    const uint32_t n = string ? static_cast<uint32_t>(std::strlen(string)) : 0;
    if (RwStreamWriteChunkHeader(stream, rwID_STRING, size) == nullptr)
        return nullptr;
    if (n && RwStreamWrite(stream, string, n) == nullptr)
        return nullptr;
    const uint8_t zeros[4] = {0, 0, 0, 0};
    // size - n is between 1 and 4, so the four zeros cover both terminator and padding.
    if (RwStreamWrite(stream, zeros, size - n) == nullptr)
        return nullptr;
    return string ? string : "";
}

// Reads the very next chunk and does not search on: another type returns null with its header
// already consumed. With a null buffer the result is allocated by RwMalloc and belongs to the
// caller; a caller's buffer must hold 128 characters and may be partly overwritten on failure.
char* _rwStringStreamFindAndRead(char* buffer, RwStream* stream)
{
    uint32_t type = 0;
    uint32_t length = 0;
    uint32_t version = 0;
    if (!_rwStreamReadChunkHeader(stream, &type, &length, &version, nullptr))
        return nullptr;
    if (!rwStreamVersionAccepted(version)) {
        _rwErrorReport(E_RW_BADVERSION);
        return nullptr;
    }
    if (type != rwID_STRING && type != rwID_UNICODESTRING)
        return nullptr;

    const bool callerBuffer = buffer != nullptr;
    const uint32_t limit = callerBuffer ? 128 : 4096;
    // Two-byte text yields one char per unit: a length of 10 bytes gives 5 characters. The limit
    // below applies to characters, not bytes.
    const uint32_t count = (type == rwID_STRING) ? length : length / 2;
    if (type == rwID_STRING ? (length < 1 || length > limit) : (length < 2 || count > limit))
        return nullptr;
    // A memory stream's size is known, so an impossible length is turned away before anything is
    // allocated or copied.
    if (stream->type == rwSTREAMMEMORY && length > rwstream_detail::memoryRemaining(stream))
        return nullptr;

    char* out = buffer;
    if (!callerBuffer) {
        out = static_cast<char*>(RwMalloc(length + 1, 0x30002));
        if (out == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
    }
    // Frees only what this call allocated; every failure after the allocation must leave through
    // here or the block leaks.
    auto fail = [&]() -> char* {
        if (!callerBuffer)
            RwFree(out);
        return nullptr;
    };

    if (type == rwID_STRING) {
        for (uint32_t done = 0; done < length;) {
            const uint32_t piece = std::min<uint32_t>(length - done, 64);
            if (!rwstream_detail::readExact(stream, out + done, piece))
                return fail();
            done += piece;
        }
    } else {
        uint8_t units[128];
        for (uint32_t done = 0; done < count;) {
            const uint32_t chars = std::min<uint32_t>(count - done, sizeof(units) / 2);
            if (!rwstream_detail::readExact(stream, units, chars * 2))
                return fail();
            // Keeps the first byte of each unit, the low one in little-endian text: bytes 41 00
            // become 'A'. Characters above 0xFF lose their high byte.
            for (uint32_t i = 0; i < chars; ++i)
                out[done + i] = static_cast<char>(units[i * 2]);
            done += chars;
        }
        // An odd trailing byte is not part of any unit; skip it to stay on the chunk's end.
        if ((length & 1u) && RwStreamSkip(stream, 1) == nullptr)
            return fail();
    }
    // A full 128-character caller buffer has no room for an added terminator, so the text must
    // already contain a zero. In other cases out[count] lies inside the buffer: count is below
    // 128, or the block has length + 1 bytes.
    if (callerBuffer && count == limit) {
        if (std::memchr(out, 0, limit) == nullptr)
            return nullptr;
    } else {
        out[count] = '\0';
    }
    return out;
}

// The size is the body of the rwID_MATRIX chunk: a 12-byte struct header and 52 bytes of data,
// without the matrix chunk's own header.
uint32_t RwMatrixStreamGetSize()
{
    return 64;
}

const RwMatrix* RwMatrixStreamWrite(const RwMatrix* matrix, RwStream* stream)
{
    RwMatrix copy = *matrix;
    // With both low flag bits set, the written copy is orthonormalized first; the caller's matrix
    // is not changed.
    if ((matrix->flags & 3u) == 3u)
        RwMatrixOrthoNormalize(&copy, matrix);
    struct {
        RwV3d right, up, at, pos;
        uint32_t flags;
    } body{copy.right, copy.up, copy.at, copy.pos, matrix->flags & 3u};
    // Four vectors of 12 bytes and one flags word; padding here would break the lengths written
    // below.
    static_assert(sizeof(body) == 52);
    if (RwStreamWriteChunkHeader(stream, rwID_MATRIX, 64) == nullptr ||
        RwStreamWriteChunkHeader(stream, rwID_STRUCT, 52) == nullptr ||
        RwStreamWrite(stream, &body, sizeof(body)) == nullptr) {
        _rwErrorReport(E_RW_WRITE);
        return nullptr;
    }
    return matrix;
}

// Expects the caller to have read the rwID_MATRIX header already; standing on it, the search for
// rwID_STRUCT would skip the whole matrix as a foreign chunk.
RwMatrix* RwMatrixStreamRead(RwStream* stream, RwMatrix* matrix)
{
    uint32_t length = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, nullptr))
        return nullptr;
    struct {
        RwV3d right, up, at, pos;
        uint32_t flags;
    } body;
    if (length < sizeof(body) || !rwstream_detail::readExact(stream, &body, sizeof(body))) {
        _rwErrorReport(E_RW_READFAIL);
        return nullptr;
    }
    // A longer struct has no meaning past its 52 bytes: skip the rest.
    if (length > sizeof(body) && RwStreamSkip(stream, length - sizeof(body)) == nullptr)
        return nullptr;
    // Created only after the body has been read, so a failed read leaves no new matrix behind and
    // the caller's own one unchanged. A created matrix belongs to the caller.
    RwMatrix* out = matrix ? matrix : RwMatrixCreate();
    if (out == nullptr)
        return nullptr;
    out->right = body.right;
    out->up = body.up;
    out->at = body.at;
    out->pos = body.pos;
    // Takes the low two bits from the stream, clears 0x20000 and keeps the target's other flags.
    out->flags = (out->flags & ~0x20003u) | (body.flags & 3u);
    if ((body.flags & 3u) == 3u)
        RwMatrixOrthoNormalize(out, out);
    return out;
}

void* _rwStreamModuleOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwstream_detail;
    // Stored before the list is created, as streamList() needs it to find the module data.
    streamModuleOffset = offset;
    auto* module = reinterpret_cast<StreamModule*>(static_cast<char*>(instance) + offset);
    module->streamFreeList =
        RwFreeListCreateAndPreallocateSpace(sizeof(RwStream), 16, 4, 1, &streamListRecord, 0x40404);
    if (module->streamFreeList == nullptr)
        return nullptr;
    ++streamModuleOpens;
    return instance;
}

void* _rwStreamModuleClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwstream_detail;
    auto* module = reinterpret_cast<StreamModule*>(static_cast<char*>(instance) + offset);
    // The check allows closing after an open that failed to create its list; clearing the pointer
    // afterwards keeps a second close from destroying the list again.
    if (module->streamFreeList)
        RwFreeListDestroy(module->streamFreeList);
    module->streamFreeList = nullptr;
    --streamModuleOpens;
    return instance;
}

// Works like _rwStreamModuleOpen, with its own offset, counter and list, so the two modules can
// open and close independently.
void* _rwChunkGroupOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwstream_detail;
    chunkGroupModuleOffset = offset;
    auto* module = reinterpret_cast<ChunkGroupModule*>(static_cast<char*>(instance) + offset);
    module->chunkGroupFreeList =
        RwFreeListCreateAndPreallocateSpace(kChunkGroupRecordSize, 16, 4, 1, &chunkGroupListRecord, 0x40412);
    if (module->chunkGroupFreeList == nullptr)
        return nullptr;
    ++chunkGroupModuleOpens;
    return instance;
}

void* _rwChunkGroupClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwstream_detail;
    auto* module = reinterpret_cast<ChunkGroupModule*>(static_cast<char*>(instance) + offset);
    if (module->chunkGroupFreeList)
        RwFreeListDestroy(module->chunkGroupFreeList);
    module->chunkGroupFreeList = nullptr;
    --chunkGroupModuleOpens;
    return instance;
}
