// A copy of a document's last load error.
#pragma once

#include <cstdint>
#include <string>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"

class IXMLDOMParseError : public VyrXmlRefCount
{
public:
    IXMLDOMParseError(std::string reason, std::string fuente, int64_t linea, int64_t posicion)
        : m_razon(std::move(reason)), m_fuente(std::move(fuente)), m_linea(linea), m_posicion(posicion)
    {}

    HRESULT get_reason(wchar_t** reason);
    HRESULT get_line(int* linea);

private:
    std::string m_razon;
    std::string m_fuente;
    int64_t m_linea;
    int64_t m_posicion;
};
