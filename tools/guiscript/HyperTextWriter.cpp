// Hypertext commands written one per line where the reader skips the rest of it.
#include "tools/guiscript/HyperTextWriter.h"

#include <fstream>

namespace vyr_guiscript {
// Builds hypertext by appending commands to one string, each call returning the writer so that
// calls chain in page order. A page opens with its name line, then a line for each neighbour that
// is not empty. No state besides the string is kept, so the order of the calls alone decides what
// lands on which page.
HyperTextWriter& HyperTextWriter::Page(const std::string& name, const std::string& prev, const std::string& next)
{
    m_text += "/T<" + name + ">\n";
    if (!prev.empty())
        m_text += "/P<" + prev + ">\n";
    if (!next.empty())
        m_text += "/N<" + next + ">\n";
    return *this;
}

HyperTextWriter& HyperTextWriter::Text(const std::string& text)
{
    return Raw(text);
}

HyperTextWriter& HyperTextWriter::Tab()
{
    return Raw("\t");
}

HyperTextWriter& HyperTextWriter::LineFeed()
{
    return Raw("\n");
}

HyperTextWriter& HyperTextWriter::Link(const std::string& target, const std::string& second, const std::string& third)
{
    std::string block = target;
    // The parts are told apart by position, so an empty second part keeps its comma when a third
    // follows: a and c give /L<a,,c>.
    if (!second.empty() || !third.empty())
        block += "," + second;
    if (!third.empty())
        block += "," + third;
    return Raw("/L<" + block + ">");
}

HyperTextWriter& HyperTextWriter::Color(int r1, int g1, int b1, int r2, int g2, int b2)
{
    return Raw("/C<" + std::to_string(r1) + "," + std::to_string(g1) + "," + std::to_string(b1) + "><" +
               std::to_string(r2) + "," + std::to_string(g2) + "," + std::to_string(b2) + ">");
}

HyperTextWriter& HyperTextWriter::Attribute(const std::string& letters)
{
    return Raw("/A<" + letters + ">");
}

HyperTextWriter& HyperTextWriter::Comment(const std::string& text)
{
    // Without the line feed, whatever is added next would run on in the comment's line.
    return Raw("//" + text + "\n");
}

HyperTextWriter& HyperTextWriter::End()
{
    return Raw("/E");
}

HyperTextWriter& HyperTextWriter::Raw(const std::string& text)
{
    m_text += text;
    return *this;
}

bool HyperTextWriter::Write(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    out << m_text;
    return bool(out);
}
} // namespace vyr_guiscript
