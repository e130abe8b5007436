// Theme music script writer; attribute values are escaped for XML.
#include "tools/audio/ThemeBGMWriter.h"

#include <fstream>

namespace vyrtools {

namespace {

// Works one character at a time, so an ampersand it has just produced is never escaped again.
// Single quotes pass unchanged, which is enough because the attributes here are delimited by
// double quotes.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string MakeThemeBGM(const std::vector<ThemeBGMEntry>& entries)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ThemeBGM>\n";
    for (const ThemeBGMEntry& e : entries) {
        out += "  <node";
        // Tests presence, not value, here and below: an index of 0 is still written.
        if (e.index)
            out += " index=\"" + std::to_string(*e.index) + "\"";
        out += ">\n";
        if (e.world)
            out += "    <world type=\"" + std::to_string(*e.world) + "\"/>\n";
        // Either field alone opens the element, and each attribute brings its own leading space.
        if (e.tableType || e.tableIndex) {
            out += "    <table";
            if (e.tableType)
                out += " type=\"" + Escaped(*e.tableType) + "\"";
            if (e.tableIndex)
                out += " index=\"" + std::to_string(*e.tableIndex) + "\"";
            out += "/>\n";
        }
        if (e.file)
            out += "    <sound file=\"" + Escaped(*e.file) + "\"/>\n";
        if (e.range)
            out += "    <range value=\"" + Escaped(*e.range) + "\"/>\n";
        if (e.loop)
            out += "    <loop value=\"" + std::to_string(*e.loop) + "\"/>\n";
        out += "  </node>\n";
    }
    return out + "</ThemeBGM>\n";
}

bool WriteThemeBGM(const std::string& path, const std::vector<ThemeBGMEntry>& entries)
{
    // Binary mode keeps each newline a single byte on every platform.
    std::ofstream file(path, std::ios::binary);
    file << MakeThemeBGM(entries);
    // A failed open also ends up false here, since inserting into a failed stream writes nothing.
    return bool(file);
}

} // namespace vyrtools
