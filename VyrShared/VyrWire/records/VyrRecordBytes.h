// A record read from, or written to, bytes that some other layout or a
// message already holds (a sale a notice passed on, an item block a shop
// slot keeps), so that no window counts bytes or opens a body reader itself.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Refuses bytes the record's fields do not fit.
template <class Record>
bool Vyr_ReadRecord(Record& record, std::span<const std::uint8_t> bytes)
{
    CQelBodyReader reader(bytes.data(), static_cast<int>(bytes.size()));
    return record.Read(reader);
}

template <class Record>
bool Vyr_ReadRecord(Record& record, const void* data, std::size_t size)
{
    return data && Vyr_ReadRecord(record, {static_cast<const std::uint8_t*>(data), size});
}

// The record's bytes in a block of N; what it does not fill stays 0.
template <std::size_t N, class Record>
std::array<std::uint8_t, N> Vyr_RecordBytes(const Record& record)
{
    CQelBodyWriter writer;
    record.Write(writer);
    std::array<std::uint8_t, N> out{};
    const auto bytes = writer.Bytes();
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), out.begin());
    return out;
}
