// Attribute maps of the DOM.
#include "shared/xml/IXMLDOMNamedNodeMap.h"

#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlObjeto.h"

IXMLDOMNamedNodeMap::IXMLDOMNamedNodeMap(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& elemento)
    : m_context(std::move(context)), m_elemento(std::make_unique<vyrxml::Referencia>(elemento))
{}

IXMLDOMNamedNodeMap::~IXMLDOMNamedNodeMap() = default;

HRESULT IXMLDOMNamedNodeMap::getNamedItem(const VyrXmlStr& nombre, IXMLDOMNode** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    *xmlNode = nullptr;
    pugi::xml_attribute xmlAttribute = m_elemento->xmlNode.attribute(nombre.Utf8().c_str());
    if (!xmlAttribute)
        return S_FALSE;
    *xmlNode = VyrXmlFabrica::Nodo(m_context, {pugi::xml_node(), xmlAttribute, m_elemento->xmlNode});
    return S_OK;
}
