// Binary streams of nested chunks over a file, a file name, a memory block or
// caller functions: the 12-byte chunk header, the version window, chunk
// search, typed reads and writes, string and matrix chunks.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

// Declares the stream record, its four kinds of backing and the functions that read and write
// chunks through it. A caller opens a stream, finds or writes a chunk header, then moves the body
// with the typed, string or matrix functions, and closes the stream last. The type field chosen at
// open selects the union member that later calls use. Functions returning a stream pointer give
// null on failure, and the int32_t ones give 0.
struct RtFile;

// rwSTREAMFILE borrows a file the caller has opened, while rwSTREAMFILENAME opens its own and
// closes it with the stream.
enum RwStreamType : int32_t {
    rwNASTREAM = 0,
    rwSTREAMFILE = 1,
    rwSTREAMFILENAME = 2,
    rwSTREAMMEMORY = 3,
    rwSTREAMCUSTOM = 4,
};

// The values index the fopen mode table in RwStreamOpen, so they cannot be renumbered alone.
enum RwStreamAccessType : int32_t {
    rwNASTREAMACCESS = 0,
    rwSTREAMREAD = 1,
    rwSTREAMWRITE = 2,
    rwSTREAMAPPEND = 3,
};

// Chunk types of this system.
enum RwCorePluginID : uint32_t {
    // These values are written into chunk headers, so changing one makes existing data unreadable;
    // isComplexChunk also repeats some of them as plain numbers.
    rwID_NAOBJECT = 0,
    rwID_STRUCT = 1,
    rwID_STRING = 2,
    rwID_EXTENSION = 3,
    rwID_CAMERA = 5,
    rwID_TEXTURE = 6,
    rwID_MATERIAL = 7,
    rwID_MATLIST = 8,
    rwID_ATOMICSECT = 9,
    rwID_PLANESECT = 10,
    rwID_WORLD = 11,
    rwID_MATRIX = 13,
    rwID_FRAMELIST = 14,
    rwID_GEOMETRY = 15,
    rwID_CLUMP = 16,
    rwID_LIGHT = 18,
    rwID_UNICODESTRING = 19,
    rwID_ATOMIC = 20,
    rwID_GEOMETRYLIST = 26,
    rwID_ANIMANIMATION = 27,
    rwID_UVANIMDICT = 43,
    rwID_COLLISION = 44,
};

// Core module ids (plug-in ids of the engine instance).
enum RwCoreModuleID : uint32_t {
    rwID_VECTORMODULE = 0x401,
    rwID_MATRIXMODULE = 0x402,
    rwID_FRAMEMODULE = 0x403,
    rwID_STREAMMODULE = 0x404,
    rwID_CAMERAMODULE = 0x405,
    rwID_IMAGEMODULE = 0x406,
    rwID_RASTERMODULE = 0x407,
    rwID_TEXTUREMODULE = 0x408,
    rwID_PIPEMODULE = 0x409,
    rwID_IMMEDIATEMODULE = 0x40A,
    rwID_RESOURCESMODULE = 0x40B,
    rwID_DEVICEMODULE = 0x40C,
    rwID_COLORMODULE = 0x40D,
    rwID_ERRORMODULE = 0x40F,
    rwID_CHUNKGROUPMODULE = 0x412,
};

// The base and current versions are the inclusive ends of the range that rwStreamVersionAccepted
// allows.
enum : uint32_t {
    rwLIBRARYBASEVERSION = 0x35000,
    rwLIBRARYCURRENTVERSION = 0x37002,
    rwCHUNKHEADERSIZE = 12,
};

// nSize is the length of the data when reading and the allocated capacity when writing; position
// is the next byte in both cases.
struct RwStreamMemory {
    uint32_t position;
    uint32_t nSize;
    uint8_t* memBlock;
};

// Passed to RwStreamOpen as input for reading and appending, and filled by RwStreamClose after
// writing or appending.
struct RwMemory {
    uint8_t* start;
    uint32_t length;
};

using rwCustomStreamFnClose = int32_t (*)(void* data);
using rwCustomStreamFnRead = uint32_t (*)(void* data, void* buffer, uint32_t length);
using rwCustomStreamFnWrite = int32_t (*)(void* data, const void* buffer, uint32_t length);
using rwCustomStreamFnSkip = int32_t (*)(void* data, uint32_t offset);

// sfnread returns the bytes delivered, while sfnwrite and sfnskip return nonzero for success. Each
// gets data as its first argument; sfnclose may be null.
struct RwStreamCustom {
    rwCustomStreamFnClose sfnclose;
    rwCustomStreamFnRead sfnread;
    rwCustomStreamFnWrite sfnwrite;
    rwCustomStreamFnSkip sfnskip;
    void* data;
};

// Only the member matching RwStream.type is valid, and both file types share the file member.
union RwStreamUnion {
    RwStreamMemory memory;
    RtFile* file;
    RwStreamCustom custom;
};

struct RwStream {
    int32_t type;
    int32_t accessType;
    RwStreamUnion Type;
    // Nonzero when the record came from RwStreamOpen's free list and RwStreamClose must return it
    // there.
    int32_t rwOwned;
    // Bytes read or skipped since the stream opened: lets chunk readers find a
    // sub-chunk's end on every stream type.
    uint32_t consumed;
};

struct RwChunkHeaderInfo {
    uint32_t type;
    uint32_t length;
    uint32_t version;
    uint32_t buildNum;
    // 1 when the type is in isComplexChunk's list, otherwise 0; it is derived from the type and
    // not stored in the stream.
    int32_t isComplex;
};

RwStream* RwStreamOpen(int32_t type, int32_t accessType, const void* data);
int32_t RwStreamClose(RwStream* stream, void* data);
uint32_t RwStreamRead(RwStream* stream, void* buffer, uint32_t length);
RwStream* RwStreamWrite(RwStream* stream, const void* buffer, uint32_t length);
RwStream* RwStreamSkip(RwStream* stream, uint32_t offset);

// Returns 1 with the stream at the start of the body; either output pointer may be null.
int32_t RwStreamFindChunk(RwStream* stream, uint32_t type, uint32_t* lengthOut, uint32_t* versionOut);
int32_t _rwStreamReadChunkHeader(RwStream* stream, uint32_t* type, uint32_t* length, uint32_t* version,
                                 uint32_t* buildNum);
RwStream* RwStreamReadChunkHeaderInfo(RwStream* stream, RwChunkHeaderInfo* info);
RwStream* _rwStreamWriteVersionedChunkHeader(RwStream* stream, uint32_t type, uint32_t length, uint32_t version,
                                             uint32_t buildNum);
inline RwStream* RwStreamWriteChunkHeader(RwStream* stream, uint32_t type, uint32_t length)
{
    // Stamps each header with the current version 0x37002 and build 0x65, which packs to
    // 0x1C020065 and passes this library's own version check.
    return _rwStreamWriteVersionedChunkHeader(stream, type, length, 0x37002, 0x65);
}

// Bytes read or skipped since the stream opened.
inline uint32_t _rwStreamConsumed(const RwStream* stream)
{
    return stream->consumed;
}

// Stamp packing and decoding.
uint32_t _rwStreamPackLibraryStamp(uint32_t version, uint32_t buildNum);
void _rwStreamUnpackLibraryStamp(uint32_t stamp, uint32_t* version, uint32_t* buildNum);
inline bool rwStreamVersionAccepted(uint32_t version)
{
    // Both ends are accepted: 0x35000 and 0x37002 pass, 0x34FFF and 0x37003 do not.
    return version >= rwLIBRARYBASEVERSION && version <= rwLIBRARYCURRENTVERSION;
}

// The typed functions take a size in bytes, not a count of elements: three int32_t values need 12.
// No byte swapping is done.
RwStream* RwStreamReadInt32(RwStream* stream, int32_t* ints, uint32_t numBytes);
RwStream* RwStreamReadInt16(RwStream* stream, int16_t* ints, uint32_t numBytes);
RwStream* RwStreamReadReal(RwStream* stream, float* reals, uint32_t numBytes);
RwStream* RwStreamWriteInt32(RwStream* stream, const int32_t* ints, uint32_t numBytes);
RwStream* RwStreamWriteInt16(RwStream* stream, const int16_t* ints, uint32_t numBytes);
RwStream* RwStreamWriteReal(RwStream* stream, const float* reals, uint32_t numBytes);

// Gives the body size with padding; add rwCHUNKHEADERSIZE for the space the whole chunk takes.
uint32_t _rwStringStreamGetSize(const char* string);
const char* _rwStringStreamWrite(const char* string, RwStream* stream);
char* _rwStringStreamFindAndRead(char* buffer, RwStream* stream);

uint32_t RwMatrixStreamGetSize();
const RwMatrix* RwMatrixStreamWrite(const RwMatrix* matrix, RwStream* stream);
RwMatrix* RwMatrixStreamRead(RwStream* stream, RwMatrix* matrix);

// Each module stores one pointer in the engine instance, its free list; these sizes must match the
// module structs in the source file.
constexpr int32_t rwStreamModuleDataSize = sizeof(void*);
constexpr int32_t rwChunkGroupModuleDataSize = sizeof(void*);

void* _rwStreamModuleOpen(void* instance, int32_t offset, int32_t size);
void* _rwStreamModuleClose(void* instance, int32_t offset, int32_t size);
void* _rwChunkGroupOpen(void* instance, int32_t offset, int32_t size);
void* _rwChunkGroupClose(void* instance, int32_t offset, int32_t size);
