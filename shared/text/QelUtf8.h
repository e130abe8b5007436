// The lenient UTF-8 rule shared by the string conversions and the wide
// tokenizer: a byte that starts no complete sequence stands for itself.
#pragma once

#include <cstddef>
#include <string>

namespace qel_utf8 {
std::wstring DecodeLenient(const unsigned char* bytes, std::size_t length);
}
