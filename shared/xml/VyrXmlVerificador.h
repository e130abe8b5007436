// One forward pass over UTF-8 XML text that rejects ill-formed documents
// with MSXML's error texts, lines and positions, before pugixml parses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "shared/xml/VyrXmlError.h"

namespace vyrxml {

class Verificador
{
public:
    Verificador(std::string_view texto, ErrorXml& error) : m_texto(texto), m_error(error) {}

    bool Verificar();

    // Read a name or a reference at the current offset; fill the error on failure.
    bool Nombre(std::string_view& nombre);
    bool Referencia();

private:
    bool Declaracion();
    bool Comentario();
    bool Instruccion();
    bool Cdata();
    bool Doctype();
    bool EtiquetaFinal();
    bool EtiquetaInicial();
    bool Atributo();
    bool Datos();

    bool Fallar(size_t offset, const char* razon);
    bool FinInesperado();
    bool SaltarBlancos();
    bool Empieza(std::string_view prefijo) const { return m_texto.substr(m_pos).starts_with(prefijo); }
    bool AlFinal() const { return m_pos >= m_texto.size(); }

    std::string_view m_texto;
    ErrorXml& m_error;
    size_t m_pos = 0;
    std::optional<size_t> m_inicioDatos;
    std::vector<std::string_view> m_abiertos;
    bool m_raiz = false;
    std::unordered_set<std::string_view> m_atributos;
};

// True when the text is well-formed as far as the checks go; else false with the error filled.
bool Verificar(std::string_view texto, ErrorXml& error);

} // namespace vyrxml
