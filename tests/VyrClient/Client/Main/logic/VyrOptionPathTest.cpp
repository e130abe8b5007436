// Option-file paths: server names stay one folder each, whatever they hold.
#include "VyrClient/Client/Main/logic/VyrOptionPath.h"

#include <gtest/gtest.h>

namespace {

// Pins down how names become parts of option-file paths and how those parts are joined for an
// option group. A name is narrowed to single bytes before the encoding is judged, so a wide
// character whose low byte is a separator is caught too. A name that leaves no text gives an empty
// result, and a path that needs such a name is refused.
TEST(OptionPathTest, NamesThatCouldLeaveTheirFolderAreEncoded)
{
    const struct {
        std::wstring name;
        const char* part;
    } cases[] = {
        {L"Jugador", "Jugador"},
        {L"..", "%2E%2E"},
        {L".", "%2E"},
        {L"a..b", "a..b"},
        {L"a/b", "a%2Fb"},
        {L"a\\b", "a%5Cb"},
        {L"c:x", "c%3Ax"},
        {L"50%", "50%25"},
        {L"a*b?", "a%2Ab%3F"},
        {std::wstring(L"a") + wchar_t(0x012F) + L"b", "a%2Fb"}, // U+012F narrows to a slash
        {std::wstring(L"a") + wchar_t(0x015C), "a%5C"},         // narrows to '\'
        {std::wstring(L"a") + wchar_t(0x0100) + L"b", "a"},     // narrows to NUL
        {std::wstring(L"\u012E\u012E"), "%2E%2E"},              // narrows to ".."
    };
    for (const auto& c : cases) {
        const auto part = Logic_OptionPathPart(c.name.c_str());
        // Stops here on an empty result, because the next checks dereference it.
        ASSERT_TRUE(part) << c.part;
        EXPECT_EQ(*part, c.part);
        EXPECT_EQ(part->find('/'), std::string::npos);
        EXPECT_EQ(part->find('\\'), std::string::npos);
    }
    EXPECT_FALSE(Logic_OptionPathPart(nullptr));
    EXPECT_FALSE(Logic_OptionPathPart(L""));
    // The wide text is not empty, but U+0100 narrows to NUL, so emptiness must be judged after
    // narrowing.
    EXPECT_FALSE(Logic_OptionPathPart(std::wstring(1, wchar_t(0x0100)).c_str()));
    EXPECT_EQ(Logic_OptionPathPart(std::wstring(200, L'x').c_str())->size(), 127u);
}

TEST(OptionPathTest, EachGroupHasItsFoldersAndFile)
{
    EXPECT_EQ(*Logic_OptionFilePath(VYR_OPTION_SYSTEM, nullptr, nullptr, nullptr), ".\\user\\SystemEnv.txt");
    EXPECT_EQ(*Logic_OptionFilePath(VYR_OPTION_ACCOUNT, L"cuenta", nullptr, nullptr), ".\\user\\cuenta\\Account.opt");
    EXPECT_EQ(*Logic_OptionFilePath(VYR_OPTION_GAME, L"cuenta", nullptr, nullptr), ".\\user\\cuenta\\GameEnv.txt");
    // Only the slash of "../x" is encoded: dots are escaped when they are the whole part, not
    // inside a longer one.
    EXPECT_EQ(*Logic_OptionFilePath(VYR_OPTION_CHARACTER, L"cuenta", L"Granja", L"../x"),
              ".\\user\\cuenta\\Granja\\..%2Fx\\CharacterEnv.txt");
    EXPECT_FALSE(Logic_OptionFilePath(VYR_OPTION_QUEST, L"cuenta", L"Granja", nullptr));
    EXPECT_FALSE(Logic_OptionFilePath(VYR_OPTION_ACCOUNT, L"", nullptr, nullptr));
    EXPECT_FALSE(Logic_OptionFilePath(9, L"cuenta", nullptr, nullptr));
}

} // namespace
