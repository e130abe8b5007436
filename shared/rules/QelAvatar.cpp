// CQelAvatar: the attribute table and the update, checked against the bytes given.
#include "shared/rules/QelAvatar.h"

#include <cstring>

#include "shared/rules/QelBitFlagManager.h"

namespace qelavatar_detail {

// Copies through memcpy because neither side is aligned: the record is packed, with a four-byte
// value at offset 18, for example. The returned size is what moves the reader on in
// UpdateAvatarAttribute.
template <std::size_t N>
std::size_t copyBytes(const void* pvSource, void* pvDestination)
{
    std::memcpy(pvDestination, pvSource, N);
    return N;
}

// The width of an attribute: the distance to the next offset, or to the record end.
std::size_t widthOf(int id)
{
    // Id 6 starts at 12 and id 7 at 16, so id 6 is 4 bytes wide. The last id, 93, has no successor
    // and runs from 282 to the record end at 286, again 4 bytes. The id must lie in 0 to 93.
    const std::uint32_t end = id + 1 < kAvatarAttributeCount ? CQelAvatar::m_attributeLogic[id + 1].dwOffset
                                                             : static_cast<std::uint32_t>(kAvatarAttributeBytes);
    return end - CQelAvatar::m_attributeLogic[id].dwOffset;
}

} // namespace qelavatar_detail

// Indexed by attribute id. Offsets must rise, and each copier must move exactly as many bytes as
// the gap to the next offset: widthOf measures an update by the gaps, while the copy loop advances
// by what the copiers return. Changing the width of one entry therefore shifts every later offset
// and kAvatarAttributeBytes.
const sAVATAR_ATTRIBUTE_LOGIC CQelAvatar::m_attributeLogic[kAvatarAttributeCount] = {
    {0, &CQelAvatar::CopyValueByType_WORD},    {2, &CQelAvatar::CopyValueByType_WORD},
    {4, &CQelAvatar::CopyValueByType_WORD},    {6, &CQelAvatar::CopyValueByType_WORD},
    {8, &CQelAvatar::CopyValueByType_WORD},    {10, &CQelAvatar::CopyValueByType_WORD},
    {12, &CQelAvatar::CopyValueByType_int},    {16, &CQelAvatar::CopyValueByType_WORD},
    {18, &CQelAvatar::CopyValueByType_int},    {22, &CQelAvatar::CopyValueByType_WORD},
    {24, &CQelAvatar::CopyValueByType_WORD},   {26, &CQelAvatar::CopyValueByType_WORD},
    {28, &CQelAvatar::CopyValueByType_WORD},   {30, &CQelAvatar::CopyValueByType_WORD},
    {32, &CQelAvatar::CopyValueByType_WORD},   {34, &CQelAvatar::CopyValueByType_WORD},
    {36, &CQelAvatar::CopyValueByType_WORD},   {38, &CQelAvatar::CopyValueByType_WORD},
    {40, &CQelAvatar::CopyValueByType_WORD},   {42, &CQelAvatar::CopyValueByType_WORD},
    {44, &CQelAvatar::CopyValueByType_WORD},   {46, &CQelAvatar::CopyValueByType_WORD},
    {48, &CQelAvatar::CopyValueByType_WORD},   {50, &CQelAvatar::CopyValueByType_WORD},
    {52, &CQelAvatar::CopyValueByType_WORD},   {54, &CQelAvatar::CopyValueByType_WORD},
    {56, &CQelAvatar::CopyValueByType_WORD},   {58, &CQelAvatar::CopyValueByType_WORD},
    {60, &CQelAvatar::CopyValueByType_WORD},   {62, &CQelAvatar::CopyValueByType_WORD},
    {64, &CQelAvatar::CopyValueByType_WORD},   {66, &CQelAvatar::CopyValueByType_WORD},
    {68, &CQelAvatar::CopyValueByType_WORD},   {70, &CQelAvatar::CopyValueByType_float},
    {74, &CQelAvatar::CopyValueByType_float},  {78, &CQelAvatar::CopyValueByType_float},
    {82, &CQelAvatar::CopyValueByType_float},  {86, &CQelAvatar::CopyValueByType_float},
    {90, &CQelAvatar::CopyValueByType_float},  {94, &CQelAvatar::CopyValueByType_WORD},
    {96, &CQelAvatar::CopyValueByType_float},  {100, &CQelAvatar::CopyValueByType_float},
    {104, &CQelAvatar::CopyValueByType_float}, {108, &CQelAvatar::CopyValueByType_float},
    {112, &CQelAvatar::CopyValueByType_float}, {116, &CQelAvatar::CopyValueByType_float},
    {120, &CQelAvatar::CopyValueByType_float}, {124, &CQelAvatar::CopyValueByType_float},
    {128, &CQelAvatar::CopyValueByType_WORD},  {130, &CQelAvatar::CopyValueByType_WORD},
    {132, &CQelAvatar::CopyValueByType_WORD},  {134, &CQelAvatar::CopyValueByType_WORD},
    {136, &CQelAvatar::CopyValueByType_WORD},  {138, &CQelAvatar::CopyValueByType_float},
    {142, &CQelAvatar::CopyValueByType_float}, {146, &CQelAvatar::CopyValueByType_float},
    {150, &CQelAvatar::CopyValueByType_float}, {154, &CQelAvatar::CopyValueByType_float},
    {158, &CQelAvatar::CopyValueByType_float}, {162, &CQelAvatar::CopyValueByType_float},
    {166, &CQelAvatar::CopyValueByType_float}, {170, &CQelAvatar::CopyValueByType_float},
    {174, &CQelAvatar::CopyValueByType_DWORD}, {178, &CQelAvatar::CopyValueByType_float},
    {182, &CQelAvatar::CopyValueByType_DWORD}, {186, &CQelAvatar::CopyValueByType_float},
    {190, &CQelAvatar::CopyValueByType_WORD},  {192, &CQelAvatar::CopyValueByType_WORD},
    {194, &CQelAvatar::CopyValueByType_WORD},  {196, &CQelAvatar::CopyValueByType_WORD},
    {198, &CQelAvatar::CopyValueByType_float}, {202, &CQelAvatar::CopyValueByType_float},
    {206, &CQelAvatar::CopyValueByType_float}, {210, &CQelAvatar::CopyValueByType_float},
    {214, &CQelAvatar::CopyValueByType_DWORD}, {218, &CQelAvatar::CopyValueByType_float},
    {222, &CQelAvatar::CopyValueByType_float}, {226, &CQelAvatar::CopyValueByType_float},
    {230, &CQelAvatar::CopyValueByType_float}, {234, &CQelAvatar::CopyValueByType_float},
    {238, &CQelAvatar::CopyValueByType_float}, {242, &CQelAvatar::CopyValueByType_float},
    {246, &CQelAvatar::CopyValueByType_float}, {250, &CQelAvatar::CopyValueByType_float},
    {254, &CQelAvatar::CopyValueByType_WORD},  {256, &CQelAvatar::CopyValueByType_float},
    {260, &CQelAvatar::CopyValueByType_float}, {264, &CQelAvatar::CopyValueByType_float},
    {268, &CQelAvatar::CopyValueByType_float}, {272, &CQelAvatar::CopyValueByType_float},
    {276, &CQelAvatar::CopyValueByType_BYTE},  {277, &CQelAvatar::CopyValueByType_BYTE},
    {278, &CQelAvatar::CopyValueByType_float}, {282, &CQelAvatar::CopyValueByType_float},
};

std::size_t CQelAvatar::CopyValueByType_BYTE(const void* s, void* d)
{
    return qelavatar_detail::copyBytes<1>(s, d);
}
std::size_t CQelAvatar::CopyValueByType_WORD(const void* s, void* d)
{
    return qelavatar_detail::copyBytes<2>(s, d);
}
// The int, DWORD and float copiers all move four raw bytes. Nothing is converted, so a float keeps
// its exact bit pattern and the byte order stays that of the wire.
std::size_t CQelAvatar::CopyValueByType_int(const void* s, void* d)
{
    return qelavatar_detail::copyBytes<4>(s, d);
}
std::size_t CQelAvatar::CopyValueByType_DWORD(const void* s, void* d)
{
    return qelavatar_detail::copyBytes<4>(s, d);
}
std::size_t CQelAvatar::CopyValueByType_float(const void* s, void* d)
{
    return qelavatar_detail::copyBytes<4>(s, d);
}

// Works in two passes over the ids, first measuring and then copying, with values taken in
// ascending id order. For count 10 with bits 0 and 6 set, the mask takes 2 bytes and the values 2
// + 4, so 8 bytes are needed. The word at data + 2 goes to record offset 0 and the int at data + 4
// to offset 12; with a length of 7 nothing is written.
bool CQelAvatar::UpdateAvatarAttribute(std::uint8_t count, const void* data, std::size_t length,
                                       sAVATAR_ATTRIBUTE* record)
{
    // Comes before the null checks, so an empty update succeeds even without data, and before the
    // mask size below, where count - 1u would wrap for 0.
    if (count == 0)
        return true;
    if (data == nullptr || record == nullptr)
        return false;
    // Rounds up to whole bytes: 8 attributes need 1 byte, 9 need 2. This equals the number of
    // bytes Create copies, and Create cannot check the source's length, so the comparison with
    // length has to come first.
    const std::size_t maskBytes = (count - 1u) / 8u + 1u;
    if (maskBytes > length)
        return false;
    CQelBitFlagManager mask;
    // The cast only satisfies Create's signature. Create reads the source and keeps its own copy,
    // so data is not modified.
    if (!mask.Create(const_cast<void*>(data), count))
        return false;
    // The whole update is measured before any byte is applied, so a short
    // body leaves the record as it was.
    std::size_t needed = maskBytes;
    // Running over all 94 ids is right for any count: IsSet answers false for an id at or beyond
    // it. A count above 94 is accepted too, but mask bits from 94 up are ignored and claim no
    // value bytes.
    for (int id = 0; id < kAvatarAttributeCount; ++id)
        if (mask.IsSet(static_cast<unsigned>(id)))
            needed += qelavatar_detail::widthOf(id);
    // Only a shortage is refused; bytes left over after the last value are ignored.
    if (needed > length)
        return false;
    const auto* read = static_cast<const std::uint8_t*>(data) + maskBytes;
    for (int id = 0; id < kAvatarAttributeCount; ++id) {
        if (!mask.IsSet(static_cast<unsigned>(id)))
            continue;
        const sAVATAR_ATTRIBUTE_LOGIC& logic = m_attributeLogic[id];
        const std::size_t copied = logic.pfnCopy(read, record->abyData + logic.dwOffset);
        // The copiers in the table return 1, 2 or 4, so a result of 0 could come only from a new
        // kind of copier.
        if (copied == 0)
            return false;
        read += copied;
    }
    return true;
}
