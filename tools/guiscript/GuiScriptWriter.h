// Writes GUI scripts (".rsr" resource, ".srf" surface and ".frm" component
// scripts) from blocks, and tells which entries, depths and generated names
// a parser must find in the text.
#pragma once

#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/guiscript/GuiScriptBlock.h"

namespace vyr_guiscript {

// folder/gui/name, its folders made: where a dialog's page is written.
std::string GuiPagePath(const std::string& folder, const std::string& name);

class GuiScriptWriter
{
public:
    // A top-level block.
    GuiScriptBlock& Block(const std::string& type, const std::string& name = {});
    // Resource script shorthand: a texture page and its image file.
    GuiScriptBlock& Resource(const std::string& name, const std::string& file);
    // Surface script shorthand: a sprite at x, y of width by height, cut from
    // the texels uvLeft..uvRight, uvTop..uvBottom of a texture page, opaque white.
    struct Texels {
        long left, top, right, bottom;
    };
    GuiScriptBlock& Surface(const std::string& name, const std::string& resourceFile, const std::string& resourceName,
                            long x, long y, long width, long height, Texels texels);
    // A sprite of one colour at 0, 0 of width by height, with no texture.
    GuiScriptBlock& ColourSurface(const std::string& name, long width, long height, int red, int green, int blue,
                                  int alpha = 255);
    void Style(const std::string& value);
    // Whether a top-level block of that name is written already.
    bool Holds(const std::string& name) const;

    // One entry as the parser records it, in the order blocks close.
    struct Entry {
        std::string name;
        std::string type;
        int depth = 0;
        std::vector<std::pair<std::string, std::string>> options; // statements with a known stored value
        std::vector<std::string> children;
    };

    // The script text; throws std::invalid_argument when two blocks would
    // have one name.
    std::string Text() const;
    std::vector<Entry> Entries() const;
    // Writes the text to a file; false when it cannot be written.
    bool Write(const std::string& path) const;

private:
    void Emit(const GuiScriptBlock& block, int depth, std::string& text, std::vector<Entry>& entries,
              std::vector<std::pair<std::string, int>>& counters, std::vector<std::string>& names) const;

    std::list<GuiScriptBlock> m_blocks;
    std::vector<std::string> m_styles;
};

} // namespace vyr_guiscript
