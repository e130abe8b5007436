// Node lists of the DOM.
#include "shared/xml/IXMLDOMNodeList.h"

#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlObjeto.h"

// Serves a fixed set of node references by count and zero-based index, and makes a node handle
// through the factory when an item is asked for. Handles share the list's context, so they may be
// kept after the list is released.
IXMLDOMNodeList::IXMLDOMNodeList(std::shared_ptr<vyrxml::Contexto> context, std::vector<vyrxml::Referencia> refs)
    : m_context(std::move(context)), m_refs(std::move(refs))
{}

IXMLDOMNodeList::~IXMLDOMNodeList() = default;

HRESULT IXMLDOMNodeList::get_length(long* length)
{
    if (!length)
        return E_INVALIDARG;
    *length = static_cast<long>(m_refs.size());
    return S_OK;
}

HRESULT IXMLDOMNodeList::get_length(int* length)
{
    if (!length)
        return E_INVALIDARG;
    *length = static_cast<int>(m_refs.size());
    return S_OK;
}

HRESULT IXMLDOMNodeList::get_item(long index, IXMLDOMNode** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    *xmlNode = nullptr;
    // An index outside the list is no error: S_FALSE with a null node, so callers check the
    // pointer.
    if (index < 0 || static_cast<size_t>(index) >= m_refs.size())
        return S_FALSE;
    *xmlNode = VyrXmlFabrica::Nodo(m_context, m_refs[static_cast<size_t>(index)]);
    return S_OK;
}
