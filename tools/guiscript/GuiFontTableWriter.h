// Writes the GUI font table (".def"): table name = font file , face name ;
#pragma once

#include <string>
#include <vector>

namespace vyr_guiscript {

class GuiFontTableWriter
{
public:
    void Add(const std::string& table, const std::string& file, const std::string& face);
    std::string Text() const;
    bool Write(const std::string& path) const;

private:
    struct Font {
        std::string table, file, face;
    };
    std::vector<Font> m_fonts;
};

} // namespace vyr_guiscript
