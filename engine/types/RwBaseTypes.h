// The engine's scalar type names, shared by every plain value type.
#pragma once

#include <cstdint>

typedef float RwReal;
typedef std::int8_t RwInt8;
typedef std::uint8_t RwUInt8;
typedef std::int16_t RwInt16;
typedef std::uint16_t RwUInt16;
typedef std::int32_t RwInt32;
typedef std::uint32_t RwUInt32;
typedef std::int32_t RwBool;
typedef char RwChar;
