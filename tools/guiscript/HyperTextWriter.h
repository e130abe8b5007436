// Writes hypertext page files: "/T<name>" pages with "/P" and "/N" neighbours,
// text, tabs, line feeds, "/L" links, "/C" colours, "/A" attributes and "/E".
#pragma once

#include <string>

namespace vyr_guiscript {

class HyperTextWriter
{
public:
    HyperTextWriter& Page(const std::string& name, const std::string& prev = "", const std::string& next = "");
    HyperTextWriter& Text(const std::string& text);
    HyperTextWriter& Tab();
    HyperTextWriter& LineFeed();
    HyperTextWriter& Link(const std::string& target, const std::string& second = "", const std::string& third = "");
    HyperTextWriter& Color(int r1, int g1, int b1, int r2, int g2, int b2);
    HyperTextWriter& Attribute(const std::string& letters);
    HyperTextWriter& Comment(const std::string& text);
    HyperTextWriter& End();
    HyperTextWriter& Raw(const std::string& text);

    const std::string& Contents() const { return m_text; }
    bool Write(const std::string& path) const;

private:
    std::string m_text;
};

} // namespace vyr_guiscript
