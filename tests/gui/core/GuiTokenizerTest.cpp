// GUI script tokenizing: words, operators, quoted strings, comments, lines,
// the look-ahead, and the pack loader hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CComponentTokenizerW.h"
#include "tests/support/TempFolder.h"

namespace {

// Feeds script text to the narrow and wide tokenizers and compares the token stream, the
// look-ahead offsets and the reported truncation. Tokens drains a whole tokenizer, while tests
// concerned with peeking, offsets or cut streams drive one directly. The last narrow test reads
// from disk and then through PackLoader, which answers from g_packText and g_packHas. The hook is
// global, so those two variables must be set before a tokenizer is constructed and the hook
// unlinked afterwards.
std::vector<std::string> Tokens(const std::string& text)
{
    gui::CComponentTokenizer tokenizer(gui::CComponentTokenizer::TEXT_IN_MEMORY, text.data(), text.size());
    std::vector<std::string> tokens;
    // The count ends the loop, not an empty token: a quoted "" is a real token, and peeking past
    // the end also returns an empty string.
    while (tokenizer.GetTokenCount() > 0) {
        tokens.push_back(tokenizer.PeekNextToken());
        tokenizer.PopToPeek();
    }
    return tokens;
}

using List = std::vector<std::string>;

std::string g_packText;
// When false, PackLoader leaves both outputs untouched, which the tokenizer has to take as a
// missing script.
bool g_packHas = true;
void PackLoader(const char* file, void** data, unsigned int* size)
{
    if (!g_packHas)
        return;
    // No terminating null is added, so the size alone marks the end: "a b" gives 3 bytes. The
    // loader keeps no pointer to the buffer.
    char* buffer = new char[g_packText.size()];
    std::memcpy(buffer, g_packText.data(), g_packText.size());
    *data = buffer;
    *size = unsigned(g_packText.size());
}

TEST(GuiTokenizer, AFolderWhereAScriptShouldBeIsNoScript)
{
    TempFolder folder("vyr_tokenizer_");
    // The folder carries the script's own name, since on some platforms opening a directory for
    // reading succeeds and a failed open cannot be relied on.
    std::filesystem::create_directories("gui/skill/HFI_SKILL.scr");
    gui::CComponentTokenizer tokens("gui\\skill\\HFI_SKILL.scr", true);
    EXPECT_FALSE(tokens.IsSuccess());
    EXPECT_EQ(tokens.GetTokenCount(), 0u);
}

} // namespace

TEST(GuiTokenizer, Splitting)
{
    // A minus is its own token, so x=-5; gives five and the sign is left to the reader of the
    // tokens. Dots and backslashes stay inside a word but a slash splits it, which is why
    // gui\a.rsr is one token and gui/a.rsr three. Inside quotes a doubled quote becomes one; a
    // quote in the middle of a word is an ordinary character.
    const struct {
        const char* text;
        List tokens;
    } cases[] = {
        {"", {}},
        {"  \n\t# only a comment\n// and another\n", {}},
        {"x=-5;", {"x", "=", "-", "5", ";"}},
        {"w = 1.5;", {"w", "=", "1.5", ";"}},
        {"file = a.png;", {"file", "=", "a.png", ";"}},
        {"p = gui\\a.rsr;", {"p", "=", "gui\\a.rsr", ";"}},
        {"p = gui/a.rsr;", {"p", "=", "gui", "/", "a.rsr", ";"}},
        {"word#comment here\nnext", {"word", "next"}},
        {"word//comment\nnext", {"word", "next"}},
        {"a / b", {"a", "/", "b"}},
        {"t = \"say \"\"hi\"\"\";", {"t", "=", "say \"hi\"", ";"}},
        {"t = \"\";", {"t", "=", "", ";"}},
        {"t = \"a;b{c}\";", {"t", "=", "a;b{c}", ";"}},
        {"ab\"cd", {"ab\"cd"}},
        {"(1+2)*3", {"(", "1", "+", "2", ")", "*", "3"}},
        {"a<b>c,d", {"a", "<", "b", ">", "c", ",", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
    // The explicit length keeps the text from ending at the null. Here the null separates words
    // and gives no token of its own.
    EXPECT_EQ(Tokens(std::string("a\0b", 3)), (List{"a", "b"}));
}

TEST(GuiTokenizer, UnclosedOrOverlongQuoteEndsTheStreamAndSaysWhy)
{
    // The six tokens are a = 1 ; b = and nothing after the open quote is returned, not even the
    // third line. The reported line counts from zero and is where the quote opened.
    const std::string unclosed = "a = 1;\nb = \"never closed;\nc = 2;";
    gui::CComponentTokenizer first(gui::CComponentTokenizer::TEXT_IN_MEMORY, unclosed.data(), unclosed.size());
    // Truncation does not clear the success flag, so a caller that cares must ask for both.
    EXPECT_TRUE(first.IsSuccess());
    EXPECT_EQ(first.GetTokenCount(), 6u);
    EXPECT_EQ(first.GetTruncation(), gui::CComponentTokenizer::TRUNCATION_UNCLOSED_QUOTE);
    EXPECT_EQ(first.GetTruncationLine(), 1);

    // 1023 characters is the longest quoted string accepted.
    const std::string fits = "t = \"" + std::string(1023, 'x') + "\";";
    gui::CComponentTokenizer ok(gui::CComponentTokenizer::TEXT_IN_MEMORY, fits.data(), fits.size());
    EXPECT_EQ(ok.GetTruncation(), gui::CComponentTokenizer::TRUNCATION_NONE);
    EXPECT_EQ(ok.GetTokenCount(), 4u);

    // One character more and the string is dropped, not shortened: t and = remain, and the closing
    // semicolon is lost too.
    const std::string tooLong = "t = \"" + std::string(1024, 'x') + "\";";
    gui::CComponentTokenizer cut(gui::CComponentTokenizer::TEXT_IN_MEMORY, tooLong.data(), tooLong.size());
    EXPECT_EQ(cut.GetTruncation(), gui::CComponentTokenizer::TRUNCATION_LONG_QUOTE);
    EXPECT_EQ(cut.GetTokenCount(), 2u);
}

TEST(GuiTokenizer, LinesAndOffsets)
{
    // A word's offset is its first character. The closing quote sits at 6, so the string reports
    // 7; the comment and the two spaces put b at 14.
    const std::string text = "a \"x\ny\"\n# c\n  b";
    gui::CComponentTokenizer tokenizer(gui::CComponentTokenizer::TEXT_IN_MEMORY, text.data(), text.size());
    int offset = -1;
    EXPECT_EQ(tokenizer.PeekNextToken(&offset), "a");
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(tokenizer.PeekNextToken(&offset), "x\ny");
    EXPECT_EQ(offset, 7) << "a quoted string's offset is after its closing quote";
    EXPECT_EQ(tokenizer.PeekNextToken(&offset), "b");
    EXPECT_EQ(offset, 14);
    offset = -1;
    EXPECT_EQ(tokenizer.PeekNextToken(&offset), "");
    EXPECT_EQ(offset, -1);
}

TEST(GuiTokenizer, PeekAndPop)
{
    const std::string text = "a b c";
    gui::CComponentTokenizer tokenizer(gui::CComponentTokenizer::TEXT_IN_MEMORY, text.data(), text.size());
    // With nothing peeked there is nothing to pop, so all three tokens stay.
    tokenizer.PopToPeek();
    EXPECT_EQ(tokenizer.GetTokenCount(), 3u);
    tokenizer.PeekNextToken();
    tokenizer.PeekNextToken();
    // One pop drops everything peeked so far, here a and b.
    tokenizer.PopToPeek();
    EXPECT_EQ(tokenizer.PeekNextToken(), "c");
}

TEST(GuiTokenizer, Operators)
{
    for (char c : std::string(",=();{}<+-*/>"))
        EXPECT_TRUE(gui::CComponentTokenizer::IsOperator(c)) << c;
    // Tested apart from the loop because a string built from a literal stops at its null.
    EXPECT_TRUE(gui::CComponentTokenizer::IsOperator('\0'));
    for (char c : std::string(".\"#a "))
        EXPECT_FALSE(gui::CComponentTokenizer::IsOperator(c)) << c;
}

TEST(GuiTokenizer, FilesAndThePackHook)
{
    TempFolder folder("vyr_tokenizer_");
    WriteTextFile("gui/Screen.frm", "dialog {\n}\n");
    gui::CComponentTokenizer fromFile("gui\\Screen.frm", true);
    EXPECT_TRUE(fromFile.IsSuccess());
    // The three tokens are dialog, { and }. The backslash in the requested path has to find a file
    // written with a slash.
    EXPECT_EQ(fromFile.GetTokenCount(), 3u);
    gui::CComponentTokenizer missing("gui\\Absent.frm", true);
    EXPECT_FALSE(missing.IsSuccess());

    g_packText = "a b";
    gui::LinkGuiScriptLoad(&PackLoader);
    g_packHas = true;
    // The name does not matter because PackLoader ignores its file argument.
    gui::CComponentTokenizer packed("anything", true);
    EXPECT_TRUE(packed.IsSuccess());
    EXPECT_EQ(packed.GetTokenCount(), 2u);
    g_packHas = false;
    // Screen.frm still exists on disk, so this shows that a linked hook is not followed by a
    // search of the folders.
    gui::CComponentTokenizer notInPack("gui\\Screen.frm", true);
    EXPECT_FALSE(notInPack.IsSuccess()) << "a script missing from the packs is missing, not empty";
    // A false second argument skips the hook and reads the disk.
    gui::CComponentTokenizer bypass("gui\\Screen.frm", false);
    EXPECT_TRUE(bypass.IsSuccess());
    // Left linked, the hook would also answer tokenizers built by later tests in the same process.
    gui::UnLinkGuiScriptLoad();
}

TEST(GuiTokenizerW, SameRulesOverWideText)
{
    const std::wstring text = L"align = \"le\"\"ft\" # note\nsize=-3 caf\u00E9";
    gui::CComponentTokenizerW tokenizer(text.c_str(), int(text.size()));
    std::vector<std::wstring> tokens;
    while (tokenizer.GetTokenCount() > 0) {
        tokens.push_back(tokenizer.PeekNextToken());
        tokenizer.PopToPeek();
    }
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"align", L"=", L"le\"ft", L"size", L"=", L"-", L"3", L"caf\u00E9"}));
    EXPECT_TRUE(tokenizer.IsSuccess());
    EXPECT_FALSE(tokenizer.IsTruncated());
}

TEST(GuiTokenizerW, LengthAndNulLimitTheCopy)
{
    const wchar_t text[] = L"one two three";
    // Seven characters cover "one two", and the rest is not read.
    gui::CComponentTokenizerW shorter(text, 7);
    EXPECT_EQ(shorter.GetTokenCount(), 2u);
    // A null before the given length ends wide text, so c is lost; narrow text treats it as a
    // separator and goes on.
    const wchar_t withNul[] = {L'a', L' ', L'b', L'\0', L'c', L'\0'};
    gui::CComponentTokenizerW stopped(withNul, 5);
    EXPECT_EQ(stopped.GetTokenCount(), 2u);
    gui::CComponentTokenizerW unclosed(L"x \"open", 7);
    EXPECT_TRUE(unclosed.IsTruncated());
    EXPECT_EQ(unclosed.GetTokenCount(), 1u);
}
