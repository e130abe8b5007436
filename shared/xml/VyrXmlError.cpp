// Error positions in MSXML's terms: 1-based line and byte column.
#include "shared/xml/VyrXmlError.h"

#include <string_view>

namespace vyrxml {

void Falla(std::string_view texto, size_t offset, const char* reason, ErrorXml& error)
{
    if (offset > texto.size())
        offset = texto.size();
    error.reason = reason;
    int64_t linea = 1;
    int64_t posicion = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (texto[i] == '\n') {
            ++linea;
            posicion = 1;
            lineStart = i + 1;
        } else {
            ++posicion;
        }
    }
    size_t lineEnd = texto.find('\n', offset);
    if (lineEnd == std::string_view::npos)
        lineEnd = texto.size();
    error.source.assign(texto.substr(lineStart, lineEnd - lineStart));
    error.linea = linea;
    error.posicion = posicion;
}

void FailAtEnd(const char* reason, ErrorXml& error)
{
    error.reason = reason;
    error.source.clear();
    error.linea = 0;
    error.posicion = 0;
}

} // namespace vyrxml
