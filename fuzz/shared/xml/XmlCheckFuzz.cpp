// Outside bytes through the XML file decoding, the well-formedness check (also
// the pass that collects a table's rows and cells) and, when they pass, the
// DOM load and a node text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/VyrXmlDecode.h"
#include "shared/xml/VyrXmlVerificador.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string texto;
    vyrxml::ErrorXml error;
    if (!vyrxml::DecodificarArchivo({data, size}, texto, error))
        return 0;
    const bool ok = vyrxml::Verificar(texto, error);
    // The pass that collects a table's rows and cells judges alike, and its
    // cells lie within the text.
    vyrxml::ErrorXml errorTabla;
    vyrxml::FlatTable tabla;
    vyrxml::Verificador verificador(texto, errorTabla, &tabla);
    if (verificador.Verificar() != ok || errorTabla.reason != error.reason || errorTabla.linea != error.linea ||
        errorTabla.posicion != error.posicion)
        std::abort();
    if (ok && verificador.Flat())
        for (const vyrxml::FlatCell& celda : tabla.celdas)
            if (std::uint64_t{celda.inicio} + celda.length > texto.size())
                std::abort();
    if (!ok)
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
