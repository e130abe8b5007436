// A load or check error of the XML layer, in the form MSXML reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyrxml {

struct ErrorXml {
    std::string reason;    // reason
    std::string source;   // the whole line in which the error stands
    int64_t linea = 0;    // 1-based; 0 when not applicable
    int64_t posicion = 0; // 1-based byte column; 0 when not applicable
};

// Fills the error for a byte offset of the text.
void Falla(std::string_view texto, size_t offset, const char* reason, ErrorXml& error);

// Fills an error that has no place in the text (line 0, position 0, no source).
void FailAtEnd(const char* reason, ErrorXml& error);

} // namespace vyrxml
