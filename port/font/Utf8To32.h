// UTF-8 to UTF-32 decoding of the text layer: every malformed byte becomes U+FFFD.
#pragma once

#include <string>

namespace ftfont {
std::u32string Utf8To32(const char* text, int length);
} // namespace ftfont
