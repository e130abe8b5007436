// Narrow text to wide characters for the rich-text readers and the text widgets:
// well-formed UTF-8 sequences become one character, every other byte stands for itself.
#pragma once

#include <cstddef>
#include <string>

// Reads text to its NUL; writes at most outCount characters and always terminates
// them. The code page, flags and length are there for the callers' signature.
void MultiByteToWideChar(unsigned int codePage, unsigned int flags, char const* text, int length, wchar_t* out,
                         int outCount);

namespace gui {
// The same rule over at most size bytes, stopping early at a NUL.
std::wstring DecodeHtmlUtf8(const char* text, size_t size);
} // namespace gui
