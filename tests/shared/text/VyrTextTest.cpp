// Checked and lenient conversions between UTF-8, UTF-16 and the wide form.
#include "shared/text/VyrText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One decoding case. For refused bytes units is empty, because a failed conversion must leave no
// partial text.
struct Utf8Case {
    std::string bytes;
    bool ok;
    std::u16string units;
};

TEST(VyrText, Utf8ToUtf16StrictDecoding)
{
    const Utf8Case cases[] = {
        {"\xC3\xA9", true, u"\u00E9"},
        {"\xC0\x80", false, u""},         // overlong zero
        {"\xED\xA0\x80", false, u""},     // encoded surrogate
        {"\xF4\x90\x80\x80", false, u""}, // above U+10FFFF
        {"\xF0\x9F\x98\x80", true, u"\xD83D\xDE00"},
        {"\xE0\x9F\xBF", false, u""}, // overlong three-byte
        {"\xE2\x82", false, u""},     // runs past the end
        {"\xC3\x41", false, u""},     // bad continuation
        {"\x80", false, u""},         // lone continuation
        {"\xF5\x80\x80\x80", false, u""},
        {"", true, u""},
        {"abc\xE2\x82\xAC", true, u"abc\u20AC"},
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a refusal which forgot to clear the output would show up as
        // "stale".
        std::u16string out = u"stale";
        EXPECT_EQ(vyr_text::utf8_a_utf16(c.bytes, out), c.ok) << c.bytes;
        EXPECT_EQ(out, c.units) << c.bytes;
    }
}

TEST(VyrText, EmbeddedZeroIsConverted)
{
    std::u16string out;
    // The length is given explicitly, since a view built from the bare literal would end at the
    // zero.
    ASSERT_TRUE(vyr_text::utf8_a_utf16(std::string_view("a\0b", 3), out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], 0);
}

TEST(VyrText, Utf16ToWide)
{
    std::wstring out;
    EXPECT_TRUE(vyr_text::utf16_a_wchar(u"\xD83D\xDE00", out));
    EXPECT_EQ(out, std::wstring(1, static_cast<wchar_t>(0x1F600)));
    // Refilled so that the next refusal has something to clear.
    out = L"x";
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"\xDE00", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"\xD83D\x0041", out));
    EXPECT_TRUE(out.empty());
    // The good "a" before the unpaired half is dropped too: the checked conversion gives the whole
    // text or nothing.
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"a\xD83D", out));
    EXPECT_TRUE(out.empty());
}

TEST(VyrText, WideToUtf16RefusesNonScalars)
{
    std::u16string out = u"x";
    // 0x110000 is the first value past the last code point, 0xD800 is a surrogate, which is no
    // character by itself, and -1 sets every bit.
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(0x110000)), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(0xD800)), out));
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(-1)), out));
    EXPECT_TRUE(vyr_text::wchar_a_utf16(std::wstring{L'A', static_cast<wchar_t>(0x1F600)}, out));
    EXPECT_EQ(out, u"A\xD83D\xDE00");
}

TEST(VyrText, LenientToWideStopsAtFirstProblem)
{
    // Unlike the checked form, this one keeps what came before the problem: the lone low half ends
    // the text after A, and the B behind it is not reached.
    const char16_t lone[] = {0x41, 0xDC00, 0x42, 0};
    EXPECT_EQ(vyr_text::a_wstring(lone, vyr_text::kNoLimit), L"A");
    const char16_t zero[] = {0x41, 0, 0x42, 0};
    EXPECT_EQ(vyr_text::a_wstring(zero, vyr_text::kNoLimit), L"A");
    const char16_t two[] = {0x41, 0x42, 0};
    // The limit counts char16_t units of the source, not characters, so it can end between the
    // halves of a pair as it does below.
    EXPECT_EQ(vyr_text::a_wstring(two, 1), L"A");
    const char16_t cutPair[] = {0x41, 0xD83D, 0xDE00, 0};
    EXPECT_EQ(vyr_text::a_wstring(cutPair, 2), L"A"); // the limit splits the pair
    EXPECT_EQ(vyr_text::a_wstring(nullptr, 5), L"");
    EXPECT_EQ(vyr_text::a_wstring(two, 0), L"");
}

TEST(VyrText, LenientToUtf16StopsAtFirstProblem)
{
    const wchar_t good[] = {0x41, static_cast<wchar_t>(0x1F600), 0};
    EXPECT_EQ(vyr_text::a_utf16(good, vyr_text::kNoLimit), u"A\xD83D\xDE00");
    // A surrogate value in wide text ends the result just as a lone half does in the other
    // direction.
    const wchar_t bad[] = {0x41, static_cast<wchar_t>(0xD800), 0x42, 0};
    EXPECT_EQ(vyr_text::a_utf16(bad, vyr_text::kNoLimit), u"A");
    EXPECT_EQ(vyr_text::a_utf16(nullptr, 3), u"");
}

TEST(VyrText, CompareOrdersUnitByUnitWithThePrefixFirst)
{
    // The results are exactly -1, 0 or 1, not just a sign. A null text compares equal to an empty
    // one and below any other, whichever side it is on.
    const struct {
        const char16_t* a;
        const wchar_t* b;
        int want;
    } cases[] = {
        {u"Kael", L"Kael", 0}, {u"Kae", L"Kael", -1}, {u"Kael", L"Kae", 1}, {u"Abc", L"Abd", -1},
        {nullptr, L"", 0},     {u"", nullptr, 0},     {u"A", nullptr, 1},
    };
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    for (const auto& c : cases)
        EXPECT_EQ((vyr_text::comparar<char16_t, wchar_t>(c.a, c.b)), c.want);
    // A full fixed array without a terminator is read only to its end.
    const char16_t full[4] = {u'A', u'B', u'C', u'D'};
    EXPECT_EQ((vyr_text::comparar<char16_t, wchar_t>(full, L"ABCD", 4)), 0);
}

} // namespace

// A fixed name array: the whole 17 units when the count is -1, never more,
// and the first zero ends it.
TEST(VyrText, FixedNamesForTheScreen)
{
    // Filled with a to q and no zero, so only the array's size can stop the reading.
    char16_t full[17];
    for (int i = 0; i < 17; ++i)
        full[i] = static_cast<char16_t>(u'a' + i);
    EXPECT_EQ(vyr_text::ui(full, -1).str(), L"abcdefghijklmnopq") << "no terminator inside the array";
    EXPECT_EQ(vyr_text::ui(full, 40).str().size(), 17u);
    EXPECT_EQ(vyr_text::ui(full, 3).str(), L"abc");
    const char16_t shortName[17] = u"Kael";
    EXPECT_EQ(vyr_text::ui(shortName, -1).str(), L"Kael");
    // The pointer belongs to the temporary that ui returns, which lives until the comparison is
    // done. Kept in a variable, it would dangle.
    EXPECT_STREQ(vyr_text::ui(shortName, -1).c_str(), L"Kael");
    EXPECT_EQ(vyr_text::ui(nullptr, -1).str(), L"");
}

TEST(VyrText, CopyFillsANameFieldOfSixteenCharacters)
{
    struct Case {
        const wchar_t* source;
        const wchar_t* name;
        int result;
    };
    const wchar_t invalid[] = {L'a', L'b', static_cast<wchar_t>(0xD800), L'c', 0};
    // The result tells how the copy ended: 0 for the whole text, 2 when it was cut at sixteen
    // characters, 1 when a unit that is no character stopped it. In the last two cases the part
    // already copied stays, with its terminator.
    const Case cases[] = {
        {nullptr, L"", 0},
        {L"", L"", 0},
        {L"Bea", L"Bea", 0},
        {L"abcdefghijklmnop", L"abcdefghijklmnop", 0},
        {L"abcdefghijklmnopq", L"abcdefghijklmnop", 2},
        {invalid, L"ab", 1},
    };
    for (const Case& c : cases) {
        wchar_t field[17];
        // Filled with # so that the terminator can only come from the copy, not from memory that
        // happened to be zero.
        std::fill(std::begin(field), std::end(field), L'#');
        EXPECT_EQ(vyr_text::copiar(field, c.source), c.result) << (c.source ? c.source : L"(null)");
        EXPECT_STREQ(field, c.name);
    }
}

TEST(VyrText, CopyBytesFillsANameFieldFromAPacketsUnits)
{
    struct Case {
        const char* name;
        std::u16string source;
        std::size_t bytes; // ~0: all of the source's units
        std::wstring field;
        int result;
    };
    // No real case can have this byte count, so it serves as the mark for the full length, worked
    // out from the source when the copy is called.
    const std::size_t all = ~std::size_t{0};
    // Bytes are turned into whole units and an odd one is ignored: 5 bytes of Kael are two units,
    // so Ka with result 0, and 1 byte is none. Four bytes of the last source hold "a" and a high
    // half, so the half is refused with result 1.
    const Case cases[] = {
        {"empty", u"", all, L"", 0},
        {"a name", u"Bea", all, L"Bea", 0},
        {"stops at its zero", std::u16string(u"Bea\0Kael", 8), all, L"Bea", 0},
        {"the byte count limits it", u"Kael", 5, L"Ka", 0},
        {"under one unit", u"Kael", 1, L"", 0},
        {"sixteen fit", u"abcdefghijklmnop", all, L"abcdefghijklmnop", 0},
        {"twenty are cut at sixteen", u"abcdefghijklmnopqrst", all, L"abcdefghijklmnop", 2},
        {"a pair joined", u"a\U0001F600b", all, L"a\U0001F600b", 0},
        {"a lone low half", std::u16string(u"ab") + char16_t(0xDC00) + u"c", all, L"ab", 1},
        {"a high half with no low", std::u16string(u"ab") + char16_t(0xD800) + u"c", all, L"ab", 1},
        {"the count ends inside a pair", u"a\U0001F600", 4, L"a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte in, so the units sit unaligned as in a packet.
        std::vector<unsigned char> packet(1 + 2 * c.source.size());
        std::memcpy(packet.data() + 1, c.source.data(), 2 * c.source.size());
        wchar_t field[17];
        std::fill(std::begin(field), std::end(field), L'#');
        // This address is odd, so the units may not be read through it as char16_t directly;
        // copiar_bytes has to cope with any alignment.
        const auto* at = reinterpret_cast<const char16_t*>(packet.data() + 1);
        EXPECT_EQ(vyr_text::copiar_bytes(field, at, c.bytes == all ? 2 * c.source.size() : c.bytes), c.result);
        EXPECT_EQ(std::wstring(field), c.field);
    }
    // A null source must still end the field: the # in its first place has to become zero.
    wchar_t field[17] = {L'#', L'#'};
    EXPECT_EQ(vyr_text::copiar_bytes(field, static_cast<const char16_t*>(nullptr), 8), 0);
    EXPECT_EQ(field[0], L'\0');
}
