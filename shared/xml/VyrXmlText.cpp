// Node texts the way MSXML gives them.
#include "shared/xml/VyrXmlText.h"

#include <optional>

#include "shared/xml/VyrXmlContexto.h"

namespace vyrxml {

namespace text_detail {

struct JuntaTexto {
    std::string texto;
    bool pendingSpace = false;
    std::optional<size_t> cdataStart;
    size_t finCdata = 0;
};

void Juntar(pugi::xml_node child, JuntaTexto& junta)
{
    if (child.type() == pugi::node_pcdata && IsWhitespaceText(child)) {
        junta.pendingSpace = !junta.texto.empty();
        return;
    }
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
        return;
    if (junta.pendingSpace)
        junta.texto += ' ';
    junta.pendingSpace = false;
    if (child.type() == pugi::node_cdata && !junta.cdataStart)
        junta.cdataStart = junta.texto.size();
    junta.texto += child.value();
    if (child.type() == pugi::node_cdata)
        junta.finCdata = junta.texto.size();
}

// Depth first in document order without recursion, so deep nesting cannot exhaust the stack.
void JuntarTexto(pugi::xml_node root, JuntaTexto& junta)
{
    pugi::xml_node n = root.first_child();
    while (n) {
        Juntar(n, junta);
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling())
            n = n.parent();
        if (!n || n == root)
            break;
        n = n.next_sibling();
    }
}

} // namespace text_detail

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsWhitespaceText(pugi::xml_node xmlNode)
{
    if (xmlNode.type() != pugi::node_pcdata)
        return false;
    for (const char* p = xmlNode.value(); *p; ++p)
        if (!IsXmlSpace(*p))
            return false;
    return true;
}

std::string Recortar(std::string_view t)
{
    size_t inicio = 0, fin = t.size();
    while (inicio < fin && IsXmlSpace(t[inicio]))
        ++inicio;
    while (fin > inicio && IsXmlSpace(t[fin - 1]))
        --fin;
    return std::string(t.substr(inicio, fin - inicio));
}

std::string TextoDeclaracion(pugi::xml_node declaracion)
{
    std::string out;
    for (pugi::xml_attribute a = declaracion.first_attribute(); a; a = a.next_attribute()) {
        if (!out.empty())
            out += ' ';
        out += a.name();
        out += "=\"";
        out += a.value();
        out += '"';
    }
    return out;
}

std::string TextoRecortado(pugi::xml_node xmlNode)
{
    text_detail::JuntaTexto junta;
    text_detail::JuntarTexto(xmlNode, junta);
    const std::string& t = junta.texto;
    size_t inicio = 0, fin = t.size();
    while (inicio < fin && IsXmlSpace(t[inicio]) && (!junta.cdataStart || inicio < *junta.cdataStart))
        ++inicio;
    while (fin > inicio && IsXmlSpace(t[fin - 1]) && fin > junta.finCdata)
        --fin;
    return t.substr(inicio, fin - inicio);
}

std::string TextOf(const Referencia& ref)
{
    if (ref.attribute)
        return Recortar(ref.attribute.value());
    switch (ref.xmlNode.type()) {
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: return ref.xmlNode.value();
    case pugi::node_pcdata: return Recortar(ref.xmlNode.value());
    case pugi::node_declaration: return TextoDeclaracion(ref.xmlNode);
    case pugi::node_element:
    case pugi::node_document: return TextoRecortado(ref.xmlNode);
    default: return {};
    }
}

} // namespace vyrxml
