// The font table's entries, each part one quoted string.
#include "tools/guiscript/GuiFontTableWriter.h"

#include <filesystem>
#include <fstream>

#include "tools/guiscript/GuiScriptBlock.h"

namespace vyr_guiscript {

// Gathers font entries and writes them as one text table. Entries keep the order they were added
// in, and duplicates are kept.
void GuiFontTableWriter::Add(const std::string& table, const std::string& file, const std::string& face)
{
    m_fonts.push_back({table, file, face});
}

std::string GuiFontTableWriter::Text() const
{
    std::string text = "# GUI font table\n";
    for (const Font& font : m_fonts)
        text += QuoteGuiText(font.table) + " = " + QuoteGuiText(font.file) + " , " + QuoteGuiText(font.face) + ";\n";
    return text;
}

bool GuiFontTableWriter::Write(const std::string& path) const
{
    const std::string text = Text();
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder to create. A failed creation shows when the file is
    // opened below.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(text.data(), std::streamsize(text.size()));
    // Flushing first brings out errors of the buffered write before the result is taken.
    return bool(file.flush());
}

} // namespace vyr_guiscript
