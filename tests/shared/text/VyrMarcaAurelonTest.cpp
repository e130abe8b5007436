// Brand rewrite of display texts: the same results as the brand expression on a
// table of cases, and long separator runs that the expression's stack cannot take.
#include "shared/text/VyrMarcaAurelon.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// The brand expression, as a reference for texts short enough for its recursion.
std::wstring MarkByExpression(const std::wstring& text)
{
    static const std::wregex pattern(
        L"[o\u00F3\u00D3]rbe[\\s\\-]*vyr[\\s\\-]*(?:online[\\s\\-]*)?global|vyr[\\s\\-]*global|\\bvyrg\\b",
        std::regex_constants::ECMAScript | std::regex_constants::icase);
    return std::regex_replace(text, pattern, L"VYR Aurelon");
}

TEST(VyrMarcaAurelon, AgreesWithTheBrandExpression)
{
    struct {
        std::wstring in, out;
    } cases[] = {
        {L"", L""},
        {L"g", L"g"},
        {L"Welcome", L"Welcome"},
        {L"VYR global", L"VYR Aurelon"},
        {L"vyr-Global!", L"VYR Aurelon!"},
        {L"Play VYRGLOBAL now", L"Play VYR Aurelon now"},
        {L"vyr  -  global", L"VYR Aurelon"},
        {L"vyr\t\n-global", L"VYR Aurelon"},
        {L"the VYRG team", L"the VYR Aurelon team"},
        {L"(vyrg)", L"(VYR Aurelon)"},
        {L"VYRG", L"VYR Aurelon"},
        {L"VYRGX", L"VYRGX"},
        {L"AVYRG", L"AVYRG"},
        {L"_vyrg", L"_vyrg"},
        {L"vyrg2", L"vyrg2"},
        {L"Orbe Vyr Global", L"VYR Aurelon"},
        {L"\u00D3rbe-vyr online global", L"VYR Aurelon"},
        {L"orbe vyr online-- global y mas", L"VYR Aurelon y mas"},
        {L"orbevyronlineglobal", L"VYR Aurelon"},
        {L"orbe vyr online", L"orbe vyr online"},
        {L"orbe vyr onlin global", L"orbe vyr onlin global"},
        {L"orbe vyr global, vyr global; vyrg.", L"VYR Aurelon, VYR Aurelon; VYR Aurelon."},
        {L"vyr vyr global", L"vyr VYR Aurelon"},
        {L"vyrglobal vyrg", L"VYR Aurelon VYR Aurelon"},
        {L"glow and rg only", L"glow and rg only"},
        {L"vyr - - gl", L"vyr - - gl"},
        {L"vyr gl\u00F3bal", L"vyr gl\u00F3bal"},
        {L"orbe vyr \u00F3nline global", L"orbe vyr \u00F3nline global"},
        {L"\u00F3rbe vyr glob\u00F3l", L"\u00F3rbe vyr glob\u00F3l"},
    };
    for (const auto& c : cases) {
        std::wstring text = c.in;
        VyrMarcaAurelon(text);
        EXPECT_EQ(text, c.out) << std::string(c.in.begin(), c.in.end());
        EXPECT_EQ(MarkByExpression(c.in), c.out) << std::string(c.in.begin(), c.in.end());
    }
}

// 40,000 blanks or hyphens in a row overflow an 8 MiB stack under the expression.
TEST(VyrMarcaAurelon, LongSeparatorRunsNeedNoStack)
{
    for (wchar_t separator : {L' ', L'-'}) {
        const std::wstring run(40000, separator);
        std::wstring joined = L"vyr" + run + L"global";
        VyrMarcaAurelon(joined);
        EXPECT_EQ(joined, L"VYR Aurelon");
        std::wstring unfinished = L"orbe" + run + L"vyr" + run + L"gl";
        const std::wstring before = unfinished;
        VyrMarcaAurelon(unfinished);
        EXPECT_EQ(unfinished, before);
    }
}

} // namespace
