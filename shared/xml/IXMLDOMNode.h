// MSXML-shaped node handles over a pugixml tree. Every handle of the chain
// Node > Element > Text > ProcessingInstruction is the same concrete object,
// so any handle can be used through any of them.
#pragma once

#include <memory>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"
#include "shared/xml/VyrXmlString.h"

namespace vyrxml {
struct Contexto;
struct Referencia;
} // namespace vyrxml

class IXMLDOMNodeList;
class IXMLDOMNamedNodeMap;

class IXMLDOMNode : public VyrXmlRefCount
{
public:
    IXMLDOMNode(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& referencia);
    ~IXMLDOMNode() override;

    HRESULT selectSingleNode(const VyrXmlStr& xpath, IXMLDOMNode** xmlNode);
    HRESULT selectNodes(const VyrXmlStr& xpath, IXMLDOMNodeList** lista);
    HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes);
    HRESULT get_childNodes(IXMLDOMNodeList** lista);
    HRESULT get_firstChild(IXMLDOMNode** xmlNode);
    HRESULT get_nodeName(wchar_t** nombre);
    HRESULT get_nodeValue(wchar_t** valor);
    HRESULT get_text(wchar_t** texto);
    HRESULT get_text(char16_t** texto);
    HRESULT put_text(const VyrXmlStr& texto);
    HRESULT appendChild(IXMLDOMNode* newValue, IXMLDOMNode** result = nullptr);

    // The layer's own view of the handle (for the document and the lists).
    const std::shared_ptr<vyrxml::Contexto>& Contexto() const { return m_context; }
    const vyrxml::Referencia& Ref() const { return *m_ref; }

protected:
    std::shared_ptr<vyrxml::Contexto> m_context;
    std::unique_ptr<vyrxml::Referencia> m_ref;
};

class IXMLDOMElement : public IXMLDOMNode
{
public:
    using IXMLDOMNode::IXMLDOMNode;
    HRESULT setAttribute(const VyrXmlStr& nombre, const VyrXmlVariant& valor);
};

class IXMLDOMText : public IXMLDOMElement
{
public:
    using IXMLDOMElement::IXMLDOMElement;
};

class IXMLDOMProcessingInstruction : public IXMLDOMText
{
public:
    using IXMLDOMText::IXMLDOMText;
};
