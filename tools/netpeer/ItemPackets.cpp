// Builders of the item replies.
#include "tools/netpeer/ItemPackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

namespace {

constexpr std::size_t kItemProfileSize = 124;
constexpr std::size_t kItemDataBytes = 132;
constexpr std::size_t kOptionSetBytes = 56;

// Place, position, stack, rank, durability, identify flag, grade; no option.
void PutItemFields(Bytes& b, std::size_t at, const ItemRecord& item)
{
    b[at] = item.place;
    b[at + 1] = item.pos;
    b[at + 2] = item.stack;
    b[at + 3] = 1;
    b[at + 4] = item.durability;
    b[at + 5] = item.unidentified ? 1 : 0;
    b[at + 6] = item.grade;
}

void PutNoOptions(Bytes& b, std::size_t at)
{
    for (std::size_t i = 0; i < kOptionSetBytes; ++i)
        b[at + i] = 0xFF;
}

void PutMove(Bytes& b, std::uint16_t result, const ItemMove& move)
{
    PutU16(b, 2, result);
    PutU32(b, 4, move.srcHandle);
    PutU32(b, 8, move.destHandle);
    b[12] = move.srcPlace;
    b[13] = move.srcPos;
    b[14] = move.destPlace;
    b[15] = move.destPos;
}

} // namespace

Bytes ItemProfiles(std::uint8_t start, const std::vector<ItemRecord>& items)
{
    Bytes b = WithOpcode(5008, 4 + items.size() * kItemProfileSize);
    b[2] = start;
    b[3] = static_cast<unsigned char>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t at = 4 + i * kItemProfileSize;
        PutU32(b, at, items[i].handle);
        PutU32(b, at + 4, items[i].tblidx);
        PutItemFields(b, at + 8, items[i]);
        PutNoOptions(b, at + 51);
    }
    return b;
}

Bytes ItemCreate(const ItemRecord& item, bool isNew)
{
    Bytes b = WithOpcode(5103, 6 + kItemDataBytes + 1);
    PutU32(b, 2, item.handle);
    PutU32(b, 6 + 8, item.tblidx);
    PutItemFields(b, 6 + 16, item);
    PutNoOptions(b, 6 + 59);
    b[6 + kItemDataBytes] = isNew ? 1 : 0;
    return b;
}

Bytes ItemDelete(std::uint32_t handle, std::uint8_t place, std::uint8_t pos)
{
    Bytes b = WithOpcode(5104, 8);
    PutU32(b, 2, handle);
    b[6] = place;
    b[7] = pos;
    return b;
}

Bytes ItemDurDown(const std::array<std::uint8_t, 17>& durabilities)
{
    Bytes b = WithOpcode(5105, 2 + durabilities.size());
    for (std::size_t i = 0; i < durabilities.size(); ++i)
        b[2 + i] = durabilities[i];
    return b;
}

Bytes ItemMoveRes(std::uint16_t result, const ItemMove& move)
{
    Bytes b = WithOpcode(5102, 16);
    PutMove(b, result, move);
    return b;
}

Bytes ItemStackMoveRes(std::uint16_t result, const ItemMove& move, std::uint8_t srcStack, std::uint8_t destStack)
{
    Bytes b = WithOpcode(5099, 18);
    PutMove(b, result, move);
    b[16] = srcStack;
    b[17] = destStack;
    return b;
}

Bytes ItemStackUpdate(std::uint32_t handle, std::uint8_t stack, bool isNew)
{
    Bytes b = WithOpcode(5107, 8);
    PutU32(b, 2, handle);
    b[6] = stack;
    b[7] = isNew ? 1 : 0;
    return b;
}

Bytes ItemUseRes(std::uint16_t result, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos)
{
    Bytes b = WithOpcode(5108, 10);
    PutU16(b, 2, result);
    PutU32(b, 4, tblidx);
    b[8] = place;
    b[9] = pos;
    return b;
}

Bytes MoneyDrop(std::uint32_t handle, std::uint32_t amount, const float (&at)[3], bool fresh)
{
    Bytes b = WithOpcode(5016, 24);
    PutU32(b, 2, handle);
    b[6] = 5;
    PutU32(b, 7, amount);
    PutF32x3(b, 11, at);
    b[23] = fresh ? 1 : 0;
    return b;
}

Bytes KoldaPickRes(std::uint16_t result, std::uint32_t received, std::uint32_t before)
{
    Bytes b = WithOpcode(5110, 21);
    PutU16(b, 2, result);
    PutU32(b, 5, received);
    PutU32(b, 9, before);
    PutU32(b, 17, before + received);
    return b;
}

} // namespace vyr::netpeer
