// The serial of no object, on its own so that everything naming a serial
// need not pull in a message record.
#pragma once
#include <cstdint>

constexpr std::uint32_t INVALID_SERIAL_ID = 0xFFFFFFFF;
