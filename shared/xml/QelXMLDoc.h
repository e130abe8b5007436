// The document wrapper through which the game reads and writes its XML files:
// one DOM document, loaded once, XPath queries in narrow, wide and UTF-16 forms,
// and copies of attribute values and texts into caller buffers of fixed size.
#pragma once

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMNamedNodeMap.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/IXMLDOMParseError.h"

namespace pugi {
class xml_node;
}
namespace vyrxml {
struct FlatTable;
}

// The value of a node's attribute as a new wide string (free with SysFreeString), or null.
wchar_t* VyrXmlValorAtributo(IXMLDOMNode* xmlNode, const wchar_t* nombre);

class CQelXMLDoc
{
public:
    CQelXMLDoc() = default;
    CQelXMLDoc(const CQelXMLDoc&) = delete;
    CQelXMLDoc& operator=(const CQelXMLDoc&) = delete;
    virtual ~CQelXMLDoc();

    bool Create();
    bool Destroy();

    bool Load(const char* ruta);
    bool Load(const wchar_t* ruta, int* linea, wchar_t** reason);
    bool Load(const char16_t* ruta, int* linea, char16_t** reason);
    bool LoadXML(const char* xml);

    IXMLDOMNode* SelectSingleNode(const char* xpath);
    IXMLDOMNode* SelectSingleNode(const wchar_t* xpath);
    IXMLDOMNode* SelectSingleNode(const char16_t* xpath);
    IXMLDOMNodeList* SelectNodeList(const char* xpath);
    IXMLDOMNodeList* SelectNodeList(const char16_t* xpath);

    bool GetTextWithAttributeName(IXMLDOMNode* xmlNode, const char* nombre, char* buffer, int tamano);
    bool GetDataWithXPath(const wchar_t* xpath, wchar_t* buffer, int tamano);
    bool GetDataWithXPath(const char* xpath, char* buffer, int tamano);

    bool SetIndent(const wchar_t* sheetStyle);
    // For readers that never look at whitespace-only text: later loads drop it.
    void SkipBlankText();

    // The pugixml tree behind the document (a null node until loaded), for
    // bulk walks that would otherwise make a node handle per visit.
    pugi::xml_node GetPugiDocument() const;

    // For the table reader: later file loads of a document that is rows and
    // cells of plain text keep only those (GetFlatTable), with no tree.
    void ReadAsTable();
    // The rows and cells of such a load, or null when a tree was made.
    const vyrxml::FlatTable* GetFlatTable() const;

protected:
    IXMLDOMDocument* m_pXMLDocument = nullptr;
    bool m_bIsLoaded = false;
};
