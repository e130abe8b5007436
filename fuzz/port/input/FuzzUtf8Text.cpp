// Composed and committed text as any bytes: the conversion stays inside the
// buffer and always terminates it.
#include "port/input/CSdlTextInput.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t capacity : {1u, 2u, 3u, 5u, 256u}) {
        std::vector<wchar_t> out(capacity + 1, L'\x7F');
        VyrUtf8ToUtf16(text.c_str(), out.data(), capacity);
        if (out[capacity] != L'\x7F')
            std::abort();
        bool terminated = false;
        for (size_t i = 0; i < capacity; ++i)
            terminated |= out[i] == 0;
        if (!terminated)
            std::abort();
    }
    return 0;
}
