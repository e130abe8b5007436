// The bytes of a file the DOM loads, kept as the document's text: a buffer
// that is not zeroed before the read fills it, so a table file's bytes are
// written once.
#pragma once

#include <vector>

#include "engine/types/UninitialisedAllocator.h"

namespace vyrxml {

using FileBytes = std::vector<char, UninitialisedAllocator<char>>;

} // namespace vyrxml
