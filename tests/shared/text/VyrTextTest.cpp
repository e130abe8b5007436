// Checked and lenient conversions between UTF-8, UTF-16 and the wide form.
#include "shared/text/VyrText.h"

#include <gtest/gtest.h>

namespace {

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
        std::u16string out = u"stale";
        EXPECT_EQ(vyr_text::utf8_a_utf16(c.bytes, out), c.ok) << c.bytes;
        EXPECT_EQ(out, c.units) << c.bytes;
    }
}

TEST(VyrText, EmbeddedZeroIsConverted)
{
    std::u16string out;
    ASSERT_TRUE(vyr_text::utf8_a_utf16(std::string_view("a\0b", 3), out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], 0);
}

TEST(VyrText, Utf16ToWide)
{
    std::wstring out;
    EXPECT_TRUE(vyr_text::utf16_a_wchar(u"\xD83D\xDE00", out));
    EXPECT_EQ(out, std::wstring(1, static_cast<wchar_t>(0x1F600)));
    out = L"x";
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"\xDE00", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"\xD83D\x0041", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(vyr_text::utf16_a_wchar(u"a\xD83D", out));
    EXPECT_TRUE(out.empty());
}

TEST(VyrText, WideToUtf16RefusesNonScalars)
{
    std::u16string out = u"x";
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(0x110000)), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(0xD800)), out));
    EXPECT_FALSE(vyr_text::wchar_a_utf16(std::wstring(1, static_cast<wchar_t>(-1)), out));
    EXPECT_TRUE(vyr_text::wchar_a_utf16(std::wstring{L'A', static_cast<wchar_t>(0x1F600)}, out));
    EXPECT_EQ(out, u"A\xD83D\xDE00");
}

TEST(VyrText, LenientToWideStopsAtFirstProblem)
{
    const char16_t lone[] = {0x41, 0xDC00, 0x42, 0};
    EXPECT_EQ(vyr_text::a_wstring(lone, vyr_text::kSinLimite), L"A");
    const char16_t zero[] = {0x41, 0, 0x42, 0};
    EXPECT_EQ(vyr_text::a_wstring(zero, vyr_text::kSinLimite), L"A");
    const char16_t two[] = {0x41, 0x42, 0};
    EXPECT_EQ(vyr_text::a_wstring(two, 1), L"A");
    const char16_t cutPair[] = {0x41, 0xD83D, 0xDE00, 0};
    EXPECT_EQ(vyr_text::a_wstring(cutPair, 2), L"A"); // the limit splits the pair
    EXPECT_EQ(vyr_text::a_wstring(nullptr, 5), L"");
    EXPECT_EQ(vyr_text::a_wstring(two, 0), L"");
}

TEST(VyrText, LenientToUtf16StopsAtFirstProblem)
{
    const wchar_t good[] = {0x41, static_cast<wchar_t>(0x1F600), 0};
    EXPECT_EQ(vyr_text::a_utf16(good, vyr_text::kSinLimite), u"A\xD83D\xDE00");
    const wchar_t bad[] = {0x41, static_cast<wchar_t>(0xD800), 0x42, 0};
    EXPECT_EQ(vyr_text::a_utf16(bad, vyr_text::kSinLimite), u"A");
    EXPECT_EQ(vyr_text::a_utf16(nullptr, 3), u"");
}

} // namespace
