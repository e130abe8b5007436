// Fuzz target over the PNG and BMP readers: the bytes become a file that both
// readers open through the engine's file layer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "tests/engine/EngineDevice.h"

namespace {

// The result is kept for the whole process, so a failed start is not retried. No plug-ins are
// attached, since images belong to the core engine.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 0, 0x10000))
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// The process id keeps fuzzers running side by side from overwriting each other's file.
const std::string& scratchPath()
{
    static const std::string path = "/tmp/vyr_fuzz_image_" + std::to_string(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine())
        return 0;
    FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (f == nullptr)
        return 0;
    // Empty input skips the write and leaves an empty file, which the readers still get.
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    // Closing flushes the buffered bytes; the readers open the file by name and would otherwise
    // miss them.
    std::fclose(f);
    if (!written)
        return 0;
    // Both readers get the same bytes whatever format they resemble, so each also meets input
    // meant for the other.
    for (RwImage* (*reader)(const char*) : {RtPNGImageRead, RtBMPImageRead}) {
        if (RwImage* image = reader(scratchPath().c_str()))
            RwImageDestroy(image);
    }
    std::remove(scratchPath().c_str());
    return 0;
}
