// Dispatch of arbitrary bodies through an opcode table whose handlers read
// counted records with the checked body reader.
#include "network/QelPacketTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

void ReadCounted(CQelBodyReader& body)
{
    std::uint16_t opcode = 0;
    std::uint8_t count = 0;
    // The count byte can claim up to 255 values while only eight fit, so ReadArray is given the
    // capacity as well as the count.
    std::array<std::uint16_t, 8> values{};
    if (body.Read(opcode) && body.Read(count))
        body.ReadArray(values.data(), count, values.size());
    std::array<std::uint8_t, 16> rest{};
    body.ReadBytes(rest.data(), body.GetRemaining() < 16 ? body.GetRemaining() : 16);
}

void SkipAll(CQelBodyReader& body)
{
    body.Skip(body.GetRemaining());
    // Asks for one byte more after everything that remained was skipped, to exercise the reader's
    // end.
    body.Skip(1);
}

const SQelPacketRow kRows[] = {
    {0x0001, 3, &ReadCounted, "COUNTED"},
    {0x0002, 2, &SkipAll, "SKIP"},
    {0xFFFF, 40, &ReadCounted, "LONG"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CQelPacketTable table(kRows);
    // Clamped before the narrowing to int: a 40000-byte input is dispatched as its first 32767
    // bytes.
    table.Dispatch(data, static_cast<int>(size > 0x7FFF ? 0x7FFF : size));
    return 0;
}
