// Bit set storage: bit i lives in byte i / 8 at weight 1 << (i % 8).
#include "shared/rules/QelBitFlagManager.h"

#include <cstring>

// Holds a fixed number of bits in a byte array that Create allocates, zero-filled, and the object
// owns. Until then the bit count is 0, so Set and IsSet refuse every bit. Copying from another set
// goes through the same Create and gives separate storage.
CQelBitFlagManager::CQelBitFlagManager() : m_nByteCount(0), m_uiBitCount(0) {}

CQelBitFlagManager::CQelBitFlagManager(const CQelBitFlagManager* other) : CQelBitFlagManager()
{
    if (other && other->m_pBits)
        Create(other->m_pBits.get(), other->m_uiBitCount);
}

CQelBitFlagManager::~CQelBitFlagManager() = default;

bool CQelBitFlagManager::Create(unsigned int bitCount)
{
    return Create(nullptr, bitCount);
}

bool CQelBitFlagManager::Create(void* source, unsigned int bitCount)
{
    if (m_pBits || m_uiBitCount != 0)
        return false;
    // Rounds up, so 9 bits take 2 bytes. A non-null source must hold at least that many bytes.
    const std::size_t bytes = (static_cast<std::size_t>(bitCount) + 7) / 8;
    m_uiBitCount = bitCount;
    m_nByteCount = static_cast<int>(bytes);
    if (bytes == 0)
        return true;                                    // a set of 0 bits has no storage
    m_pBits = std::make_unique<unsigned char[]>(bytes); // zero-filled
    if (source)
        std::memcpy(m_pBits.get(), source, bytes);
    return true;
}

bool CQelBitFlagManager::Set(unsigned int bit)
{
    if (bit >= m_uiBitCount || !m_pBits)
        return false;
    // Bit 10 falls in byte 1 with weight 1 << 2 = 4.
    m_pBits[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
    return true;
}

bool CQelBitFlagManager::IsSet(unsigned int bit) const
{
    if (bit >= m_uiBitCount || !m_pBits)
        return false;
    return (m_pBits[bit / 8] >> (bit % 8)) & 1u;
}
