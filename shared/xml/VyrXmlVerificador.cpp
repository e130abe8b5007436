// MSXML-compatible well-formedness check of UTF-8 XML text.
#include "shared/xml/VyrXmlVerificador.h"
#include "port/basics/VyrUtf16.h"

namespace vyrxml {

namespace verificador_detail {

constexpr const char* kFinInesperado = "Unexpected end of input.";
constexpr const char* kCaracterInvalido = "An invalid character was found in text content.";
constexpr const char* kSinComilla = "A string literal was expected, but no opening quote character was found.";
constexpr const char* kEsperaMayor = "Expected '>'.";

inline bool EsBlanco(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool EsControlProhibido(unsigned char c)
{
    return c < 32 && c != '\t' && c != '\n' && c != '\r';
}
constexpr bool EsInicioNombre(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_' || c >= 0x80;
}
constexpr bool EsParteNombre(unsigned char c)
{
    return EsInicioNombre(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
// Character data inside an element that needs no closer look.
constexpr bool EsDatoLlano(unsigned char c)
{
    return (c >= 32 || c == '\t' || c == '\n' || c == '\r') && c != '<' && c != '&' && c != ']';
}

// Byte classes looked up once a character: the checker's inner loops run over every byte.
struct Clases {
    bool parteNombre[256] = {};
    bool datoLlano[256] = {};
    constexpr Clases()
    {
        for (int c = 0; c < 256; ++c) {
            parteNombre[c] = EsParteNombre(static_cast<unsigned char>(c));
            datoLlano[c] = EsDatoLlano(static_cast<unsigned char>(c));
        }
    }
};
constexpr Clases kClases;
inline int ValorDigito(unsigned char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace verificador_detail

namespace verif_ = verificador_detail;

bool Verificar(std::string_view texto, ErrorXml& error)
{
    return Verificador(texto, error).Verificar();
}

bool Verificador::Fallar(size_t offset, const char* razon)
{
    Falla(m_texto, offset, razon, m_error);
    return false;
}

bool Verificador::FinInesperado()
{
    return Fallar(m_texto.size(), verif_::kFinInesperado);
}

bool Verificador::SaltarBlancos()
{
    size_t antes = m_pos;
    while (!AlFinal() && verif_::EsBlanco(m_texto[m_pos]))
        ++m_pos;
    return m_pos != antes;
}

bool Verificador::Verificar()
{
    m_pos = m_texto.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (Empieza("<?xml") && m_pos + 5 < m_texto.size() && verif_::EsBlanco(m_texto[m_pos + 5]) && !Declaracion())
        return false;
    while (!AlFinal()) {
        bool bien;
        // The byte after '<' tells the markup apart; the long prefixes are compared only after "<!".
        const char siguiente = m_pos + 1 < m_texto.size() ? m_texto[m_pos + 1] : '\0';
        if (m_texto[m_pos] != '<')
            bien = Datos();
        else if (siguiente == '/')
            bien = EtiquetaFinal();
        else if (siguiente == '?')
            bien = Instruccion();
        else if (siguiente != '!')
            bien = EtiquetaInicial();
        else if (Empieza("<!--"))
            bien = Comentario();
        else if (Empieza("<![CDATA["))
            bien = Cdata();
        else if (Empieza("<!DOCTYPE"))
            bien = Doctype();
        else
            bien = EtiquetaInicial();
        if (!bien)
            return false;
    }
    if (!m_abiertos.empty()) {
        FallaAlFinal("The following tags were not closed.", m_error);
        return false;
    }
    if (!m_raiz) {
        FallaAlFinal("XML document must have a top level element.", m_error);
        return false;
    }
    return true;
}

bool Verificador::Declaracion()
{
    size_t inicio = m_pos;
    size_t fin = m_texto.find("?>", inicio + 5);
    if (fin == std::string_view::npos)
        return FinInesperado();
    m_pos = inicio + 5;
    SaltarBlancos();
    if (m_texto.substr(m_pos, 7) != "version")
        return Fallar(AlFinal() ? inicio + 5 : m_pos, "Required attribute 'version' is missing.");
    m_pos = fin + 2;
    return true;
}

bool Verificador::Comentario()
{
    size_t inicio = m_pos;
    size_t guiones = m_texto.find("--", inicio + 4);
    if (guiones == std::string_view::npos || guiones + 2 >= m_texto.size())
        return Fallar(inicio, "A comment was not closed.");
    if (m_texto[guiones + 2] != '>')
        return Fallar(guiones, verif_::kSinComilla);
    m_pos = guiones + 3;
    return true;
}

bool Verificador::Instruccion()
{
    size_t inicio = m_pos;
    m_pos += 2;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    if (nombre.size() == 3 && (nombre[0] | 0x20) == 'x' && (nombre[1] | 0x20) == 'm' && (nombre[2] | 0x20) == 'l')
        return Fallar(inicio, "Invalid xml declaration.");
    size_t fin = m_texto.find("?>", m_pos);
    if (fin == std::string_view::npos)
        return FinInesperado();
    m_pos = fin + 2;
    return true;
}

bool Verificador::Cdata()
{
    if (m_abiertos.empty())
        return Fallar(m_pos, "Cannot have a CDATA section outside of the root element.");
    size_t fin = m_texto.find("]]>", m_pos + 9);
    if (fin == std::string_view::npos)
        return Fallar(m_pos, "A CDATA section was not closed.");
    m_pos = fin + 3;
    return true;
}

bool Verificador::Doctype()
{
    if (m_raiz || !m_abiertos.empty())
        return Fallar(m_pos, "Cannot have a DTD declaration outside of a DTD.");
    long profundidad = 0;
    for (size_t i = m_pos + 9; i < m_texto.size(); ++i) {
        char c = m_texto[i];
        if (c == '[')
            ++profundidad;
        else if (c == ']')
            --profundidad;
        else if (c == '>' && profundidad == 0) {
            m_pos = i + 1;
            return true;
        }
    }
    return FinInesperado();
}

bool Verificador::EtiquetaFinal()
{
    size_t inicio = m_pos;
    m_pos += 2;
    size_t inicioNombre = m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    SaltarBlancos();
    if (AlFinal())
        return FinInesperado();
    if (m_texto[m_pos] != '>')
        return Fallar(m_pos, verif_::kEsperaMayor);
    if (m_abiertos.empty())
        return Fallar(inicio, "Incorrect document syntax.");
    if (nombre != m_abiertos.back())
        return Fallar(inicioNombre, "End tag does not match the start tag.");
    m_abiertos.pop_back();
    ++m_pos;
    return true;
}

bool Verificador::EtiquetaInicial()
{
    if (m_raiz && m_abiertos.empty())
        return Fallar(m_pos + 1, "Only one top level element is allowed in an XML document.");
    ++m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    if (!m_atributos.empty())
        m_atributos.clear();
    for (;;) {
        bool blanco = SaltarBlancos();
        if (AlFinal())
            return FinInesperado();
        char c = m_texto[m_pos];
        if (c == '>') {
            m_abiertos.push_back(nombre);
            ++m_pos;
            break;
        }
        if (c == '/') {
            if (m_pos + 1 >= m_texto.size())
                return Fallar(m_texto.size(), verif_::kEsperaMayor);
            if (m_texto[m_pos + 1] != '>')
                return Fallar(m_pos + 1, verif_::kEsperaMayor);
            m_pos += 2;
            break;
        }
        if (!blanco)
            return Fallar(m_pos, "Missing whitespace.");
        if (!Atributo())
            return false;
    }
    m_raiz = true;
    return true;
}

bool Verificador::Atributo()
{
    size_t inicioNombre = m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    SaltarBlancos();
    if (AlFinal())
        return FinInesperado();
    if (m_texto[m_pos] != '=')
        return Fallar(m_pos, "Missing equals sign between attribute and attribute value.");
    ++m_pos;
    SaltarBlancos();
    if (AlFinal())
        return FinInesperado();
    char comilla = m_texto[m_pos];
    if (comilla != '"' && comilla != '\'')
        return Fallar(m_pos, verif_::kSinComilla);
    ++m_pos;
    for (;;) {
        if (AlFinal())
            return FinInesperado();
        unsigned char c = m_texto[m_pos];
        if (c == static_cast<unsigned char>(comilla)) {
            ++m_pos;
            break;
        }
        if (c == '<')
            return Fallar(m_pos, "The character '<' cannot be used in an attribute value.");
        if (c == '&') {
            if (!Referencia())
                return false;
            continue;
        }
        if (verif_::EsControlProhibido(c))
            return Fallar(m_pos, verif_::kCaracterInvalido);
        ++m_pos;
    }
    if (!m_atributos.insert(nombre).second)
        return Fallar(inicioNombre, "Duplicate attribute.");
    return true;
}

bool Verificador::Datos()
{
    size_t inicio = m_pos;
    m_inicioDatos = inicio;
    const bool enElemento = !m_abiertos.empty();
    while (!AlFinal() && m_texto[m_pos] != '<') {
        if (enElemento) {
            while (m_pos < m_texto.size() && verif_::kClases.datoLlano[static_cast<unsigned char>(m_texto[m_pos])])
                ++m_pos;
            if (AlFinal() || m_texto[m_pos] == '<')
                break;
        }
        unsigned char c = m_texto[m_pos];
        if (m_abiertos.empty()) {
            if (!verif_::EsBlanco(c))
                return Fallar(inicio, "Invalid at the top level of the document.");
        } else if (c == '&') {
            if (!Referencia())
                return false;
            continue;
        }
        if (c == ']' && m_texto.substr(m_pos + 1, 2) == "]>")
            return Fallar(inicio, "The literal string ']]>' is not allowed in element content.");
        if (verif_::EsControlProhibido(c))
            return Fallar(m_pos, verif_::kCaracterInvalido);
        ++m_pos;
    }
    return true;
}

bool Verificador::Nombre(std::string_view& nombre)
{
    if (AlFinal())
        return FinInesperado();
    if (!verif_::EsInicioNombre(m_texto[m_pos]))
        return Fallar(m_pos, "A name was started with an invalid character.");
    size_t inicio = m_pos;
    const char* datos = m_texto.data();
    const size_t fin = m_texto.size();
    size_t pos = m_pos;
    while (pos < fin && verif_::kClases.parteNombre[static_cast<unsigned char>(datos[pos])])
        ++pos;
    m_pos = pos;
    nombre = m_texto.substr(inicio, m_pos - inicio);
    return true;
}

bool Verificador::Referencia()
{
    size_t amp = m_pos;
    if (m_pos + 1 < m_texto.size() && m_texto[m_pos + 1] == '#') {
        m_pos += 2;
        bool hex = !AlFinal() && m_texto[m_pos] == 'x';
        if (hex)
            ++m_pos;
        uint32_t valor = 0;
        bool demasiado = false;
        size_t digitos = 0;
        for (int d; !AlFinal() && (d = verif_::ValorDigito(m_texto[m_pos], hex)) >= 0; ++m_pos, ++digitos) {
            uint64_t siguiente = uint64_t(valor) * (hex ? 16 : 10) + d;
            if (siguiente > 0x10FFFF)
                demasiado = true;
            else if (!demasiado)
                valor = uint32_t(siguiente);
        }
        if (digitos == 0 || AlFinal() || m_texto[m_pos] != ';')
            return Fallar(m_inicioDatos ? *m_inicioDatos : m_pos, "Invalid character in character reference.");
        bool prohibido = demasiado || valor == 0 || (valor < 32 && valor != 9 && valor != 10 && valor != 13) ||
                         vyr_utf16::EsSustituta(valor) || valor == 0xFFFE || valor == 0xFFFF;
        if (prohibido)
            return Fallar(m_pos, "Invalid character reference.");
        ++m_pos;
        return true;
    }
    ++m_pos;
    std::string_view nombre;
    if (!Nombre(nombre))
        return false;
    if (AlFinal())
        return FinInesperado();
    if (m_texto[m_pos] != ';')
        return Fallar(m_pos, "Whitespace is not allowed at this location.");
    if (nombre != "lt" && nombre != "gt" && nombre != "amp" && nombre != "apos" && nombre != "quot")
        return Fallar(amp, "Reference to undefined entity.");
    ++m_pos;
    return true;
}

} // namespace vyrxml
