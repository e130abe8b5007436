// The DOM document: loads a file or a text through the decoding and the
// well-formedness check, keeps the last load error, creates nodes and saves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/VyrXmlFileBytes.h"

class IXMLDOMParseError;

class IXMLDOMDocument : public IXMLDOMNode
{
public:
    static IXMLDOMDocument* Crear();

    HRESULT load(const VyrXmlVariant& ruta, VARIANT_BOOL* success);
    HRESULT loadXML(const VyrXmlStr& xml, VARIANT_BOOL* success);
    HRESULT CargarUtf8(std::string_view texto, VARIANT_BOOL* success);
    void Registrar(bool success, std::string reason, std::string source, int64_t linea, int64_t posicion);
    HRESULT get_parseError(IXMLDOMParseError** error);
    HRESULT save(const VyrXmlVariant& ruta);
    void PedirSangria();
    // Loads that follow keep no whitespace-only text nodes: for readers that
    // skip them anyway, at half the nodes.
    void SkipWhitespaceText();
    // Loads of a file that follow keep a document of rows and cells of plain
    // text as those alone, with no tree: for the table reader, which walks
    // nothing else. Other documents load as ever.
    void EnableTableRead();

    HRESULT createElement(const VyrXmlStr& nombre, IXMLDOMElement** element);
    HRESULT createTextNode(const VyrXmlStr& texto, IXMLDOMText** xmlNode);
    HRESULT createProcessingInstruction(const VyrXmlStr& destino, const VyrXmlStr& datos,
                                        IXMLDOMProcessingInstruction** instruction);

private:
    IXMLDOMDocument();
    void NewContext();
    // `checked`: the text is known well-formed already.
    HRESULT Cargar(std::string_view texto, vyrxml::FileBytes* own, VARIANT_BOOL* success, bool checked = false);
    unsigned ParserOptions() const;

    std::string m_reason;
    std::string m_source;
    int64_t m_line = 0;
    int64_t m_position = 0;
    bool m_skipWhitespaceText = false;
    bool m_asTable = false;
};
