// MSXML-compatible well-formedness check of UTF-8 XML text.
#include "shared/xml/VyrXmlVerificador.h"
#include "port/basics/VyrUtf16.h"
#include "shared/xml/VyrXmlQuickCheck.h"

#include <cstdint>
#include <cstring>

namespace vyrxml {

namespace verifier_detail {

constexpr const char* kUnexpectedEnd = "Unexpected end of input.";
constexpr const char* kInvalidCharacter = "An invalid character was found in text content.";
constexpr const char* kNoQuote = "A string literal was expected, but no opening quote character was found.";
constexpr const char* kExpectedGreater = "Expected '>'.";

inline bool IsWhitespace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool IsControlForbidden(unsigned char c)
{
    return c < 32 && c != '\t' && c != '\n' && c != '\r';
}
constexpr bool IsNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_' || c >= 0x80;
}
constexpr bool IsNamePart(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
// Character data inside an element that needs no closer look.
constexpr bool IsPlainData(unsigned char c)
{
    return (c >= 32 || c == '\t' || c == '\n' || c == '\r') && c != '<' && c != '&' && c != ']';
}

// Byte classes looked up once a character: the checker's inner loops run over every byte.
struct ByteClasses {
    bool nameStart[256] = {};
    bool namePart[256] = {};
    bool plainData[256] = {};
    bool plainDataNoReturn[256] = {}; // plain data but a carriage return
    bool whitespace[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0; c < 256; ++c) {
            whitespace[c] = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            nameStart[c] = IsNameStart(static_cast<unsigned char>(c));
            namePart[c] = IsNamePart(static_cast<unsigned char>(c));
            plainData[c] = IsPlainData(static_cast<unsigned char>(c));
            plainDataNoReturn[c] = plainData[c] && c != '\r';
        }
    }
};
constexpr ByteClasses kByteClasses;
template <typename Word>
inline Word LoadWord(const char* p)
{
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
// Tag names are short: compared in place, by the two words that cover each
// (overlapping in the middle), rather than through a call to memcmp.
inline bool SameName(std::string_view a, std::string_view b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (LoadWord<uint64_t>(x + i) != LoadWord<uint64_t>(y + i))
                return false;
        return LoadWord<uint64_t>(x + n - 8) == LoadWord<uint64_t>(y + n - 8);
    }
    if (n >= 4)
        return LoadWord<uint32_t>(x) == LoadWord<uint32_t>(y) &&
               LoadWord<uint32_t>(x + n - 4) == LoadWord<uint32_t>(y + n - 4);
    if (n >= 2)
        return LoadWord<uint16_t>(x) == LoadWord<uint16_t>(y) &&
               LoadWord<uint16_t>(x + n - 2) == LoadWord<uint16_t>(y + n - 2);
    return n == 0 || x[0] == y[0];
}

// The first of `p` .. `end` that is not a blank. An indentation is a line
// feed and a run of spaces: the spaces are passed four at a time.
inline const char* SkipBlanks(const char* p, const char* end)
{
    while (p < end && (*p == '\n' || *p == '\r' || *p == '\t'))
        ++p;
    while (end - p >= 4 && LoadWord<uint32_t>(p) == 0x20202020U)
        p += 4;
    while (p < end && kByteClasses.whitespace[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}
inline int DigitValue(unsigned char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace verifier_detail

namespace verif_ = verifier_detail;

// The places the full check keeps are wanted only for an error: a text the
// quick pass accepts is not read twice.
bool Verificar(std::string_view texto, ErrorXml& error)
{
    return QuickCheck(texto) || Verificador(texto, error).Verificar();
}

bool Verificador::Fail(size_t offset, const char* reason)
{
    Falla(m_text, offset, reason, m_error);
    return false;
}

bool Verificador::UnexpectedEnd()
{
    return Fail(m_text.size(), verif_::kUnexpectedEnd);
}

// Inline, as Nombre below: every tag runs them, and the check runs over every tag of a file.
inline bool Verificador::SkipWhitespace()
{
    if (AlFinal() || !verif_::kByteClasses.whitespace[static_cast<unsigned char>(m_text[m_pos])])
        return false;
    m_pos = static_cast<size_t>(verif_::SkipBlanks(m_text.data() + m_pos, m_text.data() + m_text.size()) - m_text.data());
    return true;
}

// A run of blanks up to markup or the end, the indentation between tags,
// passed as the character-data step would pass it. Anything else is left.
inline bool Verificador::SkipSpacesToMarkup()
{
    const char* datos = m_text.data();
    const size_t fin = m_text.size();
    if (!verif_::kByteClasses.whitespace[static_cast<unsigned char>(datos[m_pos])])
        return false;
    const size_t pos = static_cast<size_t>(verif_::SkipBlanks(datos + m_pos, datos + fin) - datos);
    if (pos < fin && datos[pos] != '<')
        return false;
    m_dataStart = m_pos;
    m_pos = pos;
    return true;
}

inline bool Verificador::Nombre(std::string_view& nombre)
{
    if (AlFinal())
        return UnexpectedEnd();
    if (!verif_::kByteClasses.nameStart[static_cast<unsigned char>(m_text[m_pos])])
        return Fail(m_pos, "A name was started with an invalid character.");
    size_t inicio = m_pos;
    const char* datos = m_text.data();
    const size_t fin = m_text.size();
    size_t pos = m_pos;
    while (pos < fin && verif_::kByteClasses.namePart[static_cast<unsigned char>(datos[pos])])
        ++pos;
    m_pos = pos;
    nombre = m_text.substr(inicio, m_pos - inicio);
    return true;
}

bool Verificador::Verificar()
{
    if (m_flat && m_text.size() > UINT32_MAX) // beyond what a cell's place holds
        GiveUp();
    if (m_flat)
        m_flat->texto = m_text;
    m_pos = m_text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (StartsWith("<?xml") && m_pos + 5 < m_text.size() && verif_::IsWhitespace(m_text[m_pos + 5])) {
        const size_t inicio = m_pos;
        if (!Declaration())
            return false;
        if (m_flat && !SimpleDeclaration(inicio + 5, m_pos - 2))
            GiveUp();
    }
    while (!AlFinal()) {
        bool ok;
        // The byte after '<' tells the markup apart; the long prefixes are compared only after "<!".
        const char siguiente = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (m_text[m_pos] != '<' && SkipSpacesToMarkup())
            continue;
        if (m_text[m_pos] != '<')
            ok = Data();
        else if (siguiente == '/')
            ok = EndTag();
        else if (siguiente == '?')
            ok = Instruction();
        else if (siguiente != '!')
            ok = PlainElements() || StartTag();
        else if (StartsWith("<!--"))
            ok = Comment();
        else if (StartsWith("<![CDATA["))
            ok = Cdata();
        else if (StartsWith("<!DOCTYPE"))
            ok = Doctype();
        else
            ok = StartTag();
        if (!ok)
            return false;
    }
    if (!m_open.empty()) {
        FailAtEnd("The following tags were not closed.", m_error);
        return false;
    }
    if (!m_root) {
        FailAtEnd("XML document must have a top level element.", m_error);
        return false;
    }
    return true;
}

bool Verificador::Declaration()
{
    size_t inicio = m_pos;
    size_t fin = m_text.find("?>", inicio + 5);
    if (fin == std::string_view::npos)
        return UnexpectedEnd();
    m_pos = inicio + 5;
    SkipWhitespace();
    if (m_text.substr(m_pos, 7) != "version")
        return Fail(AlFinal() ? inicio + 5 : m_pos, "Required attribute 'version' is missing.");
    m_pos = fin + 2;
    return true;
}

bool Verificador::Comment()
{
    GiveUp();
    size_t inicio = m_pos;
    size_t scripts = m_text.find("--", inicio + 4);
    if (scripts == std::string_view::npos || scripts + 2 >= m_text.size())
        return Fail(inicio, "A comment was not closed.");
    if (m_text[scripts + 2] != '>')
        return Fail(scripts, verif_::kNoQuote);
    m_pos = scripts + 3;
    return true;
}

bool Verificador::Instruction()
{
    GiveUp();
    size_t inicio = m_pos;
    m_pos += 2;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    if (nombre.size() == 3 && (nombre[0] | 0x20) == 'x' && (nombre[1] | 0x20) == 'm' && (nombre[2] | 0x20) == 'l')
        return Fail(inicio, "Invalid xml declaration.");
    size_t fin = m_text.find("?>", m_pos);
    if (fin == std::string_view::npos)
        return UnexpectedEnd();
    m_pos = fin + 2;
    return true;
}

bool Verificador::Cdata()
{
    GiveUp();
    if (m_open.empty())
        return Fail(m_pos, "Cannot have a CDATA section outside of the root element.");
    size_t fin = m_text.find("]]>", m_pos + 9);
    if (fin == std::string_view::npos)
        return Fail(m_pos, "A CDATA section was not closed.");
    m_pos = fin + 3;
    return true;
}

bool Verificador::Doctype()
{
    GiveUp();
    if (m_root || !m_open.empty())
        return Fail(m_pos, "Cannot have a DTD declaration outside of a DTD.");
    long profundidad = 0;
    for (size_t i = m_pos + 9; i < m_text.size(); ++i) {
        char c = m_text[i];
        if (c == '[')
            ++profundidad;
        else if (c == ']')
            --profundidad;
        else if (c == '>' && profundidad == 0) {
            m_pos = i + 1;
            return true;
        }
    }
    return UnexpectedEnd();
}

bool Verificador::EndTag()
{
    size_t inicio = m_pos;
    m_pos += 2;
    size_t nameStart = m_pos;
    std::string_view nombre;
    // The name of the open element, when it stands there whole, is the name Nombre would read.
    const size_t after = m_open.empty() ? 0 : nameStart + m_open.back().size();
    if (!m_open.empty() && after < m_text.size() &&
        verif_::SameName(std::string_view(m_text.data() + nameStart, m_open.back().size()), m_open.back()) &&
        !verif_::kByteClasses.namePart[static_cast<unsigned char>(m_text[after])]) {
        nombre = std::string_view(m_text.data() + nameStart, m_open.back().size());
        m_pos = after;
    } else if (!Nombre(nombre)) {
        return false;
    }
    SkipWhitespace();
    if (AlFinal())
        return UnexpectedEnd();
    if (m_text[m_pos] != '>')
        return Fail(m_pos, verif_::kExpectedGreater);
    if (m_open.empty())
        return Fail(inicio, "Incorrect document syntax.");
    if (!verif_::SameName(nombre, m_open.back()))
        return Fail(nameStart, "End tag does not match the start tag.");
    m_open.pop_back();
    ++m_pos;
    return true;
}

// Plain elements inside the root, "<name>text</name>" one after another with
// blanks between, as a table row's cells stand: checked here in one loop,
// without a round of the main loop for each. Anything else, or anything that
// might be an error, is left untouched for the general steps: false when the
// first is no such element, else true in front of the first that is not.
bool Verificador::PlainElements()
{
    if (m_open.empty())
        return false;
    const auto& classes = verif_::kByteClasses;
    const char* const datos = m_text.data();
    const char* const fin = datos + m_text.size();
    const size_t depth = m_open.size(); // plain elements open and close nothing
    const char* p = datos + m_pos;      // at '<'
    std::optional<size_t> dataStart = m_dataStart;
    const char* blankStart = nullptr; // the blanks in front of `p`, when there are some
    bool any = false;
    for (;;) {
        const char* q = p + 1;
        if (q >= fin || !classes.nameStart[static_cast<unsigned char>(*q)])
            break;
        const char* const nameStart = q;
        while (q < fin && classes.namePart[static_cast<unsigned char>(*q)])
            ++q;
        const size_t nameLength = static_cast<size_t>(q - nameStart);
        if (!any) {
            m_readNameStart = static_cast<size_t>(nameStart - datos);
            m_readNameEnd = static_cast<size_t>(q - datos);
        }
        if (q >= fin || *q != '>')
            break;
        const char* const textStart = ++q;
        while (q < fin && classes.plainDataNoReturn[static_cast<unsigned char>(*q)])
            ++q;
        const bool withReturn = q < fin && *q == '\r';
        if (withReturn)
            while (q < fin && classes.plainData[static_cast<unsigned char>(*q)])
                ++q;
        // "</name>" right after the text: the end tag's name run is then exactly the start tag's.
        if (static_cast<size_t>(fin - q) <= nameLength + 2 || q[0] != '<' || q[1] != '/' ||
            q[2 + nameLength] != '>' ||
            !verif_::SameName(std::string_view(q + 2, nameLength), std::string_view(nameStart, nameLength)))
            break;
        // What the general steps would leave behind: the attribute names of the
        // last start tag forgotten, and the start of the last character data.
        if (!any)
            ForgetAttributes();
        any = true;
        if (blankStart)
            dataStart = static_cast<size_t>(blankStart - datos);
        if (q > textStart)
            dataStart = static_cast<size_t>(textStart - datos);
        if (m_flat) {
            const auto inicio = static_cast<std::uint32_t>(textStart - datos);
            const auto length = static_cast<std::uint32_t>(q - textStart);
            if (depth == 2 && !withReturn) { // a cell, the common case
                m_flat->celdas.push_back({inicio, length});
                ++m_flat->filas.back().celdas;
            } else {
                FlatElement(std::string_view(nameStart, nameLength), depth + 1);
                if (m_flat)
                    FlatText(std::string_view(textStart, length), depth + 1);
            }
        }
        p = q + 3 + nameLength;
        const char* const next = verif_::SkipBlanks(p, fin);
        if (next + 1 >= fin || *next != '<' || !classes.nameStart[static_cast<unsigned char>(next[1])]) {
            blankStart = nullptr;
            break;
        }
        blankStart = next != p ? p : nullptr;
        p = next;
    }
    if (!any)
        return false;
    // `p` stands after the last element taken, or at the element that was not one, the blanks before it untaken.
    m_pos = static_cast<size_t>((blankStart ? blankStart : p) - datos);
    m_dataStart = dataStart;
    return true;
}

bool Verificador::StartTag()
{
    if (m_root && m_open.empty())
        return Fail(m_pos + 1, "Only one top level element is allowed in an XML document.");
    ++m_pos;
    const size_t nameStart = m_pos;
    if (nameStart == m_readNameStart) {
        m_pos = m_readNameEnd; // the plain element step read this name and took nothing
    } else {
        std::string_view nombre;
        if (!Nombre(nombre))
            return false;
    }
    // The open name is made again from its offsets: copying `nombre` whole
    // stalls on the two halves Nombre has just stored.
    const size_t nameLength = m_pos - nameStart;
    ForgetAttributes();
    size_t profundidad = m_open.size() + 1;
    for (;;) {
        bool whitespace = SkipWhitespace();
        if (AlFinal())
            return UnexpectedEnd();
        char c = m_text[m_pos];
        if (c == '>') {
            m_open.emplace_back(m_text.data() + nameStart, nameLength);
            profundidad = m_open.size();
            ++m_pos;
            break;
        }
        if (c == '/') {
            if (m_pos + 1 >= m_text.size())
                return Fail(m_text.size(), verif_::kExpectedGreater);
            if (m_text[m_pos + 1] != '>')
                return Fail(m_pos + 1, verif_::kExpectedGreater);
            m_pos += 2;
            break;
        }
        if (!whitespace)
            return Fail(m_pos, "Missing whitespace.");
        if (!Attribute())
            return false;
    }
    m_root = true;
    if (m_flat)
        FlatElement(std::string_view(m_text.data() + nameStart, nameLength), profundidad);
    return true;
}

bool Verificador::Attribute()
{
    size_t nameStart = m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    SkipWhitespace();
    if (AlFinal())
        return UnexpectedEnd();
    if (m_text[m_pos] != '=')
        return Fail(m_pos, "Missing equals sign between attribute and attribute value.");
    ++m_pos;
    SkipWhitespace();
    if (AlFinal())
        return UnexpectedEnd();
    char quote = m_text[m_pos];
    if (quote != '"' && quote != '\'')
        return Fail(m_pos, verif_::kNoQuote);
    ++m_pos;
    for (;;) {
        if (AlFinal())
            return UnexpectedEnd();
        unsigned char c = m_text[m_pos];
        if (c == static_cast<unsigned char>(quote)) {
            ++m_pos;
            break;
        }
        if (c == '<')
            return Fail(m_pos, "The character '<' cannot be used in an attribute value.");
        if (c == '&') {
            if (!Referencia())
                return false;
            continue;
        }
        if (verif_::IsControlForbidden(c))
            return Fail(m_pos, verif_::kInvalidCharacter);
        ++m_pos;
    }
    if (!NewAttribute(nombre))
        return Fail(nameStart, "Duplicate attribute.");
    return true;
}

bool Verificador::NewAttribute(std::string_view nombre)
{
    constexpr size_t kFew = 8;
    if (m_fewAttributes.size() < kFew) {
        for (std::string_view seen : m_fewAttributes)
            if (verif_::SameName(seen, nombre))
                return false;
        m_fewAttributes.push_back(nombre);
        return true;
    }
    if (m_attributes.empty())
        m_attributes.insert(m_fewAttributes.begin(), m_fewAttributes.end());
    return m_attributes.insert(nombre).second;
}

bool Verificador::Data()
{
    size_t inicio = m_pos;
    m_dataStart = inicio;
    const bool inElement = !m_open.empty();
    while (!AlFinal() && m_text[m_pos] != '<') {
        if (inElement) {
            while (m_pos < m_text.size() && verif_::kByteClasses.plainData[static_cast<unsigned char>(m_text[m_pos])])
                ++m_pos;
            if (AlFinal() || m_text[m_pos] == '<')
                break;
        }
        unsigned char c = m_text[m_pos];
        if (m_open.empty()) {
            if (!verif_::IsWhitespace(c))
                return Fail(inicio, "Invalid at the top level of the document.");
        } else if (c == '&') {
            GiveUp(); // the text would differ from what is written
            if (!Referencia())
                return false;
            continue;
        }
        if (c == ']' && m_text.substr(m_pos + 1, 2) == "]>")
            return Fail(inicio, "The literal string ']]>' is not allowed in element content.");
        if (verif_::IsControlForbidden(c))
            return Fail(m_pos, verif_::kInvalidCharacter);
        ++m_pos;
    }
    if (m_flat)
        FlatText(m_text.substr(inicio, m_pos - inicio), m_open.size());
    return true;
}

// A declaration pugixml reads without a doubt: attributes with quoted
// values of plain characters, each after a blank. Anything else is left to
// the full parse, which may refuse it.
bool Verificador::SimpleDeclaration(size_t inicio, size_t fin) const
{
    size_t pos = inicio;
    for (;;) {
        const size_t before = pos;
        while (pos < fin && verif_::IsWhitespace(m_text[pos]))
            ++pos;
        if (pos == fin)
            return true;
        if (pos == before || !verif_::IsNameStart(m_text[pos]))
            return false;
        while (pos < fin && verif_::kByteClasses.namePart[static_cast<unsigned char>(m_text[pos])])
            ++pos;
        while (pos < fin && verif_::IsWhitespace(m_text[pos]))
            ++pos;
        if (pos == fin || m_text[pos] != '=')
            return false;
        ++pos;
        while (pos < fin && verif_::IsWhitespace(m_text[pos]))
            ++pos;
        if (pos == fin || (m_text[pos] != '"' && m_text[pos] != '\''))
            return false;
        const char quote = m_text[pos++];
        while (pos < fin && m_text[pos] != quote) {
            const unsigned char c = m_text[pos++];
            if (c == '<' || c == '&' || verif_::IsControlForbidden(c))
                return false;
        }
        if (pos == fin)
            return false;
        ++pos;
    }
}

// An element starting at `profundidad` (the root is 1): the root, a row or a
// cell; anything deeper is more than a table.
void Verificador::FlatElement(std::string_view nombre, size_t profundidad)
{
    switch (profundidad) {
    case 1: m_flat->root = nombre; return;
    case 2: m_flat->filas.push_back({nombre, m_flat->celdas.size(), 0}); return;
    case 3:
        m_flat->celdas.emplace_back();
        ++m_flat->filas.back().celdas;
        return;
    default: GiveUp(); return;
    }
}

// Character data inside the element at `profundidad`: a cell's text, or
// blanks between rows and cells. Text elsewhere, a second run in a cell, or a
// carriage return (which the parse would turn into a line feed) is more than
// a table of plain cells.
void Verificador::FlatText(std::string_view texto, size_t profundidad)
{
    if (profundidad == 0)
        return;
    if (profundidad == 3) {
        FlatCell& cell = m_flat->celdas.back();
        if (cell.length != 0 || texto.find('\r') != std::string_view::npos)
            GiveUp();
        else
            cell = {static_cast<std::uint32_t>(texto.data() - m_text.data()), static_cast<std::uint32_t>(texto.size())};
        return;
    }
    for (char c : texto)
        if (!verif_::IsWhitespace(static_cast<unsigned char>(c))) {
            GiveUp();
            return;
        }
}

bool Verificador::Referencia()
{
    size_t amp = m_pos;
    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '#') {
        m_pos += 2;
        bool hex = !AlFinal() && m_text[m_pos] == 'x';
        if (hex)
            ++m_pos;
        uint32_t valor = 0;
        bool tooMany = false;
        size_t digits = 0;
        for (int d; !AlFinal() && (d = verif_::DigitValue(m_text[m_pos], hex)) >= 0; ++m_pos, ++digits) {
            uint64_t siguiente = uint64_t(valor) * (hex ? 16 : 10) + d;
            if (siguiente > 0x10FFFF)
                tooMany = true;
            else if (!tooMany)
                valor = uint32_t(siguiente);
        }
        if (digits == 0 || AlFinal() || m_text[m_pos] != ';')
            return Fail(m_dataStart ? *m_dataStart : m_pos, "Invalid character in character reference.");
        // Departure [char-reference-beyond-unicode]: a reference whose digits pass 0x10FFFF is an
        // invalid character reference, where keeping the value read before the limit would let
        // "&#1114112;" pass as the character 111411.
        bool forbidden = tooMany || valor == 0 || (valor < 32 && valor != 9 && valor != 10 && valor != 13) ||
                         vyr_utf16::IsSubstitute(valor) || valor == 0xFFFE || valor == 0xFFFF;
        if (forbidden)
            return Fail(m_pos, "Invalid character reference.");
        ++m_pos;
        return true;
    }
    ++m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    if (AlFinal())
        return UnexpectedEnd();
    if (m_text[m_pos] != ';')
        return Fail(m_pos, "Whitespace is not allowed at this location.");
    if (nombre != "lt" && nombre != "gt" && nombre != "amp" && nombre != "apos" && nombre != "quot")
        return Fail(amp, "Reference to undefined entity.");
    ++m_pos;
    return true;
}

} // namespace vyrxml
