// Turns the bytes of an XML file into UTF-8 text by its byte-order mark or
// declared encoding, before the well-formedness check and the parser see it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shared/xml/VyrXmlError.h"
#include "shared/xml/VyrXmlFileBytes.h"

namespace vyrxml {

// Appends the UTF-8 form of a code point (surrogates encoded like any value).
void AgregarUtf8(std::string& out, uint32_t cp);

// Where the text starts when the bytes are UTF-8 as they stand (0, or 3
// after the mark), or npos when they are to be converted.
size_t Utf8TextStart(std::span<const uint8_t> bytes);

// True with the UTF-8 text, or false with the error filled. The text is cleared first.
bool DecodificarArchivo(std::span<const uint8_t> bytes, std::string& texto, ErrorXml& error);
// The same, taking over the bytes when they are UTF-8 already (no copy of a large file).
bool DecodificarArchivo(FileBytes&& bytes, FileBytes& texto, ErrorXml& error);

} // namespace vyrxml
