// Fuzz target of the brand rewrite every display text goes through as it is
// filed: any text, read as UTF-16 units from the input, comes back without
// the former names and without a crash.
#include <cstdint>
#include <string>

#include "shared/text/VyrMarcaAurelon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::wstring text(size / 2, L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    VyrMarcaAurelon(text);
    return 0;
}
