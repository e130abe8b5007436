// The memory and file serializers: round trips of every value type, the
// growth rule, short reads, refused counts, and enciphered files.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/crypto/Des.h"
#include "shared/io/QelFileSerializer.h"
#include "port/basics/VyrReplaceFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

namespace fs = std::filesystem;

// Reaches the protected fields for the checks on size and positions.
struct Viewer : CQelFileSerializer {
    using CQelFileSerializer::CQelFileSerializer;
    // Capacity of the buffer, not the bytes in use; it changes when a write or a load needs more
    // room.
    int Size() const { return m_size; }
    // Offset just past the last byte written. The unread data is what lies between ReadPos and
    // this, so reading moves ReadPos and leaves End alone.
    int End() const { return m_end; }
    int ReadPos() const { return m_readPos; }
    const unsigned char* Data() const { return m_buffer.get(); }
};

// Reads the raw bytes, whitespace included. A file that can't be opened gives an empty vector, so
// a lost file shows up as a content mismatch.
std::vector<char> Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CQelSerializer, RoundTripOfEveryValueTypeLittleEndian)
{
    Viewer s;
    s << char(-5) << static_cast<unsigned char>(250) << static_cast<unsigned short>(0xBEEF) << int(-123456789)
      << 0xDEADBEEFu << static_cast<unsigned long>(0x1234567890ABCDEFul) << 3.5f << "hola" << std::string().c_str();
    char text[] = "mutable";
    // A char array that isn't const must take the string path too, writing its text and the
    // closing zero.
    s << text;
    // In adds raw bytes with no length or terminator, so the reader must know the count. A null
    // source is accepted with a count of 0 and adds nothing.
    s.In("\x01\x02\x03", 3).In(nullptr, 0);
    // The expected layout has no padding between values: 0xBEEF becomes EF BE, and 3.5f, whose
    // bits are 0x40600000, becomes 00 00 60 40. The two zeros after "hola" are its terminator and
    // the whole of the empty string.
    const unsigned char wanted[] = {0xFB, 0xFA, 0xEF, 0xBE, 0xEB, 0x32, 0xA4, 0xF8, 0xEF, 0xBE, 0xAD, 0xDE, 0xEF,
                                      0xCD, 0xAB, 0x90, 0x00, 0x00, 0x60, 0x40, 'h',  'o',  'l',  'a',  0,    0,
                                      'm',  'u',  't',  'a',  'b',  'l',  'e',  0,    1,    2,    3};
    // Stops here on a wrong length, so the comparison below stays within both arrays.
    ASSERT_EQ(s.GetDataSize(), int(sizeof wanted));
    EXPECT_EQ(std::memcmp(s.Data(), wanted, sizeof wanted), 0);

    char c = 0;
    unsigned char uc = 0;
    unsigned short us = 0;
    int i = 0;
    // The unsigned long is read back into an unsigned int, because four bytes were stored for it
    // whatever the platform's long is.
    unsigned int ui = 0, ul = 0;
    float f = 0;
    // Starts as "x" so that reading the empty string has something to clear; an untouched target
    // would fail the check.
    std::string a, emptyOne = "x", b;
    char raw[3];
    s >> c >> uc >> us >> i >> ui >> ul >> f >> a >> emptyOne >> b;
    s.Out(raw, 3);
    EXPECT_EQ(c, -5);
    EXPECT_EQ(uc, 250);
    EXPECT_EQ(us, 0xBEEF);
    EXPECT_EQ(i, -123456789);
    EXPECT_EQ(ui, 0xDEADBEEFu);
    EXPECT_EQ(ul, 0x90ABCDEFu) << "unsigned long is stored as 32 bits";
    EXPECT_EQ(f, 3.5f);
    EXPECT_EQ(a, "hola");
    EXPECT_EQ(emptyOne, "");
    EXPECT_EQ(b, "mutable");
    EXPECT_EQ(std::memcmp(raw, "\x01\x02\x03", 3), 0);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CQelSerializer, GrowthRule)
{
    // With a step of 0 the initial size acts as the step, so 150 bytes in a buffer of 100 give
    // 200. Sizes are multiples of the step, not the initial size plus steps: 11 bytes with size 10
    // and step 4 give 12, not 14. A write that exactly fills the buffer doesn't grow it.
    struct {
        int size, step;
        std::vector<int> writes;
        int sizeFinal;
    } caseRows[] = {
        {1024, 1024, {1030}, 2048},    {100, 0, {150}, 200},       {1024, 1024, {1024}, 1024},
        {1024, 1024, {1024, 1}, 2048}, {1024, 1024, {1023}, 1024}, {10, 4, {11}, 12},
    };
    for (const auto& c : caseRows) {
        Viewer s(c.size, c.step);
        std::vector<char> bytes(4096, 'z');
        for (int n : c.writes)
            s.In(bytes.data(), n);
        EXPECT_EQ(s.Size(), c.sizeFinal) << c.size << "/" << c.step;
    }
    Viewer defaults;
    EXPECT_EQ(defaults.Size(), 1024);
}

// Every growth is to the smallest multiple of the grow step that holds the
// data, however often the buffer has grown, and every byte written before a
// growth is still in place.
TEST(CQelSerializer, GrowthKeepsItsStepAndEveryByte)
{
    // In the third row five chunks of 1030 bytes are written, 5150 in all, since the loop stops
    // once 5000 is reached; each chunk crosses one more multiple of 1024, up to 6144. The first
    // and last rows end with the buffer exactly full.
    struct {
        int size, step, chunk, total;
        std::vector<int> sizes;
    } caseRows[] = {
        {10, 4, 1, 24, {10, 12, 16, 20, 24}},
        {100, 0, 50, 250, {100, 200, 300}},
        {1024, 1024, 1030, 5000, {1024, 2048, 3072, 4096, 5120, 6144}},
        {10000, 5000, 12, 30000, {10000, 15000, 20000, 25000, 30000}},
    };
    for (const auto& c : caseRows) {
        Viewer s(c.size, c.step);
        std::vector<unsigned char> written;
        // Begins with the initial capacity and then takes a new entry whenever a write changes it,
        // so a skipped or repeated growth shows as a different list.
        std::vector<int> sizes{s.Size()};
        while (int(written.size()) < c.total) {
            std::vector<unsigned char> piece(size_t(c.chunk));
            // The value depends on the bytes written so far and on the offset in the piece, so
            // data moved to a wrong place during a growth doesn't compare equal.
            for (auto& b : piece)
                b = static_cast<unsigned char>(written.size() * 31 + 7 + (&b - piece.data()));
            s.In(piece.data(), c.chunk);
            written.insert(written.end(), piece.begin(), piece.end());
            if (s.Size() != sizes.back())
                sizes.push_back(s.Size());
        }
        EXPECT_EQ(sizes, c.sizes) << c.size << "/" << c.step;
        ASSERT_EQ(s.End(), int(written.size()));
        EXPECT_EQ(std::memcmp(s.Data(), written.data(), written.size()), 0) << c.size << "/" << c.step;
    }
}

TEST(CQelSerializer, ShortReadsLeaveTargetsAndEmptyTheReader)
{
    Viewer s;
    s.In("abc", 3);
    // Three bytes can't fill a four-byte int. The target keeps its value and the three bytes are
    // dropped, so later reads don't resume at a misaligned position.
    int v = 77;
    s >> v;
    EXPECT_EQ(v, 77);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetDataSize(), 0);

    Viewer withoutZero;
    // In adds no terminator, so the string read reaches the end of the data without finding a
    // zero.
    withoutZero.In("abc", 3);
    std::string t = "previo";
    withoutZero >> t;
    EXPECT_EQ(t, "previo") << "a string that runs into the end is a short read";
    EXPECT_TRUE(withoutZero.IsEmpty());

    Viewer out;
    out.In("0123456789", 10);
    char buf[4] = {'x', 'x', 'x', 'x'};
    // Asks for 11 bytes when 10 are there. The refusal has to come before any copying, and no
    // partial result is delivered.
    out.Out(buf, 11);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_TRUE(out.IsEmpty());

    Viewer source, destination;
    source.In("0123456789", 10);
    source.Out(destination, 4);
    EXPECT_EQ(destination.GetDataSize(), 4);
    EXPECT_EQ(source.GetDataSize(), 6);
    // Six bytes are left and seven are asked for: the destination gains nothing, yet the source is
    // emptied just as in a short read into memory.
    source.Out(destination, 7);
    EXPECT_EQ(destination.GetDataSize(), 4);
    EXPECT_TRUE(source.IsEmpty());

    Viewer check;
    check.In("12", 2);
    EXPECT_TRUE(check.CheckOutBuffer(2));
    // The check isn't a plain query: when it fails it also discards the unread data, as the next
    // line confirms.
    EXPECT_FALSE(check.CheckOutBuffer(3));
    EXPECT_TRUE(check.IsEmpty());
}

TEST(CQelSerializer, NegativeAndOverflowingCountsAreRefused)
{
    Viewer s;
    s.In("abcd", 4);
    s.In("abcd", -1);
    EXPECT_EQ(s.End(), 4);
    EXPECT_FALSE(s.CheckInBuffer(-5));
    // Four bytes are already in use, so the sum would overflow an int; the count must be refused
    // without wrapping to a negative end.
    EXPECT_FALSE(s.CheckInBuffer(INT_MAX)) << "end + count past 2^31 - 1";
    // The source holds far less than the count says, so the refusal must precede any read from it.
    s.In("x", INT_MAX);
    EXPECT_EQ(s.End(), 4);
    EXPECT_EQ(s.Size(), 1024);
    char buf[4];
    // Unlike a read that is too long, a negative count keeps the unread data and the position.
    s.Out(buf, -2);
    EXPECT_EQ(s.ReadPos(), 0) << "a negative read count moves nothing";
    EXPECT_FALSE(s.CheckOutBuffer(-1));
    s.IncrementEndPointer(-3);
    s.IncrementEndPointer(INT_MAX);
    EXPECT_EQ(s.End(), 4);
    // 4 + 1020 reaches the capacity of 1024 exactly, which is still allowed.
    s.IncrementEndPointer(1020);
    EXPECT_EQ(s.End(), 1024);
    // Refresh drops the contents but keeps the buffer at its size.
    s.Refresh();
    EXPECT_EQ(s.End(), 0);
    EXPECT_EQ(s.Size(), 1024);

    Viewer self;
    self.In("abc", 3);
    // Source and target share one buffer here. The three bytes are appended while the read ones
    // stay at the front, so End is 6 and the buffer holds "abcabc".
    self.Out(self, 3);
    EXPECT_EQ(self.End(), 6) << "moving bytes to the end of the same serializer";
    EXPECT_EQ(std::memcmp(self.Data(), "abcabc", 6), 0);
}

class CQelFileSerializerTest : public ::testing::Test
{
protected:
    // Returns a string by value, so a c_str() taken from it lasts until the end of the calling
    // statement; to keep the pointer longer, store the string first.
    std::string Path(const char* name) const { return m_tmp.File(name); }
    TempFolder m_tmp{"vyr_serializer_", TempFolder::Stay};
};

TEST_F(CQelFileSerializerTest, EncipheredSaveReadsBackEqual)
{
    Viewer s;
    s << 42 << 1.25f << "registro" << static_cast<unsigned short>(7);
    const int data = s.GetDataSize();
    ASSERT_TRUE(s.SaveFile(Path("datos.bin").c_str(), true, "clave secreta"));
    // The data is 4 + 4 + 9 + 2 = 19 bytes, so the file has (19 / 8) * 8 + 8 = 24. The original
    // length isn't stored, which is why loading yields 24 bytes, the last 5 being padding.
    EXPECT_EQ(int(fs::file_size(Path("datos.bin"))), (data / 8) * 8 + 8);

    Viewer l;
    ASSERT_TRUE(l.LoadFile(Path("datos.bin").c_str(), true, "clave secreta"));
    int i = 0;
    float f = 0;
    std::string t;
    unsigned short u = 0;
    l >> i >> f >> t >> u;
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f, 1.25f);
    EXPECT_EQ(t, "registro");
    EXPECT_EQ(u, 7);
    EXPECT_EQ(l.GetDataSize(), (data / 8) * 8 + 8 - data) << "the padding zeros stay";

    // The wide and UTF-16 forms narrow to the same path and key.
    std::string path = Path("datos.bin");
    // Widening character by character is enough because the path is taken to be plain ASCII.
    std::wstring pathW(path.begin(), path.end());
    std::u16string path16(path.begin(), path.end());
    Viewer w, u16;
    EXPECT_TRUE(w.LoadFile(pathW.c_str(), true, L"clave secreta"));
    EXPECT_TRUE(u16.LoadFile(path16.c_str(), true, u"clave secreta"));
    EXPECT_EQ(w.End(), l.End());
    EXPECT_EQ(std::memcmp(w.Data(), l.Data(), size_t(l.End())), 0);
    EXPECT_EQ(std::memcmp(u16.Data(), l.Data(), size_t(l.End())), 0);
}

TEST_F(CQelFileSerializerTest, EnciphermentLengths)
{
    // Padding is added even when the data already fills its last block: 16 bytes become 24, while
    // 13 become 16.
    for (auto [data, file] : {std::pair{13, 16}, std::pair{16, 24}}) {
        Viewer s;
        std::vector<char> bytes(size_t(data), 'q');
        s.In(bytes.data(), data);
        ASSERT_TRUE(s.SaveFile(Path("n.bin").c_str(), true, "k"));
        EXPECT_EQ(int(fs::file_size(Path("n.bin"))), file);
    }
}

TEST_F(CQelFileSerializerTest, DeciphersWhatOpensslEnciphered)
{
    VYR_SKIP_UNLESS_INSTALLED(std::system("openssl version >/dev/null 2>&1") == 0, "openssl not installed");
    // 4000 is a multiple of the 8-byte DES block, which openssl requires when its own padding is
    // turned off.
    std::string lightOne(4000, '\0');
    for (size_t i = 0; i < lightOne.size(); ++i)
        lightOne[i] = char(i * 7 + 3);
    std::ofstream(Path("plain.bin"), std::ios::binary) << lightOne;
    CDes des;
    unsigned char key[] = "tabla de datos";
    des.SetKey(key, 14);
    char hex[17];
    // Each call writes two digits and a zero that the next call overwrites; the last zero lands in
    // hex[16]. The openssl -K option takes the 8-byte folded key as hex, so the key text itself
    // never reaches it.
    for (int i = 0; i < 8; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", des.FoldedKey()[i]);
    // Single DES lives in the legacy provider. Naming a provider stops the default one from
    // loading by itself, so both are given.
    std::string order = "openssl enc -des-ecb -nopad -provider legacy -provider default -K " + std::string(hex) +
                        " -in " + Path("plain.bin") + " -out " + Path("ciphered.bin") + " 2>/dev/null";
    ASSERT_EQ(std::system(order.c_str()), 0);
    Viewer s;
    ASSERT_TRUE(s.LoadFile(Path("ciphered.bin").c_str(), true, "tabla de datos"));
    ASSERT_EQ(s.GetDataSize(), 4000);
    EXPECT_EQ(std::memcmp(s.Data(), lightOne.data(), lightOne.size()), 0);

    std::vector<char> encrypted = Read(Path("ciphered.bin"));
    Viewer m;
    ASSERT_TRUE(m.LoadFile(encrypted.data(), int(encrypted.size()), true, "tabla de datos"));
    EXPECT_EQ(std::memcmp(m.Data(), lightOne.data(), lightOne.size()), 0);
}

TEST_F(CQelFileSerializerTest, FailuresLoseNothing)
{
    std::ofstream(Path("empty.bin"), std::ios::binary);
    Viewer s;
    // Two ints written and one read leave ReadPos at 4 and End at 8, both different from a fresh
    // object's, so a failed load that reset or moved either would be noticed.
    s << 5 << 6;
    int read;
    s >> read;
    EXPECT_FALSE(s.LoadFile(Path("empty.bin").c_str(), false, nullptr));
    EXPECT_FALSE(s.LoadFile(Path("no exists.bin").c_str(), false, nullptr));
    EXPECT_FALSE(s.LoadFile(static_cast<const char*>(nullptr), false, nullptr));
    EXPECT_FALSE(s.LoadFile("abc", 0, false, nullptr));
    EXPECT_FALSE(s.LoadFile("abc", -3, false, nullptr));
    EXPECT_FALSE(s.LoadFile("abc", 3, true, nullptr)) << "deciphering needs a key";
    EXPECT_EQ(s.ReadPos(), 4);
    EXPECT_EQ(s.End(), 8);

    // A refused key (over 40 characters) fails the save and the old file stays whole.
    std::string previous = "contenido anterior";
    std::ofstream(Path("saved.bin"), std::ios::binary) << previous;
    std::string longText(41, 'k');
    EXPECT_FALSE(s.SaveFile(Path("saved.bin").c_str(), true, longText.c_str()));
    std::vector<char> left = Read(Path("saved.bin"));
    EXPECT_EQ(std::string(left.begin(), left.end()), previous);
    // No temporary file may be left beside the target after a refused save.
    EXPECT_FALSE(fs::exists(Path("saved.bin.tmp")));
    // Saving doesn't create missing folders; it fails.
    EXPECT_FALSE(s.SaveFile(Path("no/such/folder/x.bin").c_str(), false, nullptr));
    EXPECT_FALSE(s.SaveFile(nullptr, false, nullptr));

    // A plain save writes the unread count from the buffer start.
    ASSERT_TRUE(s.SaveFile(Path("saved.bin").c_str(), false, nullptr));
    EXPECT_EQ(fs::file_size(Path("saved.bin")), 4u);
}

TEST_F(CQelFileSerializerTest, AFailedWriteOrRenameFailsTheSaveAndKeepsTheOldFile)
{
    Viewer s;
    s << 1 << 2;
    for (vyr_fs::ReplaceStep replaceStep : {vyr_fs::ReplaceStep::Write, vyr_fs::ReplaceStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(replaceStep));
        std::ofstream(Path("saved.bin"), std::ios::binary) << "anterior";
        // The forced failure stays in force across both saves below, plain and enciphered, until
        // it is set back to None.
        vyr_fs::FailReplace(replaceStep, "saved.bin");
        EXPECT_FALSE(s.SaveFile(Path("saved.bin").c_str(), false, nullptr));
        EXPECT_FALSE(s.SaveFile(Path("saved.bin").c_str(), true, "clave"));
        // Must be cleared before the loop goes round or the test ends, or later saves to this name
        // would fail too.
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        std::vector<char> left = Read(Path("saved.bin"));
        EXPECT_EQ(std::string(left.begin(), left.end()), "anterior");
        EXPECT_FALSE(fs::exists(Path("saved.bin.tmp")));
    }
}

TEST_F(CQelFileSerializerTest, LoadsAFileOfExactlyTheBufferSize)
{
    std::ofstream(Path("2048.bin"), std::ios::binary) << std::string(2048, 'a');
    Viewer s;
    ASSERT_TRUE(s.LoadFile(Path("2048.bin").c_str(), false, nullptr));
    // Content that fits a multiple of 1024 exactly gets no spare step: the size is 2048, not 3072.
    EXPECT_EQ(s.Size(), 2048);
    EXPECT_EQ(s.End(), 2048);
    EXPECT_EQ(s.ReadPos(), 0);
}

// The buffer a load grows holds the content and zeros after it, whatever the old buffer held.
TEST_F(CQelFileSerializerTest, ALoadThatGrowsTheBufferLeavesZerosAfterTheContent)
{
    const std::string content(1500, 'a');
    std::ofstream(Path("1500.bin"), std::ios::binary) << content;
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "file" : "memory");
        Viewer s;
        // 0xFF differs from both the content and zero, so a byte surviving from the old buffer
        // can't pass for either.
        const std::string before(1000, '\xFF');
        s.In(before.data(), int(before.size()));
        ASSERT_TRUE(fromFile ? s.LoadFile(Path("1500.bin").c_str(), false, nullptr)
                             : s.LoadFile(content.data(), int(content.size()), false, nullptr));
        ASSERT_EQ(s.Size(), 2048);
        EXPECT_EQ(s.End(), 1500);
        EXPECT_EQ(std::memcmp(s.Data(), content.data(), content.size()), 0);
        // 1500 bytes grow the buffer from 1024 to 2048, which leaves 2048 - 1500 = 548 bytes that
        // must be zero.
        EXPECT_EQ(std::count(s.Data() + 1500, s.Data() + 2048, 0), 548);
    }
}

} // namespace
