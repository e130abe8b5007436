// Lookup and store of decipher cache entries. Entries are written under a
// temporary name and renamed into place, so no reader sees a partial entry.
// Departure [cipher-cache-keyed-checked]: an entry is the length, the plaintext and a SHA-256
// of key and plaintext after it, checked on every lookup; the name carries the key's digest.
#include "shared/crypto/QelCipherCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "shared/crypto/Sha256.h"
#include "port/basics/QelSharedFile.h"
#include "port/basics/VyrReplaceFile.h"

namespace qelcipher_cache {

namespace cache_detail {

constexpr const char* kFolder = "cache_des";

Digest Check(const Digest& clave, std::span<const uint8_t> texto)
{
    vyr::Sha256 h;
    static constexpr uint8_t kTag[] = {'c', 'h', 'e', 'c', 'k'};
    h.Sumar(kTag, sizeof kTag);
    h.Sumar(clave.data(), clave.size());
    h.Sumar(texto.data(), texto.size());
    return h.Finish();
}

std::span<const uint8_t> Bytes(const char* p, int n)
{
    return {reinterpret_cast<const uint8_t*>(p), size_t(n)};
}

} // namespace cache_detail

using namespace cache_detail;

Digest CacheKey(std::span<const uint8_t> desKey, std::span<const uint8_t> input)
{
    vyr::Sha256 h;
    static constexpr uint8_t kTag[] = {'d', 'e', 's'};
    h.Sumar(kTag, sizeof kTag);
    const uint8_t length = uint8_t(desKey.size());
    h.Sumar(&length, 1);
    h.Sumar(desKey.data(), desKey.size());
    h.Sumar(input.data(), input.size());
    return h.Finish();
}

std::string EntryName(const Digest& clave, int length)
{
    std::string hex;
    for (uint8_t b : clave) {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return std::string(kFolder) + "/" + hex + "_" + std::to_string(length) + ".bin";
}

int Find(const Digest& clave, int inputLength, char* output, int capacity)
{
    qelshared::OwnedFile f(qel_fopen(EntryName(clave, inputLength).c_str(), "rb"));
    if (!f)
        return 0;
    uint8_t header[4];
    if (std::fread(header, 1, 4, f.get()) != 4)
        return 0;
    int32_t n =
        int32_t(uint32_t(header[0]) | uint32_t(header[1]) << 8 | uint32_t(header[2]) << 16 | uint32_t(header[3]) << 24);
    if (n < 1 || n > capacity)
        return 0;
    Digest saved;
    if (std::fread(output, 1, size_t(n), f.get()) != size_t(n) ||
        std::fread(saved.data(), 1, saved.size(), f.get()) != saved.size())
        return 0;
    if (Check(clave, Bytes(output, n)) != saved)
        return 0;
    return n;
}

void Guardar(const Digest& clave, int inputLength, const char* output, int length)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::create_directory(kFolder, ec))
        fs::permissions(kFolder, fs::perms::owner_all, fs::perm_options::replace, ec);
    std::string nombre = EntryName(clave, inputLength);
    const uint8_t header[4] = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
    const Digest check = Check(clave, Bytes(output, length));
    // A cache: an entry lost to a power cut is only a miss.
    vyr_fs::ReplaceFile(
        nombre,
        [&](std::FILE* f) {
            return std::fwrite(header, 1, 4, f) == 4 && std::fwrite(output, 1, size_t(length), f) == size_t(length) &&
                   std::fwrite(check.data(), 1, check.size(), f) == check.size();
        },
        vyr_fs::Durability::Cache);
}

} // namespace qelcipher_cache
