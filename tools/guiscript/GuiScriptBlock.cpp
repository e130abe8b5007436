// Building blocks of a GUI script.
#include "tools/guiscript/GuiScriptBlock.h"

namespace vyr_guiscript {

// Collects a block's statements and children for GuiScriptWriter to print. Each statement keeps
// both the text that goes into the file and the value expected back from the parser, such as a
// quoted string and its bare content. The option methods return the block itself, so calls can be
// chained.
std::string QuoteGuiText(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

GuiScriptBlock& GuiScriptBlock::Text(const std::string& option, const std::string& value)
{
    m_statements.push_back({option, QuoteGuiText(value), value, true});
    return *this;
}

GuiScriptBlock& GuiScriptBlock::Number(const std::string& option, long value)
{
    const std::string text = std::to_string(value);
    // A negative number is the operator and the literal: the parser computes it.
    if (value < 0)
        m_statements.push_back({option, text, text + ".00", true});
    else
        m_statements.push_back({option, text, text, true});
    return *this;
}

// The expected value stays empty because the result is not computed here; GuiScriptWriter then
// leaves the option out of its entries.
GuiScriptBlock& GuiScriptBlock::Expression(const std::string& option, const std::string& expression)
{
    m_statements.push_back({option, expression, std::string(), true});
    return *this;
}

GuiScriptBlock& GuiScriptBlock::Bool(const std::string& option, bool value)
{
    const char* word = value ? "true" : "false";
    m_statements.push_back({option, word, word, true});
    return *this;
}

GuiScriptBlock& GuiScriptBlock::Flag(const std::string& option)
{
    m_statements.push_back({option, std::string(), std::string(), false});
    return *this;
}

GuiScriptBlock& GuiScriptBlock::Rect(long x, long y, long width, long height)
{
    return Number("x", x).Number("y", y).Number("width", width).Number("height", height);
}

// Returns the new child, not this block, so a chained call after it fills the child.
GuiScriptBlock& GuiScriptBlock::Child(const std::string& type, const std::string& name)
{
    m_children.emplace_back(type, name);
    return m_children.back();
}

} // namespace vyr_guiscript
