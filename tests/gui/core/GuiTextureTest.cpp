// GUI textures over the engine's: shared by lower-cased full name, private
// by size, references counted by the engine texture, and the cache emptied.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

#include "tests/gui/GuiEngineFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "gui/core/CTextureManager.h"
#include "port/device/BgfxDevice.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// Creates, shares, refuses and frees GUI textures through a gui::CTextureManager, checking
// reference counts and cache size along the way. Named textures are read from texture/gui and
// found again in the cache, whereas a texture made by size is a new one with a numbered name. A
// successful create has to be matched by one DeleteTexture, even when it returned a handle already
// in use. For files that cannot be loaded, the tests also read the captured report to see that the
// file and the cause are named.
class GuiTextures : public GuiEngineFixture
{
protected:
    void TearDown() override
    {
        // A test that stops at a failed ASSERT leaves textures held; they are released here,
        // before the base fixture ends.
        m_manager.Terminate();
        GuiEngineFixture::TearDown();
    }

    gui::CTextureManager m_manager;
};

} // namespace

TEST_F(GuiTextures, NamesInAnyLetterCaseShareOneHandle)
{
    WritePng("Page.png", 8, 4);
    gui::CTexture* first = m_manager.CreateTexture("Page.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 8);
    EXPECT_EQ(first->GetHeight(), 4);
    EXPECT_EQ(first->GetTexture()->filterAddressing, 0x3304u);
    gui::CTexture* second = m_manager.CreateTexture("PAGE.PNG");
    // The returned handle is not stored, yet the call takes a third reference, so three deletes
    // are needed to empty the cache.
    EXPECT_EQ(m_manager.CreateTexture("page.png"), first);
    m_manager.DeleteTexture(first);
    EXPECT_EQ(second, first);
    // Three creates less one delete. The count belongs to the shared texture, so it does not
    // matter through which pointer a reference is given back.
    EXPECT_EQ(first->GetTexture()->refCount, 2);
    m_manager.DeleteTexture(second);
    EXPECT_TRUE(first->IsValid()) << "one reference remains";
    EXPECT_EQ(m_manager.GetCacheSize(), 1u);
    m_manager.DeleteTexture(first);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, UnreadableNamesGiveNullAndLeaveNothing)
{
    EXPECT_EQ(m_manager.CreateTexture("absent.png"), nullptr);
    EXPECT_EQ(m_manager.CreateTexture(""), nullptr);
    EXPECT_EQ(m_manager.CreateTexture(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
    // Null is accepted, so a caller may hand back the result of a failed create unchecked.
    m_manager.DeleteTexture(nullptr);
}

namespace {
// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// size.
std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is replaced, and an empty vector leaves an empty file. The stream is a
// temporary, closed at the end of the statement, so the bytes can be read back at once.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// PNG stores its numbers with the highest byte first: 800 is written as 00 00 03 20. The four
// bytes from at must already exist, since nothing is appended.
void PutBe32(std::vector<unsigned char>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t Be32(const std::vector<unsigned char>& bytes, size_t at)
{
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The header's sizes replaced, its checksum made right again unless asked not to.
std::vector<unsigned char> WithSizes(std::vector<unsigned char> png, uint32_t width, uint32_t height,
                                     bool fixChecksum = true)
{
    // In a PNG the 8-byte signature is followed by the header chunk: length at 8, type at 12,
    // width at 16, height at 20. Its checksum at 29 covers the type and 13 bytes of data, hence 17
    // bytes from 12.
    PutBe32(png, 16, width);
    PutBe32(png, 20, height);
    if (fixChecksum)
        PutBe32(png, 29, static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), png.data() + 12, 17)));
    return png;
}
} // namespace

// A texture file that is there but damaged is refused like a missing one
// (null, nothing kept, a later call tries again) and is named with its fault.
TEST_F(GuiTextures, ADamagedTextureIsRefusedNamingTheFileAndTheFault)
{
    WritePng("whole.png", 8, 4);
    const std::vector<unsigned char> whole = ReadBytes("texture/gui/whole.png");
    // The cuts below take up to 20 bytes from the end and keep as many as 33 from the start, so
    // the file must be long enough for both.
    ASSERT_GT(whole.size(), 60u);
    // Confirms that the width really lies where WithSizes will overwrite it.
    ASSERT_EQ(Be32(whole, 16), 8u);
    // Keeps the first n bytes; n must not be larger than the file.
    const auto cut = [&](size_t n) { return std::vector<unsigned char>(whole.begin(), whole.begin() + long(n)); };
    const std::vector<unsigned char> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // The cuts follow the chunks: 8 bytes are the signature alone, 33 add the 25-byte header
    // chunk, and the last 12 are the end chunk. Cutting 20 therefore also takes 8 bytes from the
    // chunk before it. The sizes x 100 come twice, since a stale checksum is reported before the
    // sizes are looked at; only with it made right does the size check speak.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* fault; // what the line says after the file's name
    } cases[] = {
        {"empty", {}, "cut before its signature"},
        {"signature only", cut(8), "cut before its data"},
        {"cut after the header", cut(33), "cut before its data"},
        {"cut inside the pixels", cut(whole.size() - 20), "cut inside a chunk"},
        {"cut before the end chunk", cut(whole.size() - 12), "cut: no end chunk"},
        {"not an image", text, "not of its format (signature)"},
        {"sizes x 100, checksum unchanged", WithSizes(whole, 800, 400, false), "damaged: a chunk's checksum is wrong"},
        {"sizes x 100", WithSizes(whole, 800, 400), "its header asks for more pixels than the file can hold"},
        {"sizes at the top of int", WithSizes(whole, 2147483647u, 2147483647u),
         "its header asks for more pixels than the file can hold"},
        {"sizes past int", WithSizes(whole, 2147483648u, 4294967295u), "invalid header (size or format)"},
        {"sizes of zero", WithSizes(whole, 0, 0), "invalid header (size or format)"},
        {"sizes of one", WithSizes(whole, 1, 1), "its pixels do not match the size in its header"},
        {"sizes halved", WithSizes(whole, 4, 2), "its pixels do not match the size in its header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the table gives the row number, which works only because
        // c is a reference. Every row gets its own file name, bad_0.png, bad_1.png and so on.
        const std::string name = std::string("bad_") + std::to_string(&c - cases) + ".png";
        WriteBytes("texture/gui/" + name, c.bytes);
        // A new capture for each row keeps the lines of earlier rows out of the search.
        rwstest::ReportCapture reports;
        EXPECT_EQ(m_manager.CreateTexture(name.c_str()), nullptr);
        const std::string said = reports.Text();
        const std::string line = name + " refused: " + c.fault;
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        // The search goes on behind the line just found, so a second refusal of any wording would
        // be noticed.
        EXPECT_EQ(said.find(" refused: ", at + line.size()), std::string::npos) << "said once\n" << said;
        // Mended, the same name is read at the next call.
        std::filesystem::copy_file("texture/gui/whole.png", "texture/gui/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
        // Success here proves that the failure was not remembered under this name.
        gui::CTexture* mended = m_manager.CreateTexture(name.c_str());
        ASSERT_NE(mended, nullptr);
        EXPECT_EQ(mended->GetWidth(), 8);
        m_manager.DeleteTexture(mended);
    }
}

// A file that cannot be read, or a folder in its place, is refused with a line
// naming it; neither is taken for a short file.
TEST_F(GuiTextures, AnUnreadableTextureOrAFolderIsRefusedNamingIt)
{
    std::filesystem::create_directories("texture/gui/folder.png");
    // Reading the process's own memory at its start fails, as a bad disk does.
    std::filesystem::create_symlink("/proc/self/mem", "texture/gui/unreadable.png");
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"unreadable.png", "unreadable.png refused: unreadable: reading it failed"},
        {"folder.png", "it is a folder: '.\\texture\\gui\\folder.png'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rwstest::ReportCapture reports;
        // The line about the folder may arrive on the error stream and not in the report, so both
        // texts are joined before searching.
        testing::internal::CaptureStderr();
        EXPECT_EQ(m_manager.CreateTexture(c.name), nullptr);
        const std::string said = reports.Text() + testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.line), std::string::npos) << said;
        // A failed read must not be described as a file that was cut short.
        EXPECT_EQ(said.find("cut"), std::string::npos) << said;
    }
}

// A texture that is there but may not be opened names the file and the cause;
// a missing one is left to the callers that know it may be absent.
TEST_F(GuiTextures, ATextureWithoutReadPermissionIsNamedWithTheCause)
{
    // Write-only to every user, root included, where the system has it.
    const char* writeOnly = "/proc/sys/vm/compact_memory";
    // Plain permission bits would not stop root, so a system file that nobody may read is used. If
    // it opens after all, the refusal cannot be brought about and the test is skipped.
    if (FILE* probe = std::fopen(writeOnly, "rb")) {
        std::fclose(probe);
        GTEST_SKIP() << writeOnly << " can be read here";
    }
    // The failed open above may also mean that the file does not exist, which would test the wrong
    // cause.
    if (!std::filesystem::exists(writeOnly))
        GTEST_SKIP() << writeOnly << " is not on this system";
    std::filesystem::create_directories("texture/gui");
    std::filesystem::create_symlink(writeOnly, "texture/gui/locked.png");
    rwstest::ReportCapture reports;
    EXPECT_EQ(m_manager.CreateTexture("locked.png"), nullptr);
    // A missing file gives the same null, but without the line that a locked one causes.
    EXPECT_EQ(m_manager.CreateTexture("absent.png"), nullptr);
    const std::string said = reports.Text();
    EXPECT_NE(said.find("gui texture texture/gui/locked.png refused: cannot be opened (Permission denied)"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("absent.png refused: cannot be opened"), std::string::npos) << said;
}

// A repeated create must not lose the shared handle's texture, whether the
// file has gone meanwhile or the name is longer than the engine's name field.
TEST_F(GuiTextures, RepeatedCreateKeepsTheSharedHandle)
{
    // 40 letters and the ending make 44 characters, more than the engine's name field holds, so
    // the engine's own copy of the name cannot serve to find the texture again.
    const std::string longName = std::string(40, 'a') + ".png";
    WritePng(longName, 4, 4);
    WritePng("gone.png", 2, 2);
    gui::CTexture* gone = m_manager.CreateTexture("gone.png");
    ASSERT_NE(gone, nullptr);
    // With the file gone, the second create can succeed only from the cache; it must return the
    // same handle and raise the count to 2.
    std::filesystem::remove("texture/gui/gone.png");
    EXPECT_EQ(m_manager.CreateTexture("gone.png"), gone);
    EXPECT_TRUE(gone->IsValid());
    EXPECT_EQ(gone->GetTexture()->refCount, 2);

    gui::CTexture* first = m_manager.CreateTexture(longName.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_manager.CreateTexture(longName.c_str()), first);
    EXPECT_EQ(first->GetTexture()->refCount, 2);
    // The same pointer is given back twice, once for each create.
    m_manager.DeleteTexture(first);
    m_manager.DeleteTexture(first);
    m_manager.DeleteTexture(gone);
    m_manager.DeleteTexture(gone);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, NamesAreKeyedInFull)
{
    // With 31 equal letters in front, the two names first differ at the 32nd character; a key cut
    // before that would hand the second name the first one's texture.
    const std::string stem(31, 'b');
    WritePng(stem + "1.png", 4, 4);
    WritePng(stem + "2.png", 8, 8);
    gui::CTexture* one = m_manager.CreateTexture((stem + "1.png").c_str());
    gui::CTexture* two = m_manager.CreateTexture((stem + "2.png").c_str());
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(m_manager.GetCacheSize(), 2u);
    m_manager.DeleteTexture(one);
    m_manager.DeleteTexture(two);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, TexturesBySizeArePrivateAndNumbered)
{
    // The probe asks for 128 by 32, the size to which the 100 by 30 below is rounded up, to learn
    // whether the device can make such rasters at all.
    if (RwRaster* probe = RwRasterCreate(128, 32, 16, 0x304))
        RwRasterDestroy(probe);
    else {
        // The raster failure is reported and leaves nothing behind.
        EXPECT_EQ(m_manager.CreateTexture(100, 30), nullptr);
        EXPECT_EQ(m_manager.GetCacheSize(), 0u);
        GTEST_SKIP() << "the device makes no 4-4-4-4 texture rasters";
    }
    gui::CTexture* a = m_manager.CreateTexture(100, 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetWidth(), 128);
    EXPECT_EQ(a->GetHeight(), 32);
    // The numbering starts at 0 because the fixture's manager is new for each test.
    EXPECT_STREQ(a->GetName(), "imtex0");
    gui::CTexture* b = m_manager.CreateTexture(1, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetName(), "imtex1");
    // A width of zero is refused, not rounded up to the smallest size.
    EXPECT_EQ(m_manager.CreateTexture(0, 5), nullptr);

    unsigned short* bits = a->LockWrite();
    ASSERT_NE(bits, nullptr);
    // The stride is counted in bytes and may be larger than the 256 that 128 texels of two bytes
    // need.
    const int stride = a->GetStride();
    // Marks the whole raster, padding included, so that the loops below can tell what FillClear
    // touched.
    std::memset(bits, 0xAB, size_t(stride) * 32);
    a->UnLock();
    a->FillClear();
    const auto* bytes = reinterpret_cast<const uint8_t*>(a->LockWrite());
    // The visible part of each row, 128 texels x 2 bytes = 256, must now be zero.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(bytes[y * stride + x], 0) << x << "," << y;
    // The bytes behind each row must keep their mark; when the stride is exactly 256 there are
    // none and the inner loop does not run.
    for (int y = 0; y < 32; ++y)
        for (int x = 256; x < stride; ++x)
            ASSERT_EQ(bytes[y * stride + x], 0xAB);
    a->UnLock();
    m_manager.DeleteTexture(a);
    m_manager.DeleteTexture(b);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, SortSizes)
{
    // Sizes go up to the next power of two but not below 4: 1 gives 4, 5 gives 8, 65 gives 128,
    // and an exact power such as 64 stays.
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {64, 64}, {65, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(gui::CTextureManager::GetSortSize(c[0]), c[1]) << c[0];
}

TEST_F(GuiTextures, TerminateReleasesAndLaterReadsAgain)
{
    WritePng("page.png", 8, 4);
    gui::CTexture* first = m_manager.CreateTexture("page.png");
    ASSERT_NE(first, nullptr);
    // Takes a second reference that is never given back, so Terminate has to release a texture
    // that is still counted twice.
    m_manager.CreateTexture("page.png");
    m_manager.Terminate();
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
    // Terminate drops the texture and the cache entry but leaves the handle object to its holder,
    // so the test deletes it itself, after the last use of first.
    delete first;
    gui::CTexture* again = m_manager.CreateTexture("page.png");
    ASSERT_NE(again, nullptr);
    // The new texture starts at 1; nothing of the two old references is carried over.
    EXPECT_EQ(again->GetTexture()->refCount, 1);
    m_manager.DeleteTexture(again);
}

// Text textures are 4-4-4-4: created by size, locked as 16-bit texels.
TEST_F(GuiEngineFixture, TexturesBySizeAreSixteenBitAndLock)
{
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture(100, 20);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 128);
    EXPECT_EQ(texture->GetHeight(), 32);
    unsigned short* bits = texture->LockWrite();
    ASSERT_NE(bits, nullptr);
    // Here the rows have no padding: 128 texels of two bytes each.
    EXPECT_EQ(texture->GetStride(), 128 * 2);
    // One element is one texel; the pointer may be used only between LockWrite and UnLock.
    bits[0] = 0xF00F;
    texture->UnLock();
    texture->FillClear();
    gui::g_TextureMgr.DeleteTexture(texture);
}
