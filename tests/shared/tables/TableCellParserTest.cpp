// The cell parsers: "@" defaults, ranges, signs, the whole-decimal float
// reading and the boolean reading of empty cells (true, as "1").
#include <cmath>
#include <limits>

#include "shared/tables/Table.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

// Calls the static cell parsers directly with literal cells and compares the results with
// worked-out values; no table is loaded. The numeric tests choose defaults that differ from the
// parsed value, so a fallback can be told from a real reading. The string tests reuse their
// buffers from call to call, which makes the order of those checks matter. The last test captures
// the formatted reports through a sink.
constexpr float kMax = std::numeric_limits<float>::max();

TEST(TableCellParser, IntegerReadings)
{
    // Each row gives one cell and what the four parsers make of it. The byte reading ends at 254
    // and the word reading at 65534, so "255" and "65535" fall back to the default. The 32-bit
    // reading has no such fallback and wraps instead: "-1" becomes 0xFFFFFFFF.
    struct {
        const char16_t* text;
        int byteValue;
        int wordValue;
        int charValue;
        std::uint32_t dword;
    } cases[] = {
        {u"@", 77, 7777, -7, 0xABCD},
        {u"254", 254, 254, 77, 254},
        {u"255", 77, 255, 77, 255},
        {u"-1", 77, 7777, -1, 0xFFFFFFFF},
        {u"65534", 77, 65534, 77, 65534},
        {u"65535", 77, 7777, 77, 65535},
        {u"-128", 77, 7777, -128, static_cast<std::uint32_t>(-128)},
        {u"200", 200, 200, 77, 200},
        {u" +12ab", 12, 12, 12, 12},
        {u"abc", 0, 0, 0, 0},
        {u"", 0, 0, 0, 0},
        {u"-0", 0, 0, 0, 0},
        {u"99999999999999", 77, 7777, 77, static_cast<std::uint32_t>(99999999999999ULL)},
    };
    for (const auto& c : cases) {
        const int byteDefault = 77;
        // The "@" row uses -7 to show a negative default passing through; "200" exceeds the signed
        // 8-bit maximum of 127 and gives 77.
        const int charDefault = c.text[0] == u'@' ? -7 : 77;
        EXPECT_EQ(CTable::READ_BYTE(c.text, u"c", byteDefault), c.byteValue);
        EXPECT_EQ(CTable::READ_WORD(c.text, u"c", c.text[0] == u'@' ? 7777 : 7777), c.wordValue);
        EXPECT_EQ(CTable::READ_CHAR(c.text, u"c", static_cast<std::int8_t>(charDefault)), c.charValue);
        EXPECT_EQ(CTable::READ_TBLIDX(c.text, 0xABCD), c.dword);
    }
    // The column name may also be a wide string.
    EXPECT_EQ(CTable::READ_BYTE(u"5", L"wide column", 0), 5);
}

TEST(TableCellParser, FloatReadsTheWholeDecimal)
{
    EXPECT_FLOAT_EQ(CTable::READ_FLOAT(u"1.5", u"c", kMax), 1.5f);
    EXPECT_FLOAT_EQ(CTable::READ_FLOAT(u"2.75", u"c", kMax), 2.75f);
    EXPECT_FLOAT_EQ(CTable::READ_FLOAT(u"-3", u"c", kMax), -3.0f);
    // Leading blanks and a plus sign are skipped, and the first character that cannot continue the
    // number ends it.
    EXPECT_FLOAT_EQ(CTable::READ_FLOAT(u" +0.25x", u"c", kMax), 0.25f);
    EXPECT_FLOAT_EQ(CTable::READ_FLOAT(u"1e2", u"c", kMax), 100.0f);
    EXPECT_EQ(CTable::READ_FLOAT(u"x", u"c", kMax), 0.0f);
    // A digit has to come before the point, so this reads as 0 and not as the default.
    EXPECT_EQ(CTable::READ_FLOAT(u".5", u"c", kMax), 0.0f);
    EXPECT_EQ(CTable::READ_FLOAT(u"-x", u"c", kMax), 0.0f);
    EXPECT_EQ(CTable::READ_FLOAT(u"@", u"c", kMax), kMax);
    EXPECT_EQ(CTable::READ_FLOAT(u"", u"c", kMax), 0.0f);
    // A detour through float would be off by about 1.5e-9, far more than this comparison
    // tolerates.
    EXPECT_DOUBLE_EQ(CTable::READ_DOUBLE(u"0.1", u"c", 9.0), 0.1);
    EXPECT_DOUBLE_EQ(CTable::READ_DOUBLE(u"@", L"c", 9.0), 9.0);
}

TEST(TableCellParser, BoolReading)
{
    // Only the exact text "0" reads as false here: "00", " 0" and "+0" are true even over a false
    // default. "2" and a null cell return whichever default is passed, while an empty cell is true
    // regardless.
    struct {
        const char16_t* text;
        bool def;
        bool expected;
    } cases[] = {
        {u"0", true, false},  {u"1", false, true}, {u"00", false, true},  {u" 0", false, true},
        {u"+0", false, true}, {u"2", true, true},  {u"2", false, false},  {u"@", true, true},
        {u"", true, true},    {u"", false, true},  {nullptr, true, true}, {nullptr, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTable::READ_BOOL(c.text, u"c", c.def), c.expected) << (c.text ? "text" : "null");
}

TEST(TableCellParser, Strings)
{
    std::wstring s;
    // False means the cell had no text of its own; the default is stored all the same.
    EXPECT_FALSE(CTable::READ_STR(s, u"@", L"dflt"));
    EXPECT_EQ(s, L"dflt");
    EXPECT_FALSE(CTable::READ_STR(s, u"@"));
    EXPECT_EQ(s, L"");
    // The surrogate pair is joined into one character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    // The comparison needs a wchar_t wide enough to hold it.
    EXPECT_TRUE(CTable::READ_STR(s, u"abc\xD83D\xDE00"));
    EXPECT_EQ(s, std::wstring(L"abc") + static_cast<wchar_t>(0x1F600));

    char narrow[33];
    std::memset(narrow, 'x', sizeof narrow);
    const std::u16string fits(32, u'a'), tooLong(33, u'a');
    EXPECT_TRUE(CTable::READ_STRING(fits.c_str(), narrow, 33, ""));
    EXPECT_EQ(std::strlen(narrow), 32u);
    std::memset(narrow, 'x', sizeof narrow);
    EXPECT_FALSE(CTable::READ_STRING(tooLong.c_str(), narrow, 33, ""));
    // A refused cell leaves the buffer as it was, without a shortened copy.
    EXPECT_EQ(narrow[0], 'x');
    // Unlike a cell, a default that is too long is cut to fit: three characters and the
    // terminator.
    EXPECT_TRUE(CTable::READ_STRING(u"@", narrow, 4, "defaults"));
    EXPECT_STREQ(narrow, "def");
    // A null default fails the call even though the cell "a" would not need it.
    EXPECT_FALSE(CTable::READ_STRING(u"a", narrow, 4, nullptr));
    EXPECT_TRUE(CTable::READ_STRING(u"\x0141", narrow, 4, ""));
    EXPECT_EQ(static_cast<unsigned char>(narrow[0]), 0x41); // low 8 bits

    char16_t wide[33];
    // The size counts char16_t units, not bytes.
    EXPECT_TRUE(CTable::READ_STRINGW(fits.c_str(), wide, 33, L""));
    EXPECT_EQ(std::u16string(wide), fits);
    EXPECT_FALSE(CTable::READ_STRINGW(tooLong.c_str(), wide, 33, L""));
    EXPECT_TRUE(CTable::READ_STRINGW(u"@", wide, 33, L"ok"));
    EXPECT_EQ(std::u16string(wide), u"ok");
}

TEST(TableCellParser, HexToDec)
{
    EXPECT_EQ(CTable::HexToDec(u"ff"), 255u);
    EXPECT_EQ(CTable::HexToDec(u"1G"), 1u);
    // There is no prefix handling: reading stops at the "x", leaving the leading 0.
    EXPECT_EQ(CTable::HexToDec(u"0x10"), 0u);
    EXPECT_EQ(CTable::HexToDec(u"1A"), 26u);
    EXPECT_EQ(CTable::HexToDec(nullptr), 0u);
    EXPECT_EQ(CTable::HexToDec(u"100000000"), 0u); // modulo 2^32
}

TEST(TableCellParser, ReportsAreFormattedAndCut)
{
    table_test::ReportSink sink;
    // In a narrow format %S takes the UTF-16 argument and %s the narrow one; in the wide format
    // below, %s takes UTF-16.
    CTable::CallErrorCallbackFunction("[File] : %S (%d/%u) %s", u"table.xml", -3, 7u, "narrow");
    CTable::CallErrorCallbackFunction(L"[File] : %s id %u", u"width.xml", 12u);
    const std::string longText(3000, 'x');
    CTable::CallErrorCallbackFunction("%s", longText.c_str());
    ASSERT_EQ(sink.Reports().size(), 3u);
    EXPECT_EQ(sink.Reports()[0], "[File] : table.xml (-3/7) narrow");
    EXPECT_EQ(sink.Reports()[1], "[File] : width.xml id 12");
    EXPECT_EQ(sink.Reports()[2].size(), 1024u);
}

} // namespace
