// The GUI's free helpers and the wide-format rewriting every widget shares.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

#include "gui/core/CStringLocalConverter.h"
#include "gui/core/GuiUtility.h"

namespace {
// Calls the GUI helpers on small inputs and compares what they return or leave in the buffers they
// edit in place. Most need no preparation. The string converter has to be created before use and
// is gone after it is destroyed, and the global component is one shared object that is asked for
// tooltips although its creation failed.
TEST(GuiUtility, RandomHexAndInterpolation)
{
    EXPECT_EQ(gui::RandomNumber(5, 5), 5);
    for (int i = 0; i < 50; ++i) {
        // The range starts at the first argument and spans the distance between the two, so 3 and
        // 1 give 3 to 5. Repeated draws are needed because one could fall inside by chance.
        const int r = gui::RandomNumber(3, 1);
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 5);
    }
    EXPECT_EQ(gui::_ttoh(L"ff00"), 0xFF00u);
    // Reading stops at the first character that is not a hex digit, so 0x10 gives only its leading
    // 0.
    EXPECT_EQ(gui::_ttoh(L"1g"), 1u);
    EXPECT_EQ(gui::_ttoh(L"0x10"), 0u);
    EXPECT_FLOAT_EQ(gui::GetResultLineInterpolation(5, 10, 0, 100), 50);
    // Past the duration the end value is kept, and a zero duration gives the end value at once.
    EXPECT_FLOAT_EQ(gui::GetResultLineInterpolation(12, 10, 0, 100), 100);
    EXPECT_FLOAT_EQ(gui::GetResultLineInterpolation(5, 0, 0, 100), 100);
    EXPECT_FLOAT_EQ(gui::GetResult3BezierInterpolation(5, 10, 0, 0, 100, 100), 50);
    EXPECT_FLOAT_EQ(gui::GetValueByPercentOfStart(10, 20, 50), 15);
}

TEST(GuiUtility, LineFeedEscapes)
{
    // These are a backslash and an n, not line feeds. RemoveLineFeed drops such pairs, while
    // RemoveCStyleLineFeed drops real line feeds and leaves the pairs alone.
    const std::wstring text = L"a\\nb\\nc\\nd";
    std::wstring c = text;
    gui::ChangeLineFeedToCStyle(c);
    EXPECT_EQ(c, L"a\nb\nc\nd");
    std::wstring r = text;
    gui::RemoveLineFeed(r);
    EXPECT_EQ(r, L"abcd");
    std::wstring untouched = text;
    gui::RemoveCStyleLineFeed(untouched);
    EXPECT_EQ(untouched, text);
    gui::RemoveCStyleLineFeed(c);
    EXPECT_EQ(c, L"abcd");
}

TEST(GuiUtility, TokenSplittingAndSpaceRemoval)
{
    char line[32] = "size=12";
    char token[16];
    // The part before the separator goes to the token, and the line itself is moved up to what
    // follows it.
    gui::ExtractTokenByLastChar(line, token, sizeof token, "=");
    EXPECT_STREQ(token, "size");
    EXPECT_STREQ(line, "12");
    char again[32] = "size=12";
    // Room for two characters and the terminator, so the token is cut to "si".
    char small[3];
    gui::ExtractTokenByLastChar(again, small, sizeof small, "=");
    EXPECT_STREQ(small, "si");
    // Without a separator the token gets the whole line and the line stays as it was.
    char none[32] = "novalue";
    gui::ExtractTokenByLastChar(none, token, sizeof token, "=");
    EXPECT_STREQ(token, "novalue");
    EXPECT_STREQ(none, "novalue");
    char spaced[32] = " a b\t\nc\r";
    gui::RemoveSpaceForSelfBuffer(spaced);
    EXPECT_STREQ(spaced, "abc");
}

TEST(GuiUtility, WideFormatRewritesStringAndCharacterConversions)
{
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    // Flags and widths stay in place, a double percent and a lone one at the end pass through, and
    // conversions already marked as wide do not get a second l.
    const Case cases[] = {
        {L"%s", L"%ls"},
        {L"%S", L"%ls"},
        {L"%c", L"%lc"},
        {L"%-8s|%5.2f", L"%-8ls|%5.2f"},
        {L"100%% %d", L"100%% %d"},
        {L"%ls %lc", L"%ls %lc"},
        {L"tail %", L"tail %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::ToWideFormat(c.in), c.out) << c.in;
    wchar_t printed[64];
    // In standard C a plain %s takes narrow text even here, so wide arguments need the rewritten
    // format.
    std::swprintf(printed, 64, gui::ToWideFormat(L"%s=%c").c_str(), L"nivel", L'7');
    EXPECT_STREQ(printed, L"nivel=7");
}

TEST(GuiUtility, StringConverterPassesTextThrough)
{
    gui::CStringLocalConverter::CreateInstance();
    auto* converter = gui::CStringLocalConverter::GetInstance()->GetConverter(0);
    ASSERT_NE(converter, nullptr);
    // Filled with x so that a missing terminator would show after the four copied characters.
    wchar_t out[16] = L"xxxxxxxx";
    converter->LocalStringCovert(out, L"hola");
    EXPECT_STREQ(out, L"hola");
    // A null output must be accepted without a write.
    converter->LocalStringCovert(nullptr, L"hola");
    gui::CStringLocalConverter::DestroyInstance();
    EXPECT_EQ(gui::CStringLocalConverter::GetInstance(), nullptr);
}
} // namespace

#include "gui/core/CGlobalComponent.h"

namespace {
TEST(GuiGlobalComponent, WithoutAPageThereIsNoTooltip)
{
    gui::CGlobalComponent* global = gui::CGlobalComponent::GetInstance();
    EXPECT_EQ(global, gui::CGlobalComponent::GetInstance());
    EXPECT_FALSE(global->CreateComponent("a.rsr", "a.srf", "a.frm", nullptr, nullptr, nullptr, nullptr));
    global->SetToolTip("tooltipcomponent");
    EXPECT_EQ(global->GetToolTip(), nullptr);
    // Deleting is allowed although nothing was created.
    global->DeleteComponent();
    EXPECT_EQ(global->GetToolTip(), nullptr);
}
} // namespace
