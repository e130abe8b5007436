// Writes bracket mark-up texts (help pages, quest texts, the meta-tag style file)
// as UTF-8 or as UTF-16 with its FF FE mark.
#pragma once

#include <string>

namespace vyr_guiscript {

class HtmlMarkupWriter
{
public:
    HtmlMarkupWriter& Text(const std::string& utf8);
    HtmlMarkupWriter& Font(const std::string& face, int size, const std::string& rrggbb);
    HtmlMarkupWriter& EndFont();
    HtmlMarkupWriter& Br();
    HtmlMarkupWriter& Bold(bool on);
    HtmlMarkupWriter& Underline(bool on);
    HtmlMarkupWriter& Align(const std::string& where);
    HtmlMarkupWriter& EndAlign();
    HtmlMarkupWriter& LinkFile(const std::string& file);
    HtmlMarkupWriter& LinkIndex(int index);
    HtmlMarkupWriter& EndLink();
    HtmlMarkupWriter& Image(const std::string& src, int width, int height, const std::string& align = "");
    HtmlMarkupWriter& Flash(const std::string& src, int width, int height, const std::string& align = "");
    HtmlMarkupWriter& MetaTag(int number);
    // Any tag as written, brackets included.
    HtmlMarkupWriter& Raw(const std::string& text);

    const std::string& Utf8() const { return m_text; }
    std::wstring Wide() const;
    bool Write(const std::string& path) const;
    bool WriteUtf16(const std::string& path) const;

private:
    std::string m_text;
};

} // namespace vyr_guiscript
