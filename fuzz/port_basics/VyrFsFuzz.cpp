// Names from game data (pack and archive entries, wildcard masks) through the
// path functions that take them: a pattern and a name split at the first NUL.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "port/basics/VyrFs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string pattern = input.substr(0, nul);
    const std::string name = nul == std::string::npos ? std::string() : input.substr(nul + 1);

    vyr_fs::CoincideComodin(pattern.c_str(), name.c_str());
    const std::string normal = vyr_fs::Normalizar(input);
    if (vyr_fs::Normalizar(normal) != normal) // normalising is idempotent
        std::abort();
    if (vyr_fs::PackKey(input).size() != input.size())
        std::abort();
    return 0;
}
