// The game's XML document wrapper over the DOM layer.
#include "shared/xml/QelXMLDoc.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/xml/VyrXmlContexto.h"

namespace qelxmldoc_detail {

// Limits are in wide characters without the terminator. This one bounds file paths and also the
// XPath of the narrow select methods; the wide and UTF-16 overloads do not apply it.
constexpr size_t kMaxPath = 127;
constexpr size_t kMaxNameLength = 1024;
// Room for 1024 characters and the terminator.
constexpr int kLocalText = 1025;

// Widened narrow text that is not empty and not longer than the limit.
bool BoundedWide(const char* narrow, size_t limit, std::wstring& ancho)
{
    ancho = VyrXmlA2W(narrow);
    // The length is checked after widening, so it counts characters of the wide text, not bytes of
    // the input.
    return !ancho.empty() && ancho.size() <= limit;
}

std::wstring FromUtf16(const char16_t* texto)
{
    std::wstring ancho;
    if (texto)
        for (; *texto; ++texto)
            ancho += static_cast<wchar_t>(*texto);
    return ancho;
}

} // namespace qelxmldoc_detail

namespace xmldoc_ = qelxmldoc_detail;

// Returns a string that the caller frees with SysFreeString, or null when the node has no
// attributes or none of that name.
wchar_t* VyrXmlValorAtributo(IXMLDOMNode* xmlNode, const wchar_t* nombre)
{
    IXMLDOMNamedNodeMap* attributes = nullptr;
    if (xmlNode->get_attributes(&attributes) != S_OK || !attributes)
        return nullptr;
    IXMLDOMNode* attribute = nullptr;
    attributes->getNamedItem(nombre, &attribute);
    // The map can go before the attribute is read, because the attribute's handle holds its own
    // share of the context.
    attributes->Release();
    if (!attribute)
        return nullptr;
    wchar_t* valor = nullptr;
    attribute->get_nodeValue(&valor);
    attribute->Release();
    return valor;
}

CQelXMLDoc::~CQelXMLDoc()
{
    Destroy();
}

bool CQelXMLDoc::Create()
{
    // An existing document is never replaced; Destroy must come first.
    if (m_pXMLDocument)
        return false;
    m_pXMLDocument = IXMLDOMDocument::Crear();
    return true;
}

bool CQelXMLDoc::Destroy()
{
    if (m_pXMLDocument)
        m_pXMLDocument->Release();
    // Clearing the pointer makes a second call harmless, such as the destructor's after an
    // explicit Destroy. It also lets Create run again.
    m_pXMLDocument = nullptr;
    m_bIsLoaded = false;
    return true;
}

bool CQelXMLDoc::Load(const char* ruta)
{
    // The order is Create, then Load. After a successful load, further loads are refused until
    // Destroy and Create; after a failed one, another try is allowed.
    if (m_bIsLoaded || !m_pXMLDocument)
        return false;
    std::wstring ancho;
    if (!xmldoc_::BoundedWide(ruta, xmldoc_::kMaxPath, ancho))
        return false;
    VARIANT_BOOL success = VARIANT_FALSE;
    HRESULT hr = m_pXMLDocument->load(VyrXmlVariant(ancho.c_str()), &success);
    m_bIsLoaded = SUCCEEDED(hr) && success != VARIANT_FALSE;
    return m_bIsLoaded;
}

// The line and reason are written only when the load ran but was refused and an error object
// exists. On success and on the early exits they keep the caller's values, so set them beforehand.
bool CQelXMLDoc::Load(const wchar_t* ruta, int* linea, wchar_t** reason)
{
    if (m_bIsLoaded || !m_pXMLDocument)
        return false;
    VARIANT_BOOL success = VARIANT_FALSE;
    HRESULT hr = m_pXMLDocument->load(VyrXmlVariant(ruta), &success);
    if (FAILED(hr))
        return false;
    if (success != VARIANT_FALSE) {
        m_bIsLoaded = true;
        return true;
    }
    IXMLDOMParseError* error = nullptr;
    if (m_pXMLDocument->get_parseError(&error) == S_OK && error) {
        if (linea)
            error->get_line(linea);
        if (reason)
            error->get_reason(reason);
        error->Release();
    }
    return false;
}

bool CQelXMLDoc::Load(const char16_t* ruta, int* linea, char16_t** reason)
{
    std::wstring ancho = xmldoc_::FromUtf16(ruta);
    wchar_t* wideReason = nullptr;
    // The wide reason is requested only if the caller wants one. An empty path is passed on as
    // null.
    bool ok = Load(ancho.empty() ? nullptr : ancho.c_str(), linea, reason ? &wideReason : nullptr);
    if (reason) {
        *reason = nullptr;
        if (wideReason) {
            size_t n = VyrXmlWcsLen(wideReason);
            // This reason comes from malloc and is released with free, unlike that of the wchar_t
            // overload, which takes SysFreeString. If the allocation fails, the reason is null
            // while the load result stands.
            auto* shortText = static_cast<char16_t*>(std::malloc((n + 1) * sizeof(char16_t)));
            if (shortText) {
                for (size_t i = 0; i < n; ++i)
                    shortText[i] = static_cast<char16_t>(wideReason[i]);
                shortText[n] = 0;
            }
            *reason = shortText;
        }
    }
    SysFreeString(wideReason);
    return ok;
}

// Shares the loaded flag with the Load methods, so a document takes either a file or a text, not
// one after the other.
bool CQelXMLDoc::LoadXML(const char* xml)
{
    if (m_bIsLoaded || !m_pXMLDocument)
        return false;
    std::wstring ancho = VyrXmlA2W(xml);
    VARIANT_BOOL success = VARIANT_FALSE;
    HRESULT hr = m_pXMLDocument->loadXML(VyrXmlStr(ancho.c_str()), &success);
    m_bIsLoaded = SUCCEEDED(hr) && success != VARIANT_FALSE;
    return m_bIsLoaded;
}

IXMLDOMNode* CQelXMLDoc::SelectSingleNode(const char* xpath)
{
    std::wstring ancho;
    if (!m_bIsLoaded || !xmldoc_::BoundedWide(xpath, xmldoc_::kMaxPath, ancho))
        return nullptr;
    return SelectSingleNode(ancho.c_str());
}

// Null stands for nothing loaded, an invalid XPath and no match alike. The caller releases a node
// it receives.
IXMLDOMNode* CQelXMLDoc::SelectSingleNode(const wchar_t* xpath)
{
    if (!xpath || !m_bIsLoaded || !m_pXMLDocument)
        return nullptr;
    IXMLDOMNode* xmlNode = nullptr;
    HRESULT hr = m_pXMLDocument->selectSingleNode(VyrXmlStr(xpath), &xmlNode);
    if (FAILED(hr) && xmlNode) {
        xmlNode->Release();
        xmlNode = nullptr;
    }
    return xmlNode;
}

IXMLDOMNode* CQelXMLDoc::SelectSingleNode(const char16_t* xpath)
{
    if (!xpath || !*xpath || !m_bIsLoaded)
        return nullptr;
    // The temporary wide string lives until the call returns, so passing its c_str is fine.
    return SelectSingleNode(xmldoc_::FromUtf16(xpath).c_str());
}

IXMLDOMNodeList* CQelXMLDoc::SelectNodeList(const char* xpath)
{
    std::wstring ancho;
    if (!m_bIsLoaded || !m_pXMLDocument || !xmldoc_::BoundedWide(xpath, xmldoc_::kMaxPath, ancho))
        return nullptr;
    IXMLDOMNodeList* lista = nullptr;
    // An invalid XPath gives null, but a valid one without matches gives an empty list, which the
    // caller must still release.
    if (FAILED(m_pXMLDocument->selectNodes(VyrXmlStr(ancho.c_str()), &lista)))
        return nullptr;
    return lista;
}

IXMLDOMNodeList* CQelXMLDoc::SelectNodeList(const char16_t* xpath)
{
    if (!xpath || !*xpath || !m_bIsLoaded || !m_pXMLDocument)
        return nullptr;
    IXMLDOMNodeList* lista = nullptr;
    if (FAILED(m_pXMLDocument->selectNodes(VyrXmlStr(xmldoc_::FromUtf16(xpath).c_str()), &lista)))
        return nullptr;
    return lista;
}

bool CQelXMLDoc::GetTextWithAttributeName(IXMLDOMNode* xmlNode, const char* nombre, char* buffer, int tamano)
{
    if (!xmlNode || !nombre || !buffer || tamano <= 0)
        return false;
    std::wstring ancho;
    if (!xmldoc_::BoundedWide(nombre, xmldoc_::kMaxNameLength, ancho))
        return false;
    wchar_t* valor = VyrXmlValorAtributo(xmlNode, ancho.c_str());
    if (!valor)
        return false;
    std::string narrow = VyrXmlW2A(valor);
    SysFreeString(valor);
    // The value is never cut short: "sword" needs a size of 6, and with 5 the method returns false
    // and leaves the buffer untouched.
    if (static_cast<size_t>(tamano) < narrow.size() + 1)
        return false;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return true;
}

bool CQelXMLDoc::GetDataWithXPath(const wchar_t* xpath, wchar_t* buffer, int tamano)
{
    if (!xpath || !buffer || tamano <= 0 || !m_pXMLDocument)
        return false;
    IXMLDOMNode* xmlNode = nullptr;
    m_pXMLDocument->selectSingleNode(VyrXmlStr(xpath), &xmlNode);
    if (!xmlNode)
        return false;
    wchar_t* texto = nullptr;
    xmlNode->get_text(&texto);
    xmlNode->Release();
    if (!texto)
        return false;
    size_t n = VyrXmlWcsLen(texto);
    // The size counts wide characters, not bytes, and includes the terminator: a text of 4
    // characters needs a size of 5.
    bool fits = n < static_cast<size_t>(tamano);
    if (fits)
        std::memcpy(buffer, texto, (n + 1) * sizeof(wchar_t));
    SysFreeString(texto);
    return fits;
}

bool CQelXMLDoc::GetDataWithXPath(const char* xpath, char* buffer, int tamano)
{
    if (!xpath || !buffer || tamano < 1)
        return false;
    std::wstring ancho;
    if (!xmldoc_::BoundedWide(xpath, xmldoc_::kMaxNameLength, ancho))
        return false;
    // The text passes through this fixed buffer, so one longer than 1024 characters fails even if
    // the caller's buffer is larger.
    wchar_t local[xmldoc_::kLocalText];
    if (!GetDataWithXPath(ancho.c_str(), local, xmldoc_::kLocalText))
        return false;
    std::string narrow = VyrXmlW2A(local);
    // Checked again after narrowing, since the byte count can differ from the number of wide
    // characters.
    if (static_cast<size_t>(tamano) < narrow.size() + 1)
        return false;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return true;
}

// The argument is ignored, and the result is true even without a document.
bool CQelXMLDoc::SetIndent(const wchar_t*)
{
    if (m_pXMLDocument)
        m_pXMLDocument->PedirSangria();
    return true;
}

void CQelXMLDoc::SkipBlankText()
{
    // Takes effect on later loads, so call it between Create and Load. Without a document the
    // request is lost, not remembered; ReadAsTable works the same way.
    if (m_pXMLDocument)
        m_pXMLDocument->SkipWhitespaceText();
}

void CQelXMLDoc::ReadAsTable()
{
    if (m_pXMLDocument)
        m_pXMLDocument->EnableTableRead();
}

const vyrxml::FlatTable* CQelXMLDoc::GetFlatTable() const
{
    // Null also when the document was loaded as an ordinary tree, so callers need to be ready to
    // walk the nodes instead.
    if (!m_bIsLoaded || !m_pXMLDocument || !m_pXMLDocument->Contexto()->flat)
        return nullptr;
    // The pointer leads into the document's context and gives no ownership; do not keep it past
    // Destroy.
    return &*m_pXMLDocument->Contexto()->flat;
}

pugi::xml_node CQelXMLDoc::GetPugiDocument() const
{
    if (!m_bIsLoaded || !m_pXMLDocument)
        return pugi::xml_node();
    // This is a plain pugixml handle that does not keep the tree alive, unlike the DOM handles, so
    // it must not be used once the context is gone.
    return m_pXMLDocument->Ref().xmlNode;
}
