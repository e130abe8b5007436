// A copy of a document's last load error.
#pragma once

#include <cstdint>
#include <string>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"

// Holds the details of a load error by value, set once at construction and without setters, so a
// reader keeps the same error whatever the document loads next.
class IXMLDOMParseError : public VyrXmlRefCount
{
public:
    IXMLDOMParseError(std::string reason, std::string source, int64_t linea, int64_t posicion)
        : m_reason(std::move(reason)), m_source(std::move(source)), m_line(linea), m_position(posicion)
    {}

    HRESULT get_reason(wchar_t** reason);
    HRESULT get_line(int* linea);

private:
    std::string m_reason;
    std::string m_source;
    int64_t m_line;
    int64_t m_position;
};
