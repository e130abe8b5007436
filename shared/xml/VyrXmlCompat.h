// COM-style result codes of the XML layer, and its success flag type.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

typedef std::int16_t VARIANT_BOOL;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;
