// Creation of node handles.
#include "shared/VyrXmlObjeto.h"

#include "shared/VyrXmlContexto.h"

// Each call makes a new handle, even for a node that already has one.
VyrXmlObjeto* VyrXmlFabrica::Nodo(const std::shared_ptr<vyrxml::Contexto>& contexto, const vyrxml::Referencia& ref)
{
    return new VyrXmlObjeto(contexto, ref);
}
