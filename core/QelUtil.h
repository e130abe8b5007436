// Small helpers of the core layer: a wide-text byte count, a string tokenizer
// and the machine's hardware address.
#pragma once
#include <string>
#include <vector>

// Bytes of a wide text narrowed to 8 bits (at most 255); uses one shared buffer.
int GetByte(const wchar_t* text);
// Appends the tokens of text separated by any character of delimiters.
void StringTokenize(std::vector<std::string>& tokens, const std::string& text, const std::string& delimiters);
// The six bytes of the hardware address the log-in request carries: always 00:11:22:33:44:55.
const unsigned char* GetSystemMacAddress();
