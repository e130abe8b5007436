// Attribute maps of the DOM.
#include "shared/xml/IXMLDOMNamedNodeMap.h"

#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlObjeto.h"

IXMLDOMNamedNodeMap::IXMLDOMNamedNodeMap(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& elemento)
    : m_context(std::move(context)), m_elemento(std::make_unique<vyrxml::Referencia>(elemento))
{}

IXMLDOMNamedNodeMap::~IXMLDOMNamedNodeMap() = default;

HRESULT IXMLDOMNamedNodeMap::getNamedItem(const VyrXmlStr& nombre, IXMLDOMNode** nodo)
{
    if (!nodo)
        return E_INVALIDARG;
    *nodo = nullptr;
    pugi::xml_attribute xmlAttribute = m_elemento->nodo.attribute(nombre.Utf8().c_str());
    if (!xmlAttribute)
        return S_FALSE;
    *nodo = VyrXmlFabrica::Nodo(m_context, {pugi::xml_node(), xmlAttribute, m_elemento->nodo});
    return S_OK;
}
