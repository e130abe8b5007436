// Outside bytes through the XML file decoding, the well-formedness check and,
// when they pass, the DOM load and a node text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/VyrXmlDecodificar.h"
#include "shared/xml/VyrXmlVerificador.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string texto;
    vyrxml::ErrorXml error;
    if (!vyrxml::DecodificarArchivo({data, size}, texto, error))
        return 0;
    if (!vyrxml::Verificar(texto, error))
        return 0;
    IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
    VARIANT_BOOL exito = 0;
    doc->CargarUtf8(texto, &exito);
    IXMLDOMNode* nodo = nullptr;
    if (doc->selectSingleNode(L"/*[0]", &nodo) == S_OK) {
        wchar_t* t = nullptr;
        nodo->get_text(&t);
        SysFreeString(t);
        nodo->Release();
    }
    doc->Release();
    return 0;
}
