// The text layer against real fonts: face choice, sizes, advances, fall-back and drawing.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include "port/font/Font.h"
#include "port/font/Library.h"
#include "port/font/Utf8To32.h"
#include "tests/port/font/SystemFonts.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
using namespace test_fonts;

// Each test gets a fresh library holding DejaVu Sans as the face under test and Unifont as the
// only fall-back, so a face that one test registers cannot change the matching in another.
class FtFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(Present(kDejaVuSans) && Present(kUnifont),
                                  "fonts-dejavu / fonts-unifont not installed");
        ASSERT_FALSE(library.RegisterFontFile(kDejaVuSans).empty());
        fallbackNames = library.RegisterFontFile(kUnifont);
        ASSERT_FALSE(fallbackNames.empty());
        // The fall-back list takes the names that registration returned, so it holds whatever the
        // font file itself calls its families.
        library.SetFallbackFamilies(fallbackNames);
    }

    ftfont::Library library;
    std::vector<std::string> fallbackNames;
};

// A lead byte whose next byte is out of range is replaced alone, and each continuation byte left
// behind is then malformed in its own right. E0 80 80 (overlong) and ED A0 80 (a surrogate)
// therefore give three replacements, and F4 90 80 80 (above U+10FFFF) gives four. A sequence cut
// off by the end of the text gives one.
TEST(FtUtf8, MalformedSequencesBecomeOneReplacementPerLeadByte)
{
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"\xE0\x80\x80", U"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\x80", U"\xFFFD\xFFFD\xFFFD"},
        {"\xF4\x90\x80\x80", U"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"a\xC3", U"a\xFFFD"},
        {"Espa\xC3\xB1ol", U"Espa\u00F1ol"},
        {"\xE4\xB8\xAD", U"\u4E2D"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ftfont::Utf8To32(c.bytes.data(), int(c.bytes.size())), c.expected) << c.bytes;
    // A null pointer gives empty text even with a positive length, and a length of -1 means up to
    // the terminator.
    EXPECT_TRUE(ftfont::Utf8To32(nullptr, 3).empty());
    EXPECT_EQ(ftfont::Utf8To32("ab", -1), U"ab");
}

TEST_F(FtFont, CapitalisedFamilyFindsTheLowerCasedFace)
{
    EXPECT_NE(library.FindFace("DejaVu Sans", false, false), nullptr);
    EXPECT_EQ(library.FindFace("No Such", false, false), nullptr);
}

TEST_F(FtFont, BoldRequestPicksTheHeavierFaceOtherwiseEmboldens)
{
    ftfont::Font regular;
    // Only the regular face is registered at this point, so the bold request has to be met by
    // thickening it. Registering the bold file any earlier would defeat this half of the test.
    ASSERT_TRUE(regular.Load(&library, "dejavu sans", 0, 90, ftfont::ATTR_BOLD, 96, 96));
    EXPECT_TRUE(regular.IsSyntheticBold());
    ftfont::Font plain;
    ASSERT_TRUE(plain.Load(&library, "dejavu sans", 0, 90, 0, 96, 96));
    ftfont::GlyphInfo a, b;
    ASSERT_TRUE(plain.Glyph(U'H', a, true));
    ASSERT_TRUE(regular.Glyph(U'H', b, true));
    // Synthetic bold widens both the bitmap and the advance by one pixel, so thickened letters do
    // not run into each other.
    EXPECT_EQ(b.advance, a.advance + 1);
    EXPECT_EQ(b.width, a.width + 1);

    if (!Present(kDejaVuSansBold))
        return;
    ASSERT_FALSE(library.RegisterFontFile(kDejaVuSansBold).empty());
    ftfont::Font bold;
    ASSERT_TRUE(bold.Load(&library, "dejavu sans", 0, 90, ftfont::ATTR_BOLD, 96, 96));
    EXPECT_FALSE(bold.IsSyntheticBold());
    // No italic face is registered, so the slant has to be synthetic.
    ftfont::Font italic;
    ASSERT_TRUE(italic.Load(&library, "dejavu sans", 0, 90, ftfont::ATTR_ITALIC, 96, 96));
    EXPECT_TRUE(italic.IsSyntheticItalic());
}

TEST_F(FtFont, HeightNinetyOpensAtTwelvePixelsWithFreeTypesAdvances)
{
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, "DejaVu Sans", 0, 90, 0, 96, 96));
    // Height 90 at 96 dpi opens at 90 * 96 / 720 = 12 pixels, as for tenths of a point.
    EXPECT_EQ(font.GetPixelSize(), 12);
    EXPECT_GT(font.GetAscent(), 0);
    EXPECT_EQ(font.GetHeight(), font.GetAscent() + font.GetDescent());

    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    // Interpreter 35 obeys horizontal hinting and version 40 largely ignores it, so the reference
    // must run the version whose advances the layer is expected to match.
    FT_UInt interpreter = 35;
    FT_Property_Set(ft, "truetype", "interpreter-version", &interpreter);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ft, kDejaVuSans, 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 12), 0);
    for (char32_t c : std::u32string(U"Hola, ma\u00F1ana: WAVy 0123")) {
        ASSERT_EQ(FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT), 0);
        ftfont::GlyphInfo info;
        ASSERT_TRUE(font.Glyph(c, info, false));
        // FreeType's advance is in 1/64 pixel. Adding 32 before dividing rounds to the nearest
        // pixel: 480 (7.5 pixels) becomes 512 / 64 = 8.
        EXPECT_EQ(info.advance, int((face->glyph->advance.x + 32) / 64)) << uint32_t(c);
        EXPECT_TRUE(info.found);
    }
    // The face belongs to this FreeType instance, so it is released first.
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
}

// A face without TrueType tables still has FreeType's own metrics: its lines
// get a height and its letters draw inside it.
TEST(FtType1, AFaceWithoutTrueTypeTablesGetsItsHeightAndDraws)
{
    VYR_SKIP_UNLESS_INSTALLED(test_fonts::Present(test_fonts::kNimbusSansType1), "fonts-urw-base35 not installed");
    ftfont::Library library;
    const std::vector<std::string> names = library.RegisterFontFile(test_fonts::kNimbusSansType1);
    ASSERT_FALSE(names.empty());
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, names.front().c_str(), 0, 90, 0, 96, 96));
    EXPECT_GE(font.GetAscent(), 9);
    EXPECT_GE(font.GetDescent(), 2);
    EXPECT_EQ(font.GetHeight(), font.GetAscent() + font.GetDescent());
    ftfont::Bitmap canvas;
    canvas.Reset(64, 20);
    const ftfont::Rect r = font.TextOutW(canvas, L"Hg", -1, 0, 0);
    EXPECT_EQ(r.bottom, font.GetHeight());
    int inked = 0;
    // Only pixels covered by more than half count, so a faint smear does not pass for letters.
    for (uint8_t v : canvas.pixels)
        inked += v > 128;
    EXPECT_GT(inked, 20) << "the letters are drawn";
}

TEST_F(FtFont, TinyHeightFailsAndLeavesTheFontUnloaded)
{
    ftfont::Font font;
    // On the scale where 90 gives 12 pixels, 3 gives 0.4, which is no whole pixel.
    EXPECT_FALSE(font.Load(&library, "dejavu sans", 0, 3, 0, 96, 96));
    EXPECT_FALSE(font.Load(&library, "dejavu sans", -1, 90, 0, 96, 96));
    EXPECT_EQ(font.GetTextSize("abc", -1), ftfont::Size(0, 0));
    ftfont::Bitmap canvas;
    canvas.Reset(16, 16);
    // An unloaded font still answers calls: text measures zero, and drawing returns an empty
    // rectangle at the pen position.
    const ftfont::Rect r = font.TextOutW(canvas, L"a", 1, 3, 4);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.right, 3);
}

TEST_F(FtFont, MissingCharacterComesFromTheFallbackWithTheSameAscent)
{
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, "dejavu sans", 0, 90, 0, 96, 96));
    ASSERT_EQ(font.GetFallbackCount(), 1u);
    ftfont::GlyphInfo info;
    ASSERT_TRUE(font.Glyph(U'\u4E2D', info, true));
    EXPECT_TRUE(info.found);
    EXPECT_NE(info.face, font.GetPrimaryFace());
    EXPECT_GT(info.width, 0);
    // The same info is filled again, so its face must change back from the fall-back to the
    // primary.
    ASSERT_TRUE(font.Glyph(U'A', info, false));
    EXPECT_EQ(info.face, font.GetPrimaryFace());
}

TEST_F(FtFont, GlyphsAreRasterisedOnceAndDrawTheSameAgain)
{
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, "dejavu sans", 0, 90, 0, 96, 96));
    ftfont::Bitmap first, second;
    first.Reset(200, 20);
    second.Reset(200, 20);
    const wchar_t* text = L"aaaa bbbb aaaa";
    font.TextOutW(first, text, -1, 2, 1);
    // The text has 13 characters but three distinct ones. Drawing it again and measuring it must
    // leave this count alone.
    const uint64_t loads = font.GetGlyphLoads();
    EXPECT_EQ(loads, 3u); // a, space and b
    font.TextOutW(second, text, -1, 2, 1);
    font.GetTextWSize(text, -1);
    EXPECT_EQ(font.GetGlyphLoads(), loads);
    EXPECT_EQ(first.pixels, second.pixels);
}

TEST_F(FtFont, NegativeXClipsAtTheLeftAndUnderlineAddsARow)
{
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, "dejavu sans", 0, 90, ftfont::ATTR_UNDERLINE, 96, 96));
    ftfont::Bitmap canvas;
    canvas.Reset(64, 20);
    const ftfont::Rect r = font.TextOutW(canvas, L"WW", -4, -5, 0);
    // The rectangle keeps the requested left edge although the canvas starts at column 0; clipping
    // affects pixels only.
    EXPECT_EQ(r.left, -5);
    EXPECT_EQ(r.bottom, font.GetHeight() + 1);
    // For the same underlined font TextOut32 reports no extra row, unlike TextOutW.
    const ftfont::Rect r32 = font.TextOut32(canvas, U"WW", 2, -5, 0);
    EXPECT_EQ(r32.bottom, font.GetHeight());
    const int underlineRow = font.GetAscent() - font.GetUnderlinePosition();
    // Rows are 64 bytes long, so this is column 0 of the underline, which shows that the line
    // begun at -5 continues inside the canvas.
    EXPECT_EQ(canvas.pixels[size_t(underlineRow) * 64], 255);
}

TEST_F(FtFont, OnePixelStemLandsOnOneColumn)
{
    ftfont::Font font;
    ASSERT_TRUE(font.Load(&library, "dejavu sans", 0, 90, 0, 96, 96));
    ftfont::Bitmap canvas;
    canvas.Reset(32, 20);
    font.TextOutW(canvas, L"l", 1, 0, 0);
    // A hinted lower-case l of DejaVu at 12 px is one full column.
    int fullColumns = 0;
    for (int x = 0; x < 32; ++x) {
        bool full = true;
        // The letter's end rows are left out, as they need not be solid. A stem blurred over two
        // columns would have no column at 255 throughout and give a count of 0.
        for (int y = 3; y < font.GetAscent() - 1; ++y)
            full = full && canvas.pixels[size_t(y) * 32 + size_t(x)] == 255;
        fullColumns += full ? 1 : 0;
    }
    EXPECT_EQ(fullColumns, 1);
}
} // namespace
