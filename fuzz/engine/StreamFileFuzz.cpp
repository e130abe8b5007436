// Fuzz target of the engine's file-backed streams: the input is a file on
// disk, opened by name, walked chunk by chunk with typed reads, skips past
// the end, strings, matrices and frame lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwStream.h"
#include "fuzz/FuzzScratch.h"
#include "tests/engine/EngineDevice.h"

namespace streamfilefuzz_detail {

// Starts the core engine once, without plug-ins, and keeps the result for later inputs.
bool StartEngine()
{
    static const bool started = [] {
        if (!installEngineDevice() || !RwEngineInit(nullptr, 0, 0x10000))
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// Each call gives a new stream at the start of the file, or null. The callers close it with a null
// argument, as a stream opened by name has no memory block to hand back.
RwStream* Open(const std::string& path)
{
    return RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, path.c_str());
}

// Headers one after another, each chunk's body read in typed pieces.
void WalkChunks(const std::string& path)
{
    RwStream* s = Open(path);
    if (!s)
        return;
    // The cap bounds the work on files made of many tiny chunks; a failed header read normally
    // ends the walk earlier.
    for (int i = 0; i < 64; ++i) {
        RwChunkHeaderInfo info{};
        if (!RwStreamReadChunkHeaderInfo(s, &info))
            break;
        int32_t ints[4];
        int16_t shorts[4];
        float reals[4];
        // At most 16 bytes, rounded down to whole four-byte values so that the arrays above hold
        // them. A length of 40 gives 16, a length of 10 gives 8, and a length of 3 gives 0, which
        // skips the typed read.
        const uint32_t piece = info.length < 16 ? info.length & ~3u : 16;
        if (info.type % 3 == 0 && piece && !RwStreamReadInt32(s, ints, piece))
            break;
        // Half the byte count, because shorts has half the room of the other arrays: a piece of 16
        // reads 8 bytes, filling its four entries.
        if (info.type % 3 == 1 && piece && !RwStreamReadInt16(s, shorts, piece / 2 & ~1u))
            break;
        if (info.type % 3 == 2 && piece && !RwStreamReadReal(s, reals, piece))
            break;
        // For an int or real chunk of 40 bytes, 16 are read and 24 skipped. A complex chunk is not
        // skipped, so the next header is read from inside its body, where nested chunks lie.
        if (!info.isComplex && !RwStreamSkip(s, info.length > piece ? info.length - piece : 0))
            break;
    }
    RwStreamClose(s, nullptr);
}

// Alternates between a string the reader allocates, freed here, and one read into the fixed
// buffer. A null from the first call is tolerated; a null from the second ends the loop.
void ReadStrings(const std::string& path)
{
    RwStream* s = Open(path);
    if (!s)
        return;
    char buffer[128];
    for (int i = 0; i < 8; ++i) {
        if (char* owned = _rwStringStreamFindAndRead(nullptr, s))
            RwFree(owned);
        if (!_rwStringStreamFindAndRead(buffer, s))
            break;
    }
    RwStreamClose(s, nullptr);
}

// The two halves open the file separately, so the frame list is read from the first byte however
// far the matrix search went.
void ReadMatrixAndFrames(const std::string& path)
{
    if (RwStream* s = Open(path)) {
        if (RwStreamFindChunk(s, rwID_MATRIX, nullptr, nullptr))
            if (RwMatrix* m = RwMatrixStreamRead(s, nullptr))
                RwMatrixDestroy(m);
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = Open(path)) {
        rwFrameList list{};
        if (_rwFrameListStreamRead(s, &list)) {
            std::vector<RwFrame*> roots;
            // Collecting the roots first avoids asking a frame for its parent after its hierarchy
            // has been destroyed.
            for (int i = 0; i < list.numFrames; ++i)
                if (RwFrameGetParent(list.frames[i]) == nullptr)
                    roots.push_back(list.frames[i]);
            for (RwFrame* root : roots)
                RwFrameDestroyHierarchy(root);
            // Releases the list's own storage; the frames themselves went with their roots.
            _rwFrameListDeinitialize(&list);
        }
        _rwFrameSyncDirty();
        RwStreamClose(s, nullptr);
    }
}

} // namespace streamfilefuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace streamfilefuzz_detail;
    if (!StartEngine())
        return 0;
    // The file is written once and only read afterwards, so the three passes see the same bytes.
    const std::string path = vyr_fuzz::Scratch::Get().Write("stream.bin", data, size);
    WalkChunks(path);
    ReadStrings(path);
    ReadMatrixAndFrames(path);
    return 0;
}
