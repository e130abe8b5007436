// The packed avatar attribute record and the compact update the servers send
// for it: a mask of present attributes, then their values back to back.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kAvatarAttributeCount = 94;
inline constexpr std::size_t kAvatarAttributeBytes = 286;

// The 94 attributes in id order, little-endian, without padding (a wire format).
struct sAVATAR_ATTRIBUTE {
    std::uint8_t abyData[kAvatarAttributeBytes];
};

struct sAVATAR_ATTRIBUTE_LOGIC {
    std::uint32_t dwOffset;
    std::size_t (*pfnCopy)(const void* pvSource, void* pvDestination);
};

class CQelAvatar
{
public:
    // Applies the update of `count` attributes held in the `length` bytes of
    // `data`. The mask and every present value must lie within those bytes:
    // otherwise nothing is applied and the result is false. A count of 0
    // carries nothing.
    static bool UpdateAvatarAttribute(std::uint8_t count, const void* data, std::size_t length,
                                      sAVATAR_ATTRIBUTE* record);

    static std::size_t CopyValueByType_BYTE(const void* pvSource, void* pvDestination);
    static std::size_t CopyValueByType_WORD(const void* pvSource, void* pvDestination);
    static std::size_t CopyValueByType_int(const void* pvSource, void* pvDestination);
    static std::size_t CopyValueByType_DWORD(const void* pvSource, void* pvDestination);
    static std::size_t CopyValueByType_float(const void* pvSource, void* pvDestination);

    static const sAVATAR_ATTRIBUTE_LOGIC m_attributeLogic[kAvatarAttributeCount];
};
