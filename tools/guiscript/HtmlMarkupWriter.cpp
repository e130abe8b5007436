// Mark-up tags written the way the readers expect: values quoted, so a closing
// bracket never sticks to them.
#include "tools/guiscript/HtmlMarkupWriter.h"

#include <fstream>

namespace vyr_guiscript {
namespace {
// Collects mark-up in one UTF-8 string and writes it out as it stands or converted to wider units.
// The tag methods append to that string and return the writer, so calls chain in the order of the
// page. Opening and closing tags are separate calls, and pairing them is left to the caller. The
// wide and UTF-16 outputs decode the string afresh each time, so they hold what was added up to
// that call.
std::string Quoted(const std::string& value)
{
    return "\"" + value + "\"";
}

// Plain UTF-8 decoding of text this writer was given.
std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow and which of its own bits count. For E2 82 AC,
        // extra is 2 and the value grows from 2 to 0x82 to 0x20AC.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t value = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The bound keeps a sequence cut off by the end of the text from reading past it; the bits
        // gathered so far still become one value.
        for (int k = 1; k <= extra && i + size_t(k) < text.size(); ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        out.push_back(value);
        i += size_t(extra) + 1;
    }
    return out;
}
} // namespace

HtmlMarkupWriter& HtmlMarkupWriter::Text(const std::string& utf8)
{
    m_text += utf8;
    return *this;
}

HtmlMarkupWriter& HtmlMarkupWriter::Font(const std::string& face, int size, const std::string& rrggbb)
{
    // The colour goes in without quotes, so the blank before the bracket is what keeps the two
    // apart.
    m_text += "[font face=" + Quoted(face) + " size=" + std::to_string(size) + " color=" + rrggbb + " ]";
    return *this;
}

HtmlMarkupWriter& HtmlMarkupWriter::EndFont()
{
    return Raw("[/font]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Br()
{
    return Raw("[br]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Bold(bool on)
{
    return Raw(on ? "[strong]" : "[/strong]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Underline(bool on)
{
    return Raw(on ? "[u]" : "[/u]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Align(const std::string& where)
{
    return Raw("[align=" + Quoted(where) + "]");
}

HtmlMarkupWriter& HtmlMarkupWriter::EndAlign()
{
    return Raw("[/align]");
}

HtmlMarkupWriter& HtmlMarkupWriter::LinkFile(const std::string& file)
{
    return Raw("[link file=" + Quoted(file) + " ]");
}

HtmlMarkupWriter& HtmlMarkupWriter::LinkIndex(int index)
{
    return Raw("[link index=" + std::to_string(index) + " ]");
}

HtmlMarkupWriter& HtmlMarkupWriter::EndLink()
{
    return Raw("[/link]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Image(const std::string& src, int width, int height, const std::string& align)
{
    std::string tag =
        "[img src=" + Quoted(src) + " width=" + std::to_string(width) + " height=" + std::to_string(height);
    // An empty align leaves the attribute out altogether instead of writing an empty value.
    if (!align.empty())
        tag += " align=" + Quoted(align);
    return Raw(tag + " ]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Flash(const std::string& src, int width, int height, const std::string& align)
{
    std::string tag =
        "[flash src=" + Quoted(src) + " width=" + std::to_string(width) + " height=" + std::to_string(height);
    if (!align.empty())
        tag += " align=" + Quoted(align);
    return Raw(tag + " ]");
}

HtmlMarkupWriter& HtmlMarkupWriter::MetaTag(int number)
{
    return Raw("[metatag=" + std::to_string(number) + "]");
}

HtmlMarkupWriter& HtmlMarkupWriter::Raw(const std::string& text)
{
    m_text += text;
    return *this;
}

std::wstring HtmlMarkupWriter::Wide() const
{
    std::wstring out;
    for (char32_t c : DecodeUtf8(m_text))
        out.push_back(wchar_t(c));
    return out;
}

bool HtmlMarkupWriter::Write(const std::string& path) const
{
    // An existing file is replaced, but a missing folder is not created: the open fails and the
    // result is false.
    std::ofstream out(path, std::ios::binary);
    out << m_text;
    return bool(out);
}

bool HtmlMarkupWriter::WriteUtf16(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    // FF FE announces units with the low byte first, so unit() must keep to that order.
    out.put(char(0xFF)).put(char(0xFE));
    auto unit = [&](unsigned u) { out.put(char(u & 0xFF)).put(char(u >> 8)); };
    for (char32_t c : DecodeUtf8(m_text)) {
        // Values past 0xFFFF take two units. For 0x1F600 the rest is 0xF600, which gives 0xD83D
        // and then 0xDE00.
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(unsigned(c));
        }
    }
    return bool(out);
}

} // namespace vyr_guiscript
