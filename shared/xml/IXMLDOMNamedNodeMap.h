// The attributes of one element (or of the XML declaration).
#pragma once

#include <memory>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"
#include "shared/xml/VyrXmlString.h"

namespace vyrxml {
struct Contexto;
struct Referencia;
} // namespace vyrxml

class IXMLDOMNode;

class IXMLDOMNamedNodeMap : public VyrXmlRefCount
{
public:
    IXMLDOMNamedNodeMap(std::shared_ptr<vyrxml::Contexto> context, const vyrxml::Referencia& element);
    ~IXMLDOMNamedNodeMap() override;

    // Case-sensitive lookup; S_FALSE when there is no such attribute.
    HRESULT getNamedItem(const VyrXmlStr& nombre, IXMLDOMNode** xmlNode);

private:
    std::shared_ptr<vyrxml::Contexto> m_context;
    std::unique_ptr<vyrxml::Referencia> m_element;
};
