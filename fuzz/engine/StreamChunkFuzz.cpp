// Fuzz target over stream chunk reading: chunk search, chunk headers, string
// and matrix chunks, extension chunks and frame lists from outside bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwPlugin.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"

namespace {

// Describes an object with one four-byte plug-in field, added in startEngine. It is a registry of
// this target's own, separate from those of the engine's types.
RwPluginRegistry fuzzTKList = rwPluginRegistryMake(16);

// The registry supplies the offset of the plug-in's field, and four bytes is the size registered
// for it, so the write stays inside the object. A short read returns null to report failure.
RwStream* readFour(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    // Deliberately reads a fixed amount whatever the sub-chunk holds.
    return RwStreamRead(stream, static_cast<char*>(object) + offset, 4) == 4 ? stream : nullptr;
}

// Runs once and keeps its result. The plug-in must be added before its stream callback, which is
// looked up by the same id, and a negative offset from the add means failure.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 0, 0x10000))
            return false;
        if (_rwPluginRegistryAddPlugin(&fuzzTKList, 4, 0x9100, nullptr, nullptr, nullptr) < 0)
            return false;
        _rwPluginRegistryAddPluginStream(&fuzzTKList, 0x9100, readFour, nullptr, nullptr);
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// The caller owns copy and must keep it alive while the stream is open. Each call refills the same
// vector, so the previous stream has to be closed first.
RwStream* open(const uint8_t* data, size_t size, std::vector<uint8_t>& copy)
{
    copy.assign(data, data + size);
    RwMemory m{copy.data(), static_cast<uint32_t>(copy.size())};
    return RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine())
        return 0;
    std::vector<uint8_t> copy;
    if (RwStream* s = open(data, size, copy)) {
        uint32_t length = 0, version = 0;
        // Each round consumes at least a header, so the search ends with the input. The length
        // comes from the input and may exceed what is left; a failed skip then ends the loop.
        while (RwStreamFindChunk(s, rwID_STRUCT, &length, &version)) {
            if (RwStreamSkip(s, length) == nullptr)
                break;
        }
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = open(data, size, copy)) {
        char buffer[128];
        for (int i = 0; i < 8; ++i) {
            // A null destination makes the reader allocate, and the result is released with
            // RwFree. The second call reads into the fixed buffer, and only its failure ends the
            // loop, so up to 16 strings are read.
            char* owned = _rwStringStreamFindAndRead(nullptr, s);
            if (owned)
                RwFree(owned);
            if (!_rwStringStreamFindAndRead(buffer, s))
                break;
        }
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = open(data, size, copy)) {
        // Sized after the plug-in was added, so the object has room for the field readFour fills.
        std::vector<char> object(static_cast<size_t>(fuzzTKList.sizeOfObject));
        _rwPluginRegistryReadDataChunks(&fuzzTKList, s, object.data());
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = open(data, size, copy)) {
        if (RwStreamFindChunk(s, rwID_MATRIX, nullptr, nullptr)) {
            if (RwMatrix* m = RwMatrixStreamRead(s, nullptr))
                RwMatrixDestroy(m);
        }
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = open(data, size, copy)) {
        rwFrameList list{};
        // No chunk search comes first: the reader starts at the input's first byte.
        if (_rwFrameListStreamRead(s, &list)) {
            std::vector<RwFrame*> roots;
            // Roots are gathered before anything is destroyed. With frames A, B under A, and C,
            // the roots are A and C; destroying A also frees B, so asking B for its parent
            // afterwards would touch freed memory.
            for (int i = 0; i < list.numFrames; ++i) {
                if (RwFrameGetParent(list.frames[i]) == nullptr)
                    roots.push_back(list.frames[i]);
            }
            for (RwFrame* root : roots)
                RwFrameDestroyHierarchy(root);
            _rwFrameListDeinitialize(&list);
        }
        // Also runs after a failed read, so pending frame updates are not left for the next input.
        _rwFrameSyncDirty();
        RwStreamClose(s, nullptr);
    }
    if (RwStream* s = open(data, size, copy)) {
        if (RwCamera* c = RwCameraStreamRead(s))
            RwCameraDestroy(c);
        RwStreamClose(s, nullptr);
    }
    return 0;
}
