// Value evaluation and message formatting of the GUI script grammar.
#include "gui/core/CGuiBlockGrammar.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gui {
namespace {
bool IsArithmeticOperator(const std::string& token)
{
    return token.size() == 1 && std::string_view("()+-*/").find(token[0]) != std::string_view::npos;
}

bool IsNumberText(const std::string& token)
{
    for (char c : token)
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    return true;
}

std::string FormatNumber(float value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", double(value));
    return text;
}
} // namespace

std::string JoinTokens(const std::vector<std::string>& tokens)
{
    std::string joined;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i)
            joined += ' ';
        joined += tokens[i];
    }
    return joined;
}

std::string EvaluateExpression(const std::vector<std::string>& tokens)
{
    if (tokens.empty())
        return FormatNumber(0.0f);
    // Departure [lone-script-value-kept]: a value of one token is kept as written; the tokenizer has
    // already dropped its quotes, so a caption "100" would show 100.00 and an empty tooltip 0.00.
    if (tokens.size() == 1 && !IsArithmeticOperator(tokens[0]))
        return tokens[0];
    for (const std::string& token : tokens)
        if (!IsArithmeticOperator(token) && !IsNumberText(token))
            return JoinTokens(tokens);
    float accumulator = 0.0f;
    char pending = '+';
    for (const std::string& token : tokens) {
        if (token == "(" || token == ")")
            continue;
        if (IsArithmeticOperator(token)) {
            pending = token[0];
            continue;
        }
        // Read as a double and then narrowed: a direct float read rounds some values the other way.
        const float number = static_cast<float>(std::strtod(token.c_str(), nullptr));
        switch (pending) {
        case '+': accumulator += number; break;
        case '-': accumulator -= number; break;
        case '*': accumulator *= number; break;
        case '/': accumulator /= number; break;
        default: accumulator = number; break;
        }
        pending = 0;
    }
    return FormatNumber(accumulator);
}

std::string FormatGuiMessage(const std::string& format, const std::string& a, const std::string& b)
{
    // Only "%s" occurs in the messages; each takes the next argument.
    std::string out;
    int used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += used == 0 ? a : b;
            ++used;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}
} // namespace gui
