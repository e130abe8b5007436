// A snapshot list of node references, fixed when it was made.
#pragma once

#include <memory>
#include <vector>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"

namespace vyrxml {
struct Contexto;
struct Referencia;
} // namespace vyrxml

class IXMLDOMNode;

class IXMLDOMNodeList : public VyrXmlRefCount
{
public:
    IXMLDOMNodeList(std::shared_ptr<vyrxml::Contexto> contexto, std::vector<vyrxml::Referencia> refs);
    ~IXMLDOMNodeList() override;

    HRESULT get_length(long* largo);
    HRESULT get_length(int* largo);
    HRESULT get_item(long indice, IXMLDOMNode** nodo);

private:
    std::shared_ptr<vyrxml::Contexto> m_contexto;
    std::vector<vyrxml::Referencia> m_refs;
};
