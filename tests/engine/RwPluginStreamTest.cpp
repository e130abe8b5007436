// Extension chunks: each plug-in's data in a sub-chunk of its own id; a read
// callback that reads too little or too much, or a sub-chunk that does not
// fit its extension, must not leave the stream out of step.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/RwPlugin.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/StreamBytes.h"

namespace {

using stream_bytes::Bytes;
using stream_bytes::put32;
using stream_bytes::operator+;

// Global, like the record below it, and built anew by the fixture for each test, so registrations
// do not pile up from one test to the next.
RwPluginRegistry objectTKList = rwPluginRegistryMake(16);
// What the callbacks saw, and how the read callback should behave. Tests reset it before a read
// whose counts they check.
struct Seen {
    int32_t value = 0;
    int always = 0;
    uint32_t readLimit = 4; // bytes the read callback takes
} seen;

// Ignores the length it is given and takes readLimit bytes instead, which lets a case read too
// little or too much on purpose. The limit must be from 4, the bytes copied out, to 64, the size
// of the buffer.
RwStream* readValue(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    uint8_t buffer[64] = {};
    if (RwStreamRead(stream, buffer, seen.readLimit) != seen.readLimit)
        return nullptr;
    std::memcpy(&seen.value, buffer, 4);
    return stream;
}
RwStream* writeValue(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    return RwStreamWrite(stream, static_cast<const char*>(object) + offset, 4);
}
int32_t sizeValue(const void*, int32_t, int32_t)
{
    return 4;
}
// A size of 0 makes the writer leave the plug-in out altogether, without even an empty sub-chunk.
int32_t sizeNothing(const void*, int32_t, int32_t)
{
    return 0;
}
int32_t always(void*, int32_t, int32_t)
{
    ++seen.always;
    return 1;
}

// A chunk header is 12 bytes: type, length of the body without this header, and library stamp.
// Type 3 is the extension that wraps the plug-in sub-chunks.
Bytes chunk(uint32_t type, uint32_t length)
{
    Bytes b;
    put32(b, type);
    put32(b, length);
    put32(b, 0x1C020065);
    return b;
}
Bytes pluginFiller(size_t n)
{
    return Bytes(n, 0xCD);
}
Bytes value(int32_t v)
{
    Bytes b;
    put32(b, static_cast<uint32_t>(v));
    return b;
}

// Attaches two plug-ins: 0x9100 stores four bytes and has all three stream callbacks, while 0x9101
// stores nothing and exists for its always callback.
class EnginePluginStream : public EngineStarted
{
protected:
    // Registration has to happen in this hook, because once the fixture has opened the engine the
    // registry turns new plug-ins away.
    void attachPlugins() override
    {
        objectTKList = rwPluginRegistryMake(16);
        offset = _rwPluginRegistryAddPlugin(&objectTKList, 4, 0x9100, nullptr, nullptr, nullptr);
        _rwPluginRegistryAddPluginStream(&objectTKList, 0x9100, readValue, writeValue, sizeValue);
        _rwPluginRegistryAddPlugin(&objectTKList, 0, 0x9101, nullptr, nullptr, nullptr);
        _rwPluginRegistryAddPluginStream(&objectTKList, 0x9101, nullptr, nullptr, sizeNothing);
        _rwPluginRegistryAddPlgnStrmlwysCB(&objectTKList, 0x9101, always);
        seen = Seen{};
    }
    struct Read {
        const RwPluginRegistry* result;
        uint32_t position;
    };
    // Reads one extension into a fresh object and reports the result with the final stream
    // position. The bytes are copied because RwMemory takes a pointer to writable data, and the
    // copy lives until the stream is closed.
    Read read(const Bytes& bytes)
    {
        Bytes copy = bytes;
        RwMemory m{copy.data(), static_cast<uint32_t>(copy.size())};
        RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
        std::vector<char> object(static_cast<size_t>(objectTKList.sizeOfObject));
        const RwPluginRegistry* r = _rwPluginRegistryReadDataChunks(&objectTKList, s, object.data());
        // Has to be fetched before the close, after which the stream may no longer be used.
        const uint32_t position = s->Type.memory.position;
        RwStreamClose(s, nullptr);
        return {r, position};
    }
    int32_t offset = -1;
};

TEST_F(EnginePluginStream, WriteThenReadBack)
{
    std::vector<char> object(static_cast<size_t>(objectTKList.sizeOfObject));
    const int32_t v = 0x2468;
    std::memcpy(object.data() + offset, &v, 4);
    // 12 bytes of sub-chunk header plus 4 of data. The extension's own header is not counted, and
    // the plug-in of size 0 adds nothing.
    EXPECT_EQ(_rwPluginRegistryGetSize(&objectTKList, object.data()), 16);
    RwMemory none{nullptr, 0};
    RwStream* w = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    ASSERT_EQ(_rwPluginRegistryWriteDataChunks(&objectTKList, w, object.data()), &objectTKList);
    RwMemory out{};
    // Closing hands the written block over to the caller, who releases it with RwFree once the
    // bytes are copied.
    RwStreamClose(w, &out);
    Bytes bytes(out.start, out.start + out.length);
    RwFree(out.start);
    EXPECT_EQ(bytes, chunk(3, 16) + chunk(0x9100, 4) + value(v));
    const Read r = read(bytes);
    EXPECT_EQ(r.result, &objectTKList);
    EXPECT_EQ(seen.value, v);
    // One call from the read; writing does not run the always callback.
    EXPECT_EQ(seen.always, 1);
}

TEST_F(EnginePluginStream, ExtensionCases)
{
    const Bytes next = chunk(1, 0); // what follows the extension in the stream
    // Good cases must end right behind the extension, at 12 plus its length: 12 + 32 = 44 for the
    // short reader, whose second value is skipped. The long reader takes 8 bytes from a sub-chunk
    // of 4 and so eats into the next header. The oversized sub-chunk claims 40 bytes where its
    // extension has 4 left; the filler supplies those bytes, so the failure cannot come from the
    // end of the stream.
    struct Case {
        const char* name;
        Bytes bytes;
        uint32_t readLimit;
        bool ok;
        uint32_t position; // where the read leaves the stream when it succeeds
        int32_t value;
    } cases[] = {
        {"empty extension runs the always callbacks", chunk(3, 0) + next, 4, true, 12, 0},
        {"unknown plug-in skipped", chunk(3, 20) + chunk(0x5555, 8) + value(1) + value(2) + next, 4, true, 32, 0},
        {"reader takes less than its sub-chunk",
         chunk(3, 32) + chunk(0x9100, 8) + value(7) + value(8) + chunk(0x5555, 0) + next, 4, true, 44, 7},
        {"reader takes more than its sub-chunk", chunk(3, 28) + chunk(0x9100, 4) + value(7) + chunk(0x5555, 0) + next,
         8, false, 0, 0},
        {"sub-chunk longer than its extension", chunk(3, 16) + chunk(0x5555, 40) + value(0) + pluginFiller(40), 4,
         false, 0, 0},
        {"extension too short for a sub-chunk header", chunk(3, 8) + value(0) + value(0) + next, 4, false, 0, 0},
        {"no extension at all", Bytes{}, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts and values would otherwise carry over from the case before.
        seen = Seen{};
        seen.readLimit = c.readLimit;
        const Read r = read(c.bytes);
        EXPECT_EQ(r.result != nullptr, c.ok);
        // After a failure neither the position nor the callback results are promised, so only the
        // null result is checked.
        if (c.ok) {
            EXPECT_EQ(r.position, c.position);
            EXPECT_EQ(seen.value, c.value);
            EXPECT_EQ(seen.always, 1);
        }
    }
}

TEST_F(EnginePluginStream, SkipCallsNothing)
{
    Bytes bytes = chunk(3, 16) + chunk(0x9100, 4) + value(3);
    RwMemory m{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
    EXPECT_EQ(_rwPluginRegistrySkipDataChunks(&objectTKList, s), &objectTKList);
    // The sub-chunk holds 3, so a value still at 0 shows that the read callback did not run. The
    // stream ends at 12 + 16 = 28, past the whole extension.
    EXPECT_EQ(seen.value, 0);
    EXPECT_EQ(seen.always, 0);
    EXPECT_EQ(s->Type.memory.position, 28u);
    RwStreamClose(s, nullptr);
}

TEST_F(EnginePluginStream, RegistrationRefusedWhileOpen)
{
    // The fixture has already opened the engine, when object sizes can no longer change. The
    // refusal is -1 plus an error.
    EXPECT_EQ(_rwPluginRegistryAddPlugin(&objectTKList, 4, 0x9200, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(takeEngineError(), E_RW_PLUGININIT);
}

} // namespace
