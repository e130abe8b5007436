// Path normalising, pack keys, wildcards and letter-case resolution on a real tree.
#include "port/basics/VyrFs.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {
// Checks the path helpers with tables of inputs and wanted results, then letter-case resolution on
// real folders. Par holds one row for the two text conversions, and a failing row prints its
// input. The resolution tests use relative names inside a TempFolder and need a file system that
// tells letter case apart.
struct Par {
    const char* input;
    const char* wanted;
};

TEST(VyrFs, NormaliseCollapsesSeparatorRunsAndKeepsTheRest)
{
    // A run of mixed separators becomes one slash, except at the start, where two or more become
    // two: three backslashes before x give "//x". A trailing separator stays, and ".." is not
    // resolved.
    const Par caseRows[] = {
        {"a\\b/c", "a/b/c"},
        {"a\\/\\b", "a/b"},
        {"dir\\/\\\\", "dir/"},
        {"\\\\\\x", "//x"},
        {"\\\\server\\share", "//server/share"},
        {".\\Language\\Local_Data.DAT", "./Language/Local_Data.DAT"},
        {"C:\\Data\\..\\x", "C:/Data/../x"},
        {"", ""},
        {"\\", "/"},
    };
    for (const Par& c : caseRows)
        EXPECT_EQ(vyr_fs::Normalizar(c.input), c.wanted) << c.input;
}

TEST(VyrFs, PackKeyLowersAsciiAndUsesBackslashes)
{
    // Unlike Normalizar, the key keeps doubled separators: "a//B" gives two backslashes. Bytes
    // outside ASCII pass unchanged, so a capital accented letter stays capital.
    const Par caseRows[] = {
        {"Texture/Char/A.DDS", "texture\\char\\a.dds"},
        {".\\GUI\\x.rsr", ".\\gui\\x.rsr"},
        {"a//B", "a\\\\b"},
        {"\xC3\x89t\xC3\xA9.TXT", "\xC3\x89t\xC3\xA9.txt"},
    };
    for (const Par& c : caseRows)
        EXPECT_EQ(vyr_fs::PackKey(c.input), c.wanted) << c.input;
}

TEST(VyrFs, MatchesWildcardFollowsWindowsWildcards)
{
    struct Row {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The pattern must cover the whole name, so "*.dat" refuses "x.dat.bak". For "*a*b" on
    // "xaybzb" the second star has to reach past the first b to end on the last one.
    const Row caseRows[] = {
        {"*.TXT", "readme.txt", true},
        {"a?c", "ABC", true},
        {"a?c", "abbc", false},
        {"*.*", "sin_punto", true},
        {"*.*", "", true},
        {"*", "", true},
        {"**", "", true},
        {"a*", "", false},
        {"", "", true},
        {"", "a", false},
        {"*a*b", "xaybzb", true},
        {"*a*b", "xaybzc", false},
        {"*.dat", "x.dat.bak", false},
        {"*.bak", "x.dat.bak", true},
        {"abc", "abcd", false},
    };
    for (const Row& c : caseRows)
        EXPECT_EQ(vyr_fs::CoincideComodin(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(VyrFs, ExactAndInsensitiveResolutionOnARealTree)
{
    TempFolder tmp;
    TempFolder::Write("language/local_data.dat", "x");
    TempFolder::Write("Gui/MiXed.Rsr", "y");

    EXPECT_TRUE(vyr_fs::ExisteExacta("language/local_data.dat"));
    EXPECT_TRUE(vyr_fs::ExisteExacta(".\\language\\local_data.dat"));
    EXPECT_FALSE(vyr_fs::ExisteExacta("Language/local_data.dat"));
    EXPECT_FALSE(vyr_fs::ExisteExacta("language/nothing.dat"));
    EXPECT_TRUE(vyr_fs::ExisteExacta((tmp.Path() / "Gui/MiXed.Rsr").string()));

    std::string out = "untouched";
    ASSERT_TRUE(vyr_fs::ResolverInsensible(".\\Language\\Local_Data.DAT", out));
    EXPECT_EQ(out, "./language/local_data.dat");
    ASSERT_TRUE(vyr_fs::ResolverInsensible("gui\\mixed.RSR", out));
    EXPECT_EQ(out, "Gui/MiXed.Rsr");
    // Each part is matched on its own and ".." is kept as written.
    ASSERT_TRUE(vyr_fs::ResolverInsensible("GUI/../LANGUAGE", out));
    EXPECT_EQ(out, "Gui/../language");

    // A failed lookup must leave the caller's string alone, so a known value is put back first.
    out = "untouched";
    EXPECT_FALSE(vyr_fs::ResolverInsensible("language\\missing.dat", out));
    EXPECT_EQ(out, "untouched");
}

TEST(VyrFs, ExactSpellingWinsOverAnotherCase)
{
    TempFolder tmp;
    TempFolder::Write("Dir/a.txt", "upper");
    TempFolder::Write("dir/a.txt", "lower");
    std::string out;
    // Both folders fit when case is ignored; the exact one is taken, and just the file name
    // changes case.
    ASSERT_TRUE(vyr_fs::ResolverInsensible("Dir/A.TXT", out));
    EXPECT_EQ(out, "Dir/a.txt");
    ASSERT_TRUE(vyr_fs::ResolverInsensible("dir/A.TXT", out));
    EXPECT_EQ(out, "dir/a.txt");
}
} // namespace
