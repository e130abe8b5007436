// Brand rewrite of display texts.
#include "shared/text/VyrMarcaAurelon.h"

#include <gtest/gtest.h>

namespace {

TEST(VyrMarcaAurelon, RewritesOldNames)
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
        {L"the VYRG team", L"the VYR Aurelon team"},
        {L"(vyrg)", L"(VYR Aurelon)"},
        {L"VYRGX", L"VYRGX"},
        {L"AVYRG", L"AVYRG"},
    };
    for (auto& c : cases) {
        std::wstring text = c.in;
        VyrMarcaAurelon(text);
        EXPECT_EQ(text, c.out);
    }
}

} // namespace
