// The cipher facade and its use of the decipher cache.
#include "shared/crypto/QelCipher.h"

#include "shared/crypto/AESCipher.h"
#include "shared/crypto/Blowfish.h"
#include "shared/crypto/CryptRSA.h"
#include "shared/crypto/Des.h"
#include "shared/crypto/QelCipherCache.h"
#include "shared/crypto/TripleDes.h"
#include "shared/crypto/TwofishCipher.h"

using namespace qelcipher;

namespace qelcipher_detail {

bool AcceptedLength(unsigned char tipo, int n)
{
    switch (tipo) {
    case 1: return n >= 0 && n <= CDes::kMaxKeyString;
    case 2:
    case 3: return n == 16 || n == 24 || n == 32;
    case 4: return n >= 16 && n <= 24;
    case 5: return n >= 16 && n <= 56 && n % 4 == 0;
    default: return true;
    }
}

std::unique_ptr<CCipher> Crear(unsigned char tipo)
{
    switch (tipo) {
    case 1: return std::make_unique<CDes>();
    case 2: return std::make_unique<CTwofishCipher>();
    case 3:
    case 8: return std::make_unique<CAESCipher>();
    case 4: return std::make_unique<CTripleDes>();
    case 5: return std::make_unique<CBlowfish>();
    case 7: return std::make_unique<CCryptRSA>();
    default: return nullptr;
    }
}

std::span<const uint8_t> Bytes(const void* p, int n)
{
    return {static_cast<const uint8_t*>(p), size_t(n)};
}

} // namespace qelcipher_detail

namespace qcipher_ = qelcipher_detail;

CQelCipher::~CQelCipher()
{
    if (m_algorithm)
        m_algorithm->ReleaseCipher();
    m_algorithm.reset();
}

int CQelCipher::SetKey(unsigned char type, const char* key, int length)
{
    if (type < 1 || type > 8)
        return kUnknownType;
    if (m_algorithm || (!key && type != 6))
        return kNoAlgorithm;
    if (!qcipher_::AcceptedLength(type, length))
        return kBadKeyLength;
    m_type = type;
    m_algorithm = qcipher_::Crear(type);
    if (!m_algorithm)
        return kNoAlgorithm;
    int result = m_algorithm->SetKey(reinterpret_cast<unsigned char*>(const_cast<char*>(key)), length);
    m_keyAccepted = result == kKeySet;
    return result;
}

int CQelCipher::Check(char* input, int n, char* output, int capacity) const
{
    // Departure [refused-key-no-cipher]: an algorithm that refused its key answers -9 like a
    // facade without one, where it would encipher with a schedule it never built.
    if (!m_algorithm || !m_keyAccepted)
        return kNoAlgorithm;
    if (!output)
        return kNoOutput;
    if (!input)
        return kNoInput;
    if (n < 1)
        return kBadLength;
    if (capacity < 1)
        return kOutputTooSmall;
    return 0;
}

int CQelCipher::Encrypt(char* input, int n, char* output, int capacity)
{
    if (int error = Check(input, n, output, capacity))
        return error;
    return m_algorithm->Encrypt(input, n, output, capacity);
}

std::string CQelCipher::CacheEntryName(const char* input, int n) const
{
    if (m_type != 1 || !m_algorithm || !input || n < 0)
        return {};
    auto* des = static_cast<const CDes*>(m_algorithm.get());
    return qelcipher_cache::EntryName(
        qelcipher_cache::CacheKey(qcipher_::Bytes(des->FoldedKey(), 8), qcipher_::Bytes(input, n)), n);
}

int CQelCipher::Decrypt(char* input, int n, char* output, int capacity)
{
    if (int error = Check(input, n, output, capacity))
        return error;
    bool useCache = m_type == 1 && n >= kCacheThreshold;
    qelcipher_cache::Digest clave{};
    // Departure [cipher-cache-keyed-checked]: an entry is named by a SHA-256 of the folded key and
    // the enciphered bytes (64 hex digits) and ends in a digest of its plaintext that a lookup checks,
    // where the design names it by a 64-bit FNV-1a of the bytes alone and trusts it unchecked: the
    // same bytes under another key, a hash collision or a damaged entry would hand back wrong data.
    if (useCache) {
        auto* des = static_cast<const CDes*>(m_algorithm.get());
        clave = qelcipher_cache::CacheKey(qcipher_::Bytes(des->FoldedKey(), 8), qcipher_::Bytes(input, n));
        if (int byteLength = qelcipher_cache::Find(clave, n, output, capacity); byteLength > 0)
            return byteLength;
    }
    int result = m_algorithm->Decrypt(input, n, output, capacity);
    if (useCache && result >= 1)
        qelcipher_cache::Guardar(clave, n, output, result);
    return result;
}
