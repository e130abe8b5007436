// One forward pass over UTF-8 XML text that rejects ill-formed documents
// with MSXML's error texts, lines and positions, before pugixml parses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "shared/xml/VyrXmlError.h"
#include "shared/xml/VyrXmlFlatTable.h"

namespace vyrxml {

class Verificador
{
public:
    // With `flat`, the pass also collects the rows and cells of a document
    // of three levels of plain text; Flat() tells whether it was one.
    Verificador(std::string_view texto, ErrorXml& error, FlatTable* flat = nullptr)
        : m_text(texto), m_error(error), m_flat(flat)
    {}

    bool Verificar();
    bool Flat() const { return m_flat != nullptr; }

private:
    // Read a name or a reference at the current offset; fill the error on failure.
    bool Nombre(std::string_view& nombre);
    bool Referencia();
    bool Declaration();
    bool Comment();
    bool Instruction();
    bool Cdata();
    bool Doctype();
    bool EndTag();
    bool StartTag();
    bool PlainElements();
    bool Attribute();
    bool Data();

    // The collection of rows and cells, at the depth the markup stands.
    bool SimpleDeclaration(size_t inicio, size_t fin) const;
    void FlatElement(std::string_view nombre, size_t profundidad);
    void FlatText(std::string_view texto, size_t profundidad);
    void GiveUp() { m_flat = nullptr; }
    // False when the start tag has an attribute of that name already.
    bool NewAttribute(std::string_view nombre);
    void ForgetAttributes()
    {
        m_fewAttributes.clear();
        if (!m_attributes.empty())
            m_attributes.clear();
    }

    bool Fail(size_t offset, const char* reason);
    bool UnexpectedEnd();
    bool SkipWhitespace();
    bool SkipSpacesToMarkup();
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_pos).starts_with(prefix); }
    bool AlFinal() const { return m_pos >= m_text.size(); }

    std::string_view m_text;
    ErrorXml& m_error;
    size_t m_pos = 0;
    std::optional<size_t> m_dataStart;
    std::vector<std::string_view> m_open;
    bool m_root = false;
    // The attribute names of the open start tag: the first few side by side,
    // searched in place with no allocation; a set only for a tag with more.
    std::vector<std::string_view> m_fewAttributes;
    // The name the plain element step read last at the start of its run, by its offsets: the start tag's
    // step there takes it as read.
    size_t m_readNameStart = SIZE_MAX;
    size_t m_readNameEnd = 0;
    std::unordered_set<std::string_view> m_attributes;
    FlatTable* m_flat; // null once the document is more than rows and cells
};

// True when the text is well-formed as far as the checks go; else false with the error filled.
bool Verificar(std::string_view texto, ErrorXml& error);

} // namespace vyrxml
