// Attribute maps of the DOM.
#include "shared/xml/IXMLDOMNamedNodeMap.h"

#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlObjeto.h"

// Finds attributes by name on one element and hands a hit out as a node handle that also carries
// the owning element. The map holds its own copy of the element reference and shares the context,
// so it outlives the node handle it came from.
IXMLDOMNamedNodeMap::IXMLDOMNamedNodeMap(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& element)
    : m_context(std::move(context)), m_element(std::make_unique<vyrxml::Referencia>(element))
{}

IXMLDOMNamedNodeMap::~IXMLDOMNamedNodeMap() = default;

HRESULT IXMLDOMNamedNodeMap::getNamedItem(const VyrXmlStr& nombre, IXMLDOMNode** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    *xmlNode = nullptr;
    pugi::xml_attribute xmlAttribute = m_element->xmlNode.attribute(nombre.Utf8().c_str());
    if (!xmlAttribute)
        return S_FALSE;
    *xmlNode = VyrXmlFabrica::Nodo(m_context, {pugi::xml_node(), xmlAttribute, m_element->xmlNode});
    return S_OK;
}
