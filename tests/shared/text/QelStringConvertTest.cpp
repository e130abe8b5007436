// Lenient UTF-8 decoding and UTF-8 encoding of wide and UTF-16 text.
#include "shared/text/QelStringConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Copies the heap string into a std::wstring and releases it before returning, so callers own
// nothing. The copy needs a non-null pointer, which is why null input goes straight to Qel_MB2WC
// in the test below.
std::wstring Decode(const char* bytes)
{
    wchar_t* w = Qel_MB2WC(bytes);
    std::wstring s = w;
    Qel_CleanUpHeapStringW(w);
    return s;
}

std::string Encode(const wchar_t* text)
{
    char* c = Qel_WC2MB(text);
    std::string s = c;
    Qel_CleanUpHeapString(c);
    return s;
}

std::string Encode16(const char16_t* text)
{
    char* c = Qel_WC2MB(text);
    std::string s = c;
    Qel_CleanUpHeapString(c);
    return s;
}

TEST(QelStringConvert, Mb2WcDecodesLeniently)
{
    struct Row {
        const char* bytes;
        std::wstring wanted;
    };
    // A byte that begins no well-formed sequence becomes the character of the same value, and
    // decoding resumes at the very next byte. So E2 82 with nothing after it gives U+00E2 then
    // U+0082, and the overlong C0 AF gives U+00C0 then U+00AF.
    const Row caseRows[] = {
        {"\xC3\xA9", L"\u00E9"},
        {"\xC3"
         "A",
         L"\u00C3A"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xE2", L"\u00E2"},
        {"\xE2\x82", L"\u00E2\u0082"},
        {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {"\xC0\xAF", L"\u00C0\u00AF"},
        {"\xF5\x80\x80\x80", L"\u00F5\u0080\u0080\u0080"},
        {"\x80"
         "a",
         L"\u0080a"},
        {"", L""},
    };
    for (const Row& c : caseRows)
        EXPECT_EQ(Decode(c.bytes), c.wanted) << c.bytes;
    EXPECT_EQ(Qel_MB2WC(nullptr), nullptr);
}

TEST(QelStringConvert, Wc2MbEncodesUtf8SoNoTextIsLost)
{
    EXPECT_EQ(Encode(L"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(Encode(L"\u20AC"), "\xE2\x82\xAC");
    EXPECT_EQ(Encode(L"abc"), "abc");
    EXPECT_EQ(Encode(L""), "");
    // Expects the emoji to sit in a single wchar_t, which holds only where wchar_t is 32 bits
    // wide.
    const wchar_t emoji[] = {static_cast<wchar_t>(0x1F600), 0};
    EXPECT_EQ(Encode(emoji), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Qel_WC2MB(static_cast<const wchar_t*>(nullptr)), nullptr);

    // Decoding what was encoded gives the text back, including non-Latin-1 text.
    const std::wstring mixed = L"Se\u00F1or \u20AC \u4E2D\u6587 \u0416";
    EXPECT_EQ(Decode(Encode(mixed.c_str()).c_str()), mixed);
}

TEST(QelStringConvert, Utf16CombinesPairsAndKeepsLoneSurrogates)
{
    EXPECT_EQ(Encode16(u"caf\u00E9"), "caf\xC3\xA9");
    EXPECT_EQ(Encode16(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // A high half with no low half after it is encoded by itself as three bytes, D83D giving ED A0
    // BD, and the x after it survives.
    const char16_t lone[] = {0xD83D, u'x', 0};
    EXPECT_EQ(Encode16(lone), "\xED\xA0\xBD"
                              "x");
    EXPECT_EQ(Encode16(u""), "");
    // The two overloads differ on null: the wide one returns null, this one an empty heap string
    // that still has to be released.
    char* empty = Qel_WC2MB(static_cast<const char16_t*>(nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');
    Qel_CleanUpHeapString(empty);
}

TEST(QelStringConvert, LowByteFormKeepsOneBytePerCharacter)
{
    // Only the low byte of each character is kept, so U+20AC becomes AC. In the expected text the
    // literal is split because a hex escape would otherwise take the following "a" as another
    // digit.
    char* c = Qel_WC2MBLowByte(L"\u00E9\u20ACa");
    EXPECT_EQ(std::string(c), "\xE9\xAC"
                              "a");
    Qel_CleanUpHeapString(c);
    EXPECT_EQ(Qel_WC2MBLowByte(nullptr), nullptr);
    Qel_CleanUpHeapString(nullptr);
    Qel_CleanUpHeapStringW(nullptr);
}
} // namespace
