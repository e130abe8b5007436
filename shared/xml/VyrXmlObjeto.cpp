// Creation of node handles.
#include "shared/xml/VyrXmlObjeto.h"

#include "shared/xml/VyrXmlContexto.h"

// Allocates a node handle that shares the context with its other holders.
VyrXmlObjeto* VyrXmlFabrica::Nodo(const std::shared_ptr<vyrxml::Contexto>& context, const vyrxml::Referencia& ref)
{
    return new VyrXmlObjeto(context, ref);
}
