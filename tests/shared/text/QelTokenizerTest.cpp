// Both tokenizers: words, operators, strings, remarks, lines, loading from
// files and loaders, and strings that are cut off.
#include "shared/text/QelTokenizer.h"
#include "shared/text/QelTokenizerW.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
// Collects tokens until a peek leaves pos at -1. The position marks the end rather than an empty
// token, so a quoted empty string would not stop the loop. Each peek moves the peek point forward,
// so a tokenizer can be drained this way once.
template <class T>
std::vector<typename T::String> All(T& tok)
{
    std::vector<typename T::String> out;
    for (;;) {
        int pos = -1;
        typename T::String t = tok.PeekNextToken(&pos);
        if (pos < 0)
            break;
        out.push_back(t);
    }
    return out;
}

typedef std::vector<std::string> Tokens;

TEST(QelTokenizer, WordOperatorStringAndRemark)
{
    // Inside a string a doubled quote stands for one quote. Of the three quotes that end it, the
    // first two give the quote after adios and the third closes the string.
    CQelTokenizer tok("nombre = \"dice \"\"hola\"\" y \"\"adios\"\"\" # remark \"x\"\n");
    EXPECT_TRUE(tok.IsSuccess());
    EXPECT_EQ(All(tok), (Tokens{"nombre", "=", "dice \"hola\" y \"adios\""}));
}

TEST(QelTokenizer, SlashesAndHashInsideWords)
{
    struct Row {
        const char* content;
        Tokens tokens;
    };
    // A single slash is an operator of its own, while two slashes or a hash end the word and skip
    // the rest of the line without a token. A quote met inside a word opens no string and stays
    // part of the word.
    const Row caseRows[] = {
        {"word//rest of line\nnext", {"word", "next"}},
        {"a/b", {"a", "/", "b"}},
        {"word#remark here\nnext", {"word", "next"}},
        {"f(x,y);{a<b>c}+-*", {"f", "(", "x", ",", "y", ")", ";", "{", "a", "<", "b", ">", "c", "}", "+", "-", "*"}},
        {"say\"quoted\"", {"say\"quoted\""}},
        {"// only a remark", {}},
        {"", {}},
    };
    for (const Row& c : caseRows) {
        CQelTokenizer tok(c.content);
        EXPECT_EQ(All(tok), c.tokens) << c.content;
        EXPECT_TRUE(tok.IsSuccess()) << c.content;
    }
}

TEST(QelTokenizer, LinesAndPositions)
{
    CQelTokenizer tok("uno\r\ndos\n\ncuatro \"s\"");
    struct Expected {
        const char* content;
        int pos;
        int line;
    };
    // A word reports the offset of its first character, but a string the offset just past its
    // closing quote: the quote opens at 17, s is at 18, the closing quote at 19, so the position
    // is 20. Lines count from zero, and the \r\n pair counts as one line end.
    const Expected wantedList[] = {{"uno", 0, 0}, {"dos", 5, 1}, {"cuatro", 10, 3}, {"s", 20, 3}};
    for (const Expected& e : wantedList) {
        int pos = -1, line = -1;
        EXPECT_EQ(tok.PeekNextToken(&pos, &line), e.content);
        EXPECT_EQ(pos, e.pos) << e.content;
        EXPECT_EQ(line, e.line) << e.content;
    }
    // At the end the position is left untouched, which All relies on to stop.
    int pos = -7;
    EXPECT_EQ(tok.PeekNextToken(&pos), "");
    EXPECT_EQ(pos, -7);
}

TEST(QelTokenizer, PeekAndPop)
{
    // Successive peeks walk forward without a pop. PopToPeek then takes everything peeked so far,
    // so after a, b and c the next peek gives d. Popping at the end is harmless and may be
    // repeated.
    CQelTokenizer tok("a b c d");
    EXPECT_EQ(tok.PeekNextToken(), "a");
    EXPECT_EQ(tok.PeekNextToken(), "b");
    EXPECT_EQ(tok.PeekNextToken(), "c");
    tok.PopToPeek();
    EXPECT_EQ(tok.PeekNextToken(), "d");
    tok.PopToPeek();
    EXPECT_EQ(tok.PeekNextToken(), "");
    tok.PopToPeek();
    EXPECT_EQ(tok.PeekNextToken(), "");
}

TEST(QelTokenizer, CutStringsAreReportedAndClearSuccess)
{
    struct Row {
        std::string content;
        Tokens before;
    };
    // A string may hold 1023 characters, counted after doubled quotes are reduced. 1024 x's are
    // too many, while 1022 x's and one doubled quote are 1024 characters in the source but 1023
    // once reduced.
    const Row caseRows[] = {
        {"antes \"sin cerrar", {"antes"}},
        {"antes \"", {"antes"}},
        {"antes \"" + std::string(1024, 'x') + "\" despues", {"antes"}},
        {"antes \"" + std::string(1022, 'x') + "\"\"\" despues", {"antes"}}, // 1023 after reducing: fits
    };
    for (std::size_t i = 0; i < std::size(caseRows); ++i) {
        TempFolder tmp; // reports go to the debug stream and its log file
        // Capturing around the constructor alone is enough because the whole text is tokenized
        // there, so the report is already printed when it returns.
        testing::internal::CaptureStdout();
        CQelTokenizer tok(caseRows[i].content.c_str());
        const std::string report = testing::internal::GetCapturedStdout();
        const Tokens tokens = All(tok);
        // The row that fits yields three tokens, antes, the string and despues, so it is checked
        // by itself and its before list is not compared.
        if (i == 3) {
            EXPECT_TRUE(tok.IsSuccess());
            ASSERT_EQ(tokens.size(), 3u);
            EXPECT_EQ(tokens[1], std::string(1022, 'x') + "\"");
            EXPECT_EQ(report, "");
            continue;
        }
        EXPECT_FALSE(tok.IsSuccess()) << i;
        // Tokenizing ends at the cut string: neither its partial text nor the word despues after
        // it comes out.
        EXPECT_EQ(tokens, caseRows[i].before) << i;
        EXPECT_NE(report.find("[WARNING] "), std::string::npos) << i;
        EXPECT_NE(report.find("line 0"), std::string::npos) << report;
    }
}

TEST(QelTokenizer, LoadsFilesThroughTheWindowsPathLayer)
{
    TempFolder tmp;
    TempFolder::Write("script/alarm.txt", "clave = \"valor\"\n");
    // The backslashes and the different letter case must still find script/alarm.txt. A null
    // loader makes the tokenizer read the file itself.
    CQelTokenizer tok(".\\Script\\Alarm.TXT", nullptr);
    EXPECT_TRUE(tok.IsSuccess());
    EXPECT_EQ(All(tok), (Tokens{"clave", "=", "valor"}));

    CQelTokenizer missing("nothing.txt", nullptr);
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.PeekNextToken(), "");
}

// For another path it returns with data and length untouched, and the tokenizer must take that as
// a failed load. The nine bytes it hands over have no terminator, so the reader must go by the
// length. The buffer comes from new[] and passes to the tokenizer, as nothing here keeps a pointer
// to it.
void PackLoader(const char* path, void** data, int* length)
{
    if (std::strcmp(path, "pack\\x.txt") != 0)
        return;
    const char text[] = "from pack";
    char* buf = new char[sizeof text - 1];
    std::memcpy(buf, text, sizeof text - 1);
    *data = buf;
    *length = static_cast<int>(sizeof text - 1);
}

TEST(QelTokenizer, LoadsThroughALoaderCallback)
{
    CQelTokenizer tok("pack\\x.txt", PackLoader);
    EXPECT_TRUE(tok.IsSuccess());
    EXPECT_EQ(All(tok), (Tokens{"from", "pack"}));
    CQelTokenizer none("pack\\y.txt", PackLoader);
    EXPECT_FALSE(none.IsSuccess());

    CQelTokenizerW wide("pack\\x.txt", PackLoader);
    EXPECT_TRUE(wide.IsSuccess());
    EXPECT_EQ(All(wide), (std::vector<std::wstring>{L"from", L"pack"}));
}

TEST(QelTokenizerW, DecodesUtf16WithAByteOrderMark)
{
    TempFolder tmp;
    // FF FE marks little-endian UTF-16, 41 00 is A, and 3D D8 00 DE is the pair D83D DE00, joined
    // into U+1F600. The length 8 is passed because the text contains zero bytes.
    TempFolder::Write("w.txt", std::string("\xFF\xFE\x41\x00\x3D\xD8\x00\xDE", 8));
    CQelTokenizerW tok("w.txt", nullptr);
    ASSERT_TRUE(tok.IsSuccess());
    const std::vector<std::wstring> tokens = All(tok);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], std::wstring({L'A', static_cast<wchar_t>(0x1F600)}));
}

TEST(QelTokenizerW, DecodesUtf8AndKeepsTheSameRules)
{
    TempFolder tmp;
    // With no byte order mark the file is read as UTF-8. The stray E2 before the blank is kept as
    // U+00E2 and forms a word of its own instead of failing the load.
    TempFolder::Write("u.txt", "t\xC3\xADtulo = \"\xE2\x82\xAC \"\"x\"\"\" // nota\n\xE2 fin");
    CQelTokenizerW tok("u.txt", nullptr);
    ASSERT_TRUE(tok.IsSuccess());
    EXPECT_EQ(All(tok), (std::vector<std::wstring>{L"t\u00EDtulo", L"=", L"\u20AC \"x\"", L"\u00E2", L"fin"}));

    // The capture only keeps the report of the unclosed string out of the test output; its text is
    // not checked.
    testing::internal::CaptureStdout();
    CQelTokenizerW text(L"a \"b");
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(text.IsSuccess());
    EXPECT_EQ(All(text), (std::vector<std::wstring>{L"a"}));
}
} // namespace
