// Node operations of the DOM: XPath with zero-based positions, navigation
// that hides whitespace-only text, names, values and texts in MSXML's terms.
#include "shared/xml/IXMLDOMNode.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "shared/xml/IXMLDOMNamedNodeMap.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlObjeto.h"
#include "shared/xml/VyrXmlText.h"

namespace ixmldomnode_detail {

// "[0]" selects the first node: every "[digits]" gets its value plus one.
std::string OneBasedPositions(const std::string& xpath)
{
    // For example, "a[0]/b[12]" becomes "a[1]/b[13]", while "[@id]" and "[last()]" pass through
    // unchanged.
    std::string out;
    out.reserve(xpath.size() + 8);
    size_t i = 0;
    while (i < xpath.size()) {
        char c = xpath[i++];
        out += c;
        if (c != '[')
            continue;
        size_t j = i;
        while (j < xpath.size() && xpath[j] >= '0' && xpath[j] <= '9')
            ++j;
        // Only digits closed at once by "]" count as a position. In the other cases i stays put,
        // so the main loop copies the digits as they are: "[0 + 1]" is kept whole.
        if (j == i || j >= xpath.size() || xpath[j] != ']')
            continue;
        // The cap lies one below the type's maximum so that adding one further down cannot
        // overflow.
        constexpr int64_t kCap = std::numeric_limits<int64_t>::max() - 1;
        int64_t valor = 0;
        for (size_t k = i; k < j; ++k) {
            int d = xpath[k] - '0';
            // The test runs before the multiplication, so valor never overflows. Once a long run
            // of digits reaches the cap, further digits leave it there.
            valor = valor > (kCap - d) / 10 ? kCap : valor * 10 + d;
        }
        out += std::to_string(valor + 1);
        i = j;
    }
    return out;
}

bool Evaluar(const vyrxml::Referencia& ref, const std::string& xpath, pugi::xpath_node_set& result)
{
    // A handle to an attribute has an empty xmlNode, so queries from it fail here and the select
    // methods return E_FAIL.
    if (!ref.xmlNode)
        return false;
    try {
        pugi::xpath_query query(OneBasedPositions(xpath).c_str());
        // An expression such as "count(a)" is valid XPath but yields a number, so it is refused
        // like a malformed one.
        if (!query || query.return_type() != pugi::xpath_type_node_set)
            return false;
        result = query.evaluate_node_set(ref.xmlNode);
    } catch (const pugi::xpath_exception&) {
        return false;
    }
    // pugixml does not promise document order for a fresh result. selectSingleNode takes the first
    // eligible match and lists keep this order, so both depend on the sort.
    result.sort();
    return true;
}

vyrxml::Referencia RefDe(const pugi::xpath_node& match)
{
    // For an attribute match, node() is empty and parent() is the owning element. The element goes
    // into the third slot, which leaves xmlNode empty and marks the handle as an attribute.
    if (match.attribute())
        return {pugi::xml_node(), match.attribute(), match.parent()};
    return {match.node(), pugi::xml_attribute(), pugi::xml_node()};
}

bool Eligible(const pugi::xpath_node& match)
{
    // The attribute test comes first, so an attribute with a blank value still counts as a match;
    // only blank text nodes are dropped.
    return match.attribute() || !vyrxml::IsWhitespaceText(match.node());
}

bool Visible(const vyrxml::Contexto& context, pugi::xml_node child)
{
    // The context's limbo node hangs among the document's children, so child navigation has to
    // leave it out by identity.
    return child != context.limbo && !vyrxml::IsWhitespaceText(child);
}

wchar_t* Wide(const std::string& utf8)
{
    return vyrxml::BstrDesdeUtf(utf8);
}

} // namespace ixmldomnode_detail

namespace domnode_ = ixmldomnode_detail;

IXMLDOMNode::IXMLDOMNode(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& referencia)
    : m_context(std::move(context)), m_ref(std::make_unique<vyrxml::Referencia>(referencia))
{}

IXMLDOMNode::~IXMLDOMNode() = default;

HRESULT IXMLDOMNode::selectSingleNode(const VyrXmlStr& xpath, IXMLDOMNode** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    *xmlNode = nullptr;
    pugi::xpath_node_set result;
    // A bad query gives E_FAIL, but a query without an eligible match ends in S_FALSE. SUCCEEDED
    // accepts S_FALSE, so callers must test the pointer as well.
    if (!domnode_::Evaluar(*m_ref, xpath.Utf8(), result))
        return E_FAIL;
    for (const pugi::xpath_node& match : result) {
        if (domnode_::Eligible(match)) {
            *xmlNode = VyrXmlFabrica::Nodo(m_context, domnode_::RefDe(match));
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT IXMLDOMNode::selectNodes(const VyrXmlStr& xpath, IXMLDOMNodeList** lista)
{
    if (!lista)
        return E_INVALIDARG;
    *lista = nullptr;
    pugi::xpath_node_set result;
    if (!domnode_::Evaluar(*m_ref, xpath.Utf8(), result))
        return E_FAIL;
    // With no eligible match the list is empty and the result still S_OK, unlike selectSingleNode,
    // which answers S_FALSE.
    std::vector<vyrxml::Referencia> refs;
    refs.reserve(result.size());
    for (const pugi::xpath_node& match : result)
        if (domnode_::Eligible(match))
            refs.push_back(domnode_::RefDe(match));
    *lista = new IXMLDOMNodeList(m_context, std::move(refs));
    return S_OK;
}

HRESULT IXMLDOMNode::get_attributes(IXMLDOMNamedNodeMap** attributes)
{
    if (!attributes)
        return E_INVALIDARG;
    *attributes = nullptr;
    auto tipo = m_ref->xmlNode.type();
    if (m_ref->attribute || (tipo != pugi::node_element && tipo != pugi::node_declaration))
        return S_FALSE;
    *attributes = new IXMLDOMNamedNodeMap(m_context, *m_ref);
    return S_OK;
}

HRESULT IXMLDOMNode::get_childNodes(IXMLDOMNodeList** lista)
{
    if (!lista)
        return E_INVALIDARG;
    // An attribute handle has no xmlNode and so gets an empty list, not an error.
    std::vector<vyrxml::Referencia> refs;
    if (m_ref->xmlNode)
        for (pugi::xml_node child = m_ref->xmlNode.first_child(); child; child = child.next_sibling())
            if (domnode_::Visible(*m_context, child))
                refs.push_back({child, pugi::xml_attribute(), pugi::xml_node()});
    *lista = new IXMLDOMNodeList(m_context, std::move(refs));
    return S_OK;
}

HRESULT IXMLDOMNode::get_firstChild(IXMLDOMNode** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    *xmlNode = nullptr;
    if (m_ref->xmlNode)
        for (pugi::xml_node child = m_ref->xmlNode.first_child(); child; child = child.next_sibling())
            if (domnode_::Visible(*m_context, child)) {
                *xmlNode = VyrXmlFabrica::Nodo(m_context, {child, pugi::xml_attribute(), pugi::xml_node()});
                return S_OK;
            }
    return S_FALSE;
}

HRESULT IXMLDOMNode::get_nodeName(wchar_t** nombre)
{
    if (!nombre)
        return E_INVALIDARG;
    std::string n;
    if (m_ref->attribute) {
        n = m_ref->attribute.name();
    } else {
        // Elements and processing instructions fall to the default and give their own name; the
        // fixed names stand in for node types that have none in pugixml.
        switch (m_ref->xmlNode.type()) {
        case pugi::node_document: n = "#document"; break;
        case pugi::node_pcdata: n = "#text"; break;
        case pugi::node_cdata: n = "#cdata-section"; break;
        case pugi::node_comment: n = "#comment"; break;
        case pugi::node_declaration: n = "xml"; break;
        default: n = m_ref->xmlNode.name(); break;
        }
    }
    *nombre = domnode_::Wide(n);
    return S_OK;
}

HRESULT IXMLDOMNode::get_nodeValue(wchar_t** valor)
{
    if (!valor)
        return E_INVALIDARG;
    *valor = nullptr;
    if (m_ref->attribute) {
        *valor = domnode_::Wide(m_ref->attribute.value());
        return S_OK;
    }
    // Elements and the document itself have no value: they return S_FALSE with the null set above.
    // Their content is read through get_text.
    switch (m_ref->xmlNode.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: *valor = domnode_::Wide(m_ref->xmlNode.value()); return S_OK;
    // pugixml keeps a declaration's content as attributes, not as a value, so its text has to be
    // put together separately.
    case pugi::node_declaration: *valor = domnode_::Wide(vyrxml::TextoDeclaracion(m_ref->xmlNode)); return S_OK;
    default: return S_FALSE;
    }
}

HRESULT IXMLDOMNode::get_text(wchar_t** texto)
{
    if (!texto)
        return E_INVALIDARG;
    *texto = domnode_::Wide(vyrxml::TextOf(*m_ref));
    return S_OK;
}

HRESULT IXMLDOMNode::get_text(char16_t** texto)
{
    if (!texto)
        return E_INVALIDARG;
    *texto = vyrxml::Utf16FromUtf(vyrxml::TextOf(*m_ref));
    // A null conversion result is reported as a failure here, so S_OK means there is a string to
    // read.
    return *texto ? S_OK : E_FAIL;
}

HRESULT IXMLDOMNode::put_text(const VyrXmlStr& texto)
{
    if (m_ref->attribute)
        return m_ref->attribute.set_value(texto.Utf8().c_str()) ? S_OK : E_FAIL;
    pugi::xml_node xmlNode = m_ref->xmlNode;
    if (xmlNode.type() == pugi::node_element) {
        // Setting the text of an element destroys all its children, nested elements included, so
        // handles to them must not be used afterwards. An empty text still leaves one empty text
        // node behind.
        while (xmlNode.first_child())
            xmlNode.remove_child(xmlNode.first_child());
        pugi::xml_node newValue = xmlNode.append_child(pugi::node_pcdata);
        return newValue && newValue.set_value(texto.Utf8().c_str()) ? S_OK : E_FAIL;
    }
    // pugixml refuses a value on node types that cannot hold one, such as the document, and that
    // comes back as E_FAIL.
    return xmlNode.set_value(texto.Utf8().c_str()) ? S_OK : E_FAIL;
}

HRESULT IXMLDOMNode::appendChild(IXMLDOMNode* newValue, IXMLDOMNode** result)
{
    if (result)
        *result = nullptr;
    // Both nodes must belong to the same context, because pugixml moves nodes only within one
    // document. Attributes are refused, as they cannot be children.
    if (!newValue || newValue->m_context != m_context || !newValue->m_ref->xmlNode)
        return E_INVALIDARG;
    pugi::xml_node child = newValue->m_ref->xmlNode;
    // Keeps the document to a single root element. The limbo node does not count as a root, and
    // the child itself is skipped so that the present root can be appended again, which moves it
    // to the end.
    if (m_ref->xmlNode.type() == pugi::node_document && child.type() == pugi::node_element) {
        for (pugi::xml_node n = m_ref->xmlNode.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element && n != m_context->limbo && n != child)
                return E_FAIL;
    }
    // The node is moved, not copied: it leaves its old parent, and existing handles to it stay
    // valid. pugixml refuses to move a node into itself or its own descendants.
    if (!m_ref->xmlNode.append_move(child))
        return E_FAIL;
    if (result) {
        // The result is the same handle as newValue with one more reference, so the caller has two
        // references to release.
        newValue->Retain();
        *result = newValue;
    }
    return S_OK;
}

HRESULT IXMLDOMElement::setAttribute(const VyrXmlStr& nombre, const VyrXmlVariant& valor)
{
    pugi::xml_node xmlNode = m_ref->xmlNode;
    // Looking for the attribute first keeps names unique: setting "id" twice changes the one
    // attribute instead of adding a second.
    pugi::xml_attribute xmlAttribute = xmlNode.attribute(nombre.Utf8().c_str());
    if (!xmlAttribute)
        xmlAttribute = xmlNode.append_attribute(nombre.Utf8().c_str());
    // Still empty when the node cannot carry attributes, as with a text node, since every handle
    // type can reach this method.
    if (!xmlAttribute)
        return E_FAIL;
    return xmlAttribute.set_value(valor.Utf8().c_str()) ? S_OK : E_FAIL;
}
