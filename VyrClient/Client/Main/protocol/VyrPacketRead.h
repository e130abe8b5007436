// Field reads from a packet body whose size the dispatch has already
// checked against the line's smallest body: no alignment assumed.
#pragma once
#include <cstddef>
#include <cstring>

template <typename T>
T Vyr_Read(const void* data, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(data) + offset, sizeof value);
    return value;
}
