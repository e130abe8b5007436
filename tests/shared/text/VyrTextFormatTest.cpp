// The checked formatter of language texts.
#include <gtest/gtest.h>

#include <vector>

#include "shared/text/VyrTextFormat.h"

namespace {

std::wstring FormatOf(const wchar_t* format, const std::vector<SVyrFormatArg>& args, bool* ok = nullptr,
                      bool escape = false)
{
    std::wstring out;
    SVyrFormatOptions options;
    options.bEscapeMarkup = escape;
    const bool result = VyrFormatText(format, args, out, options);
    if (ok)
        *ok = result;
    return out;
}

TEST(TextFormatTest, ConversionsMatchingTheirArguments)
{
    struct Case {
        const wchar_t* format;
        std::vector<SVyrFormatArg> args;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"%s joined", {L"Ana"}, L"Ana joined"},
        {L"%S and %s", {L"wide", "narrow"}, L"wide and narrow"},
        {L"%d%%", {50}, L"50%"},
        {L"%03d|%-4d|%+d", {7, 5, 3}, L"007|5   |+3"},
        {L"%u %x %X", {4294967295u, 255, 255u}, L"4294967295 ff FF"},
        {L"%.2f", {1.5}, L"1.50"},
        {L"%5.1s|", {L"abc"}, L"    a|"},
        {L"%*d", {4, 9}, L"   9"},
        {L"%c", {65}, L"A"},
        {L"stage %I64d", {12LL}, L"stage 12"},
        {L"no conversions", {}, L"no conversions"},
        {L"%d", {1, L"extra ignored"}, L"1"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(FormatOf(c.format, c.args, &ok), c.expected) << c.format;
        EXPECT_TRUE(ok) << c.format;
    }
}

TEST(TextFormatTest, RefusedFormatsShowTheirTextUnformatted)
{
    struct Case {
        const wchar_t* format;
        std::vector<SVyrFormatArg> args;
    };
    const Case cases[] = {
        {L"%n written", {5}},     // never writes through an argument
        {L"%p", {5}},             // no addresses
        {L"%s", {5}},             // a number where a text is wanted
        {L"%d", {L"text"}},       // a text where a number is wanted
        {L"%f", {5}},             // an integer where a real is wanted
        {L"%s and %s", {L"one"}}, // missing argument
        {L"%q", {1}},             // unknown conversion
        {L"%99999d", {1}},        // a width that would blow up the text
        {L"trailing %", {}},
        {L"%c", {0}}, // would cut the text
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(FormatOf(c.format, c.args, &ok), c.format);
        EXPECT_FALSE(ok) << c.format;
    }
}

TEST(TextFormatTest, MarkupArgumentsAreEscapedAndTheResultIsCut)
{
    EXPECT_EQ(FormatOf(L"[font color=\"ff0000\"]%s[/font]", {L"[br]<b>&"}, nullptr, true),
              L"[font color=\"ff0000\"]\xFF3B"
              L"br\xFF3D<b>&[/font]");
    std::wstring out;
    const std::wstring big(5000, L'x');
    EXPECT_TRUE(VyrFormatText(L"%s", std::vector<SVyrFormatArg>{big}, out));
    EXPECT_EQ(out.size(), 1023u);
}

} // namespace
