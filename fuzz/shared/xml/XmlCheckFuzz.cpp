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
    vyrxml::ErrorXml errorTable;
    vyrxml::FlatTable tabla;
    vyrxml::Verificador verificador(texto, errorTable, &tabla);
    if (verificador.Verificar() != ok || errorTable.reason != error.reason || errorTable.linea != error.linea ||
        errorTable.posicion != error.posicion)
        std::abort();
    if (ok && verificador.Flat())
        for (const vyrxml::FlatCell& cell : tabla.celdas)
            if (std::uint64_t{cell.inicio} + cell.length > texto.size())
                std::abort();
    if (!ok)
        return 0;
    IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
    VARIANT_BOOL success = 0;
    doc->CargarUtf8(texto, &success);
    IXMLDOMNode* node = nullptr;
    if (doc->selectSingleNode(L"/*[0]", &node) == S_OK) {
        wchar_t* t = nullptr;
        node->get_text(&t);
        SysFreeString(t);
        node->Release();
    }
    doc->Release();
    return 0;
}
