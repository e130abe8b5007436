// The text buffer: growth limits, edits, word moves and the cached character positions
// measured with a real font.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/core/CUniBuffer.h"
#include "tests/gui/GuiFontFixture.h"

namespace {
// Checks the storage of gui::CUniBuffer without a font, then its cached character positions with
// one. The plain tests look at return values, sizes and contents after edits. The font tests
// attach the fixture's font with SetFont, edit the text and call ExpectPositionsFresh, which adds
// up the character widths anew and compares them with the cache. The last test also builds buffers
// from the widths of another one.
TEST(GuiUniBuffer, GrowthDoublesAndStopsAtTheLimit)
{
    // The constructor doubles the size it is asked for.
    EXPECT_EQ(gui::CUniBuffer(1).GetBufferSize(), 2);
    EXPECT_EQ(gui::CUniBuffer(300).GetBufferSize(), 600);
    gui::CUniBuffer buffer;
    // -1 asks for the next larger size instead of naming one.
    ASSERT_TRUE(buffer.SetBufferSize(-1));
    EXPECT_EQ(buffer.GetBufferSize(), 256);
    // Doubling 32768 would give 65536, but the size stops at 65535, and from there a further
    // request fails.
    while (buffer.GetBufferSize() < gui::CUniBuffer::kMaxSize)
        ASSERT_TRUE(buffer.SetBufferSize(-1));
    EXPECT_EQ(buffer.GetBufferSize(), 65535);
    EXPECT_FALSE(buffer.SetBufferSize(-1));
}

TEST(GuiUniBuffer, LongestTextFitsAndOneMoreFails)
{
    gui::CUniBuffer buffer;
    // The longest text is two characters shorter than the largest buffer.
    const std::wstring longest(65533, L'x');
    EXPECT_TRUE(buffer.SetText(longest.c_str()));
    EXPECT_EQ(buffer.GetTextSize(), 65533);
    const std::wstring tooLong(65534, L'x');
    // A refused text leaves the previous one in place, as the unchanged size shows.
    EXPECT_FALSE(buffer.SetText(tooLong.c_str()));
    EXPECT_EQ(buffer.GetTextSize(), 65533);
}

TEST(GuiUniBuffer, EditsAndWordMoves)
{
    gui::CUniBuffer buffer;
    // The words start at 0 and 4. Moving on from 1 skips both spaces to 4; moving back from the
    // end, 6, stops at 4, and from 1 at 0.
    ASSERT_TRUE(buffer.SetText(L"ab  cd"));
    int out = -1;
    buffer.GetNextItemPos(1, &out);
    EXPECT_EQ(out, 4);
    buffer.GetPriorItemPos(6, &out);
    EXPECT_EQ(out, 4);
    buffer.GetPriorItemPos(1, &out);
    EXPECT_EQ(out, 0);
    // Inserting is allowed up to the text length, so 6 appends and 7 is refused.
    EXPECT_FALSE(buffer.InsertChar(7, L'z'));
    EXPECT_TRUE(buffer.InsertChar(6, L'e'));
    EXPECT_TRUE(buffer.RemoveChar(0));
    // Six characters are left at this point, so the last one that can be removed is at 5.
    EXPECT_FALSE(buffer.RemoveChar(6));
    // A length of -1 takes the whole string.
    EXPECT_TRUE(buffer.InsertString(0, L"xy", -1));
    EXPECT_STREQ(buffer.GetBuffer(), L"xyb  cde");
    // A buffer that was never given a text accepts an insertion at 0.
    gui::CUniBuffer empty;
    EXPECT_TRUE(empty.InsertChar(0, L'q'));
    EXPECT_STREQ(empty.GetBuffer(), L"q");
}

class GuiUniBufferFont : public gui_test::GuiFontFolder
{
protected:
    void SetUp() override
    {
        GuiFontFolder::SetUp();
        // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to
        // be checked before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        ASSERT_TRUE(InitializeWith(table));
        font = manager->CreateGuiFont("Default", 90, 0);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when either pointer may still be
        // null.
        if (manager && font)
            manager->DeleteGuiFont(font);
    }
    // Left edges as a fresh whole-text measurement gives them.
    void ExpectPositionsFresh(const gui::CUniBuffer& buffer)
    {
        int x = 0;
        const std::wstring text = buffer.GetBuffer();
        for (size_t i = 0; i < text.size(); ++i) {
            EXPECT_EQ(buffer.GetItemSizeByFirst(int(i)), x) << i;
            x += font->GetCharWidth(text[i]).cx;
        }
        // The loop covers left edges only; this asks for the position after the last character,
        // which must be the full width.
        int right = -1;
        buffer.CPtoX(int(text.size()), 0, &right);
        EXPECT_EQ(right, x);
    }
    gui::CGuiFont* font = nullptr;
};

TEST_F(GuiUniBufferFont, FirstFontMeasuresAndSingleEditsKeepPositionsFresh)
{
    gui::CUniBuffer buffer(16);
    buffer.SetSizeCalcEnable();
    // The text is set before the font, so SetFont has to measure what is already stored.
    ASSERT_TRUE(buffer.SetText(L"Wil mañana"));
    buffer.SetFont(font);
    ExpectPositionsFresh(buffer);
    // The edits fall inside the text, so the characters to their right have to move in the cache
    // as well.
    ASSERT_TRUE(buffer.InsertChar(1, L'W'));
    ExpectPositionsFresh(buffer);
    ASSERT_TRUE(buffer.RemoveChar(3));
    ExpectPositionsFresh(buffer);
    ASSERT_TRUE(buffer.InsertString(2, L"iii", 3));
    ExpectPositionsFresh(buffer);
}

TEST_F(GuiUniBufferFont, HitTestSplitsEachCharacterAtItsMiddle)
{
    gui::CUniBuffer buffer;
    buffer.SetFont(font);
    ASSERT_TRUE(buffer.SetText(L"MM"));
    const int w = font->GetCharWidth(L'M').cx;
    // A very narrow glyph would leave the points around its middle too close to its edges.
    ASSERT_GT(w, 4);
    int position = -1, trailing = -1;
    buffer.XtoCP(0, &position, &trailing);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(trailing, 0);
    // With a width of 10 this is 15, the exact middle of the second M, which already counts as its
    // right half. The point 14 tested next belongs to the left half and gives position 1.
    buffer.XtoCP(w + (w + 1) / 2, &position, &trailing);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(trailing, 1);
    buffer.XtoCP(w + (w - 1) / 2, &position, &trailing);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(trailing, 0);
    // A point far beyond the text gives the end of the last character.
    buffer.XtoCP(10 * w, &position, &trailing);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(trailing, 1);
}
// A piece measured from another buffer's widths, or fitted in one go: its left edges come out
// as a whole-text measurement gives them, whichever use comes first, edits included.
TEST_F(GuiUniBufferFont, MeasuredPieceGivesFreshPositionsWhateverComesFirst)
{
    gui::CUniBuffer run;
    run.SetFont(font);
    const std::wstring text = L"Wil mañana at noon";
    ASSERT_TRUE(run.SetFittedText(text.c_str(), int(text.size())));
    const struct {
        const char* name;
        std::function<void(gui::CUniBuffer&)> first;
    } cases[] = {
        {"read", [](gui::CUniBuffer&) {}},
        {"caret x",
         [&](gui::CUniBuffer& b) {
             // Positions in the piece start from zero, so its character 3 is the run's character 7
             // less the left edge of character 4.
             int x = -1;
             b.CPtoX(3, 0, &x);
             EXPECT_EQ(x, run.GetItemSizeByFirst(7) - run.GetItemSizeByFirst(4));
         }},
        {"insert char", [](gui::CUniBuffer& b) { ASSERT_TRUE(b.InsertChar(2, L'W')); }},
        {"remove char", [](gui::CUniBuffer& b) { ASSERT_TRUE(b.RemoveChar(1)); }},
        {"insert string", [](gui::CUniBuffer& b) { ASSERT_TRUE(b.InsertString(3, L"MMi", 3)); }},
        {"grow", [](gui::CUniBuffer& b) { ASSERT_TRUE(b.SetBufferSize(-1)); }},
        {"copy", [](gui::CUniBuffer& b) { b = gui::CUniBuffer(b); }},
    };
    for (const auto& c : cases)
        for (const bool measured : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (measured ? ", measured" : ", fitted"));
            gui::CUniBuffer piece;
            piece.SetFont(font);
            // Text and widths are taken from the same offset, 4, so that each width belongs to its
            // character. The ten characters are "mañana at " with the trailing space.
            ASSERT_TRUE(measured ? piece.SetMeasuredText(run.GetBuffer() + 4, 10, run.GetSizeBuffer() + 4)
                                 : piece.SetFittedText(run.GetBuffer() + 4, 10));
            // Runs before any position of the piece has been read, so the operation meets the
            // cache just as the setter left it.
            c.first(piece);
            ExpectPositionsFresh(piece);
            // The array must agree with the single reads for every character.
            const int* positions = piece.GetCPtoXSizeBuffer();
            ASSERT_NE(positions, nullptr);
            for (int i = 0; i < piece.GetTextSize(); ++i)
                EXPECT_EQ(positions[i], piece.GetItemSizeByFirst(i)) << i;
        }
}
} // namespace
