// Narrow text arguments decoded as UTF-8.
#include "shared/text/SVyrFormatArg.h"

#include <cstring>

#include "shared/text/QelUtf8.h"

SVyrFormatArg::SVyrFormatArg(const char* text) : eKind(TEXT)
{
    if (text)
        strText = qel_utf8::DecodeLenient(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}
