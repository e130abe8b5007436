// GUI script text, block by block, with the names the parser will give the
// unnamed ones (type word and a two-digit counter per type word).
#include "tools/guiscript/GuiScriptWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vyr_guiscript {

// Gathers top-level blocks, which callers fill through the returned references; the list keeps
// these valid as more blocks are added. Text and Entries both walk the blocks through Emit, so the
// script and the entries expected from it agree. Names and counters start afresh on each walk, so
// repeated calls give the same generated names. Write saves what Text returns.
GuiScriptBlock& GuiScriptWriter::Block(const std::string& type, const std::string& name)
{
    m_blocks.emplace_back(type, name);
    return m_blocks.back();
}

GuiScriptBlock& GuiScriptWriter::Resource(const std::string& name, const std::string& file)
{
    return Block("resource", name).Text("file", file);
}

// The name may hold subfolders, which are made too. A folder that cannot be made throws here,
// unlike in Write.
std::string GuiPagePath(const std::string& folder, const std::string& name)
{
    const std::filesystem::path file = std::filesystem::path(folder) / "gui" / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

GuiScriptBlock& GuiScriptWriter::Surface(const std::string& name, const std::string& resourceFile,
                                         const std::string& resourceName, long x, long y, long width, long height,
                                         Texels texels)
{
    GuiScriptBlock& block = Block("surface", name);
    block.Text("resource_file", resourceFile).Text("resource_name", resourceName).Rect(x, y, width, height);
    block.Number("color_red", 255).Number("color_green", 255).Number("color_blue", 255).Number("color_alpha", 255);
    block.Number("uv_left", texels.left).Number("uv_top", texels.top);
    block.Number("uv_right", texels.right).Number("uv_bottom", texels.bottom);
    return block.Number("blend", 0);
}

// Compares names as given, at the top level only: a generated name such as surface00 is not found,
// nor is a child's.
bool GuiScriptWriter::Holds(const std::string& name) const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(),
                       [&name](const GuiScriptBlock& block) { return block.Name() == name; });
}

GuiScriptBlock& GuiScriptWriter::ColourSurface(const std::string& name, long width, long height, int red, int green,
                                               int blue, int alpha)
{
    return Block("surface", name)
        .Rect(0, 0, width, height)
        .Number("color_red", red)
        .Number("color_green", green)
        .Number("color_blue", blue)
        .Number("color_alpha", alpha);
}

// The value goes out unquoted, ahead of the blocks, and does not appear in Entries.
void GuiScriptWriter::Style(const std::string& value)
{
    m_styles.push_back(value);
}

// Writes one block and, by recursion, its children. The counters and names are shared by the whole
// walk, so numbering and the check for duplicates run across all depths.
void GuiScriptWriter::Emit(const GuiScriptBlock& block, int depth, std::string& text, std::vector<Entry>& entries,
                           std::vector<std::pair<std::string, int>>& counters, std::vector<std::string>& names) const
{
    const std::string indent(size_t(depth) * 4, ' ');
    std::string name = block.Name();
    text += indent + block.Type();
    if (name.empty()) {
        auto it =
            std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.first == block.Type(); });
        if (it == counters.end())
            it = counters.insert(counters.end(), {block.Type(), 0});
        char number[16];
        // The number is taken before the children are visited: an unnamed surface becomes
        // surface00 and an unnamed surface inside it surface01, though the inner one closes first.
        std::snprintf(number, sizeof(number), "%02d", it->second++);
        name = block.Type() + number;
    } else
        text += " " + block.Name();
    text += "\n" + indent + "{\n";
    Entry entry;
    entry.name = name;
    entry.type = block.Type();
    entry.depth = depth;
    for (const GuiScriptBlock::Statement& s : block.Statements()) {
        text += indent + "    " + s.option + (s.hasValue ? " = " + s.written : std::string()) + ";\n";
        // Flags and empty texts also have an empty expected value but are kept; what drops out is
        // an expression, whose result is not known here.
        if (!s.hasValue || !s.expected.empty() || s.written == "\"\"")
            entry.options.emplace_back(s.option, s.expected);
    }
    for (const GuiScriptBlock& child : block.Children()) {
        Emit(child, depth + 1, text, entries, counters, names);
        // The child has just added its own entry last, after those of its children, so back() is
        // the child.
        entry.children.push_back(entries.back().name);
    }
    text += indent + "}\n";
    // Generated names count too: a block named surface00 clashes with the first unnamed surface.
    if (std::find(names.begin(), names.end(), name) != names.end())
        throw std::invalid_argument("two GUI script blocks named " + name);
    names.push_back(name);
    entries.push_back(std::move(entry));
}

std::string GuiScriptWriter::Text() const
{
    std::string text;
    for (const std::string& style : m_styles)
        text += "style = " + style + ";\n";
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, int>> counters;
    std::vector<std::string> names;
    for (const GuiScriptBlock& block : m_blocks)
        Emit(block, 0, text, entries, counters, names);
    return text;
}

// Runs the same walk as Text and drops the text, so it throws on duplicate names as well.
std::vector<GuiScriptWriter::Entry> GuiScriptWriter::Entries() const
{
    std::string text;
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, int>> counters;
    std::vector<std::string> names;
    for (const GuiScriptBlock& block : m_blocks)
        Emit(block, 0, text, entries, counters, names);
    return entries;
}

bool GuiScriptWriter::Write(const std::string& path) const
{
    // Built before the file is opened, so a duplicate name throws while an existing file is still
    // whole.
    const std::string text = Text();
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A folder that cannot be made is not reported here; it shows when the file fails to open.
    std::error_code ec;
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(text.data(), std::streamsize(text.size()));
    // Flushing now brings a failed write into the result; on closing in the destructor it would go
    // unnoticed.
    return bool(file.flush());
}

} // namespace vyr_guiscript
