// An accept-only pass over XML text by the rules of the full
// well-formedness check and of the decoding's UTF-8 pass at once: it keeps
// no places and writes no error, so it runs at a fraction of their cost. A
// false is no verdict: the full passes run then and find the error (or
// accept what this pass leaves to them: a document type, a tag of many
// attributes).
#pragma once

#include <string_view>

namespace vyrxml {

// True only for a text that is UTF-8 throughout and that the full check accepts.
bool QuickCheck(std::string_view texto);

} // namespace vyrxml
