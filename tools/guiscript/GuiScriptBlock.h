// One block of a GUI script being written: its type word, its name (empty
// for a generated one), its option statements and its child blocks.
#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace vyr_guiscript {

class GuiScriptBlock
{
public:
    GuiScriptBlock(std::string type, std::string name) : m_type(std::move(type)), m_name(std::move(name)) {}

    // A text value, written as a quoted string.
    GuiScriptBlock& Text(const std::string& option, const std::string& value);
    GuiScriptBlock& Number(const std::string& option, long value);
    // An expression written as it stands (for example "200 + 24").
    GuiScriptBlock& Expression(const std::string& option, const std::string& expression);
    GuiScriptBlock& Bool(const std::string& option, bool value);
    // An option statement without a value ("name;").
    GuiScriptBlock& Flag(const std::string& option);
    // Rectangle shorthand: x, y, width and height.
    GuiScriptBlock& Rect(long x, long y, long width, long height);
    GuiScriptBlock& Child(const std::string& type, const std::string& name = {});

    struct Statement {
        std::string option;
        std::string written;  // the value as it goes into the file, empty for a flag
        std::string expected; // the value the parser is expected to store
        bool hasValue = true;
    };

    const std::string& Type() const { return m_type; }
    const std::string& Name() const { return m_name; }
    const std::vector<Statement>& Statements() const { return m_statements; }
    const std::list<GuiScriptBlock>& Children() const { return m_children; }

private:
    std::string m_type;
    std::string m_name;
    std::vector<Statement> m_statements;
    std::list<GuiScriptBlock> m_children; // a list keeps references to children valid
};

// A quoted string of the scripts: quotes doubled inside.
std::string QuoteGuiText(const std::string& text);

} // namespace vyr_guiscript
