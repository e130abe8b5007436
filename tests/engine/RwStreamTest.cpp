// Streams and chunk framing over memory, files and caller functions; the
// chunk header cases as a table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/RwMatrixOps.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/StreamBytes.h"

namespace {

using stream_bytes::Bytes;
using stream_bytes::put32;
using stream_bytes::operator+;

// Builds the 12 bytes of a chunk header by hand, so the reading tests do not depend on the
// library's own writer.
Bytes header(uint32_t type, uint32_t length, uint32_t stamp)
{
    Bytes b;
    put32(b, type);
    put32(b, length);
    put32(b, stamp);
    return b;
}

Bytes filler(size_t n, uint8_t v = 0xAB)
{
    return Bytes(n, v);
}

// Unpacks to version 0x37002 and build 0x65, as the stamp test checks.
constexpr uint32_t kStamp = 0x1C020065;

// Keeps the bytes and the open stream together and closes the stream at the end of the scope. Do
// not copy it: both copies would close the same stream.
struct MemoryReader {
    explicit MemoryReader(Bytes bytes) : data(std::move(bytes))
    {
        RwMemory m{data.data(), static_cast<uint32_t>(data.size())};
        stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m);
    }
    ~MemoryReader()
    {
        if (stream)
            RwStreamClose(stream, nullptr);
    }
    // Valid for memory streams only, as it reads that member of the stream's Type.
    uint32_t position() const { return stream->Type.memory.position; }
    Bytes data;
    RwStream* stream = nullptr;
};

TEST(EngineChunkStamp, PackAndUnpack)
{
    // The low 16 bits of a new-style stamp are the build. A stamp with nothing above them, such as
    // 0x310, is the old style: it is shifted up to 0x31000 and has build 0.
    struct Case {
        uint32_t stamp, version, build;
    } cases[] = {{0x1C020065, 0x37002, 0x65}, {0x00000310, 0x31000, 0}, {0x18000000, 0x36000, 0}};
    for (const Case& c : cases) {
        uint32_t v = 0, b = 0;
        _rwStreamUnpackLibraryStamp(c.stamp, &v, &b);
        EXPECT_EQ(v, c.version) << std::hex << c.stamp;
        EXPECT_EQ(b, c.build);
    }
    EXPECT_EQ(_rwStreamPackLibraryStamp(0x37002, 0x65), 0x1C020065u);
}

using EngineStream = EngineStarted;

TEST_F(EngineStream, FindChunkHeaderCases)
{
    // Versions at the edges of the accepted window: 0x35000 is the oldest that passes, and 0x37003
    // is one above the current 0x37002.
    const uint32_t stamp35000 = _rwStreamPackLibraryStamp(0x35000, 1);
    const uint32_t stampBelow = _rwStreamPackLibraryStamp(0x34F3F, 1);
    const uint32_t stampAbove = _rwStreamPackLibraryStamp(0x37003, 1);
    // After a hit the stream stands at the body, behind the matching header: 12 + 20 + 12 = 44
    // when a foreign chunk of 20 bytes comes first. The version is checked only on the wanted
    // type, so a foreign chunk with an old stamp is skipped like any other. Running out of data
    // during the search is a read error, also when the stream merely lacks the chunk.
    struct Case {
        const char* name;
        Bytes bytes;
        int32_t found;
        uint32_t length;
        int32_t error;
        uint32_t bodyAt; // stream position after a hit
    } cases[] = {
        {"current version", header(15, 4, kStamp) + filler(4), 1, 4, rwERRCODENOERROR, 12},
        {"oldest accepted version", header(15, 0, stamp35000), 1, 0, rwERRCODENOERROR, 12},
        {"version below the window", header(15, 0, stampBelow), 0, 0, E_RW_BADVERSION, 0},
        {"version above the window", header(15, 0, stampAbove), 0, 0, E_RW_BADVERSION, 0},
        {"old-style stamp", header(15, 0, 0x310), 0, 0, E_RW_BADVERSION, 0},
        {"foreign chunk skipped", header(3, 20, kStamp) + filler(20) + header(15, 8, kStamp) + filler(8), 1, 8,
         rwERRCODENOERROR, 44},
        {"foreign chunk of another version skipped", header(2, 4, 0x310) + filler(4) + header(15, 0, kStamp), 1, 0,
         rwERRCODENOERROR, 28},
        {"truncated header", Bytes{1, 0, 0, 0, 4, 0}, 0, 0, E_RW_READ, 0},
        {"empty stream", Bytes{}, 0, 0, E_RW_READ, 0},
        {"foreign chunk runs past the end", header(3, 100, kStamp) + filler(10), 0, 0, E_RW_READ, 0},
        {"no such chunk", header(3, 0, kStamp) + header(7, 0, kStamp), 0, 0, E_RW_READ, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineError();
        MemoryReader r(c.bytes);
        ASSERT_NE(r.stream, nullptr);
        // Starts from a value that no case expects, so a hit that forgets to store the length is
        // noticed.
        uint32_t length = 0xDEAD, version = 0;
        EXPECT_EQ(RwStreamFindChunk(r.stream, 15, &length, &version), c.found);
        EXPECT_EQ(takeEngineError(), c.error);
        if (c.found) {
            EXPECT_EQ(length, c.length);
            EXPECT_EQ(r.position(), c.bodyAt);
        }
    }
}

TEST_F(EngineStream, ChunkHeaderInfoMarksComplexTypes)
{
    for (uint32_t type : {1u, 2u, 3u, 5u, 14u, 16u, 19u, 26u, 27u}) {
        MemoryReader r(header(type, 0, kStamp));
        RwChunkHeaderInfo info{};
        ASSERT_EQ(RwStreamReadChunkHeaderInfo(r.stream, &info), r.stream);
        // Only these four of the nine types count as complex. The extension, type 3, does not,
        // although it holds sub-chunks.
        const bool complex = type == 5 || type == 14 || type == 16 || type == 26;
        EXPECT_EQ(info.isComplex, complex ? 1 : 0) << type;
        EXPECT_EQ(info.version, 0x37002u);
        EXPECT_EQ(info.buildNum, 0x65u);
    }
}

TEST_F(EngineStream, ShortMemoryReadAndSkip)
{
    MemoryReader r(filler(10));
    uint8_t buffer[16];
    // A short read returns the bytes it did get, 10 of 16, and records the error besides, so
    // callers have to compare the count with their request.
    EXPECT_EQ(RwStreamRead(r.stream, buffer, 16), 10u);
    EXPECT_EQ(takeEngineError(), E_RW_READ);
    // A skip past the end fails and leaves the position alone, while a skip of 0 succeeds even at
    // the end.
    EXPECT_EQ(RwStreamSkip(r.stream, 1), nullptr);
    EXPECT_EQ(r.position(), 10u);
    EXPECT_EQ(RwStreamSkip(r.stream, 0), r.stream);
}

TEST_F(EngineStream, PartialTypedReadFails)
{
    MemoryReader r(filler(6));
    int32_t ints[2] = {};
    // Unlike the raw read, a typed read has no partial result: 6 of 8 bytes give null.
    EXPECT_EQ(RwStreamReadInt32(r.stream, ints, 8), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_READ);
    // Equal bytes make the expected value 0x01010101 whatever the byte order. This read uses up
    // the stream, so the float and 16-bit reads below must fail.
    MemoryReader full(filler(8, 1));
    EXPECT_EQ(RwStreamReadInt32(full.stream, ints, 8), full.stream);
    EXPECT_EQ(ints[1], 0x01010101);
    float reals[2];
    EXPECT_EQ(RwStreamReadReal(full.stream, reals, 8), nullptr);
    int16_t shorts[1];
    EXPECT_EQ(RwStreamReadInt16(full.stream, shorts, 2), nullptr);
}

TEST_F(EngineStream, MemoryWriteGrowsAndHandsTheBlockOver)
{
    RwMemory none{nullptr, 0};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    ASSERT_NE(s, nullptr);
    const Bytes bytes = filler(600, 7);
    // The sizes fit a block that starts at 512 bytes and, when full, grows by 512 or by the size
    // of the write, whichever is larger. 100 bytes fit; 500 more make 600 and need 512 + 512 =
    // 1024; 600 more make 1200 and need 1024 + 600 = 1624.
    ASSERT_EQ(RwStreamWrite(s, bytes.data(), 100), s);
    EXPECT_EQ(s->Type.memory.nSize, 512u);
    ASSERT_EQ(RwStreamWrite(s, bytes.data(), 500), s);
    EXPECT_EQ(s->Type.memory.nSize, 1024u);
    ASSERT_EQ(RwStreamWrite(s, bytes.data(), 600), s);
    EXPECT_EQ(s->Type.memory.nSize, 1624u);
    RwMemory out{};
    // The caller receives the block and must free it with RwFree. Its length is the 1200 bytes
    // written, not the capacity of 1624.
    ASSERT_TRUE(RwStreamClose(s, &out));
    EXPECT_EQ(out.length, 1200u);
    EXPECT_EQ(out.start[1199], 7);
    RwFree(out.start);
}

TEST_F(EngineStream, Fresh600ByteWriteGrowsTo1112)
{
    RwMemory none{nullptr, 0};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    const Bytes bytes = filler(600);
    ASSERT_EQ(RwStreamWrite(s, bytes.data(), 600), s);
    // The same growth on a first write that is too large for the initial block: 512 + 600 = 1112.
    EXPECT_EQ(s->Type.memory.nSize, 1112u);
    RwMemory out{};
    RwStreamClose(s, &out);
    EXPECT_EQ(out.length, 600u);
    RwFree(out.start);
}

TEST_F(EngineStream, BadTypesAndAccess)
{
    RwMemory m{nullptr, 0};
    // Each of the three failures has an error code of its own, so a caller can tell a bad type, a
    // bad access mode and a file that will not open apart.
    EXPECT_EQ(RwStreamOpen(9, rwSTREAMREAD, &m), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_BADSTREAMTYPE);
    EXPECT_EQ(RwStreamOpen(rwSTREAMMEMORY, 7, &m), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_BADACCESS);
    EXPECT_EQ(RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, "/nonexistent/vyr/none.dff"), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_BADOPEN);
}

// Callbacks for a custom stream on which every operation fails. The stream passes its data pointer
// back to them, and write uses it to find the sink and count the attempt.
struct FailingSink {
    int writes = 0;
    static int32_t write(void* data, const void*, uint32_t)
    {
        ++static_cast<FailingSink*>(data)->writes;
        return 0;
    }
    static uint32_t read(void*, void*, uint32_t) { return 0; }
    static int32_t skip(void*, uint32_t) { return 0; }
};

TEST_F(EngineStream, TypedWritesReportAFailedWrite)
{
    FailingSink sink;
    RwStreamCustom custom{nullptr, FailingSink::read, FailingSink::write, FailingSink::skip, &sink};
    RwStream* s = RwStreamOpen(rwSTREAMCUSTOM, rwSTREAMWRITE, &custom);
    ASSERT_NE(s, nullptr);
    const int32_t ints[2] = {1, 2};
    const int16_t shorts[2] = {1, 2};
    const float reals[2] = {1, 2};
    EXPECT_EQ(RwStreamWriteInt32(s, ints, 8), nullptr);
    EXPECT_EQ(RwStreamWriteInt16(s, shorts, 4), nullptr);
    EXPECT_EQ(RwStreamWriteReal(s, reals, 8), nullptr);
    EXPECT_EQ(RwStreamWriteChunkHeader(s, 1, 0), nullptr);
    // One callback call for each typed write: a failure is not retried, and a chunk header goes
    // out as a single write.
    EXPECT_EQ(sink.writes, 4);
    RwStreamClose(s, nullptr);
}

TEST_F(EngineStream, StringChunks)
{
    // The size covers the text and its terminating zero, rounded up to a multiple of 4: "abc"
    // needs 4, "abcd" needs 5 and takes 8. A null string counts as an empty one.
    EXPECT_EQ(_rwStringStreamGetSize("abc"), 4u);
    EXPECT_EQ(_rwStringStreamGetSize("abcd"), 8u);
    EXPECT_EQ(_rwStringStreamGetSize(nullptr), 4u);
    RwMemory none{nullptr, 0};
    RwStream* w = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    ASSERT_NE(_rwStringStreamWrite("abcd", w), nullptr);
    ASSERT_NE(_rwStringStreamWrite("texture_name", w), nullptr);
    RwMemory out{};
    RwStreamClose(w, &out);
    // Two headers of 12 bytes, 8 for "abcd" and 16 for the 12 letters of "texture_name" with their
    // zero.
    ASSERT_EQ(out.length, 12u + 8u + 12u + 16u);
    // The padding has to be zeros, not leftover memory.
    EXPECT_EQ(std::memcmp(out.start + 12, "abcd\0\0\0\0", 8), 0);
    {
        MemoryReader r(Bytes(out.start, out.start + out.length));
        char buffer[128];
        // Given a buffer, the call fills it; given null, it allocates the string and the caller
        // frees it with RwFree. The second call finds the next string because the first one left
        // the stream behind its own chunk, padding included.
        EXPECT_STREQ(_rwStringStreamFindAndRead(buffer, r.stream), "abcd");
        char* owned = _rwStringStreamFindAndRead(nullptr, r.stream);
        ASSERT_NE(owned, nullptr);
        EXPECT_STREQ(owned, "texture_name");
        RwFree(owned);
    }
    RwFree(out.start);
}

TEST_F(EngineStream, StringChunkCases)
{
    // 128 bytes is the limit the cases below probe: a body of exactly 128 passes only if its last
    // byte is the zero, and 132 is refused.
    char buffer[128];
    // Type 2 holds single bytes and type 19 two-byte units, so 0x41, 0, 0x42, 0 reads as "AB" and
    // a lone byte cannot form a unit.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* expected; // null: the read fails
    } cases[] = {
        {"unicode units", header(19, 4, kStamp) + Bytes{0x41, 0, 0x42, 0}, "AB"},
        {"128 bytes without a zero", header(2, 128, kStamp) + filler(128, 'x'), nullptr},
        {"128 bytes ending in a zero", header(2, 128, kStamp) + filler(127, 'x') + Bytes{0}, "x"},
        {"longer than the buffer", header(2, 132, kStamp) + filler(132, 'x'), nullptr},
        {"empty body", header(2, 0, kStamp), nullptr},
        {"body past the end", header(2, 40, kStamp) + filler(8, 'x'), nullptr},
        {"another chunk type", header(1, 4, kStamp) + filler(4), nullptr},
        {"bad version", header(2, 4, 0x310) + filler(4, 'x'), nullptr},
        {"one unicode byte", header(19, 1, kStamp) + Bytes{0x41}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryReader r(c.bytes);
        char* s = _rwStringStreamFindAndRead(buffer, r.stream);
        if (c.expected == nullptr) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            // Compares only the beginning, so that "x" can stand for the run of 127 letters.
            EXPECT_EQ(std::string(s).substr(0, std::strlen(c.expected)), c.expected);
        }
    }
}

TEST_F(EngineStream, MatrixChunkRoundTrip)
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    const RwV3d axis{0, 1, 0};
    const RwV3d t{1, 2, 3};
    // The rotation replaces the identity and the translation is applied after it, so the position
    // stays at exactly 1, 2, 3 and is not turned.
    RwMatrixRotate(&m, &axis, 30, CombineReplace);
    RwMatrixTranslate(&m, &t, CombinePostConcat);
    RwMemory none{nullptr, 0};
    RwStream* w = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    ASSERT_EQ(RwMatrixStreamWrite(&m, w), &m);
    RwMemory out{};
    RwStreamClose(w, &out);
    // RwMatrixStreamGetSize leaves out the 12-byte chunk header.
    EXPECT_EQ(out.length, 12u + RwMatrixStreamGetSize());
    MemoryReader r(Bytes(out.start, out.start + out.length));
    RwFree(out.start);
    // The reader below expects the stream at the chunk's body, so the header has to be found and
    // consumed first.
    ASSERT_TRUE(RwStreamFindChunk(r.stream, rwID_MATRIX, nullptr, nullptr));
    // With null as the target a new matrix is allocated, which the test destroys at the end.
    RwMatrix* read = RwMatrixStreamRead(r.stream, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_NEAR(read->pos.z, 3.0f, 1e-6f);
    EXPECT_NEAR(read->right.x, m.right.x, 1e-4f);
    // The matrix type must survive the trip. The mask leaves out other flag bits, which may
    // differ.
    EXPECT_EQ(read->flags & rwMATRIXTYPEMASK, rwMATRIXTYPEORTHONORMAL);
    RwMatrixDestroy(read);
}

TEST_F(EngineStream, FileNameStreamOverARealFile)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("vyr_rwstream_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dff");
    RwStream* w = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMWRITE, path.string().c_str());
    ASSERT_NE(w, nullptr);
    // A foreign chunk with a 4-byte body comes first, so the search has to skip inside a real file
    // before it reaches the clump.
    RwStreamWriteChunkHeader(w, 3, 4);
    const int32_t junk = 5;
    RwStreamWriteInt32(w, &junk, 4);
    RwStreamWriteChunkHeader(w, 16, 4);
    const int32_t value = 0x12345678;
    RwStreamWriteInt32(w, &value, 4);
    // The file must be closed before it is opened again, so that all its data is written out.
    ASSERT_TRUE(RwStreamClose(w, nullptr));
    RwStream* r = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, path.string().c_str());
    ASSERT_NE(r, nullptr);
    uint32_t length = 0;
    ASSERT_TRUE(RwStreamFindChunk(r, rwID_CLUMP, &length, nullptr));
    int32_t got = 0;
    ASSERT_EQ(RwStreamReadInt32(r, &got, 4), r);
    EXPECT_EQ(got, value);
    // The value was the last thing in the file; another read must fail, not return the old bytes
    // again.
    EXPECT_EQ(RwStreamReadInt32(r, &got, 4), nullptr);
    RwStreamClose(r, nullptr);
    std::filesystem::remove(path);
}

// A chunk length past 2 GiB skips forward over a file, to the end: the
// search ends instead of seeking back onto the same header forever.
TEST_F(EngineStream, HugeChunkLengthInAFileSkipsForward)
{
    const auto path =
        std::filesystem::temp_directory_path() /
        ("vyr_rwstream_huge_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dff");
    RwStream* w = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMWRITE, path.string().c_str());
    ASSERT_NE(w, nullptr);
    // The file holds this header and no body at all, so a correct skip can only end at or past the
    // end.
    RwStreamWriteChunkHeader(w, rwID_STRUCT, 0xFFFFFFF4u); // read as -12 by a 32-bit seek
    ASSERT_TRUE(RwStreamClose(w, nullptr));
    RwStream* r = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, path.string().c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(RwStreamFindChunk(r, rwID_MATRIX, nullptr, nullptr));
    RwStreamClose(r, nullptr);
    // The search that came to nothing leaves an error behind, which is dropped here because only
    // the ending of the search is under test.
    takeEngineError();
    std::filesystem::remove(path);
}

} // namespace
