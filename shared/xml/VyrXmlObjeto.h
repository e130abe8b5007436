// The one concrete class of node handles, and the factory that makes them.
#pragma once

#include "shared/xml/IXMLDOMNode.h"

class VyrXmlObjeto : public IXMLDOMProcessingInstruction
{
public:
    using IXMLDOMProcessingInstruction::IXMLDOMProcessingInstruction;
};

class VyrXmlFabrica
{
public:
    // A new handle with count 1, a share of the context and its own copy of the reference.
    static VyrXmlObjeto* Nodo(const std::shared_ptr<vyrxml::Contexto>& context, const vyrxml::Referencia& ref);
};
