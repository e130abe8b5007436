// A fixed-size set of numbered bits, least significant bit of each byte first.
#pragma once

#include <memory>

class CQelBitFlagManager
{
public:
    CQelBitFlagManager();
    // A copy of another set's bits; an uncreated source gives an uncreated set.
    explicit CQelBitFlagManager(const CQelBitFlagManager* other);
    virtual ~CQelBitFlagManager();
    CQelBitFlagManager(const CQelBitFlagManager&) = delete;
    CQelBitFlagManager& operator=(const CQelBitFlagManager&) = delete;

    // All bits clear; false when the set already exists.
    bool Create(unsigned int bitCount);
    // Bits copied from `source` (all clear when it is null); false when the set already exists.
    bool Create(void* source, unsigned int bitCount);

    // False, changing nothing, for a bit at or beyond the bit count.
    bool Set(unsigned int bit);
    bool IsSet(unsigned int bit) const;

private:
    std::unique_ptr<unsigned char[]> m_pBits;
    int m_nByteCount;
    unsigned int m_uiBitCount;
};
