// The font manager over real fonts: the table, shared fonts by key, fall-back,
// drawing into the coverage buffer and the coverage-to-texel copy with its effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "gui/core/CFontManager.h"
#include "tests/gui/GuiFontFixture.h"

namespace {
using gui_test::GuiFontFolder;

// The position of an entry decides its face. A "system" entry ahead of the game fonts keeps the
// name written in the table, "x". The same entry after them resolves to the default face, "DejaVu
// Sans", as does a later entry whose file does not exist.
TEST_F(GuiFontFolder, TableEntriesRegisterAndMissingFilesTakeTheDefaultFace)
{
    vyr_guiscript::GuiFontTableWriter table;
    table.Add("Early", "system", "x");
    gui_test::AddGameFonts(table);
    table.Add("Late", "system", "x");
    table.Add("Gone", "nothere.ttf", "Nothing");
    ASSERT_TRUE(InitializeWith(table));
    const auto& entries = manager->GetFontTable();
    EXPECT_EQ(entries.at("Early").strFontName, "x");
    EXPECT_EQ(entries.at("Late").strFontName, "DejaVu Sans");
    EXPECT_EQ(entries.at("Gone").strFontName, "DejaVu Sans");
    EXPECT_EQ(manager->GetDefaultFontName(), "DejaVu Sans");
    EXPECT_FALSE(manager->GetLibrary().GetFallbackFamilies().empty());
}

// The missing file that is tolerated further down the table is fatal in the first entry, even
// though usable fonts follow it.
TEST_F(GuiFontFolder, FirstEntryWithoutAFileFailsTheParse)
{
    vyr_guiscript::GuiFontTableWriter table;
    table.Add("Gone", "nothere.ttf", "Nothing");
    gui_test::AddGameFonts(table);
    EXPECT_FALSE(InitializeWith(table));
}

// A start that fails on the fonts says which file and why, for the failure screen.
TEST_F(GuiFontFolder, AFailedStartNamesTheFileAndItsCause)
{
    const struct {
        const char* font;       // the first entry's file; empty: no font table at all
        const char* bytes;      // written as that file; null: not written
        const char* said;
    } rows[] = {
        {"nothere.ttf", nullptr, "font font/nothere.ttf: missing"},
        {"Broken.ttf", "not a font at all", "font font/Broken.ttf: damaged"},
        {"", nullptr, "font table gui/Font/GuiFont.def: cannot be read"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.font);
        // The old folder is destroyed before the next is made. With the assignment alone,
        // make_unique would build the new folder first and the old one's destructor would run
        // after it, while the paths below are relative to the current directory.
        folder.reset();
        folder = std::make_unique<TempFolder>("vyr_gui_font_");
        // A fresh manager for each row keeps the error text and fonts of one failure out of the
        // next.
        manager = std::make_unique<gui::CFontManager>();
        vyr_guiscript::GuiFontTableWriter table;
        table.Add("First", r.font, "Face");
        gui_test::AddGameFonts(table);
        bool started = false;
        // The layout and the start are separate steps here, because the row must damage the files
        // in between. Writing the bytes or removing the table before the layout would let the
        // layout put good files back.
        gui_test::LayOutGameFonts(table);
        if (r.bytes)
            std::ofstream(std::string("font/") + r.font, std::ios::binary) << r.bytes;
        // Only the third row has an empty file name. Its table is written like the others and then
        // deleted, so the start fails on the table and not on its first entry.
        if (!*r.font)
            std::filesystem::remove("gui/Font/GuiFont.def");
        started = manager->Initialize("gui/Font/GuiFont.def");
        EXPECT_FALSE(started);
        // rfind with position 0 can match only at the start, so this is a prefix test. Any detail
        // after the expected words is allowed, and the whole message is printed on a mismatch.
        EXPECT_EQ(manager->GetLoadError().rfind(r.said, 0), 0u) << manager->GetLoadError();
    }
    // A good start leaves no cause behind.
    folder.reset();
    folder = std::make_unique<TempFolder>("vyr_gui_font_");
    manager = std::make_unique<gui::CFontManager>();
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    ASSERT_TRUE(InitializeWith(table));
    EXPECT_EQ(manager->GetLoadError(), "");
}

// "Default" and "Other" are two table names for one face. Sharing goes by the resolved face,
// height and attributes, not by the table name, so both calls return the same pointer and the
// second only adds a reference.
TEST_F(GuiFontFolder, NamesOfOneFaceShareAFontUntilTheLastRelease)
{
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    table.Add("Other", "DejaVuSans.ttf", "DejaVu Sans");
    ASSERT_TRUE(InitializeWith(table));
    gui::CGuiFont* a = manager->CreateGuiFont("Default", 90, 0);
    gui::CGuiFont* b = manager->CreateGuiFont("Other", 90, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(a->GetHeight(), b->GetHeight());
    // Here a and b are the same object, so this drops the count from 2 to 1 and the font must stay
    // registered and valid.
    manager->DeleteGuiFont(b);
    ASSERT_EQ(manager->Find(a->Getkey()), a);
    EXPECT_TRUE(a->IsValid());
    // The key is copied while the font is still held. The next release is the last one, after
    // which a must not be read.
    const std::string key = a->Getkey();
    manager->DeleteGuiFont(a);
    EXPECT_EQ(manager->Find(key), nullptr);
}

// The two requests are picked so that their numbers run together: height 9 with attributes 10 and
// height 91 with attributes 0 both give "910" when joined without a separator. A key built that
// way would hand one caller the other's font.
TEST_F(GuiFontFolder, KeysKeepHeightAndAttributesApart)
{
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    ASSERT_TRUE(InitializeWith(table));
    gui::CGuiFont* nine = manager->CreateGuiFont("Default", 9, 10);
    gui::CGuiFont* ninetyOne = manager->CreateGuiFont("Default", 91, 0);
    ASSERT_NE(nine, nullptr);
    ASSERT_NE(ninetyOne, nullptr);
    EXPECT_NE(nine, ninetyOne);
    EXPECT_NE(nine->Getkey(), ninetyOne->Getkey());
    EXPECT_EQ(nine->GetAttributes(), 10u);
    manager->DeleteGuiFont(nine);
    manager->DeleteGuiFont(ninetyOne);
}

TEST_F(GuiFontFolder, UnknownFaceComesFromTheDefaultEntry)
{
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    ASSERT_TRUE(InitializeWith(table));
    gui::CGuiFont* font = manager->CreateGuiFont("No Such Face", 90, 0);
    ASSERT_NE(font, nullptr);
    // The key names the face that was really used, not the one asked for, so a request for an
    // unknown face can share the font of the default entry.
    EXPECT_EQ(font->Getkey(), gui::CFontManager::MakeFontKey("DejaVu Sans", 0, 90, 0));
    // One creation gives one reference. The further calls have nothing left to release, and the
    // count has to stop at 0 instead of going negative.
    font->Unload();
    font->Unload();
    font->Unload();
    EXPECT_EQ(font->GetRefCount(), 0);
    // The manager is handed a font whose count is already 0, so deletion must cope with that as
    // well.
    manager->DeleteGuiFont(font);
}

TEST_F(GuiFontFolder, DefaultAtNinetyIsTwelvePixelsAndDrawsIntoTheCoverage)
{
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    ASSERT_TRUE(InitializeWith(table));
    gui::CGuiFont* font = manager->CreateGuiFont("Default", 90, 0);
    ASSERT_NE(font, nullptr);
    const CRectangle drawn = font->TextOutW(L"Hola", 0, 0);
    // Drawing and measuring have to agree, since layout relies on the measured width. A length of
    // -1 measures the whole string, the same four characters that were drawn.
    EXPECT_EQ(drawn.GetWidth(), font->GetTextWSize(L"Hola", -1).cx);
    EXPECT_EQ(drawn.GetHeight(), font->GetHeight());
    int covered = 0;
    // The coverage buffer has rows of 1024 entries whatever the width of the text, so pixel (x, y)
    // is at y * 1024 + x. The text was drawn at (0, 0), so right and bottom serve as its width and
    // height.
    for (int y = 0; y < drawn.bottom; ++y)
        for (int x = 0; x < drawn.right; ++x)
            covered += manager->GetCoverage()[size_t(y) * 1024 + size_t(x)] > 0 ? 1 : 0;
    // The bound is loose on purpose of the check: it shows that glyphs reached the buffer without
    // depending on their exact shapes.
    EXPECT_GT(covered, 20);
    // Null text draws nothing and returns an empty rectangle at the given position.
    EXPECT_EQ(font->TextOutW(nullptr, 3, 4), CRectangle(3, 4, 3, 4));
    EXPECT_GT(font->GetBlankTextSize().cx, 0);
    manager->DeleteGuiFont(font);
}

// The texel copy on a small texture of its own.
class GuiTexelCopy : public ::testing::Test
{
protected:
    static constexpr int kW = 8;
    static constexpr int kH = 8;

    // No font table is loaded. The copy reads only the coverage buffer, which each test fills by
    // hand through Cover.
    void SetUp() override
    {
        manager = std::make_unique<gui::CFontManager>();
        texels.assign(kW * kH, 0);
    }
    // The last member is the row pitch in bytes: 8 texels of 2 bytes each make 16.
    gui::CFontManager::TexelTarget Target() { return {texels.data(), kW, kH, kW * 2}; }
    void Cover(int x, int y, uint32_t c) { manager->GetCoverageBuffer()[size_t(y) * 1024 + size_t(x)] = c; }
    unsigned short At(int x, int y) const { return texels[size_t(y) * kW + size_t(x)]; }
    // The top four bits hold the alpha, so 0xF000 gives 15, fully opaque.
    static int Alpha(unsigned short t) { return t >> 12; }

    std::unique_ptr<gui::CFontManager> manager;
    std::vector<unsigned short> texels;
};

// Effect 2 is the outline. With value 0 it reaches one texel in each direction, at full alpha
// beside the pixel and at about half on the diagonals, where 15 becomes 7.
TEST_F(GuiTexelCopy, OutlineZeroAroundOnePixel)
{
    Cover(0, 0, 255);
    manager->BitmapToTexels(Target(), CRectangle(0, 0, 1, 1), CRectangle(3, 3, 4, 4), 0xFFFFFF, 2, 0x000000, 0, false,
                            0);
    EXPECT_EQ(Alpha(At(2, 3)), 15);
    EXPECT_EQ(Alpha(At(4, 3)), 15);
    EXPECT_EQ(Alpha(At(3, 2)), 15);
    EXPECT_EQ(Alpha(At(2, 2)), 7);
    EXPECT_EQ(Alpha(At(4, 4)), 7);
    // The text goes over its own outline, so the centre stays pure white although the outline is
    // black.
    EXPECT_EQ(At(3, 3), 0xFFFF);
    EXPECT_EQ(At(5, 5), 0);
}

TEST_F(GuiTexelCopy, PlainTextDropsFaintCoverageOrPaintsTheBackground)
{
    Cover(0, 0, 40);
    Cover(1, 0, 255);
    // The low byte of the colour is red, while the texel holds alpha, red, green and blue from the
    // top, four bits each. So 0x0000FF comes out as 0xFF00. Coverage of 40 is too faint and leaves
    // its texel at 0.
    manager->BitmapToTexels(Target(), CRectangle(0, 0, 2, 1), CRectangle(0, 0, 2, 1), 0x0000FF, 0, 0, 0, false, 0);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(At(1, 0), 0xFF00);
    // With the background flag set, the faint pixel takes the background colour at full alpha,
    // with no blending: 0x00FF00 becomes 0xF0F0. The fully covered pixel is still text.
    manager->BitmapToTexels(Target(), CRectangle(0, 0, 2, 1), CRectangle(0, 0, 2, 1), 0x0000FF, 0, 0, 0, true,
                            0x00FF00);
    EXPECT_EQ(At(0, 0), 0xF0F0);
    EXPECT_EQ(At(1, 0), 0xFF00);
}

TEST_F(GuiTexelCopy, EveryReadAndWriteIsClipped)
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            Cover(x, y, 255);
    struct Case {
        const char* what;
        CRectangle source, destination;
        int effect, value;
        int expectedTexels;
    };
    // The counts follow from the 8 by 8 target. A destination from (-2, -3) to (2, 1) leaves
    // columns 0 and 1 of row 0, so 2 texels. The shadow at -2 falls partly outside and otherwise
    // under the text, so 16 remain. An outline of value 3 reaches four texels, which takes the 4
    // by 4 block out to column and row 7 and fills all 64.
    const Case cases[] = {
        {"left and top outside", CRectangle(0, 0, 4, 4), CRectangle(-2, -3, 2, 1), 0, 0, 2 * 1},
        {"past right and bottom", CRectangle(0, 0, 4, 4), CRectangle(6, 6, 10, 10), 0, 0, 2 * 2},
        {"negative shadow at the corner", CRectangle(0, 0, 4, 4), CRectangle(0, 0, 4, 4), 1, -2, 16},
        {"source rows past the canvas", CRectangle(0, 250, 4, 260), CRectangle(0, 0, 4, 8), 0, 0, 0},
        {"outline at the corner", CRectangle(0, 0, 4, 4), CRectangle(0, 0, 4, 4), 2, 3, 8 * 8},
    };
    for (const Case& c : cases) {
        texels.assign(kW * kH, 0);
        manager->BitmapToTexels(Target(), c.source, c.destination, 0xFFFFFF, c.effect, 0x808080, c.value, false, 0);
        int written = 0;
        // Any painted texel is nonzero, even a black one, because its alpha bits are set.
        for (unsigned short t : texels)
            written += t != 0 ? 1 : 0;
        EXPECT_EQ(written, c.expectedTexels) << c.what;
    }
}

// Effect 1 is the shadow, moved by the value on both axes: text at (1, 1) with value 2 puts it at
// (3, 3). 0xF000 is opaque black, which differs from the untouched 0.
TEST_F(GuiTexelCopy, ShadowFallsOffsetByTheValue)
{
    Cover(0, 0, 255);
    manager->BitmapToTexels(Target(), CRectangle(0, 0, 1, 1), CRectangle(1, 1, 2, 2), 0xFFFFFF, 1, 0x000000, 2, false,
                            0);
    EXPECT_EQ(At(1, 1), 0xFFFF);
    EXPECT_EQ(At(3, 3), 0xF000);
}
} // namespace

namespace {
TEST_F(GuiFontFolder, FileNamesOutsideTheFontFolderAreRefused)
{
    std::filesystem::create_directories("font/sub");
    // The link leads to a real font, so a refusal below comes from the name and not from an
    // unreadable file.
    std::filesystem::create_symlink(std::string(gui_test::kDejaVuDir) + "DejaVuSans.ttf", "outside.ttf");
    std::vector<std::string> names;
    EXPECT_FALSE(gui::RegisterFreeTypeFont(manager->GetLibrary(), "../outside.ttf", names));
    // Backslashes count as separators too, so this name climbs out of the folder just as the one
    // with slashes does.
    EXPECT_FALSE(gui::RegisterFreeTypeFont(manager->GetLibrary(), "sub\\..\\..\\outside.ttf", names));
    const std::string absolute = std::filesystem::absolute("outside.ttf").string();
    for (const std::string& elsewhere :
         {absolute, std::string(gui_test::kDejaVuDir) + "DejaVuSans.ttf", "C:" + absolute, "\\" + absolute})
        EXPECT_FALSE(gui::RegisterFreeTypeFont(manager->GetLibrary(), elsewhere, names)) << elsewhere;
    // A refused file must add nothing to the list of names.
    EXPECT_TRUE(names.empty());
    // The two dots here are part of a file name and not a path component of their own, so a plain
    // search for ".." would wrongly refuse this font.
    std::filesystem::create_symlink(std::string(gui_test::kDejaVuDir) + "DejaVuSans.ttf", "font/sub/inside..ttf");
    EXPECT_TRUE(gui::RegisterFreeTypeFont(manager->GetLibrary(), "sub/inside..ttf", names));
}
} // namespace
