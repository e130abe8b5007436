// Parse error objects of the DOM.
#include "shared/xml/IXMLDOMParseError.h"

#include "shared/xml/VyrXmlString.h"

// Reads out the stored load error. The reason is handed over as a string that the caller frees
// with SysFreeString.
HRESULT IXMLDOMParseError::get_reason(wchar_t** reason)
{
    if (!reason)
        return E_INVALIDARG;
    *reason = vyrxml::BstrDesdeUtf(m_reason);
    return S_OK;
}

HRESULT IXMLDOMParseError::get_line(int* linea)
{
    if (!linea)
        return E_INVALIDARG;
    *linea = static_cast<int>(m_line);
    return S_OK;
}
