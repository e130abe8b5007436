// Node texts the way MSXML gives them.
#include "shared/xml/VyrXmlText.h"

#include <optional>

#include "shared/xml/VyrXmlContexto.h"

namespace vyrxml {

namespace text_detail {

// Builds the text of an XML node or attribute, with TextOf choosing the rule by kind. For elements
// and documents, TextoRecortado has JuntarTexto walk the descendants while Join adds each one to a
// shared JuntaTexto. The CDATA offsets noted during that walk then limit how far the joined text
// may be trimmed, so the trimming has to come after the whole walk.
struct JuntaTexto {
    std::string texto;
    bool pendingSpace = false;
    std::optional<size_t> cdataStart;
    size_t cdataEnd = 0;
};

void Join(pugi::xml_node child, JuntaTexto& joins)
{
    if (child.type() == pugi::node_pcdata && IsWhitespaceText(child)) {
        // Whitespace between texts shrinks to one space, added only once more text follows: "a", a
        // blank node and "b" give "a b". Blank nodes before the first text or after the last leave
        // nothing.
        joins.pendingSpace = !joins.texto.empty();
        return;
    }
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
        return;
    if (joins.pendingSpace)
        joins.texto += ' ';
    joins.pendingSpace = false;
    // Only the first section sets the start, while every section moves the end, so the two offsets
    // span from the first CDATA to the last. The pending space is added earlier and stays outside
    // a first section.
    if (child.type() == pugi::node_cdata && !joins.cdataStart)
        joins.cdataStart = joins.texto.size();
    joins.texto += child.value();
    if (child.type() == pugi::node_cdata)
        joins.cdataEnd = joins.texto.size();
}

// Depth first in document order without recursion, so deep nesting cannot exhaust the stack.
void JuntarTexto(pugi::xml_node root, JuntaTexto& joins)
{
    pugi::xml_node n = root.first_child();
    while (n) {
        Join(n, joins);
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. Stopping at root keeps the walk
        // from running on into root's own siblings.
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

std::string TextoDeclaracion(pugi::xml_node declaration)
{
    std::string out;
    for (pugi::xml_attribute a = declaration.first_attribute(); a; a = a.next_attribute()) {
        // The separator goes in front of every attribute but the first, giving for example
        // version="1.0" encoding="UTF-8".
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
    text_detail::JuntaTexto joins;
    text_detail::JuntarTexto(xmlNode, joins);
    const std::string& t = joins.texto;
    size_t inicio = 0, fin = t.size();
    // Trimming stops at the CDATA span on either side: a section " x " followed by the text "y  "
    // gives " x y", its leading blank kept. Without CDATA, cdataStart is unset and cdataEnd is 0,
    // so neither limits anything.
    while (inicio < fin && IsXmlSpace(t[inicio]) && (!joins.cdataStart || inicio < *joins.cdataStart))
        ++inicio;
    while (fin > inicio && IsXmlSpace(t[fin - 1]) && fin > joins.cdataEnd)
        --fin;
    return t.substr(inicio, fin - inicio);
}

std::string TextOf(const Referencia& ref)
{
    // Tested before the node type, so a reference that holds an attribute gives the attribute's
    // text whatever its node is.
    if (ref.attribute)
        return Recortar(ref.attribute.value());
    switch (ref.xmlNode.type()) {
    // These three keep their blanks, unlike PCDATA, which is trimmed.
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
