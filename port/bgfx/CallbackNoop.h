// A callback that answers every call and does nothing: a base for callbacks that want only a few of them.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "port/bgfx/bgfx.h"

namespace bgfx {

class CallbackNoop : public CallbackI
{
public:
    void fatal(const char*, uint16_t, Fatal::Enum, const char*) override {}
    void traceVargs(const char*, uint16_t, const char*, va_list) override {}
    void profilerBegin(const char*, uint32_t, const char*, uint16_t) override {}
    void profilerBeginLiteral(const char*, uint32_t, const char*, uint16_t) override {}
    void profilerEnd() override {}
    uint32_t cacheReadSize(uint64_t) override { return 0; }
    bool cacheRead(uint64_t, void*, uint32_t) override { return false; }
    void cacheWrite(uint64_t, const void*, uint32_t) override {}
    void screenShot(const char*, uint32_t, uint32_t, uint32_t, TextureFormat::Enum, const void*, uint32_t,
                    bool) override
    {}
    void captureBegin(uint32_t, uint32_t, uint32_t, TextureFormat::Enum, bool) override {}
    void captureEnd() override {}
    void captureFrame(const void*, uint32_t) override {}
};

} // namespace bgfx
