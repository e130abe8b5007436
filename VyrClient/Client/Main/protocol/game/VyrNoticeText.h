// A notice's text as the servers send it: UTF-16 units after a length.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// The text ends at its first 0 unit, after `length` units or where the bytes
// end, whichever comes first; a broken surrogate pair ends it there, and at
// most 256 characters are kept.
std::wstring Vyr_NoticeText(std::span<const std::uint8_t> units, std::uint16_t length);
