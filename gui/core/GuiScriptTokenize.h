// The splitting rules shared by the narrow and the wide GUI script
// tokenizers: blanks, "#" and "//" comments, one-character operators,
// quoted strings with doubled quotes, and words.
#pragma once

#include <deque>
#include <string>

namespace gui {
// Why a token stream ended before the end of its text.
enum EGuiTokenTruncation {
    GUI_TOKENS_COMPLETE = 0,
    GUI_TOKENS_UNCLOSED_QUOTE = 1,
    GUI_TOKENS_LONG_QUOTE = 2,
};

constexpr int kGuiMaxQuoted = 1023;

template <typename Char>
bool IsGuiScriptOperator(Char c)
{
    switch (c) {
    case ',':
    case '=':
    case '(':
    case ')':
    case ';':
    case '{':
    case '}':
    case '<':
    case '+':
    case '-':
    case '*':
    case '/':
    case '>':
    case '\0': return true;
    default: return false;
    }
}

template <typename Token, typename Char>
EGuiTokenTruncation TokenizeGuiScript(const Char* text, int size, std::deque<Token>& tokens, bool& comment,
                                      int& truncationLine)
{
    auto blank = [](Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    int line = 0;
    int i = 0;
    while (i < size) {
        while (i < size) {
            const Char c = text[i];
            if (comment) {
                if (c == '\n') {
                    comment = false;
                    ++line;
                }
                ++i;
                continue;
            }
            if (c == '#' || (c == '/' && i + 1 < size && text[i + 1] == '/')) {
                comment = true;
                ++i;
                continue;
            }
            if (!blank(c))
                break;
            if (c == '\n')
                ++line;
            ++i;
        }
        if (i >= size)
            break;
        const Char c = text[i];
        if (IsGuiScriptOperator(c)) {
            tokens.push_back({std::basic_string<Char>(1, c), i, line});
            ++i;
            continue;
        }
        if (c == '"') {
            std::basic_string<Char> quoted;
            int j = i + 1;
            bool closed = false;
            for (; j < size; ++j) {
                if (text[j] != '"') {
                    quoted.push_back(text[j]);
                    continue;
                }
                if (j + 1 < size && text[j + 1] == '"') {
                    quoted.push_back('"');
                    ++j;
                    continue;
                }
                closed = true;
                break;
            }
            if (quoted.size() > size_t(kGuiMaxQuoted) || !closed) {
                truncationLine = line;
                return quoted.size() > size_t(kGuiMaxQuoted) ? GUI_TOKENS_LONG_QUOTE : GUI_TOKENS_UNCLOSED_QUOTE;
            }
            const size_t nul = quoted.find(Char(0));
            if (nul != std::basic_string<Char>::npos)
                quoted.resize(nul);
            tokens.push_back({std::move(quoted), j + 1, line});
            i = j + 1;
            continue;
        }
        const int start = i;
        while (i < size && !blank(text[i]) && !IsGuiScriptOperator(text[i]) && text[i] != '#')
            ++i;
        tokens.push_back({std::basic_string<Char>(text + start, size_t(i - start)), start, line});
    }
    return GUI_TOKENS_COMPLETE;
}
} // namespace gui
