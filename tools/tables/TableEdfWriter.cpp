// The ".edf" form: a length prefix and the plain bytes, enciphered with DES
// through the cipher facade under the given key.
#include <cstring>

#include "shared/crypto/QelCipher.h"
#include "tools/tables/TableWriter.h"

namespace vyr_tables {

std::vector<std::uint8_t> CTableWriter::ToEdf(const std::vector<std::uint8_t>& plain, const std::string& key)
{
    std::vector<char> input(4 + plain.size());
    const std::int32_t length = static_cast<std::int32_t>(plain.size());
    std::memcpy(input.data(), &length, 4);
    if (!plain.empty())
        std::memcpy(input.data() + 4, plain.data(), plain.size());
    CQelCipher cipher;
    if (cipher.SetKey(1, key.c_str(), static_cast<int>(key.size())) != 1)
        return {};
    std::vector<char> output(input.size() + 16);
    const int written =
        cipher.Encrypt(input.data(), static_cast<int>(input.size()), output.data(), static_cast<int>(output.size()));
    if (written <= 0)
        return {};
    return std::vector<std::uint8_t>(output.begin(), output.begin() + written);
}

} // namespace vyr_tables
