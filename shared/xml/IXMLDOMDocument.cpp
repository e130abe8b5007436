// Loading, saving and node creation of the DOM document.
#include "shared/xml/IXMLDOMDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <span>

#include "port/basics/QelSharedFile.h"
#include "port/basics/VyrRegularFile.h"
#include "shared/xml/IXMLDOMParseError.h"
#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlDecode.h"
#include "shared/xml/VyrXmlEscritorArchivo.h"
#include "shared/xml/VyrXmlObjeto.h"
#include "shared/xml/VyrXmlQuickCheck.h"
#include "shared/xml/VyrXmlText.h"
#include "shared/xml/VyrXmlVerificador.h"

namespace ixmldomdocument_detail {

constexpr unsigned kParserOptions = pugi::parse_pi | pugi::parse_comments | pugi::parse_cdata | pugi::parse_ws_pcdata |
                                     pugi::parse_escapes | pugi::parse_eol | pugi::parse_declaration;
static_assert(kParserOptions == 0x13F);

constexpr const char* kLimbo = "\x01limbo";

std::string SlashedPath(const std::string& ruta)
{
    std::string r = ruta;
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

// Sized once from the file's length, so the bytes land in their final buffer, written once by the read.
bool ReadAll(std::FILE* f, vyrxml::FileBytes& bytes)
{
    const long long tamano = vyr_fs::RegularFileSize(f, "");
    if (tamano < 0)
        return false;
    if (tamano > 0) {
        bytes.resize(static_cast<size_t>(tamano));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    // Whatever the length did not tell (a file still growing).
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    return !std::ferror(f);
}

pugi::xml_node Limbo(vyrxml::Contexto& context)
{
    if (!context.limbo)
        context.limbo = context.document.append_child(kLimbo);
    return context.limbo;
}

vyrxml::Referencia NodeRef(pugi::xml_node n)
{
    return {n, pugi::xml_attribute(), pugi::xml_node()};
}

} // namespace ixmldomdocument_detail

namespace domdoc_ = ixmldomdocument_detail;

IXMLDOMDocument::IXMLDOMDocument() : IXMLDOMNode(std::make_shared<vyrxml::Contexto>(), vyrxml::Referencia{})
{
    m_ref->xmlNode = m_context->document;
}

IXMLDOMDocument* IXMLDOMDocument::Crear()
{
    return new IXMLDOMDocument();
}

void IXMLDOMDocument::NewContext()
{
    m_context = std::make_shared<vyrxml::Contexto>();
    *m_ref = vyrxml::Referencia{m_context->document, pugi::xml_attribute(), pugi::xml_node()};
}

void IXMLDOMDocument::Registrar(bool success, std::string reason, std::string source, int64_t linea, int64_t posicion)
{
    if (success) {
        m_reason.clear();
        m_source.clear();
        m_line = m_position = 0;
        return;
    }
    m_reason = std::move(reason);
    m_source = std::move(source);
    m_line = linea;
    m_position = posicion;
}

HRESULT IXMLDOMDocument::load(const VyrXmlVariant& ruta, VARIANT_BOOL* success)
{
    if (!success)
        return E_INVALIDARG;
    *success = VARIANT_FALSE;
    qelshared::OwnedFile f(qel_fopen(domdoc_::SlashedPath(ruta.Utf8()).c_str(), "rb"));
    if (!f) {
        // Departure [xml-folder-not-file]: a path that names a folder is reported as such, where the one text for
        // every failed open would tell the user to look for a file that is there.
        Registrar(false,
                  errno == EISDIR ? "The path names a folder or something else, not a file."
                                  : "The system cannot locate the object specified.",
                  "", 0, 0);
        return S_FALSE;
    }
    vyrxml::FileBytes bytes;
    bool read = domdoc_::ReadAll(f.get(), bytes);
    f.reset();
    if (!read) {
        // Departure [xml-read-error-not-parsed]: a file whose reading fails part-way is reported as not found and
        // leaves an empty document, where the design would parse the half it read.
        NewContext();
        Registrar(false, "The system cannot locate the object specified.", "", 0, 0);
        return S_FALSE;
    }
    // A file of UTF-8 that the quick pass accepts is valid and well-formed at once: neither the decoding nor
    // the full check reads it again. A table load keeps its own pass, which collects the cells as it checks.
    const size_t inicio = m_asTable
                              ? std::string_view::npos
                              : vyrxml::Utf8TextStart({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (inicio != std::string_view::npos &&
        vyrxml::QuickCheck(std::string_view(bytes.data(), bytes.size()).substr(inicio))) {
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(inicio));
        return Cargar(std::string_view(bytes.data(), bytes.size()), &bytes, success, true);
    }
    vyrxml::FileBytes texto;
    vyrxml::ErrorXml error;
    if (!vyrxml::DecodificarArchivo(std::move(bytes), texto, error)) {
        NewContext();
        Registrar(false, error.reason, error.source, error.linea, error.posicion);
        return S_FALSE;
    }
    bytes = vyrxml::FileBytes();
    return Cargar(std::string_view(texto.data(), texto.size()), &texto, success);
}

HRESULT IXMLDOMDocument::loadXML(const VyrXmlStr& xml, VARIANT_BOOL* success)
{
    if (!success)
        return E_INVALIDARG;
    return CargarUtf8(xml.Utf8(), success);
}

HRESULT IXMLDOMDocument::CargarUtf8(std::string_view texto, VARIANT_BOOL* success)
{
    return Cargar(texto, nullptr, success);
}

unsigned IXMLDOMDocument::ParserOptions() const
{
    return m_skipWhitespaceText ? domdoc_::kParserOptions & ~pugi::parse_ws_pcdata : domdoc_::kParserOptions;
}

// `own`, when given, holds `texto` and is parsed in place: the document
// keeps it instead of a copy.
HRESULT IXMLDOMDocument::Cargar(std::string_view texto, vyrxml::FileBytes* own, VARIANT_BOOL* success, bool checked)
{
    if (!success)
        return E_INVALIDARG;
    *success = VARIANT_FALSE;
    NewContext();
    vyrxml::ErrorXml error;
    // Rows and cells point into the text: it is in its place before the check.
    const bool asTable = m_asTable && own;
    bool ok = false;
    bool flat = false;
    if (asTable) {
        m_context->source = std::move(*own);
        texto = std::string_view(m_context->source.data(), m_context->source.size());
        vyrxml::FlatTable& tabla = m_context->flat.emplace();
        // A cell takes a dozen bytes of markup at the least: room for the
        // common table at once, rather than growth copies while it is checked.
        tabla.celdas.reserve(texto.size() / 16);
        tabla.filas.reserve(texto.size() / 256);
        vyrxml::Verificador verificador(texto, error, &tabla);
        ok = verificador.Verificar();
        flat = verificador.Flat();
    } else {
        ok = checked || vyrxml::Verificar(texto, error);
    }
    if (!ok || !flat)
        m_context->flat.reset();
    if (!ok) {
        Registrar(false, error.reason, error.source, error.linea, error.posicion);
        return S_FALSE;
    }
    if (flat) {
        Registrar(true, "", "", 0, 0);
        *success = VARIANT_TRUE;
        return S_OK;
    }
    pugi::xml_parse_result r;
    if (asTable) {
        r = m_context->document.load_buffer_inplace(m_context->source.data(), m_context->source.size(),
                                                      ParserOptions(), pugi::encoding_utf8);
    } else if (own) {
        m_context->source = std::move(*own);
        r = m_context->document.load_buffer_inplace(m_context->source.data(), m_context->source.size(),
                                                      ParserOptions(), pugi::encoding_utf8);
        texto = std::string_view(m_context->source.data(), m_context->source.size());
    } else {
        r = m_context->document.load_buffer(texto.data(), texto.size(), ParserOptions(), pugi::encoding_utf8);
    }
    if (!r) {
        size_t until = std::min(static_cast<size_t>(std::max<ptrdiff_t>(r.offset, 0)), texto.size());
        int64_t linea = 1 + std::count(texto.begin(), texto.begin() + static_cast<ptrdiff_t>(until), '\n');
        m_context->document.reset();
        Registrar(false, r.description(), "", linea, 1);
        return S_FALSE;
    }
    Registrar(true, "", "", 0, 0);
    *success = VARIANT_TRUE;
    return S_OK;
}

HRESULT IXMLDOMDocument::get_parseError(IXMLDOMParseError** error)
{
    if (!error)
        return E_INVALIDARG;
    *error = new IXMLDOMParseError(m_reason, m_source, m_line, m_position);
    return S_OK;
}

HRESULT IXMLDOMDocument::save(const VyrXmlVariant& ruta)
{
    qelshared::OwnedFile f(qel_fopen(domdoc_::SlashedPath(ruta.Utf8()).c_str(), "wb"));
    if (!f)
        return E_FAIL;
    vyrxml::EscritorArchivo writer(f.get());
    unsigned flags = m_context->indent ? (pugi::format_indent | pugi::format_no_declaration)
                                        : (pugi::format_raw | pugi::format_no_declaration);
    for (pugi::xml_node child = m_context->document.first_child(); child; child = child.next_sibling())
        if (child != m_context->limbo && !vyrxml::IsWhitespaceText(child))
            child.print(writer, "\t", flags, pugi::encoding_utf8, 0);
    return S_OK;
}

void IXMLDOMDocument::PedirSangria()
{
    m_context->indent = true;
}

void IXMLDOMDocument::SkipWhitespaceText()
{
    m_skipWhitespaceText = true;
}

void IXMLDOMDocument::EnableTableRead()
{
    m_asTable = true;
}

HRESULT IXMLDOMDocument::createElement(const VyrXmlStr& nombre, IXMLDOMElement** element)
{
    if (!element)
        return E_INVALIDARG;
    pugi::xml_node n = domdoc_::Limbo(*m_context).append_child(nombre.Utf8().c_str());
    *element = VyrXmlFabrica::Nodo(m_context, domdoc_::NodeRef(n));
    return S_OK;
}

HRESULT IXMLDOMDocument::createTextNode(const VyrXmlStr& texto, IXMLDOMText** xmlNode)
{
    if (!xmlNode)
        return E_INVALIDARG;
    pugi::xml_node n = domdoc_::Limbo(*m_context).append_child(pugi::node_pcdata);
    n.set_value(texto.Utf8().c_str());
    *xmlNode = VyrXmlFabrica::Nodo(m_context, domdoc_::NodeRef(n));
    return S_OK;
}

HRESULT IXMLDOMDocument::createProcessingInstruction(const VyrXmlStr& destino, const VyrXmlStr& datos,
                                                     IXMLDOMProcessingInstruction** instruction)
{
    if (!instruction)
        return E_INVALIDARG;
    pugi::xml_node limbo = domdoc_::Limbo(*m_context);
    pugi::xml_node n;
    if (destino.Utf8() == "xml") {
        n = m_context->document.prepend_child(pugi::node_declaration);
        n.set_name("xml");
        pugi::xml_document atributos;
        std::string texto = "<d " + datos.Utf8() + "/>";
        if (atributos.load_string(texto.c_str()))
            for (pugi::xml_attribute a = atributos.document_element().first_attribute(); a; a = a.next_attribute())
                n.append_attribute(a.name()).set_value(a.value());
    } else {
        n = limbo.append_child(pugi::node_pi);
        n.set_name(destino.Utf8().c_str());
        n.set_value(datos.Utf8().c_str());
    }
    *instruction = VyrXmlFabrica::Nodo(m_context, domdoc_::NodeRef(n));
    return S_OK;
}
